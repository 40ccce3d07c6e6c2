/*
 * Drives the kit through its public calls and checks the results in frame buffer pixels, widget
 * getters and recorded messages. Most tests create windows or widgets, draw or store input, then
 * call pkit_exec, which delivers the input and runs the due painting. The window procedures write
 * what they receive into globals that init clears before each test, so a test reads only its own
 * traffic. The last tests check the copies a display takes of the frame: which area changed, what
 * a held lock hides, and whether a copy on a second thread stays whole.
 */
#include <pkit.h>

#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

// The graphics kit: the frame buffer format, drawing clipped by windows,
// painting, input delivery and the widgets.
namespace {

// One PKIT_MSG_NOTIFY_PARENT message as a parent received it: src is the widget that sent it, code
// the PKIT_NOTE_ value from data.v.
struct Note
{
    pkit_hwin_t src;
    int code;
};
std::vector<Note> g_notes;
std::vector<int> g_messages;

// Logs the id of every message, then keeps notifications to itself and passes the rest to the
// default procedure, so that the window still behaves normally while it is watched.
void recordingProc(pkit_msg_t* m)
{
    g_messages.push_back(m->id);
    if (m->id == PKIT_MSG_NOTIFY_PARENT)
        g_notes.push_back({ m->src, m->data.v });
    else
        pkit_default_proc(m);
}

// Colour that fillProc paints with. A test changes it and invalidates the window to tell a new
// painting from the old pixels.
pkit_color_t g_fill = 0x00FF00;
void fillProc(pkit_msg_t* m)
{
    if (m->id == PKIT_MSG_PAINT) {
        pkit_set_bk_color(g_fill);
        pkit_clear();
    } else {
        pkit_default_proc(m);
    }
}

// A glyph source whose glyphs are full boxes, and that knows no code 0x41.
int boxGlyphs(const char*, uint16_t code, uint8_t* out, int size)
{
    // Returning 0 reports a missing glyph, which glyphFontsAndReplacement uses to get the
    // replacement box.
    if (code == 'A')
        return 0;
    // Every bit set makes each dot of the glyph lit, so any pixel inside its cell can be checked.
    memset(out, 0xFF, size_t(size));
    return 1;
}

// Storing a state only queues it; pkit_exec delivers it, so the widgets have reacted by the time
// this returns. Two calls without release() between them act as a drag.
void press(int x, int y)
{
    pkit_pointer_t p = { x, y, 1 };
    pkit_store_pointer(&p);
    pkit_exec();
}

void release()
{
    // A release carries no place of its own: -1, -1 goes with pressed 0, and the widget pressed
    // before still gets its release.
    pkit_pointer_t p = { -1, -1, 0 };
    pkit_store_pointer(&p);
    pkit_exec();
}

} // namespace

