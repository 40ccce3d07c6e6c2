// A control's address whose connection the project does not have compiles to
// zeros, which would read and write nothing on the panel: the compile names
// the control and the address. A field the panel writes whose area its
// protocol only reads is named too: nothing would be written there.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/writtenaddresses.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "items/securityproperty.h"
#include "plc/linkport.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a bit address in area 0X from its parts. rebuildText() comes last because sText is
// derived from the fields set before it, and the tests search the warnings for that text:
// connection "MB" and number "7" read as "[MB]0X7".
AddrInfo plcBit(const QString& connection, const QString& number)
{
    AddrInfo a;
    a.nSource = 1;
    a.sConnection = connection;
    a.sArea = QStringLiteral("0X");
    a.sNumber = number;
    a.rebuildText();
    return a;
}

// Starts from plcBit() and replaces the area and number, so the text has to be rebuilt a second
// time; without that it would still name area 0X.
AddrInfo plc(const QString& area, int number, bool word, const QString& connection = "MB")
{
    AddrInfo a = plcBit(connection, QString::number(number));
    a.sArea = area;
    a.bWord = word ? 1 : 0;
    // A bit inside a register needs a bit position as well as a register number: plc("4X_Bit", 10,
    // false) gives "10.03", while plc("4X", 10, true) gives "10".
    a.sNumber = area.endsWith(QLatin1String("_Bit")) ? QStringLiteral("%1.03").arg(number)
                                                     : QString::number(number);
    a.rebuildText();
    return a;
}

// A project with the Modbus connection "MB" on COM1 and the screen "Main".
struct Project
{
    SystemParameters sys;
    ProjectSettings settings;
    ZudDrawScene main;

    // Sets up one language, one port and one protocol. The order matters: the protocol is copied
    // into the port and the port into the settings, so each must be complete before it is put in
    // the next.
    Project()
    {
        sys.sFirstScene = QStringLiteral("Main");
        settings.nLanguageCount = 1;
        LinkPort port;
        port.sLinkName = QStringLiteral("COM1");
        port.nBaudRate = 9600;
        ProtocolInfo modbus;
        modbus.sName = QStringLiteral("MB");
        modbus.sMaker = QStringLiteral("MODBUS");
        modbus.sModel = QStringLiteral("Modbus_RTU");
        // the register map of the Modbus driver
        modbus.driver.lsAllAddrReg = { "0X", "1X", "3X", "4X", "4X_Bit" };
        port.vProtocols = { modbus };
        settings.vLinkPorts = { port };
        main.m_name = QStringLiteral("Main");
        main.m_number = QStringLiteral("0");
        main.setSceneRect(0, 0, 800, 480);
    }

    // The compile's warnings; false when it failed.
    bool compile(const QTemporaryDir& dir, QStringList* warnings)
    {
        // The project file is written and closed before the compile, so that ctx.projectFile names
        // a file that exists. If it cannot be opened, the result is false and the caller's
        // warnings stay as they were.
        QFile project(dir.filePath(QStringLiteral("p.pnw")));
        if (!project.open(QIODevice::WriteOnly))
            return false;
        project.write("project");
        project.close();
        // The output goes to the caller's temporary directory, which must outlive this call if the
        // caller wants to read the compiled files.
        CompileFolder folder(dir.path());
        CompileContext ctx;
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.projectFile = project.fileName();
        ctx.model.Device = 1;
        ctx.model.addrRange = 65535;
        QStringList errors;
        // Warnings go to the caller's list and errors to a local one; other kinds of message are
        // dropped. The callback holds references to both lists, which is fine as the context ends
        // with this function.
        ctx.message = [&](const QString& t, MSG_TYPE kind) {
            if (kind == MSG_WARNING)
                *warnings << t;
            if (kind == MSG_ERROR)
                errors << t;
        };
        const bool ok = CompileSession::compileHere(ctx, { &main }, {});
        // Errors are printed on failure alone. The "%s" format keeps a percent sign in a message
        // from being read as a format directive.
        if (!ok)
            qWarning("%s", qPrintable(errors.join('\n')));
        return ok;
    }
};

} // namespace

