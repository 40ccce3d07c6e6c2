// The serial driver catalogue: reading driver files and the maker names, and
// the catalogue that ships.
#include "plc/serialdrivercatalogue.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void writeFile(const QString& path, const QByteArray& text)
{
    // Creates the maker's folder on the way, as QFile does not. A failed QVERIFY in this helper
    // leaves the helper only: the test is marked as failed, but its body runs on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The compile's maker table: the maker code is the position, the model code
// the position in the maker's model list.
QVector<QPair<QString, QStringList>> compiledMakers()
{
    // The order of the rows is data: MITSUBISHI is row 4 and Mitsubishi_Fx3U its model 3, which
    // leads to row 4, entry 3 of protocolLibraries(). A maker with an empty list has no numbered
    // models, and its drivers count as model 0.
    return {
        { "Custom", { "Custom_Null", "Custom_Penetrate" } },
        { "MODBUS",
            { "Modbus_ASCII", "Modbus_ASCII_Slaver", "Modbus_RTU", "Modbus_RTU_Slaver",
                "Modbus_Rect", "Modbus_RTULong" } },
        { "SIEMENS", { "Siemens_S7_200", "Siemens_S7_300_MPI" } },
        { "PANASONIC", { "PANASONIC_FP", "PANASONIC_FP_MEWTOCOL" } },
        { "MITSUBISHI",
            { "Mitsubishi_Fx1n", "Mitsubishi_Fx1s", "Mitsubishi_Fx2n", "Mitsubishi_Fx3U",
                "Mitsubishi_Fx485BD", "Mitsubishi_Q00J", "Mitsubishi_QC24N", "Mitsubishi_Fx3G",
                "Mitsubishi_Fx5U", "Mitsubishi_Q06H" } },
        { "FATEK", {} },
        { "HOLLYSYS", { "Hollysys_LM_Series", "Hollysys_LE_Series", "OMRON_CP1H", "OMRON_CPM" } },
        { "DELTA", { "DELTA_DVP", "DELTA_ES", "DELTA_AS" } },
        { "OMRON", { "OMRON_CP1H", "OMRON_CPM" } },
        { "VIGOR", { "Vigor_M", "Vigor_VB", "Vigor_VH", "Vigor_VS" } },
        { "XINJIE", { "Xinjie_XC", "Xinjie_XCM", "Xinjie_XD", "Xinjie_XL" } },
        { "FUJI", {} },
        { "Haiwell", { "Haiwell_N", "Haiwell_S" } },
        { "KEYENCE", { "KV", "KV1000", "KV3000" } },
        { "LG",
            { "LG_K10S", "LG_K10S1", "LG_K120S", "LG_K200S", "LG_K300S", "LG_K30S", "LG_K60S",
                "LG_K80S", "LG_XGB_CNET" } },
        { "EMERSON", { "Emerson_EC10", "Emerson_EC20" } },
        { "YUANDA", { "Yuanda_X" } },
        { "Graphic", { "Graphic_KS" } },
        { "LETRUN", { "LETRUN_LC", "LETRUN_LCH", "LETRUN_LC485BD" } },
        { "POWTRAN", { "POWTRAN_ASCII" } },
        { "KEWEI", { "KEWEI" } },
        { "QUANQIAO", { "QUANQIAO" } },
        { "HUIXIANG", { "HUIXIANG" } },
        { "XIKONG", { "XIKONG" } },
        { "YITIAN", {} },
        { "youli", { "youli_UN10", "youli_UN20" } },
        { "AIBUS", { "AIBUS" } },
        { "Telmoor", { "Telmoor" } },
        { "Flangk", { "Flangk_PLC" } },
        { "Ostry", { "Ostry_CZK2", "Ostry_CZK3", "Ostry_CZA", "Ostry_CZD" } },
        { "PANKONG", { "MX_Series" } },
        { "RUNPOWER", { "RPC2000_MODBUS_RTU", "RPC2000_MODBUS_RTU_TCPIP" } },
        { "INOVANCE", { "H3U_Series", "H5U_Series", "H2U_Series" } },
        { "INVT", { "INVT_IVC1_Series" } },
        { "SCHNEIDER", { "Schneider_M218" } },
        { "DWIN", { QString::fromUtf8("DGUS_\u2160"), QString::fromUtf8("DGUS_\u2161") } },
        { "Modbus_WuLian", { "Modbus_RTU" } },
        { "Megmeet", { "Megmeet_MC100" } },
        { "ZOVAV", { "Zovav_LX3V", "Zovav_LX5V" } },
    };
}

// The panel's protocol libraries (without ".dll") by maker code, then model
// code; an empty name or a missing entry has no library.
QVector<QStringList> protocolLibraries()
{
    // Named once because these two serve several makers, among them LETRUN, YITIAN and Ostry.
    const QString fx2n = "Mitsubishi_Fx2n", fx3u = "Mitsubishi_Fx3U";
    // The empty first row stands for maker code 0, Custom, and keeps the later rows on their
    // codes. The 30 rows end at code 29, so the makers numbered 30 to 38 find no library by their
    // own code.
    return {
        {},
        { "Modbus_ASCII", "Modbus_ASCII_Slaver", "Modbus_RTU", "Modbus_RTU_Slaver", "Modbus_Rect" },
        { "Siemens_S7_200", "Siemens_S7_300_MPI" },
        { "PANASONIC_FP", "PANASONIC_NTL" },
        { "Mitsubishi_Fx1n", "Mitsubishi_Fx1s", fx2n, fx3u, "Mitsubishi_Fx485BD", "Mitsubishi_Q00J",
            "Mitsubishi_QC24N", "Mitsubishi_Fx3G", "Mitsubishi_Fx5U" },
        { "FATEK_FB" },
        { "Hollysys" },
        { "DELTA_DVP", "DELTA_ES", "DELTA_AS" },
        { "OMRON_CP1H", "OMRON_CPM" },
        { "Vigor", "Vigor", "Vigor_VH", "Vigor_VS" },
        { "Xinjie", "Xinjie", "Xinjie_XD", "Xinjie_XL" },
        { "Fuji_NB" },
        { "Haiwell", "Haiwell" },
        { "KV", "KV1000", "KV3000" },
        { "LG", "LG_K10S1", "LG_K120S", "LG", "LG_K300S", "LG", "LG", "LG", "LG_XGB_CNET" },
        { "Emerson", "Emerson" },
        { "Yuanda_X" },
        { "Emerson" },
        { fx2n, fx3u, "Mitsubishi_Fx485BD" },
        { "Powtran_ASCII" },
        { fx2n },
        { "QUANQIAO" },
        { "HUIXIANG" },
        { "XIKONG" },
        { fx2n, fx3u, fx3u },
        { fx2n, fx2n },
        { "AIBUS" },
        { "Telmoor" },
        { "Telmoor" },
        { fx2n, fx3u, "Xinjie" },
    };
}

} // namespace