// Qt Test runs each private slot as a test, with init and cleanup around every one and around
// every data row. A slot ending in _data only supplies rows to the test of the same name.
class TestPkit : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts with a fresh kit, empty records and green as the fill colour, so the order
    // of the tests does not matter.
    void init()
    {
        QCOMPARE(pkit_init(800, 480, 800), 0);
        g_notes.clear();
        g_messages.clear();
        g_fill = 0x00FF00;
    }
    void cleanup() { pkit_deinit(); }

    // Kit colours hold red in the low byte, while pixels read back hold it in the high byte. The
    // frame keeps 5, 6 and 5 bits, so a full channel reads as F8, FC or F8. Grey 0x80 survives
    // unchanged because only its top bit is set.
    void colours_data()
    {
        QTest::addColumn<uint>("kit");
        QTest::addColumn<uint>("pixel");
        QTest::newRow("red") << 0x0000FFu << 0xF80000u;
        QTest::newRow("blue") << 0xFF0000u << 0x0000F8u;
        QTest::newRow("green") << 0x00FF00u << 0x00FC00u;
        QTest::newRow("white") << 0xFFFFFFu << 0xF8FCF8u;
        QTest::newRow("grey") << 0x808080u << 0x808080u;
    }
    void colours()
    {
        QFETCH(uint, kit);
        QFETCH(uint, pixel);
        pkit_set_color(kit);
        // Both corners belong to the rectangle: columns 10 to 12 are filled, and column 13,
        // checked below, stays black.
        pkit_fill_rect(10, 10, 12, 12);
        QCOMPARE(pkit_fb_pixel(11, 11), pixel);
        QCOMPARE(pkit_fb_pixel(13, 11), 0u);
    }

    // Pixels are RGB565 stored low byte first, as the designer writes them.
    void image565()
    {
        // The bytes 00 F8 form 0xF800, pure red, and 1F 00 form 0x001F, pure blue. The last two
        // bytes pad the row to its 8 bytes and must not appear as a fourth pixel at x 8.
        const uint8_t px[] = { 0x00, 0xF8, 0x1F, 0x00, 0xFF, 0xFF, 0, 0 };
        pkit_draw_image565(5, 6, 3, 1, 8, px);
        QCOMPARE(pkit_fb_pixel(5, 6), 0xF80000u);
        QCOMPARE(pkit_fb_pixel(6, 6), 0x0000F8u);
        QCOMPARE(pkit_fb_pixel(7, 6), 0xF8FCF8u);
        QCOMPARE(pkit_fb_pixel(8, 6), 0u);
    }

    // Places beyond 16 bits are off the screen: they must not wrap round
    // onto it.
    void farCoordinatesDrawNothing_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // Cut to 16 bits, 65536 + 5 becomes 5, so a wrapped drawing would land on the very pixels
        // checked at 5 to 7, 6.
        QTest::newRow("x past 65536") << 65536 + 5 << 6;
        QTest::newRow("y past 65536") << 5 << 65536 + 6;
        QTest::newRow("x before -65536") << -65536 + 5 << 6;
    }

    void farCoordinatesDrawNothing()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        const uint8_t px[] = { 0x00, 0xF8, 0x00, 0xF8, 0x00, 0xF8, 0, 0 };
        pkit_draw_image565(x, y, 3, 1, 8, px);
        pkit_set_color(0xFFFFFF);
        pkit_fill_rect(x, y, x + 2, y);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(pkit_fb_pixel(5 + i, 6), 0u);
    }

    // A kept picture (a part's background drawn again and again) shows what
    // the plain call shows, clipped the same way, from the first drawing on;
    // once forgotten, new bytes in the same place show.
    void keptPictureDrawsTheSame()
    {
        // Each row has 4 bytes more than its 40 pixels need, 84 in all, so code that ignores the
        // row length would shear the picture.
        const int w = 40, h = 30, bpl = 2 * w + 4;
        std::vector<uint8_t> px(size_t(bpl) * h);
        for (size_t i = 0; i < px.size(); ++i)
            px[i] = uint8_t(i * 7 + 3);
        // This window covers 20 to 69 by 10 to 59 and so overlaps the picture at 5 to 44 by 6 to
        // 35. It has no procedure, so its pixels stay 0 and show the clipping.
        QVERIFY(pkit_create_window(20, 10, 50, 50, 0, PKIT_CF_SHOW, nullptr, 0));
        std::vector<uint32_t> plain(800 * 480), kept(800 * 480);
        pkit_set_color(0x123456);
        pkit_fill_rect(0, 0, 99, 99);
        pkit_draw_image565(5, 6, w, h, bpl, px.data());
        pkit_fb_copy(plain.data(), 800, 0, 0, 800, 480);
        QCOMPARE(plain[size_t(15) * 800 + 25], 0u); // under the window above
        for (int round = 0; round < 2; ++round) { // made, then taken from the kept form
            // Paints over the picture of the round before; otherwise a kept drawing that did
            // nothing would still compare equal.
            pkit_fill_rect(0, 0, 99, 99);
            pkit_draw_image565_kept(5, 6, w, h, bpl, px.data());
            pkit_fb_copy(kept.data(), 800, 0, 0, 800, 480);
            QVERIFY(kept == plain);
        }
        // The buffer keeps its address and size, so only the call to forget tells the kit that the
        // kept form no longer matches the bytes.
        std::fill(px.begin(), px.end(), uint8_t(0xFF));
        pkit_forget_kept_images();
        pkit_draw_image565_kept(5, 6, w, h, bpl, px.data());
        QCOMPARE(pkit_fb_pixel(5, 6), 0xF8FCF8u);
    }

    void drawingIsClippedByWindowsAbove()
    {
        // On the screen a covers 0 to 99, its child 10 to 29 and b 50 to 149, both ways. Drawing
        // in a must leave out the child as well as the sibling created later.
        pkit_hwin_t a = pkit_create_window(0, 0, 100, 100, 0, PKIT_CF_SHOW, nullptr, 0);
        pkit_hwin_t child = pkit_create_window(10, 10, 20, 20, a, PKIT_CF_SHOW, nullptr, 0);
        pkit_hwin_t b = pkit_create_window(50, 50, 100, 100, 0, PKIT_CF_SHOW, nullptr, 0);
        QVERIFY(a && child && b);
        pkit_select_window(a);
        pkit_set_color(0xFFFFFF);
        pkit_fill_rect(0, 0, 99, 99);
        QCOMPARE(pkit_fb_pixel(5, 5), 0xF8FCF8u);
        QCOMPARE(pkit_fb_pixel(15, 15), 0u); // the child
        QCOMPARE(pkit_fb_pixel(60, 60), 0u); // window b lies above
        QCOMPARE(pkit_fb_pixel(99, 40), 0xF8FCF8u);
        // coordinates are the window's
        pkit_select_window(b);
        // Position 0, 0 of b is 50, 50 on the screen, a place that drawing in a had left black.
        pkit_fill_rect(0, 0, 0, 0);
        QCOMPARE(pkit_fb_pixel(50, 50), 0xF8FCF8u);
        pkit_select_window(0);
    }

    void stayOnTopStaysAbove()
    {
        // Created first, this window would lie under the later one of the same size if the flag
        // had no effect.
        pkit_hwin_t top
            = pkit_create_window(0, 0, 50, 50, 0, PKIT_CF_SHOW | PKIT_CF_STAYONTOP, fillProc, 0);
        pkit_hwin_t later = pkit_create_window(0, 0, 50, 50, 0, PKIT_CF_SHOW, nullptr, 0);
        QVERIFY(top && later);
        pkit_exec();
        QCOMPARE(pkit_fb_pixel(20, 20), 0x00FC00u);
        // Drawing into the covered window must change nothing, so the pixel stays green instead of
        // turning white.
        pkit_select_window(later);
        pkit_set_color(0xFFFFFF);
        pkit_fill_rect(0, 0, 49, 49);
        QCOMPARE(pkit_fb_pixel(20, 20), 0x00FC00u);
    }

    void paintInvalidateHide()
    {
        // Kit colour 0x0000FF is red and reads back as 0xF80000; that value below means that the
        // desktop shows.
        pkit_set_desktop_color(0x0000FF);
        pkit_hwin_t w = pkit_create_window(100, 100, 40, 30, 0, PKIT_CF_SHOW, fillProc, 0);
        pkit_exec();
        QCOMPARE(pkit_fb_pixel(120, 110), 0x00FC00u);
        QCOMPARE(pkit_fb_pixel(90, 90), 0xF80000u);
        g_fill = 0xFF0000;
        // Invalidating only marks the window. The new colour appears when pkit_exec sends the
        // paint message, which also clears the mark.
        pkit_invalidate(w);
        QVERIFY(pkit_is_invalid(w));
        pkit_exec();
        QVERIFY(!pkit_is_invalid(w));
        QCOMPARE(pkit_fb_pixel(120, 110), 0x0000F8u);
        pkit_hide(w);
        pkit_exec();
        QCOMPARE(pkit_fb_pixel(120, 110), 0xF80000u);
        // Shown and moved before the next pkit_exec, the window must be painted only at its new
        // place, and the old one must still show the desktop.
        pkit_show(w);
        pkit_move_to(w, 200, 200);
        pkit_exec();
        QCOMPARE(pkit_fb_pixel(120, 110), 0xF80000u);
        QCOMPARE(pkit_fb_pixel(210, 210), 0x0000F8u);
    }

    void staleHandlesAreRefused()
    {
        // The last argument asks for user data bytes, so pkit_user_data has something to return
        // for a live window and null can only mean a refused handle.
        pkit_hwin_t w = pkit_create_window(0, 0, 10, 10, 0, PKIT_CF_SHOW, nullptr, 4);
        pkit_delete_window(w);
        pkit_hwin_t again = pkit_create_window(0, 0, 10, 10, 0, PKIT_CF_SHOW, nullptr, 4);
        // The new window has the same size and parent as the deleted one, yet needs a different
        // handle; otherwise an old handle would reach a window it was never given for.
        QVERIFY(again != w);
        QVERIFY(!pkit_window_valid(w));
        QVERIFY(pkit_window_valid(again));
        pkit_delete_window(w); // harmless
        QVERIFY(pkit_window_valid(again));
        QVERIFY(pkit_user_data(again, nullptr));
        QVERIFY(!pkit_user_data(w, nullptr));
    }

    void deleteNotifiesParent()
    {
        pkit_hwin_t parent = pkit_create_window(0, 0, 100, 100, 0, PKIT_CF_SHOW, recordingProc, 0);
        pkit_hwin_t child = pkit_create_window(0, 0, 10, 10, parent, PKIT_CF_SHOW, nullptr, 0);
        pkit_delete_window(child);
        QCOMPARE(int(g_notes.size()), 1);
        QCOMPARE(g_notes[0].code, int(PKIT_NOTE_CHILD_DELETED));
        // Drops what deleting the child caused, so that the PKIT_MSG_DELETE found below comes from
        // deleting the parent itself.
        g_messages.clear();
        pkit_delete_window(parent);
        QVERIFY(std::find(g_messages.begin(), g_messages.end(), int(PKIT_MSG_DELETE))
            != g_messages.end());
    }

    void glyphFontsAndReplacement()
    {
        // ASCII glyphs are 8 dots wide, Chinese ones 16, both 16 high and magnified twice. B
        // therefore takes 16 pixels and the two-byte character 32, which gives the width of 48
        // checked below.
        static const pkit_font_t font = PKIT_GLYPH_FONT("asc", "hz", 8, 16, 16, 2);
        pkit_set_glyph_source(boxGlyphs);
        pkit_set_font(&font);
        pkit_set_color(0xFFFFFF);
        pkit_set_text_mode(PKIT_TM_TRANS);
        QCOMPARE(pkit_text_width("B\xB0\xA1"), 16 + 32);
        // The literal is split because A is a hex digit: written in one piece, the escape \xA1
        // would take it in as a third digit.
        pkit_disp_string_at("B\xB0\xA1"
                            "A",
            0, 0);
        QCOMPARE(pkit_fb_pixel(0, 0), 0xF8FCF8u); // B: a box glyph, magnified
        QCOMPARE(pkit_fb_pixel(47, 31), 0xF8FCF8u); // the Chinese character
        // 'A' has no glyph: an outlined box, empty inside
        QCOMPARE(pkit_fb_pixel(48 + 1, 1), 0xF8FCF8u);
        // The cell of the missing glyph covers columns 48 to 63 and rows 0 to 31. The lit points
        // at 49, 1 and 62, 30 lie on its outline, this one within it.
        QCOMPARE(pkit_fb_pixel(48 + 5, 10), 0u);
        QCOMPARE(pkit_fb_pixel(48 + 14, 30), 0xF8FCF8u);
    }

    void builtInFontAndAlignment()
    {
        pkit_set_font(&pkit_font_ascii16);
        const int w = pkit_text_width("Hi");
        QVERIFY(w > 4 && w <= 16);
        pkit_set_color(0xFFFFFF);
        pkit_set_text_mode(PKIT_TM_TRANS);
        // The corners are inclusive, so text 16 high set to the bottom right fills rows 34 to 49
        // and columns 100 - w to 99.
        pkit_rect_t r = { 0, 0, 99, 49 };
        pkit_disp_string_in_rect("Hi", &r, PKIT_TA_RIGHT | PKIT_TA_BOTTOM);
        int lit = 0, outside = 0;
        // Scans ten pixels beyond the rectangle to the right and below, so text that spills over
        // its edge is counted as outside.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 110; ++x) {
                const bool on = pkit_fb_pixel(x, y) != 0;
                const bool inBox = x >= 100 - w && x < 100 && y >= 34 && y < 50;
                lit += on && inBox;
                outside += on && !inBox;
            }
        // Without this, a call that drew nothing would pass, since nothing would lie outside
        // either.
        QVERIFY(lit > 10);
        QCOMPARE(outside, 0);
    }

    void buttonNotifications()
    {
        pkit_hwin_t parent = pkit_create_window(0, 0, 400, 400, 0, PKIT_CF_SHOW, recordingProc, 0);
        pkit_hwin_t b = pkit_button_create(10, 10, 50, 30, parent, PKIT_CF_SHOW, 7, "OK");
        pkit_exec();
        press(20, 20);
        QVERIFY(pkit_button_is_pressed(b));
        release();
        QVERIFY(!pkit_button_is_pressed(b));
        QCOMPARE(int(g_notes.size()), 2);
        QCOMPARE(g_notes[0].code, int(PKIT_NOTE_CLICKED));
        QCOMPARE(g_notes[1].code, int(PKIT_NOTE_RELEASED));
        QCOMPARE(g_notes[0].src, b);
        QCOMPARE(pkit_child_by_id(parent, 7), b);
        // moved out while pressed
        g_notes.clear();
        press(20, 20);
        // No release comes between the two presses, so the pointer is dragged from the button to a
        // free part of the parent.
        press(300, 300);
        QCOMPARE(g_notes.back().code, int(PKIT_NOTE_MOVED_OUT));
        release();
        // a disabled button takes no touch
        g_notes.clear();
        pkit_disable(b);
        press(20, 20);
        release();
        QVERIFY(g_notes.empty());
    }

    void pictureButtonAndDisabledLook()
    {
        std::vector<uint8_t> px(4 * 4 * 2, 0xFF);
        // A picture of 4 by 4 white pixels with 8 bytes to a row and 16 bits to a pixel.
        pkit_bitmap_t bm = { 4, 4, 8, 16, px.data(), nullptr };
        pkit_hwin_t b = pkit_button_create(0, 0, 4, 4, 0, PKIT_CF_SHOW, 1, "");
        pkit_button_set_bitmap(b, PKIT_BUTTON_UNPRESSED, &bm);
        pkit_exec();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(pkit_fb_pixel(i, i), 0xF8FCF8u);
        pkit_disable(b);
        pkit_exec();
        // The disabled look covers half of the 16 pixels with grey, hence 8.
        int grey = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                grey += pkit_fb_pixel(x, y) == 0x808080u;
        QCOMPARE(grey, 8);
    }

    void pointerStatesAreKeptOnlyWhenNew()
    {
        pkit_hwin_t parent = pkit_create_window(0, 0, 400, 400, 0, PKIT_CF_SHOW, recordingProc, 0);
        pkit_button_create(10, 10, 50, 30, parent, PKIT_CF_SHOW, 7, "OK");
        pkit_pointer_t p = { 20, 20, 1 };
        pkit_store_pointer(&p);
        // The same state stored again adds nothing, while the press and the release are both kept
        // although no pkit_exec runs between them. The single pkit_exec then yields two
        // notifications: clicked and released.
        pkit_store_pointer(&p);
        pkit_pointer_t r = { -1, -1, 0 };
        pkit_store_pointer(&r);
        pkit_exec();
        QCOMPARE(int(g_notes.size()), 2);
        pkit_pointer_t last;
        pkit_get_pointer(&last);
        QCOMPARE(last.x, -1);
        QCOMPARE(int(last.pressed), 0);
    }

    void dropDownSelection()
    {
        pkit_hwin_t parent = pkit_create_window(0, 0, 800, 480, 0, PKIT_CF_SHOW, recordingProc, 0);
        pkit_hwin_t d = pkit_dropdown_create(
            100, 100, 120, 200, parent, PKIT_CF_SHOW, 5, PKIT_DROPDOWN_CF_AUTOSCROLLBAR);
        for (const char* s : { "zero", "one", "two", "three" })
            pkit_dropdown_add_string(d, s);
        QCOMPARE(pkit_dropdown_count(d), 4);
        pkit_exec();
        press(110, 105);
        release();
        QVERIFY(pkit_dropdown_is_open(d));
        // the list opens below the box: item 2 is the third row
        pkit_rect_t box;
        pkit_window_rect(d, &box);
        // A list row is the font height plus 2. With a font 16 high that is 18.
        const int rowH = pkit_font_height(&pkit_font_ascii16) + 2;
        // One pixel steps below the box, one passes the list's border, two rows are skipped and
        // half a row reaches the middle of the third. With rows of 18 the press lands 47 below
        // box.y1.
        press(110, box.y1 + 1 + 1 + 2 * rowH + rowH / 2);
        release();
        QVERIFY(!pkit_dropdown_is_open(d));
        QCOMPARE(pkit_dropdown_get_sel(d), 2);
        // Opening the list may notify too, so only the last note is looked at.
        QCOMPARE(g_notes.back().code, int(PKIT_NOTE_SEL_CHANGED));
        QCOMPARE(g_notes.back().src, d);
        pkit_dropdown_set_sel(d, 9); // out of range: kept
        QCOMPARE(pkit_dropdown_get_sel(d), 2);
    }

    void editTakesKeys()
    {
        // The last argument limits the text to 5 bytes, not characters: a two-byte character uses
        // two of them.
        pkit_hwin_t e = pkit_edit_create(0, 0, 100, 24, 0, PKIT_CF_SHOW, 3, 5);
        pkit_set_focus(e);
        // Keys go to the window with the focus once pkit_exec runs. Six bytes are sent, and the
        // sixth, d, finds the field full and is dropped.
        for (int k : std::initializer_list<int> { 'a', 'b', 0xB0, 0xA1, 'c', 'd' })
            pkit_store_key(k);
        pkit_exec();
        char text[16];
        pkit_edit_get_text(e, text, sizeof text);
        QCOMPARE(QByteArray(text),
            QByteArray("ab\xB0\xA1"
                       "c"));
        // Removes c, leaving 4 bytes; the next backspace takes both bytes of the character before
        // it and leaves "ab".
        pkit_edit_add_key(e, PKIT_KEY_BACKSPACE);
        pkit_edit_add_key(e, PKIT_KEY_BACKSPACE); // a two-byte character goes whole
        pkit_edit_get_text(e, text, sizeof text);
        QCOMPARE(QByteArray(text), QByteArray("ab"));
        pkit_edit_set_text(e, "12345678");
        pkit_edit_get_text(e, text, sizeof text);
        QCOMPARE(QByteArray(text), QByteArray("12345"));
    }

    void multiEditAndScrollBar()
    {
        pkit_hwin_t m = pkit_multiedit_create(0, 0, 100, 40, 0, PKIT_CF_SHOW, 1, 8);
        pkit_multiedit_set_auto_scroll(m, 1);
        for (int k : std::initializer_list<int> { 'x', PKIT_KEY_ENTER, 'y', 'z' })
            pkit_multiedit_add_key(m, k);
        char text[16];
        pkit_multiedit_get_text(m, text, sizeof text);
        QCOMPARE(QByteArray(text), QByteArray("x\nyz"));

        pkit_hwin_t parent
            = pkit_create_window(200, 0, 300, 300, 0, PKIT_CF_SHOW, recordingProc, 0);
        pkit_hwin_t s = pkit_scrollbar_create(0, 0, 20, 200, parent, PKIT_CF_SHOW, 2, 1);
        pkit_scrollbar_set_num_items(s, 20);
        pkit_scrollbar_set_page_size(s, 5);
        press(210, 195); // the lower arrow
        release();
        QCOMPARE(pkit_scrollbar_get_value(s), 1);
        QCOMPARE(g_notes.back().code, int(PKIT_NOTE_VALUE_CHANGED));
        // The highest value is the number of items less a page, 20 - 5 = 15, so that the last page
        // is still full.
        pkit_scrollbar_set_value(s, 99);
        QCOMPARE(pkit_scrollbar_get_value(s), 15);
    }

    void sliderFollowsTouch()
    {
        pkit_hwin_t parent = pkit_create_window(0, 0, 300, 300, 0, PKIT_CF_SHOW, recordingProc, 0);
        pkit_hwin_t s = pkit_slider_create(0, 0, 208, 20, parent, PKIT_CF_SHOW, 4);
        pkit_slider_set_range(s, 0, 200);
        // The middle of a slider 208 wide stands for the middle of its range, 100 of 0 to 200.
        press(104, 10);
        release();
        QCOMPARE(pkit_slider_get_value(s), 100);
        pkit_slider_set_value(s, 500);
        QCOMPARE(pkit_slider_get_value(s), 200);
    }

    void dialogFromCreateInfo()
    {
        // The first entry is the frame, placed on its parent; the others are placed in the frame's
        // client area. The button at x 10 thus lands at 100 + 10 = 110 on the screen.
        static const pkit_widget_info_t info[] = {
            { pkit_frame_create_indirect, "Settings", 0, 100, 50, 300, 200, PKIT_CF_SHOW, 0 },
            { pkit_button_create_indirect, "OK", 10, 10, 10, 80, 30, PKIT_CF_SHOW, 0 },
            { pkit_text_create_indirect, "Name", 11, 10, 50, 80, 20, PKIT_CF_SHOW, PKIT_TA_LEFT },
            { pkit_edit_create_indirect, "abc", 12, 100, 50, 80, 20, PKIT_CF_SHOW, 10 },
            { pkit_dropdown_create_indirect, nullptr, 13, 100, 80, 80, 100, PKIT_CF_SHOW, 0 },
        };
        pkit_hwin_t dlg = pkit_dialog_create(info, 5, recordingProc, 0, 0, 0);
        QVERIFY(dlg);
        // The message must arrive while the dialog is being created, since pkit_exec has not run
        // yet.
        QVERIFY(std::find(g_messages.begin(), g_messages.end(), int(PKIT_MSG_INIT_DIALOG))
            != g_messages.end());
        // The widgets are children of the client window, not of the frame, so looking them up by
        // id has to start here.
        pkit_hwin_t client = pkit_frame_client(dlg);
        QCOMPARE(pkit_frame_of(client), dlg);
        pkit_hwin_t ok = pkit_child_by_id(client, 10);
        QVERIFY(ok);
        pkit_rect_t r;
        pkit_window_rect(ok, &r);
        QCOMPARE(int(r.x0), 110);
        QVERIFY(r.y0 > 60); // below the title bar
        char text[8];
        pkit_edit_get_text(pkit_child_by_id(client, 12), text, sizeof text);
        QCOMPARE(QByteArray(text), QByteArray("abc"));
        pkit_exec();
        press(r.x0 + 5, r.y0 + 5);
        release();
        // The button's note reaches recordingProc, so the procedure given for the dialog receives
        // what its widgets report.
        QCOMPARE(g_notes.back().src, ok);
        // Ending the dialog through its client window deletes the frame around it and the widgets
        // in it.
        pkit_dialog_end(client, 0);
        QVERIFY(!pkit_window_valid(dlg));
        QVERIFY(!pkit_window_valid(ok));
    }

    void frameCloseButtonDeletesTheFrame()
    {
        pkit_hwin_t f = pkit_frame_create(100, 100, 200, 128, 0, PKIT_CF_SHOW, 0, "Popup", nullptr);
        pkit_frame_set_title_height(f, 28);
        pkit_frame_add_close_button(f);
        // Fills the client area and records its own messages, which shows that closing the frame
        // sends a delete message to windows deeper down.
        pkit_hwin_t inner = pkit_create_window(
            0, 0, 200, 100, pkit_frame_client(f), PKIT_CF_SHOW, recordingProc, 0);
        pkit_rect_t c;
        pkit_window_rect(pkit_frame_client(f), &c);
        // The client begins under the title, at 100 + 28 = 128, and keeps 128 - 28 = 100 rows.
        QCOMPARE(int(c.y0), 128);
        QCOMPARE(int(c.y1 - c.y0 + 1), 100);
        pkit_exec();
        // Ten pixels in from the frame's right edge and half way down the title of 28, which is on
        // the close button.
        press(100 + 200 - 10, 100 + 14);
        release();
        QVERIFY(!pkit_window_valid(f));
        QVERIFY(!pkit_window_valid(inner));
        QVERIFY(std::find(g_messages.begin(), g_messages.end(), int(PKIT_MSG_DELETE))
            != g_messages.end());
    }

    void framesCopyWithoutTearing()
    {
        std::vector<uint32_t> copy(10 * 10);
        pkit_set_color(0xFFFFFF);
        pkit_fill_rect(0, 0, 9, 9);
        const uint32_t gen = pkit_fb_generation();
        QCOMPARE(pkit_fb_copy(copy.data(), 10, 0, 0, 10, 10), gen);
        QCOMPARE(copy[55], 0xF8FCF8u);
        // Columns 795 to 804 pass the buffer's width of 800. The call still returns the
        // generation, so the return value does not tell that nothing was copied.
        QCOMPARE(pkit_fb_copy(copy.data(), 10, 795, 0, 10, 10), gen); // out of the buffer: refused
    }

    // The window keeps its copy of the screen by copying only what was drawn
    // since its last copy: the copy stays equal to the frame, and the area is
    // only what changed (the whole view after a backlight change).
    void changedAreaCopy_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QRect>("area");
        QTest::newRow("fill") << 0 << QRect(10, 20, 3, 2);
        QTest::newRow("picture") << 1 << QRect(5, 6, 3, 1);
        // Changes are joined into one bounding area: from 10, 20 to 100, 100 inclusive makes 91 by
        // 81.
        QTest::newRow("two places") << 2 << QRect(10, 20, 91, 81);
        // The fill covers 100 columns, but the window above starts at column 50, so only the
        // visible 50 count as changed.
        QTest::newRow("under a window above") << 3 << QRect(0, 0, 50, 100);
        QTest::newRow("outside the view") << 4 << QRect();
        QTest::newRow("backlight") << 5 << QRect(0, 0, 800, 480);
    }
    void changedAreaCopy()
    {
        QFETCH(int, step);
        QFETCH(QRect, area);
        const int w = 800, h = 480;
        // The copy starts unlike a blank frame, so a pixel that the first copy leaves out differs
        // in the comparison at the end.
        std::vector<uint32_t> kept(size_t(w) * h, 0xDEADBEEFu), frame(kept.size());
        pkit_rect_t r;
        QVERIFY(pkit_fb_copy_changed(kept.data(), w, w, h, &r, nullptr)); // all at first
        QCOMPARE(QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1)), QRect(0, 0, w, h));
        // Nothing was drawn since the call before, so there is nothing to take and the result is
        // false.
        QVERIFY(!pkit_fb_copy_changed(kept.data(), w, w, h, &r, nullptr));
        const uint8_t px[] = { 0x00, 0xF8, 0x1F, 0x00, 0xFF, 0xFF };
        pkit_set_color(0xFFFFFF);
        switch (step) {
        case 0:
            pkit_fill_rect(10, 20, 12, 21);
            break;
        case 1:
            pkit_draw_image565(5, 6, 3, 1, 6, px);
            break;
        case 2:
            pkit_fill_rect(10, 20, 12, 21);
            pkit_fill_rect(100, 100, 100, 100);
            break;
        case 3: {
            pkit_hwin_t below = pkit_create_window(0, 0, 100, 100, 0, PKIT_CF_SHOW, nullptr, 0);
            QVERIFY(pkit_create_window(50, 0, 100, 100, 0, PKIT_CF_SHOW, nullptr, 0));
            // Takes whatever creating the two windows changed, so that the area checked later
            // comes from the fill alone.
            pkit_fb_copy_changed(kept.data(), w, w, h, &r, nullptr);
            pkit_select_window(below);
            pkit_fill_rect(0, 0, 99, 99);
            pkit_select_window(0);
            break;
        }
        case 4:
            pkit_fill_rect(0, h, 10, h + 10); // in the buffer, below the screen
            break;
        case 5:
            pkit_fill_rect(1, 1, 1, 1);
            pkit_set_backlight(50);
            break;
        }
        const uint32_t gen = pkit_fb_generation();
        uint32_t shown = 0;
        // An empty area in the row means that the call must report no change. The generation is
        // still handed out then, as the next check requires.
        QCOMPARE(bool(pkit_fb_copy_changed(kept.data(), w, w, h, &r, &shown)), !area.isNull());
        QCOMPARE(shown, gen);
        if (!area.isNull())
            QCOMPARE(QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1)), area);
        // Compares the copy built up piece by piece with a full one, which would reveal a change
        // left out of the reported area.
        pkit_fb_copy(frame.data(), w, 0, 0, w, h);
        QVERIFY(kept == frame);
        QVERIFY(!pkit_fb_copy_changed(kept.data(), w, w, h, &r, nullptr));
    }

    // What is drawn under the kit's lock reaches a window's copy whole: a
    // copy asked for while the lock is held (here by the drawing thread's own
    // change hook, the soonest a window can look) takes nothing, and the
    // lock's release announces the change again.
    void sequenceUnderTheLockIsCopiedWhole()
    {
        const int w = 800, h = 480;
        // Static, because the hook is a lambda without captures and can reach only variables that
        // outlive the call. Both are therefore reset by hand below.
        static std::vector<uint32_t> kept;
        static QVector<QPair<uint32_t, uint32_t>> seen; // the two fills' pixels per copy
        kept.assign(size_t(w) * h, 0);
        seen.clear();
        pkit_rect_t r;
        pkit_fb_copy_changed(kept.data(), w, w, h, &r, nullptr);
        pkit_fb_set_change_hook([] {
            pkit_rect_t area;
            // Pixel 10, 10 lies in the first fill and 300, 300 in the second, so a copy taken
            // between the two would give one white and one black.
            if (pkit_fb_copy_changed(kept.data(), 800, 800, 480, &area, nullptr))
                seen << qMakePair(kept[size_t(10 * 800 + 10)], kept[size_t(300 * 800 + 300)]);
        });
        pkit_set_color(0xFFFFFF);
        pkit_lock();
        pkit_fill_rect(0, 0, 99, 99);
        pkit_fill_rect(200, 200, 399, 399);
        QVERIFY(seen.isEmpty());
        pkit_unlock();
        pkit_fb_set_change_hook(nullptr);
        const uint32_t white = pkit_fb_pixel(10, 10);
        // Exactly one copy, made as the lock is released, and it holds both fills.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first(), qMakePair(white, white));
    }

    // The simulation window copies the visible screen on its own thread while
    // the runtime draws. Every copy must show one whole frame: all of one
    // fill, and the fill that the generation it returns belongs to.
    void windowCopyRunsBesideDrawing()
    {
        const int w = 800, h = 480;
        pkit_set_color(0x0000FF);
        pkit_fill_rect(0, 0, w - 1, h - 1);
        const uint32_t blue = pkit_fb_pixel(0, 0);
        pkit_set_color(0xFF0000);
        pkit_fill_rect(0, 0, w - 1, h - 1);
        const uint32_t red = pkit_fb_pixel(0, 0);
        QVERIFY(blue != red);
        // The loop below starts with blue, so an odd distance from this generation means blue and
        // an even one red.
        const uint32_t first = pkit_fb_generation(); // red; each fill adds one

        std::atomic<bool> drawing { true };
        std::atomic<int> copies { 0 }, copiesWhileDrawing { 0 }, torn { 0 }, wrongFrame { 0 };
        std::thread window([&] {
            std::vector<uint32_t> pixels(size_t(w) * h);
            while (true) {
                // Read before the copy, so the thread makes one last copy that starts after the
                // drawing has ended, and leaves only then.
                const bool during = drawing.load();
                const uint32_t gen = pkit_fb_copy(pixels.data(), w, 0, 0, w, h);
                const uint32_t want = (gen - first) % 2 ? blue : red;
                if (std::any_of(pixels.begin(), pixels.end(),
                        [&](uint32_t px) { return px != pixels.front(); }))
                    ++torn;
                else if (pixels.front() != want)
                    ++wrongFrame;
                ++copies;
                if (!during)
                    break;
                // Counts a copy only if drawing was still on after it, which leaves out that last
                // one.
                if (drawing.load())
                    ++copiesWhileDrawing;
            }
        });
        // Waits until the other thread is running; otherwise the fills could be over before its
        // first copy.
        while (copies.load() == 0)
            std::this_thread::yield();
        // Ends after 200 copies made meanwhile, or after 4000 fills on a machine where the other
        // thread seldom gets to run.
        for (int i = 1; i <= 4000 && copiesWhileDrawing.load() < 200; ++i) {
            pkit_set_color(i % 2 ? 0x0000FF : 0xFF0000);
            pkit_fill_rect(0, 0, w - 1, h - 1);
        }
        drawing = false;
        // The thread uses local variables by reference, so it must end before the checks, which
        // leave the function at once when they fail.
        window.join();
        QCOMPARE(torn.load(), 0);
        QCOMPARE(wrongFrame.load(), 0);
        QVERIFY2(copiesWhileDrawing.load() > 0, "no copy overlapped the drawing");
    }
};

// Supplies a main without a GUI application, as the tests read the frame buffer and need no
// screen. The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPkit)
#include "tst_pkit.moc"
