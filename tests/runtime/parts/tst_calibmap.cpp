#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_loader.h>
#include <rt_misc.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Presses reach the panel through the touch calibration in force: the mouse
// point stands for the raw reading of a controller under the default map,
// which then goes through the coefficients a calibration stored.
class TestCalibMap : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A set-bit switch at 300, 300 (80 x 40) on local bit 20, and a function
    // switch that opens the calibration at 600, 300.
    bool start()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 300, 300, 80, 40, 1, 20));
        rt_set_u32(r, 276, 0);
        r[280] = 0;
        r[281] = 'B';
        rt_set_u32(r, 288, 20);
        r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 600, 300, 80, 40, 1, 30));
        rt_set_u16(r, 262, 3);
        rt_set_u32(r, 280, 4);
        bool ok = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
                == 1;
        rt_fixture_free(f);
        rt_test_advance(1000);
        std::memset(RetainedArea + 1100, 0, 100);
        return ok;
    }

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
    }

    // Whether a tap at x, y lands on the set-bit switch.
    static bool landsOnSwitch(int x, int y)
    {
        LocalBit[20] = 0;
        tap(x, y);
        return rt_test_local_bit(20) == 1;
    }

    static void storeCoefficients(const int32_t a[7])
    {
        uint8_t* s = RetainedArea + 1101;
        for (int i = 0; i < 7; ++i)
            for (int b = 0; b < 4; ++b)
                s[4 * i + b] = uint8_t(uint32_t(a[i]) >> (24 - 8 * b));
        std::memcpy(s + 28, "zud", 3);
    }

private slots:
    void cleanup() { rt_test_stop(); }

    // Under the default map every pixel of every build comes back as itself.
    void defaultsLeavePointsInPlace_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("upright");
        QTest::newRow("800x480") << 800 << 480 << 0;
        QTest::newRow("800x480 upright") << 800 << 480 << 1;
        QTest::newRow("320x240") << 320 << 240 << 0;
        QTest::newRow("320x480") << 320 << 480 << 0;
        QTest::newRow("480x480") << 480 << 480 << 1;
        QTest::newRow("1280x800") << 1280 << 800 << 0;
        QTest::newRow("1024x600 upright") << 1024 << 600 << 1;
    }

    void defaultsLeavePointsInPlace()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, upright);
        const rt_variant_t saved = rt_build;
        rt_build.width = w;
        rt_build.height = h;
        system_parameter[1] = uint8_t(upright);
        TouchCalibDefaults();
        int moved = 0;
        for (int y = 0; y < rt_panel_height(); ++y)
            for (int x = 0; x < rt_panel_width(); ++x) {
                int32_t rx = 0, ry = 0;
                TouchRawReading(x, y, &rx, &ry);
                int sx = -1, sy = -1;
                TouchMapRaw(TouchCalibration.a, rx, ry, &sx, &sy);
                if (sx != x || sy != y)
                    ++moved;
            }
        rt_build = saved;
        system_parameter[1] = 0;
        QCOMPARE(moved, 0);
    }

    // Large coefficients times 16-bit readings stay exact.
    void mapDoesNotOverflow()
    {
        const int32_t a[7] = { 2000000, 0, 0, 0, -2000000, 0, 65536 };
        int x = 0, y = 0;
        TouchMapRaw(a, 60000, 60000, &x, &y);
        QCOMPARE(x, int(2000000LL * 60000 / 65536 + 1)); // 1831054.68 to the nearest
        QCOMPARE(y, -x);
    }

    // Without a project no calibration is loaded: presses land where made.
    void withoutProjectPressesStay()
    {
        std::memset(TouchCalibration.a, 0, sizeof TouchCalibration.a);
        QTemporaryDir empty;
        QCOMPARE(rt_test_start(empty.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            0);
        rt_test_advance(500);
        rt_test_press(123, 45);
        rt_test_advance(100);
        pkit_pointer_t p = {};
        pkit_get_pointer(&p);
        QCOMPARE(p.x, 123);
        QCOMPARE(p.y, 45);
        QCOMPARE(int(p.pressed), 1);
    }

    // A calibration whose crosses were all touched 12 pixels right and 8
    // below their centres moves later presses by that much.
    void calibrationMovesPresses()
    {
        QVERIFY(start());
        QVERIFY(landsOnSwitch(305, 305));
        QVERIFY(!landsOnSwitch(390, 345)); // right of and below the switch
        tap(620, 320);
        rt_test_advance(300);
        QVERIFY(rt_system_window() != 0);
        const int cross[5][2]
            = { { 80, 80 }, { 720, 80 }, { 360, 200 }, { 80, 400 }, { 720, 400 } };
        for (const auto& c : cross)
            tap(c[0] + 12, c[1] + 8);
        rt_test_advance(2000);
        QVERIFY(rt_system_window() == 0);
        QVERIFY(landsOnSwitch(390, 345)); // taken as 378, 337
        QVERIFY(!landsOnSwitch(305, 305)); // taken as 293, 297
        // after a restart the stored calibration holds again
        LoadTouchCalibration();
        QVERIFY(landsOnSwitch(390, 345));
    }

    // A stored calibration is in force once loaded; stored defaults move
    // nothing; opening the calibration puts the defaults in force for it.
    void storedCalibrationIsInForce()
    {
        QVERIFY(start());
        int32_t a[7] = { -26900, 250, 53715276, 110, 17475, -2515459, 65536 };
        storeCoefficients(a);
        LoadTouchCalibration();
        QVERIFY(landsOnSwitch(300, 300));
        QVERIFY(!landsOnSwitch(299, 300));
        QVERIFY(!landsOnSwitch(381, 341));
        a[2] -= 20 * 65536; // 20 pixels to the left
        storeCoefficients(a);
        LoadTouchCalibration();
        QVERIFY(landsOnSwitch(390, 320));
        QVERIFY(!landsOnSwitch(310, 320));
        tap(640, 320); // lands on 620, 320: the calibration opens
        rt_test_advance(300);
        QVERIFY(rt_system_window() != 0);
        const int32_t defaults[7] = { -26900, 250, 53715276, 110, 17475, -2515459, 65536 };
        for (int i = 0; i < 7; ++i)
            QCOMPARE(TouchCalibration.a[i], defaults[i]);
    }
};

QTEST_GUILESS_MAIN(TestCalibMap)
#include "tst_calibmap.moc"
