/*
 * Builds a panel whose left column holds function switches, taps them and checks the state each
 * one changes. Each test calls begin(), adds its switches with function() and any other parts, and
 * then calls start(), which writes the fixture out and frees it. Changes to the fixture therefore
 * belong before start(), while live data such as the alarm history and recipe record is set after
 * it. The tests share the fixture pointer and the switch count, which begin() sets anew.
 */
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_features.h>
#include <rt_fixture.h>
#include <rt_loader.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Function switches pressed on the running panel: the list operations of the
// alarm displays and recipes, the language switch and the notify write.
class TestFunctionSwitch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned by the test between begin() and start(); null once the panel has been started.
    rt_fixture_t* m_f = nullptr;
    int m_switches = 0;

    static void tap(int x, int y)
    {
        // The hold and the pause after it give the panel time to handle press and release before
        // the caller checks the result.
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
    }

    // A function switch in the left column; returns where to press it.
    QPoint function(int code, int sub)
    {
        // Switches are 40 high with a gap of 5, so the third starts at 10 + 45 * 2 = 100 and is
        // pressed at y 120. Ten fit on the 480 rows.
        int y = 10 + 45 * m_switches++;
        uint8_t* r = rt_fixture_control(m_f, rt_fixture_add_control(m_f, 10, 10, y, 80, 40, 1, 20));
        rt_set_u16(r, 262, 3);
        rt_set_u32(r, 280, uint32_t(code));
        rt_set_u32(r, 284, uint32_t(sub));
        return QPoint(30, y + 20);
    }

    void begin()
    {
        m_f = rt_fixture_new();
        m_switches = 0;
        rt_fixture_add_screen(m_f, 0, 800, 480, 1);
    }

    bool start()
    {
        bool ok = rt_fixture_write(m_f, m_dir.path().toUtf8().constData()) == 0
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
                == 1;
        // Freed whether or not the start worked; pointers taken from rt_fixture_control() are
        // invalid from here on.
        rt_fixture_free(m_f);
        m_f = nullptr;
        rt_test_advance(1000);
        return ok;
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void alarmListScrolls()
    {
        begin();
        const QPoint down = function(12, 9), pageDown = function(12, 11), pageUp = function(12, 10),
                     up = function(12, 8), clear = function(12, 3);
        int list = rt_fixture_add_control(m_f, 20, 200, 10, 400, 100, 1, 30);
        rt_set_u32(rt_fixture_control(m_f, list), 288, 2); // two rows
        QVERIFY(start());
        // Five entries in two rows: the first visible entry can be at most 5 - 2 = 3, so the
        // second page down stays at 3. A page moves by two, and up stops at 0.
        rt_set_u16(AlarmHistory, 0, 5);
        uint8_t* p = rt_part(list);
        const struct
        {
            QPoint at;
            int first;
        } steps[] = { { down, 1 }, { pageDown, 3 }, { pageDown, 3 }, { pageUp, 1 }, { up, 0 },
            { up, 0 } };
        for (const auto& s : steps) {
            tap(s.at.x(), s.at.y());
            QCOMPARE(rt_i32(p, 300), s.first);
        }
        tap(clear.x(), clear.y());
        QCOMPARE(rt_alarm_history_count(), uint16_t(0));
    }

    void recipesStepAndStopAtTheEnds()
    {
        begin();
        const QPoint next = function(11, 3), previous = function(11, 2);
        QVERIFY(start());
        // Three recipes are numbered 0 to 2, and RWIWord[0] holds the current one.
        RecipeRecord[0] = 1;
        RecipeRecord[2] = 3;
        RWIWord[0] = 0;
        tap(next.x(), next.y());
        tap(next.x(), next.y());
        QCOMPARE(RWIWord[0], uint16_t(2));
        tap(next.x(), next.y()); // the last recipe: nothing changes
        QCOMPARE(RWIWord[0], uint16_t(2));
        tap(previous.x(), previous.y());
        QCOMPARE(RWIWord[0], uint16_t(1));
    }

    // The backlight goes off until a touch, which only wakes the panel.
    void backlightOffUntilATouch()
    {
        begin();
        const QPoint off = function(0, 0);
        uint8_t* r
            = rt_fixture_control(m_f, rt_fixture_add_control(m_f, 10, 300, 300, 80, 40, 1, 40));
        rt_set_u32(r, 276, 3); // toggles LB7
        r[280] = 0;
        r[281] = 'B';
        rt_set_u32(r, 288, 7);
        QVERIFY(start());
        tap(off.x(), off.y());
        rt_test_advance(300);
        // One point lies on the bare screen and the other on the toggle switch, so the parts must
        // go dark as well.
        QCOMPARE(rt_test_pixel(500, 100), rt_fixture_rgb(0));
        QCOMPARE(rt_test_pixel(320, 320), rt_fixture_rgb(0));
        tap(320, 320); // wakes, does not toggle
        rt_test_advance(500);
        QCOMPARE(rt_test_local_bit(7), uint8_t(0));
        QCOMPARE(rt_test_pixel(500, 100), rt_fixture_rgb(rt_fixture_pixel(1, 500, 100)));
        tap(320, 320);
        QCOMPARE(rt_test_local_bit(7), uint8_t(1));
    }

    void languageSoundAndNotify()
    {
        begin();
        // The number of languages sits in the upper half of this word, which makes 2 the last
        // valid index and 7 out of range.
        rt_set_u32(rt_fixture_system(m_f), 0x87C, 3u << 16); // three languages
        const QPoint lang = function(13, 2), badLang = function(13, 7), sound = function(9, 0),
                     key = function(14, 0);
        // Only function switches have been added, so the last one, key, has control index
        // m_switches - 1. Adding another kind of part before this line would break that.
        uint8_t* r = rt_fixture_control(m_f, m_switches - 1);
        r[22] = 1; // notify: write 5 to LW90
        r[32] = 5;
        r[112] = 0;
        r[113] = 'W';
        rt_set_u32(r, 120, 90);
        QVERIFY(start());
        tap(lang.x(), lang.y());
        QCOMPARE(rt_language_index(), 2);
        tap(badLang.x(), badLang.y()); // no such language: kept
        QCOMPARE(rt_language_index(), 2);
        const uint8_t before = system_parameter[8];
        tap(sound.x(), sound.y());
        // Sound is bit 0 of this byte; comparing with the value read before the tap makes the
        // check work from either setting.
        QCOMPARE(int(system_parameter[8]), before ^ 1);
        tap(key.x(), key.y());
        QCOMPARE(rt_test_local_word(90), uint16_t(5));
    }
};

QTEST_GUILESS_MAIN(TestFunctionSwitch)
#include "tst_funcswitch.moc"
