#include <rt_fixture.h>
#include <rt_linktest.h>
#include <rt_testapi.h>

#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_globals.h>
#include <rt_kept.h>
#include <rt_parts.h>

#include "../parts/partpicture_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>

// What the panel keeps across restarts: the retained registers and the
// recipes edited or saved on the panel come back at its next start; a kept
// file that is damaged or not of this compile is refused as a whole, and one
// that is damaged is kept aside and named to the operator at start.
class TestRetained : public QObject
{
    Q_OBJECT

    static constexpr const char* kDamagedTitle = "Kept Data Damaged";

    static void start(const QTemporaryDir& dir)
    {
        QCOMPARE(rt_test_start(dir.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        rt_test_advance(1000);
    }

    // A project of one empty screen.
    static bool writeProject(const QTemporaryDir& dir)
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        const bool ok = dir.isValid() && rt_fixture_write(f, dir.path().toUtf8().constData()) == 0;
        rt_fixture_free(f);
        return ok;
    }

    // The compiled recipe group: two recipes of three 16-bit values,
    // recipe r's value v being 100 r + v + seed.
    static QByteArray recipeFile(int seed)
    {
        QByteArray b(225288, '\0');
        b[0] = 1; // in use
        b[2] = 2; // recipes
        b[3] = 0; // u16
        b[8] = 3; // values per recipe
        memcpy(b.data() + 104, "first", 5);
        memcpy(b.data() + 124, "second", 6);
        for (int r = 0; r < 2; ++r)
            for (int v = 0; v < 3; ++v) {
                const int x = 100 * r + v + seed;
                b[4104 + 2 * (3 * r + v)] = char(x & 0xFF);
                b[4104 + 2 * (3 * r + v) + 1] = char(x >> 8);
            }
        return b;
    }
    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QByteArray debugLog()
    {
        static char log[65536];
        return QByteArray(log, int(rt_test_debug_log(log, sizeof log)));
    }

    // Empty when the panel's message box is shown with exactly the title
    // and text, as its message window draws them; else what differs.
    static QString messageBoxShows(const QByteArray& title, const QByteArray& text)
    {
        const pkit_hwin_t frame = rt_message_frame();
        if (!frame)
            return QStringLiteral("no message box is shown");
        pkit_rect_t r;
        pkit_window_rect(pkit_frame_client(frame), &r);
        // as far as the frame buffer has room below the screen for the
        // reference: the title and the lines of text at the top
        const int top = 480, room = rt_test_fb_side() - top;
        QRect client(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
        client.setHeight(qMin(client.height(), room));
        const QVector<quint32> shown = PartPicture::grab(client);
        const int w = client.width(), h = client.height();
        pkit_hwin_t win = pkit_create_window(0, top, w, h, 0, PKIT_CF_SHOW, nullptr, 0);
        pkit_hwin_t old = pkit_select_window(win);
        pkit_set_bk_color(0xFFFFFF);
        pkit_clear();
        pkit_set_font(&RtFont24);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_set_color(0);
        const int titleHeight = int(title.count('\n') + 1) * pkit_font_height(&RtFont24);
        pkit_rect_t t = { 0, 0, int16_t(w - 1), int16_t(titleHeight - 1) };
        pkit_disp_string_in_rect(title.constData(), &t, PKIT_TA_HCENTER);
        pkit_set_color(0x0000FF);
        pkit_rect_t b = { 0, int16_t(qMax(titleHeight, 40)), int16_t(w - 1), int16_t(h - 1) };
        pkit_disp_string_in_rect_wrap(text.constData(), &b, PKIT_TA_HCENTER);
        const QVector<quint32> want = PartPicture::grab(QRect(0, top, w, h));
        pkit_select_window(old);
        pkit_delete_window(win);
        return PartPicture::differsFrom(client, shown, want);
    }

    // What a row does to a kept file.
    static QByteArray damaged(const QString& how, const QByteArray& image)
    {
        if (how == "cut")
            return image.left(100);
        if (how == "zero")
            return QByteArray(image.size(), '\0');
        if (how == "byte") {
            QByteArray b = image;
            b[b.size() / 3] = char(b[b.size() / 3] ^ 0x10);
            return b;
        }
        return image;
    }

private slots:
    void cleanup()
    {
        rt_test_stop();
        rt_storage_simulate(0);
    }

    // Each kept file, saved by the panel, then damaged as a row says before
    // the next start: the panel starts without it, keeps it beside as
    // "<file>.damaged" and says so in its message box; the box goes after a
    // while, the next save writes the file anew and leaves the damaged one.
    void damagedKeptFilesAreToldAndKeptAside_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how");
        for (const char* file : { "Retained.dat", "Recipe.dat", "System.dat" }) {
            QTest::addRow("%s cut to 100 bytes", file) << file << "cut";
            QTest::addRow("%s zero-filled", file) << file << "zero";
            QTest::addRow("%s with a byte changed", file) << file << "byte";
        }
        QTest::addRow("Recipe.dat holding another store's file") << "Recipe.dat"
                                                                 << "foreign";
    }
    void damagedKeptFilesAreToldAndKeptAside()
    {
        QFETCH(QString, file);
        QFETCH(QString, how);
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));
        QVERIFY(writeFile(dir.filePath("compile/Recipe.dat"), recipeFile(0)));
        const QString sysPara = dir.filePath("compile/SysPara.dat");
        QByteArray sys = readFile(sysPara);
        rt_set_u32(reinterpret_cast<uint8_t*>(sys.data()), 0x44, 7); // level 1's password
        QVERIFY(writeFile(sysPara, sys));

