#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_features.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_loader.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A screen as the designer compiles it, shown by the runtime: the background
// and each part's picture land where the records put them.
class TestScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QByteArray programDir() { return qgetenv("PANELWEFT_PROGRAM_DIR"); }

    // Compares a rectangle of the frame buffer with a picture pattern.
    static int mismatches(int x0, int y0, int w, int h, int seed)
    {
        int bad = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rt_test_pixel(x0 + x, y0 + y) != rt_fixture_rgb(rt_fixture_pixel(seed, x, y)))
                    ++bad;
        return bad;
    }

    // Background pattern at screen coordinates.
    static bool showsBackground(int x, int y, int seed)
    {
        return rt_test_pixel(x, y) == rt_fixture_rgb(rt_fixture_pixel(seed, x, y));
    }

    bool start(rt_fixture_t* f, int w = 800, int h = 480)
    {
        if (rt_fixture_write(f, m_dir.path().toUtf8().constData()) != 0)
            return false;
        return rt_test_start(m_dir.path().toUtf8().constData(), programDir().constData(), w, h, 0)
            == 1;
    }

    // Screens 0 and 1 (full), 2 (a popup window); each reads PLC blocks of
    // its own: one of screen 0 (4X10), two of the popup (4X50 and 0X9..).
    bool startThreeScreens()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_add_screen(f, 0, 800, 480, 3);
        rt_fixture_add_screen(f, 1, 400, 200, 2);
        const bool written = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        QByteArray table(200, 0);
        table[0] = 1;
        table[2] = 2;
        auto block = [&table](char area, int count, int32_t address) {
            QByteArray b(12, 0);
            b[0] = area;
            b[1] = 1;
            b[3] = 1;
            rt_set_u16(reinterpret_cast<uint8_t*>(b.data()), 4, uint16_t(count));
            rt_set_u32(reinterpret_cast<uint8_t*>(b.data()), 8, uint32_t(address));
            table += b;
        };
        block('D', 4, 10);
        block('D', 2, 50);
        block('0', 1, 8);
        QFile file(m_dir.filePath("compile/AddrPara.dat"));
        if (!written || !file.open(QIODevice::WriteOnly) || file.write(table) != table.size())
            return false;
        file.close();
        const bool started = rt_test_start(m_dir.path().toUtf8().constData(),
                                 programDir().constData(), 800, 480, 0)
            == 1;
        rt_test_advance(1000);
        return started;
    }

    static QList<int> readAddresses()
    {
        QList<int> out;
        for (int i = 0; i < ReadBlockCount; ++i)
            out << rt_i32(ReadBlock[i], 8);
        return out;
    }

