// The record streams of the project file: project settings, system
// parameters and project information, with their limits and the updates of
// older format versions.
#include "app/startup.h"
#include "base/projectstream.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/systemparameters.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

// QtTest keeps column values in QVariant, so the function type needs a metatype before
// hostileCounts_data can use it as a column. The comma inside the parentheses does not split the
// macro argument.
Q_DECLARE_METATYPE(std::function<void(ProjectSettings&, SystemParameters&)>)

namespace {

// The area and number are fixed at D100 and the text is stored as given, so callers pass a text
// that agrees with them.
AddrInfo plcAddr(const char* text)
{
    AddrInfo a;
    a.nSource = 1;
    a.bWord = 1;
    a.sConnection = "Mitsubishi_Fx3U";
    a.sArea = "D";
    a.sNumber = "100";
    a.sText = text;
    return a;
}

// A record with a value other than the default in every stored member.
void fillSettings(ProjectSettings& s)
{
    s.nKeyboardCount = 3;
    // The values run from 2 to 8 and so never equal 0 or 1. Options 11 and 34, which are 1 by
    // default, get 6 and 8 here.
    for (int n = 1; n <= 34; ++n)
        s.option(n) = quint8(n % 7 + 2);
    s.nEditorWidth = 1024;
    s.nEditorHeight = 600;
    s.nGeneralNumber = 77;
    s.sGeneralText1 = "g1";
    s.sGeneralText2 = "g2";
    s.sGeneralText3 = "g3";
    s.sGeneralText4 = "g4";
    // Unlike sPanelModel this text has a suffix; settingsRoundTrip expects modelTextForFile to
    // give PW-070H after reading.
    s.sModelText = "PW-070H(old)";
    s.sGeneralText6 = "g6";
    s.sGeneralText7 = "g7";
    s.sGeneralAddress = "10.0.0.2";
    s.sGeneralPort = "9000";
    s.generalTexts = { "a", "", "c" };
    s.firstColor = QColor(1, 2, 3);
    // The fourth argument is the alpha value, so the two colours differ in opacity too.
    s.secondColor = QColor(4, 5, 6, 7);
    s.users[2].bUsed = 1;
    s.users[2].sPassword = "1111";
    // Index 7 is the last of the eight users, so a loop that stopped early would lose this value.
    s.users[7].levels[0] = 0;
    s.textAttributes[4] = "12";
    s.sPanelModel = "PW-070H";
    s.nOrientation = 2;
    s.sPanelSize = "7.0 inch";
    s.sResolution = "1024*600";
    s.sDisplay = "d";
    s.sMemory = "m";
    s.sVoltage = "v";
    s.sComPorts = "COM1/COM2";
    s.sCanPorts = "CAN1";
    s.sUsb = "USB device";
    s.sEthernet = "Ethernet";
    s.nScreenWidth = 600;
    s.nScreenHeight = 1024;
    s.sPanelText = "pt";
    s.nLanguageCount = 2;
    s.currentLanguage = 1;
    s.languageNames = { "Chinese", "English" };
    NetLinkInfo link;
    // The bytes get 1 to 12 and the numbers below 101 to 105. As no two are alike, two members
    // swapped between writing and reading show up in the comparison.
    for (int k = 1; k <= 12; ++k)
        link.byte(k) = quint8(k);
    for (int k = 1; k <= 5; ++k)
        link.number(k) = qint16(100 + k);
    link.nLinkValue = 9;
    link.sLinkName = "n";
    link.sLinkText2 = "t2";
    link.sLinkText3 = "t3";
    link.sFirstAddress = "1.1.1.1";
    link.sFirstPort = "1";
    link.sSecondAddress = "2.2.2.2";
    link.sSecondPort = "2";
    link.firstLinkList = { "0", "0", "0", "0" };
    link.secondLinkList = { "x" };
    // Tests that need a certain number of links resize this list after the call.
    s.netLinks = { link, link };
    s.initMacros = { { "init", "two" } };
    GlobalMacroInfo g;
    g.sScript = "glob";
    g.sFunction = "f";
    g.nRate = 5;
    g.bControlled = 1;
    g.nControlType = 2;
    g.addr = plcAddr("[Mitsubishi_Fx3U]D100");
    g.nControlled2 = 1;
    g.nRunCount = 4;
    s.globalMacros = { g };
    LinkPort port;
    port.nLinkNumber = 0;
    port.sLinkName = "COM1";
    port.nComPort = 2;
    port.bLinkFlag = 1;
    port.nLinkParam1 = 11;
    port.nLinkParam2 = 12;
    port.nLinkParam3 = 13;
    port.nLinkParam4 = 14;
    port.nHmiStation = 3;
    port.nBaudRate = 19200;
    port.nDataBits = 1;
    port.nParity = 2;
    port.nStopBits = 1;
    port.nRsMode = 2;
    port.sIpAddress = "192.168.1.1";
    port.nIpPort = 12345;
    ProtocolInfo p;
    p.sName = "PLC1";
    p.sMaker = "MITSUBISHI";
    p.sModel = "Mitsubishi_Fx3U";
    p.nStation = 1;
    p.nTimeout = 2;
    p.nMaxRwLen = 3;
    p.nRetryTimes = 4;
    p.nIntervalTime = 5;
    p.nCollectRate = 6;
    p.nFrameHeader = 0x5AA5;
    p.nCrcChoice = 1;
    p.nAutoUploadChoice = 1;
    p.driver.sModelKey = "Mitsubishi_Fx3U";
    p.driver.nDefaultStation = 21;
    p.driver.nDefaultTimeout = 22;
    p.driver.nDefaultMaxRwLen = 23;
    p.driver.nDefaultRetryTimes = 24;
    p.driver.nDefaultIntervalTime = 25;
    p.driver.nDefaultCollectRate = 26;
    p.driver.lsSpare = { "spare" };
    p.sNetAddress = "192.168.1.100";
    p.nNetPort = 8000;
    p.bExtFlag = 1;
    p.nExtValue = 7;
    p.sExtAddr = "LW3";
    // Two equal protocols, so that settingsOlderVersions can alter the first and check that the
    // second is left alone.
    port.vProtocols = { p, p };
    s.vLinkPorts = { port };
    s.variables = { { "v", 3, plcAddr("[Mitsubishi_Fx3U]D100") } };
    s.nStartMode = 2;
    s.nPictureSource = 4;
    // Sixteen characters, the same length as the name the reader makes up for an older file's
    // picture. The start image below carries the same text, which ties the two together.
    s.sStartPicture = "abcdefghijklmnop";
    s.nDisplayTime = 500;
    s.startImages = { { "abcdefghijklmnop", "a.png", "PNG", 2, 3, QByteArray("png") } };
}

// Writes the record in the layout of the given format version. prepare sets up the stream here and
// in readSettings alike, so both sides agree on the encoding.
QByteArray settingsBytes(const ProjectSettings& s, int version = 123)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    writeProjectSettings(out, &s, version);
    return data;
}