        // what each file keeps: a retained word, a recipe value, a password
        start(dir);
        rt_test_set_local_word(3000, 0x1234);
        RWIWord[1] = 4321;
        rt_test_set_local_bit(3992, 1); // save the registers into recipe 0
        QCOMPARE(rt_test_queue_write(0, 'W', 0, 3930, 2, 65536), 1);
        rt_test_advance(1000);
        rt_test_stop();
        const QString kept = dir.filePath("storage/" + file);
        const QByteArray image = readFile(kept);
        QVERIFY(!image.isEmpty());
        const QByteArray broken = how == "foreign" ? readFile(dir.filePath("storage/Retained.dat"))
                                                   : damaged(how, image);
        QVERIFY(writeFile(kept, broken));

        start(dir);
        if (file == "Retained.dat")
            QCOMPARE(rt_test_local_word(3000), uint16_t(0));
        else
            QCOMPARE(rt_test_local_word(3000), uint16_t(0x1234));
        QCOMPARE(int(RWIWord[1]), file == "Recipe.dat" ? 0 : 4321);
        QCOMPARE(UserPasswords[0], file == "System.dat" ? 7 : 65536);
        const QByteArray name = ("storage/" + file).toLatin1();
        const QString said = messageBoxShows(kDamagedTitle,
            name + " is kept as " + name + ".damaged.\nThe panel starts without it.");
        QVERIFY2(said.isEmpty(), qPrintable(said));
        QVERIFY2(debugLog().contains(name + " kept aside as " + name + ".damaged"),
            debugLog().constData());
        QCOMPARE(readFile(kept + ".damaged"), broken);
        // the box closes itself and the screen shows again
        rt_test_advance(6000);
        QVERIFY(!rt_message_frame());
        const QString screen = PartPicture::differences(
            QRect(0, 0, 800, 480), [](int x, int y) { return PartPicture::patternPixel(1, x, y); });
        QVERIFY2(screen.isEmpty(), qPrintable(screen));
        // every file stored anew; the damaged one stays as it was
        rt_test_set_local_word(3000, 0x5678);
        rt_test_set_local_bit(3992, 1);
        QCOMPARE(rt_test_queue_write(0, 'W', 0, 3930, 2, 65537), 1);
        rt_test_advance(1000);
        rt_test_stop();
        QCOMPARE(readFile(kept + ".damaged"), broken);
        start(dir);
        QVERIFY(!rt_message_frame());
        QCOMPARE(rt_test_local_word(3000), uint16_t(0x5678));
        QCOMPARE(UserPasswords[0], 65537);
        QCOMPARE(int(RWIWord[1]), file == "Recipe.dat" ? 0 : 4321);
        rt_test_stop();
    }

    // A file damaged again later is kept beside the first.
    void aSecondDamageKeepsTheFirst()
    {
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));
        const QString kept = dir.filePath("storage/Retained.dat");
        for (int round = 0; round < 2; ++round) {
            start(dir);
            rt_test_set_local_word(3000, uint16_t(0x1111 * (round + 1)));
            rt_test_stop();
            QVERIFY(writeFile(kept, readFile(kept).left(50 + round)));
        }
        start(dir);
        QCOMPARE(readFile(kept + ".damaged").size(), 50);
        QCOMPARE(readFile(kept + ".damaged.2").size(), 51);
        const QString said = messageBoxShows(kDamagedTitle,
            "storage/Retained.dat is kept as storage/Retained.dat.damaged.2.\nThe panel starts "
            "without it.");
        QVERIFY2(said.isEmpty(), qPrintable(said));
        rt_test_stop();
    }

    // A retained image as earlier builds wrote it, without the panel's mark:
    // nothing between the words and the bits, or the block buffer's
    // leftovers there. It comes back without a word.
    void imagesOfEarlierBuildsAreTaken_data()
    {
        QTest::addColumn<int>("gap");
        QTest::newRow("nothing between") << 0;
        QTest::newRow("leftovers between") << 0x5A;
    }
    void imagesOfEarlierBuildsAreTaken()
    {
        QFETCH(int, gap);
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));
        QByteArray image(2900, '\0');
        image[0] = 0x12;
        image[1] = 0x34;
        image[2000 + 5] = 1; // LB3005
        for (int i = 1800; i < 2000; ++i)
            image[i] = char(gap);
        QVERIFY(QDir(dir.path()).mkpath("storage"));
        QVERIFY(writeFile(dir.filePath("storage/Retained.dat"), image));
        start(dir);
        QCOMPARE(rt_test_local_word(3000), uint16_t(0x1234));
        QCOMPARE(int(rt_test_local_bit(3005)), 1);
        QVERIFY(!rt_message_frame());
        QVERIFY(!QFile::exists(dir.filePath("storage/Retained.dat.damaged")));
        rt_test_stop();
    }

    void savedRegistersComeBackAtTheNextStart()
    {
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));

        start(dir);
        rt_test_set_local_word(3000, 0x1234);
        rt_test_set_local_word(3900, 0x4321); // not retained
        rt_test_set_local_bit(3899, 1);
        rt_test_set_local_bit(3995, 1); // save the retained data
        rt_test_advance(1000);
        QVERIFY(debugLog().contains("1\n"));
        rt_test_stop();

        start(dir);
        QCOMPARE(rt_test_local_word(3000), uint16_t(0x1234));
        QCOMPARE(rt_test_local_word(3900), uint16_t(0));
        QCOMPARE(int(rt_test_local_bit(3899)), 1);
        rt_test_stop();
    }

    // A normal stop stores them too, without the save request.
    void registersSurviveANormalStop()
    {
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));

        start(dir);
        rt_test_set_local_word(3000, 0xBEEF);
        rt_test_set_local_word(3899, 0x0102);
        rt_test_set_local_bit(3000, 1);
        rt_test_advance(400);
        QCOMPARE(int(rt_test_local_bit(3995)), 0);
        rt_test_stop();

        start(dir);
        QCOMPARE(rt_test_local_word(3000), uint16_t(0xBEEF));
        QCOMPARE(rt_test_local_word(3899), uint16_t(0x0102));
        QCOMPARE(int(rt_test_local_bit(3000)), 1);
        rt_test_stop();
    }

    // Recipe 0's first value saved on the panel (LB3992) after an edit of its
    // register, then the panel restarted after what the row does to the
    // folder: the saved value, or the compile's when the kept file is refused.
    void recipesKeptAcrossRestarts_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<int>("shown"); // RWI1 after the restart
        QTest::addColumn<QString>("said"); // in the debug output
        QTest::newRow("nothing") << "" << 4321 << "";
        QTest::newRow("the same compile again") << "compile" << 4321 << "";
        QTest::newRow("a changed recipe group compiled") << "changed" << 7 << "of another compile";
        QTest::newRow("a damaged file") << "damage" << 0 << "damaged";
        QTest::newRow("a cut file") << "cut" << 0 << "not an image";
        QTest::newRow("another store's file") << "foreign" << 0 << "not an image";
    }
    void recipesKeptAcrossRestarts()
    {
        QFETCH(QString, between);
        QFETCH(int, shown);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));
        const QString compiled = dir.filePath("compile/Recipe.dat");
        QVERIFY(writeFile(compiled, recipeFile(0)));

        start(dir);
        QCOMPARE(RWIWord[1], uint16_t(0));
        QCOMPARE(RWIWord[2], uint16_t(1));
        RWIWord[1] = 4321;
        rt_test_set_local_bit(3992, 1); // save the registers into recipe 0
        rt_test_advance(1000);
        QCOMPARE(int(rt_test_local_bit(3992)), 0);
        rt_test_stop();

        const QString kept = dir.filePath("storage/Recipe.dat");
        QByteArray image = readFile(kept);
        QVERIFY(!image.isEmpty());
        if (between == "compile") {
            QVERIFY(writeFile(compiled, recipeFile(0)));
        } else if (between == "changed") {
            QVERIFY(writeFile(compiled, recipeFile(7)));
        } else if (between == "damage") {
            image[image.size() / 2] = char(image[image.size() / 2] ^ 0x40);
            QVERIFY(writeFile(kept, image));
        } else if (between == "cut") {
            QVERIFY(writeFile(kept, image.left(image.size() - 100)));
        } else if (between == "foreign") {
            QVERIFY(writeFile(kept, readFile(dir.filePath("storage/Retained.dat"))));
        }
        start(dir);
        QCOMPARE(int(RWIWord[1]), shown);
        QCOMPARE(int(RWIWord[2]), shown == 7 ? 8 : 1); // the other values as they were
        QCOMPARE(int(RWIWord[2981]), 2); // the recipe count
        if (!said.isEmpty())
            QVERIFY2(debugLog().contains(said.toUtf8()), debugLog().constData());
        else
            QVERIFY(!debugLog().contains("refused"));
        rt_test_stop();
    }

    // A password of 65536 over one of 7 (its low half 0) and the alarm sound
    // byte written through the system registers, then the panel restarted:
    // they are kept, unless the kept file is refused or the project was
    // compiled again with other system settings.
    void panelSettingsKeptAcrossRestarts_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing") << "" << true << "";
        QTest::newRow("other system settings compiled")
            << "changed" << false << "of another compile";
        QTest::newRow("a damaged file") << "damage" << false << "damaged";
        QTest::newRow("a cut file") << "cut" << false << "not an image";
    }
    void panelSettingsKeptAcrossRestarts()
    {
        QFETCH(QString, between);
        QFETCH(bool, kept);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));
        const QString sysPara = dir.filePath("compile/SysPara.dat");
        QByteArray sys = readFile(sysPara);
        rt_set_u32(reinterpret_cast<uint8_t*>(sys.data()), 0x44, 7); // level 1's password
        QVERIFY(writeFile(sysPara, sys));

        start(dir);
        QCOMPARE(UserPasswords[0], 7);
        QCOMPARE(rt_test_queue_write(0, 'W', 0, 3930, 2, 65536), 1);
        QCOMPARE(rt_test_queue_write(0, 'W', 0, 3972, 1, 1), 1);
        rt_test_advance(1000);
        QCOMPARE(UserPasswords[0], 65536);
        rt_test_stop();

        const QString keptFile = dir.filePath("storage/System.dat");
        QByteArray image = readFile(keptFile);
        QVERIFY(!image.isEmpty());
        if (between == "changed") {
            sys[0x0E] = char(sys[0x0E] ^ 1); // another start image pause
            QVERIFY(writeFile(sysPara, sys));
        } else if (between == "damage") {
            image[image.size() / 2] = char(image[image.size() / 2] ^ 0x40);
            QVERIFY(writeFile(keptFile, image));
        } else if (between == "cut") {
            QVERIFY(writeFile(keptFile, image.left(100)));
        }
        start(dir);
        QCOMPARE(UserPasswords[0], kept ? 65536 : 7);
        QCOMPARE(int(system_parameter[7]), kept ? 1 : 0);
        QCOMPARE(rt_test_local_word(3972), uint16_t(kept ? 1 : 0));
        QCOMPARE(rt_test_local_word(3930), uint16_t(0)); // still never shown
        if (!said.isEmpty())
            QVERIFY2(debugLog().contains(said.toUtf8()), debugLog().constData());
        rt_test_stop();
    }

    // Every file the panel keeps, written again onto a full folder and onto
    // a read-only one (the panel's file layer answering as such a folder
    // does: a full one takes part of a new file, a read-only one makes
    // none): the operator's change is not kept, the old file stays as it
    // was and nothing is left beside it, the debug output and the panel's
    // message box name the file and the cause, and the next start brings
    // the value kept before. A kept file without a row here fails.
    void keptFilesOntoAFullOrReadOnlyFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("err");
        for (int i = 0; rt_kept_file(i); ++i)
            for (const auto& [folder, err] :
                { std::pair<const char*, int> { "a full folder", ENOSPC },
                    std::pair<const char*, int> { "a read-only folder", EROFS } })
                QTest::addRow("%s onto %s", rt_kept_file(i), folder)
                    << QString::fromLatin1(rt_kept_file(i)) << err;
    }
    void keptFilesOntoAFullOrReadOnlyFolder()
    {
        QFETCH(QString, file);
        QFETCH(int, err);
        // what the operator changes that the file keeps, how the panel is
        // asked to keep it, and where it shows again
        struct Kept
        {
            const char* file;
            std::function<void(int)> change;
            std::function<int()> shown;
        };
        const Kept kept[] = {
            { RT_KEPT_RETAINED,
                [](int v) {
                    rt_test_set_local_word(3000, uint16_t(v));
                    rt_test_set_local_bit(3995, 1); // save the retained data
                },
                [] { return int(rt_test_local_word(3000)); } },
            { RT_KEPT_RECIPES,
                [](int v) {
                    RWIWord[1] = uint16_t(v);
                    rt_test_set_local_bit(3992, 1); // save the registers into recipe 0
                },
                [] { return int(RWIWord[1]); } },
            { RT_KEPT_SYSTEM,
                [](int v) { QCOMPARE(rt_test_queue_write(0, 'W', 0, 3930, 2, uint32_t(v)), 1); },
                [] { return UserPasswords[0]; } },
        };
        const Kept* k = nullptr;
        for (const Kept& c : kept)
            if (file == QLatin1String(c.file))
                k = &c;
        QVERIFY2(k, "a kept file of the panel without a row in this walk");

        QTemporaryDir dir;
        QVERIFY(writeProject(dir));
        QVERIFY(writeFile(dir.filePath("compile/Recipe.dat"), recipeFile(0)));
        start(dir);
        k->change(4321);
        rt_test_advance(1000);
        QCOMPARE(k->shown(), 4321);
        rt_test_stop();
        const QString path = dir.filePath(file);
        const QByteArray before = readFile(path);
        QVERIFY(!before.isEmpty());
        // whatever else the panel wrote is one of its kept files, each with
        // its rows here
        for (const QString& other : QDir(dir.filePath("storage")).entryList(QDir::Files)) {
            bool listed = false;
            for (int i = 0; rt_kept_file(i); ++i)
                listed = listed || "storage/" + other == QLatin1String(rt_kept_file(i));
            QVERIFY2(listed, qPrintable("the panel wrote storage/" + other + ", not a kept file"));
        }

        start(dir);
        QCOMPARE(k->shown(), 4321);
        rt_storage_simulate(err);
        k->change(5678);
        rt_test_advance(1000);
        QCOMPARE(k->shown(), 5678); // the panel goes on with the operator's value
        const QByteArray cause = strerror(err);
        const QByteArray name = file.toLatin1();
        const QString said = messageBoxShows("Data Not Kept",
            name + " could not be written: " + cause + ".\nThe panel keeps what it held before.");
        QVERIFY2(said.isEmpty(), qPrintable(said));
        bool logged = false;
        for (const QByteArray& line : debugLog().split('\n'))
            logged = logged
                || (line.contains(name) && line.contains("not stored") && line.contains(cause));
        QVERIFY2(logged, debugLog().constData());
        QCOMPARE(readFile(path), before);
        QCOMPARE(
            QDir(dir.filePath("storage")).entryList(QDir::Files).filter(".new"), QStringList());
        // the box closes itself; the storage is still full when the panel
        // stops, so the stop keeps nothing either
        rt_test_advance(6000);
        QVERIFY2(!rt_message_frame(), debugLog().constData());
        rt_test_stop();
        rt_storage_simulate(0);
        QCOMPARE(readFile(path), before);

        start(dir);
        QCOMPARE(k->shown(), 4321);
        QVERIFY(!rt_message_frame());
        rt_test_stop();
    }

    // Storage that cannot be written says so in the debug output.
    void aFailedStoreSaysSo()
    {
        QTemporaryDir dir;
        QVERIFY(writeProject(dir));
        QFile blocker(dir.filePath("storage")); // a file where the folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        start(dir);
        rt_test_set_local_bit(3995, 1);
        rt_test_advance(1000);
        const QByteArray log = debugLog();
        QVERIFY(log.contains("retained data not stored"));
        QVERIFY(log.contains("0\r\n"));
        rt_test_stop();
    }
};

QTEST_GUILESS_MAIN(TestRetained)
#include "tst_retained.moc"
