/*
 * Drives recipe transfers between the panel runtime and a simulated PLC on a pseudo-terminal, and
 * checks the bytes on the line against the recipe registers in both directions. For a data row the
 * peer is started and its slave name exported, then a project with one recipe group is written and
 * the runtime started on it; setting a local bit triggers the transfer. The peer answers in real
 * time on its own thread while the test moves the runtime's clock by hand, so the clock helper has
 * to keep the two in step. Teardown stops the runtime before the peer.
 */
#include "link_fixture.h"

#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_link.h>
#include <rt_linktest.h>
#include <rt_testapi.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

// A PLC of family 2 at the far end of a pseudo-terminal, speaking the frames
// of the tests' own family-2 library (plc_family2.c): it keeps what it is
// sent and answers every read with the bytes it was given.
class Family2Peer
{
public:
    // One request as taken off the line. The address and the two lengths travel high byte first;
    // count is in the area's own unit, while data holds the raw payload bytes.
    struct Frame
    {
        char op = 0, area = 0;
        int32_t address = 0;
        int count = 0;
        QByteArray data;
    };

    ~Family2Peer() { stop(); }
    // Opens the pseudo-terminal and starts the answering thread. The frames of the previous row
    // are dropped without the lock, which works only because no thread is running yet. On failure
    // the master may stay open until stop() closes it.
    bool start()
    {
        m_frames.clear();
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return false;
        m_name = ptsname(m_master);
        // The slave is opened briefly just to make the line raw; otherwise the terminal layer
        // could echo, buffer or translate binary bytes such as 0x0D. The setting outlives this
        // close because the master stays open.
        int s = open(m_name.c_str(), O_RDWR | O_NOCTTY);
        if (s >= 0) {
            termios t;
            tcgetattr(s, &t);
            cfmakeraw(&t);
            tcsetattr(s, TCSANOW, &t);
            close(s);
        }
        m_stop = false;
        m_thread = std::thread([this] { run(); });
        return true;
    }
    // Can be called twice, as cleanup() and the destructor do. The thread is joined before the
    // descriptor is closed, so run() never polls a closed or reused one.
    void stop()
    {
        if (m_thread.joinable()) {
            m_stop = true;
            m_thread.join();
        }
        if (m_master >= 0)
            close(m_master);
        m_master = -1;
    }
    const char* slaveName() const { return m_name.c_str(); }
    void setReadBytes(const QByteArray& bytes)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_readBytes = bytes;
    }
    // Returns a copy taken under the lock, so the caller can inspect it while the thread goes on
    // appending.
    QList<Frame> frames()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_frames;
    }

private:
    void run()
    {
        QByteArray in;
        while (!m_stop) {
            pollfd p { m_master, POLLIN, 0 };
            // The 20 ms limit lets the loop notice m_stop on a silent line, which bounds how long
            // stop() waits in join().
            if (poll(&p, 1, 20) <= 0)
                continue;
            char buf[512];
            const ssize_t n = read(m_master, buf, sizeof buf);
            // On Linux a read from the master fails while nobody has the slave open, so an error
            // here means try again, not end.
            if (n <= 0)
                continue;
            in.append(buf, int(n));
            // A frame is 12 header bytes, the payload and one closing byte, so 13 is the size
            // without payload and a payload of 3 makes 16. An incomplete frame stays in the buffer
            // until more bytes arrive, and several frames in one read are handled in turn.
            while (in.size() >= 13) {
                // Going through uint8_t matters where char is signed: 0xAB would otherwise become
                // negative and spoil the shifts and ORs below.
                const auto u = [&](int i) { return int(uint8_t(in[i])); };
                const int len = u(10) << 8 | u(11);
                if (in.size() < 13 + len)
                    break;
                Frame f;
                f.op = in[1];
                f.area = in[2];
                f.address = int32_t(uint32_t(u(4)) << 24 | uint32_t(u(5)) << 16
                    | uint32_t(u(6)) << 8 | uint32_t(u(7)));
                f.count = u(8) << 8 | u(9);
                f.data = in.mid(12, len);
                in.remove(0, 13 + len);
                QByteArray answer;
                {
                    std::lock_guard<std::mutex> hold(m_lock);
                    m_frames.append(f);
                    if (f.op == 'R') {
                        // Area 'D' asks for bytes, the others for words: a count of 2 wants 2
                        // bytes from 'D' but 4 from 'v'. Too few prepared bytes are filled up with
                        // zeros, so the reply has the length asked for.
                        const int want = f.area == 'D' ? f.count : 2 * f.count;
                        answer = m_readBytes.left(want);
                        answer.append(want - answer.size(), '\0');
                    }
                }
                // The header is prepended back to front. The bytes 11 22 ff leave as 68 00 03 11
                // 22 ff 16, and a write, which has no data to return, is answered with 68 00 00
                // 16.
                answer.prepend(char(answer.size()));
                answer.prepend(char(answer.size() >> 8));
                answer.prepend('\x68');
                answer.append('\x16');
                // the whole answer in one write: family 2 takes a reply as
                // whole when it arrives
                if (write(m_master, answer.constData(), size_t(answer.size())) < 0)
                    break;
            }
        }
    }

    int m_master = -1;
    std::string m_name;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    // Guards m_readBytes and m_frames, which the test and the peer's thread share. m_master needs
    // no lock because it changes only while the thread is not running.
    std::mutex m_lock;
    QByteArray m_readBytes;
    QList<Frame> m_frames;
};

