#include "link_fixture.h"

#include <rt_fixture.h>
#include <rt_linktest.h>
#include <rt_testapi.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <unistd.h>

// The runtime as a Modbus RTU master through our protocol library, against a
// libmodbus slave on a pseudo-terminal.
class TestModbusLink : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    ModbusPeer m_peer;

    static QByteArray programDir() { return qgetenv("PANELWEFT_PROGRAM_DIR"); }

    // Writes a project whose port 1 speaks Modbus RTU and starts the runtime
    // until the port task has begun.
    void startRuntime(const LinkFiles& files, int retries = 3, int family = 1, int model = 2,
        QByteArray program = programDir(), int cycleTicks = 12)
    {
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f), family, model, retries, 200, cycleTicks);
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        QCOMPARE(rt_fixture_write(f, m_dir->path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        QVERIFY(files.write(m_dir->path()));
        QCOMPARE(
            rt_test_start(m_dir->path().toUtf8().constData(), program.constData(), 800, 480, 1), 1);
        pump(2100);
    }

    static rt_test_port_info_t info()
    {
        rt_test_port_info_t i;
        rt_test_port_info(1, &i);
        return i;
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

    void readsCoilsAndRegistersIntoLocalMemory()
    {
        for (int i = 0; i < 12; ++i)
            m_peer.map()->tab_bits[i] = uint8_t(i % 3 == 0);
        for (int i = 0; i < 10; ++i)
            m_peer.map()->tab_registers[i] = uint16_t(0x1000 + i);
        m_peer.map()->tab_input_registers[0] = 0xBEEF;
        m_peer.map()->tab_input_bits[5] = 1;
        LinkFiles files;
        // 0X1..0X12 -> LB200..; 4X1..4X10 -> LW300..; 3X1 -> LW320; 1X6 -> LB219
        files.addTransmission(0, 12, 100, 1, '0', 1, 0, 'B', 200);
        files.addTransmission(1, 10, 100, 1, 'D', 1, 0, 'W', 300);
        files.addTransmission(1, 1, 100, 1, 'A', 1, 0, 'W', 320);
        files.addTransmission(0, 8, 100, 1, '1', 1, 0, 'B', 214);
        // 4X51.00 .. 4X51.15 -> LB240..
        m_peer.map()->tab_registers[50] = 0xA005;
        files.addTransmission(0, 16, 100, 1, '2', 51 * 16, 0, 'B', 240);
        startRuntime(files);
        rt_test_set_local_bit(100, 1);
        // The transmissions take turns on the line, and one whose answer came
        // late is asked again after the others: wait for every one.
        const auto allIn = [] {
            for (int i = 0; i < 12; ++i) {
                if (rt_test_local_bit(200 + i) != (i % 3 == 0))
                    return false;
            }
            for (int i = 0; i < 10; ++i) {
                if (rt_test_local_word(300 + i) != 0x1000 + i)
                    return false;
            }
            return rt_test_local_word(320) == 0xBEEF && rt_test_local_bit(219) == 1
                && rt_test_local_bit(255) == 1;
        };
        QVERIFY(pumpUntil(allIn, 8000));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(int(rt_test_local_bit(200 + i)), int(i % 3 == 0));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(rt_test_local_word(300 + i), uint16_t(0x1000 + i));
        QCOMPARE(int(rt_test_local_bit(214 + 5)), 1);
        QCOMPARE(int(rt_test_local_bit(214 + 4)), 0);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(int(rt_test_local_bit(240 + i)), int(0xA005 >> i & 1));
        QCOMPARE(info().replies_bad, 0u);
        QVERIFY(info().status[0] == 0);
    }

    void writesAWordAndABit()
    {
        startRuntime(LinkFiles());
        QVERIFY(rt_test_queue_write(1, 'D', 1, 5, 1, 1234));
        QVERIFY(rt_test_queue_write(1, '0', 1, 3, 1, 1));
        m_peer.map()->tab_registers[7] = 0x00F0;
        QVERIFY(rt_test_queue_write(1, '2', 1, 8 * 16 + 2, 1, 1)); // 4X8.02
        QVERIFY(pumpUntil([this] { return m_peer.map()->tab_registers[7] == 0x00F4; }, 3000));
        QCOMPARE(m_peer.map()->tab_registers[4], uint16_t(1234));
        QCOMPARE(int(m_peer.map()->tab_bits[2]), 1);
        QCOMPARE(info().write_queue, 0);
        QCOMPARE(info().replies_bad, 0u);
    }

    // One new request per cycle and a cycle of at least its delay bound the
    // link's load, however fast the slave answers. Pumped tick by tick, so
    // every answer is in before virtual time moves on.
    void requestsLeaveOneCycleApart_data()
    {
        QTest::addColumn<int>("delay");
        QTest::newRow("12 ticks") << 12;
        QTest::newRow("25 ticks") << 25;
        QTest::newRow("100 ticks") << 100;
    }

    void requestsLeaveOneCycleApart()
    {
        QFETCH(int, delay);
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 4, 1);
        files.addReadBlock('D', 1, 0, 1, 4, 100);
        startRuntime(files, 3, 1, 2, programDir(), delay);
        const uint32_t first = info().frames;
        QVERIFY(pumpUntil([first] { return info().frames >= first + 12; }, 30 * 2 * delay, 2));
        uint32_t ticks[16];
        const int n = rt_test_port_send_ticks(1, ticks, 12);
        QCOMPARE(n, 12);
        uint32_t closest = UINT32_MAX;
        for (int i = 1; i < n; ++i)
            closest = qMin(closest, ticks[i] - ticks[i - 1]);
        QCOMPARE(closest, uint32_t(delay));
        QCOMPARE(info().replies_bad, 0u);
        QCOMPARE(info().timeouts, 0u);
    }

    void silentSlaveTimesOutFailsAndRecovers()
    {
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 4, 1);
        startRuntime(files, 3);
        QVERIFY(pumpUntil([] { return info().replies_good > 0; }, 1000));
        m_peer.mode = ModbusPeer::Mute;
        QVERIFY(pumpUntil([] { return info().failures > 0; }, 3000));
        // three tries of the same request, then the port fails. The slave
        // may have answered the first of them just before it fell silent: on
        // a loaded machine that reply can land after the virtual timeout, so
        // the slave's count is 2 or 3 while the panel's is exactly 3.
        QCOMPARE(info().timeouts, 3u);
        QVERIFY2(m_peer.unanswered >= 2 && m_peer.unanswered <= 3,
            qPrintable(QString::number(int(m_peer.unanswered))));
        QVERIFY(info().failed);
        QCOMPARE(rt_test_local_word(4014) & 1, 1); // station failure bit
        // paused: nothing is asked for about 2.4 s
        const int paused = m_peer.requests;
        pump(2000);
        QCOMPARE(int(m_peer.requests), paused);
        m_peer.mode = ModbusPeer::Answer;
        const uint32_t good = info().replies_good;
        QVERIFY(pumpUntil([good] { return info().replies_good > good; }, 3000));
        QCOMPARE(rt_test_local_word(4014) & 1, 0);
        QVERIFY(pumpUntil([] { return rt_test_local_bit(3997) == 1; }, 12000));
    }

    void garbledAndLateRepliesAreDroppedAndCounted()
    {
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 4, 1);
        files.addTransmission(1, 4, 100, 1, 'D', 1, 0, 'W', 400);
        m_peer.map()->tab_registers[0] = 77;
        m_peer.mode = ModbusPeer::Garble;
        startRuntime(files, 3);
        QVERIFY(pumpUntil([] { return info().replies_bad >= 3; }, 3000));
        QCOMPARE(info().replies_good, 0u);
        m_peer.lateDelayMs = 150;
        m_peer.mode = ModbusPeer::Late;
        // the damaged replies failed the port: the late ones meet its
        // time-outs once it polls again
        QVERIFY(pumpUntil([] { return info().timeouts > 0; }, 6000));
        m_peer.mode = ModbusPeer::Answer;
        usleep(200 * 1000);
        pump(3000); // a pause may follow the late replies
        rt_test_set_local_bit(100, 1);
        QVERIFY(pumpUntil([] { return rt_test_local_word(400) == 77; }, 10000));
    }

    void exceptionReplyIsRefused()
    {
        LinkFiles files;
        // 4X300 lies beyond the slave's 200 registers: exception 2
        files.addTransmission(1, 2, 100, 1, 'D', 300, 0, 'W', 500);
        startRuntime(files);
        rt_test_set_local_word(500, 0x5A5A);
        rt_test_set_local_bit(100, 1);
        QVERIFY(pumpUntil([] { return info().refusals > 0; }, 3000));
        QCOMPARE(info().timeouts, 0u); // the short answer completes at once
        QCOMPARE(info().failures, 0u); // an answer: the port is not failed
        QCOMPARE(rt_test_local_word(500), uint16_t(0x5A5A));
    }

    void missingLibraryMarksThePortFailed()
    {
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 4, 1);
        startRuntime(files, 3, 4, 2); // a Mitsubishi family: no library of ours
        pump(500);
        QCOMPARE(info().lib_state, -1);
        QVERIFY(info().failed);
        QVERIFY(QByteArray(info().status).startsWith("no protocol library for Mitsubishi_Fx2n"));
        QCOMPARE(int(m_peer.requests), 0);
    }

    void libraryWritableByOthersIsRefused()
    {
        QTemporaryDir prog;
        QVERIFY(QDir(prog.path()).mkpath("PlcDll"));
        const QString lib = prog.path() + "/PlcDll/Modbus_RTU.so";
        QVERIFY(QFile::copy(QString::fromUtf8(programDir()) + "/PlcDll/Modbus_RTU.so", lib));
        QVERIFY(
            QFile::setPermissions(lib, QFileDevice::Permissions(0x6666) | QFileDevice::ExeOwner));
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 4, 1);
        startRuntime(files, 3, 1, 2, prog.path().toUtf8());
        pump(500);
        QCOMPARE(info().lib_state, -1);
        QVERIFY(QByteArray(info().status).contains("refused: writable by others"));
        QCOMPARE(int(m_peer.requests), 0);
    }

    void portThatDoesNotOpenReportsIt()
    {
        qputenv("PANELWEFT_COM1", "/nonexistent/tty");
        LinkFiles files;
        files.addReadBlock('D', 1, 0, 1, 4, 1);
        startRuntime(files);
        QVERIFY(QByteArray(info().status).contains("GetCommState() Failed"));
        pump(500); // requests go nowhere, and nothing crashes
        QCOMPARE(int(m_peer.requests), 0);
    }
};

QTEST_GUILESS_MAIN(TestModbusLink)
#include "tst_modbuslink.moc"
