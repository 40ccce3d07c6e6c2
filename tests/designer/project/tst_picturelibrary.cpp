// The project picture library's records of picture files and their names.
#include "project/gifframes.h"
#include "project/picturelibrary.h"
#include "project/projectsettingsstream.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A GIF of one 1 x 1 frame, padded after its trailer to `size` bytes.
QByteArray gifOfSize(qint64 size)
{
    QByteArray out = QByteArray("GIF89a") + QByteArray::fromHex("01000100800000")
        + QByteArray::fromHex("ff000000ff00") + QByteArray::fromHex("21f904000a000000")
        + QByteArray::fromHex("2c000000000100010000") + QByteArray::fromHex("0202440100")
        + char(0x3b);
    // The zero bytes make up the length to exactly `size`, so the same one-frame picture can stand
    // on either side of the size limit. `size` must not be less than the picture's own length.
    out.append(QByteArray(int(size - out.size()), '\0'));
    return out;
}

QByteArray png()
{
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return bytes;
}

} // namespace

class TestPictureLibrary : public QObject
{
    Q_OBJECT
private slots:
    // Names are random, so many are drawn. Position 15, for instance, must hold one of the first
    // 23 characters of the alphabet, and a length beyond the 37 characters is cut to 37.
    void generatedNames()
    {
        const QString alphabet = QStringLiteral("1234567890_abcdefghijklmnopqrstuvwxyz");
        for (int i = 0; i < 500; ++i) {
            const QString name = makeRandomName(16);
            QCOMPARE(name.size(), 16);
            for (int k = 0; k < name.size(); ++k) {
                const int at = int(alphabet.indexOf(name.at(k)));
                QVERIFY(at >= 0);
                // The k-th character comes from the first 38 - k (the first: all 37).
                QVERIFY(at < (k == 0 ? 37 : 38 - k));
            }
        }
        QCOMPARE(makeRandomName(40).size(), 37);
    }

    // 1048576 bytes, 1024 x 1024, is the last size taken for a GIF; one byte more is refused. The
    // error is held as an int, so records() casts the library's result before it compares.
    void records_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("type");
        QTest::newRow("GIF of exactly 1 MiB")
            << "run.gif" << gifOfSize(1048576) << int(PictureLibrary::FileError::None) << "GIF";
        QTest::newRow("GIF of 1 MiB and a byte")
            << "run.gif" << gifOfSize(1048577) << int(PictureLibrary::FileError::TooLarge) << "";
        // Kept as the picture it is, where an empty record would show nothing.
        QTest::newRow("picture without a suffix")
            << "lamp" << png() << int(PictureLibrary::FileError::None) << "PNG";
        QTest::newRow("no picture without a suffix")
            << "notes" << QByteArray("text") << int(PictureLibrary::FileError::NotAPicture) << "";
    }
    void records()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        QFETCH(QString, type);
        QTemporaryDir dir;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the library reads it, so that all bytes are on disk.
        file.close();
        PicLibInfo record;
        QCOMPARE(int(PictureLibrary::fromFile(file.fileName(), record)), error);
        // The record is not looked at after a refusal; the type column is empty there.
        if (error != int(PictureLibrary::FileError::None))
            return;
        QCOMPARE(record.sType, type);
        QCOMPARE(record.sFileName, name);
        QVERIFY(!record.data.isEmpty());
        // The padded GIF is recognised by its single frame, the PNG by the 5 x 3 pixels png() gave
        // it.
        if (type == QLatin1String("GIF"))
            QCOMPARE(GifFrames::count(record.data), 1u);
        else
            QCOMPARE(QSize(record.nWidth, record.nHeight), QSize(5, 3));
    }
};

QTEST_MAIN(TestPictureLibrary)
#include "tst_picturelibrary.moc"