// Succeeds only if the stream is still good and nothing is left over. A member that is written but
// not read therefore fails the test even when the values compared later happen to match. The
// folders are those handed to the reader for the pictures of older files.
bool readSettings(
    const QByteArray& data, ProjectSettings& s, int version = 123, const QStringList& folders = {})
{
    QDataStream in(data);
    ProjectStream::prepare(in);
    SettingsReadContext context;
    context.version = version;
    context.pictureFolders = folders;
    readProjectSettings(in, &s, context);
    return in.status() == QDataStream::Ok && in.atEnd();
}

// Takes the writer as a callable with the stream first, so writers that want a pointer, a
// reference or a version argument can be wrapped in a lambda.
template <typename Record, typename Write> QByteArray bytesOf(const Record& r, Write write)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    write(out, r);
    return data;
}

} // namespace

// Each test writes a record to memory and reads it back. The version handed to the writer has to
// be handed to the reader too, because the layout depends on it.
class TestProjectStreams : public QObject
{
    Q_OBJECT
private slots:
    void settingsDefaults();
    void settingsRoundTrip();
    void settingsCappedRows_data();
    void settingsCappedRows();
    void settingsOlderVersions_data();
    void settingsOlderVersions();
    void settingsOldStartPicture();
    void settingsOldStartPictureOutsideProjectRefused();
    void nullAndEmptyTextsAreOne();
    void systemParametersDefaults();
    void systemParametersRoundTrip();
    void systemParametersOlderVersions();
    void systemParametersCorrections();
    void hostileCounts_data();
    void hostileCounts();
    void projectInfoRoundTrip();
};

