/*
 * Calls the drawing, text, calibration and sampling routines directly with fixed inputs, and
 * starts a panel only where the result has to be seen on the screen or over time. The direct tests
 * set the globals they depend on, such as the screen size, the clock and the touch readings,
 * before each call. The panel tests build a fixture, start it, and then read pixels or a live
 * table. The panel and these globals belong to the whole process, so a test should not count on
 * values left by another.
 */
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_drawers.h>
#include <rt_fixture.h>
#include <rt_loader.h>
#include <rt_misc.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// The drawers' arithmetic from their vectors, and display parts drawn by the
// running panel.
class TestDrawers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool start(rt_fixture_t* f) { return startPanel(m_dir, f); }

private slots:
    // Qt calls this after each test and each data row, also when a failed check has left the test
    // early, so a started panel does not reach the next one.
    void cleanup() { rt_test_stop(); }

    void needleTips_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("reversed");
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("tx");
        QTest::addColumn<int>("ty");
        // The needle is 50 long and turns about (100, 100), so a half dial at share 0 ends at 100
        // - 50 = 50 across and 100 down.
        QTest::newRow("half dial at the minimum points left") << 0 << 0 << 0.0 << 50 << 100;
        QTest::newRow("reversed points right") << 0 << 1 << 0.0 << 149 << 100;
        QTest::newRow("half dial half way points up") << 0 << 0 << 0.5 << 100 << 50;
        QTest::newRow("full dial from the top at 0") << 1 << 0 << 0.0 << 100 << 50;
        QTest::newRow("full dial from the bottom at 0") << 2 << 0 << 0.0 << 100 << 150;
    }
    void needleTips()
    {
        QFETCH(int, kind);
        QFETCH(int, reversed);
        QFETCH(double, share);
        QFETCH(int, tx);
        QFETCH(int, ty);
        int x = 0, y = 0;
        QVERIFY(MeterNeedleTip(kind, reversed, share, 50, 100, 100, &x, &y));
        // One pixel of play absorbs rounding: the reversed row expects 149 where exact arithmetic
        // gives 150.
        QVERIFY(qAbs(x - tx) <= 1);
        QVERIFY(qAbs(y - ty) <= 1);
        // An unknown dial kind is reported by the return value.
        QVERIFY(!MeterNeedleTip(4, 0, 0.5, 50, 100, 100, &x, &y));
    }

    void needleCodes()
    {
        // No panel runs here, so the test itself clears the part record and sets the screen size
        // that the first check measures 801 against.
        std::memset(rt_part(0), 0, RT_PART_SIZE);
        rt_build.width = 800;
        rt_build.height = 480;
        QCOMPARE(DrawNeedle(801, 10, 100, 100, 0, 0, 0), -1); // beyond the screen
        QCOMPARE(DrawNeedle(10, 10, 100, 100, 0, 6, 0), -2);
        // Both points are the same, so the needle has no length; this has its own code, apart from
        // the off-screen one.
        QCOMPARE(DrawNeedle(100, 100, 100, 100, 0, 0, 0), -3);
    }

    void utf8ToGb2312()
    {
        uint8_t out[16];
        const uint8_t abc[] = { 'a', 'b', 'c' };
        QCOMPARE(Utf8ToGb2312(abc, 3, out, sizeof out), 3);
        QCOMPARE(QByteArray((const char*)out, 3), QByteArray("abc"));
        const uint8_t ah[] = { 0xE5, 0x95, 0x8A }; // U+554A
        QCOMPARE(Utf8ToGb2312(ah, 3, out, sizeof out), 2);
        QCOMPARE(out[0], uint8_t(0xB0));
        QCOMPARE(out[1], uint8_t(0xA1));
        const uint8_t won[] = { 0xEA, 0xB0, 0x80 }; // U+AC00, outside GB2312
        QCOMPARE(Utf8ToGb2312(won, 3, out, sizeof out), 2);
        // A character outside the table is passed on as its code point, low byte first: U+AC00
        // becomes 00 AC.
        QCOMPARE(out[0], uint8_t(0x00));
        QCOMPARE(out[1], uint8_t(0xAC));
        // four-byte sequences keep two bytes of room; cut sequences stop
        const uint8_t emoji[] = { 0xF0, 0x9F, 0x98, 0x80, 'x' };
        // Two bytes stand in for the four-byte sequence and one for the x, which therefore lands
        // at index 2.
        QCOMPARE(Utf8ToGb2312(emoji, 5, out, sizeof out), 3);
        QCOMPARE(out[2], uint8_t('x'));
        const uint8_t cut[] = { 'a', 0xE5, 0x95 };
        QCOMPARE(Utf8ToGb2312(cut, 3, out, sizeof out), 1);
        // the output is bounded
        const uint8_t many[] = { 'a', 'b', 'c', 'd', 'e', 'f' };
        // The fill value shows a write past the limit: with room for 4 of the 6 letters, out[4]
        // must still hold 7E.
        std::memset(out, 0x7E, sizeof out);
        QCOMPARE(Utf8ToGb2312(many, 6, out, 4), 4);
        QCOMPARE(out[4], uint8_t(0x7E));
    }

    void calibrationFit()
    {
        static const int sx[5] = { 80, 720, 360, 80, 720 }, sy[5] = { 80, 80, 200, 400, 400 };
        // raw readings of a 16-bit controller: 50 raw units a pixel, whose
        // squares overflow 32-bit sums
        for (int i = 0; i < 5; ++i) {
            TouchCalibration.screenX[i] = sx[i];
            TouchCalibration.screenY[i] = sy[i];
            // Solving for the screen gives x = raw / 50 - 2 and y = raw / 50 - 6, the values
            // expected below in units of 1/65536. The five squared x readings add up to
            // 2,967,650,000, more than a signed 32-bit sum can hold.
            TouchCalibration.rawX[i] = sx[i] * 50 + 100;
            TouchCalibration.rawY[i] = sy[i] * 50 + 300;
        }
        QCOMPARE(ComputeTouchCalibration(), 0);
        const int32_t* a = TouchCalibration.a;
        QVERIFY(qAbs(a[0] - 65536 / 50) <= 2);
        QVERIFY(qAbs(a[1]) <= 2);
        QVERIFY(qAbs(a[2] - (-2 * 65536)) <= 64);
        QVERIFY(qAbs(a[4] - 65536 / 50) <= 2);
        QVERIFY(qAbs(a[5] - (-6 * 65536)) <= 64);
        QCOMPARE(a[6], 65536);
        // one point five times: the coefficients stay
        int32_t before[7];
        // The pointer a looks into the live structure, so only a copy can show that the failed fit
        // left the coefficients alone.
        std::memcpy(before, a, sizeof before);
        for (int i = 0; i < 5; ++i) {
            TouchCalibration.rawX[i] = 1000;
            TouchCalibration.rawY[i] = 2000;
        }
        QCOMPARE(ComputeTouchCalibration(), -1);
        QVERIFY(std::memcmp(before, a, sizeof before) == 0);
    }

    void historyHelpers_data()
    {
        QTest::addColumn<QVector<int>>("in"); // h, m, s, add
        QTest::addColumn<QVector<int>>("out");
        QTest::newRow("over midnight")
            << QVector<int> { 23, 59, 50, 15 } << QVector<int> { 0, 0, 5 };
        QTest::newRow("an hour") << QVector<int> { 10, 0, 0, 3600 } << QVector<int> { 11, 0, 0 };
        QTest::newRow("nothing") << QVector<int> { 10, 0, 0, 0 } << QVector<int> { 10, 0, 0 };
    }
    void historyHelpers()
    {
        QFETCH(QVector<int>, in);
        QFETCH(QVector<int>, out);
        int t[3];
        // The seconds and the amount to add come first, then hours and minutes, unlike the order
        // of the data rows.
        AddSecondsToTime(in[2], in[3], in[0], in[1], t);
        QCOMPARE(QVector<int>({ t[0], t[1], t[2] }), out);
        const uint8_t w[] = { 0x34, 0x12 }, u[] = { 0xFF, 0xFF, 0xFF, 0xFF };
        // Samples are stored low byte first, so 34 12 reads as 0x1234 = 4660. The same four FF
        // bytes are the largest unsigned value as type 1 and -1 as type 3.
        QCOMPARE(DecodeLocalSample(0, w), 4660.0);
        QCOMPARE(DecodeLocalSample(1, u), 4294967295.0);
        QCOMPARE(DecodeLocalSample(3, u), -1.0);
    }

    void dateTimeTexts()
    {
        uint8_t p[RT_PART_SIZE] = {};
        // The clock starts with seconds, minutes and hours: 7, 5, 9 must come out as 09:05:07.
        PanelClock = { 7, 5, 9, 3, 5, 3, 2024 };
        p[264] = 1;
        rt_set_u16(p, 282, 6);
        char t[64];
        DateTimeText(p, t, sizeof t);
        // The date text ends in a space even when no time follows it.
        QCOMPARE(QByteArray(t), QByteArray("05/03/2024 "));
        p[264] = 0;
        p[265] = 1;
        rt_set_u16(p, 284, 1);
        DateTimeText(p, t, sizeof t);
        QCOMPARE(QByteArray(t), QByteArray("09:05:07"));
    }

    void qrSizing()
    {
        // Two characters already take version 2, whose symbol has 17 + 4 * 2 = 25 modules a side.
        QCOMPARE(QrVersionFor("AB", 1 /* M */), 2);
        QVERIFY(QrVersionFor(QByteArray(120, 'x').constData(), 1 /* M */) > 5);
        // a 100 x 120 part with a 25-module symbol: 4 pixels a module, at (0, 10)
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = rt_fixture_add_control(f, 52, 200, 100, 100, 120, 1, 30);
        uint8_t* r = rt_fixture_control(f, c);
        r[260] = 1; // the fixed text
        std::strcpy((char*)r + 296, "AB");
        rt_set_u32(r, 552, 2);
        QVERIFY(start(f));
        const uint32_t white = rt_fixture_rgb(0xFFFF);
        // The symbol is 25 * 4 = 100 pixels high, leaving 20 of the part's 120 rows, 10 above and
        // 10 below. It starts at (200, 110), and the points below step down the diagonal one
        // module, 4 pixels, at a time.
        QCOMPARE(rt_test_pixel(201, 109), white); // white above the symbol
        QCOMPARE(rt_test_pixel(201, 111), 0x000000u); // the finder's dark ring
        QCOMPARE(rt_test_pixel(205, 115), white); // its light ring
        QCOMPARE(rt_test_pixel(209, 119), 0x000000u); // its dark centre
        QCOMPARE(rt_test_pixel(299, 111), 0x000000u); // the right finder reaches the edge
    }

    // The trend clock counts what really passed: a 1 s trend shifts once a second.
    void trendShiftsOncePerSecond()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        QVERIFY(start(f));
        // The curve is entered straight into the running panel's table, so the fixture needs no
        // trend part.
        CurveCount = 1;
        std::memset(CurveTable[0], 0, RT_CURVE_RECORD);
        CurveTable[0][6] = 113;
        rt_set_u32(CurveTable[0], 8, 1);
        rt_test_advance(10000);
        // Byte 5 counts the shifts; nine also passes, so the result does not hang on where in a
        // second the counting begins.
        QVERIFY(CurveTable[0][5] >= 9 && CurveTable[0][5] <= 10);
    }
};

QTEST_GUILESS_MAIN(TestDrawers)
#include "tst_drawers.moc"
