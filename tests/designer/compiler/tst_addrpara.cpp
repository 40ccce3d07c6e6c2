// The address table file: per scene the PLC read blocks, ports and stations
// of the connections, and the header patched with the counts at the end.
#include "base/apppaths.h"
#include "compiler/addrparafile.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/picturebook.h"
#include "editor/zuddrawscene.h"
#include "plc/addrlibrary.h"
#include "plc/linkport.h"
#include "plc/serialdrivercatalogue.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Builds one read request by hand: rec(1, 1, 7, 10) asks for one register at offset 10 of area 1
// on station 7. The station goes into the field value, and AddrIntRec r {} leaves the fields not
// set here at zero.
AddrIntRec rec(int area, int count, int station, int offset)
{
    AddrIntRec r {};
    r.areaIndex = quint16(area);
    r.count = count;
    r.value = station;
    r.offset = offset;
    return r;
}

// The connections get a name and a maker but no model, station or driver. That is enough where a
// test replaces the sorter, since the station in a written block comes from the request record,
// not from the connection.
LinkPort port(int number, QStringList names)
{
    LinkPort p;
    p.nLinkNumber = number;
    for (const QString& n : names) {
        ProtocolInfo i;
        i.sName = n;
        i.sMaker = QStringLiteral("MODBUS");
        p.vProtocols.append(i);
    }
    return p;
}

// Makes a word address on a named connection. The text is rebuilt only after all its parts are
// set; a failed compile quotes it in the form [Gone]4X200. Tests that need a bit address clear
// bWord on the result.
AddrInfo plcAddr(const QString& connection, const QString& area, const QString& number)
{
    AddrInfo a;
    a.nSource = 1;
    a.bWord = 1;
    a.sConnection = connection;
    a.sArea = area;
    a.sNumber = number;
    a.rebuildText();
    return a;
}

// The connection name must stay the same as the one the tests give their Modbus connection, MB, or
// the address would count as one on an unknown connection and add no read block.
AddrInfo modbus(const QString& area, const QString& number)
{
    return plcAddr(QStringLiteral("MB"), area, number);
}

// A protocol of the driver catalogue under a connection name.
ProtocolInfo catalogued(const SerialDriverCatalogue& catalogue, const char* name, const char* maker,
    const char* model, int station)
{
    ProtocolInfo p;
    p.sName = QString::fromLatin1(name);
    p.sMaker = QString::fromLatin1(maker);
    p.sModel = QString::fromLatin1(model);
    p.nStation = station;
    p.nMaxRwLen = 64;
    // A maker and model that the catalogue does not know leave the driver default-constructed,
    // with no error here, so a test that depends on the driver has to check it itself.
    if (const SerialDriverInfo* driver = catalogue.findDriver(p.sMaker, p.sModel))
        p.driver = *driver;
    return p;
}

// Link numbers count from zero here, while the port byte of a read block counts from one:
// serialPort(0, ...) shows up as port 1 and serialPort(1, ...) as port 2.
LinkPort serialPort(int number, const char* name, QVector<ProtocolInfo> protocols)
{
    LinkPort l;
    l.nLinkNumber = number;
    l.sLinkName = QString::fromLatin1(name);
    l.nBaudRate = 9600;
    l.vProtocols = std::move(protocols);
    return l;
}

// One read block record as the test states it.
struct Block
{
    // The expected lists are filled by position, so the order of these fields matters: { 1, 5, 1,
    // 104 } is port 1, station 5, one register or bit, offset 104.
    int port, station, count;
    quint32 offset;
};

// Picks one scene's blocks out of a patched address table. The header holds only a count byte per
// scene and no start positions, so the first block is found by adding up the counts of the scenes
// before it. With counts 4, 0 and 1, scene 2 starts at record 4, which is byte 200 + 12 * 4 = 248.
// Before the patch all counts are zero and every scene looks empty. The file must be as long as
// its counts say.
QList<Block> blocksOfScene(const QByteArray& file, int scene)
{
    int first = 0;
    for (int i = 0; i < scene; ++i)
        first += quint8(file.at(i));
    QList<Block> out;
    for (int k = 0; k < quint8(file.at(scene)); ++k) {
        // A record takes 12 bytes: the area letter at 0, the port at 1, the station at 3, a
        // little-endian 16-bit count at 4 and a little-endian 32-bit offset at 8. Bytes 2, 6 and 7
        // are zero and are checked elsewhere, not here. The quint8 casts keep values above 127
        // positive where char is signed.
        const char* r = file.constData() + 200 + 12 * (first + k);
        out.append({ quint8(r[1]), quint8(r[3]), qFromLittleEndian<quint16>(r + 4),
            qFromLittleEndian<quint32>(r + 8) });
    }
    return out;
}