void TestProjectStreams::settingsDefaults()
{
    ProjectSettings s;
    QCOMPARE(s.users[0].sName, QString("user1"));
    QCOMPARE(s.users[7].sName, QString("user8"));
    // By default the third user has the level at index 2 set and the next one clear.
    QCOMPARE(s.users[2].levels[2], quint8(1));
    QCOMPARE(s.users[2].levels[3], quint8(0));
    QCOMPARE(s.users[0].sPassword, QString("5203")); // from the shipped defaults
    QCOMPARE(s.users[7].sPassword, QString("6390"));
    QCOMPARE(s.option(11), quint8(1));
    QCOMPARE(s.option(34), quint8(1));
    QCOMPARE(s.nStartMode, quint8(0));
    QVERIFY(s.startImages.isEmpty());
    QCOMPARE(s.languageNames, QStringList({ "中文" }));
    // The count is 6 although the list holds one name: the two are kept apart, and neither can be
    // worked out from the other.
    QCOMPARE(s.nLanguageCount, qint16(6));
    // The constructors look at this global when they run, so records made from here on get the
    // English name while s keeps the Chinese one.
    bEnglishUi = 1;
    QCOMPARE(ProjectSettings().languageNames, QStringList({ "Chinese" }));
    QCOMPARE(SystemParameters().languages.names.last(), QString("Chinese"));
    // Put back because the flag is shared by the whole program and later tests build records as
    // well.
    bEnglishUi = 0;
    QCOMPARE(s.textAttributes.size(), 8);
    QCOMPARE(s.firstColor, QColor(0, 0, 0));
}

// Compares in two ways: the records with storedEquals, and the bytes of a second write with those
// of the first. The second way also notices a stored member that storedEquals leaves out.
void TestProjectStreams::settingsRoundTrip()
{
    ProjectSettings s;
    fillSettings(s);
    s.netLinks.resize(1);
    const QByteArray first = settingsBytes(s);
    ProjectSettings back;
    QVERIFY(readSettings(first, back));
    QVERIFY(back.storedEquals(s));
    QCOMPARE(settingsBytes(back), first);
    // Single values are checked directly, so the test does not rest on storedEquals alone.
    QCOMPARE(back.vLinkPorts[0].vProtocols[1].nCrcChoice, quint8(1));
    QCOMPARE(back.globalMacros[0].addr.sConnection, QString("Mitsubishi_Fx3U"));
    QVERIFY(back.sFlash.isEmpty()); // not stored
    QCOMPARE(back.modelTextForFile(), QString("PW-070H"));
}

// The first row sits exactly on the limits of 5 links, 64 initialisation macros and 128 global
// macros; the second is above all three.
void TestProjectStreams::settingsCappedRows_data()
{
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("inits");
    QTest::addColumn<int>("globals");
    QTest::newRow("within") << 5 << 64 << 128;
    QTest::newRow("above") << 7 << 70 << 200;
}