// The first tests write small driver folders into a temporary directory that vanishes with the
// test. Those named "shipped" call the loaders without a path and judge the catalogue that comes
// with the program.
class TestSerialDriverCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void twoDriversInOneFile();
    void brokenFileKeepsWhatWasRead();
    void emptyPlcElement();
    void makersWithoutDriversLeftOut();
    void makerNames();
    void shippedCatalogueCoversEveryMaker();
    void shippedCatalogueReachesEveryProtocolLibrary_data();
    void shippedCatalogueReachesEveryProtocolLibrary();
    void shippedDriversAreSound();
};

void TestSerialDriverCatalogue::fields_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    // In these rows the count is 1 once an element with a known name holds text, even text that is
    // no number, and 0 when the element is empty or its name is unknown.
    QTest::addColumn<int>("linkKinds");
    // Letter case does not matter in the mode's text, but the spelling does: "rs485" is mode 1,
    // while "RS-485" becomes 3, outside the 0 to 2 that shippedDriversAreSound() accepts.
    QTest::newRow("work mode lower case")
        << QByteArray("<WorkMode>rs485</WorkMode>") << "mode" << QVariant(1) << 1;
    QTest::newRow("work mode with hyphen")
        << QByteArray("<WorkMode>RS-485</WorkMode>") << "mode" << QVariant(3) << 1;
    QTest::newRow("baud") << QByteArray("<Baud>19200</Baud>") << "baud" << QVariant(19200) << 1;
    QTest::newRow("empty baud") << QByteArray("<Baud></Baud>") << "baud" << QVariant(0) << 0;
    // The value is 0 as for an empty element; just the link kind count tells the two apart.
    QTest::newRow("baud not a number")
        << QByteArray("<Baud>fast</Baud>") << "baud" << QVariant(0) << 1;
    // The gap stays as an empty entry, giving four and not three. Radix and range lists are
    // matched to the areas by position, and a dropped entry would shift those after it.
    QTest::newRow("areas with a gap")
        << QByteArray("<ALL_ADDR_REG>X,Y,,D</ALL_ADDR_REG>") << "areas"
        << QVariant(QStringList({ "X", "Y", "", "D" })) << 1;
    // The text behind the last comma counts as an entry too, so one comma gives two.
    QTest::newRow("trailing comma") << QByteArray("<ADDR_RANGE>0-7,</ADDR_RANGE>") << "ranges"
                                    << QVariant(QStringList({ "0-7", "" })) << 1;
    // Unlike the mode's text, element names are matched exactly: "baud" is passed over and the
    // driver stays without a link kind.
    QTest::newRow("case of names counts")
        << QByteArray("<baud>9600</baud>") << "baud" << QVariant(0) << 0;
}

