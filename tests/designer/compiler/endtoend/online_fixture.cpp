/*
 * Builds small panel projects in code, compiles them into a temporary folder, and drives the
 * resulting panel against a Modbus peer. A test makes addresses, places the controls built on them
 * in scenes, and passes those scenes to the compile step with the settings and any scripts.
 * Afterwards the peer is started, then the panel, and taps and pixel comparisons work on what is
 * running. The address dialog helpers stand apart: they enter an address through the real dialog,
 * so a test can compare or use what it yields.
 */
#include "online_fixture.h"

#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/grammaraddresses.h"
#include "compiler/picturebook.h"
#include "compiler/projectcompiler.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "plc/addressinputdialog.h"
#include "plc/serialdrivercatalogue.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include "link_fixture.h"

#include <rt_testapi.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace Online {

// Shared by plc() and modbusPort(): an address finds its protocol by this name, so both must use
// the same one.
const QString kConnection = QStringLiteral("PLC1");

AddrInfo plc(const QString& area, int number, bool word)
{
    AddrInfo a;
    a.nSource = 1;
    a.bWord = word ? 1 : 0;
    a.sConnection = kConnection;
    a.sArea = area;
    a.sNumber = QString::number(number);
    a.rebuildText();
    return a;
}

// The defaults go in first because area and number then replace part of them; the text is rebuilt
// last, from the final values.
AddrInfo local(const QString& area, int number, bool word)
{
    AddrInfo a;
    a.setDefault(word);
    a.sArea = area;
    a.sNumber = QString::number(number);
    a.rebuildText();
    return a;
}

LinkPort modbusPort()
{
    LinkPort port;
    port.sLinkName = QStringLiteral("COM1");
    port.nComPort = 0;
    port.nBaudRate = 115200;
    port.nDataBits = 1;
    ProtocolInfo modbus;
    modbus.sName = kConnection;
    modbus.sMaker = QStringLiteral("MODBUS");
    modbus.sModel = QStringLiteral("Modbus_RTU");
    const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
    // The pointer leads into the local catalogue, so the driver is copied by value. If maker and
    // model match no entry, the port keeps a default driver.
    const SerialDriverInfo* driver = catalogue.findDriver(modbus.sMaker, modbus.sModel);
    if (driver)
        modbus.driver = *driver;
    modbus.nStation = 1;
    modbus.nTimeout = 200;
    modbus.nMaxRwLen = 64;
    modbus.nRetryTimes = 3;
    modbus.nIntervalTime = 12;
    port.vProtocols.append(modbus);
    return port;
}

// The item comes back with no scene or parent, so the caller owns it until it is added to one. The
// address must already have its text rebuilt, since sText is copied here separately.
DataDisplayItem* display(const AddrInfo& address, int x, int y)
{
    auto* d = new DataDisplayItem;
    d->createTextChild(QRectF(0, 0, 120, 50), QStringLiteral("88888"), 24);
    ValueBaseAttr n;
    n.monitorAddr = address;
    n.sMonitorAddr = address.sText;
    n.bAllowInput = false;
    n.nTotalDigits = 5;
    n.sValueColor = QStringLiteral("0+0+0");
    n.sValueBackColor = QStringLiteral("160+160+255");
    d->setNumericAttr(n);
    d->setPos(x, y);
    return d;
}

namespace {

// One plain colour a state.
void plainLook(SwitchItem* sw, const QVector<QColor>& colours)
{
    // Pictures and texts are cleared and refilled together so that both lists have one entry per
    // colour. The state count follows from the same list, and state 0 is selected only once all
    // three agree.
    sw->statePictures.clear();
    sw->stateTexts.clear();
    for (const QColor& c : colours) {
        sw->statePictures.append(StatePicture { 3, QString(), 0, 255, c });
        sw->stateTexts.append({ LanguageText() });
    }
    sw->stateMonitor.stateCount = int(colours.size());
    sw->setStateAndLanguage(0, 0);
}

// A writer shows one state: its look does not follow what it wrote.
SwitchItem* writer(int x, int y)
{
    auto* sw = new SwitchItem;
    sw->createDefaultAppearance();
    sw->setPos(x, y);
    return sw;
}

} // namespace

