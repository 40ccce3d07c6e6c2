#include "link_fixture.h"

#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

// Read blocks a libmodbus slave (holding 100 of each table, on a
// pseudo-terminal) refuses whole, because they reach past its range: the
// link splits them and keeps what it learnt for the session, so a screen
// change and back asks nothing whole that was refused before; the in-order
// read a switch asks for reads the split blocks too, unit by unit.
class TestSplitBlocks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ModbusPeer m_peer;

    static void address(uint8_t* r, int at, uint8_t place, char area, uint32_t a)
    {
        r[at] = place;
        r[at + 1] = uint8_t(area);
        r[at + 2] = 1;
        rt_set_u32(r, at + 8, a);
    }

    // Screen 0: numeric displays on 4X97 and 4X98 (of the block 4X95..4X104,
    // refused whole), a lamp on 0X99 (of the unit 0X97..0X104, refused
    // whole) and a set-ON switch on 0X5, its own block after them.
    bool start()
    {
        qputenv("PANELWEFT_COM1", m_peer.slaveName());
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f));
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        for (int k = 0; k < 2; ++k) {
            uint8_t* r = rt_fixture_control(
                f, rt_fixture_add_control(f, 12, 20 + 120 * k, 300, 100, 40, 1, 20));
            rt_set_u16(r, 298, 5);
            address(r, 376, 1, 'D', 97 + k);
        }
        uint8_t* lamp
            = rt_fixture_control(f, rt_fixture_add_control(f, 10, 20, 100, 40, 30, 2, 50));
        rt_set_u16(lamp, 262, 4);
        rt_set_u32(lamp, 388, 1);
        address(lamp, 408, 1, '0', 99);
        uint8_t* sw = rt_fixture_control(f, rt_fixture_add_control(f, 10, 600, 100, 60, 40, 1, 60));
        rt_set_u32(sw, 276, 0); // set ON
        address(sw, 280, 1, '0', 5);
        // a 32-bit value on 4X99..4X100 of the refused block, and its twin
        // on LW10..LW11
        for (int k = 0; k < 2; ++k) {
            uint8_t* r = rt_fixture_control(
                f, rt_fixture_add_control(f, 12, 20 + 200 * k, 400, 150, 40, 1, 20));
            rt_set_u16(r, 298, 8);
            rt_set_u16(r, 302, 5); // a signed 32-bit integer
            address(r, 376, k ? 0 : 1, k ? 'W' : 'D', k ? 10 : 99);
        }
        rt_fixture_add_screen(f, 0, 800, 480, 3); // another screen, of no blocks
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 10, 95);
        files.addReadBlock('0', 1, 0, 1, 1, 97);
        files.addReadBlock('0', 1, 0, 1, 1, 5);
        const bool written = rt_fixture_write(f, m_dir.path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        return written && files.write(m_dir.path())
            && rt_test_start(m_dir.path().toUtf8().constData(),
                   qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1)
            == 1;
    }

    // The parts on the refused blocks show what the slave holds.
    bool shown(double a, double b, double bit)
    {
        return pumpUntil(
            [&] {
                return rt_f64(rt_part(0), 388) == a && rt_f64(rt_part(1), 388) == b
                    && rt_f64(rt_part(2), 420) == bit
                    && rt_part(0)[376 + RT_ADDR_READ_STATE] == RT_READ
                    && rt_part(2)[408 + RT_ADDR_READ_STATE] == RT_READ;
            },
            10000);
    }

    // The whole blocks and the whole unit as the slave sees them asked.
    int wholeAsked() { return m_peer.asked(3, 94, 10) + m_peer.asked(1, 95, 8); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_peer.start(1, 200));
        m_peer.held = 100;
        m_peer.map()->tab_registers[96] = 970;
        m_peer.map()->tab_registers[97] = 980;
        m_peer.map()->tab_bits[98] = 1;
        QVERIFY(start());
    }
    void cleanup()
    {
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    void screenChangeKeepsTheSplit()
    {
        QVERIFY(shown(970, 980, 1));
        QCOMPARE(wholeAsked(), 2); // each refused once
        for (int round = 0; round < 2; ++round) {
            system_parameter[0x20] = 2;
            system_parameter[0x21] = 1;
            QVERIFY(pumpUntil([] { return CurrentScreen == 1; }, 3000));
            pump(500);
            m_peer.map()->tab_registers[96] = uint16_t(971 + round);
            m_peer.map()->tab_bits[98] = uint8_t(round);
            system_parameter[0x20] = 2;
            system_parameter[0x21] = 0;
            QVERIFY(pumpUntil([] { return CurrentScreen == 0; }, 3000));
            QVERIFY(shown(971 + round, 980, round));
            pump(1000);
            QCOMPARE(wholeAsked(), 2);
        }
        rt_test_port_info_t info;
        rt_test_port_info(1, &info);
        QCOMPARE(info.failures, 0u);
    }

    // A value of two words on the split block, its words read one a request:
    // the panel shows the value they make together, as its twin in the
    // panel's own words does, and never one of a word and stale bytes.
    void twoWordValueOnASplitBlock()
    {
        QVERIFY(shown(970, 980, 1));
        for (const uint32_t v : { 0x00020001u, 0x00030001u, 0x00030005u }) {
            m_peer.map()->tab_registers[98] = uint16_t(v);
            m_peer.map()->tab_registers[99] = uint16_t(v >> 16);
            LocalWord[10] = uint16_t(v);
            LocalWord[11] = uint16_t(v >> 16);
            QVERIFY2(pumpUntil([v] { return rt_f64(rt_part(4), 388) == double(v); }, 10000),
                qPrintable(QString::number(rt_f64(rt_part(4), 388), 'f', 0)));
            pump(300);
            for (int k = 0; k < 20; ++k) {
                pump(48);
                QCOMPARE(rt_f64(rt_part(4), 388), double(v));
                for (int y = 400; y < 440; ++y)
                    for (int x = 0; x < 150; ++x)
                        QCOMPARE(rt_test_pixel(20 + x, y), rt_test_pixel(220 + x, y));
            }
        }
    }

    // The switch's read pass goes through the blocks in order: the split
    // word block unit by unit (4X95..4X104), the split bit unit bit by bit,
    // before the switch's own block.
    void readPassReadsSplitBlocks()
    {
        QVERIFY(shown(970, 980, 1));
        pump(500);
        const size_t before = m_peer.seen().size();
        m_peer.map()->tab_registers[96] = 975;
        rt_test_press(630, 120);
        pump(100);
        rt_test_release();
        QVERIFY(pumpUntil([this] { return m_peer.map()->tab_bits[4] == 1; }, 3000));
        QVERIFY(pumpUntil([] { return ReadPassRequest == 0; }, 5000));
        const std::vector<uint32_t> seen = m_peer.seen();
        size_t write = before;
        while (write < seen.size() && seen[write] >> 16 != 5)
            ++write;
        QVERIFY2(write < seen.size(), "the switch wrote nothing");
        // what the pass asked after the write, up to the switch's block
        QList<uint32_t> pass;
        for (size_t k = write + 1; k < seen.size() && seen[k] != (1u << 16 | 0); ++k)
            pass << seen[k];
        QList<uint32_t> words, bits;
        for (uint32_t r : pass) {
            if (r >> 16 == 3)
                words << (r & 0xFFFF);
            if (r >> 16 == 1)
                bits << (r & 0xFFFF);
        }
        QList<uint32_t> units;
        for (uint32_t a = 94; a < 104; ++a)
            units << a;
        QCOMPARE(words, units);
        QVERIFY2(bits.contains(98), "the lamp's bit is not read in the pass");
        QVERIFY(pumpUntil([] { return rt_f64(rt_part(0), 388) == 975; }, 3000));
    }
};

QTEST_GUILESS_MAIN(TestSplitBlocks)
#include "tst_splitblocks.moc"
