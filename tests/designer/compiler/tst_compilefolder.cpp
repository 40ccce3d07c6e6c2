// The compile folder and its one writer: whole writes or a failure, no folder
// made behind the compile's back, private permissions, the workspace lock,
// emptying a tree, and the panel's pixel form.
#include "compiler/compilefolder.h"
#include "compiler/picturebook.h"
#include "compiler/picturepack.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <sys/stat.h>

// Runs Qt Test cases against CompileFolder, PicturePack and PictureBook. Qt Test calls each
// private slot as a test, except that a slot whose name ends in _data first fills a table, and the
// slot without that ending then runs once per row, taking its values with QFETCH. The folder tests
// each work in their own temporary directory, so no state passes from one to the next. The pixel
// tests compare whole byte arrays, and the last test reads a binary table back at fixed offsets.
class TestCompileFolder : public QObject
{
    Q_OBJECT

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // The marker keeps an unreadable file apart from an empty one; without it, the check for
        // an emptied file would also pass if the file were gone.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void writeReplacesAndAppends()
    {
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        QVERIFY(folder.ensure());
        // With false as the last argument the data is appended. This backslash path, the slash
        // path below and the bare name further down must all reach the same file, so "xy" followed
        // by "z" reads back as "xyz".
        QVERIFY(folder.writeFile("compile\\A.dat", QByteArray("xy"), false)); // creates
        QVERIFY(folder.writeFile("compile/A.dat", QByteArray("z"), false));
        QCOMPARE(read(folder.path("A.dat")), QByteArray("xyz"));
        QVERIFY(folder.writeFile("A.dat", QByteArray(), true)); // length 0 empties
        QCOMPARE(read(folder.path("A.dat")), QByteArray());
        QVERIFY(!folder.failed());
    }

    void missingFolderFailsAndMakesNothing()
    {
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        // No ensure() comes first, so the compile folder does not exist and the write has to fail
        // rather than create it.
        QVERIFY(!folder.writeFile("compile/SysPara.dat", QByteArray(10, 'a'), true));
        QVERIFY(!QDir(folder.compileDir()).exists());
        QVERIFY(folder.failed());
        QVERIFY(folder.lastError().endsWith("SysPara.dat"));
        QVERIFY(folder.ensure()); // the next compile makes it again
        folder.clearError();
        QVERIFY(folder.writeFile("compile/SysPara.dat", QByteArray(10, 'a'), true));
    }

    void shortWriteFails()
    {
        // /dev/full takes the open and refuses every byte.
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full");
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        QVERIFY(folder.ensure());
        // The link gives the device an ordinary name inside the compile folder, so writeFile
        // reaches it by its usual path. Opening succeeds, so the failure can only come from
        // writing or flushing the bytes.
        QVERIFY(QFile::link("/dev/full", folder.path("Full.dat")));
        QVERIFY(!folder.writeFile("compile/Full.dat", QByteArray(5000, 'a'), false));
        QVERIFY(folder.failed());
    }

