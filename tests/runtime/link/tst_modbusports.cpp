#include "link_fixture.h"

#include <rt_actions.h>
#include <rt_convert.h>
#include <rt_fixture.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

// Line settings and port modes of the link against libmodbus peers on
// pseudo-terminals: an unusual line speed, a reply that arrives in one read of
// 14 bytes, and pass-through from a master on port 1 to a PLC on port 2.
class TestModbusPorts : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;

    // Port settings at 0x854 (port 1) or 0x868 (port 2), station table at
    // 0x1282 or 0x1304.
    static void setPort(uint8_t* sys, int port, int family, int model, int com, int baudCode)
    {
        uint8_t* p = sys + (port == 2 ? 0x868 : 0x854);
        memset(p, 0, 20);
        p[1] = uint8_t(baudCode);
        p[3] = 1;
        p[4] = 32;
        p[6] = 1;
        p[7] = 12;
        p[8] = 3;
        p[10] = uint8_t(family);
        p[11] = uint8_t(model);
        p[16] = 200;
        uint8_t* st = sys + (port == 2 ? 0x1304 : 0x1282);
        memset(st, 0, 130);
        st[0] = 1;
        st[1] = uint8_t(port); // 256 or 512 + station 1
        st[126] = uint8_t(com);
        st[128] = 1;
    }

    void start(const LinkFiles& files, void (*ports)(uint8_t*))
    {
        rt_fixture_t* f = rt_fixture_new();
        ports(rt_fixture_system(f));
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        QCOMPARE(rt_fixture_write(f, m_dir->path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        QVERIFY(files.write(m_dir->path()));
        QCOMPARE(rt_test_start(m_dir->path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1),
            1);
        pump(2100);
    }

    static rt_test_port_info_t info(int port)
    {
        rt_test_port_info_t i;
        rt_test_port_info(port, &i);
        return i;
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_peer.start());
    }
    void cleanup()
    {
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
        qunsetenv("PANELWEFT_COM2");
    }

    // Baud code 8 has no termios constant: the line is set through termios2.
    void lineAt187500Baud()
    {
        qputenv("PANELWEFT_COM1", QByteArray(m_peer.slaveName()));
        m_peer.map()->tab_registers[0] = 0x1234;
        LinkFiles files;
        files.addTransmission(1, 1, 100, 1, 'D', 1, 0, 'W', 300);
        start(files, [](uint8_t* sys) { setPort(sys, 1, 1, 2, 0, 8); });
        QCOMPARE(info(1).status[0], '\0');
        QCOMPARE(info(1).line_baud, 187500);
        rt_test_set_local_bit(100, 1);
        QVERIFY(pumpUntil([] { return rt_test_local_word(300) == 0x1234; }, 3000));
    }

    // 72 coils come back as 14 bytes, most often in one read: the reply is
    // whole on its expected length, whatever the size of the read.
    void fourteenByteReplyInOneRead()
    {
        qputenv("PANELWEFT_COM1", QByteArray(m_peer.slaveName()));
        for (int i = 0; i < 72; ++i)
            m_peer.map()->tab_bits[i] = uint8_t(i % 5 == 0);
        LinkFiles files;
        files.addReadBlock('0', 1, 0, 1, 9, 1); // nine units of 8 coils
        start(files, [](uint8_t* sys) { setPort(sys, 1, 1, 2, 0, 7); });
        QVERIFY(pumpUntil([] { return info(1).replies_good >= 5; }, 3000));
        QCOMPARE(info(1).timeouts, 0u);
        QCOMPARE(info(1).replies_bad, 0u);
    }

    // A master on port 1 talks through the panel to the PLC on port 2 and
    // gets the PLC's answer back.
    void passThroughFromAMasterOnPort1()
    {
        int fd = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(fd >= 0 && grantpt(fd) == 0 && unlockpt(fd) == 0);
        qputenv("PANELWEFT_COM1", QByteArray(ptsname(fd)));
        qputenv("PANELWEFT_COM2", QByteArray(m_peer.slaveName()));
        m_peer.map()->tab_registers[10] = 0xCAFE;
        m_peer.map()->tab_registers[11] = 0x0042;
        start(LinkFiles(), [](uint8_t* sys) {
            setPort(sys, 1, 0, 1, 0, 7); // pass-through: the master's side
            setPort(sys, 2, 1, 2, 1, 7); // Modbus RTU towards the PLC
        });
        modbus_t* master = modbus_new_rtu("/dev/null", 115200, 'N', 8, 1);
        modbus_set_slave(master, 1);
        modbus_set_socket(master, fd);
        modbus_set_response_timeout(master, 3, 0);
        // one master call on a thread while the runtime's clock moves
        auto read = [master](int count, uint16_t* regs) {
            std::atomic<int> rc { -2 };
            std::thread t([&] { rc = modbus_read_registers(master, 10, count, regs); });
            for (int i = 0; i < 400 && rc == -2; ++i)
                pump(24);
            t.join();
            return int(rc);
        };
        uint16_t regs[2] = {};
        QCOMPARE(read(2, regs), 2);
        QCOMPARE(regs[0], uint16_t(0xCAFE));
        QCOMPARE(regs[1], uint16_t(0x0042));
        QCOMPARE(int(m_peer.requests), 1);
        // and again: the relay went back to waiting for the master
        m_peer.map()->tab_registers[10] = 7;
        QCOMPARE(read(1, regs), 1);
        QCOMPARE(regs[0], uint16_t(7));
        modbus_free(master);
        close(fd);
    }

    // 40 words read from the PLC on port 1, whose requests may be that long,
    // all reach the PLC on port 2, whose requests are cut to 32 words.
    void fortyWordsFromPortToPort()
    {
        ModbusPeer target;
        QVERIFY(target.start());
        qputenv("PANELWEFT_COM1", QByteArray(m_peer.slaveName()));
        qputenv("PANELWEFT_COM2", QByteArray(target.slaveName()));
        for (int k = 0; k < 40; ++k)
            m_peer.map()->tab_registers[k] = uint16_t(0x100 + k);
        LinkFiles files;
        files.addTransmission(1, 40, 100, 1, 'D', 1, 2, 'D', 51); // 4X1.. to 4X51..
        start(files, [](uint8_t* sys) {
            setPort(sys, 1, 1, 2, 0, 7);
            sys[0x854 + 4] = 40; // port 1 reads 40 words at once
            setPort(sys, 2, 1, 2, 1, 7);
        });
        rt_test_set_local_bit(100, 1);
        QVERIFY(pumpUntil([&] { return target.map()->tab_registers[89] == 0x100 + 39; }, 4000));
        for (int k = 0; k < 40; ++k)
            QCOMPARE(target.map()->tab_registers[50 + k], uint16_t(0x100 + k));
        rt_test_stop(); // before the target's line goes
        target.stop();
    }

    // A switch action asks for one pass over the read list; a momentary bit
    // queued with the repeat flag is released at its end.
    void readListPassReleasesMomentaryBits()
    {
        qputenv("PANELWEFT_COM1", QByteArray(m_peer.slaveName()));
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 4, 1);
        files.addReadBlock('D', 2, 0, 1, 4, 1); // port 2's: not asked on port 1
        files.addReadBlock('0', 1, 0, 1, 1, 1);
        start(files, [](uint8_t* sys) { setPort(sys, 1, 1, 2, 0, 7); });
        QVERIFY(pumpUntil([] { return info(1).replies_good >= 2; }, 2000));
        uint8_t a[36] = {};
        a[0] = 1;
        a[1] = '0';
        a[2] = 1;
        a[3] = 1;
        a[4] = 1;
        a[8] = 5;
        WriteValueBytes[0] = 1;
        QVERIFY(QueuePlcWrite(a, 0, 1));
        QCOMPARE(MomentaryCount, 1);
        QCOMPARE(int(MomentaryPending), 1);
        QVERIFY(pumpUntil([this] { return m_peer.map()->tab_bits[4] == 1; }, 2000));
        ReadPassEnabled = 1;
        ReadPassRequest = 1;
        QVERIFY(pumpUntil([] { return ReadPassRequest == 0; }, 2000));
        QCOMPARE(int(MomentaryPending), 0);
        // the read pass released the bit
        QVERIFY(pumpUntil([this] { return m_peer.map()->tab_bits[4] == 0; }, 2000));
        QCOMPARE(info(1).replies_bad, 0u);
        QCOMPARE(info(1).timeouts, 0u);
    }
};

QTEST_GUILESS_MAIN(TestModbusPorts)
#include "tst_modbusports.moc"
