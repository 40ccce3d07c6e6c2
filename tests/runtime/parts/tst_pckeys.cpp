#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_parts.h>
#include <rt_testapi.h>
#include <rt_textkbd.h>

#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

// The PC keyboard on the open keypad, as the panel window hands keys on:
// characters act as the keys that carry them, Enter confirms, Escape cancels,
// Backspace and Delete are the back and clear keys.
class TestPcKeys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(100);
        rt_test_release();
        rt_test_advance(300);
    }

    static void type(const char* s)
    {
        for (; *s; ++s)
            rt_test_key(*s);
        rt_test_advance(200);
    }

    static void press(int key)
    {
        rt_test_key(key);
        rt_test_advance(300);
    }

    static QByteArray entry() { return QByteArray(KeypadEntry.text, KeypadEntry.length); }

    static void local(uint8_t* rec, int at, char area, uint32_t offset)
    {
        rec[at] = 0;
        rec[at + 1] = uint8_t(area);
        rt_set_u32(rec, at + 8, offset);
    }

    bool start(rt_fixture_t* f)
    {
        const bool ok = startPanel(m_dir, f);
        tap(150, 120); // the part at (100, 100) opens its keypad
        rt_test_advance(300);
        return ok && rt_keypad_window() != 0;
    }

    // A numeric input of LW30 with the limits 0..max, shown in that format.
    bool startNumeric(int format = 1, double max = 100.0)
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, 100, 100, 120, 40, 1, 20));
        r[266] = 1;
        rt_set_u16(r, 302, uint16_t(format));
        rt_set_f64(r, 360, 0.0);
        rt_set_f64(r, 368, max);
        local(r, 592, 'W', 30);
        return start(f);
    }

    // An ASCII input of eight characters at LW80; chinese: the text keyboard.
    bool startText(bool chinese)
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 16, 100, 100, 200, 40, 1, 20));
        r[266] = 1;
        rt_set_u16(r, 298, 8);
        rt_set_u16(r, 300, chinese ? 1 : 0);
        local(r, 420, 'W', 80);
        return start(f);
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void decimalPadTakesTypedKeys()
    {
        QVERIFY(startNumeric());
        type("1x50"); // x is no key of the pad
        QCOMPARE(entry(), QByteArray("150"));
        press(PKIT_KEY_ENTER);
        QVERIFY(rt_keypad_window() != 0); // above the limit: refused
        QVERIFY(KeypadEntry.refused);
        press(PKIT_KEY_BACKSPACE);
        QCOMPARE(entry(), QByteArray("15"));
        type("-");
        QCOMPARE(entry(), QByteArray("-15"));
        press(PKIT_KEY_ENTER);
        QVERIFY(rt_keypad_window() != 0);
        press(PKIT_KEY_DELETE);
        QCOMPARE(entry(), QByteArray());
        // a touch on the entry field keeps the typed keys on the pad
        tap(131 + 8 + 256, 65 + 40 + 17);
        type("42");
        QCOMPARE(entry(), QByteArray("42"));
        press(PKIT_KEY_ENTER);
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(30), uint16_t(42));
    }

    // Letters are the keys of either case.
    void hexPadTakesLetters()
    {
        QVERIFY(startNumeric(4, 255.0));
        type("fg-F");
        QCOMPARE(entry(), QByteArray("FF"));
        press(PKIT_KEY_ENTER);
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(30), uint16_t(255));
    }

    void escapeCancelsWithoutWriting()
    {
        QVERIFY(startNumeric());
        type("7");
        press(PKIT_KEY_ESCAPE);
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(30), uint16_t(0));
        QCOMPARE(SystemWindowOpen, uint8_t(0));
    }

    // Letters of any of the three modes are typed without switching modes.
    void asciiKeyboardTakesTypedText()
    {
        QVERIFY(startText(false));
        type("aB~1");
        QCOMPARE(entry(), QByteArray("aB1"));
        press(PKIT_KEY_ENTER);
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(80), uint16_t('B' << 8 | 'a'));
        QCOMPARE(rt_test_local_word(81), uint16_t('1'));
    }

    // English mode types what comes; in pinyin mode letters collect and the
    // space bar takes them as text.
    void textKeyboardTakesTypedText()
    {
        QVERIFY(startText(true));
        QVERIFY(rt_textkbd_window() != 0);
        type("Hi!x");
        press(PKIT_KEY_BACKSPACE);
        press(PKIT_KEY_LEFT);
        type("?");
        char t[64];
        int n = rt_textkbd_text(t, sizeof t);
        QCOMPARE(QByteArray(t, n), QByteArray("Hi?!"));
        int x = 0, y = 0;
        QVERIFY(rt_keypad_key_center(2081, &x, &y)); // pinyin mode
        tap(x, y);
        press(PKIT_KEY_RIGHT); // with no letters: moves the cursor
        type("ZH");
        QVERIFY(rt_keypad_key_center(2148, &x, &y)); // candidates of "zh"
        type(" ");
        n = rt_textkbd_text(t, sizeof t);
        QCOMPARE(QByteArray(t, n), QByteArray("Hi?!zh"));
        press(PKIT_KEY_ESCAPE);
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(80), uint16_t(0));
    }

    // The keypads speak Chinese while LB3986 is 1: set at load from the
    // system record's keyboard language (byte 0x1B), and a register the
    // project may change.
    void keypadLanguageFollowsLB3986_data()
    {
        QTest::addColumn<int>("recordByte");
        QTest::addColumn<int>("setTo"); // -1: left as loaded
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese in the record") << 1 << -1 << false;
        QTest::newRow("English in the record") << 0 << -1 << true;
        QTest::newRow("the project turns it English") << 1 << 0 << true;
        QTest::newRow("the project turns it Chinese") << 0 << 1 << false;
    }
    void keypadLanguageFollowsLB3986()
    {
        QFETCH(int, recordByte);
        QFETCH(int, setTo);
        QFETCH(bool, english);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_system(f)[0x1B] = uint8_t(recordByte);
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, 100, 100, 120, 40, 1, 20));
        r[266] = 1;
        rt_set_u16(r, 302, 1);
        rt_set_f64(r, 368, 100.0);
        local(r, 592, 'W', 30);
        QVERIFY(startPanel(m_dir, f));
        QCOMPARE(int(LocalBit[3986]), recordByte);
        if (setTo >= 0)
            LocalBit[3986] = uint8_t(setTo);
        tap(150, 120);
        rt_test_advance(300);
        QVERIFY(rt_keypad_window() != 0);
        char limits[128] = { 0 };
        pkit_text_get_text(
            pkit_child_by_id(pkit_frame_client(rt_keypad_window()), 352), limits, sizeof limits);
        QCOMPARE(QByteArray(limits).startsWith("MIN:"), english);
    }
};

QTEST_GUILESS_MAIN(TestPcKeys)
#include "tst_pckeys.moc"