// The first two tests compile a whole project and search its warnings; the last asks
// WrittenAddresses directly, without a scene or a compile. Qt Test pairs each slot with the slot
// of the same name ending in _data and runs it once for each row.
class TestControlAddresses : public QObject
{
    Q_OBJECT
private slots:
    void unknownConnectionNamed_data();
    void unknownConnectionNamed();
    void writeToAnAreaTheProtocolOnlyReads_data();
    void writeToAnAreaTheProtocolOnlyReads();
    void writtenFieldsAreTheOnesThePanelWrites();
};

// Both rows use the same area and number and differ in the connection alone, so a difference in
// the warnings can come from nothing else.
void TestControlAddresses::unknownConnectionNamed_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<bool>("warned");
    QTest::newRow("connection of the project") << "MB" << false;
    QTest::newRow("connection that is gone") << "Gone" << true;
}

// Builds its own project instead of using Project, because it needs two languages and reads the
// compiled control record afterwards.
void TestControlAddresses::unknownConnectionNamed()
{
    QFETCH(QString, connection);
    QFETCH(bool, warned);
    SystemParameters sys;
    sys.sFirstScene = QStringLiteral("Main");
    ProjectSettings settings;
    settings.nLanguageCount = 2; // a static text is then a control with a record
    LinkPort port;
    port.sLinkName = QStringLiteral("COM1");
    port.nBaudRate = 9600;
    ProtocolInfo modbus;
    modbus.sName = QStringLiteral("MB");
    modbus.sMaker = QStringLiteral("MODBUS");
    modbus.sModel = QStringLiteral("Modbus_RTU");
    port.vProtocols = { modbus };
    settings.vLinkPorts = { port };

    ZudDrawScene main;
    main.m_name = QStringLiteral("Main");
    main.m_number = QStringLiteral("0");
    main.setSceneRect(0, 0, 800, 480);
    // The item is handed to the scene and is not deleted here; its display name is still needed
    // after the compile to check the warning.
    auto* text = new StaticTextItem;
    text->createDefaultChildren(QRectF(0, 0, 120, 40));
    text->setPos(100, 100);
    // The property is edited in a local copy, so it has to be set on the item again for the
    // compile to see the new touch address.
    SecurityProperty security = text->securityProperty();
    security.addrTouchBit = plcBit(connection, QStringLiteral("7"));
    text->setSecurityProperty(security);
    main.addSceneItem(text, 1);

    QTemporaryDir dir;
    QFile project(dir.filePath(QStringLiteral("p.pnw")));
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
    QStringList warnings;
    QStringList errors;
    ctx.message = [&](const QString& t, MSG_TYPE kind) {
        if (kind == MSG_WARNING)
            warnings << t;
        if (kind == MSG_ERROR)
            errors << t;
    };
    // The compile has to succeed in both rows: a connection that is gone gives a warning, not an
    // error.
    QVERIFY2(CompileSession::compileHere(ctx, { &main }, {}), qPrintable(errors.join('\n')));

    const QString address = QStringLiteral("[%1]0X7").arg(connection);
    QStringList named;
    // Keeps the warnings that quote this address, so that warnings about other things do not
    // disturb the count below.
    for (const QString& w : std::as_const(warnings)) {
        if (w.contains(address))
            named << w;
    }
    // For the known connection the test ends here; the check for zeros below applies to the
    // missing one.
    if (!warned) {
        QVERIFY2(named.isEmpty(), qPrintable(named.join('\n')));
        return;
    }
    // Exactly one, so a warning given twice for the same field fails too. It must open with the
    // screen's name in brackets, then the control's.
    QCOMPARE(named.size(), 1);
    QVERIFY2(named.first().startsWith(QStringLiteral("[ Main ] ") + text->displayName()),
        qPrintable(named.first()));
    // The field itself holds zeros.
    QFile records(folder.path(QStringLiteral("ControlPara.dat")));
    QVERIFY(records.open(QIODevice::ReadOnly));
    const QByteArray record = records.readAll();
    // The scene holds one control, so the file is one record of 640 bytes. The touch address takes
    // 36 of them from offset 76, that is bytes 76 to 111.
    QCOMPARE(record.size(), 640);
    QCOMPARE(record.mid(76, 36), QByteArray(36, '\0'));
}

