// The data files of the system parameters and the files written after the
// screens: alarms, recipes, data collection, macro blocks, data transfers,
// curves and message sizes, with their limits.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/curvemessagefiles.h"
#include "compiler/datafiles.h"
#include "compiler/systemfile.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstring>

namespace {

// Lets a test run single compile steps without a session. The context points at the fixture's own
// members and the message callback captures this, so a fixture has to stay where it was built.
struct Fixture
{
    QTemporaryDir dir;
    // Members are initialised in the order they are declared, so dir must stay above folder, which
    // takes its path.
    CompileFolder folder { dir.path() };
    SystemParameters sys;
    ProjectSettings settings;
    CompileContext ctx;
    QStringList messages;

    Fixture()
    {
        folder.ensure();
        sys.sFirstScene = QStringLiteral("Main");
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        settings.vLinkPorts.clear();
        ctx.sys = &sys;
        ctx.settings = &settings;
        // The position in this list is the screen number that the alarm tests expect: "Main" is 0
        // and "Alarm page" is 1.
        ctx.sceneNames = { "Main", "Alarm page" };
        ctx.folder = &folder;
        // Each message is kept as its kind, a colon and the text. In these tests "2:" goes with a
        // compile that clears ctx.ok, while "1:" can come with one that leaves it set.
        ctx.message = [this](const QString& text, MSG_TYPE kind) {
            messages.append(QString::number(kind) + QLatin1Char(':') + text);
        };
    }
    // A file that cannot be opened gives the text "<missing>", so a test can tell a file that was
    // not written from one that was written empty.
    QByteArray file(const char* name) const
    {
        QFile f(folder.path(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Compiles the system file and returns it. It can be called again after the settings change,
    // and it also fills ctx.transferTable, so a test of the transfers must call it before it
    // writes the curve file.
    QByteArray system()
    {
        SystemFile s(ctx);
        s.compile();
        return file("SysPara.dat");
    }
};

// Reads a little-endian number at any offset, aligned or not. The caller must make sure that
// sizeof(T) bytes remain from there on.
template <typename T> T le(const QByteArray& b, int at)
{
    return qFromLittleEndian<T>(b.constData() + at);
}

// The eight bytes are read as an integer first, which settles the byte order, and the bits are
// then copied into the double. A pointer cast instead of memcpy would break the aliasing rules.
double f64(const QByteArray& b, int at)
{
    const quint64 bits = le<quint64>(b, at);
    double v;
    memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace

class TestDataFiles : public QObject
{
    Q_OBJECT
private slots:
    // Without alarms the table is still written at its full size, filled with zeros, and the text
    // file exists but is empty.
    void noAlarms()
    {
        Fixture f;
        DataFiles::compileAlarms(f.ctx);
        QCOMPARE(f.file("AlarmPara.dat"), QByteArray(47840, '\0'));
        QCOMPARE(f.file("AlarmMuti.dat"), QByteArray());
    }

    void bitAndConditionAlarms()
    {
        Fixture f;
        BitAlarmSet& bits = f.sys.bitAlarms;
        bits.nReadLen = 3;
        bits.nLanCount = 2;
        bits.nScanTime = 300;
        // Screens are matched by name. "alarm PAGE" becomes 1; the second entry names no scene of
        // the fixture and becomes -1. The list of back screens is one entry long, so row 1 gets -1
        // there too.
        bits.jumpScreens = { "alarm PAGE", QString::fromUtf8("未使用"), "Main" };
        bits.backScreens = { "Main" };
        // Three alarms in two languages make six messages.
        bits.messages.resize(6);
        bits.messages[0].sText = QString(60, QLatin1Char('m')); // cut to 50 bytes
        bits.messages[0].bFlag = 0;
        bits.messages[1].sText = QStringLiteral("second language");
        CondAlarmSet& conds = f.sys.condAlarms;
        conds.nReadLen = 1;
        conds.nLanCount = 2;
        conds.records.resize(2);
        conds.records[0].entries[0].sLimit = QStringLiteral("12.5");
        conds.records[0].entries[0].nNumber = 3;
        conds.records[0].entries[1].sLimit = QStringLiteral("abc");
        conds.records[0].entries[2].sMessage = QStringLiteral("too hot");
        DataFiles::compileAlarms(f.ctx);
        const QByteArray t = f.file("AlarmPara.dat");
        QCOMPARE(t.size(), 47840);
        QCOMPARE(int(t.at(0)), 1);
        // 300 is 0x12C, so its low byte, 0x2C or 44, is expected here.
        QCOMPARE(quint8(t.at(1)), quint8(300 & 0xFF));
        QCOMPARE(le<quint16>(t, 4), quint16(3));
        QCOMPARE(int(t.at(44)), 0); // flag of row 0
        QCOMPARE(le<qint16>(t, 46), qint16(1)); // any letter case
        QCOMPARE(le<qint16>(t, 48), qint16(0));
        // Rows follow a head of 44 bytes and are 76 bytes long, so row 1 starts at 120. The jump
        // screen is at +2, the back screen at +4 and the text at +24.
        QCOMPARE(le<qint16>(t, 44 + 76 + 2), qint16(-1));
        QCOMPARE(le<qint16>(t, 44 + 76 + 4), qint16(-1));
        QCOMPARE(t.mid(44 + 24, 50), QByteArray(50, 'm'));
        // The condition alarms start here. After a head of 44 bytes each record has 20 bytes of
        // its own and four entries of 64 bytes, 276 in total. Inside an entry the limit is at +4
        // and the message at +12.
        const int c = 38960;
        QCOMPARE(int(t.at(c)), 1);
        QCOMPARE(int(t.at(c + 1)), 1);
        QCOMPARE(int(t.at(c + 44 + 20 + 1)), 3);
        QCOMPARE(f64(t, c + 44 + 20 + 4), 12.5);
        // The limit "abc" of entry 1 is stored as 0, and ctx.ok stays true at the end of the test.
        QCOMPARE(f64(t, c + 44 + 20 + 64 + 4), 0.0);
        QCOMPARE(t.mid(c + 44 + 20 + 128 + 12, 8), QByteArray("too hot\0", 8));
        // Three bit alarms in two languages give 6 texts, one record of four conditions in two
        // languages gives 8: 14 texts of 50 bytes, 700 in all.
        QCOMPARE(f.file("AlarmMuti.dat").size(), 50 * (3 * 2 + 4 * 1 * 2));
        QVERIFY(f.ctx.ok);
    }

    // A stored value that its record cannot hold compiles as 0, and the
    // compile says which: a condition limit that is no number, recipe
    // values their data type cannot hold (once, with the first and the
    // count). An empty one is 0 by intent and said nothing of.
    void storedValuesPastTheirRoomAreSaid()
    {
        Fixture f;
        CondAlarmSet& conds = f.sys.condAlarms;
        conds.nReadLen = 1;
        conds.nLanCount = 1;
        conds.records.resize(1);
        conds.records[0].entries[0].sLimit = QStringLiteral("12.5");
        conds.records[0].entries[1].sLimit = QStringLiteral("1.2.3");
        DataFiles::compileAlarms(f.ctx);
        RecipeRecord r;
        r.sRecipeName = QStringLiteral("Mix");
        r.nRecipeLen = 3;
        r.nRecipeTotalNum = 2;
        r.nDataType = 0; // 16-bit unsigned
        r.recipeNames = { "first", "second" };
        // "70000", "-1" and "x" do not fit 16 bits unsigned, which makes three. "65535" just fits
        // and the empty value is not counted. The first is reported as recipe 1, element 3, both
        // counted from one.
        r.values = { { "65535", "", "70000" }, { "-1", "7", "x" } };
        f.sys.recipes = { r };
        DataFiles::compileRecipes(f.ctx);
        // The whole list is compared, so a further message, such as one for the empty value, would
        // fail the test. In the first text the alarm is counted from zero and the condition from
        // one: entries[1] is condition 2.
        QCOMPARE(f.messages,
            (QStringList { "1:Condition alarm 0, condition 2: the limit \"1.2.3\" is no number; "
                           "it compiles as 0",
                "1:Recipe Mix: 3 values do not fit the data type and compile as 0 (the first: "
                "recipe 1, element 3, \"70000\")" }));
        QVERIFY(f.ctx.ok);
    }

    // With no languages the count of 2 is still written, while both records of 276 bytes stay
    // zero.
    void conditionAlarmsWithoutLanguages()
    {
        Fixture f;
        f.sys.condAlarms.nReadLen = 2;
        f.sys.condAlarms.nLanCount = 0;
        DataFiles::compileAlarms(f.ctx);
        const QByteArray t = f.file("AlarmPara.dat");
        QCOMPARE(int(t.at(38960)), 1);
        QCOMPARE(int(t.at(38961)), 2);
        QCOMPARE(t.mid(38960 + 44, 2 * 276), QByteArray(2 * 276, '\0'));
    }

    // Each row goes one past the end of one table and leaves the other empty, so each limit is
    // tested alone.
    void alarmCountsBeyondTheTables_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("conds");
        QTest::newRow("513 bit alarms") << 513 << 0;
        QTest::newRow("33 condition alarms") << 0 << 33;
    }

    void alarmCountsBeyondTheTables()
    {
        QFETCH(int, bits);
        QFETCH(int, conds);
        Fixture f;
        f.sys.bitAlarms.nReadLen = bits;
        f.sys.condAlarms.nReadLen = conds;
        f.sys.condAlarms.nLanCount = 1;
        DataFiles::compileAlarms(f.ctx); // messages shorter than the counts: no crash
        // The compile is marked as failed, yet the table file keeps its fixed size.
        QVERIFY(!f.ctx.ok);
        QCOMPARE(f.file("AlarmPara.dat").size(), 47840);
    }

    // The texts of every alarm in every language, as the panel holds them:
    // 50 bytes each, at most 0x20000 bytes (2621 texts).
    void alarmTextsThePanelHolds_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("conds");
        QTest::addColumn<QString>("message");
        // 509 alarms in 5 languages give 2545 texts, and 19 records of 4 conditions give 76: 2621
        // texts or 131050 bytes, 22 below the limit.
        QTest::newRow("2621 texts") << 509 << 19 << QString();
        // 2550 and 72 make 2622 texts, 131100 bytes. Both alarm counts are within their own
        // tables, so the total of the texts is what fails.
        QTest::newRow("2622 texts")
            << 510 << 18
            << "The alarm texts take 131100 bytes; the panel holds at most 131072, please delete "
               "some alarms or languages";
    }

    void alarmTextsThePanelHolds()
    {
        QFETCH(int, bits);
        QFETCH(int, conds);
        QFETCH(QString, message);
        Fixture f;
        f.sys.bitAlarms.nReadLen = bits;
        f.sys.bitAlarms.nLanCount = 5;
        f.sys.condAlarms.nReadLen = conds;
        f.sys.condAlarms.nLanCount = 1;
        DataFiles::compileAlarms(f.ctx);
        QCOMPARE(f.ctx.ok, message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(f.file("AlarmMuti.dat").size(), 2621 * 50);
            return;
        }
        QCOMPARE(f.messages.last(), "2:" + message);
        // When the texts are refused, the text file is not written at all.
        QCOMPARE(f.file("AlarmMuti.dat"), QByteArray("<missing>"));
    }

    void recipes()
    {
        Fixture f;
        RecipeRecord r;
        r.sRecipeName = QStringLiteral("A recipe name of more than twenty bytes");
        r.nRecipeLen = 2;
        r.nRecipeTotalNum = 2;
        r.nDataType = 1;
        r.recipeNames = { "first", "second" };
        r.elementNames = { "speed", "a very long element name" };
        r.values = { { "-2", "65536" }, { "x", "7" } };
        f.sys.recipes = { r };
        DataFiles::compileRecipes(f.ctx);
        const QByteArray b = f.file("Recipe.dat");
        // The size is fixed: the values start at 4104 and have 204800 bytes, or 102400 words, up
        // to 208904; from there 1024 element names of 16 bytes end at 225288.
        QCOMPARE(b.size(), 225288);
        QCOMPARE(int(b.at(0)), 1);
        QCOMPARE(int(b.at(2)), 2);
        QCOMPARE(int(b.at(3)), 1);
        QCOMPARE(le<quint16>(b, 8), quint16(2));
        // Names are cut to their room and then have no closing zero: 20 bytes for the recipe here,
        // 16 for an element name below.
        QCOMPARE(b.mid(10, 20), QByteArray("A recipe name of mor"));
        QCOMPARE(b.mid(104, 6), QByteArray("first\0", 6));
        // Type 1 takes four bytes a value, low byte first: -2 is FE FF FF FF and 65536 is 00 00 01
        // 00. The next recipe follows directly at 4104 + 2 * 4 = 4112, so the spacing depends on
        // the recipe length; its "x" becomes 0.
        QCOMPARE(b.mid(4104, 8), QByteArray("\xFE\xFF\xFF\xFF\x00\x00\x01\x00", 8));
        QCOMPARE(b.mid(4112, 8), QByteArray("\x00\x00\x00\x00\x07\x00\x00\x00", 8));
        QCOMPARE(b.mid(208904 + 16, 16), QByteArray("a very long elem"));
    }

    void recipeFloat()
    {
        Fixture f;
        RecipeRecord r;
        r.nDataType = 4;
        r.recipeNames = { "one" };
        r.values = { { "1.5" } };
        f.sys.recipes = { r };
        DataFiles::compileRecipes(f.ctx);
        // 1.5 as a 32-bit float is 0x3FC00000, stored low byte first.
        QCOMPARE(f.file("Recipe.dat").mid(4104, 4), QByteArray("\x00\x00\xC0\x3F", 4));
    }

    // The rows come in pairs, one at a limit and one past it. Length and total are tested with
    // empty lists, so those checks must go by the counts in the record and not by the stored
    // values.
    void recipeLimits_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("1024 elements") << 1024 << 1 << 0 << 0 << 0 << "";
        QTest::newRow("1025 elements")
            << 1025 << 1 << 0 << 0 << 0 << "recipe length cannot exceed 1024";
        QTest::newRow("200 recipes") << 4 << 200 << 0 << 0 << 0 << "";
        QTest::newRow("201 recipes")
            << 4 << 201 << 0 << 0 << 0 << "The total number of recipe cannot exceed 200";
        // 200 recipes of 512 elements are 102400 words at one word a value, exactly the limit.
        // Type 1 needs two words a value, so the same recipes take 204800 and are refused.
        QTest::newRow("102400 words") << 512 << 200 << 200 << 512 << 0 << "";
        QTest::newRow("204800 words") << 512 << 200 << 200 << 512 << 1
                                      << "The memory of recipe data exceeds the limit of 102400 "
                                         "words. Please reduce the recipe data";
    }

    void recipeLimits()
    {
        QFETCH(int, length);
        QFETCH(int, total);
        QFETCH(int, names);
        QFETCH(int, values);
        QFETCH(int, type);
        QFETCH(QString, message);
        Fixture f;
        RecipeRecord r;
        r.nRecipeLen = length;
        r.nRecipeTotalNum = total;
        r.nDataType = type;
        for (int i = 0; i < names; ++i) {
            r.recipeNames.append(QString::number(i));
            r.values.append(QStringList(values, QStringLiteral("1")));
        }
        f.sys.recipes = { r };
        DataFiles::compileRecipes(f.ctx);
        QCOMPARE(f.ctx.ok, message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(f.file("Recipe.dat").size(), 225288);
        } else {
            // A refused recipe leaves no file, and the reason is the last message.
            QCOMPARE(f.file("Recipe.dat"), QByteArray("<missing>"));
            QCOMPARE(f.messages.last(), "2:" + message);
        }
    }

    // Unlike the alarms, an absent recipe gives no file at all, and no message either.
    void noRecipeNoFile()
    {
        Fixture f;
        DataFiles::compileRecipes(f.ctx);
        QCOMPARE(f.file("Recipe.dat"), QByteArray("<missing>"));
        QVERIFY(f.messages.isEmpty());
    }

    void dataCollection()
    {
        Fixture f;
        DataLogRecord log;
        log.bEnabled = 1;
        log.nSampleLen = 2;
        log.nSampleSize = 1000;
        log.nTimeInterval = 5;
        DataLogItem a;
        a.nDataType = 2;
        a.sScale = QStringLiteral("0.1");
        a.sOffset = QStringLiteral("-40");
        a.sAddrName = QString(25, QLatin1Char('n'));
        log.items = { a }; // one item short of the count: its slot stays zero
        f.sys.dataLogs = { log };
        DataFiles::compileDataCollection(f.ctx);
        const QByteArray b = f.file("Collect.dat");
        // A head of 140 bytes is followed by slots of 40 bytes. Inside a slot the type is at 0,
        // the scale at 4, the offset at 12 and the name at 20.
        QCOMPARE(b.size(), 1424);
        QCOMPARE(int(b.at(2)), 2);
        QCOMPARE(int(b.at(6)), 1);
        QCOMPARE(le<quint16>(b, 12), quint16(5));
        QCOMPARE(le<quint32>(b, 20), 1000u);
        QCOMPARE(int(b.at(140)), 2);
        QCOMPARE(f64(b, 144), 0.1);
        QCOMPARE(f64(b, 152), -40.0);
        // The name of 25 letters is cut to 20 and fills its field up to the end of the slot at
        // 180, where the empty second slot begins.
        QCOMPARE(b.mid(160, 20), QByteArray(20, 'n'));
        QCOMPARE(b.mid(180, 40), QByteArray(40, '\0'));
    }

    // The first row promises one item and has none; the second has one more than the 32 the
    // panel's table takes.
    void dataCollectionFaults_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("no items")
            << 0 << 1 << "The number of data collection data items is 0, compilation failed";
        QTest::newRow("33 items") << 33 << 33 << "The data collection has 33 data items";
    }

