#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_testapi.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

// The pictures of a compile that asked for JPG pictures: JPEG backgrounds
// and start images (the system record's render mode says so) and control
// pictures whose length entry says so are shown; a damaged one is left out
// as a damaged LZO picture is, and nothing else suffers.
class TestJpegPictures : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;

    QByteArray work() const { return m_dir->path().toUtf8(); }
    QString compileFile(const char* name) const { return m_dir->path() + "/compile/" + name; }

    QByteArray readFile(const char* name) const
    {
        QFile f(compileFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile f(compileFile(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // A screen of pattern 1 with a switch at (100, 100) of 50 x 40 whose
    // picture is pattern 20, compiled with JPG pictures.
    void writeFixture()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_system(f)[42] = 1;
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_add_control(f, 10, 100, 100, 50, 40, 1, 20);
        QCOMPARE(rt_fixture_write(f, work().constData()), 0);
        rt_fixture_free(f);
    }

    // Pattern `seed` of w x h as a JPEG picture.
    static QByteArray jpeg(int seed, int w, int h)
    {
        jpeg_compress_struct c;
        jpeg_error_mgr e;
        c.err = jpeg_std_error(&e);
        jpeg_create_compress(&c);
        unsigned char* out = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&c, &out, &size);
        c.image_width = JDIMENSION(w);
        c.image_height = JDIMENSION(h);
        c.input_components = 3;
        c.in_color_space = JCS_RGB;
        jpeg_set_defaults(&c);
        jpeg_set_quality(&c, 95, TRUE);
        jpeg_start_compress(&c, TRUE);
        std::vector<unsigned char> row(size_t(3 * w));
        while (c.next_scanline < c.image_height) {
            for (int x = 0; x < w; ++x) {
                const quint32 rgb = rt_fixture_rgb(rt_fixture_pixel(seed, x, int(c.next_scanline)));
                row[size_t(3 * x)] = uchar(rgb >> 16);
                row[size_t(3 * x + 1)] = uchar(rgb >> 8);
                row[size_t(3 * x + 2)] = uchar(rgb);
            }
            JSAMPROW r = row.data();
            jpeg_write_scanlines(&c, &r, 1);
        }
        jpeg_finish_compress(&c);
        QByteArray bytes(reinterpret_cast<const char*>(out), int(size));
        std::free(out);
        jpeg_destroy_compress(&c);
        return bytes;
    }

    // Mean difference of the channels of a region of the frame from pattern
    // `seed`, whose (0, 0) lies at `origin` of the frame.
    static double loss(const QRect& region, int seed, const QPoint& origin)
    {
        qint64 sum = 0;
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x) {
                const quint32 is = rt_test_pixel(region.x() + x, region.y() + y);
                const quint32 want = rt_fixture_rgb(rt_fixture_pixel(
                    seed, region.x() - origin.x() + x, region.y() - origin.y() + y));
                for (int s : { 0, 8, 16 })
                    sum += qAbs(int(is >> s & 0xFF) - int(want >> s & 0xFF));
            }
        return double(sum) / (3.0 * region.width() * region.height());
    }

    // A shown picture lies within JPEG's loss of its pattern: at quality 95
    // and after the panel's 16-bit pixels, the pattern's sharp diagonals
    // cost about 6 on average. One left out lies far from it (above 80).
    static constexpr double kShown = 10.0, kLeftOut = 40.0;

    QString debugLog() const
    {
        QByteArray log(65536, 0);
        rt_test_debug_log(log.data(), size_t(log.size()));
        return QString::fromLatin1(log.constData());
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { rt_test_stop(); }

    void screenPictures_data()
    {
        QTest::addColumn<QString>("background"); // "lzo", "jpeg", "cut", "small"
        QTest::addColumn<QString>("control"); // "lzo", "jpeg", "cut"
        QTest::addColumn<bool>("backgroundShown");
        QTest::addColumn<bool>("controlShown");
        QTest::newRow("JPEG background and control picture") << "jpeg"
                                                             << "jpeg" << true << true;
        QTest::newRow("an LZO control picture beside JPEG ones") << "jpeg"
                                                                 << "lzo" << true << true;
        QTest::newRow("damaged JPEG background") << "cut"
                                                 << "jpeg" << false << true;
        QTest::newRow("JPEG background of another size") << "small"
                                                         << "lzo" << false << true;
        QTest::newRow("damaged JPEG control picture") << "jpeg"
                                                      << "cut" << true << false;
    }
    void screenPictures()
    {
        QFETCH(QString, background);
        QFETCH(QString, control);
        QFETCH(bool, backgroundShown);
        QFETCH(bool, controlShown);
        writeFixture();
        QByteArray lengths = readFile("PicLenPara.dat");
        QByteArray sheet = jpeg(1, background == "small" ? 400 : 800, 480);
        if (background == "cut")
            sheet.truncate(sheet.size() / 2);
        writeFile("SheetPixel.dat", sheet);
        rt_set_u32(reinterpret_cast<uint8_t*>(lengths.data()), 0, uint32_t(sheet.size()));
        if (control != "lzo") {
            QByteArray picture = jpeg(20, 50, 40);
            if (control == "cut")
                picture.truncate(picture.size() / 2);
            const int stored = (picture.size() + 31) / 32 * 32;
            auto* l = reinterpret_cast<uint8_t*>(lengths.data());
            rt_set_u32(l, 800, uint32_t(stored));
            l[2400] = 1;
            rt_set_u32(l, 2404, uint32_t(stored));
            rt_set_u32(l, 2408, uint32_t(picture.size()));
            writeFile("ControlPixel.dat", picture + QByteArray(stored - picture.size(), '\0'));
        }
        writeFile("PicLenPara.dat", lengths);
        QCOMPARE(rt_test_start(
                     work().constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        rt_test_advance(500);
        const double behind = loss(QRect(300, 200, 400, 200), 1, QPoint(0, 0));
        const double part = loss(QRect(100, 100, 50, 40), 20, QPoint(100, 100));
        QVERIFY2(backgroundShown ? behind <= kShown : behind >= kLeftOut,
            qPrintable(QString::number(behind)));
        QVERIFY2(
            controlShown ? part <= kShown : part >= kLeftOut, qPrintable(QString::number(part)));
        if (background == "cut" || background == "small")
            QVERIFY(debugLog().contains("screen 0 background does not unpack"));
        if (control == "cut")
            QVERIFY(debugLog().contains("screen 0 picture 0 does not decode"));
    }

    void startImage_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::newRow("a JPEG start image") << true;
        QTest::newRow("a damaged one ends the show") << false;
    }
    void startImage()
    {
        QFETCH(bool, whole);
        writeFixture();
        QByteArray sys = readFile("SysPara.dat");
        sys[0x10] = 1;
        writeFile("SysPara.dat", sys);
        QByteArray image = jpeg(5, 800, 480);
        if (!whole)
            image.truncate(image.size() / 2);
        QByteArray logo(8, '\0');
        logo[0] = 1;
        logo[4] = 8;
        writeFile("LogoPixel.dat", logo + image);
        QCOMPARE(rt_test_start(
                     work().constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        // The screen is not drawn before the clock moves: the frame holds
        // the start image.
        QCOMPARE(debugLog().contains("CCC 333 0"), whole);
        const double shown = loss(QRect(0, 0, 800, 480), 5, QPoint(0, 0));
        QVERIFY2(whole ? shown <= kShown : shown >= kLeftOut, qPrintable(QString::number(shown)));
    }
};

QTEST_GUILESS_MAIN(TestJpegPictures)
#include "tst_jpegpictures.moc"