void TestSerialDriverCatalogue::fields()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    // The folder gives the maker and the file name the model key, so one file makes a whole
    // catalogue.
    writeFile(dir.filePath("ACME/Acme_X1.v2.ini"), "<CFG><PLC>" + element + "</PLC></CFG>");
    const SerialDriverCatalogue c = loadSerialDriverCatalogue(dir.path());
    // Has to come before first(), which must not be called on an empty list.
    QCOMPARE(c.makers.size(), 1);
    const SerialDriverInfo d = c.makers.first().second.first();
    QCOMPARE(d.sModelKey, QString("Acme_X1")); // the name before the first dot
    // The last branch takes any other field name as the ranges, so a new kind of row in
    // fields_data() needs a branch of its own.
    if (field == "mode")
        QCOMPARE(d.nWorkMode, value.toInt());
    else if (field == "baud")
        QCOMPARE(d.nBaud, value.toInt());
    else if (field == "areas")
        QCOMPARE(d.lsAllAddrReg, value.toStringList());
    else
        QCOMPARE(d.lsAddrRange, value.toStringList());
    // QTEST fetches the expected value from the data column named in its second argument, so this
    // column has no QFETCH above.
    QTEST(d.nLinkKinds, "linkKinds");
}

void TestSerialDriverCatalogue::twoDriversInOneFile()
{
    QTemporaryDir dir;
    // The second driver lies one level deeper, inside another element, and still has to be found.
    writeFile(dir.filePath("ACME/Acme.ini"),
        "<CFG><PLC><DriverName>one</DriverName><Baud>9600</Baud></PLC>"
        "<group><PLC><DriverName>two</DriverName></PLC></group></CFG>");
    // Takes the maker's own folder, while loadSerialDriverCatalogue() takes the folder above it.
    const QVector<SerialDriverInfo> drivers = loadSerialDriverDir(dir.filePath("ACME"));
    QCOMPARE(drivers.size(), 2);
    QCOMPARE(drivers[0].sDriverName, QString("one"));
    QCOMPARE(drivers[1].sDriverName, QString("two"));
    QCOMPARE(drivers[1].nBaud, 0); // nothing carries over from the first
    // The key comes from the file name, so both drivers bear the same one and a search by key
    // alone cannot tell them apart.
    QCOMPARE(drivers[1].sModelKey, QString("Acme"));
}