    void dataCollectionFaults()
    {
        QFETCH(int, items);
        QFETCH(int, count);
        QFETCH(QString, message);
        Fixture f;
        DataLogRecord log;
        log.nSampleLen = count;
        log.items.resize(items);
        f.sys.dataLogs = { log };
        DataFiles::compileDataCollection(f.ctx);
        QVERIFY(!f.ctx.ok);
        QVERIFY(f.messages.last().contains(message));
        QCOMPARE(f.file("Collect.dat"), QByteArray("<missing>"));
    }

    // The entries are indexes into scriptNames, in the order of the macros and not of the scripts.
    // A missing script takes no entry, so "s1" after "gone" moves up to the first place.
    void globalMacros_data()
    {
        QTest::addColumn<QStringList>("macros");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<bool>("ok");
        const QStringList scripts { "s0", "s1", "s2", "s3", "s4", "s5" };
        QTest::newRow("three found")
            << QStringList { "s5", "s0", "s2" } << QList<int> { 5, 0, 2 } << true;
        QTest::newRow("first missing") << QStringList { "gone", "s1" } << QList<int> { 1 } << false;
        // Every missing script fails, also after a found one.
        QTest::newRow("second missing")
            << QStringList { "s1", "gone" } << QList<int> { 1 } << false;
    }