// Recipes written to and read from a PLC of protocol family 2, whose area
// 'D' counts single bytes and whose other word areas count bytes two to a
// word: the recipe registers go out and come back in that family's layout.
class TestFamily2Recipes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_program; // program folder: our library and the glyph file
    QScopedPointer<QTemporaryDir> m_dir;
    Family2Peer m_peer;

    static constexpr int kRecipeSize = 225288;

    // A group of one recipe of `values` values of a data type, written to
    // and read from the area at address 100 of port 1.
    static QByteArray recipeFile(char area, int type, int values)
    {
        QByteArray r(kRecipeSize, '\0');
        r[0] = 1;
        r[2] = 1;
        r[3] = char(type);
        r[4] = r[5] = 1;
        r[8] = char(values);
        // The group holds two address records, at 32 and 68, and both get the same target, so one
        // file serves the write and the read tests.
        for (int at : { 32, 68 }) {
            r[at] = 1; // port 1
            r[at + 1] = area;
            r[at + 2] = 1;
            r[at + 8] = 100;
        }
        return r;
    }

    void start(char area, int type, int values)
    {
        // Replacing the pointer deletes the folder of the previous row, so the runtime using it
        // must have been stopped, as cleanup() does.
        m_dir.reset(new QTemporaryDir);
        rt_fixture_t* f = rt_fixture_new();
        setModbusPort(rt_fixture_system(f), 2, 0); // Siemens_S7_200
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        QCOMPARE(rt_fixture_write(f, m_dir->path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        // QFile does not create folders, so this has to follow rt_fixture_write(), which leaves
        // the compile folder behind; it also has to precede rt_test_start().
        QFile file(m_dir->path() + "/compile/Recipe.dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(recipeFile(area, type, values)), qint64(kRecipeSize));
        file.close();
        QCOMPARE(rt_test_start(m_dir->path().toUtf8().constData(),
                     m_program.path().toUtf8().constData(), 800, 480, 1),
            1);
        run(500);
    }

    // Moves the clock on; a frame on the line gets its answer first.
    static void run(int virtualMs)
    {
        // Time moves in whole steps of 24 ms, so 500 becomes 21 steps or 504 ms. Before a step the
        // loop waits while a read or write is under way and not complete, because virtual time
        // would otherwise run on while the answer is still travelling in real time. The wait ends
        // after 2 real seconds, so a missing answer cannot hang the test.
        for (int t = 0; t < virtualMs; t += 24) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            for (;;) {
                rt_port_t* p = rt_port(1);
                pthread_mutex_lock(&p->lock);
                const bool open
                    = (p->link[PL_READING] || p->link[PL_WRITING]) && !p->link[PL_COMPLETE];
                // The lock is released before sleeping so that the port's other users can get in
                // and complete the request.
                pthread_mutex_unlock(&p->lock);
                if (!open || std::chrono::steady_clock::now() > until)
                    break;
                usleep(200);
            }
            rt_test_advance(24);
            usleep(500);
        }
    }

    template <typename F> static bool runUntil(F cond, int virtualMs)
    {
        // Checks the condition before every step and once more at the end, so a change made by the
        // last step still counts.
        for (int t = 0; t < virtualMs && !cond(); t += 24)
            run(24);
        return cond();
    }

    // Index of the first recipe register. Types 1, 3 and 4 start at 2 and take two registers a
    // value, the others start at 1 and take one; the tests also use the result to tell the widths
    // apart, so 4 registers of type 1 are 2 values.
    static int firstRegister(int type) { return type == 1 || type == 3 || type == 4 ? 2 : 1; }

private slots:
    void initTestCase()
    {
        // one program folder for the whole run: the panel keeps a library
        // loaded by its path
        QVERIFY(m_program.isValid());
        QVERIFY(QDir(m_program.path()).mkpath("PlcDll"));
        const QString lib = m_program.path() + "/PlcDll/Siemens_S7_200.so";
        QVERIFY(QFile::copy(PW_FAMILY2_LIBRARY, lib));
        QVERIFY(QFile::setPermissions(lib,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        const QString firmware = qEnvironmentVariable("PANELWEFT_PROGRAM_DIR") + "/Firmware";
        // The runtime gets this folder as its program folder, so the firmware of the real one is
        // linked in beside the test library.
        QVERIFY(QFile::link(firmware, m_program.path() + "/Firmware"));
    }
    void init()
    {
        QVERIFY(m_peer.start());
        qputenv("PANELWEFT_COM1", QByteArray(m_peer.slaveName()));
    }
    void cleanup()
    {
        rt_test_stop();
        m_peer.stop();
        qunsetenv("PANELWEFT_COM1");
    }

    void writeToThePlc_data()
    {
        QTest::addColumn<char>("area");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("registers");
        QTest::addColumn<QByteArray>("bytes");
        // In these rows a register goes out low byte first: 0x1234 becomes 34 12 in a word area,
        // and just 34 in 'D'. The registers hold a 32-bit value low word first, so 0x5678, 0x1234
        // is 0x12345678; area 'R' swaps the words to 34 12 78 56.
        QTest::newRow("16-bit, byte area D: a byte a value")
            << 'D' << 0 << QList<int> { 0x1234, 0x00AB, 0x0102 } << QByteArray::fromHex("34ab02");
        QTest::newRow("16-bit, word area v")
            << 'v' << 2 << QList<int> { 0x1234, 0xABCD } << QByteArray::fromHex("3412cdab");
        QTest::newRow("32-bit, byte area D: lowest byte and a zero")
            << 'D' << 1 << QList<int> { 0x5678, 0x1234, 0x00FF, 0x0000 }
            << QByteArray::fromHex("7800ff00");
        QTest::newRow("32-bit, area R: high word first")
            << 'R' << 3 << QList<int> { 0x5678, 0x1234, 0x0002, 0x0001 }
            << QByteArray::fromHex("3412785601000200");
        QTest::newRow("32-bit, area v: low word first")
            << 'v' << 1 << QList<int> { 0x5678, 0x1234 } << QByteArray::fromHex("78563412");
        QTest::newRow("float, counters c: low word first")
            << 'c' << 4 << QList<int> { 0x0000, 0x3F80 } << QByteArray::fromHex("0000803f");
    }
    void writeToThePlc()
    {
        QFETCH(char, area);
        QFETCH(int, type);
        QFETCH(QList<int>, registers);
        QFETCH(QByteArray, bytes);
        const int first = firstRegister(type);
        start(area, type, first == 2 ? int(registers.size()) / 2 : int(registers.size()));
        // The registers are filled before the bit is set, since setting it starts the transfer of
        // what they hold.
        for (int k = 0; k < registers.size(); ++k)
            RWIWord[first + k] = uint16_t(registers[k]);
        rt_test_set_local_bit(3990, 1); // the recipe to the PLC
        QVERIFY(runUntil([this] { return !m_peer.frames().isEmpty(); }, 3000));
        // Only the first frame is checked, so the recipe has to be the first thing the runtime
        // sends on this port.
        const Family2Peer::Frame f = m_peer.frames().first();
        QCOMPARE(int(f.op), int('W'));
        QCOMPARE(int(f.area), int(area));
        QCOMPARE(f.address, 100);
        QCOMPARE(f.count, int(registers.size()));
        QCOMPARE(f.data.toHex(), bytes.toHex());
    }

    void readFromThePlc_data()
    {
        QTest::addColumn<char>("area");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("registers");
        // Here the high byte comes first, unlike in the write rows: 12 34 is read as 0x1234. In
        // 'D' one byte fills one register, and for 'R' the words 1234 5678 end up as 0x5678,
        // 0x1234.
        QTest::newRow("16-bit, byte area D: a register a byte")
            << 'D' << 0 << QByteArray::fromHex("1122ff") << QList<int> { 0x11, 0x22, 0xFF };
        QTest::newRow("16-bit, word area v")
            << 'v' << 0 << QByteArray::fromHex("1234abcd") << QList<int> { 0x1234, 0xABCD };
        QTest::newRow("32-bit, byte area D")
            << 'D' << 1 << QByteArray::fromHex("7800ff00") << QList<int> { 0x78, 0x00, 0xFF, 0x00 };
        QTest::newRow("32-bit, area R: high word first")
            << 'R' << 3 << QByteArray::fromHex("1234567800010002")
            << QList<int> { 0x5678, 0x1234, 0x0002, 0x0001 };
        QTest::newRow("32-bit, area v: low word first")
            << 'v' << 1 << QByteArray::fromHex("56781234") << QList<int> { 0x5678, 0x1234 };
    }
    void readFromThePlc()
    {
        QFETCH(char, area);
        QFETCH(int, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, registers);
        const int first = firstRegister(type);
        m_peer.setReadBytes(bytes);
        start(area, type, first == 2 ? int(registers.size()) / 2 : int(registers.size()));
        rt_test_set_local_bit(3991, 1); // the recipe from the PLC
        QVERIFY(runUntil([this] { return !m_peer.frames().isEmpty(); }, 3000));
        // The peer records a frame before it sends the answer, so seeing the frame does not mean
        // the registers are filled; this gives the reply time to arrive and be stored.
        run(500);
        const Family2Peer::Frame f = m_peer.frames().first();
        QCOMPARE(int(f.op), int('R'));
        QCOMPARE(int(f.area), int(area));
        QCOMPARE(f.address, 100);
        QCOMPARE(f.count, int(registers.size()));
        QList<int> got;
        for (int k = 0; k < registers.size(); ++k)
            got << RWIWord[first + k];
        QCOMPARE(got, registers);
    }
};

QTEST_GUILESS_MAIN(TestFamily2Recipes)
#include "tst_family2recipes.moc"
