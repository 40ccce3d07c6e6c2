#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_parts.h>
#include <rt_testapi.h>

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

    static int mismatches(int seed)
    {
        int bad = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (rt_test_pixel(kX + x, kY + y) != rt_fixture_rgb(rt_fixture_pixel(seed, x, y)))
                    ++bad;
        return bad;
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
        bool ok = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
                == 1;
        rt_fixture_free(f);
        rt_test_advance(500);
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
    static void looks(int first, int rest, int restBlink, int pressed)
    {
        blinkPhase(0);
        QCOMPARE(mismatches(first + rest), 0);
        blinkPhase(1);
        QCOMPARE(mismatches(first + restBlink), 0);
        blinkPhase(0);
        rt_test_press(kX + 20, kY + 20);
        rt_test_advance(300);
        QCOMPARE(mismatches(first + pressed), 0);
        rt_test_release();
        rt_test_advance(300);
        QCOMPARE(mismatches(first + rest), 0);
    }

private slots:
    void cleanup() { rt_test_stop(); }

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
        QTest::newRow("one look") << 0 << 0 << 0 << 0 << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("one blinking look") << 0 << 0 << 1 << 0 << 0 << 2 << 0 << 1 << 0;
        QTest::newRow("press look") << 2 << 2 << 0 << 0 << 0 << 2 << 1 << 1 << 0;
        QTest::newRow("press look, rest blinks") << 2 << 3 << 1 << 0 << 0 << 3 << 1 << 2 << 0;
        QTest::newRow("press look, pressed blinks") << 2 << 3 << 0 << 0 << 0 << 3 << 2 << 2 << 0;
        QTest::newRow("press look, both blink") << 2 << 4 << 1 << 0 << 0 << 4 << 2 << 3 << 0;
        QTest::newRow("layout 1") << 1 << 0 << 0 << 1 << 0 << 3 << 2 << 2 << 0;
        QTest::newRow("one set for all languages") << 2 << 2 << 0 << 0 << 1 << 2 << 1 << 1 << 0;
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
            looks(kSeed + (oneSet ? 0 : l * k), rest, restBlink, pressed);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_GUILESS_MAIN(TestPressLook)
#include "tst_presslook.moc"