// The bit areas 0X, 1X and 4X_Bit go with a bit operation, 3X and 4X with a word operation. A
// warning is expected for 1X and 3X, which Modbus can read but not write.
void TestControlAddresses::writeToAnAreaTheProtocolOnlyReads_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("word");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("connection");
    QTest::newRow("coils") << "0X" << false << false << "MB";
    QTest::newRow("discrete inputs") << "1X" << false << true << "MB";
    QTest::newRow("bits of holding registers") << "4X_Bit" << false << false << "MB";
    QTest::newRow("input registers") << "3X" << true << true << "MB";
    QTest::newRow("holding registers") << "4X" << true << false << "MB";
    // The compile finds the connection without regard to case: so does the warning.
    QTest::newRow("input registers, connection in other case") << "3X" << true << true << "mb";
}

// A switch that writes the area and a lamp that only shows it, and a data
// transmission from the area to the area: only the fields the panel writes
// are named, and only in an area Modbus has no function to write.
void TestControlAddresses::writeToAnAreaTheProtocolOnlyReads()
{
    QFETCH(QString, area);
    QFETCH(bool, word);
    QFETCH(bool, warned);
    QFETCH(QString, connection);
    Project p;
    auto* writer = new SwitchItem;
    writer->createDefaultAppearance();
    // The row decides which operation the switch gets. Below, the same flag picks the operation
    // from which the written address is read back.
    if (word) {
        WordOperation o;
        o.address = plc(area, 10, true, connection);
        o.value = 5;
        o.maxValue = 65535;
        writer->setWordOperation(o);
    } else {
        BitOperation o;
        o.address = plc(area, 10, false, connection);
        writer->setBitOperation(o);
    }
    p.main.addSceneItem(writer, 1);
    auto* lamp = new SwitchItem;
    lamp->createDefaultAppearance();
    // The lamp monitors the same area as the switch writes. It must stay unnamed even in the rows
    // that warn, which shows that the warning depends on the direction and not on the area alone.
    lamp->setIndicatorMode();
    StateMonitorAttr m;
    m.monitorMode = word ? 2 : 1;
    // The numbers 10, 20, 30 and 40 keep the four address texts apart, so a warning can be traced
    // to one field.
    m.monitorAddress = plc(area, 20, word);
    lamp->setStateMonitor(m);
    lamp->setPos(200, 0);
    p.main.addSceneItem(lamp, 2);
    DataTransferRecord t;
    t.nDataType = word ? 1 : 0;
    t.sourceAddr = plc(area, 30, word);
    // The row's connection goes to the switch and to this target. The lamp and the source keep
    // "MB", so in the "mb" row just the written fields have the other letter case.
    t.targetAddr = plc(area, 40, word, connection);
    p.sys.dataTransfers = { t };

    QTemporaryDir dir;
    QStringList warnings;
    QVERIFY(p.compile(dir, &warnings));
    // A warning counts if it has both the address and the phrase "only reads", so one about an
    // unknown connection is not taken for it. The search heeds letter case: in the "mb" row the
    // warning must quote the address as the field holds it.
    const auto naming = [&](const AddrInfo& a) {
        QStringList n;
        for (const QString& w : std::as_const(warnings))
            if (w.contains(a.sText) && w.contains(QLatin1String("only reads")))
                n << w;
        return n;
    };
    const AddrInfo written = word ? writer->wordOperation.address : writer->bitOperation.address;
    QCOMPARE(naming(written).size(), warned ? 1 : 0);
    if (warned)
        QVERIFY2(
            naming(written).first().startsWith(QStringLiteral("[ Main ] ") + writer->displayName()),
            qPrintable(naming(written).first()));
    // The transfer is checked like the switch: its target is named once in the rows that warn, its
    // source in none.
    QCOMPARE(naming(t.targetAddr).size(), warned ? 1 : 0);
    QVERIFY(naming(m.monitorAddress).isEmpty());
    QVERIFY(naming(t.sourceAddr).isEmpty());
}