    void globalMacros()
    {
        QFETCH(QStringList, macros);
        QFETCH(QList<int>, entries);
        Fixture f;
        f.ctx.scriptNames = { "s0", "s1", "s2", "s3", "s4", "s5" };
        for (const QString& m : macros) {
            GlobalMacroInfo g;
            g.sScript = m;
            g.nRate = 10;
            g.nRunCount = 4;
            f.settings.globalMacros.append(g);
        }
        const QByteArray b = f.system();
        QTEST(f.ctx.ok, "ok");
        // The count is at 1320 and the entries, 12 bytes each, start at 1324: the script index at
        // +0, the rate at +1 and the run count at +8.
        QCOMPARE(int(b.at(1320)), int(entries.size()));
        for (int k = 0; k < entries.size(); ++k) {
            QCOMPARE(int(b.at(1324 + 12 * k)), entries.at(k));
            QCOMPARE(int(b.at(1325 + 12 * k)), 10);
            QCOMPARE(le<qint32>(b, 1332 + 12 * k), 4);
        }
    }

    // The panel counts the runs left down and runs -1 without end; a macro
    // set to run without end (0) is compiled so.
    void globalMacroWithoutEnd()
    {
        Fixture f;
        f.ctx.scriptNames = { "s0" };
        GlobalMacroInfo g;
        g.sScript = QStringLiteral("s0");
        g.nRunCount = 0;
        f.settings.globalMacros.append(g);
        // 1332 is the run count of the first entry, 1324 + 8.
        QCOMPARE(le<qint32>(f.system(), 1332), -1);
    }

