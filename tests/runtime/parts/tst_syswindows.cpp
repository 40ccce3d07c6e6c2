#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_loader.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

// Repaints of the open system window's items, and the places of the message
// window, on the running panel.
class TestSysWindows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool start(bool portrait = false)
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_system(f)[1] = portrait ? 1 : 0;
        if (portrait)
            rt_fixture_add_screen(f, 0, 480, 800, 1);
        else
            rt_fixture_add_screen(f, 0, 800, 480, 1);
        bool ok = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
                == 1;
        rt_fixture_free(f);
        rt_test_advance(1000);
        return ok;
    }

    static std::vector<uint32_t> pixels(const pkit_rect_t& r)
    {
        std::vector<uint32_t> out;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                out.push_back(rt_test_pixel(x, y));
        return out;
    }

    static QRect rectOf(pkit_hwin_t h)
    {
        pkit_rect_t r = { 0, 0, -1, -1 };
        pkit_window_rect(h, &r);
        return QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
    }

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
    }

    static QPoint centre(pkit_hwin_t h)
    {
        pkit_rect_t r = { 0, 0, -1, -1 };
        pkit_window_rect(h, &r);
        return QPoint((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    }

    static pkit_hwin_t windowKey(int id)
    {
        return rt_system_window() ? pkit_child_by_id(pkit_frame_client(rt_system_window()), id) : 0;
    }

    // The time window opened by its function switch on 2025-02-01 10:00:00.
    static void openTimeWindow()
    {
        const int32_t edit[7] = { 2025, 2, 1, 10, 0, 0, 6 };
        std::copy(edit, edit + 7, TimeEdit);
        OpenedFrom = 1;
        UiRequest[2] = 1;
        rt_test_advance(400);
    }

private slots:
    void cleanup() { rt_test_stop(); }

    // Pixels drawn over a key of the open window stay until the refresh flag
    // asks for the window's items; then the key paints itself again.
    void itemsRedrawOnRequest()
    {
        QVERIFY(start());
        UiRequest[1] = 1; // the parameter window
        rt_test_advance(400);
        QVERIFY(rt_system_window() != 0);
        pkit_hwin_t key = pkit_child_by_id(pkit_frame_client(rt_system_window()), 2349);
        QVERIFY(key != 0);
        pkit_rect_t r;
        pkit_window_rect(key, &r);
        const std::vector<uint32_t> drawn = pixels(r);

        pkit_lock();
        pkit_hwin_t old = pkit_select_window(key);
        pkit_set_color(0x00FF00);
        pkit_fill_rect(0, 0, r.x1 - r.x0, r.y1 - r.y0);
        pkit_select_window(old);
        pkit_unlock();
        rt_test_advance(400);
        QVERIFY(pixels(r) != drawn);

        SystemWindowRefresh = 1;
        rt_test_advance(200);
        QCOMPARE(int(SystemWindowRefresh), 0);
        QVERIFY(pixels(r) == drawn);
    }

    // An alarm export needs a U disk, which this build has none of: the box
    // says so at once (no export progress, no error one pass later), closes,
    // and the screen refreshes again.
    void alarmExportSaysThereIsNoUDisk()
    {
        QVERIFY(start());
        UiRequest[42] = 1;
        for (int i = 0; i < 10 && !MessageShown; ++i)
            rt_test_advance(50);
        QCOMPARE(QByteArray(MessageTitle), QByteArray("Export Alarm Data"));
        QCOMPARE(QByteArray(MessageText), QByteArray("No U-Disc"));
        QCOMPARE(int(UiRequest[43]), 0);
        rt_test_advance(2200);
        QCOMPARE(int(MessageShown), 0);
        char log[4096];
        rt_test_debug_log(log, sizeof log);
        QVERIFY(QByteArray(log).contains("ExportHisAlarmData_message"));
    }

    // A field of the time window takes only what a date or time can hold:
    // the keypad refuses the rest in red and stays open.
    void timeFieldLimits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("year 2100") << 2348 << QByteArray("2100") << true;
        QTest::newRow("year 2101") << 2348 << QByteArray("2101") << false;
        QTest::newRow("month 0") << 2349 << QByteArray("0") << false;
        QTest::newRow("month 12") << 2349 << QByteArray("12") << true;
        QTest::newRow("month 13") << 2349 << QByteArray("13") << false;
        QTest::newRow("day 0") << 2350 << QByteArray("0") << false;
        QTest::newRow("day 31") << 2350 << QByteArray("31") << true;
        QTest::newRow("day 32") << 2350 << QByteArray("32") << false;
        QTest::newRow("second 59") << 2353 << QByteArray("59") << true;
        QTest::newRow("weekday 7") << 2354 << QByteArray("7") << false;
    }
    void timeFieldLimits()
    {
        QFETCH(int, key);
        QFETCH(QByteArray, typed);
        QFETCH(bool, taken);
        QVERIFY(start());
        openTimeWindow();
        QVERIFY(windowKey(key) != 0);
        const QPoint at = centre(windowKey(key));
        tap(at.x(), at.y());
        rt_test_advance(400);
        QVERIFY(rt_keypad_window() != 0);
        static const int digit[10] = { 2353, 2354, 2355, 2356, 2357, 2348, 2349, 2350, 2351, 2352 };
        int x = 0, y = 0;
        for (char c : typed) {
            QVERIFY(rt_keypad_key_center(digit[c - '0'], &x, &y));
            tap(x, y);
        }
        QVERIFY(rt_keypad_key_center(2364, &x, &y));
        tap(x, y);
        rt_test_advance(600);
        QCOMPARE(rt_keypad_window() == 0, taken);
        QCOMPARE(bool(KeypadEntry.refused), !taken);
        const int field = key == 2354 ? 6 : key - 2348;
        if (taken)
            QCOMPARE(TimeEdit[field], typed.toInt());
    }

    // APPLY sets the panel clock to the date shown; a day the month does not
    // have leaves the clock and keeps the window open, the day's key red.
    void timeApplyTakesOnlyDatesThatExist_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("applied");
        QTest::newRow("28 February") << 2025 << 2 << 28 << true;
        QTest::newRow("29 February of a leap year") << 2024 << 2 << 29 << true;
        QTest::newRow("29 February") << 2025 << 2 << 29 << false;
        QTest::newRow("31 April") << 2025 << 4 << 31 << false;
        QTest::newRow("31 December") << 2025 << 12 << 31 << true;
    }
    void timeApplyTakesOnlyDatesThatExist()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, applied);
        rt_test_set_clock(1767225600); // 2026-01-01 00:00:00 UTC
        QVERIFY(start());
        openTimeWindow();
        TimeEdit[0] = year;
        TimeEdit[1] = month;
        TimeEdit[2] = day;
        const rt_clock_t before = PanelClock;
        const QPoint apply = centre(windowKey(2355));
        const QPoint dayKey = centre(windowKey(2350));
        tap(apply.x(), apply.y());
        rt_test_advance(2000);
        QCOMPARE(rt_system_window() == 0, applied);
        if (applied) {
            QCOMPARE(PanelClock.year, year);
            QCOMPARE(PanelClock.month, month);
            QCOMPARE(PanelClock.day, day);
            QCOMPARE(PanelClock.hour, 10);
        } else {
            QCOMPARE(PanelClock.year, before.year);
            QCOMPARE(PanelClock.month, before.month);
            QCOMPARE(PanelClock.day, before.day);
            // the key's face, beside its caption
            QCOMPARE(rt_test_pixel(dayKey.x() - 60, dayKey.y()), rt_fixture_rgb(0xF800));
        }
    }

    // A setting window that a function switch opened gives the screen back
    // when it ends, by APPLY or CANCEL: the screen takes touches again and
    // the tasks stopped for the window (sampling, system registers) run.
    void functionSwitchWindowGivesTheScreenBack_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("key");
        QTest::newRow("screen saver, APPLY") << 3 << 2356;
        QTest::newRow("screen saver, CANCEL") << 3 << 2357;
        QTest::newRow("time setting, APPLY") << 5 << 2355;
        QTest::newRow("time setting, CANCEL") << 5 << 2356;
        QTest::newRow("backlight, APPLY") << 16 << 2358;
        QTest::newRow("backlight, CANCEL") << 16 << 2359;
        QTest::newRow("parameter menu, Cancel") << 1 << 2351;
    }
    void functionSwitchWindowGivesTheScreenBack()
    {
        QFETCH(int, function);
        QFETCH(int, key);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 300, 10, 80, 40, 1, 20));
        rt_set_u16(r, 262, 3);
        rt_set_u32(r, 280, uint32_t(function));
        r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 100, 300, 80, 40, 1, 21));
        rt_set_u32(r, 276, 3); // toggles LB10
        r[281] = 'B';
        rt_set_u32(r, 288, 10);
        const QByteArray path = m_dir.path().toUtf8();
        QVERIFY(rt_fixture_write(f, path.constData()) == 0);
        rt_fixture_free(f);
        QCOMPARE(rt_test_start(
                     path.constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        rt_test_advance(1000);
        tap(340, 30);
        rt_test_advance(600);
        QVERIFY(windowKey(key) != 0);
        QVERIFY(SystemWindowOpen);
        const QPoint at = centre(windowKey(key));
        tap(at.x(), at.y());
        rt_test_advance(1500);
        QVERIFY(rt_system_window() == 0);
        QCOMPARE(int(SystemWindowOpen), 0);
        QVERIFY(rt_test_task_exists(4));
        QVERIFY(rt_test_task_exists(16));
        tap(120, 320);
        rt_test_advance(600);
        QCOMPARE(int(rt_test_local_bit(10)), 1);
    }

    void messageWindowPlaces_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QRect>("transfer");
        QTest::addColumn<QRect>("general");
        QTest::newRow("landscape") << false << QRect(60, 100, 360, 380) << QRect(100, 60, 600, 360);
        QTest::newRow("portrait") << true << QRect(100, 60, 380, 360) << QRect(60, 100, 360, 400);
    }

    // The transfer task's box has a place of its own, made once and then only
    // redrawn, cut at the screen edges (both orientations run past them); the status boxes use
    // the general place.
    void messageWindowPlaces()
    {
        QFETCH(bool, portrait);
        QFETCH(QRect, transfer);
        QFETCH(QRect, general);
        QVERIFY(start(portrait));
        UiRequest[9] = 1; // the communication error box, for a pass of the UI task
        for (int i = 0; i < 200 && !rt_message_frame(); ++i)
            rt_test_advance(2);
        QVERIFY(rt_message_frame() != 0);
        QCOMPARE(rectOf(rt_message_frame()), general);
        UiRequest[9] = 0;
        rt_test_advance(400);
        QCOMPARE(int(MessageShown), 0);

        TransferState = 10;
        rt_test_advance(400);
        pkit_hwin_t frame = rt_message_frame();
        QVERIFY(frame != 0);
        QCOMPARE(rectOf(frame), transfer);
        rt_test_advance(400); // the progress box refreshes the same window
        QCOMPARE(QByteArray(MessageTitle), QByteArray("Upload History"));
        QCOMPARE(rt_message_frame(), frame);
    }
};

QTEST_GUILESS_MAIN(TestSysWindows)
#include "tst_syswindows.moc"
