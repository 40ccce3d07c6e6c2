#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_drawers.h>
#include <rt_features.h>
#include <rt_fixture.h>
#include <rt_gbtexts.h>
#include <rt_loader.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// The recipe table as a grid of text cells with two scroll bars, on the
// running panel.
class TestRecipeTable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool start(rt_fixture_t* f) { return startPanel(m_dir, f); }

    static void table(rt_fixture_t* f, int x, int y, int w, int h)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 30, x, y, w, h, 1, 20));
        rt_set_u16(r, 260, 16); // 16-pixel cells: rows of 30 pixels at least
        rt_set_u32(r, 272, 0x000000);
        rt_set_u32(r, 276, 0xFFFFFF);
        r[280] = 1;
        rt_set_u32(r, 284, 0x800000);
        rt_set_u32(r, 288, 0xE0E0E0);
        rt_set_u32(r, 292, 0x404040);
    }

    // n recipes "Mix0".. of `values` 16-bit values 100 x recipe + value.
    static void recipes(int n, int values, int type = 0)
    {
        std::memset(RecipeRecord, 0, 210000);
        RecipeRecord[0] = 1;
        RecipeRecord[2] = uint8_t(n);
        RecipeRecord[3] = uint8_t(type);
        rt_set_u16(RecipeRecord, 8, uint16_t(values));
        std::strcpy((char*)RecipeRecord + 10, "Name");
        for (int r = 0; r < n; ++r) {
            std::snprintf((char*)RecipeRecord + 104 + 20 * r, 20, "Mix%d", r);
            for (int v = 0; v < values; ++v)
                rt_set_u16(RecipeRecord, 4104 + 2 * (r * values + v), uint16_t(100 * r + v));
        }
        for (int v = 0; v < values; ++v)
            std::snprintf((char*)RecipeRecord + 208904 + 16 * v, 16, "Col%d", v);
    }

    static void redrawAll()
    {
        for (int i = 0; i < PartCount; ++i)
            rt_part(i)[PR_REDRAW] = 1;
        rt_test_advance(600);
    }

    static QByteArray cell(int row, int col)
    {
        char t[64] = { 0 };
        pkit_text_get_text(rt_recipe_cell(row, col), t, sizeof t);
        return QByteArray(t);
    }

    static pkit_rect_t rectOf(pkit_hwin_t h)
    {
        pkit_rect_t r = { 0, 0, 0, 0 };
        pkit_window_rect(h, &r);
        return r;
    }

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(400);
    }

    // The notice text drawn by the kit the way the table draws it, into the
    // frame buffer rows below the screen, compared with the part's pixels.
    static bool showsNotice(int x, int y, int w, int h, const char* text)
    {
        pkit_hwin_t ref = pkit_create_window(0, 480, w, h, 0, PKIT_CF_SHOW, nullptr, 0);
        pkit_hwin_t old = pkit_select_window(ref);
        pkit_set_bk_color(0xFFFFFF);
        pkit_clear();
        pkit_set_color(0x0000FF);
        pkit_set_text_mode(PKIT_TM_TRANS);
        for (const pkit_font_t* font : { &RtFont24, &RtFont16, &RtFont12 }) {
            pkit_set_font(font);
            if (pkit_text_width(text) <= w)
                break;
        }
        pkit_rect_t r = { 0, 0, int16_t(w - 1), int16_t(h - 1) };
        pkit_disp_string_in_rect(text, &r, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
        int differ = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                differ += rt_test_pixel(x + i, y + j) != rt_test_pixel(i, 480 + j);
        pkit_select_window(old);
        pkit_delete_window(ref);
        return differ == 0;
    }

    // Keys of the decimal keypad by what they type; '=' is Ent, '!' Esc.
    static void keys(const char* text)
    {
        static const struct
        {
            char c;
            int id;
        } k_ids[] = { { '5', 2348 }, { '6', 2349 }, { '7', 2350 }, { '8', 2351 }, { '9', 2352 },
            { '0', 2353 }, { '1', 2354 }, { '2', 2355 }, { '3', 2356 }, { '4', 2357 },
            { '.', 2359 }, { '-', 2360 }, { '!', 2363 }, { '=', 2364 } };
        for (const char* c = text; *c; ++c)
            for (const auto& k : k_ids)
                if (k.c == *c) {
                    int x = 0, y = 0;
                    QVERIFY(rt_keypad_key_center(k.id, &x, &y));
                    tap(x, y);
                }
    }

    static void tapCell(int row, int col)
    {
        const pkit_rect_t r = rectOf(rt_recipe_cell(row, col));
        tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    }

    // An editable table of three recipes of two values of the data type,
    // recipe 1 (the second) selected.
    bool editable(rt_fixture_t* f, int type)
    {
        uint8_t* r = rt_fixture_control(f, 0);
        r[256] = 1;
        if (!start(f))
            return false;
        recipes(3, 2, type);
        RWIWord[0] = 1;
        LoadRecipe();
        redrawAll();
        return true;
    }

    // Where recipe r's value v lies in the record.
    static int valueAt(int type, int r, int v)
    {
        const int wide = type != 0 && type != 2;
        return 4104 + (r * 2 + v) * (wide ? 4 : 2);
    }

private slots:
    void cleanup() { rt_test_stop(); }

    // Three recipes in room for ten rows: the header and three rows share the
    // height; the cells carry the record's texts and the grid's identifiers.
    void rowsShareTheHeight()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        table(f, 20, 20, 400, 32 + 10 * 30);
        QVERIFY(start(f));
        recipes(3, 2);
        redrawAll();
        // 4 rows of 300 / 4 = 75 pixels, cells 2 pixels smaller with grid lines
        for (int row = 0; row < 4; ++row) {
            pkit_rect_t r = rectOf(rt_recipe_cell(row, 0));
            QCOMPARE(int(r.y0), 20 + 75 * row + 1);
            QCOMPARE(r.y1 - r.y0 + 1, 73);
        }
        QCOMPARE(rt_recipe_cell(4, 0), pkit_hwin_t(0));
        QCOMPARE(cell(0, 0), QByteArray(RT_TXT_RECIPE_NUMBER));
        QCOMPARE(cell(0, 1), QByteArray("Name"));
        QCOMPARE(cell(0, 3), QByteArray("Col1"));
        QCOMPARE(cell(1, 0), QByteArray("1"));
        QCOMPARE(cell(3, 1), QByteArray("Mix2"));
        QCOMPARE(cell(3, 3), QByteArray("201"));
        // columns: number, name, two values and the band under the scroll bar
        QCOMPARE(pkit_get_id(rt_recipe_cell(2, 3)), 2348 + 2 * 5 + 3);
        pkit_hwin_t win = pkit_get_parent(rt_recipe_cell(0, 0));
        QVERIFY(pkit_child_by_id(win, 1418) != 0);
        QVERIFY(pkit_child_by_id(win, 906) != 0);

        // a changed value shows at the next refresh; the cells stay
        pkit_hwin_t kept = rt_recipe_cell(2, 2);
        rt_set_u16(RecipeRecord, 4104 + 2 * 2, 4321);
        rt_test_advance(400);
        QCOMPARE(cell(2, 2), QByteArray("4321"));
        rt_part(0)[PR_REDRAW] = 1;
        rt_test_advance(400);
        QCOMPARE(rt_recipe_cell(2, 2), kept);
        // a fourth recipe needs a fifth row: the grid is made anew
        recipes(4, 2);
        rt_part(0)[PR_REDRAW] = 1;
        rt_test_advance(400);
        QCOMPARE(rectOf(rt_recipe_cell(0, 0)).y1 - rectOf(rt_recipe_cell(0, 0)).y0 + 1, 58);
        QCOMPARE(cell(4, 1), QByteArray("Mix3"));
    }

    void valuesByDataType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("u16") << 0 << QByteArray("\xFF\xFF", 2) << QByteArray("65535");
        QTest::newRow("s16") << 2 << QByteArray("\xFB\xFF", 2) << QByteArray("-5");
        QTest::newRow("u32") << 1 << QByteArray("\x70\x11\x01\x00", 4) << QByteArray("70000");
        QTest::newRow("s32") << 3 << QByteArray("\x90\xEE\xFE\xFF", 4) << QByteArray("-70000");
        const float f = 12.6f;
        QTest::newRow("float keeps its decimals")
            << 4 << QByteArray((const char*)&f, 4) << QByteArray("12.6");
        const float whole = 13.0f;
        QTest::newRow("whole float") << 4 << QByteArray((const char*)&whole, 4) << QByteArray("13");
    }

    void valuesByDataType()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, shown);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        table(f, 20, 20, 400, 200);
        QVERIFY(start(f));
        recipes(1, 1, type);
        std::memcpy(RecipeRecord + 4104, bytes.constData(), size_t(bytes.size()));
        redrawAll();
        QCOMPARE(cell(1, 2), shown);
    }

    // The data rows take the table's alignment; the header stays centred.
    void dataRowsTakeTheAlignment_data()
    {
        QTest::addColumn<int>("align");
        QTest::newRow("left") << 0;
        QTest::newRow("centred") << 1;
        QTest::newRow("right") << 2;
    }
    void dataRowsTakeTheAlignment()
    {
        QFETCH(int, align);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        table(f, 20, 20, 400, 200);
        rt_fixture_control(f, 0)[268] = uint8_t(align);
        QVERIFY(start(f));
        recipes(1, 1);
        redrawAll();
        // The ink of a cell: the columns of its pixels in the text colour.
        auto ink = [](pkit_hwin_t cell, uint32_t text) {
            const pkit_rect_t r = rectOf(cell);
            int first = -1, last = -1;
            for (int x = r.x0; x <= r.x1; ++x)
                for (int y = r.y0; y <= r.y1; ++y)
                    if (rt_test_pixel(x, y) == text) {
                        first = first < 0 ? x - r.x0 : first;
                        last = x - r.x0;
                    }
            return QPair<int, int>(first, r.x1 - r.x0 - last);
        };
        const QPair<int, int> value = ink(rt_recipe_cell(1, 2), rt_fixture_rgb(0));
        QVERIFY(value.first >= 0);
        switch (align) {
        case 0:
            QVERIFY2(value.first < value.second - 10, qPrintable(QString::number(value.first)));
            break;
        case 2:
            QVERIFY2(value.second < value.first - 10, qPrintable(QString::number(value.second)));
            break;
        default:
            QVERIFY(qAbs(value.first - value.second) <= 3);
        }
        const QPair<int, int> head = ink(rt_recipe_cell(0, 2), rt_fixture_rgb(0xFFFF));
        QVERIFY(head.first >= 0);
        QVERIFY(qAbs(head.first - head.second) <= 3);
    }

    void noticesSayWhy_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("second");
        QTest::addColumn<QByteArray>("notice");
        QTest::newRow("no room for a value column")
            << 150 << 200 << false << QByteArray(RT_TXT_RECIPE_TOO_NARROW);
        QTest::newRow("no room for a recipe row")
            << 400 << 80 << false << QByteArray(RT_TXT_RECIPE_TOO_LOW);
        QTest::newRow("a second table") << 300 << 120 << true << QByteArray(RT_TXT_RECIPE_ONE_ONLY);
    }

    void noticesSayWhy()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, second);
        QFETCH(QByteArray, notice);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        if (second)
            table(f, 20, 250, 400, 200); // the first table claims the grid
        table(f, 350, 20, w, h);
        QVERIFY(start(f));
        recipes(3, 2);
        redrawAll();
        QVERIFY(showsNotice(350, 20, w, h, notice.constData()));
        QCOMPARE(rt_recipe_cell(0, 0) != 0, second);
    }

    // Recipes added or deleted while the table is shown (the function
    // switch's recipe operations) give it its rows at the next refresh; with
    // the last recipe deleted the header stays, not a notice.
    void rowsFollowTheRecipeCount_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("add");
        QTest::addColumn<int>("rows"); // recipe rows shown afterwards
        QTest::newRow("a recipe added") << 3 << true << 4;
        QTest::newRow("a recipe deleted") << 3 << false << 2;
        QTest::newRow("the last recipe deleted") << 1 << false << 0;
        QTest::newRow("a recipe added to none") << 0 << true << 1;
    }
    void rowsFollowTheRecipeCount()
    {
        QFETCH(int, before);
        QFETCH(bool, add);
        QFETCH(int, rows);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        table(f, 20, 20, 400, 32 + 10 * 30);
        QVERIFY(start(f));
        recipes(before, 2);
        redrawAll();
        QCOMPARE(cell(0, 0), QByteArray(RT_TXT_RECIPE_NUMBER));
        RWIWord[0] = 0;
        QCOMPARE(add ? AddRecipe() : DeleteRecipe(), 0);
        rt_test_advance(600);
        QCOMPARE(cell(0, 0), QByteArray(RT_TXT_RECIPE_NUMBER));
        QCOMPARE(cell(0, 1), QByteArray("Name"));
        for (int r = 1; r <= rows; ++r)
            QCOMPARE(cell(r, 0), QByteArray::number(r));
        QCOMPARE(rt_recipe_cell(rows + 1, 0), pkit_hwin_t(0));
        QVERIFY(!showsNotice(20, 20, 400, 32 + 10 * 30, RT_TXT_RECIPE_TOO_LOW));
    }

    // A table on a popup window serves wherever the window opens: its claim
    // holds over another screen with another number of parts.
    void tableInAPopupOverTwoScreens()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_add_screen(f, 0, 800, 480, 3);
        rt_fixture_add_control(f, 28, 600, 400, 40, 20, 1, 30);
        rt_fixture_add_control(f, 28, 650, 400, 40, 20, 1, 32);
        rt_fixture_add_screen(f, 1, 420, 300, 2);
        table(f, 10, 10, 400, 200);
        QVERIFY(start(f));
        recipes(3, 2);
        for (int screen : { 0, 1 }) {
            system_parameter[0x20] = 2; // change to the screen by index
            system_parameter[0x21] = uint8_t(screen);
            rt_test_advance(2000);
            QCOMPARE(CurrentScreen, screen);
            system_parameter[0x20] = 3; // open the window
            system_parameter[0x21] = 2;
            rt_test_advance(2000);
            QVERIFY(PopupOpen);
            QVERIFY2(rt_recipe_cell(0, 0) != 0, qPrintable(QString::number(screen)));
            QCOMPARE(cell(3, 1), QByteArray("Mix2"));
        }
    }

    // An editable table: a touch on a value cell opens the decimal keypad
    // with the range of the recipe's data type. A confirmed value goes into
    // that recipe, the recipe image and, the recipe being the selected one,
    // its registers, and the cell shows it; a value the type cannot hold
    // turns the entry red and changes nothing.
    void valueEditedOnThePanel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("u16") << 0 << QByteArray("4321") << true << QByteArray("4321");
        QTest::newRow("u16 past its range") << 0 << QByteArray("65536") << false << QByteArray();
        QTest::newRow("u16 below its range") << 0 << QByteArray("-1") << false << QByteArray();
        QTest::newRow("u16 with decimals") << 0 << QByteArray("12.5") << false << QByteArray();
        QTest::newRow("s16") << 2 << QByteArray("-5") << true << QByteArray("-5");
        QTest::newRow("s16 past its range") << 2 << QByteArray("-32769") << false << QByteArray();
        QTest::newRow("u32") << 1 << QByteArray("70000") << true << QByteArray("70000");
        QTest::newRow("s32") << 3 << QByteArray("-70000") << true << QByteArray("-70000");
        QTest::newRow("float") << 4 << QByteArray("12.5") << true << QByteArray("12.5");
    }
    void valueEditedOnThePanel()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, typed);
        QFETCH(bool, taken);
        QFETCH(QByteArray, shown);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        table(f, 20, 20, 400, 200);
        QVERIFY(editable(f, type));
        const int at = valueAt(type, 1, 1), size = type == 0 || type == 2 ? 2 : 4;
        const QByteArray before((const char*)RecipeRecord + at, size);
        const QByteArray cellBefore = cell(2, 3);
        const QByteArray registersBefore((const char*)RWIWord, 16);
        const QByteArray neighbour((const char*)RecipeRecord + valueAt(type, 1, 0), size);

        tapCell(2, 3); // recipe 1, value 1
        QVERIFY(rt_keypad_window() != 0);
        QCOMPARE(int(KeypadEntry.owner), 0);
        keys(typed + "=");
        rt_test_advance(500);
        const QByteArray after((const char*)RecipeRecord + at, size);
        if (!taken) {
            QVERIFY(rt_keypad_window() != 0);
            QVERIFY(KeypadEntry.refused);
            keys("!");
            rt_test_advance(500);
            QVERIFY(rt_keypad_window() == 0);
            QCOMPARE(after, before);
            QCOMPARE(cell(2, 3), cellBefore);
            QCOMPARE(QByteArray((const char*)RWIWord, 16), registersBefore);
            return;
        }
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(cell(2, 3), shown);
        // the image the panel keeps of the recipes holds it too
        QCOMPARE(QByteArray((const char*)BlockBuffer + at, size), after);
        // the registers of the selected recipe: from RWI1, or RWI2 for 32 bits
        const int reg = size == 2 ? 1 + 1 : 2 + 2;
        QCOMPARE(QByteArray((const char*)(RWIWord + reg), size), after);
        // the recipe's other value stays
        QCOMPARE(QByteArray((const char*)RecipeRecord + valueAt(type, 1, 0), size), neighbour);
    }

    // A value of a recipe other than the selected one leaves the registers,
    // and a value scrolled into view is the one edited.
    void otherRecipeEdited()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        const int x = 20, y = 20, w = 32 + 46 + 55 + 2 * 100, h = 32 + 4 * 30;
        table(f, x, y, w, h);
        rt_fixture_control(f, 0)[256] = 1;
        QVERIFY(start(f));
        recipes(12, 4);
        RWIWord[0] = 1;
        LoadRecipe();
        redrawAll();
        tap(x + w - 16, y + h - 32 - 16); // the rows from the second recipe
        tap(x + w - 32 - 16, y + h - 16); // the value columns from the second
        QCOMPARE(cell(3, 3), QByteArray("302"));
        const QByteArray registers((const char*)RWIWord, 16);
        tapCell(3, 3);
        keys("77=");
        rt_test_advance(500);
        QCOMPARE(rt_u16(RecipeRecord, 4104 + 2 * (3 * 4 + 2)), uint16_t(77));
        QCOMPARE(cell(3, 3), QByteArray("77"));
        QCOMPARE(QByteArray((const char*)RWIWord, 16), registers);
    }

    // Editing not allowed: a touch opens nothing, as on a display. Allowed,
    // only the value cells take touches, and a user level too low asks for
    // the password first.
    void touchesThatOpenNoKeypad_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("editing not allowed") << false << false << 2 << 3;
        QTest::newRow("the name cell") << true << false << 2 << 1;
        QTest::newRow("the number cell") << true << false << 2 << 0;
        QTest::newRow("a heading") << true << false << 0 << 3;
        QTest::newRow("a user level too low") << true << true << 2 << 3;
        QTest::newRow("locked, editing not allowed") << false << true << 2 << 3;
    }
    void touchesThatOpenNoKeypad()
    {
        QFETCH(bool, allowed);
        QFETCH(bool, locked);
        QFETCH(int, row);
        QFETCH(int, col);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        table(f, 20, 20, 400, 200);
        uint8_t* r = rt_fixture_control(f, 0);
        r[256] = allowed ? 1 : 0;
        if (locked) {
            r[20] = 1; // operation condition: user level 3
            r[33] = 1;
            r[29] = 2;
        }
        QVERIFY(start(f));
        recipes(3, 2);
        redrawAll();
        const QByteArray record((const char*)RecipeRecord, 4200);
        tapCell(row, col);
        rt_test_advance(500);
        if (allowed && locked) {
            QVERIFY(rt_keypad_window() != 0);
            QCOMPARE(int(KeypadEntry.owner), 315); // the password prompt
        } else {
            QVERIFY(rt_keypad_window() == 0);
            QVERIFY(!SystemWindowOpen);
        }
        QCOMPARE(QByteArray((const char*)RecipeRecord, 4200), record);
    }

    // Whether the lock mark "@" of the 16-pixel font, drawn in black, shows
    // at the table's top left corner, in its first cell: the mark drawn by
    // the kit into the frame buffer rows below the screen, its inked pixels
    // compared.
    static bool showsLockMark()
    {
        const pkit_rect_t at = rectOf(rt_recipe_cell(0, 0));
        pkit_hwin_t ref = pkit_create_window(0, 480, 20, 20, 0, PKIT_CF_SHOW, nullptr, 0);
        pkit_hwin_t old = pkit_select_window(ref);
        pkit_set_bk_color(0xFFFFFF);
        pkit_clear();
        pkit_set_color(0x000000);
        pkit_set_font(&RtFont16);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_disp_string_at("@", 0, 0);
        int ink = 0, shown = 0;
        for (int j = 0; j < 20; ++j)
            for (int i = 0; i < 20; ++i)
                if (rt_test_pixel(i, 480 + j) == 0x000000u) {
                    ++ink;
                    shown += rt_test_pixel(at.x0 + i, at.y0 + j) == 0x000000u;
                }
        pkit_select_window(old);
        pkit_delete_window(ref);
        return ink > 10 && shown == ink;
    }

    // A table whose operation a user level or a bit locks carries the lock
    // mark from its first drawing on, over its header, and loses it once
    // operable; the cells show the record either way.
    void lockedLook_data()
    {
        QTest::addColumn<int>("condition"); // byte 33: 1 user level, 4 bit
        QTest::newRow("user level") << 1;
        QTest::newRow("bit") << 4;
    }
    void lockedLook()
    {
        QFETCH(int, condition);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        table(f, 20, 20, 400, 200);
        uint8_t* r = rt_fixture_control(f, 0);
        r[256] = 1;
        r[20] = 1;
        r[33] = uint8_t(condition);
        r[29] = 1; // user level 2 and above
        r[28] = 0; // locked while the bit is 1
        QVERIFY(start(f));
        if (condition == 4)
            rt_set_f64(rt_part(0), 88, 1.0);
        recipes(3, 2);
        redrawAll();
        QVERIFY2(showsLockMark(), "no lock mark before login");
        QCOMPARE(cell(0, 0), QByteArray(RT_TXT_RECIPE_NUMBER));
        QCOMPARE(cell(1, 2), QByteArray("0"));
        // the header's texts are rewritten at every refresh: the mark stays
        rt_test_advance(2000);
        QVERIFY(showsLockMark());
        if (condition == 1)
            rt_set_user_level(2);
        else
            rt_set_f64(rt_part(0), 88, 0.0);
        rt_test_advance(1000);
        QVERIFY2(!showsLockMark(), "the mark stays once operable");
        QCOMPARE(cell(0, 0), QByteArray(RT_TXT_RECIPE_NUMBER));
        // locked again
        if (condition == 1)
            rt_set_user_level(1);
        else
            rt_set_f64(rt_part(0), 88, 1.0);
        rt_test_advance(1000);
        QVERIFY(showsLockMark());
    }

    // The keypad opens at the position set beside the custom keyboard (the
    // panel has no custom keyboards: its own keypad serves), kept on the
    // screen; else where the keypad's layout puts it.
    void keypadPosition_data()
    {
        QTest::addColumn<int>("custom");
        QTest::addColumn<int>("placed");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("corner"); // (-1, -1): the layout's, (-2, -2) screen's corner
        QTest::newRow("at the position") << 1 << 1 << 10 << 20 << QPoint(10, 20);
        QTest::newRow("kept on the screen") << 1 << 1 << 790 << 470 << QPoint(-2, -2);
        QTest::newRow("position without a custom keyboard") << 0 << 1 << 10 << 20 << QPoint(-1, -1);
        QTest::newRow("no position") << 1 << 0 << 10 << 20 << QPoint(-1, -1);
    }
    void keypadPosition()
    {
        QFETCH(int, custom);
        QFETCH(int, placed);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, corner);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        table(f, 300, 260, 400, 200);
        uint8_t* r = rt_fixture_control(f, 0);
        r[257] = uint8_t(custom);
        r[258] = uint8_t(placed);
        rt_set_u16(r, 262, uint16_t(x));
        rt_set_u16(r, 264, uint16_t(y));
        QVERIFY(editable(f, 0));
        tapCell(2, 3);
        QVERIFY(rt_keypad_window() != 0);
        const pkit_rect_t k = rectOf(rt_keypad_window());
        if (corner == QPoint(-1, -1))
            corner = QPoint(131, 65); // the decimal keypad's on 800 x 480
        else if (corner == QPoint(-2, -2))
            corner = QPoint(800 - (k.x1 - k.x0 + 1), 480 - (k.y1 - k.y0 + 1));
        QCOMPARE(QPoint(k.x0, k.y0), corner);
        // it serves as anywhere
        keys("9=");
        rt_test_advance(500);
        QCOMPARE(cell(2, 3), QByteArray("9"));
    }

    // A table on a popup window: the keypad takes the popup's place while it
    // is open, and the popup comes back with the value in the cell.
    void editedInAPopup()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_add_control(f, 28, 600, 400, 40, 20, 1, 30);
        rt_fixture_add_screen(f, 1, 420, 300, 2);
        table(f, 10, 10, 400, 200);
        rt_fixture_control(f, 1)[256] = 1;
        QVERIFY(start(f));
        recipes(3, 2);
        system_parameter[0x20] = 3; // open the window
        system_parameter[0x21] = 1;
        rt_test_advance(2000);
        QVERIFY(PopupOpen);
        QCOMPARE(cell(3, 3), QByteArray("201"));
        tapCell(3, 3);
        rt_test_advance(1500); // the popup closes first
        QVERIFY(rt_keypad_window() != 0);
        keys("55=");
        rt_test_advance(2000);
        QVERIFY(rt_keypad_window() == 0);
        QVERIFY(PopupOpen);
        QCOMPARE(rt_u16(RecipeRecord, 4104 + 2 * (2 * 2 + 1)), uint16_t(55));
        QCOMPARE(cell(3, 3), QByteArray("55"));
    }

    // Twelve recipes of four values in room for three rows and two value
    // columns: the scroll bars move the rows and the value columns.
    void scrollBarsMoveTheCells()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        const int x = 20, y = 20, w = 32 + 46 + 55 + 2 * 100, h = 32 + 4 * 30;
        table(f, x, y, w, h);
        QVERIFY(start(f));
        recipes(12, 4);
        redrawAll();
        QCOMPARE(cell(1, 0), QByteArray("1"));
        QCOMPARE(cell(0, 3), QByteArray("Col1"));
        QCOMPARE(rt_recipe_cell(0, 4), pkit_hwin_t(0)); // two value columns shown

        tap(x + w - 16, y + h - 32 - 16); // the vertical bar's lower arrow
        QCOMPARE(cell(1, 0), QByteArray("2"));
        QCOMPARE(cell(3, 1), QByteArray("Mix3"));
        tap(x + w - 32 - 16, y + h - 16); // the horizontal bar's right arrow
        QCOMPARE(cell(0, 2), QByteArray("Col1"));
        QCOMPARE(cell(0, 3), QByteArray("Col2"));
        QCOMPARE(cell(1, 3), QByteArray("102"));

        // the bars stop at the last recipe and the last column
        for (int i = 0; i < 12; ++i)
            tap(x + w - 16, y + h - 32 - 16);
        for (int i = 0; i < 4; ++i)
            tap(x + w - 32 - 16, y + h - 16);
        QCOMPARE(cell(3, 0), QByteArray("12"));
        QCOMPARE(cell(3, 3), QByteArray("1103"));
        QCOMPARE(cell(0, 3), QByteArray("Col3"));
    }
};

QTEST_GUILESS_MAIN(TestRecipeTable)
#include "tst_recipetable.moc"