private slots:
    void cleanup() { rt_test_stop(); }

    // A popup's parts get PLC values: its blocks join the read list after
    // those of the screen beneath, whose parts stay shown; closing it leaves
    // the screen's blocks.
    void popupReadsJoinTheScreens()
    {
        QVERIFY(startThreeScreens());
        QCOMPARE(readAddresses(), QList<int>({ 10 }));
        system_parameter[0x20] = 3; // open screen 2 as a popup
        system_parameter[0x21] = 2;
        rt_test_advance(1500);
        QCOMPARE(PopupOpen, 1);
        QCOMPARE(readAddresses(), QList<int>({ 10, 50, 8 }));
        UiRequest[0] = 2; // close what is open
        rt_test_advance(2000);
        QCOMPARE(PopupOpen, 0);
        QCOMPARE(readAddresses(), QList<int>({ 10 }));
    }

    // The screens alarms ask for: a raised or ended alarm's screen opens (a
    // popup-type one as a popup), after closing an open popup, and 0xFFFF
    // with LB4011 closes the popup. The panel goes on serving screen requests.
    void alarmJumps_data()
    {
        QTest::addColumn<bool>("popupFirst");
        QTest::addColumn<bool>("ending");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("lb4011");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("popup"); // -1: none open
        QTest::newRow("raise: a screen") << false << false << 1 << 0 << 1 << -1;
        QTest::newRow("raise: a popup") << false << false << 2 << 0 << 0 << 2;
        QTest::newRow("raise over a popup") << true << false << 1 << 0 << 1 << -1;
        QTest::newRow("raise: no such screen") << false << false << 7 << 0 << 0 << -1;
        QTest::newRow("end: a screen") << true << true << 1 << 0 << 1 << -1;
        QTest::newRow("end: popup-type as a popup") << false << true << 2 << 0 << 0 << 2;
        QTest::newRow("end: close the popup") << true << true << 0xFFFF << 1 << 0 << -1;
        QTest::newRow("end: 0xFFFF without LB4011") << true << true << 0xFFFF << 0 << 0 << 2;
    }
    void alarmJumps()
    {
        QFETCH(bool, popupFirst);
        QFETCH(bool, ending);
        QFETCH(int, target);
        QFETCH(int, lb4011);
        QFETCH(int, screen);
        QFETCH(int, popup);
        QVERIFY(startThreeScreens());
        if (popupFirst) {
            system_parameter[0x20] = 3;
            system_parameter[0x21] = 2;
            rt_test_advance(1500);
            QCOMPARE(PopupOpen, 1);
        }
        LocalBit[4011] = uint8_t(lb4011);
        if (ending) {
            AlarmEndJumpRequest = uint16_t(target);
            AlarmEndJumpPending = 1;
        } else {
            AlarmJumpRequest = uint16_t(target);
            AlarmJumpPending = 1;
        }
        rt_test_advance(4000);
        QCOMPARE(int(AlarmJumpPending), 0);
        QCOMPARE(int(AlarmEndJumpPending), 0);
        QCOMPARE(CurrentScreen, screen);
        QCOMPARE(PopupOpen ? PopupScreen : -1, popup);
        if (screen != 0)
            QCOMPARE(Pre_Sheet, 0);
        system_parameter[0x20] = 2; // change to screen 1 by index
        system_parameter[0x21] = 1;
        rt_test_advance(4000);
        QCOMPARE(int(system_parameter[0x20]), 0);
        QCOMPARE(CurrentScreen, 1);
        QCOMPARE(PopupOpen, 0);
    }

    // An alarm's screen asked for while the operator has a keypad open: the
    // keypad goes, the screen or popup opens, and the tasks stopped for the
    // keypad (sampling, system registers) run again.
    void alarmJumpOverAKeypad_data()
    {
        QTest::addColumn<bool>("ending");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("popup");
        QTest::newRow("raise: a screen") << false << 1 << 1 << -1;
        QTest::newRow("raise: a popup") << false << 2 << 0 << 2;
        QTest::newRow("end: a screen") << true << 1 << 1 << -1;
        QTest::newRow("end: a popup") << true << 2 << 0 << 2;
    }
    void alarmJumpOverAKeypad()
    {
        QFETCH(bool, ending);
        QFETCH(int, target);
        QFETCH(int, screen);
        QFETCH(int, popup);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 10, 10, 80, 40, 1, 20));
        rt_set_u16(r, 262, 1); // a word switch that asks for its value on a keypad
        rt_set_u32(r, 280, 1);
        rt_set_f64(r, 296, 100);
        r[313] = 'W';
        rt_set_u32(r, 320, 10);
        rt_fixture_add_screen(f, 0, 800, 480, 3);
        rt_fixture_add_screen(f, 1, 300, 100, 2);
        QVERIFY(start(f));
        rt_fixture_free(f);
        rt_test_advance(1000);
        rt_test_press(50, 30);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(600);
        QVERIFY(rt_keypad_window() != 0);
        QVERIFY(!rt_test_task_exists(16));
        if (ending) {
            AlarmEndJumpRequest = uint16_t(target);
            AlarmEndJumpPending = 1;
        } else {
            AlarmJumpRequest = uint16_t(target);
            AlarmJumpPending = 1;
        }
        rt_test_advance(4000);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(int(SystemWindowOpen), 0);
        QCOMPARE(CurrentScreen, screen);
        QCOMPARE(PopupOpen ? PopupScreen : -1, popup);
        QVERIFY(rt_test_task_exists(4));
        QVERIFY(rt_test_task_exists(16));
        LocalBit[3981] = 1; // a request of the system registers
        rt_test_advance(1000);
        QCOMPARE(int(LocalBit[3981]), 0);
    }

    // A screen request (the PLC's screen control, a button's popup) while a
    // keypad is open closes the keypad first, so that no entry reaches the
    // part of the new screen that takes the keypad owner's place; a request
    // that changes nothing leaves the keypad open.
    void screenRequestOverAKeypad_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("keypadStays");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("popup");
        QTest::newRow("another screen") << 2 << 1 << false << 1 << -1;
        QTest::newRow("another screen by number") << 1 << 7 << false << 1 << -1;
        QTest::newRow("a popup") << 3 << 2 << false << 0 << 2;
        QTest::newRow("the screen shown") << 2 << 0 << true << 0 << -1;
        QTest::newRow("no such screen") << 2 << 9 << true << 0 << -1;
    }
    void screenRequestOverAKeypad()
    {
        QFETCH(int, kind);
        QFETCH(int, target);
        QFETCH(bool, keypadStays);
        QFETCH(int, screen);
        QFETCH(int, popup);
        rt_fixture_t* f = rt_fixture_new();
        for (int s = 0; s < 2; ++s) {
            rt_fixture_add_screen(f, 0, 800, 480, 1 + 2 * s);
            rt_fixture_screen(f, s)[4] = uint8_t(s == 0 ? 0 : 7);
            // a word switch that asks for its value on a keypad: LW10, LW11
            uint8_t* r
                = rt_fixture_control(f, rt_fixture_add_control(f, 10, 10, 10, 80, 40, 1, 20));
            rt_set_u16(r, 262, 1);
            rt_set_u32(r, 280, 1);
            rt_set_f64(r, 296, 100);
            r[313] = 'W';
            rt_set_u32(r, 320, uint32_t(10 + s));
        }
        rt_fixture_add_screen(f, 1, 300, 100, 2);
        QVERIFY(start(f));
        rt_fixture_free(f);
        rt_test_advance(1000);
        rt_test_press(50, 30);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(600);
        QVERIFY(rt_keypad_window() != 0);
        system_parameter[0x20] = uint8_t(kind);
        system_parameter[0x21] = uint8_t(target);
        rt_test_advance(4000);
        QCOMPARE(int(system_parameter[0x20]), 0);
        QCOMPARE(rt_keypad_window() != 0, keypadStays);
        QCOMPARE(int(SystemWindowOpen), keypadStays ? 1 : 0);
        QCOMPARE(CurrentScreen, screen);
        QCOMPARE(PopupOpen ? PopupScreen : -1, popup);
        if (!keypadStays) {
            QVERIFY(rt_test_task_exists(4));
            QVERIFY(rt_test_task_exists(16));
        }
        // what the operator types goes nowhere but to the switch touched
        static const int digits[] = { 2357, 2355, 2364 }; // "4", "2", confirm
        for (int id : digits) {
            int x = 0, y = 0;
            if (rt_keypad_key_center(id, &x, &y)) {
                rt_test_press(x, y);
                rt_test_advance(100);
                rt_test_release();
                rt_test_advance(300);
            }
        }
        rt_test_advance(1000);
        QCOMPARE(int(rt_test_local_word(11)), 0);
        QCOMPARE(int(rt_test_local_word(10)), keypadStays ? 42 : 0);
    }

    void backgroundAndPicturesAtTheirPlaces()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_add_control(f, 10, 100, 50, 120, 60, 1, 20); // switch
        rt_fixture_add_control(f, 15, 400, 300, 64, 32, 2, 30); // picture display
        rt_fixture_add_control(f, 28, 600, 100, 90, 40, 1, 40); // static text
        QVERIFY(start(f));
        rt_fixture_free(f);
        rt_test_advance(1000);

        QVERIFY(showsBackground(0, 0, 1));
        QVERIFY(showsBackground(799, 479, 1));
        QVERIFY(showsBackground(99, 49, 1));
        QCOMPARE(mismatches(100, 50, 120, 60, 20), 0);
        QCOMPARE(mismatches(400, 300, 64, 32, 30), 0); // picture 0 of two
        QCOMPARE(mismatches(600, 100, 90, 40, 40), 0);
        QVERIFY(showsBackground(220, 110, 1)); // just beyond the switch
    }

    // Parts whose display condition does not hold are not drawn; the screen
    // shows its background there.
    void displayConditions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("sense");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("partKind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no condition") << -1 << 0 << 0 << 10 << true;
        QTest::newRow("bit valid while off") << 4 << 0 << 0 << 10 << true;
        QTest::newRow("bit valid while on") << 4 << 1 << 0 << 10 << false;
        QTest::newRow("user level 2 needed") << 1 << 0 << 1 << 15 << false;
        QTest::newRow("user level 1 needed") << 1 << 0 << 0 << 15 << true;
        QTest::newRow("static text hidden") << 4 << 1 << 0 << 28 << false;
    }
    void displayConditions()
    {
        QFETCH(int, kind);
        QFETCH(int, sense);
        QFETCH(int, level);
        QFETCH(int, partKind);
        QFETCH(bool, shown);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = rt_fixture_add_control(f, partKind, 200, 200, 80, 40, 1, 50);
        uint8_t* r = rt_fixture_control(f, c);
        if (kind >= 0) {
            r[21] = 1;
            r[34] = uint8_t(kind);
            r[30] = uint8_t(sense);
            r[31] = uint8_t(level);
        }
        QVERIFY(start(f));
        rt_fixture_free(f);
        rt_test_advance(1000);
        QCOMPARE(mismatches(200, 200, 80, 40, 50) == 0, shown);
        QCOMPARE(showsBackground(240, 220, 1), !shown);
    }

    // A part that becomes hidden uncovers what lies beneath: the background and
    // the parts under it; shown again, it is drawn again.
    void conditionChangesAtRunTime_data()
    {
        QTest::addColumn<int>("topKind");
        QTest::newRow("picture display over a picture display") << 15;
        QTest::newRow("switch over a picture display") << 10;
    }
    void conditionChangesAtRunTime()
    {
        QFETCH(int, topKind);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_add_control(f, 15, 300, 300, 100, 60, 1, 60); // beneath
        int top = rt_fixture_add_control(f, topKind, 350, 330, 100, 60, 1, 70);
        uint8_t* r = rt_fixture_control(f, top);
        r[21] = 1;
        r[34] = 4; // by a bit, shown while it is off
        QVERIFY(start(f));
        rt_fixture_free(f);
        rt_test_advance(1000);
        QCOMPARE(mismatches(350, 330, 100, 60, 70), 0);

        rt_set_f64(rt_part(1), 160, 1.0); // the link reads the bit as on
        rt_test_advance(1000);
        QCOMPARE(mismatches(300, 300, 100, 60, 60), 0); // whole again
        QVERIFY(showsBackground(420, 380, 1));
        QVERIFY(showsBackground(449, 389, 1));

        rt_set_f64(rt_part(1), 160, 0.0);
        rt_test_advance(1000);
        QCOMPARE(mismatches(350, 330, 100, 60, 70), 0);
    }

    // A press in the window reaches the part's button; the release frees it.
    void touchReachesThePart()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_add_control(f, 10, 100, 100, 80, 40, 1, 20);
        QVERIFY(start(f));
        rt_fixture_free(f);
        rt_test_advance(1000);
        pkit_hwin_t button = rt_part_button(0);
        QVERIFY(button);
        QVERIFY(!pkit_button_is_pressed(button));
        rt_test_press(120, 110);
        rt_test_advance(100);
        QVERIFY(pkit_button_is_pressed(button));
        rt_test_release();
        rt_test_advance(100);
        QVERIFY(!pkit_button_is_pressed(button));
        // a press beside it does not
        rt_test_press(300, 300);
        rt_test_advance(100);
        QVERIFY(!pkit_button_is_pressed(button));
        rt_test_release();
        rt_test_advance(100);
    }

    // A popup window over the screen: centred, with its background and parts;
    // closed, the screen beneath is whole again.
    void popupOverTheScreen_data()
    {
        QTest::addColumn<int>("centred");
        QTest::addColumn<int>("titleBar");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("centred") << 1 << 0 << 200 << 140;
        QTest::newRow("stored place") << 0 << 0 << 50 << 60;
        QTest::newRow("stored place under a title bar") << 0 << 1 << 50 << 60 + 28;
    }
    void popupOverTheScreen()
    {
        QFETCH(int, centred);
        QFETCH(int, titleBar);
        QFETCH(int, x);
        QFETCH(int, y);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_add_control(f, 15, 600, 400, 50, 30, 1, 90);
        int popup = rt_fixture_add_screen(f, 1, 400, 200, 2);
        uint8_t* rec = rt_fixture_screen(f, popup);
        rec[3] = uint8_t(centred);
        rec[6] = uint8_t(titleBar);
        rt_set_u16(rec, 52, 50);
        rt_set_u16(rec, 54, 60);
        rt_fixture_add_control(f, 10, 10, 10, 50, 30, 1, 95);
        QVERIFY(start(f));
        rt_fixture_free(f);
        rt_test_advance(1000);

        QCOMPARE(LoadScreen(1, 1), 0);
        rt_test_advance(1000);
        int bad = 0;
        for (int yy = 0; yy < 200; yy += 7)
            for (int xx = 0; xx < 400; xx += 7)
                if ((xx < 10 || xx >= 60 || yy < 10 || yy >= 40)
                    && rt_test_pixel(x + xx, y + yy) != rt_fixture_rgb(rt_fixture_pixel(2, xx, yy)))
                    ++bad;
        QCOMPARE(bad, 0);
        QCOMPARE(mismatches(x + 10, y + 10, 50, 30, 95), 0);
        QCOMPARE(mismatches(600, 400, 50, 30, 90), 0); // the screen's part beside it

        DeletePopupWindow();
        rt_test_advance(1000);
        QVERIFY(showsBackground(x + 20, y + 20, 1));
        QVERIFY(showsBackground(x + 399, y + 199, 1));
        QCOMPARE(mismatches(600, 400, 50, 30, 90), 0);
    }

    // A portrait project turns the screen: the window is 480 wide.
    void portraitScreen()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_system(f)[1] = 1;
        rt_fixture_add_screen(f, 0, 480, 800, 1);
        rt_fixture_add_control(f, 15, 400, 700, 60, 60, 1, 80);
        QVERIFY(start(f));
        rt_fixture_free(f);
        rt_test_advance(1000);
        QVERIFY(showsBackground(470, 790, 1));
        QCOMPARE(mismatches(400, 700, 60, 60, 80), 0);
    }

    // A screen record whose size multiplies past 32 bits wraps to exactly the
    // bytes a small background unpacks to (46341 x 46341 x 2 to 113 x 41 x 2,
    // 33643 x 63832 x 2 to 628 x 26 x 2). It has no background: the picture
    // is checked against the size in full, so no drawer gets a picture whose
    // rows run past the buffer.
    void craftedScreenSizeShowsNoBackground_data()
    {
        QTest::addColumn<int>("w"); // the picture's real size
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("craftedW"); // the size the record claims
        QTest::addColumn<int>("craftedH");
        QTest::newRow("46341 x 46341") << 113 << 41 << 46341 << 46341;
        QTest::newRow("33643 x 63832") << 628 << 26 << 33643 << 63832;
    }
    void craftedScreenSizeShowsNoBackground()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, craftedW);
        QFETCH(int, craftedH);
        QCOMPARE(uint32_t(craftedW) * uint32_t(craftedH) * 2u, uint32_t(w * h * 2));
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, w, h, 1);
        const QByteArray dir = m_dir.path().toUtf8();
        QCOMPARE(rt_fixture_write(f, dir.constData()), 0);
        rt_fixture_free(f);
        QFile sheet(m_dir.path() + "/compile/SheetPara.dat");
        QVERIFY(sheet.open(QIODevice::ReadWrite));
        QVERIFY(sheet.seek(48));
        uint8_t size[4];
        rt_set_u16(size, 0, uint16_t(craftedW));
        rt_set_u16(size, 2, uint16_t(craftedH));
        sheet.write(reinterpret_cast<const char*>(size), 4);
        sheet.close();
        QCOMPARE(rt_test_start(dir.constData(), programDir().constData(), 800, 480, 0), 1);
        rt_test_advance(1000);
        QVERIFY(mismatches(0, 0, w, 1, 1) > 0);
        QVERIFY(ReadScreenPicture(0) == nullptr);
    }

    // A request to switch to a screen the tables do not hold (a project of
    // more than 200 screens) changes nothing.
    void switchBeyondTheScreenTables()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_system(f)[0x14] = 210;
        QVERIFY(start(f));
        rt_fixture_free(f);
        rt_test_advance(1000);
        system_parameter[0x0A] = 205;
        UiRequest[0] = 1;
        rt_test_advance(1000);
        QCOMPARE(UiRequest[0], uint8_t(0));
        QCOMPARE(CurrentScreen, 0);
        QCOMPARE(PartCount, 0);
    }
};

QTEST_GUILESS_MAIN(TestScreen)
#include "tst_screen.moc"
