// The three USB transfer stand-ins against the virtual panel over the local
// socket: the seven functions, their results, framing of long writes, and a
// panel that goes away.
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The entry points of one transfer library, looked up at run time. The libraries export the same
// functions under different prefixes, so one test body can drive them all through this table.
struct Lib
{
    void (*init)() = nullptr;
    void (*connect)() = nullptr;
    void (*disconnect)() = nullptr;
    int (*isconnected)() = nullptr;
    void (*clearOut)() = nullptr;
    int (*writeRaw)(const unsigned char*, int) = nullptr;
    int (*readRaw)(unsigned char*, int) = nullptr;

    // Prefix "PelUsb_" and name "writeRaw" look up PelUsb_writeRaw. A missing symbol resolves to
    // null and makes the result false; the pointers are called without further checks, so use them
    // only after true.
    bool load(QLibrary& lib, const QByteArray& prefix)
    {
        if (!lib.load())
            return false;
        auto fn = [&](const char* n) { return lib.resolve(prefix + n); };
        init = reinterpret_cast<void (*)()>(fn("init"));
        connect = reinterpret_cast<void (*)()>(fn("connect"));
        disconnect = reinterpret_cast<void (*)()>(fn("disconnect"));
        isconnected = reinterpret_cast<int (*)()>(fn("isconnected"));
        clearOut = reinterpret_cast<void (*)()>(fn("clear_outbuffer"));
        writeRaw = reinterpret_cast<int (*)(const unsigned char*, int)>(fn("writeRaw"));
        readRaw = reinterpret_cast<int (*)(unsigned char*, int)>(fn("readRaw"));
        return init && connect && disconnect && isconnected && clearOut && writeRaw && readRaw;
    }
    int write(const QByteArray& b)
    {
        return writeRaw(reinterpret_cast<const unsigned char*>(b.constData()), int(b.size()));
    }
};

// Builds a 32-byte block: the 17 characters of the text at 0 to 16, the code at 17 and zeros for
// the rest. The text's terminating zero is not copied.
QByteArray command(quint8 code)
{
    QByteArray c(32, '\0');
    memcpy(c.data(), "VorlaneStudioKiss", 17);
    c[17] = char(code);
    return c;
}

QString programDir()
{
    return QString::fromUtf8(qgetenv("PANELWEFT_PROGRAM_DIR"));
}

} // namespace

class TestUsbXfer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_panel;

    // Returns after the panel has printed its "ready" line, so that a connect right afterwards
    // does not race with its start. The device number 7 is what the handshake in exchange expects
    // back.
    void startPanel(const QStringList& extra = {})
    {
        m_panel.setProgram(programDir() + "/virtualpanel");
        m_panel.setArguments(QStringList { "--socket", m_dir.filePath("usb.sock"), "--store",
                                 m_dir.filePath("panel"), "--device", "7", "--quiet" }
            + extra);
        m_panel.start();
        QVERIFY(m_panel.waitForStarted());
        QVERIFY(m_panel.waitForReadyRead(5000));
        QVERIFY(m_panel.readLine().startsWith("ready"));
    }
    void stopPanel()
    {
        m_panel.terminate();
        m_panel.waitForFinished(5000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The libraries run inside this process, so the variables set here reach them. The short
        // time-out keeps the read that finds no data from holding up the test.
        qputenv("PANELWEFT_USB_SOCKET", m_dir.filePath("usb.sock").toUtf8());
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "500");
    }

    void exchange_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("Dunmoss") << "Dunmoss.so" << QByteArray("Usb_");
        QTest::newRow("Rellow") << "Rellow.so" << QByteArray("PelUsb_");
        QTest::newRow("OqaUsb") << "OqaUsb.so" << QByteArray("OqaUsb_");
    }
    // Takes one library through three stages in a fixed order: no panel, a running panel, and a
    // panel that has gone away.
    void exchange()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, prefix);
        QLibrary lib(programDir() + "/" + file);
        Lib u;
        QVERIFY2(u.load(lib, prefix), qPrintable(lib.errorString()));

        // No panel: nothing connects, writes fail with the device code.
        u.disconnect();
        u.init();
        u.connect();
        QCOMPARE(u.isconnected(), 0);
        QCOMPARE(u.write(command(0x35)), -5);

        startPanel();
        u.connect();
        u.clearOut();
        QCOMPARE(u.isconnected(), 1);
        // The handshake answers with the device number.
        QCOMPARE(u.write(command(0x31)), 1);
        unsigned char reply[32] = {};
        QCOMPARE(u.readRaw(reply, 32), 32);
        QCOMPARE(int(reply[0]), 7);
        // A file exchange; the file is far longer than one socket buffer.
        QByteArray data(3 * 1024 * 1024 + 7, '\0');
        // The step every 251 bytes keeps the pattern from repeating every 256, so lost or swapped
        // blocks show up: byte 0 is 0, while byte 256 is 1792 + 1, which is 1 in eight bits.
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i * 7 + i / 251);
        // The data goes out only after command 0x0A is acknowledged. The acknowledgement of 0x35
        // is awaited before the stored file is opened, so the comparison does not run while the
        // transfer is still under way.
        QCOMPARE(u.write(command(0x0A)), 1);
        unsigned char ack[4] = {};
        QCOMPARE(u.readRaw(ack, 4), 4);
        QCOMPARE(ack[0], 'O');
        QCOMPARE(u.write(data), 1);
        QCOMPARE(u.write(command(0x35)), 1);
        QCOMPARE(u.readRaw(ack, 4), 4);
        QCOMPARE(ack[0], 'O');
        QFile stored(m_dir.filePath("panel/SysPara.dat"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(stored.readAll() == data);
        // Nothing to read: 0 after the time-out.
        QCOMPARE(u.readRaw(ack, 4), 0);

        // The panel goes away: the link reports it.
        stopPanel();
        // The end of the panel may be noticed with a delay, so the state is polled instead of
        // being checked once.
        QTRY_COMPARE(u.isconnected(), 0);
        // One failing call is enough; the read is tried only if the write reported no error.
        QVERIFY(u.write(command(0x35)) < 0 || u.readRaw(ack, 4) < 0);
        u.disconnect();
        u.disconnect(); // safe when not connected
    }

    // A disconnect from another thread ends a read that waits.
    void disconnectBreaksWait()
    {
        QLibrary lib(programDir() + "/Rellow.so");
        Lib u;
        QVERIFY(u.load(lib, "PelUsb_"));
        // Far above the ten seconds allowed below, so a read that returns in time was ended by the
        // disconnect and not by the time-out.
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "20000");
        startPanel();
        // The library may still be loaded from an earlier test and keep its state, so any old link
        // is dropped first.
        u.disconnect();
        u.connect();
        QVERIFY(u.isconnected());
        QElapsedTimer t;
        t.start();
        QThread* breaker = QThread::create([&u] {
            // Gives the main thread time to enter readRaw before the link is cut.
            QThread::msleep(200);
            u.disconnect();
        });
        breaker->start();
        unsigned char buf[4];
        // A negative result tells a broken link from a time-out, which gives 0.
        QVERIFY(u.readRaw(buf, 4) < 0);
        QVERIFY(t.elapsed() < 10000);
        // The thread uses u by reference and must have ended before it is deleted and u goes out
        // of scope.
        breaker->wait();
        delete breaker;
        QCOMPARE(u.isconnected(), 0);
        stopPanel();
        // The variable holds for the whole process, so the value from initTestCase is put back for
        // later tests.
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "500");
    }
};

QTEST_GUILESS_MAIN(TestUsbXfer)
#include "tst_usbxfer.moc"
