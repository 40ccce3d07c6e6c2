#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "dragparts_fixture.h"
#include "panelwindow_fixture.h"
#include "parts_fixture.h"

#include <SDL.h>

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Touches as the panel's window takes them from the window system: a held
// button moved along a slide switch, a move track or a wheel selector moves
// the part as a finger on the panel does, and its release ends the touch
// wherever it happens, outside the window too. The events go through SDL's
// own queue (dummy video driver) into the window, on the virtual clock.
class TestWindowTouch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PanelWindow m_window;

    static uint32_t rgb(uint32_t c)
    {
        return rt_fixture_rgb(uint16_t((c >> 19 & 31) << 11 | (c >> 10 & 63) << 5 | (c >> 3 & 31)));
    }

    // Pixels of a w x h area at x0, y0 that differ from the part's picture.
    static int inked(int x0, int y0, int w, int h, int seed)
    {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                n += rt_test_pixel(x0 + x, y0 + y) != rt_fixture_rgb(rt_fixture_pixel(seed, x, y));
        return n;
    }

    // One event into the window system's queue, handled by the window as it
    // comes, then the panel's tasks run.
    void button(Uint32 type, int x, int y)
    {
        QVERIFY(type == SDL_MOUSEBUTTONDOWN ? m_window.press(x, y) : m_window.release(x, y));
    }
    void motion(int x, int y, Uint32 held = SDL_BUTTON_LMASK)
    {
        QVERIFY(m_window.move(x, y, 100, held != 0));
    }
    // The drawn pixels of an area of the frame.
    static QVector<uint32_t> band(const QRect& r)
    {
        QVector<uint32_t> px;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                px << rt_test_pixel(x, y);
        return px;
    }

    // A slide switch writing LW60 0..100, its slot at (120, 220) 200 x 20,
    // left to right: green fills the slot up to the knob.
    static void slideSwitch(rt_fixture_t* f)
    {
        makeSlideSwitch(
            rt_fixture_control(f, rt_fixture_add_control(f, 33, 100, 200, 240, 60, 1, 20)), 100,
            200, 60);
    }

    // A move track writing LW70 0..100: a 40 x 40 picture at (100, 300)
    // that travels 200 pixels to the right.
    static void moveTrack(rt_fixture_t* f)
    {
        makeMoveTrack(
            rt_fixture_control(f, rt_fixture_add_control(f, 50, 100, 300, 40, 40, 1, 20)), 240, 70);
    }

    // A wheel selector of 0..9 writing LW50, a step every 20 pixels of a
    // drag, its current value in the middle of five rows of 30 pixels.
    static void wheel(rt_fixture_t* f)
    {
        makeWheel(
            rt_fixture_control(f, rt_fixture_add_control(f, 51, 100, 100, 80, 150, 1, 20)), 50);
    }