// QCOMPARE needs this to compare lists of blocks. It is found through the namespace of Block, so
// it has to stay in the same namespace as the struct.
bool operator==(const Block& a, const Block& b)
{
    return a.port == b.port && a.station == b.station && a.count == b.count && a.offset == b.offset;
}

// Gives Qt Test a readable text for a block that differs. Qt Test frees the result with delete[],
// which is why it is made with qstrdup. The placeholders can be replaced one after the other
// because the inserted numbers never contain a percent sign.
char* toString(const Block& b)
{
    return qstrdup(QByteArray("port %1 station %2 count %3 offset %4")
                       .replace("%1", QByteArray::number(b.port))
                       .replace("%2", QByteArray::number(b.station))
                       .replace("%3", QByteArray::number(b.count))
                       .replace("%4", QByteArray::number(b.offset))
                       .constData());
}

// The two scenes and the project file of a compile in a folder of its own.
struct SmallProject
{
    ZudDrawScene home, detail;
    // The folder and everything compiled into it are removed when the struct is destroyed, so a
    // test has to read the output files while its SmallProject still exists.
    QTemporaryDir dir;
    QString file;

    SmallProject()
    {
        home.m_name = QStringLiteral("Home");
        home.m_number = QStringLiteral("0");
        home.setSceneRect(0, 0, 800, 480);
        detail.m_name = QStringLiteral("Detail");
        detail.m_number = QStringLiteral("1");
        detail.setSceneRect(0, 0, 800, 480);
        file = dir.filePath("p.pnw");
        // The compile only needs some project file to be there; its content is arbitrary. The file
        // object closes at the end of the constructor, so the bytes are on disk before a compile
        // starts.
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write("project");
    }
    // The order decides the scene index used throughout: Home is 0 and Detail is 1. The pointers
    // lead to members of this struct and are valid only as long as it lives.
    QVector<ZudDrawScene*> scenes() { return { &home, &detail }; }
};

} // namespace

// Lets a QList<Block> travel through addColumn and QFETCH. The macro has to stand outside of any
// namespace, so it cannot move up next to the struct.
Q_DECLARE_METATYPE(Block)

