/*
 * Sends real requests to the runtime's slave port and checks both the answer the master receives
 * and what reaches local memory. Each case starts its own runtime: init() keeps the master end of
 * a pseudo-terminal for libmodbus and names the other end in PANELWEFT_COM1 before the runtime
 * starts. Requests go through call(), because libmodbus blocks until an answer arrives while the
 * runtime needs pumping to give one. Refused requests are checked too, by libmodbus's errno or by
 * the raw exception frame.
 */
#include "link_fixture.h"

#include <rt_fixture.h>
#include <rt_linktest.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

// The panel as a Modbus RTU slave: a libmodbus master on a pseudo-terminal
// reads and writes the panel's own registers, inside the range it may reach.
class TestModbusSlave : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    int m_fd = -1;
    modbus_t* m_ctx = nullptr;
    int m_errno = 0; // errno of the master's last call

    // Runs one master call on a thread while the runtime's clock moves.
    template <typename F> int call(F f)
    {
        int rc = -2;
        std::atomic<bool> done { false };
        std::thread t([&] {
            rc = f(m_ctx);
            // errno belongs to the thread that made the call, so it is copied here; the test's own
            // thread would not see it.
            m_errno = errno;
            done = true;
        });
        // Stops pumping as soon as the call returns, and after 400 rounds at the latest. The join
        // then waits for libmodbus, whose own response timeout turns silence into -1.
        for (int i = 0; i < 400 && !done; ++i)
            pump(24);
        t.join();
        return rc;
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_fd = posix_openpt(O_RDWR | O_NOCTTY);
        // The other end can be opened only after grantpt() and unlockpt().
        QVERIFY(m_fd >= 0 && grantpt(m_fd) == 0 && unlockpt(m_fd) == 0);
        qputenv("PANELWEFT_COM1", QByteArray(ptsname(m_fd)));
        // The device name is a placeholder: modbus_connect() is never called, so nothing opens it
        // or applies these line settings. The context uses the descriptor set below.
        m_ctx = modbus_new_rtu("/dev/null", 115200, 'N', 8, 1);
        modbus_set_slave(m_ctx, 1);
        modbus_set_socket(m_ctx, m_fd);
        modbus_set_response_timeout(m_ctx, 2, 0);
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f), 1, 3); // Modbus_RTU_Slaver
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        QCOMPARE(rt_fixture_write(f, m_dir->path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        QCOMPARE(rt_test_start(m_dir->path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1),
            1);
        pump(2100);
    }
    void cleanup()
    {
        rt_test_stop();
        // modbus_free() does not close the descriptor, so m_fd is closed separately.
        modbus_free(m_ctx);
        m_ctx = nullptr;
        close(m_fd);
        qunsetenv("PANELWEFT_COM1");
    }

    void answersFromLocalMemory()
    {
        rt_test_set_local_word(10, 0x1111);
        rt_test_set_local_word(11, 0x2222);
        rt_test_set_local_word(12, 0x3333);
        rt_test_set_local_bit(5, 1);
        uint16_t regs[3] = {};
        // Protocol addresses equal local word numbers, with no offset of one: address 10 reads
        // word 10, and regs[2] is word 12.
        QCOMPARE(call([&](modbus_t* c) { return modbus_read_registers(c, 10, 3, regs); }), 3);
        QCOMPARE(regs[0], uint16_t(0x1111));
        QCOMPARE(regs[2], uint16_t(0x3333));
        uint8_t bits[8] = {};
        QCOMPARE(call([&](modbus_t* c) { return modbus_read_bits(c, 0, 8, bits); }), 8);
        QCOMPARE(int(bits[5]), 1);
        QCOMPARE(int(bits[4]), 0);
        QCOMPARE(call([](modbus_t* c) { return modbus_write_register(c, 20, 0x4242); }), 1);
        QCOMPARE(rt_test_local_word(20), uint16_t(0x4242));
        const uint16_t many[2] = { 7, 8 };
        QCOMPARE(call([&](modbus_t* c) { return modbus_write_registers(c, 30, 2, many); }), 2);
        // Address 30 takes the 7 and word 31 the 8, so this checks that the write went past its
        // first register.
        QCOMPARE(rt_test_local_word(31), uint16_t(8));
        QCOMPARE(call([](modbus_t* c) { return modbus_write_bit(c, 9, 1); }), 1);
        QCOMPARE(int(rt_test_local_bit(9)), 1);
    }

    void systemRegistersAreOutOfReach()
    {
        uint16_t regs[2] = {};
        QCOMPARE(call([&](modbus_t* c) { return modbus_read_registers(c, 3930, 2, regs); }), -1);
        QCOMPARE(m_errno, int(EMBXILADD));
        QCOMPARE(call([](modbus_t* c) { return modbus_write_register(c, 3999, 1); }), -1);
        QCOMPARE(m_errno, int(EMBXILADD));
        QCOMPARE(call([](modbus_t* c) { return modbus_write_bit(c, 3999, 1); }), -1);
        // The refused write must also have left the bit unchanged.
        QCOMPARE(int(rt_test_local_bit(3999)), 0);
    }

    // A function the panel does not serve is illegal whatever follows its
    // code; a served one with too short a body has an illegal value.
    void functionsNotServed_data()
    {
        QTest::addColumn<QByteArray>("pdu");
        QTest::addColumn<int>("exception");
        const QByteArray body20(20, '\x5A');
        QTest::newRow("unknown, no body") << QByteArray("\x41", 1) << 1;
        // The explicit length keeps the zero bytes, which would otherwise end the string.
        QTest::newRow("unknown, short body") << QByteArray("\x41\x00\x01", 3) << 1;
        QTest::newRow("unknown, long body") << QByteArray("\x41", 1) + body20 << 1;
        QTest::newRow("report server id, no body") << QByteArray("\x11", 1) << 1;
        QTest::newRow("diagnostics, short body") << QByteArray("\x08\x00\x00", 3) << 1;
        QTest::newRow("read and write, long body") << QByteArray("\x17", 1) + body20 << 1;
        // Function 3 needs four bytes after its code, address and count; only the address is here.
        QTest::newRow("read registers, short body") << QByteArray("\x03\x00\x0A", 3) << 3;
    }
    void functionsNotServed()
    {
        QFETCH(QByteArray, pdu);
        QFETCH(int, exception);
        const QByteArray request = QByteArray(1, '\x01') + pdu; // station 1
        uint8_t answer[MODBUS_RTU_MAX_ADU_LENGTH] = {};
        // The raw calls allow malformed requests: libmodbus appends the CRC and returns the
        // answer's length, so an exception arrives as a frame and not as -1.
        const int rc = call([&](modbus_t* c) {
            if (modbus_send_raw_request(
                    c, reinterpret_cast<const uint8_t*>(request.constData()), int(request.size()))
                < 0)
                return -1;
            return modbus_receive_confirmation(c, answer);
        });
        QCOMPARE(rc, 5); // station, function | 0x80, exception code, CRC
        QCOMPARE(int(answer[0]), 1);
        // For example, function 0x03 is answered with 0x83, and 0x41 with 0xC1.
        QCOMPARE(int(answer[1]), int(uint8_t(pdu[0]) | 0x80));
        QCOMPARE(int(answer[2]), exception);
        // the panel still serves what it knows
        uint16_t reg = 0;
        rt_test_set_local_word(10, 0x0BAD);
        QCOMPARE(call([&](modbus_t* c) { return modbus_read_registers(c, 10, 1, &reg); }), 1);
        QCOMPARE(reg, uint16_t(0x0BAD));
    }
};

QTEST_GUILESS_MAIN(TestModbusSlave)
#include "tst_modbusslave.moc"
