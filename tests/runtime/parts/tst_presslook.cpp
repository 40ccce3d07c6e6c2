#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

// The pictures of function switches and multi-function buttons in the order
// the designer renders them, per language: the look at rest, its blink
// picture and the look while pressed, read back from the frame buffer.
class TestPressLook : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static constexpr int kSeed = 20; // pictures of the part under test: kSeed, kSeed + 1, ...
    static constexpr int kX = 100, kY = 100, kW = 80, kH = 40;

    static int mismatches(int seed, int x0 = kX, int y0 = kY)
    {
        int bad = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (rt_test_pixel(x0 + x, y0 + y) != rt_fixture_rgb(rt_fixture_pixel(seed, x, y)))
                    ++bad;
        return bad;
    }

    // A function switch blinking at rest at 400, 300: its picture follows the
    // blink phase at every refresh and at no other time.
    static constexpr int kSentinel = 60;
    static void addSentinel(rt_fixture_t* f)
    {
        uint8_t* r = functionSwitch(f, 400, 300, 9, 0, 2, kSentinel);
        r[266] = 1;
        r[444] = 1;
    }

    // Waits for a refresh of the screen: the next one is 200 ms away.
    static void justAfterRefresh()
    {
        system_parameter[0x19] = 1;
        for (int i = 0; i < 200 && mismatches(kSentinel + 1, 400, 300) != 0; ++i)
            rt_test_advance(2);
        QCOMPARE(mismatches(kSentinel + 1, 400, 300), 0);
        system_parameter[0x19] = 0;
    }

    // A local word address at a record offset.
    static void localWord(uint8_t* r, int at, uint32_t offset)
    {
        r[at] = 0;
        r[at + 1] = 'W';
        rt_set_u32(r, at + 8, offset);
    }

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
    }

    // A function switch at x, y running `code` with `variant` at its release.
    static uint8_t* functionSwitch(
        rt_fixture_t* f, int x, int y, int code, int variant, int pictures, int seed)
    {
        uint8_t* r
            = rt_fixture_control(f, rt_fixture_add_control(f, 10, x, y, kW, kH, pictures, seed));
        rt_set_u16(r, 262, 3);
        rt_set_u32(r, 280, uint32_t(code));
        rt_set_u32(r, 284, uint32_t(variant));
        return r;
    }

    // A screen in two languages with buttons that choose them; the part under
    // test goes first.
    static rt_fixture_t* twoLanguages()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_set_u32(rt_fixture_system(f), 0x87C, 2u << 16);
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        return f;
    }

    bool start(rt_fixture_t* f)
    {
        functionSwitch(f, 400, 100, 13, 0, 2, 40);
        functionSwitch(f, 400, 200, 13, 1, 2, 42);
        const bool ok = startPanel(m_dir, f, 500);
        system_parameter[4] = 255; // the blink phase moves only when the test sets it
        return ok;
    }

    static void language(int l)
    {
        tap(420, l == 0 ? 120 : 220);
        QCOMPARE(rt_language_index(), l);
    }

    static void blinkPhase(int phase)
    {
        system_parameter[0x19] = uint8_t(phase);
        rt_test_advance(300);
    }

    // Checks one language: at rest in both blink phases, then held.
    // pressedBlink < 0: the pressed look does not blink.
    static void looks(int first, int rest, int restBlink, int pressed, int pressedBlink = -1)
    {
        blinkPhase(0);
        QCOMPARE(mismatches(first + rest), 0);
        blinkPhase(1);
        QCOMPARE(mismatches(first + restBlink), 0);
        blinkPhase(0);
        rt_test_press(kX + 20, kY + 20);
        rt_test_advance(300);
        QCOMPARE(mismatches(first + pressed), 0);
        blinkPhase(1);
        QCOMPARE(mismatches(first + (pressedBlink < 0 ? pressed : pressedBlink)), 0);
        blinkPhase(0);
        rt_test_release();
        rt_test_advance(300);
        QCOMPARE(mismatches(first + rest), 0);
    }

