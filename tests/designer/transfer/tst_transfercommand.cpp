// The 32-byte command packet, the byte sum and the file digest.
#include "transfer/filedigest.h"
#include "transfer/transfercommand.h"
#include "transfer/usblink.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

class TestTransferCommand : public QObject
{
    Q_OBJECT

    static QByteArray packet(quint8 code, const QByteArray& params)
    {
        QByteArray b = QByteArray("VorlaneStudioKiss") + char(code) + params;
        b.append(QByteArray(32 - b.size(), '\0'));
        return b;
    }

private slots:
    void layout_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("end") << TransferCommand(0x35).bytes() << packet(0x35, {});
        auto counter = [](int n) {
            TransferCommand c(0x0B);
            c.setCounter(18, n);
            return c.bytes();
        };
        QTest::newRow("segment 0") << counter(0) << packet(0x0B, QByteArray(2, '\0'));
        QTest::newRow("segment 10") << counter(10) << packet(0x0B, QByteArray("\x01\x00", 2));
        QTest::newRow("segment 123") << counter(123) << packet(0x0B, QByteArray("\x0c\x03", 2));
        TransferCommand fw(0x69);
        fw.setLE32(21, 70000);
        QTest::newRow("firmware 70000")
            << fw.bytes() << packet(0x69, QByteArray("\0\0\0\x70\x11\x01\x00", 7));
        QTest::newRow("clock 2030-12-31 23:59:58 Tuesday")
            << TransferCommand::clock(2030, 12, 31, 23, 59, 58, 2).bytes()
            << packet(0x29, QByteArray("\x1e\x0c\x1f\x17\x3b\x3a\x02", 7));
        TransferCommand be(0x0F);
        be.setBE32(20, 262144);
        QTest::newRow("big-endian length")
            << be.bytes() << packet(0x0F, QByteArray("\0\0\0\x04\0\0", 6));
        TransferCommand pw(0x37);
        pw.setBytes(18, "abcdefghijkl", 10);
        QTest::newRow("password cut at 10") << pw.bytes() << packet(0x37, QByteArray("abcdefghij"));
    }
    void layout()
    {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, expected);
        QCOMPARE(built.size(), 32);
        QCOMPARE(built.toHex(' '), expected.toHex(' '));
    }

    void byteSum()
    {
        const char ff[] = { char(0xFF), 0x01 };
        QCOMPARE(UsbLink::byteSum(2, ff), 256u);
        QCOMPARE(UsbLink::byteSum(0, ff), 0u);
        QByteArray img(258, '\0');
        img[0] = char(0xFF);
        img[1] = char(0xFF);
        img[2] = 5;
        QCOMPARE(UsbLink::byteSum(img.size(), img.constData()), 515u);
    }

    void digest()
    {
        QTemporaryDir dir;
        for (int size : { 0, 4096, 4097 }) {
            const QString path = dir.filePath(QString::number(size));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray bytes(size, 'x');
            f.write(bytes);
            f.close();
            const QByteArray md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
            QCOMPARE(fileMd5(path), md5);
            QVERIFY(fileDigestMatches(md5, path));
            QVERIFY(!fileDigestMatches(md5.left(15), path));
        }
        QVERIFY(fileMd5(dir.filePath("missing")).isEmpty());
        QVERIFY(!fileDigestMatches(QByteArray(), dir.filePath("0")));
    }

    // Without a library every operation fails and nothing waits long.
    void noLibrary()
    {
        UsbLink link(7);
        QVERIFY(!link.hasLibrary());
        QCOMPARE(link.usbWrite("x", 1), 0);
        QCOMPARE(link.readAck(), -1);
        QVERIFY(!link.sendEndCommand());
    }
};

QTEST_GUILESS_MAIN(TestTransferCommand)
#include "tst_transfercommand.moc"