    void initMacros()
    {
        Fixture f;
        QByteArray b = f.system();
        // Without init macros the count is 0 and the byte at 2094 is 1; once there are some, that
        // byte is 0.
        QCOMPARE(int(b.at(2092)), 0);
        QCOMPARE(int(b.at(2094)), 1);
        f.ctx.scriptNames = { "a", "b" };
        InitMacroInfo init;
        init.sScript = QStringLiteral("b");
        // One more than the table takes: sixteen are compiled, and the rest is reported in a
        // message. The index checked at 2092 + 24 is 1, the place of "b" in scriptNames.
        f.settings.initMacros = QVector<InitMacroInfo>(17, init);
        b = f.system();
        QCOMPARE(int(b.at(2092)), 16);
        QCOMPARE(int(b.at(2094)), 0);
        QCOMPARE(int(b.at(2092 + 24)), 1);
        QVERIFY(f.messages.contains("1:More than 16 Init macros"));
        QVERIFY(f.messages.contains(
            "0:This configuration project uses the initialization macro......."));
    }

    void curveFileWithTransfers()
    {
        Fixture f;
        DataTransferRecord t;
        t.nDataLen = 64;
        t.nTimeInterval = 300;
        t.nTriggerType = 1;
        f.sys.dataTransfers = { t, t, t };
        // Has to run before the curve file is written, as it fills the transfer table that is
        // appended there.
        f.system();
        f.ctx.curveRecords = { QByteArray(52, 'a'), QByteArray(52, 'b') };
        QVERIFY(CurveMessageFiles::writeCurveFile(f.ctx));
        const QByteArray c = f.file("Curve.dat");
        // The first 501 bytes are the curves and, at byte 500, the number of transfers. Three
        // transfers of 120 bytes follow: 501 + 360 = 861.
        QCOMPARE(c.size(), 861);
        QCOMPARE(int(c.at(0)), 2);
        QCOMPARE(c.mid(1, 52), QByteArray(52, 'a'));
        QCOMPARE(int(c.at(500)), 3);
        // The interval 300 is 0x012C and the length 64 is 0x0040, each as two bytes with the low
        // one first, at +6 and +8 of the transfer.
        QCOMPARE(c.mid(501 + 6, 4), QByteArray("\x2C\x01\x40\x00", 4));
        QCOMPARE(int(c.at(501 + 3)), 1);
    }

