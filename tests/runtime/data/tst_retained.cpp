#include <rt_fixture.h>
#include <rt_linktest.h>
#include <rt_testapi.h>

#include <rt_bytes.h>
#include <rt_globals.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// What the panel keeps across restarts: the retained registers and the
// recipes edited or saved on the panel come back at its next start; a kept
// file that is damaged or not of this compile is refused as a whole.
class TestRetained : public QObject
{
    Q_OBJECT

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

private slots:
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
