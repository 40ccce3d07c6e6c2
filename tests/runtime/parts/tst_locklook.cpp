#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

// Numeric and text inputs that may not be operated show it: the numeric
// input the disabled look of its picture under its value, the text input
// the lock mark "@" where it begins; both lose it once operable again.
class TestLockLook : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static constexpr int kSeed = 20;
    static constexpr int kX = 100, kY = 100, kW = 200, kH = 40;
    static constexpr uint32_t kGrey = 0x808080;

    // In the left w x h of the part: pixels shaded grey where the picture is
    // not grey, and pixels that differ from the picture.
    static void look(int w, int h, int* grey, int* changed)
    {
        *grey = *changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t want = rt_fixture_rgb(rt_fixture_pixel(kSeed, x, y));
                const uint32_t got = rt_test_pixel(kX + x, kY + y);
                *grey += got == kGrey && want != kGrey;
                *changed += got != want;
            }
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void lockedInputs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("conditionKind"); // byte 33: 1 user level, 4 bit
        QTest::newRow("numeric input, user level") << 12 << 1;
        QTest::newRow("numeric input, bit") << 12 << 4;
        QTest::newRow("text input, user level") << 16 << 1;
        QTest::newRow("text input, bit") << 16 << 4;
    }

    void lockedInputs()
    {
        QFETCH(int, kind);
        QFETCH(int, conditionKind);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r
            = rt_fixture_control(f, rt_fixture_add_control(f, kind, kX, kY, kW, kH, 1, kSeed));
        r[20] = 1; // operation condition in force
        r[33] = uint8_t(conditionKind);
        r[29] = 1; // user level 2 and above
        r[28] = 0; // locked while the bit is 1
        r[266] = 1; // takes entries
        if (kind == 12)
            rt_set_u16(r, 302, 1);
        else
            rt_set_u16(r, 298, 8);
        const bool ok = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
                == 1;
        rt_fixture_free(f);
        QVERIFY(ok);
        rt_set_f64(rt_part(0), 88, 1.0); // the bit's value
        rt_test_advance(1000);
        int grey = 0, changed = 0;
        // the value is right-aligned: the left part shows the picture
        const int w = kind == 12 ? 60 : 16, h = kind == 12 ? kH : 16;
        look(w, h, &grey, &changed);
        if (kind == 12)
            QVERIFY2(grey > w * h / 3, qPrintable(QString::number(grey)));
        else
            QVERIFY2(changed > 10, qPrintable(QString::number(changed)));
        if (conditionKind == 1)
            rt_set_user_level(2);
        else
            rt_set_f64(rt_part(0), 88, 0.0);
        rt_test_advance(1000);
        look(w, h, &grey, &changed);
        QCOMPARE(changed, 0);
        QVERIFY(pkit_is_enabled(rt_part_button(0)));
        // a touch now opens the keypad
        rt_test_press(kX + 20, kY + 20);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() != 0);
    }

    // Buttons whose touch a user level limits: before any login they show
    // their picture under the grey checker of the lock look, from the first
    // frame on and again after the login prompt their touch opened has gone;
    // once logged in, their picture alone.
    void lockedButtonsShowTheirLockLook_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode"); // a switch's mode
        QTest::newRow("bit switch") << 10 << 0;
        QTest::newRow("screen switch") << 10 << 2;
        QTest::newRow("multi-function button") << 38 << 0;
    }
    void lockedButtonsShowTheirLockLook()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(
            f, rt_fixture_add_control(f, kind, kX, kY, kW, kH, kind == 38 ? 2 : 1, kSeed));
        if (kind == 38) {
            r[633] = 2;
            r[636] = 2;
        } else {
            rt_set_u16(r, 262, uint16_t(mode));
            rt_set_u32(r, 288, 0); // a screen switch to this screen
        }
        r[20] = 1;
        r[33] = 1; // user level
        r[29] = 1; // level 2 and above
        const bool ok = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
                == 1;
        rt_fixture_free(f);
        QVERIFY(ok);
        rt_test_advance(1000);
        // the picture its button shows
        auto shown = [](int x, int y) {
            const pkit_bitmap_t* bm = rt_part_button_bitmap(0);
            const uint8_t* px = bm->data + y * bm->bytes_per_line + 2 * x;
            return rt_fixture_rgb(uint16_t(px[0] | px[1] << 8));
        };
        QVERIFY(rt_part_button_bitmap(0) != nullptr);
        auto lockLook = [&shown] {
            int grey = 0, other = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const uint32_t want = shown(x, y);
                    const uint32_t got = rt_test_pixel(kX + x, kY + y);
                    grey += got == kGrey && want != kGrey;
                    other += got != want && got != kGrey;
                }
            return other == 0 && grey > kW * kH / 3;
        };
        QVERIFY(lockLook());
        // its touch asks for the password; the prompt cancelled, the button
        // is drawn as before
        rt_test_press(kX + 20, kY + 20);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() != 0);
        QCOMPARE(int(KeypadEntry.owner), int(OWNER_LOGIN));
        rt_test_key(PKIT_KEY_ESCAPE);
        rt_test_advance(1500);
        QVERIFY(rt_keypad_window() == 0);
        QVERIFY(lockLook());
        rt_set_user_level(2);
        rt_test_advance(1000);
        int changed = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                changed += rt_test_pixel(kX + x, kY + y) != shown(x, y);
        QCOMPARE(changed, 0);
        QVERIFY(pkit_is_enabled(rt_part_button(0)));
    }

    // A touch on a locked multi-function button leaves its lock look.
    void lockedButtonKeepsItsLook()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 38, kX, kY, kW, kH, 2, kSeed));
        r[633] = 2; // a pressed look
        r[636] = 2;
        r[20] = 1;
        r[33] = 4; // locked while the bit is 1
        const bool ok = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
                == 1;
        rt_fixture_free(f);
        QVERIFY(ok);
        rt_set_f64(rt_part(0), 88, 1.0);
        rt_test_advance(1000);
        QVERIFY(!pkit_is_enabled(rt_part_button(0)));
        for (int i = 0; i < 5; ++i) {
            rt_test_press(kX + 20, kY + 20);
            rt_test_advance(40);
            QVERIFY(!pkit_is_enabled(rt_part_button(0)));
            rt_test_release();
            rt_test_advance(40);
            QVERIFY(!pkit_is_enabled(rt_part_button(0)));
        }
    }
};

QTEST_GUILESS_MAIN(TestLockLook)
#include "tst_locklook.moc"
