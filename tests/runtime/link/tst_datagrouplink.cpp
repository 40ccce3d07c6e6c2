#include "link_fixture.h"

#include <rt_bytes.h>
#include <rt_features.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_linktest.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// A data group whose number of values comes from a PLC register: the link
// reads the count, plans the group's blocks for it and reads them from a
// libmodbus slave when the group's trigger rises.
class TestDataGroupLink : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ModbusPeer m_peer;

private slots:
    void countFromThePlcPlansTheBlocks()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_peer.start());
        qputenv("PANELWEFT_COM1", QByteArray(m_peer.slaveName()));
        for (int i = 0; i < 30; ++i)
            m_peer.map()->tab_registers[10 + i] = uint16_t(100 + i); // 4X11..
        m_peer.map()->tab_registers[49] = 12; // 4X50: the count
        rt_fixture_t* f = rt_fixture_new();
        uint8_t* sys = rt_fixture_system(f);
        setModbusPort(sys);
        sys[2132 + 4] = 10; // blocks of 10 words
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 14, 10, 10, 200, 100, 1, 2));
        r[272] = 2; // unsigned 16-bit
        rt_set_u32(r, 280, 25);
        rt_set_u32(r, 292, 1); // mode 1: the count from an address
        r[360] = 1; // values from 4X11 on port 1
        r[361] = 'D';
        r[362] = 1;
        rt_set_u32(r, 368, 11);
        r[432] = 1; // count at 4X50
        r[433] = 'D';
        r[434] = 1;
        rt_set_u32(r, 440, 50);
        QCOMPARE(rt_fixture_write(f, m_dir.path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 1, 50);
        QVERIFY(files.write(m_dir.path()));
        QCOMPARE(rt_test_start(m_dir.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1),
            1);
        QVERIFY(pumpUntil([] { return rt_i16(Item_Attr[0].b, 324) == 12; }, 5000));
        rt_test_set_local_bit(0, 1); // the group's trigger: LB0
        QVERIFY(pumpUntil([] { return DataGroupSamples[11] == 111; }, 5000));
        QCOMPARE(DataGroupSamples[0], 100.0);
        QCOMPARE(DataGroupSamples[12], 0.0); // beyond the PLC's count
        const std::vector<uint32_t> seen = m_peer.seen();
        // the blocks: 4X10..4X19 and 4X20..4X22, nothing past the count
        QVERIFY(std::count(seen.begin(), seen.end(), 3u << 16 | 9) >= 1);
        QVERIFY(std::count(seen.begin(), seen.end(), 3u << 16 | 19) >= 1);
        QCOMPARE(std::count(seen.begin(), seen.end(), 3u << 16 | 29), 0L);
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    // A trigger bit on the PLC (0X5, the control record's trigger address):
    // the group samples when the slave's coil rises, not before.
    void plcTriggerStartsASample()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ModbusPeer peer;
        QVERIFY(peer.start());
        qputenv("PANELWEFT_COM1", QByteArray(peer.slaveName()));
        for (int i = 0; i < 5; ++i)
            peer.map()->tab_registers[10 + i] = uint16_t(200 + i); // 4X11..4X15
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f));
        rt_fixture_system(f)[2132 + 4] = 10; // blocks of 10 words
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 14, 10, 10, 200, 100, 1, 2));
        r[272] = 2; // unsigned 16-bit
        rt_set_u32(r, 280, 5);
        r[360] = 1; // values from 4X11 on port 1
        r[361] = 'D';
        r[362] = 1;
        rt_set_u32(r, 368, 11);
        r[396] = 1; // the trigger: 0X5 on port 1
        r[397] = '0';
        r[398] = 1;
        rt_set_u32(r, 404, 5);
        QCOMPARE(rt_fixture_write(f, dir.path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        LinkFiles files;
        files.addReadBlock('0', 1, 0, 1, 1, 1); // 0X1..0X8
        QVERIFY(files.write(dir.path()));
        QCOMPARE(rt_test_start(dir.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1),
            1);
        QVERIFY(pumpUntil([&peer] { return peer.requests >= 4; }, 5000));
        pump(500);
        QCOMPARE(DataGroupSamples[0], 0.0); // the coil is still 0
        peer.map()->tab_bits[4] = 1;
        QVERIFY(pumpUntil([] { return DataGroupSamples[4] == 204; }, 5000));
        QCOMPARE(DataGroupSamples[0], 200.0);
        QCOMPARE(DataGroupSamples[5], 0.0);
        rt_test_stop();
        peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }
};

QTEST_GUILESS_MAIN(TestDataGroupLink)
#include "tst_datagrouplink.moc"
