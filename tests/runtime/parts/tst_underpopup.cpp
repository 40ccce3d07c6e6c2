#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_loader.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// The base screen under an open popup window: what the popup leaves in view
// goes on refreshing, and a window that closes over it (a list, a keypad)
// leaves nothing of itself on the screen. The popup is screen 1, 400 x 200,
// centred at (200, 140); a screen switch at (700, 420) opens it.
class TestUnderPopup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    static constexpr int kSeed = 1; // the base screen's background
    static constexpr int kPopupSeed = 9;
    static const QRect kPopup;

    static void local(uint8_t* rec, int at, char area, uint32_t offset)
    {
        rec[at] = 0;
        rec[at + 1] = uint8_t(area);
        rt_set_u32(rec, at + 8, offset);
    }

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
    }

    // The base screen's switch opening the popup, then the popup screen.
    static void openerAndPopup(rt_fixture_t* f)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 700, 420, 80, 40, 1, 20));
        rt_set_u16(r, 262, 2);
        rt_set_u32(r, 280, 2);
        rt_set_u32(r, 288, 1);
        int p = rt_fixture_add_screen(f, 1, kPopup.width(), kPopup.height(), kPopupSeed);
        rt_fixture_screen(f, p)[3] = 1; // centred
    }

    // Pixels of the frame outside the popup (and off the opener) that do not
    // show the base screen's background.
    static int strayPixels()
    {
        const QRect opener(700, 420, 80, 40);
        int n = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 800; ++x)
                if (!kPopup.contains(x, y) && !opener.contains(x, y))
                    n += rt_test_pixel(x, y) != rt_fixture_rgb(rt_fixture_pixel(kSeed, x, y));
        return n;
    }

    // Pixels of the popup, off the control at `control` (popup coordinates),
    // that do not show the popup's background.
    static int strayPixelsInPopup(const QRect& control)
    {
        int n = 0;
        for (int y = 0; y < kPopup.height(); ++y)
            for (int x = 0; x < kPopup.width(); ++x)
                if (!control.contains(x, y))
                    n += rt_test_pixel(kPopup.x() + x, kPopup.y() + y)
                        != rt_fixture_rgb(rt_fixture_pixel(kPopupSeed, x, y));
        return n;
    }

    // A drop-down list of four items near the popup's bottom edge: its list
    // opens over the base screen below the popup.
    static void dropDown(rt_fixture_t* f)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 39, 10, 160, 200, 30, 0, 30));
        local(r, 260, 'W', 30);
        rt_set_u32(r, 296, 4);
        rt_set_u32(r, 304, 0xFFFFFF);
        rt_set_u32(r, 308, 16);
        for (int i = 0; i < 4; ++i) {
            const float v = float(i + 1);
            std::memcpy(r + 316 + 4 * i, &v, 4);
            r[380 + 16 * i] = char('A' + i);
        }
    }
    static void chooseLast()
    {
        pkit_rect_t box;
        pkit_window_rect(rt_dropdown_window(rt_base_part_count()), &box);
        tap(box.x0 + 40, box.y0 + 10);
        QVERIFY(pkit_dropdown_is_open(rt_dropdown_window(rt_base_part_count())));
        QVERIFY(strayPixels() > 0); // the open list lies over the base screen
        tap(box.x0 + 40, box.y1 + 1 + 3 * 18 + 9);
        QCOMPARE(int(rt_test_local_word(30)), 4);
    }

    // A numeric input of the popup taking 0..100 into LW30: its keypad
    // covers the popup and the base screen around it.
    static void numericInput(rt_fixture_t* f)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, 10, 10, 120, 40, 1, 30));
        r[266] = 1;
        rt_set_u16(r, 302, 1);
        rt_set_f64(r, 368, 100.0);
        local(r, 592, 'W', 30);
    }
    static void typeOnItsKeypad(int closingKey)
    {
        tap(kPopup.x() + 30, kPopup.y() + 30);
        for (int waited = 0; rt_keypad_window() == 0 && waited < 2000; waited += 20)
            rt_test_advance(20);
        QVERIFY(rt_keypad_window() != 0);
        QVERIFY(strayPixels() > 0);
        QVERIFY(strayPixelsInPopup(QRect(10, 10, 120, 40)) > 0); // it lies over the popup too
        rt_test_key('4');
        rt_test_advance(100);
        rt_test_key(closingKey);
        rt_test_advance(100);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(int(rt_test_local_word(30)), closingKey == PKIT_KEY_ENTER ? 4 : 0);
    }
    static void enter() { typeOnItsKeypad(PKIT_KEY_ENTER); }
    static void escape() { typeOnItsKeypad(PKIT_KEY_ESCAPE); }