void TestSerialDriverCatalogue::brokenFileKeepsWhatWasRead()
{
    QTemporaryDir dir;
    // The text breaks off inside Baud. The driver name was complete by then, so the driver is kept
    // with what had been read.
    writeFile(dir.filePath("ACME/A.ini"), "<CFG><PLC><DriverName>cut</DriverName><Baud>96");
    writeFile(dir.filePath("ACME/B.ini"), "<CFG><PLC><DriverName>whole</DriverName></PLC></CFG>");
    const QVector<SerialDriverInfo> drivers = loadSerialDriverDir(dir.filePath("ACME"));
    // The broken file must not stop the reading of the next one. The checks by index rely on A.ini
    // being read before B.ini.
    QCOMPARE(drivers.size(), 2);
    QCOMPARE(drivers[0].sDriverName, QString("cut"));
    QCOMPARE(drivers[1].sDriverName, QString("whole"));
}

void TestSerialDriverCatalogue::emptyPlcElement()
{
    QTemporaryDir dir;
    // An element without content still counts as a driver, known by its file name alone.
    writeFile(dir.filePath("ACME/A.ini"), "<CFG><PLC/></CFG>");
    const QVector<SerialDriverInfo> drivers = loadSerialDriverDir(dir.filePath("ACME"));
    QCOMPARE(drivers.size(), 1);
    QCOMPARE(drivers[0].nLinkKinds, 0);
    QCOMPARE(drivers[0].sModelKey, QString("A"));
}

void TestSerialDriverCatalogue::makersWithoutDriversLeftOut()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("EMPTY");
    // Neither an empty folder nor one with foreign files alone may appear as a maker, or it would
    // be offered without a single model.
    writeFile(dir.filePath("OTHER/readme.txt"), "not a driver");
    QVERIFY(loadSerialDriverCatalogue(dir.path()).isEmpty());
    // A missing directory gives an empty catalogue, the same answer as a directory without
    // drivers.
    QVERIFY(loadSerialDriverCatalogue(dir.filePath("missing")).isEmpty());
}

void TestSerialDriverCatalogue::makerNames()
{
    QTemporaryDir dir;
    // The first line says how many lines follow. With 3 the reading stops before IGNORED, and
    // MITSUBISHI comes twice among the lines that count.
    writeFile(dir.filePath("serial_driver.ini"),
        QString("3\nMITSUBISHI(三菱)\nOMRON(欧姆龙)\nMITSUBISHI(三菱电机)\nIGNORED(x)\n").toUtf8());
    const QMap<QString, QString> lines = loadMakerNameLines(dir.path());
    // Three lines leave two keys, because the later MITSUBISHI line replaces the earlier one.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.value("MITSUBISHI"), QString("MITSUBISHI(三菱电机)"));
    // The English form is the bare key and the other the whole line; a maker without a line falls
    // back to its key.
    QCOMPARE(localizedMakerName(lines, "MITSUBISHI", true), QString("MITSUBISHI"));
    QCOMPARE(localizedMakerName(lines, "OMRON", false), QString("OMRON(欧姆龙)"));
    QCOMPARE(localizedMakerName(lines, "ACME", false), QString("ACME"));
    // A first line that is no number counts as no lines at all, even though a well-formed one
    // follows.
    writeFile(dir.filePath("serial_driver.ini"), "many\nA(a)\n");
    QVERIFY(loadMakerNameLines(dir.path()).isEmpty());

    // Entry 0 is the Chinese text, entry 1 the English one; a key without
    // that entry, or unknown, is its own text.
    const QMap<QString, QStringList> names { { "A", { "甲", "Alpha" } }, { "B", { "乙" } } };
    QCOMPARE(makerNameForLanguage(names, "A", false), QString("甲"));
    QCOMPARE(makerNameForLanguage(names, "A", true), QString("Alpha"));
    QCOMPARE(makerNameForLanguage(names, "B", false), QString("乙"));
    QCOMPARE(makerNameForLanguage(names, "B", true), QString("B"));
    QCOMPARE(makerNameForLanguage(names, "C", false), QString("C"));
}