void TestProjectStreams::settingsCappedRows()
{
    QFETCH(int, links);
    QFETCH(int, inits);
    QFETCH(int, globals);
    ProjectSettings s;
    fillSettings(s);
    // Growing a list adds default records behind the filled ones, so filled and default records
    // are stored side by side.
    s.netLinks.resize(links);
    s.initMacros.resize(inits);
    s.globalMacros.resize(globals);
    ProjectSettings back;
    // The data after the lists is still read in step.
    QVERIFY(readSettings(settingsBytes(s), back));
    // Seven links come back as 5, 70 initialisation macros as 64 and 200 global macros as 128.
    // What is above a limit is dropped without refusing the record.
    QCOMPARE(back.netLinks.size(), qMin(links, 5));
    QCOMPARE(back.initMacros.size(), qMin(inits, 64));
    QCOMPARE(back.globalMacros.size(), qMin(globals, 128));
    // fillSettings put 500 here. The value comes back only if the surplus records did not shift
    // the reading position.
    QCOMPARE(back.nDisplayTime, quint16(500));
}

// The record is written with source 3, so 4 in the expected column means that the reader replaced
// it. The macro flag survives from 111 on in these rows, and the CRC choice is kept in the two 120
// rows but not in those up to 114.
void TestProjectStreams::settingsOlderVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("macroFlag");
    QTest::addColumn<int>("expectedTime");
    QTest::addColumn<int>("expectedSource");
    QTest::addColumn<int>("crc");
    QTest::newRow("101") << 101 << 1 << 500 << false << 0 << 4 << 0;
    // A time of 500 is brought down to 60 in this version, whereas 101 has no time field and
    // leaves 0.
    QTest::newRow("110") << 110 << 1 << 500 << false << 60 << 4 << 0;
    QTest::newRow("111") << 111 << 2 << 500 << true << 60 << 4 << 0;
    // A time of 30 is below the bound of 60 and stays as it is.
    QTest::newRow("114") << 114 << 2 << 30 << true << 30 << 4 << 0;
    QTest::newRow("120 picture") << 120 << 1 << 500 << true << 60 << 3 << 1;
    // In version 120 the bound depends on the start mode: with mode 1 in the row before, 500
    // becomes 60, but with mode 2 it stays 500.
    QTest::newRow("120 animation") << 120 << 2 << 500 << true << 500 << 3 << 1;
}

// Writes one filled record in an older layout and reads it with the same version number, then
// checks what the reader fills in, corrects or leaves alone.
void TestProjectStreams::settingsOlderVersions()
{
    QFETCH(int, version);
    QFETCH(int, mode);
    QFETCH(int, time);
    ProjectSettings s;
    fillSettings(s);
    s.netLinks.resize(1);
    s.nStartMode = quint8(mode);
    s.nDisplayTime = quint16(time);
    // Differs from the 4 that older files end up with, so the replacement can be seen.
    s.nPictureSource = 3;
    // Only the first protocol gets the older maker and model names. The reader must replace both
    // in that protocol and leave the second one's maker untouched.
    s.vLinkPorts[0].vProtocols[0].sMaker = "Vorlane";
    s.vLinkPorts[0].vProtocols[0].sModel = "Vorlane_X";
    ProjectSettings back;
    QVERIFY(readSettings(settingsBytes(s, version), back, version));
    // QTEST compares with the column of the given name in the current row.
    QTEST(bool(back.globalMacros[0].bControlled), "macroFlag");
    QTEST(int(back.nPictureSource), "expectedSource");
    QTEST(int(back.vLinkPorts[0].vProtocols[0].nCrcChoice), "crc");
    QCOMPARE(back.vLinkPorts[0].vProtocols[0].sMaker, QString("Telmoor"));
    QCOMPARE(back.vLinkPorts[0].vProtocols[0].sModel, QString("Telmoor"));
    QCOMPARE(back.vLinkPorts[0].vProtocols[1].sMaker, QString("MITSUBISHI"));
    if (version <= 101) {
        // No start-up fields: the fresh record's values, no picture.
        QCOMPARE(back.nStartMode, quint8(0));
        QCOMPARE(back.nDisplayTime, quint16(0));
        QVERIFY(back.sStartPicture.isEmpty());
    } else {
        QTEST(int(back.nDisplayTime), "expectedTime");
    }
    // fillSettings wrote 0x5AA5, so a 0 shows that the frame header does not come through from
    // these versions.
    if (version <= 114)
        QCOMPARE(back.vLinkPorts[0].vProtocols[0].nFrameHeader, quint16(0));
}