// The state is the bit's value and indexes the colours: 0 shows grey, 1 shows green. The two
// colours must match the state count of 2.
SwitchItem* lamp(const AddrInfo& bit, int x, int y)
{
    auto* sw = new SwitchItem;
    sw->createDefaultAppearance();
    sw->setIndicatorMode();
    StateMonitorAttr m;
    m.monitorMode = 1;
    m.monitorAddress = bit;
    m.stateCount = 2;
    sw->setStateMonitor(m);
    plainLook(sw, { QColor(90, 90, 90), QColor(0, 220, 0) });
    sw->setPos(x, y);
    return sw;
}

SwitchItem* bitSwitch(const AddrInfo& bit, int x, int y)
{
    SwitchItem* sw = writer(x, y);
    BitOperation o;
    o.address = bit;
    o.action = 0;
    sw->setBitOperation(o);
    sw->stateMonitor.monitorMode = 0;
    plainLook(sw, { QColor(200, 40, 40) });
    return sw;
}

SwitchItem* wordSwitch(const AddrInfo& word, double value, int x, int y)
{
    SwitchItem* sw = writer(x, y);
    WordOperation o;
    o.address = word;
    o.action = 0; // write the constant
    o.dataType = 0;
    o.value = value;
    // The largest value one 16-bit word can hold, so a constant from 0 to 65535 fits.
    o.maxValue = 65535;
    sw->setWordOperation(o);
    sw->stateMonitor.monitorMode = 0;
    plainLook(sw, { QColor(200, 40, 40) });
    return sw;
}

// The kind is narrowed to qint8, so it must lie within -128 to 127. The number is kept as text.
ZudDrawScene* scene(const QString& name, int number, int kind, const QRectF& rect, QColor back)
{
    auto* s = new ZudDrawScene;
    s->m_name = name;
    s->m_number = QString::number(number);
    s->m_sceneKind = qint8(kind);
    s->m_backMode = 0;
    s->m_backStyle = 0; // plain colour: a part and its twin stand on the same background
    s->m_backColor = back;
    s->setSceneRect(rect);
    return s;
}

// The context holds pointers to the settings and the local folder, so they need to live only until
// this call returns. A false result means that the project file could not be created or the
// compiler's run failed; messages may be null, and then they are dropped.
bool compile(const QTemporaryDir& dir, const SystemParameters& sys, const ProjectSettings& settings,
    const QVector<ZudDrawScene*>& scenes, const QVector<CompileScript>& scripts,
    QStringList* messages)
{
    CompileFolder folder(dir.path());
    CompileContext ctx;
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.folder = &folder;
    ctx.model.Device = 1;
    ctx.model.macrofileSize = 1 << 16;
    ctx.projectFile = dir.filePath("online.pnw");
    QFile project(ctx.projectFile);
    if (!project.open(QIODevice::WriteOnly))
        return false;
    project.write("PanelWeft project");
    project.close();
    // Each message is prefixed with its type as a number: type 2 with the text "abc" is stored as
    // "2abc".
    ctx.message = [messages](const QString& m, MSG_TYPE k) {
        if (messages)
            *messages << QString::number(k) + m;
    };
    ctx.scripts = scripts;
    QStringList names;
    for (const CompileScript& s : scripts)
        names << s.name;

    folder.clearAll();
    CompileSession::describeScenes(ctx, scenes);
    ctx.scriptNames = names;
    PictureBook book;
    CompileSession session(ctx, scenes, names, book);
    ProjectCompiler compiler(ctx, book);
    compiler.sceneStep = [&session](int index) { return session.compileScene(index); };
    compiler.hasMacros = !scripts.isEmpty();
    // No outside build is launched, so start and stop do nothing and wait writes the output
    // itself.
    compiler.macroBuild.start = [] {};
    // The built code is the panel processor's and never runs on the PC: any
    // bytes stand in for it.
    compiler.macroBuild.wait = [&folder, names](int, QString*) {
        QDir().mkpath(folder.scriptDir());
        for (const QString& name : names) {
            QFile bin(QDir(folder.scriptDir()).filePath(name + QStringLiteral(".bin")));
            if (!bin.open(QIODevice::WriteOnly) || bin.write(QByteArray(64, 'c')) != 64)
                return 0;
        }
        return 1;
    };
    compiler.macroBuild.stop = [] {};
    // A named local, so the scope lasts until run() has returned; an unnamed temporary would end
    // before it.
    GrammarCompileScope grammar(ctx, compiler);
    return compiler.run();
}