void TestSerialDriverCatalogue::shippedCatalogueCoversEveryMaker()
{
    const SerialDriverCatalogue c = loadSerialDriverCatalogue();
    // Makers and models the compile's maker table numbers, with one driver
    // for each maker that has no model list, and the makers the connection
    // page names besides the table.
    QMap<QString, QStringList> table = {
        { "midea", {} },
        { "XFOYO", {} },
        { "GCTech", {} },
        { "YUANXIN", {} },
        { "VEICHI", { "VC_Series" } },
    };
    for (const auto& row : compiledMakers())
        table.insert(row.first, row.second);
    // The 39 rows of compiledMakers() and the 5 makers listed above. A key present in both would
    // merge in the map and lower the sum.
    QCOMPARE(table.size(), 44);
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // value() gives an empty list for an unknown key, so an absent maker and one without
        // drivers fail alike. For makers listed without models this is the whole check.
        const QStringList models = c.driversByMaker.value(it.key());
        QVERIFY2(!models.isEmpty(), qPrintable(it.key()));
        // The comparison is exact here, whereas the search for libraries further down ignores
        // letter case.
        for (const QString& model : it.value())
            QVERIFY2(models.contains(model), qPrintable(it.key() + "/" + model));
    }
    // Every maker of the connection page's display table is in the catalogue
    // under exactly that key, and has a display line of its own.
    const QMap<QString, QString> lines = loadMakerNameLines();
    const QStringList pageMakers = {
        "AIBUS",
        "Custom",
        "DELTA",
        "EMERSON",
        "FATEK",
        "FUJI",
        "Graphic",
        "Haiwell",
        "HOLLYSYS",
        "HUIXIANG",
        "KEWEI",
        "KEYENCE",
        "Telmoor",
        "LETRUN",
        "LG",
        "midea",
        "MITSUBISHI",
        "MODBUS",
        "OMRON",
        "PANASONIC",
        "SIEMENS",
        "XIKONG",
        "XINJIE",
        "YUANDA",
        "Flangk",
        "Ostry",
        "PANKONG",
        "RUNPOWER",
        "INOVANCE",
        "INVT",
        "SCHNEIDER",
        "DWIN",
        "Modbus_WuLian",
        "Megmeet",
        "XFOYO",
        "GCTech",
        "youli",
        "YUANXIN",
        "ZOVAV",
        "VEICHI",
        "POWTRAN",
        "QUANQIAO",
        "VIGOR",
    };
    // Guards the list itself: a maker dropped by mistake would otherwise just go unchecked.
    QCOMPARE(pageMakers.size(), 43);
    for (const QString& maker : pageMakers) {
        QVERIFY2(c.driversByMaker.contains(maker), qPrintable(maker));
        // The two exceptions need no display line. For the others the opening bracket right behind
        // the key rules out the line of a longer name, and a missing line is an empty text and
        // fails as well.
        if (maker != "Graphic" && maker != "MODBUS")
            QVERIFY2(lines.value(maker).startsWith(maker + "("), qPrintable(maker));
    }
    QCOMPARE(localizedMakerName(lines, "MITSUBISHI", false), QString("MITSUBISHI(三菱)"));
}

void TestSerialDriverCatalogue::shippedCatalogueReachesEveryProtocolLibrary_data()
{
    QTest::addColumn<QString>("library");
    // Several makers share a library, Mitsubishi_Fx2n for one; the set gives each name one data
    // row.
    QSet<QString> names;
    for (const QStringList& models : protocolLibraries())
        for (const QString& name : models)
            if (!name.isEmpty() && !names.contains(name)) {
                names.insert(name);
                QTest::newRow(qPrintable(name)) << name;
            }
    // Counts the distinct names, so a change to protocolLibraries() has to be confirmed here.
    QCOMPARE(names.size(), 49);
}