// An older file names its start picture by path. Reading it must load the image into startImages,
// set the source to 4 and put a 16-character name in place of the path.
void TestProjectStreams::settingsOldStartPicture()
{
    QTemporaryDir dir;
    const QString png = dir.filePath("start.png");
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(png));
    ProjectSettings s;
    s.nStartMode = 1;
    s.nDisplayTime = 5;
    s.sStartPicture = png;
    ProjectSettings back;
    // The folder of the picture is passed as a picture folder; the next test shows that a path
    // outside the passed folders brings no picture.
    QVERIFY(readSettings(settingsBytes(s, 114), back, 114, { dir.path() }));
    QCOMPARE(back.nPictureSource, 4);
    QCOMPARE(back.sStartPicture.size(), 16);
    QCOMPARE(back.startImages.size(), 1);
    QCOMPARE(back.startImages[0].sType, QString("PNG"));
    QCOMPARE(back.startImages[0].nWidth, 4);
    // The name is made while reading, so it cannot be compared with a fixed text; what counts is
    // that the settings and the image share it.
    QCOMPARE(back.startImages[0].sName, back.sStartPicture);
}

void TestProjectStreams::settingsOldStartPictureOutsideProjectRefused()
{
    QTemporaryDir project, elsewhere;
    const QString png = elsewhere.filePath("secret.png");
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(png));
    // The first path lies plainly in another folder. The second begins with the project folder but
    // leaves it again through "..", so comparing the start of the text would not be enough. It
    // leads to the image because both temporary folders are created side by side.
    for (const QString& path :
        { png, project.filePath("../" + QFileInfo(elsewhere.path()).fileName() + "/secret.png") }) {
        ProjectSettings s;
        s.nStartMode = 1;
        s.sStartPicture = path;
        ProjectSettings back;
        // The record itself still reads to its end; only the picture and its name are dropped.
        QVERIFY(readSettings(settingsBytes(s, 110), back, 110, { project.path() }));
        QVERIFY(back.sStartPicture.isEmpty());
        QVERIFY(back.startImages.isEmpty());
    }
}

