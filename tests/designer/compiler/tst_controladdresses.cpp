// A control's address whose connection the project does not have compiles to
// zeros, which would read and write nothing on the panel: the compile names
// the control and the address.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "controls/statictext/statictextitem.h"
#include "editor/zuddrawscene.h"
#include "items/securityproperty.h"
#include "plc/linkport.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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

} // namespace

class TestControlAddresses : public QObject
{
    Q_OBJECT
private slots:
    void unknownConnectionNamed_data();
    void unknownConnectionNamed();
};

void TestControlAddresses::unknownConnectionNamed_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<bool>("warned");
    QTest::newRow("connection of the project") << "MB" << false;
    QTest::newRow("connection that is gone") << "Gone" << true;
}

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
    auto* text = new StaticTextItem;
    text->createDefaultChildren(QRectF(0, 0, 120, 40));
    text->setPos(100, 100);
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
    QVERIFY2(CompileSession::compileHere(ctx, { &main }, {}), qPrintable(errors.join('\n')));

    const QString address = QStringLiteral("[%1]0X7").arg(connection);
    QStringList named;
    for (const QString& w : std::as_const(warnings)) {
        if (w.contains(address))
            named << w;
    }
    if (!warned) {
        QVERIFY2(named.isEmpty(), qPrintable(named.join('\n')));
        return;
    }
    QCOMPARE(named.size(), 1);
    QVERIFY2(named.first().startsWith(QStringLiteral("[ Main ] ") + text->displayName()),
        qPrintable(named.first()));
    // The field itself holds zeros.
    QFile records(folder.path(QStringLiteral("ControlPara.dat")));
    QVERIFY(records.open(QIODevice::ReadOnly));
    const QByteArray record = records.readAll();
    QCOMPARE(record.size(), 640);
    QCOMPARE(record.mid(76, 36), QByteArray(36, '\0'));
}

QTEST_MAIN(TestControlAddresses)
#include "tst_controladdresses.moc"
