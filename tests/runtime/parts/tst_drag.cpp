#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

// Parts that follow a drag, operated on the running panel: the wheel
// selector, the slide switch and the move track write their addresses and
// redraw.
class TestDrag : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool start(rt_fixture_t* f) { return startPanel(m_dir, f); }

    static void local(uint8_t* rec, int at, char area, uint32_t offset)
    {
        rec[at] = 0;
        rec[at + 1] = uint8_t(area);
        rt_set_u32(rec, at + 8, offset);
    }

    // Presses at (x, y0) and moves to y1 in steps, then releases.
    static void dragY(int x, int y0, int y1, int steps = 8)
    {
        rt_test_press(x, y0);
        rt_test_advance(60);
        for (int i = 1; i <= steps; ++i) {
            rt_test_press(x, y0 + (y1 - y0) * i / steps);
            rt_test_advance(60);
        }
        rt_test_release();
        rt_test_advance(300);
    }

    static int wheel(rt_fixture_t* f, int wrap, double lo, double hi, uint32_t word)
    {
        int c = rt_fixture_add_control(f, 51, 100, 100, 80, 150, 1, 20);
        uint8_t* r = rt_fixture_control(f, c);
        r[256] = 1; // numbers
        r[257] = uint8_t(wrap);
        r[258] = 20; // pixels a step
        rt_set_u16(r, 262, 5);
        rt_set_u32(r, 276, 0x000000);
        rt_set_u32(r, 280, 0x0000FF);
        rt_set_f64(r, 284, hi);
        rt_set_f64(r, 292, lo);
        rt_set_f64(r, 308, 1.0);
        local(r, 316, 'W', word);
        rt_set_u16(r, 354, 24);
        rt_set_u16(r, 356, 16);
        return c;
    }

    // Pixels in a row band of the part that differ from its background.
    static int inked(int x0, int y0, int w, int h, int seed, int px, int py)
    {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rt_test_pixel(x0 + x, y0 + y)
                    != rt_fixture_rgb(rt_fixture_pixel(seed, px + x, py + y)))
                    ++n;
        return n;
    }

    // The frame buffer form of a 24-bit RGB colour (the panel keeps 16 bits).
    static uint32_t rgb(uint32_t c)
    {
        return rt_fixture_rgb(uint16_t((c >> 19 & 31) << 11 | (c >> 10 & 63) << 5 | (c >> 3 & 31)));
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void wheelStepsOncePerDistanceAndWraps()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        wheel(f, 1, 0, 9, 50);
        wheel(f, 0, 0, 9, 51);
        rt_fixture_control(f, 1)[4] = 44; // the second wheel at x 300
        rt_fixture_control(f, 1)[5] = 1;
        QVERIFY(start(f));
        // rows of 30 pixels: value 0 in the middle row, 8 and 9 above it
        // when wrapping, nothing above it when not
        QVERIFY(inked(100, 100, 80, 30, 20, 0, 0) > 0);
        QVERIFY(inked(100, 160, 80, 30, 20, 0, 60) > 0);
        QCOMPARE(inked(300, 100, 80, 60, 20, 0, 0), 0);
        QVERIFY(inked(300, 160, 80, 30, 20, 0, 60) > 0);

        // one move of three step distances is one step
        rt_test_press(140, 200);
        rt_test_advance(60);
        rt_test_press(140, 139);
        rt_test_advance(60);
        rt_test_release();
        rt_test_advance(300);
        QCOMPARE(rt_test_local_word(50), uint16_t(1));
        // downward twice: 1 -> 0 -> 9 (wrap)
        dragY(140, 150, 200, 2);
        QCOMPARE(rt_test_local_word(50), uint16_t(9));
        // without wrap the value stops at the smallest
        dragY(340, 150, 220, 4);
        QCOMPARE(rt_test_local_word(51), uint16_t(0));
        dragY(340, 220, 150, 3);
        QCOMPARE(rt_test_local_word(51), uint16_t(3));
    }

    // A row beside the current one shows the value that one turn towards it
    // gives, at the ends too: a wrapping wheel at its smallest shows its
    // largest above, as a wheel two steps below its largest shows it below.
    void neighbourRowShowsTheTurnedValue()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_set_f64(rt_fixture_control(f, wheel(f, 1, 0, 100, 60)), 308, 40.0);
        uint8_t* other = rt_fixture_control(f, wheel(f, 0, 0, 100, 61));
        rt_set_f64(other, 308, 40.0);
        other[4] = 44; // at x 300
        other[5] = 1;
        QVERIFY(start(f));
        LocalWord[61] = 60;
        rt_test_advance(500);
        // the ink of a row band of 80 x 30 pixels against the part's picture
        auto ink = [](int x0, int y0, int py) {
            QVector<bool> mask;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 80; ++x)
                    mask << (rt_test_pixel(x0 + x, y0 + y)
                        != rt_fixture_rgb(rt_fixture_pixel(20, x, py + y)));
            return mask;
        };
        const QVector<bool> above = ink(100, 130, 30); // 0 + one turn down
        const QVector<bool> below = ink(300, 190, 90); // 60 + one turn up
        QVERIFY(above.contains(true));
        QCOMPARE(above, below);
        dragY(140, 150, 200, 1);
        QCOMPARE(rt_test_local_word(60), uint16_t(100));
    }

    void slideSwitchWritesOnRelease()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = rt_fixture_add_control(f, 33, 100, 200, 240, 60, 1, 20);
        uint8_t* r = rt_fixture_control(f, c);
        local(r, 256, 'W', 60);
        rt_set_u16(r, 334, 120); // slot at (120, 220) 200 x 20
        rt_set_u16(r, 336, 220);
        rt_set_u16(r, 338, 20);
        rt_set_u16(r, 340, 200);
        rt_set_u32(r, 344, 0xFFFFFF);
        rt_set_u32(r, 352, 0x00FF00);
        r[356] = 1; // rectangle knob
        rt_set_u32(r, 360, 0x0000FF);
        rt_set_u16(r, 368, 10);
        rt_set_u16(r, 370, 30);
        r[375] = 0;
        r[376] = 1; // left to right
        rt_set_f64(r, 408, 0.0);
        rt_set_f64(r, 416, 100.0);
        QVERIFY(start(f));
        const uint32_t green = rgb(0x00FF00), white = rgb(0xFFFFFF);
        QCOMPARE(rt_test_pixel(250, 225), white);
        rt_test_press(170, 230);
        rt_test_advance(60);
        rt_test_press(270, 230); // three quarters along the slot
        rt_test_advance(60);
        QCOMPARE(rt_test_local_word(60), uint16_t(0)); // written on release
        QCOMPARE(rt_test_pixel(250, 225), green);
        rt_test_release();
        rt_test_advance(300);
        QCOMPARE(rt_test_local_word(60), uint16_t(75));
        QCOMPARE(rt_test_pixel(250, 225), green);
        QCOMPARE(rt_test_pixel(300, 225), white);
        // a value written elsewhere moves the knob back
        LocalWord[60] = 10;
        rt_test_advance(500);
        QCOMPARE(rt_test_pixel(250, 225), white);
        QCOMPARE(rt_test_pixel(125, 225), green);
        // a touch beside the slot does nothing
        rt_test_press(250, 270);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
        QCOMPARE(rt_test_local_word(60), uint16_t(10));
    }

    // A locked slide switch asks once for a login and keeps its value.
    void lockedSlideAsksForALogin()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 33, 100, 200, 240, 60, 1, 20));
        local(r, 256, 'W', 61);
        rt_set_u16(r, 334, 120);
        rt_set_u16(r, 336, 220);
        rt_set_u16(r, 338, 20);
        rt_set_u16(r, 340, 200);
        rt_set_u16(r, 368, 10);
        rt_set_u16(r, 370, 30);
        r[376] = 1;
        rt_set_f64(r, 416, 100.0);
        r[20] = 1; // operation condition: user level above 2
        r[33] = 1;
        r[29] = 2;
        QVERIFY(start(f));
        rt_test_press(170, 230);
        rt_test_advance(60);
        rt_test_press(270, 230);
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(500);
        QVERIFY(rt_keypad_window() != 0);
        QCOMPARE(int(KeypadEntry.owner), int(OWNER_LOGIN));
        QCOMPARE(rt_test_local_word(61), uint16_t(0));
        rt_keypad_abort();
    }

    void moveTrackFollowsTheTouch()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = rt_fixture_add_control(f, 50, 100, 300, 40, 40, 1, 20);
        uint8_t* r = rt_fixture_control(f, c);
        rt_set_u32(r, 256, 240); // track of 240: the picture travels 200
        rt_set_u16(r, 260, 3); // right
        rt_set_u32(r, 268, 0);
        rt_set_u32(r, 272, 100);
        local(r, 276, 'W', 70);
        QVERIFY(start(f));
        rt_test_press(220, 320); // 100 right of the picture's centre: half way
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(500);
        QCOMPARE(rt_test_local_word(70), uint16_t(50));
        // the picture now lies 100 pixels to the right
        QCOMPARE(inked(200, 300, 40, 40, 20, 0, 0), 0);
        QVERIFY(inked(100, 300, 40, 40, 20, 0, 0) > 0);
        // beyond the end the value stops at the maximum; off the track nothing
        rt_test_press(700, 320);
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(200);
        QCOMPARE(rt_test_local_word(70), uint16_t(50));
        rt_test_press(335, 320);
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(200);
        QCOMPARE(rt_test_local_word(70), uint16_t(100));
    }
};

QTEST_GUILESS_MAIN(TestDrag)
#include "tst_drag.moc"