    // The panel runs ten transfers and none of a longer list: the compile
    // takes ten and refuses the eleven a stored project may hold.
    void transfersThePanelRuns_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("10") << 10;
        QTest::newRow("11") << 11;
        QTest::newRow("20 stored") << 20;
    }

    // The records keep their default values, as the count alone decides. Past the limit the
    // table's count must be 0, so that no part of the list is compiled.
    void transfersThePanelRuns()
    {
        QFETCH(int, count);
        Fixture f;
        f.sys.dataTransfers.resize(count);
        f.system();
        const bool runs = count <= SystemParameters::kPanelDataTransfers;
        QCOMPARE(f.ctx.ok, runs);
        QCOMPARE(int(f.ctx.transferTable.at(0)), runs ? count : 0);
        if (!runs)
            QCOMPARE(f.messages.last(),
                QStringLiteral("2:There are %1 data transfers; the panel runs none of more than "
                               "10, please delete some")
                    .arg(count));
    }

    void curveFileEmptyAndTenCurves()
    {
        Fixture f;
        QVERIFY(CurveMessageFiles::writeCurveFile(f.ctx));
        // The file is written even with no curves and no transfers, as 501 zeros.
        QCOMPARE(f.file("Curve.dat"), QByteArray(501, '\0'));
        f.ctx.curveRecords = QVector<QByteArray>(10, QByteArray(52, 'c'));
        QVERIFY(CurveMessageFiles::writeCurveFile(f.ctx));
        // Nine curves of 52 bytes after the count byte end at 469. A tenth would reach 521 and run
        // over the transfer count at byte 500, so nine are kept and the call still succeeds.
        QCOMPARE(int(f.file("Curve.dat").at(0)), 9);
    }

    void simMessageFile()
    {
        Fixture f;
        // With no message sizes there is nothing to write: the call succeeds and leaves no file.
        QVERIFY(CurveMessageFiles::writeSimMessageFile(f.ctx));
        QCOMPARE(f.file("SimMessage.dat"), QByteArray("<missing>"));
        // The message file has to match the sizes set below: 208 + 312 = 520 bytes.
        QVERIFY(f.folder.writeFile("Message.dat", QByteArray(208 + 312, 'x'), true));
        f.ctx.messageSizes = { 208, 312 };
        QVERIFY(CurveMessageFiles::writeSimMessageFile(f.ctx));
        const QByteArray s = f.file("SimMessage.dat");
        QCOMPARE(s.size(), 1032);
        // The number of messages comes first, then the sizes as 16-bit values from offset 2.
        QCOMPARE(int(s.at(0)), 2);
        QCOMPARE(le<quint16>(s, 2), quint16(208));
        QCOMPARE(le<quint16>(s, 4), quint16(312));
    }
};

// No scene or graphics item is built here, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
