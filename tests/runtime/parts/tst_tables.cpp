#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_drawers.h>
#include <rt_features.h>
#include <rt_fixture.h>
#include <rt_loader.h>
#include <rt_misc.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Alarm lists, recipe tables and the history helpers, drawn by the running
// panel and read back from its frame buffer.
class TestTables : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool start(rt_fixture_t* f) { return startPanel(m_dir, f); }

    // Pixels of a rectangle that are not c.
    static int notColour(int x0, int y0, int w, int h, uint32_t c)
    {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                n += rt_test_pixel(x, y) != c;
        return n;
    }

    static int colour(int x0, int y0, int w, int h, uint32_t c)
    {
        return w * h - notColour(x0, y0, w, h, c);
    }

    static void addHistory(const char* date, const char* time, const char* text)
    {
        int n = rt_u16(AlarmHistory, 0);
        std::memcpy(AlarmHistory + 2 + 50 * n, text, std::strlen(text));
        std::memcpy(AlarmHistory + 51202 + 12 * n, date, 10);
        std::memcpy(AlarmHistory + 63490 + 12 * n, time, 8);
        rt_set_u16(AlarmHistory, 0, uint16_t(n + 1));
    }

    static uint8_t* recipeTable(rt_fixture_t* f, int x, int y, int w, int h)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 30, x, y, w, h, 1, 20));
        rt_set_u16(r, 260, 16);
        rt_set_u32(r, 272, 0x000000);
        rt_set_u32(r, 276, 0xFFFFFF);
        r[280] = 1;
        rt_set_u32(r, 284, 0x800000); // header cells: dark blue
        rt_set_u32(r, 288, 0xE0E0E0); // data cells: light grey
        rt_set_u32(r, 292, 0x404040);
        return r;
    }

    static void fillRecipes()
    {
        std::memset(RecipeRecord, 0, 300);
        RecipeRecord[0] = 1;
        RecipeRecord[2] = 3;
        RecipeRecord[3] = 0;
        rt_set_u16(RecipeRecord, 8, 2);
        std::strcpy((char*)RecipeRecord + 10, "Name");
        for (int r = 0; r < 3; ++r) {
            std::snprintf((char*)RecipeRecord + 104 + 20 * r, 20, "Mix%d", r);
            rt_set_u16(RecipeRecord, 4104 + 4 * r, uint16_t(100 + r));
            rt_set_u16(RecipeRecord, 4104 + 4 * r + 2, uint16_t(200 + r));
        }
        std::strcpy((char*)RecipeRecord + 208904, "Water");
        std::strcpy((char*)RecipeRecord + 208904 + 16, "Salt");
    }

    // The frame buffer form of a 24-bit RGB colour (the panel keeps 16 bits).
    static uint32_t rgb(uint32_t c)
    {
        return rt_fixture_rgb(uint16_t((c >> 19 & 31) << 11 | (c >> 10 & 63) << 5 | (c >> 3 & 31)));
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void historyAlarmListShowsItsRows()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 20, 50, 50, 600, 200, 1, 20));
        rt_set_u32(r, 256, 50); // the rows: the whole display
        rt_set_u32(r, 260, 50);
        rt_set_u32(r, 264, 600);
        rt_set_u32(r, 268, 200);
        r[272] = 1; // time column
        r[273] = 1; // date column
        rt_set_u32(r, 280, 16);
        rt_set_u32(r, 284, 0x0000FF);
        rt_set_u32(r, 288, 4); // rows of 50 pixels
        rt_set_f64(r, 344, 0.25);
        rt_set_f64(r, 352, 0.45);
        QVERIFY(start(f));
        addHistory("2024/03/05", "09:05:07", "Pump 1 overload");
        addHistory("2024/03/06", "10:00:00", "Tank low");
        rt_part(0)[PR_REDRAW] = 1;
        rt_test_advance(500);
        const uint32_t red = rgb(0xFF0000);
        QVERIFY(colour(50, 50, 100, 50, red) > 20); // the date of row 1
        QVERIFY(colour(151, 50, 120, 50, red) > 20); // its time
        QVERIFY(colour(271, 50, 379, 50, red) > 20); // its text
        QVERIFY(colour(271, 100, 379, 50, red) > 20); // row 2
        QCOMPARE(colour(50, 150, 600, 100, red), 0); // rows 3 and 4 stay empty

        // newest first: the shorter text moves to the first row
        int first = colour(271, 50, 379, 50, red);
        LocalWord[3915] = 1;
        rt_part(0)[PR_REDRAW] = 1;
        rt_test_advance(500);
        QVERIFY(colour(271, 50, 379, 50, red) < first);
        LocalWord[3915] = 0;

        // the first row shown stops at the last entry
        rt_set_u32(rt_part(0), 300, 9);
        rt_part(0)[PR_REDRAW] = 1;
        rt_test_advance(500);
        QCOMPARE(rt_i32(rt_part(0), 300), 1);
        QCOMPARE(colour(50, 100, 600, 150, red), 0);
    }

    // The alarm bar shows the active alarms as one line, standing or moving in
    // from the right.
    void alarmBarStandsOrScrolls()
    {
        static const rt_alarm_source_t fake = {
            [](int history) { return history ? 0 : 2; },
            [](int, int i, int*, int*, char text[51]) {
                std::snprintf(text, 51, "%s", i ? "Tank low" : "Pump overload");
                return 1;
            },
        };
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        // both texts run over the whole bar
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 19, 50, 50, 600, 40, 1, 20));
        rt_set_u32(r, 256, 50);
        rt_set_u32(r, 260, 50);
        rt_set_u32(r, 264, 600);
        rt_set_u32(r, 268, 40);
        rt_set_u32(r, 288, 0x0000FF);
        rt_set_u32(r, 292, 16);
        rt_set_u32(r, 296, 1);
        r = rt_fixture_control(f, rt_fixture_add_control(f, 19, 50, 150, 600, 40, 1, 20));
        rt_set_u32(r, 256, 50);
        rt_set_u32(r, 260, 150);
        rt_set_u32(r, 264, 600);
        rt_set_u32(r, 268, 40);
        QVERIFY(start(f));
        const rt_alarm_source_t* saved = AlarmSource;
        AlarmSource = &fake;
        uint8_t* bar = rt_part(1);
        rt_set_u32(bar, 288, 0x0000FF);
        rt_set_u32(bar, 292, 16);
        rt_set_u32(bar, 296, 1);
        rt_set_u32(bar, 300, 1); // marquee
        rt_test_advance(600);
        const uint32_t red = rgb(0xFF0000);
        QVERIFY(colour(50, 50, 300, 40, red) > 50); // standing: from the left edge
        QCOMPARE(colour(50, 150, 500, 40, red), 0); // moving in: only at the right yet
        QVERIFY(colour(550, 150, 100, 40, red) > 10);
        rt_test_advance(30000); // eight pixels a step, a step every 400 ms
        QVERIFY(colour(50, 150, 300, 40, red) > 0); // it has moved on
        AlarmSource = saved;
    }

    // The data group draws its block of values as one curve over the index.
    void dataGroupDrawsItsValues()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r
            = rt_fixture_control(f, rt_fixture_add_control(f, 14, 100, 100, 402, 202, 1, 20));
        rt_set_u32(r, 256, 100);
        rt_set_u32(r, 260, 100);
        rt_set_u32(r, 264, 401);
        rt_set_u32(r, 268, 201);
        rt_set_u32(r, 280, 5); // five points across: 100 pixels apart
        rt_set_u32(r, 288, 1); // from the left
        rt_set_f64(r, 308, 100.0);
        rt_set_u16(r, 324, 5);
        rt_set_u32(r, 508, 0x0000FF);
        r[512] = 1;
        QVERIFY(start(f));
        const double values[5] = { 0, 50, 100, 150, -20 }; // the last two are limited
        std::memcpy(DataGroupSamples, values, sizeof values);
        rt_part(0)[PR_REDRAW] = 1;
        rt_test_advance(500);
        const uint32_t red = rgb(0xFF0000);
        QCOMPARE(rt_test_pixel(100, 300), red); // value 0 at the bottom left
        QCOMPARE(rt_test_pixel(200, 200), red); // 50 half way up
        QCOMPARE(rt_test_pixel(300, 100), red); // 100 at the top
        QCOMPARE(rt_test_pixel(400, 100), red); // 150 limited to the maximum
        QCOMPARE(rt_test_pixel(500, 300), red); // -20 limited to the minimum
        QCOMPARE(DataGroupSamples[3], 100.0);
    }

    // A curve's line style is drawn as the designer draws it, one pixel
    // wide: solid, dash, dot, dash-dot, dash-dot-dot. A flat curve of the
    // data group at y 200 over x 100..500, its pattern running on over the
    // points at every 100 pixels.
    void curveLineStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QByteArray>("pattern"); // '#' drawn, '.' not, repeated
        QTest::newRow("solid") << 1 << QByteArray("#");
        QTest::newRow("dash") << 2 << QByteArray("####..");
        QTest::newRow("dot") << 3 << QByteArray("#..");
        QTest::newRow("dash-dot") << 4 << QByteArray("####..#..");
        QTest::newRow("dash-dot-dot") << 5 << QByteArray("####..#..#..");
        QTest::newRow("no style") << 0 << QByteArray("#");
    }
    void curveLineStyles()
    {
        QFETCH(int, style);
        QFETCH(QByteArray, pattern);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r
            = rt_fixture_control(f, rt_fixture_add_control(f, 14, 100, 100, 402, 202, 1, 20));
        rt_set_u32(r, 256, 100);
        rt_set_u32(r, 260, 100);
        rt_set_u32(r, 264, 401);
        rt_set_u32(r, 268, 201);
        rt_set_u32(r, 280, 5);
        rt_set_u32(r, 288, 1);
        rt_set_f64(r, 308, 100.0);
        rt_set_u16(r, 324, 5);
        rt_set_u32(r, 508, 0x0000FF);
        r[512] = uint8_t(style);
        QVERIFY(start(f));
        const double values[5] = { 50, 50, 50, 50, 50 };
        std::memcpy(DataGroupSamples, values, sizeof values);
        rt_part(0)[PR_REDRAW] = 1;
        rt_test_advance(500);
        const uint32_t red = rgb(0xFF0000);
        QByteArray row, want;
        for (int x = 100; x <= 500; ++x) {
            row += rt_test_pixel(x, 200) == red ? '#' : '.';
            want += pattern.at((x - 100) % pattern.size());
        }
        QCOMPARE(row, want);
        QCOMPARE(colour(100, 197, 401, 3, red) + colour(100, 201, 401, 3, red), 0);
    }

    // Two data groups on one screen: the samples are read for the first in
    // the part order, which draws them; the other shows its picture alone
    // and leaves the samples in the first one's range.
    void twoDataGroupsOnAScreen_data()
    {
        QTest::addColumn<bool>("upperFirst");
        QTest::newRow("the upper group first") << true;
        QTest::newRow("the lower group first") << false;
    }
    void twoDataGroupsOnAScreen()
    {
        QFETCH(bool, upperFirst);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        const int ys[2] = { upperFirst ? 20 : 250, upperFirst ? 250 : 20 };
        for (int g = 0; g < 2; ++g) {
            uint8_t* r = rt_fixture_control(
                f, rt_fixture_add_control(f, 14, 100, ys[g], 402, 202, 1, 20 + g));
            rt_set_u32(r, 256, 100);
            rt_set_u32(r, 260, uint32_t(ys[g]));
            rt_set_u32(r, 264, 401);
            rt_set_u32(r, 268, 201);
            rt_set_u32(r, 280, 5);
            rt_set_u32(r, 288, 1);
            rt_set_f64(r, 308, g == 0 ? 100.0 : 10.0);
            rt_set_u16(r, 324, 5);
            rt_set_u32(r, 508, 0x0000FF);
            r[512] = 1;
        }
        QVERIFY(start(f));
        const double values[5] = { 0, 50, 100, 150, -20 };
        std::memcpy(DataGroupSamples, values, sizeof values);
        rt_part(0)[PR_REDRAW] = 1;
        rt_part(1)[PR_REDRAW] = 1;
        rt_test_advance(500);
        const uint32_t red = rgb(0xFF0000);
        QCOMPARE(rt_test_pixel(100, ys[0] + 200), red); // 0 at the bottom left
        QCOMPARE(rt_test_pixel(200, ys[0] + 100), red); // 50 half way up
        QCOMPARE(rt_test_pixel(300, ys[0]), red); // 100 at the top
        int other = 0;
        for (int y = 0; y < 202; ++y)
            for (int x = 0; x < 402; ++x)
                other += rt_test_pixel(100 + x, ys[1] + y)
                    != rt_fixture_rgb(rt_fixture_pixel(21, x, y));
        QCOMPARE(other, 0);
        QCOMPARE(DataGroupSamples[1], double(50)); // not cut to the other's maximum of 10
    }

    void recipeTableShowsCellsAndNotices()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        recipeTable(f, 20, 20, 400, 200);
        recipeTable(f, 450, 20, 300, 120); // a second table
        recipeTable(f, 20, 300, 150, 150); // too narrow, but the second shows its notice first
        QVERIFY(start(f));
        fillRecipes();
        for (int i = 0; i < 3; ++i)
            rt_part(i)[PR_REDRAW] = 1;
        rt_test_advance(600);
        // 4 rows (header and three recipes) share 168 pixels: 42 each
        const uint32_t header = rgb(0x000080), data = rgb(0xE0E0E0), white = rgb(0xFFFFFF),
                       red = rgb(0xFF0000);
        QVERIFY(colour(21 + 2, 21 + 2, 4, 4, header) == 16);
        QVERIFY(colour(21 + 2, 20 + 42 + 3, 4, 4, data) == 16);
        QVERIFY(colour(21 + 2, 20 + 3 * 42 + 3, 4, 4, data) == 16);
        // text in the data cells
        QVERIFY(notColour(20, 20 + 42, 368, 126, data) > 200);
        // the other tables show notices: white with red text
        QVERIFY(colour(450, 20, 300, 120, white) > 300 * 120 / 2);
        QVERIFY(colour(450, 20, 300, 120, red) > 50);
        QVERIFY(colour(20, 300, 150, 150, red) > 50);
    }

    void recipeTableRefusesSmallSizes()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        recipeTable(f, 20, 20, 150, 200); // no room for a value column
        QVERIFY(start(f));
        fillRecipes();
        rt_part(0)[PR_REDRAW] = 1;
        rt_test_advance(600);
        QVERIFY(colour(20, 20, 150, 200, rgb(0xFFFFFF)) > 150 * 200 / 2);
        QVERIFY(colour(20, 20, 150, 200, rgb(0xFF0000)) > 50);
        QCOMPARE(colour(20, 20, 150, 200, rgb(0x000080)), 0);
    }

    void historyHelpers()
    {
        DataLogDefinition[68] = 0; // local registers
        const uint8_t a[] = { 0x34, 0x12, 0, 0 };
        QCOMPARE(DecodeHistoryValue(0, a), 4660.0);
        const uint8_t b[] = { 0xFF, 0xFF, 0xFF, 0xFF };
        QCOMPARE(DecodeHistoryValue(1, b), 4294967295.0);
        QCOMPARE(DecodeHistoryValue(3, b), -1.0);
    }

    // Data log samples shown by a history data display and a history trend;
    // one sample (what a new data log keeps) shows as a dot of the trend.
    void historyDisplaysShowTheSamples_data()
    {
        QTest::addColumn<int>("samples");
        QTest::newRow("three samples") << 3;
        QTest::newRow("one sample") << 1;
    }
    void historyDisplaysShowTheSamples()
    {
        QFETCH(int, samples);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 32, 50, 20, 600, 200, 1, 20));
        rt_set_u32(r, 256, 50);
        rt_set_u32(r, 260, 20);
        rt_set_u32(r, 264, 600);
        rt_set_u32(r, 268, 200);
        r[272] = r[273] = 1;
        rt_set_u16(r, 274, 16);
        rt_set_u16(r, 276, 4); // rows of 50
        rt_set_u32(r, 280, 0x0000FF);
        r[288] = r[289] = 1; // both items
        r = rt_fixture_control(f, rt_fixture_add_control(f, 47, 50, 260, 600, 200, 1, 30));
        rt_set_u16(r, 260, 1); // a span of one minute
        rt_set_u16(r, 268, 4);
        rt_set_u32(r, 276, 50);
        rt_set_u32(r, 280, 260);
        rt_set_u32(r, 284, 600);
        rt_set_u32(r, 288, 150);
        rt_set_u32(r, 292, 1);
        rt_set_f64(r, 308, 100.0);
        rt_set_u32(r, 316, 0x00FF00);
        r[320] = 2;
        rt_set_u32(r, 324, 0); // item 0
        rt_set_f64(r, 328, 100.0);
        QVERIFY(start(f));

        uint8_t* c = DataLogDefinition;
        c[1] = 2; // words a sample
        c[2] = 2; // items
        c[3] = 1; // on a trigger that never comes
        c[6] = 1;
        rt_set_u32(c, 20, 100);
        c[68] = 0;
        c[69] = 'W';
        rt_set_u32(c, 76, 200);
        std::memset(c + 140, 0, 80);
        c[140 + 2] = 2; // item 0: unsigned, two decimals
        c[180] = 2; // item 1: signed
        rt_datalog_clear();
        for (int k = 0; k < samples; ++k) {
            LocalWord[200] = uint16_t(1234 + 2000 * k);
            LocalWord[201] = uint16_t(-5 - k);
            StoreLocalSample();
            // the panel clock is the PC's: ten seconds between the samples
            char t[9];
            std::snprintf(t, sizeof t, "10:00:%02d", 10 * k);
            std::memcpy(const_cast<uint8_t*>(rt_datalog_record(uint32_t(k))) + 10, t, 8);
        }
        rt_test_advance(500);
        QCOMPARE(rt_datalog_held(), uint32_t(samples));
        const uint32_t red = rgb(0xFF0000), green = rgb(0x00FF00);
        if (samples == 1) {
            // the value 12.34 of 0-100 at the chart's left edge (50, 391),
            // three pixels square; the chart's edge is the part's here, which
            // cuts off the column left of it
            QCOMPARE(colour(40, 250, 620, 171, green), 6);
            QCOMPARE(colour(50, 390, 2, 3, green), 6);
            return;
        }
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) // time, date and the two items
                QVERIFY2(colour(50 + 150 * col, 20 + 50 * row, 150, 50, red) > 8,
                    qPrintable(QString("row %1 column %2").arg(row).arg(col)));
        QCOMPARE(colour(50, 170, 600, 50, red), 0); // the fourth row stays empty
        // the trend draws the samples after the first: one line
        QVERIFY(colour(50, 260, 600, 151, green) > 10);
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