private slots:
    void cleanup()
    {
        m_window.close();
        rt_test_stop();
    }

    // Each kind, dragged and released below the window: what the drawn
    // part shows while the button is held, and the value written.
    void dragFollowsTheButton_data()
    {
        using Build = void (*)(rt_fixture_t*);
        using Look = std::function<bool()>;
        QTest::addColumn<Build>("build");
        QTest::addColumn<QVector<QPoint>>("path");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("written");
        QTest::addColumn<QRect>("area"); // drawn otherwise once the part follows
        QTest::addColumn<Look>("heldLook");
        // pressed a quarter along the slot, held three quarters along it,
        // lifted outside the window below: the knob follows and 75 is written
        QTest::newRow("slide switch")
            << Build(slideSwitch)
            << QVector<QPoint> { { 170, 230 }, { 220, 230 }, { 270, 230 }, { 270, 700 } } << 60
            << 75 << QRect(120, 222, 200, 16)
            << Look([] { return rt_test_pixel(250, 225) == rgb(0x00FF00); });
        // pressed on the picture, held 100 pixels to the right: the picture
        // sits half way while held
        QTest::newRow("move track")
            << Build(moveTrack)
            << QVector<QPoint> { { 120, 320 }, { 170, 320 }, { 220, 320 }, { 220, 900 } } << 70
            << 50 << QRect(100, 300, 240, 40) << Look([] {
                   return inked(100, 300, 40, 40, 20) > 0 && inked(200, 300, 40, 40, 20) == 0;
               });
        // three moves of more than a step upwards, lifted above the window:
        // three steps, the row above the middle one showing 2 (blank at 0)
        QTest::newRow("wheel selector")
            << Build(wheel)
            << QVector<QPoint> { { 140, 200 }, { 140, 179 }, { 140, 158 }, { 140, 137 },
                   { 140, -50 } }
            << 50 << 3 << QRect(100, 130, 80, 30) << Look([] { return true; });
    }
    void dragFollowsTheButton()
    {
        using Build = void (*)(rt_fixture_t*);
        using Look = std::function<bool()>;
        QFETCH(Build, build);
        QFETCH(QVector<QPoint>, path);
        QFETCH(int, word);
        QFETCH(int, written);
        QFETCH(QRect, area);
        QFETCH(Look, heldLook);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        build(f);
        QVERIFY(startPanel(m_dir, f));
        QVERIFY2(m_window.open(), SDL_GetError());
        const QVector<uint32_t> before = band(area);

        button(SDL_MOUSEBUTTONDOWN, path.first().x(), path.first().y());
        for (int i = 1; i < path.size() - 1; ++i)
            motion(path.at(i).x(), path.at(i).y());
        rt_test_advance(400); // the screen's refresh
        const QVector<uint32_t> held = band(area);
        QVERIFY(held != before);
        QVERIFY(heldLook());
        button(SDL_MOUSEBUTTONUP, path.last().x(), path.last().y());
        rt_test_advance(500);
        QCOMPARE(int(rt_test_local_word(word)), written);
        QCOMPARE(band(area), held);
        QVERIFY(heldLook());
        pkit_pointer_t p;
        pkit_get_pointer(&p);
        QCOMPARE(int(p.pressed), 0);
    }

    // A slide switch and a move track dragged from their middle past the end
    // of their travel in moves of 45 pixels, each move seen by the panel or
    // all of them in the pass of the release, released past the end in the
    // window or below it: the end's value, as the part draws it.
    void dragPastTheEndWritesTheEnd_data()
    {
        using Build = void (*)(rt_fixture_t*);
        QTest::addColumn<Build>("build");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("word");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<bool>("below");
        for (bool fast : { false, true })
            for (bool below : { false, true }) {
                const char* how = fast ? "fast" : "slow";
                const char* where = below ? "below the window" : "in the window";
                QTest::addRow("slide switch, %s, released %s", how, where)
                    << Build(slideSwitch) << QPoint(220, 230) << 60 << QRect(100, 200, 240, 60)
                    << fast << below;
                QTest::addRow("move track, %s, released %s", how, where)
                    << Build(moveTrack) << QPoint(120, 320) << 70 << QRect(100, 300, 240, 40)
                    << fast << below;
            }
    }
    void dragPastTheEndWritesTheEnd()
    {
        using Build = void (*)(rt_fixture_t*);
        QFETCH(Build, build);
        QFETCH(QPoint, from);
        QFETCH(int, word);
        QFETCH(QRect, area);
        QFETCH(bool, fast);
        QFETCH(bool, below);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        build(f);
        QVERIFY(startPanel(m_dir, f));
        QVERIFY2(m_window.open(), SDL_GetError());
        QVERIFY(m_window.press(from.x(), from.y()));
        QVector<QPoint> path;
        for (int x = from.x() + 45; x < area.right() + 100; x += 45)
            path << QPoint(x, from.y());
        if (below)
            path << QPoint(path.last().x(), 700);
        for (const QPoint& at : path)
            QVERIFY(fast ? m_window.queueMove(at.x(), at.y()) : m_window.move(at.x(), at.y(), 40));
        QVERIFY(m_window.queueRelease(path.last().x(), path.last().y()));
        QVERIFY(m_window.pump(600));
        QCOMPARE(int(rt_test_local_word(word)), 100);
        // drawn as the part draws its end written from outside
        const QVector<uint32_t> released = band(area);
        LocalWord[word] = 50;
        rt_test_advance(600);
        QVERIFY(band(area) != released);
        LocalWord[word] = 100;
        rt_test_advance(600);
        QCOMPARE(band(area), released);
    }

    // The button moved off the window while held: the touch stays on the
    // panel at its edge; a release the window never saw (the button is up
    // at the next move) ends it.
    void heldOffTheWindowStaysAtTheEdge()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        slideSwitch(f);
        QVERIFY(startPanel(m_dir, f));
        QVERIFY2(m_window.open(), SDL_GetError());
        button(SDL_MOUSEBUTTONDOWN, 5, 5);
        motion(-40, 600);
        pkit_pointer_t p;
        pkit_get_pointer(&p);
        QCOMPARE(int(p.pressed), 1);
        QCOMPARE(int(p.x), 0);
        QCOMPARE(int(p.y), 479);
        motion(300, 300, 0);
        pkit_get_pointer(&p);
        QCOMPARE(int(p.pressed), 0);
        // a move without a held button is no touch
        motion(200, 200, 0);
        pkit_get_pointer(&p);
        QCOMPARE(int(p.pressed), 0);
    }
};

QTEST_GUILESS_MAIN(TestWindowTouch)
#include "tst_windowtouch.moc"