private slots:
    void cleanup() { rt_test_stop(); }

    // The press look shows at the touch and the look at rest at the
    // release, both before the next refresh.
    void lookAtTheTouch_data()
    {
        QTest::addColumn<int>("kind"); // 0 word switch, 1 function switch, 2 multi-function button
        QTest::addColumn<int>("rest");
        QTest::addColumn<int>("pressed");
        QTest::newRow("word switch") << 0 << 0 << 1;
        QTest::newRow("function switch") << 1 << 0 << 1;
        QTest::newRow("multi-function button") << 2 << 1 << 0;
    }

    void lookAtTheTouch()
    {
        QFETCH(int, kind);
        QFETCH(int, rest);
        QFETCH(int, pressed);
        rt_fixture_t* f = twoLanguages();
        uint8_t* r;
        if (kind == 2) {
            r = rt_fixture_control(f, rt_fixture_add_control(f, 38, kX, kY, kW, kH, 2, kSeed));
            r[633] = 2;
            r[636] = 2;
        } else {
            r = functionSwitch(f, kX, kY, 99, 0, 2, kSeed);
            r[259] = 1;
            if (kind == 0) {
                rt_set_u16(r, 262, 1);
                rt_set_u32(r, 280, 0); // set the constant
                localWord(r, 312, 40);
            }
        }
        r[kind == 2 ? 261 : 444] = 1;
        addSentinel(f);
        QVERIFY(start(f));
        QCOMPARE(mismatches(kSeed + rest), 0);
        justAfterRefresh();
        rt_test_press(kX + 20, kY + 20);
        rt_test_advance(50);
        QCOMPARE(mismatches(kSeed + pressed), 0);
        rt_test_release();
        rt_test_advance(50);
        QCOMPARE(mismatches(kSeed + rest), 0);
        QCOMPARE(mismatches(kSentinel + 1, 400, 300), 0); // no refresh in between
    }

    // A word switch whose press opens its keypad shows its press look at the
    // touch; the release, which the open keypad keeps from the screen, still
    // ends it.
    void keypadKeepsNoPressLook()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = functionSwitch(f, 20, kY, 99, 0, 2, kSeed); // left of the keypad
        r[259] = 1;
        r[444] = 1;
        rt_set_u16(r, 262, 1);
        rt_set_u32(r, 280, 1); // numeric input
        rt_set_f64(r, 296, 100);
        localWord(r, 312, 40);
        QVERIFY(startPanel(m_dir, f, 500));
        rt_test_press(40, kY + 20);
        rt_test_advance(300);
        QVERIFY(rt_keypad_window() != 0);
        rt_test_release();
        rt_test_advance(300);
        QVERIFY(rt_keypad_window() != 0);
        QCOMPARE(mismatches(kSeed, 20, kY), 0);
        QCOMPARE(rt_f64(rt_part(0), 420), 0.0);
        rt_test_key(PKIT_KEY_ESCAPE);
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(mismatches(kSeed, 20, kY), 0);
    }

    void functionSwitch_data()
    {
        QTest::addColumn<int>("blinkAtRest"); // byte 266
        QTest::addColumn<int>("blinkPressed"); // byte 267
        QTest::addColumn<int>("oneSet"); // byte 444
        QTest::newRow("press look") << 0 << 0 << 0;
        QTest::newRow("rest blinks") << 1 << 0 << 0;
        QTest::newRow("pressed blinks") << 0 << 1 << 0;
        QTest::newRow("both blink") << 1 << 1 << 0;
        QTest::newRow("one set for all languages") << 1 << 0 << 1;
    }

    void functionSwitch()
    {
        QFETCH(int, blinkAtRest);
        QFETCH(int, blinkPressed);
        QFETCH(int, oneSet);
        const int k = 2 + blinkAtRest + blinkPressed;
        rt_fixture_t* f = twoLanguages();
        uint8_t* r = functionSwitch(f, kX, kY, 9, 0, oneSet ? k : 2 * k, kSeed);
        r[259] = 1;
        r[266] = uint8_t(blinkAtRest);
        r[267] = uint8_t(blinkPressed);
        r[444] = uint8_t(oneSet);
        QVERIFY(start(f));
        for (int l = 0; l < 2; ++l) {
            language(l);
            const int first = kSeed + (oneSet ? 0 : l * k);
            looks(first, 0, blinkAtRest, 1 + blinkAtRest);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void multiFunctionButton_data()
    {
        QTest::addColumn<int>("layout"); // byte 633
        QTest::addColumn<int>("count"); // byte 636
        QTest::addColumn<int>("blinkAtRest"); // byte 262
        QTest::addColumn<int>("further"); // byte 263
        QTest::addColumn<int>("oneSet"); // byte 261
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("rest");
        QTest::addColumn<int>("restBlink");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("pressedBlink");
        QTest::newRow("one look") << 0 << 0 << 0 << 0 << 0 << 1 << 0 << 0 << 0 << 0;
        QTest::newRow("one blinking look") << 0 << 0 << 1 << 0 << 0 << 2 << 0 << 1 << 0 << 1;
        QTest::newRow("press look") << 2 << 2 << 0 << 0 << 0 << 2 << 1 << 1 << 0 << 0;
        QTest::newRow("press look, rest blinks") << 2 << 3 << 1 << 0 << 0 << 3 << 1 << 2 << 0 << 0;
        QTest::newRow("press look, pressed blinks")
            << 2 << 3 << 0 << 0 << 0 << 3 << 2 << 2 << 0 << 1;
        QTest::newRow("press look, both blink") << 2 << 4 << 1 << 0 << 0 << 4 << 2 << 3 << 0 << 1;
        QTest::newRow("layout 1") << 1 << 0 << 0 << 1 << 0 << 3 << 2 << 2 << 0 << 1;
        QTest::newRow("one set for all languages")
            << 2 << 2 << 0 << 0 << 1 << 2 << 1 << 1 << 0 << 0;
    }

    void multiFunctionButton()
    {
        QFETCH(int, layout);
        QFETCH(int, count);
        QFETCH(int, blinkAtRest);
        QFETCH(int, further);
        QFETCH(int, oneSet);
        QFETCH(int, k);
        QFETCH(int, rest);
        QFETCH(int, restBlink);
        QFETCH(int, pressed);
        QFETCH(int, pressedBlink);
        rt_fixture_t* f = twoLanguages();
        uint8_t* r = rt_fixture_control(
            f, rt_fixture_add_control(f, 38, kX, kY, kW, kH, oneSet ? k : 2 * k, kSeed));
        r[633] = uint8_t(layout);
        r[636] = uint8_t(count);
        r[262] = uint8_t(blinkAtRest);
        r[263] = uint8_t(further);
        r[261] = uint8_t(oneSet);
        QVERIFY(start(f));
        for (int l = 0; l < 2; ++l) {
            language(l);
            looks(kSeed + (oneSet ? 0 : l * k), rest, restBlink, pressed, pressedBlink);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_GUILESS_MAIN(TestPressLook)
#include "tst_presslook.moc"
