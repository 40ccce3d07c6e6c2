#include "link_fixture.h"

#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_linktest.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Operation and display conditions by word, for every kind of part that
// carries them, with the words in the panel's memory or in a PLC.
class TestConditionWords : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;
    bool m_plc = false;

    // Condition codes as the designer writes them.
    enum { S16 = 2, S32 = 3, U16 = 4, U32 = 5, F32 = 8 };
    enum { Less, Greater, Equal, Unequal, AtMost, AtLeast };

    static void address(uint8_t* rec, int at, bool plc, int32_t offset)
    {
        rec[at] = plc ? 1 : 0; // port 1 or the panel
        rec[at + 1] = uint8_t(plc ? 'D' : 'W');
        rec[at + 2] = plc ? 1 : 0; // station
        rt_set_u32(rec, at + 8, uint32_t(offset));
    }

    // Operable while the s32 at LW40 / 4X1 is below -5; shown while the s16
    // at LW42 / 4X3 is below 0.
    static void wordConditions(uint8_t* r, bool plc)
    {
        r[20] = 1;
        r[21] = 1;
        r[23] = S32;
        r[24] = S16;
        r[26] = Less;
        r[27] = Less;
        r[33] = 2;
        r[34] = 2;
        rt_set_f64(r, 36, -5.0);
        rt_set_f64(r, 52, 0.0);
        address(r, 184, plc, plc ? 1 : 40);
        address(r, 220, plc, plc ? 3 : 42);
    }

    bool start(rt_fixture_t* f)
    {
        if (m_plc)
            setModbusPort(rt_fixture_system(f));
        const QByteArray dir = m_dir->path().toUtf8();
        bool ok = rt_fixture_write(f, dir.constData()) == 0;
        rt_fixture_free(f);
        if (m_plc) {
            LinkFiles files;
            files.addReadBlock('D', 1, 0, 1, 4, 1);
            ok &= files.write(m_dir->path());
        }
        ok &= rt_test_start(dir.constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480,
                  m_plc ? 1 : 0)
            == 1;
        pump(1000);
        return ok;
    }

    // The s32 touch word and the s16 show word.
    void setWords(int32_t touch, int16_t show)
    {
        const uint16_t lo = uint16_t(uint32_t(touch)), hi = uint16_t(uint32_t(touch) >> 16);
        if (m_plc) {
            // values chosen so that either word order of the port gives the
            // same result
            m_peer.map()->tab_registers[0] = lo;
            m_peer.map()->tab_registers[1] = hi;
            m_peer.map()->tab_registers[2] = uint16_t(show);
        } else {
            rt_test_set_local_word(40, lo);
            rt_test_set_local_word(41, hi);
            rt_test_set_local_word(42, uint16_t(show));
        }
    }

    // Long enough for a loaded machine, where a late reply makes the port
    // retry or pause before the next read.
    static bool reaches(int operable, int visible)
    {
        return pumpUntil(
            [=] { return rt_part(0)[737] == operable && rt_part(0)[738] == visible; }, 12000);
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        rt_test_stop();
        if (m_plc) {
            m_peer.stop();
            qunsetenv("PANELWEFT_COM1");
        }
        m_plc = false;
    }

    void byKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("plc");
        QTest::addColumn<bool>("touchChecked"); // the kind has an operation condition
        struct
        {
            int kind;
            bool touch;
        } const kinds[] = { { 10, true }, { 11, false }, { 12, true }, { 15, false }, { 16, true },
            { 17, false }, { 19, false }, { 28, false }, { 30, true }, { 33, true }, { 35, false },
            { 38, true }, { 39, true }, { 40, false }, { 50, true }, { 51, true }, { 52, false },
            { 113, false } };
        for (const auto& k : kinds)
            for (bool plc : { false, true })
                QTest::addRow("kind %d %s", k.kind, plc ? "PLC" : "local")
                    << k.kind << plc << k.touch;
    }

    void byKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, plc);
        QFETCH(bool, touchChecked);
        m_plc = plc;
        if (plc) {
            QVERIFY(m_peer.start());
            qputenv("PANELWEFT_COM1", QByteArray(m_peer.slaveName()));
        }
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r
            = rt_fixture_control(f, rt_fixture_add_control(f, kind, 100, 100, 80, 40, 1, 20));
        wordConditions(r, plc);
        setWords(-7, -3); // before the start: the first reads see them
        QVERIFY(start(f));
        setWords(-7, -3); // the start clears the panel's words
        const int locked = touchChecked ? 2 : 1;
        QVERIFY(reaches(1, 1));
        setWords(3, -3);
        QVERIFY(reaches(locked, 1));
        setWords(3, 3);
        QVERIFY(reaches(locked, 0));
        setWords(-7, -1);
        QVERIFY(reaches(1, 1));
    }

    // Each data type of a condition word, read from the panel's words.
    void dataTypes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high"); // the next word, read only by 32-bit types
        QTest::addColumn<int>("compare");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<int>("operable");
        const uint32_t f25 = 0x40200000; // 2.5f
        QTest::newRow("u16 is unsigned")
            << int(U16) << 0xFFFF << 0 << int(Greater) << 65000.0 << 0.0 << 1;
        QTest::newRow("s16 is signed") << int(S16) << 0xFFFF << 0 << int(Less) << 0.0 << 0.0 << 1;
        QTest::newRow("s16 reads one word") << int(S16) << 5 << 1 << int(Equal) << 5.0 << 0.0 << 1;
        QTest::newRow("u32, high word second")
            << int(U32) << 0 << 1 << int(AtLeast) << 65536.0 << 0.0 << 1;
        QTest::newRow("s32 is signed")
            << int(S32) << 0xFFFE << 0xFFFF << int(Equal) << -2.0 << 0.0 << 1;
        QTest::newRow("float within tolerance")
            << int(F32) << int(f25 & 0xFFFF) << int(f25 >> 16) << int(Equal) << 2.49 << 0.02 << 1;
        QTest::newRow("float outside tolerance")
            << int(F32) << int(f25 & 0xFFFF) << int(f25 >> 16) << int(Equal) << 2.4 << 0.02 << 2;
        QTest::newRow("float unequal")
            << int(F32) << int(f25 & 0xFFFF) << int(f25 >> 16) << int(Unequal) << 2.4 << 0.02 << 1;
        QTest::newRow("at most") << int(U16) << 7 << 0 << int(AtMost) << 7.0 << 0.0 << 1;
        QTest::newRow("at most, above") << int(U16) << 8 << 0 << int(AtMost) << 7.0 << 0.0 << 2;
        QTest::newRow("unknown code reads u16")
            << 0 << 0xFFFF << 0 << int(Greater) << 0.0 << 0.0 << 1;
    }

    void dataTypes()
    {
        QFETCH(int, code);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, compare);
        QFETCH(double, value);
        QFETCH(double, tolerance);
        QFETCH(int, operable);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, 100, 100, 80, 40, 1, 20));
        r[20] = 1;
        r[33] = 2;
        r[23] = uint8_t(code);
        r[26] = uint8_t(compare);
        rt_set_f64(r, 36, value);
        rt_set_f64(r, 44, tolerance);
        address(r, 184, false, 40);
        QVERIFY(start(f));
        rt_test_set_local_word(40, uint16_t(low));
        rt_test_set_local_word(41, uint16_t(high));
        pump(600);
        QCOMPARE(int(rt_part(0)[737]), operable);
    }

    // A 16-bit condition word in the panel's last word is read; a 32-bit
    // one there would run past the words and is left alone.
    void lastWord()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 12, 100, 100, 80, 40, 1, 20));
        r[20] = 1;
        r[33] = 2;
        r[23] = U16;
        r[26] = Greater;
        rt_set_f64(r, 36, 5.0);
        address(r, 184, false, RT_LOCAL_WORDS - 1);
        r[21] = 1;
        r[34] = 2;
        r[24] = U32;
        r[27] = Less; // shown while below 5: a value never read stays 0
        rt_set_f64(r, 52, 5.0);
        address(r, 220, false, RT_LOCAL_WORDS - 1);
        QVERIFY(start(f));
        rt_test_set_local_word(RT_LOCAL_WORDS - 1, 9);
        pump(600);
        QCOMPARE(int(rt_part(0)[737]), 1);
        QCOMPARE(int(rt_part(0)[738]), 1);
    }
};

QTEST_GUILESS_MAIN(TestConditionWords)
#include "tst_conditionwords.moc"
