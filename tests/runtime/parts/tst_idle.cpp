#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_data.h>
#include <rt_fixture.h>
#include <rt_loader.h>
#include <rt_misc.h>
#include <rt_parts.h>
#include <rt_statusbox.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <ctime>
#include <vector>

// The panel's clock, idle state, backlight and transfer boxes on the running
// panel, driven by the virtual clock.
class TestIdle : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    rt_fixture_t* m_f = nullptr;

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
    }

    uint8_t* begin()
    {
        m_f = rt_fixture_new();
        rt_fixture_add_screen(m_f, 0, 800, 480, 1);
        return rt_fixture_system(m_f);
    }

    bool start()
    {
        bool ok = rt_fixture_write(m_f, m_dir.path().toUtf8().constData()) == 0
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
                == 1;
        rt_fixture_free(m_f);
        m_f = nullptr;
        rt_test_advance(1000);
        return ok;
    }

    static bool dark() { return rt_test_pixel(500, 100) == 0; }
    static bool showsScreen()
    {
        return rt_test_pixel(500, 100) == rt_fixture_rgb(rt_fixture_pixel(1, 500, 100));
    }

    // A function switch at (10, y) of code and sub-function.
    QPoint function(int y, int code)
    {
        uint8_t* r = rt_fixture_control(m_f, rt_fixture_add_control(m_f, 10, 10, y, 80, 40, 1, 20));
        rt_set_u16(r, 262, 3);
        rt_set_u32(r, 280, uint32_t(code));
        return QPoint(30, y + 20);
    }