// QDataStream normally writes a null QString as the length FF FF FF FF and an empty one as length
// 0. The writers here must give the same bytes for both, and the reader must turn a null marker
// into an empty text.
void TestProjectStreams::nullAndEmptyTextsAreOne()
{
    ProjectSettings nulls, empties;
    nulls.sGeneralText1 = QString();
    // Built from a Latin-1 literal the text is empty but not null, unlike the QString() above.
    empties.sGeneralText1 = QLatin1String("");
    QCOMPARE(settingsBytes(nulls), settingsBytes(empties));
    // A null marker of another writer reads back as an empty, non-null text.
    QByteArray data;
    {
        // The inner block ends the stream before the bytes are looked at.
        QDataStream out(&data, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        writeProjectInfo(out, ProjectInfo());
    }
    // Looks for the null marker in a default record, where the unset texts would bring it in.
    QVERIFY(!data.contains(QByteArray("\xff\xff\xff\xff", 4)));
    QByteArray foreign;
    {
        QDataStream out(&foreign, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        // Only the first two texts are supplied, so the stream runs out after the project name.
        // That is why the status is not checked and just these two members are compared.
        out << QString() << QString("n");
    }
    QDataStream in(foreign);
    ProjectStream::prepare(in);
    ProjectInfo info;
    readProjectInfo(in, info);
    QVERIFY(!info.sFolder.isNull());
    QCOMPARE(info.sProjectName, QString("n"));
}

// Pins the values of a fresh record. The tests for older versions rely on some of them, such as
// the JPG ratio of 90, which comes back when a file has none of its own.
void TestProjectStreams::systemParametersDefaults()
{
    SystemParameters r;
    QCOMPARE(r.sUserPWD.size(), 8);
    QCOMPARE(r.sUserPWD.first(), QString("5203"));
    QCOMPARE(r.bitAlarms.jumpScreens.size(), 1);
    QCOMPARE(r.bitAlarms.backScreens.size(), 1);
    QCOMPARE(r.languages.names.size(), 7);
    // The first of the seven language names is empty; the name that follows the interface language
    // is the last one, as settingsDefaults checks.
    QVERIFY(r.languages.names.first().isEmpty());
    QCOMPARE(r.nJpgRatio, qint8(90));
    QCOMPARE(r.panelStatus.sCurSceneAddr.sText, QString("LW0"));
    QCOMPARE(r.bUsePWD, quint8(0));
}

void TestProjectStreams::systemParametersRoundTrip()
{
    SystemParameters r;
    r.sSpare1 = "s1";
    r.sFirstScene = "Screen1";
    r.nScreensaver = 5;
    r.bLwHex = 1;
    r.nRenderMode = 1;
    r.nJpgRatio = 70;
    r.bUploadEnabled = 0;
    r.extraBlock1.numbers[10] = 3;
    RecipeRecord recipe;
    recipe.sRecipeName = "r";
    recipe.nRecipeLen = 2;
    recipe.values = { { "1", "2" }, { "3", "4" } };
    recipe.recipeNames = { "a", "b" };
    recipe.elementNames = { "x", "y" };
    // Set to 3 so that the 0 read back proves it is left out of the file.
    recipe.curLan = 3; // not stored
    r.recipes = { recipe };
    DataLogRecord log;
    log.sHisdatalogName = "log";
    log.items = { DataLogItem() };
    log.nIsUpLoad = 1;
    // The default log behind the filled one would be misread if the first were not consumed to its
    // exact end.
    r.dataLogs = { log, DataLogRecord() };
    r.bitAlarms.nReadLen = 2;
    r.bitAlarms.messages = { { 0, "m" } };
    r.condAlarms.records = { CondAlarmRecord() };
    r.condAlarms.nIsUpLoad = 1;
    r.clock.write.nTimeInterval = 30;
    r.bUsePWD = 1;
    r.sPWD = "abc";
    r.dataTransfers = { DataTransferRecord() };
    r.pictures = { { "p", "p.png", "PNG", 1, 1, QByteArray("x") } };
    r.nExtra = 9;
    // The lambda adapts the writer, which takes a pointer, and leaves its version argument at the
    // default.
    const QByteArray first = bytesOf(
        r, [](QDataStream& o, const SystemParameters& x) { writeSystemParameters(o, &x); });
    SystemParameters back;
    QDataStream in(first);
    ProjectStream::prepare(in);
    readSystemParameters(in, &back);
    QVERIFY(in.status() == QDataStream::Ok && in.atEnd());
    QVERIFY(back.storedEquals(r));
    QCOMPARE(back.recipes[0].curLan, 0);
    QCOMPARE(back.dataLogs[0].nIsUpLoad, quint8(1));
}

// Everything set here differs from what is expected after reading. A default that comes back
// therefore shows that version 106 does not carry the member or that the reader resets it.
void TestProjectStreams::systemParametersOlderVersions()
{
    SystemParameters r;
    r.bLwHex = 1;
    r.nJpgRatio = 50;
    r.bUploadEnabled = 0;
    r.bitAlarms.BitAlarmType = 3;
    r.bitAlarms.nReadLen = 3;
    r.bitAlarms.nLanCount = 4;
    RecipeRecord recipe;
    recipe.nRecipeLen = 3;
    recipe.elementNames = { "keep" };
    r.recipes = { recipe };
    r.pictures = { PicLibInfo() };
    SystemParameters back;
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        writeSystemParameters(out, &r, 106);
    }
    QDataStream in(data);
    ProjectStream::prepare(in);
    readSystemParameters(in, &back, 106);
    QVERIFY(in.status() == QDataStream::Ok && in.atEnd());
    QCOMPARE(back.bLwHex, quint8(0));
    QCOMPARE(back.nJpgRatio, qint8(90));
    QCOMPARE(back.bUploadEnabled, qint8(1));
    QCOMPARE(back.bitAlarms.BitAlarmType, 0);
    QCOMPARE(back.bitAlarms.nLanCount, 1);
    // The alarm was written with one screen in each list but a read length of 3; after reading,
    // both lists have one entry for each of the three bits.
    QCOMPARE(back.bitAlarms.jumpScreens.size(), 3);
    QCOMPARE(back.bitAlarms.backScreens.size(), 3);
    // The stored name "keep" does not come through. The reader makes names from the recipe length
    // of 3, numbered from 1.
    QCOMPARE(back.recipes[0].elementNames, QStringList({ "RWI:1", "RWI:2", "RWI:3" }));
    QVERIFY(back.pictures.isEmpty());
}

// Gives the reader lists that disagree with their lengths or are above a limit, in version 121,
// and checks that it mends them instead of refusing the record.
void TestProjectStreams::systemParametersCorrections()
{
    SystemParameters r;
    RecipeRecord longNames, shortNames;
    longNames.nRecipeLen = 4;
    for (int i = 0; i < 10; ++i)
        longNames.elementNames.append(QString::number(i));
    shortNames.nRecipeLen = 4;
    shortNames.elementNames = { "a", "b" };
    r.recipes = { longNames, shortNames };
    r.condAlarms.nReadLen = 40;
    r.dataTransfers.resize(25);
    // These two marks lie on either side of the cut: index 19 is the last transfer kept and index
    // 20 the first one dropped.
    r.dataTransfers[19].nDataLen = 19;
    r.dataTransfers[20].nDataLen = 20;
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        writeSystemParameters(out, &r, 121);
    }
    SystemParameters back;
    QDataStream in(data);
    ProjectStream::prepare(in);
    readSystemParameters(in, &back, 121);
    QVERIFY(in.status() == QDataStream::Ok && in.atEnd());
    // Ten names for a length of 4 are cut to the first four. In the next record two names are
    // filled up, and the added ones are numbered by their position, so RWI:3 follows "b".
    QCOMPARE(back.recipes[0].elementNames, QStringList({ "0", "1", "2", "3" }));
    QCOMPARE(back.recipes[1].elementNames, QStringList({ "a", "b", "RWI:3", "RWI:4" }));
    // The length of 40 is brought down to 31 rather than refused.
    QCOMPARE(back.condAlarms.nReadLen, 31);
    QCOMPARE(back.dataTransfers.size(), 20);
    QCOMPARE(back.dataTransfers.last().nDataLen, 19);
}

