/*
 * Starts the runtime on a compile folder made by the fixture, moves its clock by hand and judges
 * the result by frame pixels, the task list and the debug log. Each test prepares the folder
 * first, damages or extends it where needed, and then calls rt_test_start, whose result tells
 * whether a project was loaded. What is drawn is looked at after rt_test_advance, because the
 * screen needs the clock to move. init gives every data row a fresh folder and cleanup stops the
 * runtime, so no row sees the files of another.
 */
#include <pw_minilzo.h>
#include <rt_fixture.h>
#include <rt_testapi.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Start-up of the runtime through its test interface: the no-project screen,
// the task set, and what a damaged compile folder leads to.
class TestStartup : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;

    static QByteArray programDir() { return qgetenv("PANELWEFT_PROGRAM_DIR"); }
    QByteArray work() const { return m_dir->path().toUtf8(); }
    QString compileFile(const char* name) const { return m_dir->path() + "/compile/" + name; }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failed QVERIFY returns from this helper only; the calling test carries on with the failure
    // recorded.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Screen s gets background pattern 1 + s, so one background pixel tells which screen is shown.
    // Each screen has the same switch at (100, 100), 50 x 40, with pattern 20.
    void writeFixture(int screens = 1, int startScreen = 0)
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_system(f)[2] = uint8_t(startScreen);
        for (int s = 0; s < screens; ++s) {
            rt_fixture_add_screen(f, 0, 800, 480, 1 + s);
            rt_fixture_add_control(f, 10, 100, 100, 50, 40, 1, 20);
        }
        QCOMPARE(rt_fixture_write(f, work().constData()), 0);
        rt_fixture_free(f);
    }

    // The 16-pixel glyph of a GB2312 character, straight from the glyph file.
    static QByteArray hz16(uchar first, uchar second)
    {
        QFile f(QString::fromUtf8(programDir()) + "/Firmware/HZ.bin");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The 16-pixel font comes after the smaller parts of the file: 95 ASCII glyphs each of 12,
        // 16, 48 and 144 bytes, then 87 * 94 = 8178 glyphs of 24 bytes.
        const qint64 start = 1140 + 1520 + 4560 + 13680 + 196272;
        // 161 is 0xA1, the first row and the first column. B0 A1 is glyph (176 - 161) * 94 + 0 =
        // 1410, which lies 45120 bytes into the font.
        f.seek(start + 32 * ((first - 161) * 94 + second - 161));
        return f.read(32);
    }

    // Number of pixels of a text line that differ from its white glyphs.
    static int textMismatches(const QByteArray& gb, int x0, int y0)
    {
        // Background pixels count too: a pixel off the strokes has to be black. A glyph that
        // cannot be read gives -1, so a comparison with 0 fails and does not pass on an empty
        // text.
        int bad = 0;
        for (int i = 0; i + 1 < gb.size(); i += 2) {
            const QByteArray g = hz16(uchar(gb[i]), uchar(gb[i + 1]));
            if (g.size() != 32)
                return -1;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // A row is two bytes with the leftmost pixel in the top bit: x = 9, y = 3 is
                    // byte 7, shifted right by 6.
                    const bool on = (uchar(g[y * 2 + x / 8]) >> (7 - x % 8)) & 1;
                    // i counts bytes, two for each character, so 8 * i moves 16 pixels per
                    // character.
                    const uint32_t px = rt_test_pixel(x0 + 8 * i + x, y0 + y);
                    // White comes back as F8FCF8 because the panel's 16-bit pixels keep 5 bits of
                    // red and blue and 6 of green.
                    if (px != (on ? 0xF8FCF8u : 0u))
                        ++bad;
                }
        }
        return bad;
    }

    // The buffer is zeroed first, and the text ends at the first zero byte.
    static QString debugLog()
    {
        QByteArray log(65536, 0);
        rt_test_debug_log(log.data(), size_t(log.size()));
        return QString::fromLatin1(log.constData());
    }

    static QList<int> taskOrder()
    {
        uint8_t order[64];
        int n = rt_test_task_order(order, 64);
        QList<int> l;
        for (int i = 0; i < n; ++i)
            l << order[i];
        return l;
    }

    // The default position is that of an 800 x 480 panel; the second line stands 20 pixels below
    // the first.
    void checkNoProjectScreen(int x = 300, int y = 250)
    {
        // "没有组态或是组态已经损坏" / "请重新下载"
        QCOMPARE(textMismatches(
                     QByteArray::fromHex("c3bbd3d0d7e9ccacbbf2cac7d7e9ccacd2d1beadcbf0bbb5"), x, y),
            0);
        QCOMPARE(textMismatches(QByteArray::fromHex("c7ebd6d8d0c2cfc2d4d8"), x, y + 20), 0);
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }
    // Runs after each row, also a failed one, and so before init deletes the folder the runtime
    // was started on.
    void cleanup() { rt_test_stop(); }

    // The text position scales with the panel from (300, 250) at 800 x 480: 300 * 320 / 800 = 120
    // and 250 * 240 / 480 = 125. At 1280 x 800 the y is 416.67, cut to 416. The first line is 12 *
    // 16 = 192 pixels wide and would leave a 320-pixel panel if it still began at 300.
    void noCompileFolderShowsNoProjectText_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("800x480") << 800 << 480 << 300 << 250;
        QTest::newRow("320x240: in view") << 320 << 240 << 120 << 125;
        QTest::newRow("1280x800") << 1280 << 800 << 480 << 416;
    }
    void noCompileFolderShowsNoProjectText()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, x);
        QFETCH(int, y);
        QCOMPARE(rt_test_start(work().constData(), programDir().constData(), width, height, 0), 0);
        rt_test_advance(500);
        checkNoProjectScreen(x, y);
        // The frame buffer's side is the longer edge of the panel, whichever way round it is.
        QCOMPARE(rt_test_fb_side(), qMax(width, height));
    }

    void taskSetOrder_data()
    {
        QTest::addColumn<bool>("project");
        QTest::addColumn<QList<int>>("order");
        // the start task, then the set by identity; priority = identity + 2
        QTest::newRow("with a project")
            << true << QList<int> { 0, 17, 3, 4, 24, 5, 6, 20, 10, 7, 18, 25, 22, 21 };
        QTest::newRow("without") << false << QList<int> { 0, 10, 7, 23, 25, 2 };
    }
    void taskSetOrder()
    {
        QFETCH(bool, project);
        QFETCH(QList<int>, order);
        if (project)
            writeFixture();
        QCOMPARE(
            rt_test_start(work().constData(), programDir().constData(), 800, 480, 0), int(project));
        // Compares the head of the list only, so tasks listed after the expected ones do not
        // matter. The clock has not moved yet, hence this is the set as created.
        QCOMPARE(taskOrder().mid(0, order.size()), order);
    }

    // Tasks with nothing to do leave; the idle task comes with the first redraw.
    void taskSetSettles()
    {
        writeFixture();
        QCOMPARE(rt_test_start(work().constData(), programDir().constData(), 800, 480, 1), 1);
        // Tasks get to run, and to leave, only as the clock moves. Task 20 is in the set that
        // taskSetOrder expects with a project, and it has to be gone by now.
        rt_test_advance(3000);
        QVERIFY(!rt_test_task_exists(1)); // port 1 without protocol
        QVERIFY(!rt_test_task_exists(2)); // port 2 not in use
        QVERIFY(!rt_test_task_exists(20)); // no cyclic items
        for (int id : { 0, 3, 4, 5, 8, 15, 16, 18, 19, 22, 23 })
            QVERIFY2(rt_test_task_exists(id), qPrintable(QString::number(id)));
        QCOMPARE(taskOrder().count(2), 1); // the idle task once
    }

    // The start screen counts from 0, so 1 shows the second screen with pattern 2. With two
    // screens 2 is out of range, and the first one with pattern 1 is shown.
    void startScreen_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("shownSeed");
        QTest::newRow("second screen") << 1 << 2;
        QTest::newRow("beyond the count: the first") << 2 << 1;
    }
    void startScreen()
    {
        QFETCH(int, start);
        QFETCH(int, shownSeed);
        writeFixture(2, start);
        QCOMPARE(rt_test_start(work().constData(), programDir().constData(), 800, 480, 0), 1);
        rt_test_advance(500);
        // (700, 400) lies outside the switch and shows the background alone.
        QCOMPARE(rt_test_pixel(700, 400), rt_fixture_rgb(rt_fixture_pixel(shownSeed, 700, 400)));
    }

    // A file that the project needs and that is missing or shorter than the
    // others announce ends the load with the no-project screen.
    void damagedProject_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("keep"); // bytes kept, -1 removes the file
        QTest::newRow("system file short") << "SysPara.dat" << 100;
        QTest::newRow("screen records missing") << "SheetPara.dat" << -1;
        QTest::newRow("screen record short") << "SheetPara.dat" << 40;
        QTest::newRow("control records missing") << "ControlPara.dat" << -1;
        QTest::newRow("control record short") << "ControlPara.dat" << 639;
        QTest::newRow("picture lengths missing") << "PicLenPara.dat" << -1;
        // 2400 bytes end just where the entry of the first control picture begins.
        QTest::newRow("picture entries short") << "PicLenPara.dat" << 2400;
        QTest::newRow("backgrounds missing") << "SheetPixel.dat" << -1;
        QTest::newRow("backgrounds cut") << "SheetPixel.dat" << 100;
        QTest::newRow("control pictures missing") << "ControlPixel.dat" << -1;
        QTest::newRow("control pictures cut") << "ControlPixel.dat" << 100;
        QTest::newRow("recipes cut") << "Recipe.dat" << 100;
    }
    void damagedProject()
    {
        QFETCH(QString, file);
        QFETCH(int, keep);
        writeFixture();
        // a recipe group, written whole as the compile writes it
        QByteArray recipes(225288, '\0');
        // The recipe file is there and whole in every other row, so those loads fail for the file
        // they name and not for this one.
        recipes[0] = 1;
        recipes[2] = 1;
        recipes[8] = 1;
        writeFile(compileFile("Recipe.dat"), recipes);
        if (keep < 0)
            QVERIFY(QFile::remove(compileFile(file.toLatin1().constData())));
        else
            writeFile(compileFile(file.toLatin1().constData()),
                readFile(compileFile(file.toLatin1().constData())).left(keep));
        QCOMPARE(rt_test_start(work().constData(), programDir().constData(), 800, 480, 0), 0);
        rt_test_advance(500);
        checkNoProjectScreen();
        // nothing of the project, nor the boot screen, beside the text
        QCOMPARE(rt_test_pixel(700, 400), 0u);
        // (110, 110) would lie on the switch, as (700, 400) above would on the background.
        QCOMPARE(rt_test_pixel(110, 110), 0u);
        // Every row ends in the same screen, so the log has to name the file to show that the load
        // stopped for the intended reason.
        QVERIFY2(debugLog().contains(file), qPrintable(debugLog()));
    }

    // Packed pictures that do not unpack are left out; nothing else suffers.
    void corruptPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("control");
        QTest::newRow("background") << "SheetPixel.dat" << false << true;
        QTest::newRow("control picture") << "ControlPixel.dat" << true << false;
    }
    void corruptPictures()
    {
        QFETCH(QString, file);
        QFETCH(bool, background);
        QFETCH(bool, control);
        writeFixture();
        const QString path = compileFile(file.toLatin1().constData());
        QByteArray bytes = readFile(path);
        // an LZO match that reaches far behind the start of the output
        bytes[0] = char(0x11);
        bytes[1] = char(0xFF);
        bytes[2] = char(0xFF);
        bytes[3] = char(0x7F);
        // The file keeps its length, so the size checks that damagedProject covers still pass and
        // the fault comes up in unpacking.
        writeFile(path, bytes);
        QCOMPARE(rt_test_start(work().constData(), programDir().constData(), 800, 480, 0), 1);
        rt_test_advance(500);
        // Compared with the expected flag, so a damaged picture has to be missing and the other
        // one has to be there.
        QCOMPARE(
            rt_test_pixel(700, 400) == rt_fixture_rgb(rt_fixture_pixel(1, 700, 400)), background);
        // The switch begins at (100, 100), so this is pixel (10, 10) of its picture.
        QCOMPARE(rt_test_pixel(110, 110) == rt_fixture_rgb(rt_fixture_pixel(20, 10, 10)), control);
    }

    // Both images unpack without error and differ in size alone: 800 * 480 * 2 = 768000 bytes fill
    // the screen, 400 * 480 * 2 = 384000 cover half of it.
    void startImages_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shown");
        QTest::newRow("whole screen") << 800 << true;
        QTest::newRow("too small: not shown") << 400 << false;
    }
    void startImages()
    {
        QFETCH(int, width);
        QFETCH(bool, shown);
        writeFixture();
        QByteArray sys = readFile(compileFile("SysPara.dat"));
        sys[0x10] = 1;
        writeFile(compileFile("SysPara.dat"), sys);
        QByteArray pixels(width * 480 * 2, '\x11');
        // Sized for the worst case, since packing can make data longer; n receives the real
        // length, and only that much goes into the file.
        QByteArray packed(int(MiniLZO_Bound(ulong(pixels.size()))), '\0');
        unsigned long n = 0;
        MiniLZO_init();
        QCOMPARE(MiniLZO_Compress(reinterpret_cast<const uchar*>(pixels.constData()),
                     ulong(pixels.size()), reinterpret_cast<uchar*>(packed.data()), &n),
            0);
        // An 8-byte head comes before the packed image; the 8 at byte 4 equals the position where
        // the image begins.
        QByteArray logo(8, '\0');
        logo[0] = 1;
        logo[4] = 8;
        logo += packed.left(int(n));
        writeFile(compileFile("LogoPixel.dat"), logo);
        // The result is 1 in both rows: a start image that cannot be shown does not cost the
        // project its load.
        QCOMPARE(rt_test_start(work().constData(), programDir().constData(), 800, 480, 0), 1);
        QCOMPARE(debugLog().contains("CCC 333 0"), shown);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