void TestSerialDriverCatalogue::shippedCatalogueReachesEveryProtocolLibrary()
{
    // A driver reaches a library through the maker and model codes that the
    // compile gives its maker and model keys.
    QFETCH(QString, library);
    const SerialDriverCatalogue c = loadSerialDriverCatalogue();
    const QVector<QPair<QString, QStringList>> makers = compiledMakers();
    const QVector<QStringList> libraries = protocolLibraries();
    // The test needs one entry only. Each names the maker and model that led to the library.
    QStringList reachedBy;
    for (const SerialDriverMaker& maker : c.makers) {
        for (const SerialDriverInfo& d : maker.second) {
            QString makerKey = maker.first;
            QString modelKey = d.sModelKey;
            // VEICHI has no row in compiledMakers() and is numbered as MODBUS. Its VC_Series
            // becomes Modbus_RTU, which is maker 1, model 2.
            if (makerKey == "VEICHI") {
                makerKey = "MODBUS";
                if (modelKey == "VC_Series")
                    modelKey = "Modbus_RTU";
            }
            int family = -1;
            // The condition on family ends the search at the first match, so i never overwrites a
            // code already found.
            for (int i = 0; i < makers.size() && family < 0; ++i)
                if (makers[i].first.compare(makerKey, Qt::CaseInsensitive) == 0)
                    family = i;
            if (family < 0)
                continue; // not numbered by the compile
            // A model that is not in the list keeps code 0. That is how the drivers of FATEK,
            // whose list is empty, reach FATEK_FB, the first entry of row 5.
            int model = 0;
            for (int i = 0; i < makers[family].second.size(); ++i)
                if (makers[family].second[i].compare(modelKey, Qt::CaseInsensitive) == 0) {
                    model = i;
                    break;
                }
            // Its own code is 36, beyond the last library row. Whatever its model, it is sent to
            // maker 1, model 2, the library Modbus_RTU.
            if (maker.first == "Modbus_WuLian") {
                family = 1;
                model = 2;
            }
            // Both sizes have to be tested before the access, as the model list can be longer than
            // the library row: Mitsubishi_Q06H is model 9, while row 4 ends at entry 8.
            if (family < libraries.size() && model < libraries[family].size()
                && libraries[family][model] == library)
                reachedBy << maker.first + "/" + d.sModelKey;
        }
    }
    QVERIFY2(!reachedBy.isEmpty(), qPrintable(library + " is reached by no shipped driver"));
}

void TestSerialDriverCatalogue::shippedDriversAreSound()
{
    const SerialDriverCatalogue c = loadSerialDriverCatalogue();
    for (const SerialDriverMaker& maker : c.makers) {
        for (const SerialDriverInfo& d : maker.second) {
            // Names the driver in the failure texts, since one test function walks through the
            // whole catalogue.
            const QString where = maker.first + "/" + d.sModelKey;
            // The dialog tests take the single set of link values for granted; 0 would mean a
            // driver file without any link element filled.
            QCOMPARE(d.nLinkKinds, 1);
            QVERIFY2(d.nWorkMode >= 0 && d.nWorkMode <= 2, qPrintable(where));
            // A missing or unreadable baud rate is read as 0 and so fails here.
            QVERIFY2(
                QList<int>({ 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500, 230400 })
                    .contains(d.nBaud),
                qPrintable(where));
            QVERIFY2(d.nDataBits == 7 || d.nDataBits == 8, qPrintable(where));
            QVERIFY2(d.nParity >= 1 && d.nParity <= 3, qPrintable(where));
            QVERIFY2(d.nDefaultTimeout > 0 && d.nDefaultMaxRwLen > 0, qPrintable(where));
            // The link settings are checked for Custom as well; the address areas below are not
            // demanded of it.
            if (maker.first == "Custom")
                continue;
            QVERIFY2(!d.lsAllAddrReg.isEmpty(), qPrintable(where));
            // Radix and range belong to the area at the same position, so all three lists need the
            // same length, empty entries included.
            QCOMPARE(d.lsAddrRadix.size(), d.lsAllAddrReg.size());
            QCOMPARE(d.lsAddrRange.size(), d.lsAllAddrReg.size());
            // The bit and word lists pick from the full list; an area named only there would have
            // no radix and no range. The pointers spare a copy of the lists.
            for (const QStringList* kind : { &d.lsBitAddrReg, &d.lsWordAddrReg })
                for (const QString& area : *kind)
                    QVERIFY2(d.lsAllAddrReg.contains(area), qPrintable(where + " " + area));
        }
    }
}

// Nothing here uses widgets, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestSerialDriverCatalogue)
#include "tst_serialdrivercatalogue.moc"
