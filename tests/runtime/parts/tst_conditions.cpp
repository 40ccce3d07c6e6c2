/*
 * Drives the running panel through conditions set in raw control records and checks the outcome in
 * three places: the part's state bytes, the frame's pixels and what a tap does. The data rows
 * choose condition kind, sense, bit and user level, and the test writes them into a record by byte
 * offset. Records have to be complete before the start, while local bits and the user level are
 * changed afterwards on the live panel. Virtual time has to be advanced between a change and its
 * check, as the panel works only in that time.
 */
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Operation and display conditions as the designer compiles them (kinds as a
// mask: 4 bit, 1 user level), the lock mark of parts with a window of their
// own, and a keypad opened from a popup window.
class TestConditions : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Fill in the records before this call: startPanel writes the fixture to disk and frees it, so
    // f is not to be used afterwards. The panel has then already run for 1000 ms.
    bool start(rt_fixture_t* f) { return startPanel(m_dir, f); }

    // Writes an address into the record: a zero byte, the area letter, and the 32-bit offset 8
    // bytes on. With at = 76, 'B' and 20, byte 77 becomes 'B' and the number 20 starts at byte 84.
    // The bytes between are left as they were.
    static void local(uint8_t* rec, int at, char area, uint32_t offset)
    {
        rec[at] = 0;
        rec[at + 1] = uint8_t(area);
        rt_set_u32(rec, at + 8, offset);
    }

    // The press is held for 100 ms of virtual time so that the panel runs while it is down; the
    // 300 ms after the release let it act before the caller checks.
    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
    }

    // A toggling bit switch on LB10 at (100, 100), 80 x 40.
    static uint8_t* toggleSwitch(rt_fixture_t* f)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 100, 100, 80, 40, 2, 20));
        r[444] = 1;
        rt_set_u32(r, 388, 1);
        r[385] = 1;
        rt_set_u32(r, 276, 3); // toggle
        local(r, 280, 'B', 10);
        local(r, 408, 'B', 10);
        return r;
    }

    // A drop-down list of two items on LW80, 120 wide.
    static uint8_t* dropDown(rt_fixture_t* f, int x, int y)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 39, x, y, 120, 30, 1, 20));
        rt_set_u32(r, 296, 2);
        rt_set_u32(r, 300, 0x000000);
        rt_set_u32(r, 304, 0xFFFFFF);
        rt_set_u32(r, 308, 16);
        // Four bytes take the closing zero along with the three letters. The second text starts 16
        // bytes after the first.
        memcpy(r + 380, "one", 4);
        memcpy(r + 396, "two", 4);
        local(r, 260, 'W', 80);
        return r;
    }

    // Pixels come row by row, so index i is the point (x0 + i % w, y0 + i / w). Two grabs of the
    // same area can therefore be compared directly.
    static QVector<uint32_t> grab(int x0, int y0, int w, int h)
    {
        QVector<uint32_t> px;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px.append(rt_test_pixel(x0 + x, y0 + y));
        return px;
    }