namespace {

// Compares each pixel of the area with the one at the twin's offset. With an offset of (200, 0),
// pixel (10, 20) is held against (210, 20). Both bounds are inclusive, and an area whose bottom
// lies above its top counts 0, which showsTwin() takes as a match.
int differing(const Twin& t)
{
    int n = 0;
    for (int y = t.area.top(); y <= t.area.bottom(); ++y)
        for (int x = t.area.left(); x <= t.area.right(); ++x)
            n += rt_test_pixel(x, y) != rt_test_pixel(x + t.offset.x(), y + t.offset.y()) ? 1 : 0;
    return n;
}

} // namespace

bool showsTwin(const Twin& t)
{
    return differing(t) == 0;
}

// Counts stand in the order of the list: two twins with 0 and 12 differing pixels give "0 12
// pixels differ from the twins".
QString report(const QList<Twin>& twins)
{
    QStringList counts;
    for (const Twin& t : twins)
        counts << QString::number(differing(t));
    return counts.join(' ') + QStringLiteral(" pixels differ from the twins");
}

DataTransferRecord copyEverySecond(const AddrInfo& source, const AddrInfo& target)
{
    DataTransferRecord copy;
    copy.nDataType = 1;
    copy.nDataLen = 1;
    copy.nTriggerType = 0;
    copy.nTimeInterval = 1;
    copy.sourceAddr = source;
    copy.targetAddr = target;
    return copy;
}

void startOnMain(SystemParameters& sys)
{
    sys.sFirstScene = QStringLiteral("Main");
    sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
}

bool startPeer(ModbusPeer& peer, int size)
{
    if (!peer.start(1, size))
        return false;
    // Set only after the peer has started, because the name comes from the running peer; a failed
    // start leaves the variable untouched. Call this before startPanel().
    qputenv("PANELWEFT_COM1", QByteArray(peer.slaveName()));
    return true;
}

// The temporaries behind both paths live only until the call returns. An unset program directory
// arrives as an empty string, not null.
int startPanel(const QTemporaryDir& dir)
{
    return rt_test_start(
        dir.path().toUtf8().constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 1);
}

void tap(int x, int y)
{
    rt_test_press(x, y);
    // Lets the panel run while the press is held, so press and release are not handled as one; the
    // longer wait below leaves time for what the release sets off.
    pump(120);
    rt_test_release();
    pump(400);
}

const QString kInternal;

namespace {

// The address dialog opened on a field of that kind (0 bit, 1 word), with
// the storage chosen.
struct Dialog
{
    // Declared before the dialog, which receives its address and so needs it constructed first.
    AddrInfo target;
    AddressInputDialog dialog;

    Dialog(int kind, const QString& storage)
        : dialog(&target, QString(), kind, nullptr)
    {
        // An empty storage keeps the dialog's own choice. A name the list lacks gives index -1,
        // which leaves nothing selected.
        if (!storage.isEmpty())
            dialog.storageCombo()->setCurrentIndex(dialog.storageCombo()->findText(storage));
    }
};

} // namespace

QStringList dialogAreas(int kind, const QString& storage)
{
    Dialog d(kind, storage);
    QStringList areas;
    for (int i = 0; i < d.dialog.registerCombo()->count(); ++i)
        areas << d.dialog.registerCombo()->itemText(i);
    return areas;
}

// Returns the address the dialog wrote to its target, or a default AddrInfo with a warning when
// the input is refused.
AddrInfo enter(int kind, const QString& storage, const QString& area, Place at)
{
    Dialog d(kind, storage);
    QComboBox* areas = d.dialog.registerCombo();
    areas->setCurrentIndex(areas->findText(area));
    // Read after the area is chosen, since the range shown decides how the number is typed.
    const QString range = d.dialog.rangeLabel()->text();
    const bool bitsOfWords = range.contains(QLatin1Char('.'));
    // a range whose bound has hexadecimal digits is entered in that base
    const bool hex = range.contains(QRegularExpression(QStringLiteral("[A-F]")));
    // Word 5, bit 3 is typed as "5.03", the bit padded to two digits. Without a dot in the range,
    // word 26 is "1A" in a hexadecimal area and "26" in a decimal one.
    d.dialog.edit()->setText(bitsOfWords
            ? QStringLiteral("%1.%2").arg(at.word).arg(at.bit, 2, 10, QLatin1Char('0'))
            : QString::number(at.word, hex ? 16 : 10).toUpper());
    const int code = d.dialog.checkInput();
    if (code != 1) {
        qWarning("%s%s refused: %s", qPrintable(area), qPrintable(d.dialog.edit()->text()),
            qPrintable(AddressInputDialog::inputMessage(code)));
        return AddrInfo();
    }
    d.dialog.on_pushbtnintput_clicked();
    return d.target;
}

} // namespace Online
