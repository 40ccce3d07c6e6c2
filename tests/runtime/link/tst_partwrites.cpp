#include "link_fixture.h"

#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

// Parts pressed on the running panel write through the link to a libmodbus
// slave on a pseudo-terminal.
class TestPartWrites : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;

    static void portAddress(uint8_t* rec, int at, char area, uint32_t offset)
    {
        rec[at] = 1; // port 1
        rec[at + 1] = uint8_t(area);
        rec[at + 2] = 1; // station
        rt_set_u32(rec, at + 8, offset);
    }

    static void tap(int x, int y)
    {
        rt_test_press(x, y);
        pump(100);
        rt_test_release();
        pump(100);
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(m_peer.start());
        qputenv("PANELWEFT_COM1", QByteArray(m_peer.slaveName()));
    }
    void cleanup()
    {
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    void switchesReachTheSlave()
    {
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f));
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        // a toggle bit switch on coil 0X3
        int c = rt_fixture_add_control(f, 10, 100, 100, 80, 40, 2, 20);
        uint8_t* r = rt_fixture_control(f, c);
        r[444] = 1;
        rt_set_u32(r, 276, 3);
        portAddress(r, 280, '0', 3);
        // a word switch writing the constant 1234 to 4X5
        c = rt_fixture_add_control(f, 10, 300, 100, 80, 40, 1, 30);
        r = rt_fixture_control(f, c);
        rt_set_u16(r, 262, 1);
        rt_set_u32(r, 280, 0); // set a constant
        rt_set_u32(r, 284, 0); // 16-bit unsigned
        rt_set_f64(r, 288, 1234.0);
        rt_set_f64(r, 296, 65535.0);
        portAddress(r, 312, 'D', 5);
        QCOMPARE(rt_fixture_write(f, m_dir->path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        // the toggle's coil is read, as the designer's compile reads every
        // address of the screen: a toggle inverts what it read
        LinkFiles files;
        files.addReadBlock('0', 1, 0, 1, 1, 3);
        QVERIFY(files.write(m_dir->path()));
        QCOMPARE(rt_test_start(m_dir->path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1),
            1);
        pump(2100);

        tap(120, 110);
        QVERIFY(pumpUntil([this] { return m_peer.map()->tab_bits[2] == 1; }, 3000));
        tap(320, 110);
        QVERIFY(pumpUntil([this] { return m_peer.map()->tab_registers[4] == 1234; }, 3000));
        tap(120, 110);
        QVERIFY(pumpUntil([this] { return m_peer.map()->tab_bits[2] == 0; }, 3000));
        rt_test_port_info_t i;
        rt_test_port_info(1, &i);
        QCOMPARE(i.write_queue, 0);
        QCOMPARE(i.replies_bad, 0u);
    }

    void toggleShowsOnlyWhatThePlcHolds_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<int>("slave");
        QTest::addColumn<int>("held");
        QTest::newRow("port that cannot be opened")
            << QByteArray("/nonexistent/tty") << int(ModbusPeer::Answer) << 0;
        QTest::newRow("slave that is silent") << QByteArray() << int(ModbusPeer::Mute) << 0;
        QTest::newRow("slave that answers") << QByteArray() << int(ModbusPeer::Answer) << 1;
    }
    // A toggle switch on coil 0X3 whose look follows its own writes shows
    // ON after a press only as long as the write may still reach the slave:
    // where it cannot, the switch goes on showing what the slave holds.
    void toggleShowsOnlyWhatThePlcHolds()
    {
        QFETCH(QByteArray, device);
        QFETCH(int, slave);
        QFETCH(int, held);
        if (!device.isEmpty())
            qputenv("PANELWEFT_COM1", device);
        m_peer.mode = slave;
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f));
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f, rt_fixture_add_control(f, 10, 100, 100, 80, 40, 2, 20));
        r[444] = 1;
        rt_set_u32(r, 388, 1); // monitored: two state pictures
        r[385] = 1; // the monitor follows the switch's own writes
        rt_set_u32(r, 276, 3); // toggle
        portAddress(r, 280, '0', 3);
        portAddress(r, 408, '0', 3);
        QCOMPARE(rt_fixture_write(f, m_dir->path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        LinkFiles files;
        files.addReadBlock('0', 1, 0, 1, 1, 0);
        QVERIFY(files.write(m_dir->path()));
        QCOMPARE(rt_test_start(m_dir->path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1),
            1);
        pump(2100);
        const uint8_t* p = rt_part(0);
        QCOMPARE(rt_f64(p, 420), 0.0);

        tap(120, 110);
        // long enough for the tries, the failure and the pause after it
        rt_test_port_info_t info;
        QVERIFY(pumpUntil(
            [&] {
                rt_test_port_info(1, &info);
                return held ? m_peer.map()->tab_bits[2] == 1 && rt_f64(p, 420) == 1.0
                            : info.failures > 0 && rt_f64(p, 420) == 0.0;
            },
            6000));
        for (int k = 0; k < 20; ++k) {
            pump(150);
            QCOMPARE(rt_f64(p, 420), double(held)); // the monitored state
            QCOMPARE(rt_f64(p, 292), double(held)); // the toggle's next step starts here
            QCOMPARE(rt_f64(p, 436), double(held)); // the state drawn
            QCOMPARE(int(m_peer.map()->tab_bits[2]), held);
        }
    }
};

QTEST_GUILESS_MAIN(TestPartWrites)
#include "tst_partwrites.moc"
