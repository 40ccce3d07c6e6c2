#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_partclass.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "parts_fixture.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// The press time of a part's permission: a touch acts only once it has been
// held that long; a shorter one does nothing the operator could see. The
// rows cover every part class that keeps a press time.
class TestPressTime : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static void local(uint8_t* rec, int at, char area, uint32_t offset)
    {
        rec[at] = 0;
        rec[at + 1] = uint8_t(area);
        rt_set_u32(rec, at + 8, offset);
    }

    // The part's press time: on, and its milliseconds.
    static void pressTime(uint8_t* r, int type, int on, int ms)
    {
        const rt_part_class_t* c = rt_part_class(type);
        r[c->press_on] = uint8_t(on);
        rt_set_u16(r, c->press_ms, uint16_t(ms));
    }

    static QVector<uint32_t> area(const QRect& r)
    {
        QVector<uint32_t> px;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                px << rt_test_pixel(x, y);
        return px;
    }

    // A screen switch at (100, 100) opening the 400 x 200 window of screen
    // 1, centred: it shows over (200, 140).
    static void screenSwitch(rt_fixture_t* f, int on, int ms)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 100, 100, 80, 40, 1, 20));
        rt_set_u16(r, 262, 2);
        rt_set_u32(r, 280, 2);
        rt_set_u32(r, 288, 1);
        pressTime(r, 10, on, ms);
        int p = rt_fixture_add_screen(f, 1, 400, 200, 9);
        rt_fixture_screen(f, p)[3] = 1;
    }

    // A numeric input at (100, 100) taking entries into LW30: its keypad
    // opens over the screen.
    static void numericInput(rt_fixture_t* f, int on, int ms)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, 100, 100, 120, 40, 1, 20));
        r[266] = 1;
        rt_set_u16(r, 302, 1);
        rt_set_f64(r, 368, 100.0);
        local(r, 592, 'W', 30);
        pressTime(r, 12, on, ms);
    }

    // A multi-function button at (100, 100) setting LW40 to 7, and a
    // numeric display of LW40 at (300, 100).
    static void multiFunction(rt_fixture_t* f, int on, int ms)
    {
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 38, 100, 100, 80, 40, 1, 20));
        r[259] = 1;
        uint8_t* e = r + 264;
        e[0] = 2;
        e[4] = 1;
        e[5] = 2;
        rt_set_f64(e, 8, 7.0);
        local(e, 16, 'W', 40);
        pressTime(r, 38, on, ms);
        uint8_t* d = rt_fixture_control(f, rt_fixture_add_control(f, 12, 300, 100, 120, 40, 1, 30));
        rt_set_u16(d, 302, 1);
        local(d, 376, 'W', 40);
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void actsOnlyOnceHeldLongEnough_data()
    {
        using Build = void (*)(rt_fixture_t*, int, int);
        QTest::addColumn<int>("type");
        QTest::addColumn<Build>("build");
        QTest::addColumn<QRect>("shows"); // where the frame changes when it acts
        QTest::addColumn<bool>("atRelease"); // it acts at the release, not while held
        QTest::newRow("screen switch opening a window")
            << 10 << Build(screenSwitch) << QRect(220, 170, 360, 140) << true;
        QTest::newRow("numeric input")
            << 12 << Build(numericInput) << QRect(200, 150, 400, 200) << true;
        QTest::newRow("multi-function button")
            << 38 << Build(multiFunction) << QRect(300, 100, 120, 40) << false;
    }
    void actsOnlyOnceHeldLongEnough()
    {
        using Build = void (*)(rt_fixture_t*, int, int);
        QFETCH(int, type);
        QFETCH(Build, build);
        QFETCH(QRect, shows);
        QFETCH(bool, atRelease);
        const rt_part_class_t* c = rt_part_class(type);
        QVERIFY(c && c->press_on && c->press_ms);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        build(f, 1, 700);
        QVERIFY(startPanel(m_dir, f));
        const QVector<uint32_t> before = area(shows);

        // a click of 0.3 s: nothing, also after a while
        rt_test_press(120, 110);
        rt_test_advance(300);
        rt_test_release();
        rt_test_advance(1500);
        QCOMPARE(area(shows), before);
        QCOMPARE(int(PopupOpen), 0);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(int(rt_test_local_word(40)), 0);

        // held for 1 s: it acts once the 0.7 s are over, while held where
        // it acts at the press
        rt_test_press(120, 110);
        rt_test_advance(1000);
        if (!atRelease)
            QVERIFY(area(shows) != before);
        rt_test_release();
        rt_test_advance(1500);
        QVERIFY(area(shows) != before);
    }

    // With the press time off (as stored by default, with its time kept),
    // a short click acts.
    void offActsAtOnce()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        screenSwitch(f, 0, 25500);
        QVERIFY(startPanel(m_dir, f));
        rt_test_press(120, 110);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(1500);
        QCOMPARE(int(PopupOpen), 1);
        QCOMPARE(rt_test_pixel(300, 200), rt_fixture_rgb(rt_fixture_pixel(9, 100, 60)));
    }

    // Every class that keeps a press time has a row above.
    void everyClassWithAPressTimeHasARow()
    {
        const QSet<int> rows { 10, 12, 38 };
        for (int type = 0; type < 256; ++type) {
            const rt_part_class_t* c = rt_part_class(type);
            if (c && c->press_on)
                QVERIFY2(rows.contains(type), c->name);
        }
    }
};

QTEST_GUILESS_MAIN(TestPressTime)
#include "tst_presstime.moc"