// Counts kept beside their lists, which the compile and the dialogs count
// up to: a damaged one refuses the record instead of asking for billions.
void TestProjectStreams::hostileCounts_data()
{
    using Edit = std::function<void(ProjectSettings&, SystemParameters&)>;
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("reads");
    QTest::newRow("as written") << Edit([](ProjectSettings&, SystemParameters&) {}) << true;
    // 64 languages are still accepted; the condition alarm row below uses 65, the first count that
    // is refused.
    QTest::newRow("project languages at the cap")
        << Edit([](ProjectSettings& s, SystemParameters&) { s.nLanguageCount = 64; }) << true;
    QTest::newRow("project languages")
        << Edit([](ProjectSettings& s, SystemParameters&) { s.nLanguageCount = 32767; }) << false;
    QTest::newRow("bit alarm languages")
        << Edit([](ProjectSettings&, SystemParameters& r) { r.bitAlarms.nLanCount = 1 << 30; })
        << false;
    QTest::newRow("condition alarm languages")
        << Edit([](ProjectSettings&, SystemParameters& r) { r.condAlarms.nLanCount = 65; })
        << false;
    // A length the compile would not take must not keep the file from opening, so this row reads.
    QTest::newRow("recipe length beyond the compile's limit") << Edit(
        [](ProjectSettings&, SystemParameters& r) {
            r.recipes.resize(1);
            r.recipes[0].nRecipeLen = 5000;
        }) << true;
    QTest::newRow("recipe total") << Edit([](ProjectSettings&, SystemParameters& r) {
        r.recipes.resize(1);
        r.recipes[0].nRecipeTotalNum = 0x7fffffff;
    }) << false;
    QTest::newRow("data log samples") << Edit([](ProjectSettings&, SystemParameters& r) {
        r.dataLogs.resize(1);
        r.dataLogs[0].nSampleSize = 0x7fffffff;
    }) << false;
    // The length of a single sample is limited as well, apart from the number of samples in the
    // row above.
    QTest::newRow("data log items per sample") << Edit([](ProjectSettings&, SystemParameters& r) {
        r.dataLogs.resize(1);
        r.dataLogs[0].nSampleLen = 1 << 24;
    }) << false;
}