class TestAddrPara : public QObject
{
    Q_OBJECT
private slots:
    // Drives AddrParaFile directly, without a compile session. The two places where it would ask
    // the address library, sorter and letter, are replaced by simple functions, so the expected
    // bytes depend only on the file's own rules.
    void blocksPerScene()
    {
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        // No compile session runs here to create the output folder, so the test does it before the
        // first scene is written.
        QVERIFY(folder.ensure());
        CompileContext ctx;
        ctx.folder = &folder;
        ctx.sceneNames = { "A", "B", "C" };
        ctx.sceneNumbers = { "0", "1", "2" };
        QStringList messages;
        ctx.message = [&](const QString& t, MSG_TYPE) { messages << t; };
        // The names are out of alphabetical order both within a port and across ports, so that the
        // order check below can tell sorting by name from the order of the ports. Number 5 shows
        // what happens to a port other than the first two.
        const QVector<LinkPort> ports
            = { port(0, { "Zeta", "Alpha" }), port(1, { "Mid" }), port(5, { "Far" }) };
        AddrParaFile file;
        QStringList sorted;
        // The library's part: neighbouring registers merge into one block.
        file.sorter = [&](const ProtocolInfo& p, const std::vector<AddrIntRec>& in) {
            // Notes each call, which later proves both the order of the connections and that the
            // sorter is not called for the unknown connection or for the scene without addresses.
            sorted << p.sName;
            std::vector<AddrIntRec> byOffset = in;
            // The merge below only looks at the last block written, so neighbours must already
            // stand next to each other: first by area, then by offset.
            std::sort(
                byOffset.begin(), byOffset.end(), [](const AddrIntRec& a, const AddrIntRec& b) {
                    return a.areaIndex != b.areaIndex ? a.areaIndex < b.areaIndex
                                                      : a.offset < b.offset;
                });
            std::vector<AddrIntRec> out;
            for (const AddrIntRec& a : byOffset) {
                // A request joins the last block only if it starts exactly where that block ends.
                // Offsets 5 and 6 with one register each give 5 + 1 == 6, so they become one block
                // of two at offset 5; a gap or an overlap starts a new block.
                if (!out.empty() && out.back().areaIndex == a.areaIndex
                    && out.back().offset + out.back().count == a.offset)
                    out.back().count += a.count;
                else
                    out.push_back(a);
            }
            return out;
        };
        // Area 0 becomes 'a', 1 becomes 'b' and so on, so the letter in a record shows directly
        // which area index reached the file.
        file.letter = [](const ProtocolInfo&, int area) { return char('a' + area); };

        QMultiMap<QString, AddrIntRec> scene0;
        scene0.insert("Zeta", rec(1, 1, 7, 10));
        scene0.insert("Alpha", rec(0, 2, 3, 100));
        scene0.insert("Mid", rec(2, 70000, 9, -4)); // count and offset out of their fields
        scene0.insert("Nobody", rec(0, 1, 1, 1)); // no such connection: skipped
        // Station 300 is too large for its byte and is cut to 300 & 0xFF = 44, while offset 65536
        // does not fit 16 bits and so proves that the offset field is wider.
        scene0.insert("Far", rec(3, 1, 300, 65536));
        QVERIFY(file.writeScene(ctx, 0, scene0, ports));
        // A scene that reads nothing must still keep its place with a count of zero, otherwise the
        // blocks of scene 2 would be taken for those of scene 1.
        QVERIFY(file.writeScene(ctx, 1, {}, ports));
        QMultiMap<QString, AddrIntRec> scene2;
        // Both requests share one key. QMultiMap hands out the values of a key newest first, so
        // the sorter cannot rely on getting offset 5 before 6.
        scene2.insert("Alpha", rec(0, 1, 3, 5));
        scene2.insert("Alpha", rec(0, 1, 3, 6));
        QVERIFY(file.writeScene(ctx, 2, scene2, ports));
        // Connections in ascending name order.
        QCOMPARE(sorted, QStringList({ "Alpha", "Far", "Mid", "Zeta", "Alpha" }));

        QFile f(folder.path("AddrPara.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().left(200), QByteArray(200, '\0')); // zeros until the patch
        // Closed here because the patch changes the same file; it is opened again afterwards to
        // read the final content.
        f.close();
        // The counts are written only now, after the last scene.
        QVERIFY(file.patch(ctx));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        // Scene 0 contributes four records, scene 1 none and scene 2 one, since its two requests
        // were merged.
        QCOMPARE(d.size(), 200 + 12 * 5);
        QCOMPARE(int(d.at(0)), 4);
        QCOMPARE(int(d.at(1)), 0);
        QCOMPARE(int(d.at(2)), 1);
        QCOMPARE(d.mid(3, 197), QByteArray(197, '\0'));
        struct Row
        {
            char letter;
            int port, station, count;
            quint32 offset;
        };
        // The records stand in file order: scene by scene, and within a scene by connection name.
        const Row rows[] = {
            { 'a', 1, 3, 2, 100 }, // Alpha on the port numbered 0
            { 'd', 5, 300 & 0xFF, 1, 65536 }, // Far: other port numbers unchanged
            { 'c', 2, 9, 0, 0 }, // Mid on port 1; count 70000 and offset -4 give 0
            { 'b', 1, 7, 1, 10 }, // Zeta
            { 'a', 1, 3, 2, 5 }, // scene 2: two registers merged by the library
        };
        for (int i = 0; i < 5; ++i) {
            const char* r = d.constData() + 200 + 12 * i;
            QCOMPARE(r[0], rows[i].letter);
            QCOMPARE(int(quint8(r[1])), rows[i].port);
            QCOMPARE(int(r[2]), 0);
            QCOMPARE(int(quint8(r[3])), rows[i].station);
            QCOMPARE(int(qFromLittleEndian<quint16>(r + 4)), rows[i].count);
            QCOMPARE(QByteArray(r + 6, 2), QByteArray(2, '\0'));
            QCOMPARE(qFromLittleEndian<quint32>(r + 8), rows[i].offset);
        }
        // Neither the skipped connection nor the values cut to fit their fields are reported.
        QVERIFY(messages.isEmpty());
    }

    // A whole compile: the system steps' PLC read addresses reach every
    // scene's blocks through the address library; internal ones do not. A
    // screen whose script binding names no script fails the compile and gets
    // no scene record, but its read blocks are written all the same.
    void projectCompile_data()
    {
        // Both cases expect the same address table; only the result of the compile, its message
        // and the number of scene records differ.
        QTest::addColumn<bool>("missingScript");
        QTest::newRow("compiles") << false;
        QTest::newRow("a binding names no script") << true;
    }
    void projectCompile()
    {
        QFETCH(bool, missingScript);
        const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        const SerialDriverInfo* driver = catalogue.findDriver("MODBUS", "Modbus_RTU");
        // Checked first because the driver is copied through this pointer below.
        QVERIFY(driver);
        ProtocolInfo mb;
        mb.sName = QStringLiteral("MB");
        mb.sMaker = QStringLiteral("MODBUS");
        mb.sModel = QStringLiteral("Modbus_RTU");
        mb.nStation = 5;
        mb.nMaxRwLen = 64;
        mb.driver = *driver;
        ProjectSettings settings;
        LinkPort com1;
        com1.sLinkName = QStringLiteral("COM1");
        com1.nBaudRate = 9600;
        com1.vProtocols = { mb };
        settings.vLinkPorts = { com1 };

        SystemParameters sys;
        sys.sFirstScene = QStringLiteral("Home");
        // Registers 100 and 101 touch each other, so the library is expected to return them as a
        // single block of two, although they belong to two different control entries.
        sys.plcControl.bCtlSceneSwitch = 1;
        sys.plcControl.sSwitchSceneAddr = modbus("4X", "100");
        sys.plcControl.bCtlRecipeChange = 1;
        sys.plcControl.sChangeRecipeAddr = modbus("4X", "101");
        sys.plcControl.bCtlCurUserId = 1;
        // An address of the panel itself: no connection and no source are set. It has to appear in
        // the system file but not among the PLC read blocks.
        AddrInfo lw;
        lw.sArea = QStringLiteral("LW");
        lw.sNumber = QStringLiteral("10");
        lw.bWord = 1;
        lw.rebuildText();
        sys.plcControl.sCtlUserIdAddr = lw;

        ZudDrawScene home, detail;
        home.m_name = QStringLiteral("Home");
        home.m_number = QStringLiteral("0");
        home.setSceneRect(0, 0, 800, 480);
        if (missingScript) {
            ScreenScript binding;
            binding.scriptName = QStringLiteral("Missing");
            home.m_scripts.append(binding);
        }
        detail.m_name = QStringLiteral("Detail");
        detail.m_number = QStringLiteral("1");
        detail.setSceneRect(0, 0, 800, 480);

        QTemporaryDir dir;
        QFile project(dir.filePath("p.pnw"));
        QVERIFY(project.open(QIODevice::WriteOnly));
        project.write("project");
        project.close();
        CompileFolder folder(dir.path());
        CompileContext ctx;
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.projectFile = project.fileName();
        ctx.model.Device = 1;
        ctx.model.addrRange = 65535;
        QStringList messages;
        ctx.message = [&messages](const QString& t, MSG_TYPE) { messages << t; };
        // The compile must succeed exactly when no script is missing; the collected messages are
        // printed if the result is the other one.
        QVERIFY2(CompileSession::compileHere(ctx, { &home, &detail }, {}) == !missingScript,
            qPrintable(messages.join('\n')));
        if (missingScript) {
            QVERIFY(messages.contains(
                QStringLiteral("Screen:Home Missing macro does not exist or its compile failed")));
            QFile sheets(folder.path("SheetPara.dat"));
            QVERIFY(sheets.open(QIODevice::ReadOnly));
            QCOMPARE(sheets.size(), 72); // only the second screen's record
        }
        QCOMPARE(ctx.addresses, nullptr); // the compile's own source is gone with it

        QFile f(folder.path("AddrPara.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        // One record per scene: the addresses belong to the system, not to a screen, and are
        // therefore repeated for each screen that can be shown.
        QCOMPARE(d.size(), 200 + 12 * 2);
        QCOMPARE(int(d.at(0)), 1);
        QCOMPARE(int(d.at(1)), 1);
        QCOMPARE(d.mid(2, 198), QByteArray(198, '\0'));
        // Both registers in one block of two, station 5, on port 1, per scene.
        for (int scene = 0; scene < 2; ++scene) {
            // With one block in each scene the scene index is also the record index, so the
            // records start at bytes 200 and 212.
            const char* r = d.constData() + 200 + 12 * scene;
            QVERIFY(r[0] != 0); // the library's letter of 4X
            QCOMPARE(int(r[1]), 1);
            QCOMPARE(int(r[2]), 0);
            QCOMPARE(int(r[3]), 5);
            QCOMPARE(int(qFromLittleEndian<quint16>(r + 4)), 2);
            QCOMPARE(QByteArray(r + 6, 2), QByteArray(2, '\0'));
            QCOMPARE(qFromLittleEndian<quint32>(r + 8), 100u);
        }

        // The system file carries the compiled addresses themselves.
        QFile sysFile(folder.path("SysPara.dat"));
        QVERIFY(sysFile.open(QIODevice::ReadOnly));
        const QByteArray s = sysFile.readAll();
        // The control entries start at byte 752 and take 40 bytes each, with the address 4 bytes
        // into the entry. This is the first one, the screen switch. The local name hides the
        // function plcAddr for the rest of this method.
        const char* plcAddr = s.constData() + 752 + 4;
        QCOMPARE(int(plcAddr[0]), 1);
        // Compared with the letter in the address table instead of a fixed one, so the two files
        // must agree whatever letter the library gives 4X.
        QCOMPARE(plcAddr[1], d.at(200));
        QCOMPARE(int(plcAddr[2]), 5);
        QCOMPARE(qFromLittleEndian<qint32>(plcAddr + 8), 100);
        // The user id is the fourth control entry, so its address lies at 752 + 3 * 40 + 4 = 876.
        // A first byte of 0 marks it as internal, against 1 for the Modbus address above.
        const char* internal = s.constData() + 752 + 3 * 40 + 4;
        QCOMPARE(int(internal[0]), 0);
        QCOMPARE(internal[1], 'W');
        QCOMPARE(qFromLittleEndian<qint32>(internal + 8), 10);
    }

    // The connections of the system steps' addresses: each connection's
    // blocks carry its own port and station; a connection the project does
    // not have and one whose address library is missing add no blocks, and
    // the compile goes on without a message. (The addresses are data
    // transfer triggers: a status or control entry whose address compiles to
    // nothing fails the compile.)
    void connectionsOfTheBlocks_data()
    {
        QTest::addColumn<QString>("secondConnection");
        QTest::addColumn<bool>("withoutCommonLibrary");
        QTest::addColumn<QList<Block>>("blocks");
        QTest::newRow("second port")
            << "MB2" << false << QList<Block> { { 1, 5, 1, 104 }, { 2, 7, 1, 200 } };
        QTest::newRow("unknown connection") << "Gone" << false << QList<Block> { { 1, 5, 1, 104 } };
        // Without the common library the Modbus connection has no blocks;
        // the suite's own library still serves the ZOVAV one (bits in words).
        QTest::newRow("missing library") << "ZV" << true << QList<Block> { { 2, 7, 1, 192 } };
    }

    void connectionsOfTheBlocks()
    {
        QFETCH(QString, secondConnection);
        QFETCH(bool, withoutCommonLibrary);
        QFETCH(QList<Block>, blocks);
        const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        ProjectSettings settings;
        settings.vLinkPorts = {
            serialPort(0, "COM1", { catalogued(catalogue, "MB", "MODBUS", "Modbus_RTU", 5) }),
            serialPort(1, "COM2",
                { catalogued(catalogue, "MB2", "MODBUS", "Modbus_RTU", 7),
                    catalogued(catalogue, "ZV", "ZOVAV", "Zovav_LX3V", 7) }),
        };
        // Without this check a driver that the catalogue does not find would leave the ZOVAV
        // connection empty, and the missing library case would fail for the wrong reason.
        QVERIFY(!settings.vLinkPorts[1].vProtocols[1].driver.lsAllAddrReg.isEmpty());
        SystemParameters sys;
        sys.sFirstScene = QStringLiteral("Home");
        DataTransferRecord first;
        // Type 1 makes the transfer wait for its trigger address, which the panel therefore has to
        // read.
        first.nTriggerType = 1;
        first.triggerAddr = modbus("0X", "104");
        first.triggerAddr.bWord = 0;
        // Copied to keep the trigger type; only the address is replaced.
        DataTransferRecord second = first;
        // M_Bit is read in whole 16-bit words, so the block for bit 200 starts at the word that
        // holds it: 200 / 16 = 12, and 12 * 16 = 192. That is the offset the data row expects,
        // while the 0X address keeps 200.
        second.triggerAddr = secondConnection == QLatin1String("ZV")
            ? plcAddr(secondConnection, "M_Bit", "200")
            : plcAddr(secondConnection, "0X", "200");
        // plcAddr always makes a word address, so the bit flag has to be cleared again for the new
        // address.
        second.triggerAddr.bWord = 0;
        sys.dataTransfers = { first, second };

        QTemporaryDir programDir;
        // The replacement program folder receives only the suite's own library file, which leaves
        // the common one missing. The library is reset after the switch so that nothing loaded
        // from the usual folder stays in use.
        if (withoutCommonLibrary) {
            QVERIFY(QFile::copy(
                AppPaths::programFile(kAddrLibFile), programDir.filePath(kAddrLibFile)));
            AppPaths::setProgramDirOverride(programDir.path());
            AddrLibrary::resetForTests();
        }
        SmallProject p;
        CompileFolder folder(p.dir.path());
        CompileContext ctx;
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.projectFile = p.file;
        ctx.model.Device = 1;
        ctx.model.addrRange = 65535;
        QStringList errors;
        ctx.message = [&errors](const QString& t, MSG_TYPE kind) {
            // Only errors are kept, so ordinary progress messages do not disturb the check that
            // the list is empty.
            if (kind == MSG_ERROR)
                errors << t;
        };
        const bool ok = CompileSession::compileHere(ctx, p.scenes(), {});
        // The usual program folder is restored before the result is checked: a failing QVERIFY2
        // leaves the method at once, and the tests after it would then run without the common
        // library.
        if (withoutCommonLibrary) {
            AppPaths::setProgramDirOverride(QString());
            AddrLibrary::resetForTests();
        }
        QVERIFY2(ok, qPrintable(errors.join('\n')));
        QVERIFY(errors.isEmpty());

        QFile f(folder.path("AddrPara.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        // Both scenes carry the same blocks, so two blocks per scene give 200 + 12 * 2 * 2 = 248
        // bytes and one block gives 224.
        QCOMPARE(d.size(), 200 + 12 * 2 * int(blocks.size()));
        QCOMPARE(blocksOfScene(d, 0), blocks);
        QCOMPARE(blocksOfScene(d, 1), blocks);
    }

    // An enabled control entry whose address names a connection the project
    // does not have compiles to nothing: the compile fails and says which.
    void controlEntryOnAnUnknownConnectionFails()
    {
        const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        ProjectSettings settings;
        settings.vLinkPorts
            = { serialPort(0, "COM1", { catalogued(catalogue, "MB", "MODBUS", "Modbus_RTU", 5) }) };
        SystemParameters sys;
        sys.sFirstScene = QStringLiteral("Home");
        // Only an enabled entry is compiled, so without this flag the unknown connection would not
        // be noticed.
        sys.plcControl.bCtlRecipeChange = 1;
        sys.plcControl.sChangeRecipeAddr = plcAddr("Gone", "4X", "200");
        SmallProject p;
        CompileFolder folder(p.dir.path());
        CompileContext ctx;
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.projectFile = p.file;
        ctx.model.Device = 1;
        QStringList errors;
        ctx.message = [&errors](const QString& t, MSG_TYPE kind) {
            if (kind == MSG_ERROR)
                errors << t;
        };
        QVERIFY(!CompileSession::compileHere(ctx, p.scenes(), {}));
        // The message has to name both the entry and the full address, so that the user can find
        // the setting.
        QVERIFY2(errors.contains("System parameters - recipe change: the address [Gone]4X200 "
                                 "cannot be used, compilation failed"),
            qPrintable(errors.join('\n')));
    }

    // The screen pass of one scene, run by itself after a project is loaded
    // and before any whole compile, compiles its addresses as the whole
    // compile does: through the project's connections, into the address table.
    void sceneAloneMatchesWholeCompile()
    {
        const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        ProjectSettings settings;
        settings.vLinkPorts
            = { serialPort(0, "COM1", { catalogued(catalogue, "MB", "MODBUS", "Modbus_RTU", 5) }) };
        SystemParameters sys;
        sys.sFirstScene = QStringLiteral("Home");
        const QStringList scripts { "tick" };

        // Compiles the same project in one of two ways, so that the test can compare the output
        // files. Each call gets its own SmallProject and context; the settings and system
        // parameters are shared.
        auto compileInto = [&](SmallProject& p, bool whole, QStringList* errors) {
            ScreenScript trigger;
            trigger.scriptName = QStringLiteral("tick");
            trigger.triggerMode = 1;
            trigger.triggerAddress = modbus("4X", "300");
            p.home.m_scripts = { trigger };
            CompileFolder folder(p.dir.path());
            CompileContext ctx;
            ctx.sys = &sys;
            ctx.settings = &settings;
            ctx.folder = &folder;
            ctx.projectFile = p.file;
            ctx.model.Device = 1;
            ctx.model.addrRange = 65535;
            ctx.model.macrofileSize = 4096;
            ctx.message = [errors](const QString& t, MSG_TYPE kind) {
                if (kind == MSG_ERROR)
                    *errors << t;
            };
            if (whole) {
                // The whole compile needs the built macro on disk. The screen pass gets no such
                // file and must still succeed with the script's name alone.
                QDir(p.dir.path()).mkpath("script");
                QFile bin(p.dir.filePath("script/tick.bin"));
                bin.open(QIODevice::WriteOnly);
                bin.write("code");
                bin.close();
                return CompileSession::compileHere(ctx, p.scenes(), scripts);
            }
            // From here on the test does by hand what compileHere takes care of in the other
            // branch: the folder, the description of the scenes and the picture book. The scenes
            // must be described before the first one is compiled.
            if (!folder.ensure())
                return false;
            CompileSession::describeScenes(ctx, p.scenes());
            PictureBook book;
            CompileSession session(ctx, p.scenes(), scripts, book);
            // The scenes are compiled in list order, as their records are appended to the same
            // files, and the second is not tried if the first fails.
            const bool ok = session.compileScene(0).proceed && session.compileScene(1).proceed;
            // The address source belongs to the pass, so the context must not keep pointing to it
            // afterwards.
            return ok && ctx.addresses == nullptr;
        };
        SmallProject whole, alone;
        QStringList errors;
        QVERIFY2(compileInto(whole, true, &errors), qPrintable(errors.join('\n')));
        QVERIFY2(compileInto(alone, false, &errors), qPrintable(errors.join('\n')));

        // A file that cannot be opened reads as empty. The size of the whole compile's file is
        // therefore checked before the two are compared, or two missing files would pass as equal.
        auto read = [](SmallProject& p, const char* name) {
            QFile f(QDir(p.dir.path()).filePath(QStringLiteral("compile/") + name));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray records = read(whole, "ControlPara.dat");
        QCOMPARE(records.size(), 640);
        QCOMPARE(read(alone, "ControlPara.dat"), records);
        // The trigger record's address: Modbus on the first port, station 5, register 300.
        const char* addr = records.constData() + 32;
        QCOMPARE(int(addr[0]), 1);
        QCOMPARE(int(addr[2]), 5);
        QCOMPARE(qFromLittleEndian<qint32>(addr + 8), 300);
        // The read blocks after the header, which only the whole compile patches.
        const QByteArray blocks = read(whole, "AddrPara.dat");
        // Only Home has the trigger, so the table holds a single block for both scenes together.
        QCOMPARE(blocks.size(), 200 + 12);
        QCOMPARE(read(alone, "AddrPara.dat").mid(200), blocks.mid(200));
        // Byte 208 is the offset field of the first record: 200 for the header plus 8 within the
        // record.
        QCOMPARE(qFromLittleEndian<quint32>(blocks.constData() + 208), 300u);
    }

    // The clock's trigger bit is read while its direction is on, also when
    // the transfer goes by time; with the direction off neither address is.
    void clockAddressesAreRead_data()
    {
        // The expected blocks are listed by rising offset, as the test sorts what it finds. { 1,
        // 5, 7, 500 } is the clock itself, seven registers starting at 4X500, and { 1, 5, 1, 104 }
        // is the trigger bit.
        QTest::addColumn<bool>("writeOn");
        QTest::addColumn<int>("triggerType");
        QTest::addColumn<QList<Block>>("blocks");
        QTest::newRow("by time") << true << 0
                                 << QList<Block> { { 1, 5, 1, 104 }, { 1, 5, 7, 500 } };
        QTest::newRow("on the trigger")
            << true << 1 << QList<Block> { { 1, 5, 1, 104 }, { 1, 5, 7, 500 } };
        QTest::newRow("off") << false << 0 << QList<Block> {};
    }
    void clockAddressesAreRead()
    {
        QFETCH(bool, writeOn);
        QFETCH(int, triggerType);
        QFETCH(QList<Block>, blocks);
        const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        ProjectSettings settings;
        settings.vLinkPorts
            = { serialPort(0, "COM1", { catalogued(catalogue, "MB", "MODBUS", "Modbus_RTU", 5) }) };
        SystemParameters sys;
        sys.sFirstScene = QStringLiteral("Home");
        sys.clock.bWriteToPLC = writeOn ? 1 : 0;
        sys.clock.write.nTriggerType = triggerType;
        sys.clock.write.dataAddr = modbus("4X", "500");
        sys.clock.write.triggerAddr = modbus("0X", "104");
        sys.clock.write.triggerAddr.bWord = 0;
        SmallProject p;
        CompileFolder folder(p.dir.path());
        CompileContext ctx;
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.projectFile = p.file;
        ctx.model.Device = 1;
        ctx.model.addrRange = 65535;
        QStringList errors;
        ctx.message = [&errors](const QString& t, MSG_TYPE kind) {
            if (kind == MSG_ERROR)
                errors << t;
        };
        QVERIFY2(CompileSession::compileHere(ctx, p.scenes(), {}), qPrintable(errors.join('\n')));
        QFile f(folder.path("AddrPara.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        for (int scene = 0; scene < 2; ++scene) {
            QList<Block> found = blocksOfScene(d, scene);
            // Bit and word areas come out as separate blocks in an order this test does not want
            // to depend on. Offsets 104 and 500 differ, so sorting by offset gives one fixed
            // order.
            std::sort(found.begin(), found.end(),
                [](const Block& a, const Block& b) { return a.offset < b.offset; });
            QCOMPARE(found, blocks);
        }
    }

    // The variables of a built macro bound to a screen are read on that
    // screen; the variable the macro writes is not, and other screens read
    // none of them.
    void screenMacroVariablesAreRead()
    {
        const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        ProjectSettings settings;
        settings.vLinkPorts
            = { serialPort(0, "COM1", { catalogued(catalogue, "MB", "MODBUS", "Modbus_RTU", 5) }) };
        SystemParameters sys;
        sys.sFirstScene = QStringLiteral("Home");
        SmallProject p;
        ScreenScript bound;
        bound.scriptName = QStringLiteral("tick");
        p.home.m_scripts = { bound };
        CompileScript tick;
        tick.name = QStringLiteral("tick");
        // The macro counts as built through this flag together with the file tick.bin written
        // below.
        tick.compiled = true;
        // The last number is the direction: 0 for a variable the macro reads, 1 for one it writes.
        // Register 300 must therefore become a read block and 400 must not.
        tick.variables = { { modbus("4X", "300"), 1, 0 }, { modbus("4X", "400"), 1, 1 } };
        QDir(p.dir.path()).mkpath("script");
        QFile bin(p.dir.filePath("script/tick.bin"));
        QVERIFY(bin.open(QIODevice::WriteOnly));
        bin.write("code");
        bin.close();
        CompileFolder folder(p.dir.path());
        CompileContext ctx;
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.projectFile = p.file;
        ctx.model.Device = 1;
        ctx.model.addrRange = 65535;
        ctx.model.macrofileSize = 4096;
        // The variables reach the compile through the context, while the list given to compileHere
        // holds only the script names.
        ctx.scripts = { tick };
        QStringList errors;
        ctx.message = [&errors](const QString& t, MSG_TYPE kind) {
            if (kind == MSG_ERROR)
                errors << t;
        };
        QVERIFY2(CompileSession::compileHere(ctx, p.scenes(), { "tick" }),
            qPrintable(errors.join('\n')));
        QFile f(folder.path("AddrPara.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        // The outer parentheses are needed because the commas inside the braces would otherwise
        // split the expression into several macro arguments.
        QCOMPARE(blocksOfScene(d, 0), (QList<Block> { { 1, 5, 1, 300 } }));
        QCOMPARE(blocksOfScene(d, 1), QList<Block> {});
    }

    // A scene compiled before any project reached the context does nothing.
    void sceneAloneWithoutProject()
    {
        SmallProject p;
        // The context has no system parameters, settings or folder, and the pass has to notice
        // this and stop instead of using them.
        CompileContext ctx;
        PictureBook book;
        CompileSession session(ctx, p.scenes(), {}, book);
        QVERIFY(!session.compileScene(0).proceed);
    }

    // A scene whose blocks do not fit its count byte is refused, not wrapped.
    void tooManyBlocks()
    {
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        QVERIFY(folder.ensure());
        CompileContext ctx;
        ctx.folder = &folder;
        ctx.sceneNames = { "Main" };
        ctx.sceneNumbers = { "3" };
        QStringList messages;
        ctx.message = [&](const QString& t, MSG_TYPE) { messages << t; };
        AddrParaFile file;
        // Returns the requests as they are, so the number of blocks equals the number of requests.
        file.sorter = [](const ProtocolInfo&, const std::vector<AddrIntRec>& in) { return in; };
        QMultiMap<QString, AddrIntRec> many;
        // 256 is the first number that does not fit the count byte: it would wrap to 0 and the
        // scene would seem to read nothing.
        for (int i = 0; i < 256; ++i)
            many.insert("P", rec(0, 1, 1, 10 * i));
        QVERIFY(!file.writeScene(ctx, 0, many, { port(0, { "P" }) }));
        // The refusal must also be recorded in the context, besides the return value.
        QVERIFY(!ctx.ok);
        // The message uses the scene's own number, 3, and its name, not its index 0 in the list.
        QCOMPARE(messages.last(),
            QStringLiteral("Compile error: NO3Page: [Main] reads 256 PLC blocks, more than the 255 "
                           "of one screen"));
    }
};

// Supplies main and runs the private slots as tests. The include of the moc file has to follow
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAddrPara)
#include "tst_addrpara.moc"