private slots:
    void cleanup() { rt_test_stop(); }

    void closingWindowsLeaveNothing_data()
    {
        using Build = void (*)(rt_fixture_t*);
        using Step = void (*)();
        QTest::addColumn<Build>("build");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QRect>("control"); // in the popup
        const QRect list(10, 160, 200, 30), input(10, 10, 120, 40);
        QTest::newRow("drop-down list of the popup") << Build(dropDown) << Step(chooseLast) << list;
        QTest::newRow("keypad of the popup, Ent") << Build(numericInput) << Step(enter) << input;
        QTest::newRow("keypad of the popup, Esc") << Build(numericInput) << Step(escape) << input;
    }
    void closingWindowsLeaveNothing()
    {
        using Build = void (*)(rt_fixture_t*);
        using Step = void (*)();
        QFETCH(Build, build);
        QFETCH(Step, step);
        QFETCH(QRect, control);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, kSeed);
        openerAndPopup(f);
        build(f);
        QVERIFY(startPanel(m_dir, f));
        tap(740, 440);
        rt_test_advance(1500);
        QCOMPARE(int(PopupOpen), 1);
        QCOMPARE(strayPixels(), 0);
        QCOMPARE(strayPixelsInPopup(control), 0);
        step();
        if (QTest::currentTestFailed())
            return;
        rt_test_advance(3000);
        QCOMPARE(int(PopupOpen), 1);
        QCOMPARE(strayPixels(), 0);
        QCOMPARE(strayPixelsInPopup(control), 0);
    }

    // A running trend chart of LW40 on the base screen beside the popup
    // draws its curve while the popup is open, as it does without one.
    void trendDrawsUnderAPopup()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, kSeed);
        const QRect chart(20, 20, 160, 100);
        const int trend = rt_fixture_add_control(
            f, 113, chart.x(), chart.y(), chart.width(), chart.height(), 1, 30);
        uint8_t* t = rt_fixture_control(f, trend);
        rt_set_u32(t, 256, uint32_t(chart.x()));
        rt_set_u32(t, 260, uint32_t(chart.y()));
        rt_set_u32(t, 264, uint32_t(chart.width()));
        rt_set_u32(t, 268, uint32_t(chart.height()));
        rt_set_u32(t, 276, 20); // points
        rt_set_u32(t, 280, 1); // curves
        rt_set_f64(t, 300, 100.0); // chart 0..100
        rt_set_u32(t, 388, 0x0000FF);
        rt_set_f64(t, 396, 100.0); // curve 0..100
        local(t, 316, 'B', 0); // run bit
        local(t, 352, 'B', 1); // clear bit
        openerAndPopup(f);
        QVERIFY(startPanel(m_dir, f));
        CurveCount = 1;
        std::memset(CurveTable[0], 0, RT_CURVE_RECORD);
        CurveTable[0][2] = 1; // one channel
        CurveTable[0][4] = uint8_t(trend);
        CurveTable[0][6] = 113;
        CurveTable[0][17] = 'W';
        rt_set_u32(CurveTable[0], 8, 1); // a sample a second
        rt_set_u32(CurveTable[0], 24, 40); // LW40
        LocalBit[0] = 1;
        auto drawn = [&chart] {
            QVector<uint32_t> px;
            for (int y = chart.top(); y <= chart.bottom(); ++y)
                for (int x = chart.left(); x <= chart.right(); ++x)
                    px << rt_test_pixel(x, y);
            return px;
        };
        rt_test_advance(3000);
        tap(740, 440);
        rt_test_advance(1500);
        QCOMPARE(int(PopupOpen), 1);
        const int held = CurveTable[0][5];
        for (int value : { 80, 20, 60 }) {
            const QVector<uint32_t> before = drawn();
            LocalWord[40] = uint16_t(value);
            rt_test_advance(2500);
            QVERIFY2(drawn() != before, qPrintable(QString("the curve at %1").arg(value)));
        }
        QVERIFY(CurveTable[0][5] > held);
    }

    // A history trend of the base screen shows its times under the chart;
    // they stay when a second popup takes the first one's place.
    void historyTrendTimesUnderASecondPopup()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, kSeed);
        const QRect part(20, 20, 300, 120);
        uint8_t* t = rt_fixture_control(f,
            rt_fixture_add_control(f, 47, part.x(), part.y(), part.width(), part.height(), 1, 30));
        t[256] = 1; // times shown
        rt_set_u16(t, 260, 1); // a minute
        rt_set_u16(t, 264, 16);
        rt_set_u16(t, 266, 1); // with seconds
        rt_set_u16(t, 268, 2); // divisions
        rt_set_u32(t, 272, 0x000000);
        rt_set_u32(t, 276, 60);
        rt_set_u32(t, 280, 30);
        rt_set_u32(t, 284, 200);
        rt_set_u32(t, 288, 60);
        openerAndPopup(f);
        // the first popup's switch opens the second popup (screen 2) in its place
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 300, 140, 80, 40, 1, 40));
        rt_set_u16(r, 262, 2);
        rt_set_u32(r, 280, 2);
        rt_set_u32(r, 288, 2);
        int second = rt_fixture_add_screen(f, 1, 300, 150, 11);
        uint8_t* s = rt_fixture_screen(f, second);
        rt_set_u16(s, 52, 400);
        rt_set_u16(s, 54, 300);
        QVERIFY(startPanel(m_dir, f));
        // the times' row, 15 pixels under the chart (30 + 60)
        const QRect times(part.x(), 100, part.width(), 24);
        auto inked = [&times] {
            int n = 0;
            for (int y = times.top(); y <= times.bottom(); ++y)
                for (int x = times.left(); x <= times.right(); ++x)
                    n += rt_test_pixel(x, y) == 0;
            return n;
        };
        const int shown = inked();
        QVERIFY(shown > 50);
        tap(740, 440);
        rt_test_advance(1500);
        QCOMPARE(int(PopupOpen), 1);
        QCOMPARE(int(PopupScreen), 1);
        tap(kPopup.x() + 340, kPopup.y() + 160);
        rt_test_advance(3000);
        QCOMPARE(int(PopupOpen), 1);
        QCOMPARE(int(PopupScreen), 2);
        QVERIFY2(inked() > shown / 2, qPrintable(QString("%1 of %2").arg(inked()).arg(shown)));
    }
};

const QRect TestUnderPopup::kPopup(200, 140, 400, 200);

QTEST_GUILESS_MAIN(TestUnderPopup)
#include "tst_underpopup.moc"