    void folderIsPrivate()
    {
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        QVERIFY(folder.ensure());
        // The mask drops the owner's bits, which may be anything; not one group or other bit may
        // remain.
        QCOMPARE(QFile::permissions(folder.compileDir())
                & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                    | QFile::WriteOther | QFile::ExeOther),
            QFile::Permissions());
    }

    void lockKeepsASecondCompileOut()
    {
        QTemporaryDir dir;
        // Both objects share one workspace and one process, so the lock must also hold between two
        // instances in the same program.
        CompileFolder first(dir.path()), second(dir.path());
        QVERIFY(first.tryLock());
        QVERIFY(!second.tryLock());
        first.unlock();
        QVERIFY(second.tryLock());
    }

    void clearKeepsFolders()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QDir(root).mkpath("compile/a/b/c");
        QDir(root).mkpath("Fonts/empty");
        QDir(root).mkpath("resource");
        for (const char* f : { "compile/x.dat", "compile/a/y.dat", "compile/a/b/c/z.dat",
                 "resource/r.bin", "compile/.hidden" }) {
            // Opening for writing creates an empty file but no directories, hence the mkpath calls
            // above. The file closes at the end of each pass.
            QFile file(QDir(root).filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A system file (here a pipe) is not a compile file: it stays, as
        // hidden files do.
        QVERIFY(mkfifo(QFile::encodeName(root + "/compile/a/pipe").constData(), 0600) == 0);
        CompileFolder folder(root);
        folder.clearAll();
        QVERIFY(QFileInfo::exists(root + "/compile/a/pipe"));
        QVERIFY(QFile::exists(root + "/compile/.hidden"));
        QVERIFY(QDir(root + "/compile/a/b/c").exists());
        QVERIFY(QDir(root + "/Fonts/empty").exists());
        QVERIFY(!QFile::exists(root + "/compile/x.dat"));
        QVERIFY(!QFile::exists(root + "/compile/a/y.dat"));
        QVERIFY(!QFile::exists(root + "/compile/a/b/c/z.dat"));
        QVERIFY(!QFile::exists(root + "/resource/r.bin"));
    }

    void rgb565_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QByteArray>("bytes");
        // Each pixel is two bytes, low byte first, with red in the top five bits, green in the
        // middle six and blue in the low five. Pure red is 31 << 11 = 0xF800, stored as 00 F8. The
        // explicit length matters because a zero byte would otherwise end the string early.
        QTest::newRow("white") << QColor(255, 255, 255) << QByteArray("\xFF\xFF", 2);
        QTest::newRow("red") << QColor(255, 0, 0) << QByteArray("\x00\xF8", 2);
        QTest::newRow("blue") << QColor(0, 0, 255) << QByteArray("\x1F\x00", 2);
        QTest::newRow("green") << QColor(0, 255, 0) << QByteArray("\xE0\x07", 2);
        QTest::newRow("alpha dropped") << QColor(255, 255, 255, 0) << QByteArray("\xFF\xFF", 2);
    }

    void rgb565()
    {
        QFETCH(QColor, colour);
        QFETCH(QByteArray, bytes);
        QImage image(1, 1, QImage::Format_ARGB32);
        // rgba() carries the alpha of the row into the image; rgb() would make it opaque and the
        // "alpha dropped" row would test nothing.
        image.setPixel(0, 0, colour.rgba());
        QCOMPARE(PicturePack::imageToRgb565(image), bytes);
    }

    void rgb565RowOrder()
    {
        QImage image(2, 2, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(1, 0, qRgb(0, 0, 255));
        image.setPixel(0, 1, qRgb(0, 0, 0));
        image.setPixel(1, 1, qRgb(255, 255, 255));
        // Pixels run left to right and the top row comes first, with nothing between rows: red,
        // blue, black, white.
        QCOMPARE(
            PicturePack::imageToRgb565(image), QByteArray("\x00\xF8\x1F\x00\x00\x00\xFF\xFF", 8));
    }

    // The 32-bit formats are read in place; the pixels come out as from the
    // image converted to RGB32 (premultiplied ones unpremultiplied).
    void rgb565OfEveryFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("with alpha") << int(QImage::Format_ARGB32);
        QTest::newRow("opaque") << int(QImage::Format_RGB32);
        QTest::newRow("16 bits") << int(QImage::Format_RGB16);
    }

    void rgb565OfEveryFormat()
    {
        QFETCH(int, format);
        // Every alpha with colours across the range, over a transparent start.
        QImage source(256, 64, QImage::Format_ARGB32);
        for (int y = 0; y < source.height(); ++y) {
            // Alpha equals x, so the 256 columns cover every value. At x = 128, y = 10 the pixel
            // is red 138, green 40, blue 158, alpha 128.
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(
                    x, y, qRgba((x * 7 + y) & 255, (y * 4) & 255, (x + y * 3) & 255, x));
        }
        const QImage image = source.convertToFormat(QImage::Format(format));
        // Both sides start from the converted image, so rounding lost in the conversion above
        // cannot cause a mismatch.
        QCOMPARE(PicturePack::imageToRgb565(image),
            PicturePack::imageToRgb565(image.convertToFormat(QImage::Format_RGB32)));
    }

    // Rows of every length against a pixel-by-pixel reading; a translucent
    // pixel late in a premultiplied picture sends the whole picture through
    // the unpremultiplied reading.
    void rgb565Rows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("translucentLast");
        // The widths fall on either side of eight, and 803 is a long row that is not a multiple of
        // eight.
        for (int width : { 1, 7, 8, 9, 803 }) {
            QTest::addRow("opaque %d", width)
                << width << int(QImage::Format_ARGB32_Premultiplied) << false;
            QTest::addRow("translucent last %d", width)
                << width << int(QImage::Format_ARGB32_Premultiplied) << true;
            QTest::addRow("with alpha %d", width) << width << int(QImage::Format_ARGB32) << true;
        }
    }

    void rgb565Rows()
    {
        QFETCH(int, width);
        QFETCH(int, format);
        QFETCH(bool, translucentLast);
        QImage source(width, 3, QImage::Format_ARGB32);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < width; ++x)
                source.setPixel(x, y, qRgb((x * 37 + y) & 255, (x * 11) & 255, (x ^ y * 91) & 255));
        }
        // This is the last pixel of the last row, so everything read before it is opaque.
        if (translucentLast)
            source.setPixel(width - 1, 2, qRgba(200, 100, 50, 128));
        const QImage image = source.convertToFormat(QImage::Format(format));
        const QImage plain = image.convertToFormat(QImage::Format_RGB32);
        QByteArray expected;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const QRgb c = plain.pixel(x, y);
                // Worked out here independently of PicturePack: 200, 100, 50 gives 25 << 11 | 25
                // << 5 | 6 = 0xCB26, appended as 26 CB.
                const int v = ((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3);
                expected.append(char(v & 0xFF)).append(char(v >> 8));
            }
        }
        QCOMPARE(PicturePack::imageToRgb565(image), expected);
    }

    void picLenTable()
    {
        PictureBook book;
        // The fixed part is three runs of 200 four-byte integers, 800 bytes each, and is written
        // even when the book is empty.
        QCOMPARE(book.picLenFile().size(), 2400); // no control pictures
        book.sheetLength[1] = 777;
        QVERIFY(book.addEntry(1, false, 100)); // stored 128
        QVERIFY(book.addEntry(1, true, 128)); // stored 128, no padding
        // Slots run from 0 to 199. The refused entry must leave no record, which the size check
        // below confirms.
        QVERIFY(!book.addEntry(200, false, 5)); // no slot
        const QByteArray f = book.picLenFile();
        // Each accepted entry adds a 12-byte record after the fixed part: the flag at 0, the
        // stored length at 4 and the given length at 8.
        QCOMPARE(f.size(), 2400 + 24);
        auto i32 = [&](int at) { return qFromLittleEndian<qint32>(f.constData() + at); };
        QCOMPARE(i32(4), 777);
        // Slot 1 of the second run holds the sum of stored lengths, 128 + 128, not of the given
        // ones, 100 + 128. The same slot of the third run, at 1604, holds the entry count.
        QCOMPARE(i32(804), 256);
        QCOMPARE(i32(1604), 2);
        QCOMPARE(int(f.at(2400)), 0);
        QCOMPARE(i32(2404), 128);
        QCOMPARE(i32(2408), 100);
        QCOMPARE(int(f.at(2412)), 1);
        QCOMPARE(i32(2420), 128);
    }
};

// No GUI application or display is needed, since QImage and QColor work without one.
QTEST_GUILESS_MAIN(TestCompileFolder)
#include "tst_compilefolder.moc"