// The written fields come from the kinds' address lists: a notice with both
// targets chosen writes only the bit one (the record carries one), and a data
// display whose input follows its monitor writes the monitor address.
void TestControlAddresses::writtenFieldsAreTheOnesThePanelWrites()
{
    // Turns each written field into a line such as "write address [MB]4X10", so that one
    // comparison covers the kind of field, its address and the order of the list.
    const auto fields = [](QItemGroup* control) {
        QStringList out;
        for (const WrittenAddresses::Written& w : WrittenAddresses::ofControl(control, true))
            out << w.what + QLatin1Char(' ') + w.address->sText;
        return out;
    };
    // Both notice addresses stay filled in throughout. What changes from row to row is eNotice, so
    // an address that is merely present must not be listed.
    SecurityProperty notices;
    notices.bNotice = true;
    notices.addrNoticeBit = plc("0X", 1, false);
    notices.addrNoticeWord = plc("4X", 2, true);

    SwitchItem sw;
    sw.createDefaultAppearance();
    WordOperation o;
    o.address = plc("4X", 10, true);
    sw.setWordOperation(o);
    const QString write = QStringLiteral("write address ") + o.address.sText;
    const QString bit = QStringLiteral("notice address ") + notices.addrNoticeBit.sText;
    const QString word = QStringLiteral("notice address ") + notices.addrNoticeWord.sText;
    // The notices have not been set on the switch yet, so its own write address stands alone.
    QCOMPARE(fields(&sw), QStringList { write });
    // The targets are flags that can be combined. With both set, the expected list has the bit
    // address and leaves the word address out.
    const struct
    {
        qint32 targets;
        QStringList expected;
    } noticeRows[] = {
        { SecurityProperty::NoticeBit, { write, bit } },
        { SecurityProperty::NoticeWord, { write, word } },
        { SecurityProperty::NoticeBit | SecurityProperty::NoticeWord, { write, bit } },
    };
    for (const auto& row : noticeRows) {
        notices.eNotice = row.targets;
        sw.setSecurityProperty(notices);
        QCOMPARE(fields(&sw), row.expected);
    }

    // The monitor and input addresses differ, 20 and 21, so the result shows which of the two was
    // taken.
    DataDisplayItem d;
    d.numericAttr.monitorAddr = plc("4X", 20, true);
    d.numericAttr.inputAddr = plc("4X", 21, true);
    // Without input nothing is written, whatever bInputSameAsMonitor says. In the last row the
    // entry is still called "input address" but carries the monitor's address, 20 instead of 21.
    const struct
    {
        bool allowInput;
        bool sameAsMonitor;
        QStringList expected;
    } inputRows[] = {
        { false, false, {} },
        { false, true, {} },
        { true, false, { QStringLiteral("input address ") + d.numericAttr.inputAddr.sText } },
        { true, true, { QStringLiteral("input address ") + d.numericAttr.monitorAddr.sText } },
    };
    for (const auto& row : inputRows) {
        d.numericAttr.bAllowInput = row.allowInput;
        d.numericAttr.bInputSameAsMonitor = row.sameAsMonitor;
        QCOMPARE(fields(&d), row.expected);
    }
}

// The tests build scenes and graphics items, which need a GUI application; QTEST_MAIN creates one.
// The moc include has to follow the class, as Q_OBJECT is used in a source file.
QTEST_MAIN(TestControlAddresses)
#include "tst_controladdresses.moc"