// The edit changes one of the two records and the other stays readable, so a single result covers
// both: the row reads only if settings and system parameters do.
void TestProjectStreams::hostileCounts()
{
    using Edit = std::function<void(ProjectSettings&, SystemParameters&)>;
    QFETCH(Edit, edit);
    QFETCH(bool, reads);
    ProjectSettings s;
    fillSettings(s);
    SystemParameters r;
    edit(s, r);
    ProjectSettings settingsBack;
    const bool settingsRead = readSettings(settingsBytes(s), settingsBack);
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        writeSystemParameters(out, &r);
    }
    SystemParameters back;
    QDataStream in(data);
    ProjectStream::prepare(in);
    readSystemParameters(in, &back);
    // The settings must also be read to their end, while for the system parameters only the stream
    // status counts.
    QCOMPARE(settingsRead && in.status() == QDataStream::Ok, reads);
}

void TestProjectStreams::projectInfoRoundTrip()
{
    ProjectInfo i;
    QStringList values;
    int n = 0;
    // Going through pointers numbers the texts from text1 to text18 in the order listed. No two
    // are equal, so a swapped pair cannot pass.
    for (QString* t : { &i.sFolder, &i.sProjectName, &i.sPanelModel, &i.sFourthText,
             &i.sOrientation, &i.sSixthText, &i.sLinkNumber, &i.sLinkName, &i.sNinthText,
             &i.sTenthText, &i.sDeviceService, &i.sPlcAddrInterval, &i.sProtocolName, &i.sMakerText,
             &i.sDriverName, &i.sPortName, &i.sFirstScreenName, &i.sLastText })
        *t = QString("text%1").arg(++n);
    i.firstColor = QColor(197, 222, 255);
    i.secondColor = QColor(1, 2, 3);
    i.nFirstNumber = 5;
    i.bFirstFlag = true;
    i.nLastNumber = 6;
    const QByteArray data
        = bytesOf(i, [](QDataStream& o, const ProjectInfo& x) { writeProjectInfo(o, x); });
    ProjectInfo back;
    QDataStream in(data);
    ProjectStream::prepare(in);
    readProjectInfo(in, back);
    QVERIFY(in.status() == QDataStream::Ok && in.atEnd());
    // storedEquals has to pass over the five texts that are not in the file, because back holds
    // them empty while i has them filled.
    QVERIFY(back.storedEquals(i));
    QCOMPARE(back.sPlcAddrInterval, i.sPlcAddrInterval);
    QCOMPARE(back.nLastNumber, 6);
    for (const QString* t : { &back.sFourthText, &back.sProtocolName, &back.sMakerText,
             &back.sDriverName, &back.sPortName })
        QVERIFY(t->isEmpty()); // not stored
    // A fresh record is checked as well, since the values above were all changed from their
    // defaults.
    ProjectInfo fresh;
    QCOMPARE(fresh.nFirstNumber, 0);
    QVERIFY(!fresh.bFirstFlag && !fresh.bSecondFlag);
}

QTEST_MAIN(TestProjectStreams)
#include "tst_projectstreams.moc"
