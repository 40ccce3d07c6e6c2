/*
 * Checks the pinyin lookup by direct calls, then the text keyboard as a user meets it. start()
 * writes a one-screen panel with a single text input into m_dir, runs it and taps the input so
 * that its keyboard opens. The tests then press keys by id through keyOf() and key(), read the
 * unsaved entry with text(), and compare local words from 80 on once Save has closed the window.
 * Time is the virtual clock, so presses and window changes are followed by rt_test_advance().
 */
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_parts.h>
#include <rt_pinyin.h>
#include <rt_testapi.h>
#include <rt_textkbd.h>

#include <QTemporaryDir>
#include <QtTest>

// The text keyboard with pinyin input: the table's rules, and an ASCII input
// part that takes Chinese, typed on the running panel.
class TestTextKeyboard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    enum {
        Back = 2058,
        Ent = 2069,
        Caps = 2070,
        Save = 2080,
        Mode = 2081,
        Esc = 2092,
        Space = 2095
    };

    // The id is 2048 plus the character's place in the string, so 'q' at place 11 gives 2059.
    // Control characters hold the places of Back, Ent, Caps, Save and Mode; dropping one would
    // shift the id of every later key. Capitals are not listed and give -1: type the small letter
    // with Caps on.
    static int keyOf(char c)
    {
        static const char order[] = "1234567890\bqwertyuiop\n\tasdfghjkl\x01\x02zxcvbnm,.?";
        for (int i = 0; order[i]; ++i)
            if (order[i] == c)
                return 2048 + i;
        return -1;
    }

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        rt_test_advance(60);
        rt_test_release();
        rt_test_advance(120);
    }

    static bool key(int id)
    {
        int x = 0, y = 0;
        if (!rt_keypad_key_center(id, &x, &y))
            return false;
        tap(x, y);
        return true;
    }

    static void type(const char* s)
    {
        for (; *s; ++s)
            QVERIFY(key(keyOf(*s)));
    }

    static QByteArray text()
    {
        char t[300];
        int n = rt_textkbd_text(t, sizeof t);
        return QByteArray(t, n);
    }

    bool start(int count)
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        int c = rt_fixture_add_control(f, 16, 100, 100, 200, 40, 1, 20);
        uint8_t* r = rt_fixture_control(f, c);
        r[266] = 1; // takes entries
        // The limit counts bytes, not characters: 3 leaves room for one Chinese character and one
        // letter.
        rt_set_u16(r, 298, uint16_t(count));
        rt_set_u16(r, 300, 1); // Chinese input
        r[420] = 0;
        r[421] = 'W';
        rt_set_u32(r, 428, 80);
        bool ok = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
                == 1;
        rt_fixture_free(f);
        rt_test_advance(1000);
        tap(150, 120);
        rt_test_advance(300);
        return ok && rt_textkbd_window() != 0;
    }

private slots:
    void cleanup() { rt_test_stop(); }

    void pinyinTable()
    {
        QCOMPARE(PinyinTableCheck(), 0);
        const uint8_t* c = nullptr;
        // "zh": the first z entry whose rest begins with "h"
        QCOMPARE(PinyinLookup("zh", 2, &c), 5);
        QCOMPARE(QByteArray((const char*)c, 2), QByteArray("\xD4\xFA")); // zha
        QVERIFY(PinyinLookup("a", 1, &c) > 0);
        QCOMPARE(QByteArray((const char*)c, 2), QByteArray("\xB0\xA1")); // U+554A
        for (const char* none : { "i", "u", "v", "zq", "a1", "xiong1" })
            QCOMPARE(PinyinLookup(none, int(strlen(none)), &c), 0);
        // c pointed at the "a" entry before these misses, so null here shows that a failed lookup
        // clears it.
        QVERIFY(c == nullptr);
        QCOMPARE(PinyinLookup("zhuo", 4, &c), 5);
    }

    void typesChineseAndEnglishIntoThePart()
    {
        QVERIFY(start(8));
        QVERIFY(key(Mode)); // pinyin
        type("zhong");
        // Pinyin letters are collected apart from the entry; choosing a candidate replaces them
        // with its two-byte character.
        QVERIFY(key(2148)); // the first candidate
        QCOMPARE(text(), QByteArray("\xD6\xD0"));
        // leaving pinyin mode inserts the collected letters
        type("ab");
        QVERIFY(key(Mode));
        QCOMPARE(text(),
            QByteArray("\xD6\xD0"
                       "ab"));
        QVERIFY(key(Back));
        QVERIFY(key(Caps));
        type("q");
        QVERIFY(key(Caps));
        type("1");
        QCOMPARE(text(),
            QByteArray("\xD6\xD0"
                       "aQ1"));
        QVERIFY(key(Save));
        rt_test_advance(500);
        QVERIFY(rt_keypad_window() == 0);
        // Two bytes share a word, the first in the low half, so D6 D0 reads back as 0xD0D6.
        QCOMPARE(rt_test_local_word(80), uint16_t(0xD0D6));
        QCOMPARE(rt_test_local_word(81), uint16_t('Q' << 8 | 'a'));
        QCOMPARE(rt_test_local_word(82), uint16_t('1'));
        QCOMPARE(rt_test_local_word(83), uint16_t(0));
    }

    void candidatesPageAndTheEntryStaysInItsBuffer()
    {
        QVERIFY(start(3)); // three bytes: a character pair is not cut
        QVERIFY(key(Mode));
        type("shi"); // ten candidates: a page of seven and a page of three
        int x, y;
        // The paging keys follow the candidates: after seven, "<" would be at +7 and ">" is at +8;
        // after three, "<" moves to +3.
        QVERIFY(!rt_keypad_key_center(2148 + 7, &x, &y)); // no earlier page
        QVERIFY(key(2148 + 8)); // ">"
        QVERIFY(key(2148 + 3)); // "<" after the three of the second page
        QVERIFY(key(2148 + 8));
        QVERIFY(key(2148 + 2)); // the tenth candidate
        QCOMPARE(text(), QByteArray("\xCA\xB6")); // shi
        QVERIFY(key(Mode));
        // Two of the three bytes are taken, so x still fits and y is dropped.
        type("xy");
        QVERIFY(key(Save));
        rt_test_advance(500);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(80), uint16_t(0xB6CA));
        QCOMPARE(rt_test_local_word(81), uint16_t('x'));
        // Esc leaves the part as it was
        tap(150, 120);
        rt_test_advance(300);
        QVERIFY(rt_textkbd_window() != 0);
        type("zz");
        QVERIFY(key(Esc));
        rt_test_advance(300);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(rt_test_local_word(81), uint16_t('x'));
    }
};

QTEST_GUILESS_MAIN(TestTextKeyboard)
#include "tst_textkbd.moc"