private slots:
    // Runs after each data row, also when a check has ended the test early, so the next row can
    // start the panel again over the shared directory.
    void cleanup() { rt_test_stop(); }

    void operation_data()
    {
        QTest::addColumn<int>("kinds"); // record byte 33
        QTest::addColumn<int>("sense"); // 0 locked while the bit is 1
        QTest::addColumn<int>("bit"); // LB20, the condition bit
        QTest::addColumn<int>("userLevel"); // 2 or more is needed
        QTest::addColumn<int>("operable"); // 1, 0 level, 2 bit, 3 both kinds
        // The set bit and the level of 1 would both lock here; with no kind in the mask neither is
        // looked at.
        QTest::newRow("on without a kind") << 0 << 0 << 1 << 1 << 1;
        QTest::newRow("bit, locked while 1: set") << 4 << 0 << 1 << 1 << 2;
        QTest::newRow("bit, locked while 1: clear") << 4 << 0 << 0 << 1 << 1;
        QTest::newRow("bit, locked while 0: clear") << 4 << 1 << 0 << 1 << 2;
        QTest::newRow("bit, locked while 0: set") << 4 << 1 << 1 << 1 << 1;
        QTest::newRow("level too low") << 1 << 0 << 1 << 1 << 0;
        QTest::newRow("level high enough") << 1 << 0 << 1 << 2 << 1;
        // With both kinds in the mask the state is 3 whichever of them locks, so this row and the
        // next expect the same number although only one condition fails in each.
        QTest::newRow("bit and level: the bit locks") << 5 << 0 << 1 << 2 << 3;
        QTest::newRow("bit and level: the level locks") << 5 << 0 << 0 << 1 << 3;
        QTest::newRow("bit and level: both allow") << 5 << 0 << 0 << 2 << 1;
    }

    void operation()
    {
        QFETCH(int, kinds);
        QFETCH(int, sense);
        QFETCH(int, bit);
        QFETCH(int, userLevel);
        QFETCH(int, operable);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = toggleSwitch(f);
        r[20] = 1;
        r[33] = uint8_t(kinds);
        r[28] = uint8_t(sense);
        // The stored 1 is the highest level still refused: level 1 is locked out and level 2
        // passes.
        r[29] = 1;
        local(r, 76, 'B', 20);
        QVERIFY(start(f));
        LocalBit[20] = uint8_t(bit);
        rt_set_user_level(userLevel);
        rt_test_advance(600);
        QCOMPARE(int(rt_part(0)[737]), operable);
        tap(120, 110);
        rt_test_advance(300);
        // LB10 starts at 0, so one accepted toggle leaves 1 and a refused tap leaves 0.
        QCOMPARE(int(rt_test_local_bit(10)), operable == 1 ? 1 : 0);
        // only a too low level asks for a password
        QCOMPARE(rt_keypad_window() != 0, operable == 0);
        if (operable == 0) {
            QCOMPARE(int(KeypadEntry.owner), int(OWNER_LOGIN));
            rt_keypad_abort();
        }
    }

    void display_data()
    {
        QTest::addColumn<int>("kinds"); // record byte 34
        QTest::addColumn<int>("sense"); // 0 hidden while the bit is 1
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<bool>("shown");
        // Bit and level would both hide the switch, but an empty mask leaves it shown.
        QTest::newRow("on without a kind") << 0 << 0 << 1 << 1 << true;
        QTest::newRow("bit hides") << 4 << 0 << 1 << 1 << false;
        QTest::newRow("bit shows") << 4 << 0 << 0 << 1 << true;
        QTest::newRow("inverted bit hides") << 4 << 1 << 0 << 1 << false;
        QTest::newRow("level hides") << 1 << 0 << 0 << 1 << false;
        QTest::newRow("level shows") << 1 << 0 << 0 << 2 << true;
        QTest::newRow("bit and level: bit hides") << 5 << 0 << 1 << 2 << false;
        QTest::newRow("bit and level: both show") << 5 << 0 << 0 << 2 << true;
    }

    void display()
    {
        QFETCH(int, kinds);
        QFETCH(int, sense);
        QFETCH(int, bit);
        QFETCH(int, userLevel);
        QFETCH(bool, shown);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = toggleSwitch(f);
        r[21] = 1;
        r[34] = uint8_t(kinds);
        r[30] = uint8_t(sense);
        r[31] = 1;
        local(r, 148, 'B', 21);
        QVERIFY(start(f));
        LocalBit[21] = uint8_t(bit);
        rt_set_user_level(userLevel);
        rt_test_advance(1000);
        // Byte 738 is the part's shown state, kept apart from the operation state in byte 737.
        QCOMPARE(rt_part(0)[738] == 1, shown);
        // hidden, the screen's background shows where the switch lies
        const uint32_t background = rt_fixture_rgb(rt_fixture_pixel(1, 140, 120));
        // The point is the middle of the switch, 40 and 20 pixels from its corner. The comparison
        // works both ways: a shown switch must differ from the background there, a hidden one must
        // match it.
        QCOMPARE(rt_test_pixel(140, 120) == background, !shown);
    }

    // A drop-down list with a display condition hides and shows again.
    void dropDownFollowsItsDisplayCondition()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = dropDown(f, 100, 100);
        r[21] = 1;
        r[34] = 4; // hidden while LB31 is 1
        local(r, 148, 'B', 31);
        QVERIFY(start(f));
        // The list lies in its own window, so hiding the part has to hide that window too. The
        // handle is read once and used to the end, which also requires the same window to come
        // back.
        const pkit_hwin_t list = rt_part_own_window(0);
        QVERIFY(list != 0);
        QVERIFY(pkit_is_visible(list));
        const uint32_t background = rt_fixture_rgb(rt_fixture_pixel(1, 105, 105));
        QVERIFY(rt_test_pixel(105, 105) != background);
        LocalBit[31] = 1;
        rt_test_advance(1000);
        QCOMPARE(int(rt_part(0)[738]), 0);
        QVERIFY(!pkit_is_visible(list));
        QCOMPARE(rt_test_pixel(105, 105), background);
        LocalBit[31] = 0;
        rt_test_advance(1000);
        QVERIFY(pkit_is_visible(list));
        QVERIFY(rt_test_pixel(105, 105) != background);
    }

    // Parts in a window of their own show the lock mark inside it, and lose
    // it when operable again.
    void lockMarkInOwnWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("wheel selector") << 51;
        QTest::newRow("slide switch") << 33;
        QTest::newRow("drop-down list") << 39;
    }

    void lockMarkInOwnWindow()
    {
        QFETCH(int, kind);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        const int x = 100, y = 100;
        uint8_t* r = nullptr;
        if (kind == 51) {
            r = rt_fixture_control(f, rt_fixture_add_control(f, 51, x, y, 80, 150, 1, 20));
            r[256] = 1;
            r[258] = 20;
            rt_set_u16(r, 262, 5);
            rt_set_f64(r, 284, 9.0);
            rt_set_f64(r, 308, 1.0);
            local(r, 316, 'W', 50);
            rt_set_u16(r, 354, 24);
            rt_set_u16(r, 356, 16);
        } else if (kind == 39) {
            r = dropDown(f, x, y);
        } else {
            r = rt_fixture_control(f, rt_fixture_add_control(f, 33, x, y, 240, 60, 1, 20));
            local(r, 256, 'W', 61);
            rt_set_u16(r, 334, 20);
            rt_set_u16(r, 336, 220);
            rt_set_u16(r, 338, 20);
            rt_set_u16(r, 340, 200);
            rt_set_u16(r, 368, 10);
            rt_set_u16(r, 370, 30);
            r[376] = 1;
            rt_set_f64(r, 416, 100.0);
        }
        // These condition bytes lie at the same offsets for all three kinds, so they are set once
        // after the branches.
        r[20] = 1;
        r[33] = 4; // locked while LB30 is 1
        local(r, 76, 'B', 30);
        QVERIFY(start(f));
        // Taken while LB30 is still 0; this unlocked look is the reference for both the mark and
        // its removal.
        const QVector<uint32_t> normal = grab(x, y, 16, 16);
        LocalBit[30] = 1;
        rt_test_advance(1000);
        QCOMPARE(int(rt_part(0)[737]), 2);
        const QVector<uint32_t> locked = grab(x, y, 16, 16);
        int black = 0, changed = 0;
        for (int i = 0; i < locked.size(); ++i) {
            // Counts pixels that turned black. One that was black before counts in neither sum,
            // while one that turned grey raises only the changed count and fails the comparison
            // below.
            black += locked[i] == 0 && normal[i] != 0;
            changed += locked[i] != normal[i];
        }
        QVERIFY2(black > 10, qPrintable(QString::number(black)));
        QCOMPARE(changed, black); // nothing but the mark changed
        // the mark stays through a redraw of the part
        rt_part(0)[741] = 1;
        rt_test_advance(1000);
        QCOMPARE(grab(x, y, 16, 16), locked);
        LocalBit[30] = 0;
        rt_test_advance(1000);
        QCOMPARE(grab(x, y, 16, 16), normal);
    }

    // An entry opened from a popup window: the popup makes way for the
    // keypad and comes back once the value was entered.
    void keypadFromAPopup()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = toggleSwitch(f);
        // This has to follow toggleSwitch, whose bit address uses the same bytes: 280 replaces its
        // area letter and 288 its offset 10 with window number 1.
        rt_set_u16(r, 262, 2);
        rt_set_u32(r, 280, 2); // open the named window
        rt_set_u32(r, 288, 1);
        const int p = rt_fixture_add_screen(f, 1, 400, 200, 9);
        rt_fixture_screen(f, p)[3] = 1; // centred at (200, 140)
        r = rt_fixture_control(f, rt_fixture_add_control(f, 12, 10, 10, 120, 40, 1, 30));
        r[266] = 1;
        rt_set_u16(r, 302, 1);
        rt_set_f64(r, 368, 100.0);
        local(r, 592, 'W', 30);
        QVERIFY(start(f));
        tap(120, 110);
        rt_test_advance(1000);
        QCOMPARE(PopupOpen, 1);
        // In the popup this is (50, 30), inside the entry that spans 10 to 129 across and 10 to 49
        // down. The wait after the release is longer than in tap, as the popup has to close and
        // the keypad to open.
        rt_test_press(250, 170);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() != 0);
        QCOMPARE(PopupOpen, 0);
        // The = key must come last because it ends the entry. Key centres are asked from the open
        // keypad, so the test does not depend on its layout or place.
        for (int id : { 2354, 2355, 2364 }) { // 1, 2, =
            int kx = 0, ky = 0;
            QVERIFY(rt_keypad_key_center(id, &kx, &ky));
            tap(kx, ky);
        }
        rt_test_advance(1500);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(30), uint16_t(12));
        // Both are checked, as a popup that is open again could still show another screen.
        QCOMPARE(PopupOpen, 1);
        QCOMPARE(PopupScreen, 1);
    }
};

QTEST_GUILESS_MAIN(TestConditions)
#include "tst_conditions.moc"