private slots:
    void cleanup() { rt_test_stop(); }

    // The clock moves with the virtual clock from the time it was given,
    // followed every 200 ms, so that it shows every second.
    void panelClockFollowsTheVirtualClock()
    {
        const time_t base = 1767225590; // some seconds before a new minute
        rt_test_set_clock(base);
        begin();
        QVERIFY(start());
        // each second from the start's first on, across the new minute, 100
        // ms after it begins
        rt_test_advance(100);
        for (int s = 2; s <= 13; ++s) {
            rt_test_advance(1000);
            struct tm tm;
            const time_t now = base + s;
            localtime_r(&now, &tm);
            QCOMPARE(int(PanelClock.second), tm.tm_sec);
            QCOMPARE(int(PanelClock.minute), tm.tm_min);
            QCOMPARE(int(PanelClock.hour), tm.tm_hour);
            QCOMPARE(int(PanelClock.year), tm.tm_year + 1900);
        }
    }

    // The time window's APPLY sets the panel clock, which moves on from there.
    void timeWindowSetsTheClock()
    {
        rt_test_set_clock(1767225590);
        begin();
        const QPoint open = function(10, 5);
        QVERIFY(start());
        tap(open.x(), open.y());
        rt_test_advance(300);
        pkit_hwin_t w = rt_system_window();
        QVERIFY(w != 0);
        const int32_t set[7] = { 2031, 7, 15, 8, 30, 0, 2 };
        std::memcpy(TimeEdit, set, sizeof set);
        pkit_rect_t r;
        pkit_window_rect(pkit_child_by_id(pkit_frame_client(w), 2355), &r); // APPLY
        tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
        rt_test_advance(300);
        QVERIFY(rt_system_window() == 0);
        QCOMPARE(ClockSetting.year, 31);
        QCOMPARE(ClockSetting.minute, 30);
        rt_test_advance(4000);
        QCOMPARE(int(PanelClock.year), 2031);
        QCOMPARE(int(PanelClock.month), 7);
        QCOMPARE(int(PanelClock.day), 15);
        QCOMPARE(int(PanelClock.hour), 8);
        QCOMPARE(int(PanelClock.minute), 30);
        QVERIFY(PanelClock.second >= 3 && PanelClock.second <= 5);
    }

    // No touch for the screen saver minutes: the backlight goes off until a
    // touch; a touch meanwhile starts the minutes again.
    void screenSaverAfterItsMinutes()
    {
        begin()[3] = 1;
        QVERIFY(start());
        rt_test_advance(40000);
        tap(700, 400);
        rt_test_advance(40000);
        QVERIFY(showsScreen());
        QCOMPARE(rt_test_local_bit(3996), uint8_t(0));
        rt_test_advance(21000);
        QVERIFY(dark());
        QCOMPARE(rt_test_local_bit(3996), uint8_t(1));
        tap(500, 100);
        rt_test_advance(500);
        QVERIFY(showsScreen());
        QCOMPARE(rt_test_local_bit(3996), uint8_t(0));
    }

    // Without screen saver minutes the panel stays lit, until the project
    // sets LB3996.
    void projectSwitchesTheBacklightOff()
    {
        begin();
        QVERIFY(start());
        rt_test_advance(70000);
        QVERIFY(showsScreen());
        LocalBit[3996] = 1;
        rt_test_advance(300);
        QVERIFY(dark());
        tap(500, 100);
        rt_test_advance(500);
        QVERIFY(showsScreen());
    }

    // The percent dims what the display shows; the frame buffer keeps its
    // pixels. A project that sets no percent (0) is shown at full brightness.
    void backlightPercentDimsTheDisplay_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("shown");
        QTest::newRow("not set") << 0 << 100;
        QTest::newRow("half") << 50 << 50;
        QTest::newRow("full") << 100 << 100;
    }
    void backlightPercentDimsTheDisplay()
    {
        QFETCH(int, percent);
        QFETCH(int, shown);
        begin()[24] = uint8_t(percent);
        QVERIFY(start());
        std::vector<uint32_t> copy(800 * 480);
        rt_test_copy(copy.data(), 800, 480);
        const uint32_t raw = rt_test_pixel(500, 100);
        QCOMPARE(raw, rt_fixture_rgb(rt_fixture_pixel(1, 500, 100)));
        const uint32_t c = copy[100 * 800 + 500];
        for (int shift : { 0, 8, 16 })
            QCOMPARE(int(c >> shift & 0xFF), int((raw >> shift & 0xFF) * uint32_t(shown) / 100));
    }

    // The backlight window's slider sets the percent at once; CANCEL gives
    // the saved one back.
    void backlightWindowCancelRestores()
    {
        uint8_t* sys = begin();
        sys[24] = 80;
        const QPoint open = function(10, 16);
        QVERIFY(start());
        tap(open.x(), open.y());
        rt_test_advance(300);
        pkit_hwin_t w = rt_system_window();
        QVERIFY(w != 0);
        pkit_hwin_t slider = pkit_child_by_id(pkit_frame_client(w), 304);
        QVERIFY(slider != 0);
        pkit_rect_t r;
        pkit_window_rect(slider, &r);
        tap(r.x0 + (r.x1 - r.x0) / 4, (r.y0 + r.y1) / 2);
        rt_test_advance(300);
        const int moved = system_parameter[24];
        QVERIFY(moved > 0 && moved < 50);
        QCOMPARE(pkit_backlight(), moved);
        pkit_window_rect(pkit_child_by_id(pkit_frame_client(w), 2359), &r); // CANCEL
        tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
        rt_test_advance(500);
        QVERIFY(rt_system_window() == 0);
        QCOMPARE(int(system_parameter[24]), 80);
        QCOMPARE(pkit_backlight(), 80);
    }

    // A download stops the project's tasks and says so; an upload says so,
    // then shows its progress.
    void transferBoxes()
    {
        begin();
        QVERIFY(start());
        TransferState = 10;
        rt_test_advance(400);
        QCOMPARE(int(TransferState), 11);
        QVERIFY(!rt_test_task_exists(3));
        QCOMPARE(int(MessageShown), 1);
        rt_test_advance(400);
        QCOMPARE(QByteArray(MessageTitle), QByteArray("Upload History"));
        QCOMPARE(QByteArray(MessageText), QByteArray("UpLoading.......\n100%"));
        qstrcpy(UploadProgress, ":05");
        rt_test_advance(400);
        QCOMPARE(QByteArray(MessageText), QByteArray("UpLoading.......\n:05"));
        rt_test_stop();

        begin();
        QVERIFY(start());
        TransferState = 1;
        rt_test_advance(400);
        QCOMPARE(int(TransferState), 2);
        QVERIFY(!rt_test_task_exists(8));
        QCOMPARE(QByteArray(MessageTitle), QByteArray("Usb DownLoad"));
        QCOMPARE(QByteArray(MessageText), QByteArray("DownLoading.......\nPlease Wait......"));
    }

    // The coefficients are the defaults until a calibration was stored;
    // leaving the calibration untouched returns to the screen with them.
    void calibrationDefaultsAndTimeOut()
    {
        begin();
        const QPoint calibrate = function(10, 4);
        QVERIFY(start());
        const int32_t defaults[7] = { -26900, 250, 53715276, 110, 17475, -2515459, 65536 };
        for (int i = 0; i < 7; ++i)
            QCOMPARE(CalibrationCoefficients[i], defaults[i]);
        tap(calibrate.x(), calibrate.y());
        rt_test_advance(300);
        QVERIFY(rt_system_window() != 0);
        rt_test_advance(4000);
        QVERIFY(rt_system_window() != 0);
        rt_test_advance(8000);
        QVERIFY(rt_system_window() == 0);
        QCOMPARE(int(SystemWindowOpen), 0);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(TouchCalibration.a[i], defaults[i]);
    }
};

QTEST_GUILESS_MAIN(TestIdle)
#include "tst_idle.moc"
