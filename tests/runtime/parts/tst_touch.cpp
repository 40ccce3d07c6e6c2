/*
 * Runs switches, popups, number keypads, multi-function buttons and the password prompt on a small
 * panel built for each test. A test fills raw control records by byte offset, hands the fixture to
 * start(), taps points or keypad keys, and then compares local bits and words, runtime globals and
 * drawn pixels with what the records ask for. Globals such as KeypadEntry and system_parameter are
 * shared by the whole process, so tests that need certain values in them set these after start().
 * tables() needs no panel and calls the conversion and limit functions directly.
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

// Parts pressed through the running panel: presses at points, the virtual
// clock, and the panel memory and frame buffer read back.
class TestTouch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Counts the pixels that differ from the test picture of this seed. The expected colour is
    // worked out from the position inside the picture, the actual one is read at (x0, y0) plus
    // that position, so 0 means the whole picture is drawn at exactly this place.
    static int mismatches(int x0, int y0, int w, int h, int seed)
    {
        int bad = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rt_test_pixel(x0 + x, y0 + y) != rt_fixture_rgb(rt_fixture_pixel(seed, x, y)))
                    ++bad;
        return bad;
    }

    // Tests make no further use of f after this call; a change to a running part goes through its
    // live record, rt_part().
    bool start(rt_fixture_t* f, int w = 800, int h = 480)
    {
        return startPanel(m_dir, f, 1000, w, h);
    }

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
    }

    // A local address: place 0, area letter, offset.
    static void local(uint8_t* rec, int at, char area, uint32_t offset)
    {
        rec[at] = 0;
        rec[at + 1] = uint8_t(area);
        // The offset lies 8 bytes after the start of the address. For bit 10 at 280, byte 281
        // holds 'B' and the number 10 starts at 288.
        rt_set_u32(rec, at + 8, offset);
    }

    // Types on the open keypad, with '=' as the enter key: "42=" presses 2357, 2355 and 2364. A
    // character that is not in the table is skipped without a failure, so add new keys there
    // before using them in a test.
    static void keys(const char* text)
    {
        static const struct
        {
            char c;
            int id;
        } k_ids[] = { { '5', 2348 }, { '6', 2349 }, { '7', 2350 }, { '8', 2351 }, { '9', 2352 },
            { '0', 2353 }, { '1', 2354 }, { '2', 2355 }, { '3', 2356 }, { '4', 2357 },
            { '.', 2359 }, { '-', 2360 }, { '=', 2364 } };
        for (const char* c = text; *c; ++c)
            for (const auto& k : k_ids)
                if (k.c == *c) {
                    int x = 0, y = 0;
                    QVERIFY(rt_keypad_key_center(k.id, &x, &y));
                    tap(x, y);
                }
    }

    // Adds a switch that writes and monitors the same bit, and returns its index so that a caller
    // can add more to the record. Of the op codes used here, 0 turns the bit on, 2 holds it on
    // while pressed and 3 toggles it. Its two pictures have seeds 20 for on and 21 for off.
    static int bitSwitch(rt_fixture_t* f, int x, int y, int op, uint32_t bit)
    {
        int c = rt_fixture_add_control(f, 10, x, y, 80, 40, 2, 20);
        uint8_t* r = rt_fixture_control(f, c);
        r[444] = 1; // one picture set for all languages
        rt_set_u32(r, 388, 1); // monitored: two state pictures
        r[385] = 1; // the monitor follows the switch's own writes
        // The written address and the monitored one are separate fields; both must name the bit
        // for the picture to follow it.
        rt_set_u32(r, 276, uint32_t(op));
        local(r, 280, 'B', bit);
        local(r, 408, 'B', bit);
        return c;
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void bitSwitchTogglesBitAndPicture()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        bitSwitch(f, 100, 100, 3, 10);
        QVERIFY(start(f));
        QCOMPARE(mismatches(100, 100, 80, 40, 21), 0); // off picture
        tap(120, 110);
        QCOMPARE(rt_test_local_bit(10), uint8_t(1));
        QCOMPARE(mismatches(100, 100, 80, 40, 20), 0); // on picture
        tap(120, 110);
        QCOMPARE(rt_test_local_bit(10), uint8_t(0));
        QCOMPARE(mismatches(100, 100, 80, 40, 21), 0);
    }

    void momentaryBitWhilePressed()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        bitSwitch(f, 100, 100, 2, 11);
        bitSwitch(f, 300, 100, 2, 12);
        QVERIFY(start(f));
        rt_test_press(120, 110);
        rt_test_advance(300);
        QCOMPARE(rt_test_local_bit(11), uint8_t(1));
        rt_test_release();
        rt_test_advance(300);
        QCOMPARE(rt_test_local_bit(11), uint8_t(0));
        // set and reset
        rt_test_press(320, 110);
        // This round looks 100 after each edge instead of 300, so both writes have to arrive
        // sooner.
        rt_test_advance(100);
        QCOMPARE(rt_test_local_bit(12), uint8_t(1));
        rt_test_release();
        rt_test_advance(100);
        QCOMPARE(rt_test_local_bit(12), uint8_t(0));
    }

    void wordSwitchAddsAndRepeats()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = rt_fixture_add_control(f, 10, 100, 100, 80, 40, 1, 20);
        uint8_t* r = rt_fixture_control(f, c);
        rt_set_u16(r, 262, 1);
        rt_set_u32(r, 280, 3); // add
        rt_set_f64(r, 288, 10.0);
        rt_set_f64(r, 296, 100.0);
        rt_set_f64(r, 304, 0.0);
        local(r, 312, 'W', 20);
        QVERIFY(start(f));
        tap(120, 110);
        QCOMPARE(rt_test_local_word(20), uint16_t(10));
        // The switch adds to the value kept in its own record at 324, not to the word it writes.
        // LW20 holds 10 here, yet the next tap gives 95 + 10 = 105, cut to the maximum of 100.
        rt_set_f64(rt_part(0), 324, 95.0);
        tap(120, 110);
        QCOMPARE(rt_test_local_word(20), uint16_t(100)); // stops at the maximum
        // held: the first repeat after nine alarm passes, then every second
        rt_set_f64(rt_part(0), 324, 0.0);
        rt_test_press(120, 110);
        rt_test_advance(100);
        QCOMPARE(rt_test_local_word(20), uint16_t(10));
        rt_test_advance(1900);
        // Only a lower bound is checked: one repeat after the first 10 is enough, and the exact
        // number of repeats is left open.
        QVERIFY(rt_test_local_word(20) >= 20);
        rt_test_release();
        rt_test_advance(200);
        // Taken after the release has been handled; the word must then stand still, which shows
        // that repeating ends with the press.
        uint16_t after = rt_test_local_word(20);
        rt_test_advance(2000);
        QCOMPARE(rt_test_local_word(20), after);
    }

    void screenSwitchChangesScreens()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = rt_fixture_add_control(f, 10, 100, 100, 80, 40, 1, 20);
        uint8_t* r = rt_fixture_control(f, c);
        rt_set_u16(r, 262, 2);
        rt_set_u32(r, 280, 0);
        rt_set_u32(r, 288, 1);
        rt_fixture_add_screen(f, 0, 800, 480, 7);
        QVERIFY(start(f));
        tap(120, 110);
        rt_test_advance(1000);
        QCOMPARE(CurrentScreen, 1);
        QCOMPARE(Pre_Sheet, 0);
        // The switch covered this point on screen 0, so the background of screen 1 here shows that
        // the old screen was fully replaced at that spot.
        QCOMPARE(rt_test_pixel(120, 110), rt_fixture_rgb(rt_fixture_pixel(7, 120, 110)));
    }

    void popupOpensAndCloses()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = rt_fixture_add_control(f, 10, 100, 100, 80, 40, 1, 20);
        uint8_t* r = rt_fixture_control(f, c);
        rt_set_u16(r, 262, 2);
        rt_set_u32(r, 280, 2); // open the named window
        rt_set_u32(r, 288, 1);
        int p = rt_fixture_add_screen(f, 1, 400, 200, 9);
        // Centring puts the 400 x 200 window at ((800 - 400) / 2, (480 - 200) / 2) = (200, 140),
        // which the pixel and tap positions below rely on.
        rt_fixture_screen(f, p)[3] = 1; // centred
        // A control belongs to the screen added last, so this one lands in the popup and its
        // position is relative to the popup's corner.
        c = rt_fixture_add_control(f, 10, 10, 10, 80, 40, 1, 30);
        r = rt_fixture_control(f, c);
        rt_set_u16(r, 262, 2);
        rt_set_u32(r, 280, 3); // close the window
        QVERIFY(start(f));
        tap(120, 110);
        rt_test_advance(1500);
        QCOMPARE(PopupOpen, 1);
        QCOMPARE(PopupScreen, 1);
        QCOMPARE(mismatches(210, 150, 80, 40, 30), 0); // the popup's switch at (200,140)+(10,10)
        tap(220, 160);
        rt_test_advance(1500);
        QCOMPARE(PopupOpen, 0);
        QCOMPARE(CurrentScreen, 0);
        QCOMPARE(mismatches(100, 100, 80, 40, 20), 0);
        // The point (300, 300) was under the popup, so this checks that closing it brings the base
        // background back; the switch compared above lies outside the window.
        QCOMPARE(rt_test_pixel(300, 300), rt_fixture_rgb(rt_fixture_pixel(1, 300, 300)));
    }

    void decimalKeypadWritesWithinLimits()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = rt_fixture_add_control(f, 12, 100, 100, 120, 40, 1, 20);
        uint8_t* r = rt_fixture_control(f, c);
        r[266] = 1;
        rt_set_u16(r, 302, 1); // 16-bit unsigned
        rt_set_f64(r, 360, 0.0);
        rt_set_f64(r, 368, 100.0);
        local(r, 592, 'W', 30);
        QVERIFY(start(f));
        tap(150, 120);
        QVERIFY(rt_keypad_window() != 0);
        QCOMPARE(KeypadEntry.minimum, 0.0);
        QCOMPARE(KeypadEntry.maximum, 100.0);
        // 150 is above the maximum of 100: the entry is refused, the keypad stays open and nothing
        // reaches LW30.
        keys("150=");
        QVERIFY(rt_keypad_window() != 0); // refused, still open
        QVERIFY(KeypadEntry.refused);
        QCOMPARE(rt_test_local_word(30), uint16_t(0));
        int x = 0, y = 0;
        QVERIFY(rt_keypad_key_center(2361, &x, &y)); // clear
        // Clearing first keeps the refused digits from mixing with the next entry. The key has no
        // character in keys(), so it is pressed by its id.
        tap(x, y);
        keys("-5=");
        QVERIFY(rt_keypad_window() != 0);
        QVERIFY(rt_keypad_key_center(2361, &x, &y));
        tap(x, y);
        keys("42=");
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(30), uint16_t(42));
        QCOMPARE(SystemWindowOpen, uint8_t(0));
    }

    void multiFunctionRunsInOrder()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = rt_fixture_add_control(f, 38, 100, 100, 80, 40, 1, 20);
        uint8_t* r = rt_fixture_control(f, c);
        // The number of operations; their entries start at 264 and are 52 bytes apart, so the
        // fourth lies at 420. In a word entry, e[4] chooses a constant (1) or user input (0) and
        // the address is at 16. In a bit entry, e[4] chooses set (0) or reset (1) and the address
        // is at 8.
        r[259] = 4;
        uint8_t* e = r + 264;
        e[0] = 2; // word constant 7
        e[4] = 1;
        e[5] = 2;
        rt_set_f64(e, 8, 7.0);
        local(e, 16, 'W', 40);
        e += 52;
        e[0] = 1; // bit set LB5
        e[4] = 0;
        local(e, 8, 'B', 5);
        e += 52;
        e[0] = 2; // word constant 9 to the same word: the later wins
        e[4] = 1;
        e[5] = 2;
        rt_set_f64(e, 8, 9.0);
        local(e, 16, 'W', 40);
        e += 52;
        e[0] = 1; // bit reset LB6 (set before)
        e[4] = 1;
        local(e, 8, 'B', 6);
        QVERIFY(start(f));
        // Set after the start so that the reset has something to change; from 0 the last check
        // would pass even if the fourth operation never ran.
        LocalBit[6] = 1;
        tap(120, 110);
        QCOMPARE(rt_test_local_word(40), uint16_t(9));
        QCOMPARE(rt_test_local_bit(5), uint8_t(1));
        QCOMPARE(rt_test_local_bit(6), uint8_t(0));
    }

    // A user-input word operation of every data type offers the range of its
    // type on the keypad, whatever limits the last keypad had, and writes the
    // entry in the type's form.
    void multiFunctionEntryOfEveryType_data()
    {
        // low and high are the expected LW40 and LW41. 70000 is 0x11170, so the low word is 0x1170
        // and the high word 1; the float 1.5 is 0x3FC00000, giving 0 and 0x3FC0. The 16-bit rows
        // expect 0 in LW41: even -5 must not spill its sign into the next word.
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("16-bit signed")
            << 0 << -32768.0 << 32767.0 << QByteArray("-5") << 0xFFFB << 0;
        QTest::newRow("32-bit signed")
            << 1 << -2147483648.0 << 2147483647.0 << QByteArray("70000") << 0x1170 << 1;
        QTest::newRow("16-bit unsigned") << 2 << 0.0 << 65535.0 << QByteArray("500") << 500 << 0;
        QTest::newRow("32-bit unsigned")
            << 3 << 0.0 << 4294967295.0 << QByteArray("65536") << 0 << 1;
        QTest::newRow("16-bit BCD") << 4 << 0.0 << 9999.0 << QByteArray("1234") << 0x1234 << 0;
        QTest::newRow("32-bit BCD")
            << 5 << 0.0 << 99999999.0 << QByteArray("12345678") << 0x5678 << 0x1234;
        QTest::newRow("float") << 6 << -99999999.0 << 99999999.0 << QByteArray("1.5") << 0
                               << 0x3FC0;
    }
    void multiFunctionEntryOfEveryType()
    {
        QFETCH(int, type);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QByteArray, entry);
        QFETCH(int, low);
        QFETCH(int, high);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 38, 100, 100, 80, 40, 1, 20));
        r[259] = 1;
        uint8_t* e = r + 264;
        e[0] = 2; // word, user input
        e[4] = 0;
        e[5] = uint8_t(type);
        local(e, 16, 'W', 40);
        QVERIFY(start(f));
        // what an earlier keypad left
        KeypadEntry.minimum = 0;
        // No row has a maximum of 100, so a limit left over from an earlier keypad cannot pass for
        // the right one.
        KeypadEntry.maximum = 100;
        tap(120, 110);
        QVERIFY(rt_keypad_window() != 0);
        QCOMPARE(KeypadEntry.minimum, minimum);
        QCOMPARE(KeypadEntry.maximum, maximum);
        keys(entry + "=");
        rt_test_advance(500);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(int(rt_test_local_word(40)), low);
        QCOMPARE(int(rt_test_local_word(41)), high);
    }

    // A too low user level asks for a password; only a password of a level
    // high enough lets the action run.
    void loginPromptRaisesTheLevel()
    {
        rt_fixture_t* f = rt_fixture_new();
        uint8_t* sys = rt_fixture_system(f);
        (void)sys;
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = bitSwitch(f, 100, 100, 0, 9);
        uint8_t* r = rt_fixture_control(f, c);
        r[20] = 1; // operation condition: user level 3
        r[33] = 1;
        // Levels are stored counting from 0, so 2 stands for level 3. The password table is laid
        // out likewise: level n is at 0x44 + 4 * (n - 1).
        r[29] = 2;
        QVERIFY(start(f));
        rt_set_u32(system_parameter, 0x44 + 4 * 2, 333); // level 3
        rt_set_u32(system_parameter, 0x44 + 4 * 4, 333); // level 5, same password
        tap(120, 110);
        // The first tap brings up the password prompt instead of writing the bit; the test taps
        // again after the login to see the action run.
        QCOMPARE(rt_test_local_bit(9), uint8_t(0));
        QVERIFY(rt_keypad_window() != 0);
        QCOMPARE(int(KeypadEntry.owner), 315);
        QVERIFY(KeypadEntry.masked);
        keys("333=");
        rt_test_advance(500);
        QCOMPARE(UserLevel, 5); // the highest matching level
        QVERIFY(rt_keypad_window() == 0);
        tap(120, 110);
        QCOMPARE(rt_test_local_bit(9), uint8_t(1));
    }

    void tables()
    {
        // passwords: 0 and empty never match, the highest level wins
        std::memset(system_parameter + 0x44, 0, 32);
        QCOMPARE(LevelForPassword(0), 0);
        rt_set_u32(system_parameter, 0x44, 111);
        // Offset 12 is the fourth 4-byte slot, so 111 now belongs to levels 1 and 4, and 4 is
        // returned.
        rt_set_u32(system_parameter, 0x44 + 12, 111);
        QCOMPARE(LevelForPassword(111), 4);
        QCOMPARE(LevelForPassword(112), 0);

        QCOMPARE(TextToNumber("45"), uint64_t(0x45));
        // One character that is not a hex digit makes the whole result 0; the valid 4 before it is
        // not kept.
        QCOMPARE(TextToNumber("4g"), uint64_t(0));
        QCOMPARE(BcdForm(1234), int64_t(0x1234));
        QCOMPARE(BcdForm(-5), int64_t(0));

        char t[80];
        QCOMPARE(ToBinaryText(t, 5), 3);
        QCOMPARE(QByteArray(t), QByteArray("101"));
        ToBinaryText(t, 0);
        QCOMPARE(QByteArray(t), QByteArray("0"));

        uint8_t p[1572] = {};
        // In this record 298 is the number of digits to fill up to, 304 the filler (1 for zeros, 2
        // for spaces) and 300 the number of decimals. The text is changed in place, so its buffer
        // needs room for the added characters.
        rt_set_u16(p, 298, 4);
        rt_set_u16(p, 304, 1);
        std::strcpy(t, "ff");
        FillText(p, 2, t);
        QCOMPARE(QByteArray(t), QByteArray("00ff"));
        rt_set_u16(p, 304, 2);
        std::strcpy(t, "ff");
        FillText(p, 2, t);
        QCOMPARE(QByteArray(t), QByteArray("  ff"));
        rt_set_u16(p, 298, 3);
        rt_set_u16(p, 304, 1);
        std::strcpy(t, "-5");
        AlignNumberText(p, 2, t);
        // The zeros go between the sign and the digits, and the sign does not count towards the
        // three digits.
        QCOMPARE(QByteArray(t), QByteArray("-005"));
        rt_set_u16(p, 300, 1);
        std::strcpy(t, "2.5");
        AlignNumberText(p, 3, t);
        // Only the digits before the point are filled to three; the width and zero filler set
        // above still apply.
        QCOMPARE(QByteArray(t), QByteArray("002.5"));

        // word entry limits are the true ranges of each type
        SetWordEntryLimits(2, 0, 0, 0, 0);
        // These type codes differ from those of the multi-function entries: here 2 is 16-bit
        // signed and 0 is 16-bit unsigned, while there 0 is signed and 2 unsigned.
        QCOMPARE(KeypadEntry.minimum, -32768.0);
        QCOMPARE(KeypadEntry.maximum, 32767.0);
        SetWordEntryLimits(1, 0, 0, 0, 0);
        QCOMPARE(KeypadEntry.maximum, 4294967295.0);
        // With two decimals the 16-bit range ends at 65535 / 100 = 655.35. The requested limits of
        // -50 and 1e9 lie outside the type's range and are pulled in to 0 and 655.35.
        SetWordEntryLimits(0, 2, 1, -50, 1e9);
        QCOMPARE(KeypadEntry.minimum, 0.0);
        QCOMPARE(KeypadEntry.maximum, 655.35);
    }
};

QTEST_GUILESS_MAIN(TestTouch)
#include "tst_touch.moc"
