// Every kind of the registry placed with its dialog's defaults as they come
// shows its value on the panel. A row opens the kind's dialog from its
// palette command as a new user does, leaves every setting as it is (the
// choices a new control needs: the data display's form, a picture; on the
// PLC rows the default panel address typed over with a PLC address), drags
// the control out through the main window, compiles the project with the
// designer's compiler and runs it on the panel. Then the word or bit the
// control shows takes three values of the range the control stores (its
// low end, an odd value inside, its high end; a bit its two values) and the
// control's place on the panel's frame must differ from one value to the
// next. On the panel-memory rows the values are the panel's own words; on
// the PLC rows a Modbus slave on a pseudo-terminal (libmodbus) holds them
// and the panel, started online, reads them from there. Where the value is
// the project's (the alarm displays show the bit alarm's bit, the history
// displays the data log's word), a PLC row gives that address to the PLC in
// the alarm's or the data log's dialog, as a user does.
//
// The kinds come from the registry; a kind without an entry fails. A kind
// that shows no value by nature says why, and its row checks that it shows
// the same picture at every value (or that nothing places it, or that the
// panel only sees it in the screen's background).
#include "../../runtime/link/peer_fixture.h"
#include "../../shared/handdrawn.h"
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/chart/chartitem.h"
#include "controls/gif/gifdlg.h"
#include "controls/gif/gifitem.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projectgraphdlg.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "plc/addressinputdialog.h"
#include "plc/protocolinfo.h"
#include "project/piclibinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/libraryhost_fixture.h"
#include "shared/panelpicture_fixture.h"

#include <rt_bytes.h>
#include <rt_globals.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <unistd.h>

using CommandsFixture::Editor;
using namespace ControlWindow;
using namespace PanelPicture;

namespace {

// The PLC address a PLC row types over each default panel address: a
// holding register of the slave for a word, a coil for a bit.
constexpr int kPlcWord = 10;
constexpr int kPlcCoil = 10;

// Where the values go: the panel's own memory, or the slave's tables.
struct Sink
{
    ModbusPeer* peer = nullptr;

    void word(const AddrInfo& a, int index, quint16 value) const
    {
        if (a.nSource == 0) {
            const int at = a.sNumber.toInt() + index;
            if (at >= 0 && at < RT_LOCAL_WORDS)
                LocalWord[at] = value;
        } else if (peer) {
            // The slave's tables count from 0, the addresses from 1 (4X1 is
            // register 0): both take the value, so the row does not hang on
            // the driver's count.
            const int at = a.sNumber.toInt() + index;
            peer->map()->tab_registers[at] = value;
            peer->map()->tab_registers[at - 1] = value;
        }
    }
    void bit(const AddrInfo& a, bool on) const
    {
        if (a.nSource == 0) {
            const int at = a.sNumber.toInt();
            if (at >= 0 && at < RT_LOCAL_BITS)
                LocalBit[at] = on ? 1 : 0;
        } else if (peer) {
            const int at = a.sNumber.toInt();
            peer->map()->tab_bits[at] = on ? 1 : 0;
            peer->map()->tab_bits[at - 1] = on ? 1 : 0;
        }
    }
};

// One value the control shows: what it is called, and how it is given.
struct Value
{
    QString what;
    std::function<void(const Sink&, QItemGroup*)> give;
    // When set, the panel is started again with its clock at that time
    // (seconds since 1970) before the value is looked at.
    qint64 startAt = 0;
    // Given and drawn first, when set (a trigger going off before it rises).
    std::function<void(const Sink&, QItemGroup*)> before = nullptr;
};

// Every word of the control's own addresses takes the value, the low word
// first for a value of two words.
Value wordValue(qint64 v)
{
    return { QStringLiteral("%1").arg(v), [v](const Sink& s, QItemGroup* control) {
                for (const AddrInfo& a : control->addressRecords()) {
                    if (!a.bWord)
                        continue;
                    s.word(a, 0, quint16(quint64(v) & 0xFFFF));
                    if (a.nCount >= 2)
                        s.word(a, 1, quint16(quint64(v) >> 16 & 0xFFFF));
                }
            } };
}

// An odd value inside a stored range, a little below its middle.
qint64 oddInside(double lo, double hi)
{
    const qint64 mid = qint64(lo + (hi - lo) * 0.37);
    return mid % 2 == 0 ? mid + 1 : mid;
}

// A sampled value: every word of the control's own addresses takes it, and
// its trigger, the dialog's default bit (LB0, or the PLC's coil that a PLC
// row typed over it), is on: it samples while that is on.
Value sampledValue(qint64 v)
{
    const Value word = wordValue(v);
    return { word.what, [word](const Sink& s, QItemGroup* control) {
                word.give(s, control);
                AddrInfo trigger;
                if (s.peer) {
                    trigger.nSource = 1;
                    trigger.sNumber = QString::number(kPlcCoil);
                }
                s.bit(trigger, true);
            } };
}
// A block of words read at a rising trigger: the dialog's default block,
// 100 words from the control's read address, all take the value, and its
// trigger (as for a sampled value) goes off and on again.
Value blockValue(qint64 v)
{
    Value block = sampledValue(v);
    const auto trigger = block.give;
    block.give = [v, trigger](const Sink& s, QItemGroup* control) {
        for (const AddrInfo& a : control->addressRecords())
            if (a.bWord)
                for (int i = 0; i < 100; ++i)
                    s.word(a, i, quint16(v));
        trigger(s, control);
    };
    block.before = [](const Sink& s, QItemGroup*) {
        AddrInfo trigger;
        if (s.peer) {
            trigger.nSource = 1;
            trigger.sNumber = QString::number(kPlcCoil);
        }
        s.bit(trigger, false);
    };
    return block;
}

QList<Value> sampledRange(double lo, double hi)
{
    return { sampledValue(qint64(lo)), sampledValue(oddInside(lo, hi)), sampledValue(qint64(hi)) };
}

// Every bit of the control's own addresses takes the value.
Value bitValue(bool on)
{
    return { on ? QStringLiteral("on") : QStringLiteral("off"),
        [on](const Sink& s, QItemGroup* control) {
            for (const AddrInfo& a : control->addressRecords())
                if (!a.bWord)
                    s.bit(a, on);
        } };
}

// The low end, an odd value inside and the high end of a stored range.
QList<Value> rangeValues(double lo, double hi)
{
    return { wordValue(qint64(lo)), wordValue(oddInside(lo, hi)), wordValue(qint64(hi)) };
}

// A kind's entry: the values its control shows, read from the control as
// its dialog's defaults made it, or why it shows no value by nature.
struct Entry
{
    int code;
    std::function<QList<Value>(QItemGroup*)> values;
    const char* none = nullptr;
    QSize size = QSize(240, 140); // the drag, in view pixels at 100 %
    // Whether a PLC row runs: false where the value is the panel's clock.
    bool plcRow = true;
    // How long the panel runs after each value: a sampling control draws a
    // value once its samples have taken it.
    int ms = 1500;
    // Where the value is the project's, not the control's own address: on a
    // PLC row the project's bit alarm or data log is given the PLC's
    // address in its dialog.
    enum Source { Own, Alarm, DataLog } source = Own;
    // The child (by name) whose place alone is looked at, where the rest of
    // the control follows the panel's clock (a history trend's times).
    const char* plotArea = nullptr;
    // Why the row still fails: what a user meets there and is still to be
    // found. The row is an expected failure, which fails once it passes.
    const char* open = nullptr;
};

QList<Value> bits(QItemGroup*)
{
    return { bitValue(false), bitValue(true) };
}

// A bit of the project the control shows (the bit alarm's): LB10, or on a
// PLC row the coil the alarm's dialog was given.
Value projectBit(bool on)
{
    return { QStringLiteral("alarm bit %1").arg(on ? "on" : "off"),
        [on](const Sink& s, QItemGroup*) {
            AddrInfo bit;
            bit.sNumber = QString::number(s.peer ? kPlcCoil : 10);
            bit.nSource = s.peer ? 1 : 0;
            s.bit(bit, on);
        } };
}
QList<Value> alarmBit(QItemGroup*)
{
    return { projectBit(false), projectBit(true) };
}

// The data log's sampled word the history displays show: LW200, or on a
// PLC row the register the data log's dialog was given.
Value loggedWord(int v)
{
    return { QStringLiteral("logged word = %1").arg(v), [v](const Sink& s, QItemGroup*) {
                AddrInfo word;
                word.bWord = true;
                word.sNumber = QString::number(s.peer ? kPlcWord : 200);
                word.nSource = s.peer ? 1 : 0;
                s.word(word, 0, quint16(v));
            } };
}
QList<Value> logged(QItemGroup*)
{
    return { loggedWord(0), loggedWord(37), loggedWord(100) };
}

// The panel started with its clock at that time.
Value clockAt(qint64 seconds)
{
    Value v { QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate),
        [](const Sink&, QItemGroup*) {} };
    v.startAt = seconds;
    return v;
}

QList<Value> chartRange(QItemGroup* control)
{
    auto* chart = dynamic_cast<ChartItem*>(control);
    if (!chart)
        return {};
    return rangeValues(chart->commonAttr.dDisplayMin, chart->commonAttr.dDisplayMax);
}

const QList<Entry>& entries()
{
    static const QList<Entry> all = {
        { ItemIds::KindSwitch, bits },
        { ItemIds::KindChart, chartRange, nullptr, QSize(80, 180) },
        { ItemIds::KindDataDisplay,
            [](QItemGroup*) {
                return QList<Value> { wordValue(0), wordValue(4321), wordValue(32767) };
            } },
        { ItemIds::KindDataDisplayText,
            [](QItemGroup*) {
                return QList<Value> { wordValue(0x4241), wordValue(0x4443), wordValue(0x7A79) };
            } },
        { ItemIds::KindDataDisplayTime,
            [](QItemGroup*) {
                // three days of a year, the last at its end
                return QList<Value> { clockAt(1709634030), clockAt(1709634030 + 37 * 86400 + 3661),
                    clockAt(1735689599) };
            },
            nullptr, QSize(240, 140), false },
        { ItemIds::KindDataGroup,
            [](QItemGroup*) {
                return QList<Value> { blockValue(0), blockValue(371), blockValue(1000) };
            },
            nullptr, QSize(300, 160), true, 3000 },
        { ItemIds::KindImage, nullptr, "one picture without a state" },
        { ItemIds::KindAlarm, alarmBit, nullptr, QSize(300, 140), true, 1500, Entry::Alarm },
        { ItemIds::KindAlarmBar, alarmBit, nullptr, QSize(300, 40), true, 1500, Entry::Alarm },
        { ItemIds::KindHisAlarm, alarmBit, nullptr, QSize(300, 140), true, 1500, Entry::Alarm },
        { ItemIds::KindFlowBlock, bits },
        { ItemIds::KindHistoryData, logged, nullptr, QSize(300, 160), true, 12000, Entry::DataLog },
        { ItemIds::KindSlideSwitch, [](QItemGroup*) { return rangeValues(0, 100); } },
        { ItemIds::KindMessageShow,
            [](QItemGroup*) {
                return QList<Value> { wordValue(0), wordValue(1) };
            } },
        { ItemIds::KindDropDownList,
            [](QItemGroup*) {
                return QList<Value> { wordValue(0), wordValue(1) };
            } },
        { ItemIds::KindXYTrend, [](QItemGroup*) { return sampledRange(0, 1000); }, nullptr,
            QSize(300, 160), true, 20000 },
        { ItemIds::KindHisTrend, logged, nullptr, QSize(300, 160), true, 20000, Entry::DataLog,
            "mBGRect" },
        // Its track (100 by default) holds the picture: drawn no wider than
        // a picture on such a track, the picture has room to move.
        { ItemIds::KindMoveTrack, [](QItemGroup*) { return rangeValues(0, 100); }, nullptr,
            QSize(40, 30) },
        { ItemIds::KindWheelView,
            [](QItemGroup*) {
                return QList<Value> { wordValue(0), wordValue(3), wordValue(9) };
            } },
        { ItemIds::KindTrend, [](QItemGroup*) { return sampledRange(0, 1000); }, nullptr,
            QSize(300, 160), true, 20000 },
        { ItemIds::KindStaticText, nullptr, "a text in one look: it holds no address" },
        { ItemIds::KindMfBtn, nullptr,
            "its look follows the press alone; the words it writes are not shown" },
        { ItemIds::KindQRcode,
            [](QItemGroup*) {
                return QList<Value> { wordValue(0x4241), wordValue(0x4443), wordValue(0x7A79) };
            } },
        { ItemIds::KindRecipeTable, nullptr,
            "it shows the recipes the panel stores, which no word of the control holds" },
        { ItemIds::KindGif, nullptr,
            "its dialog's defaults leave it without a control bit: it plays its frames "
            "whatever a word holds" },
    };
    return all;
}

const Entry* entryOf(int code)
{
    for (const Entry& e : entries())
        if (e.code == code)
            return &e;
    return nullptr;
}

// ---------------------------------------------------------------- the run

// The kind a palette command makes through a choice in another kind's
// dialog: the data display's text and date forms.
int commandKind(int code)
{
    if (code == ItemIds::KindDataDisplayText || code == ItemIds::KindDataDisplayTime)
        return ItemIds::KindDataDisplay;
    return code;
}

// What the kinds that need project data ask for (the data log unless a
// user makes it in its dialog), and the pictures of the picture and GIF
// displays. The screen saver is off, as a user sets it for
// a test run.
void provideProjectData(MainWindow* w, bool dataLog)
{
    SystemParameters& sys = *w->session().systemParameters();
    addBitAlarm(sys, QStringLiteral("Pump halted"));
    addRecipe(sys, QStringLiteral("10"));
    if (dataLog)
        addDataLog(sys, 1);
    sys.nScreensaver = 0;
    PicLibInfo png;
    png.sName = QStringLiteral("png1111111111111");
    png.sType = QStringLiteral("PNG");
    png.sFileName = QStringLiteral("lamp.png");
    png.nWidth = 32;
    png.nHeight = 24;
    png.data = LibraryHost::png({ 32, 24 }, QColor(0, 160, 0));
    addLibraryPicture(w, png);
    PicLibInfo gif;
    gif.sName = QStringLiteral("gif1111111111111");
    gif.sType = QStringLiteral("GIF");
    gif.sFileName = QStringLiteral("run.gif");
    gif.nWidth = 16;
    gif.nHeight = 12;
    gif.data = LibraryHost::frames({ 16, 12 }, { Qt::red, Qt::green, Qt::blue });
    addLibraryPicture(w, gif);
}

// The project's PLC connection: a Modbus RTU master on COM1, station 1.
const QString kConnection = QStringLiteral("PLC1");
void useModbus(MainWindow* w)
{
    ProjectSettings* s = w->session().settings();
    QVERIFY(!s->vLinkPorts.isEmpty());
    ProtocolInfo modbus = s->vLinkPorts[0].vProtocols.value(0);
    modbus.sName = kConnection;
    modbus.nStation = 1;
    modbus.sMaker = QStringLiteral("MODBUS");
    modbus.sModel = QStringLiteral("Modbus_RTU");
    s->vLinkPorts[0].vProtocols = { modbus };
}

// The address fields of the dialog a new control needs: an empty one (a
// word the kind gives no default for) gets the default word typed in; on a
// PLC row each that shows a default panel address (LW0, LB0), and each
// empty one, gets the PLC's word or coil typed over it.
void typeAddresses(QDialog& d, bool plc)
{
    const QString word = plc ? QStringLiteral("[%1]4X%2").arg(kConnection).arg(kPlcWord)
                             : AddrInfo::defaultAddress(1);
    const QString coil = QStringLiteral("[%1]0X%2").arg(kConnection).arg(kPlcCoil);
    for (QLineEdit* field : d.findChildren<QLineEdit*>()) {
        if (!field->isEnabled() || field->isReadOnly() || !field->isVisibleTo(&d))
            continue;
        QString typed;
        if (field->text().isEmpty()
            && field->objectName().contains(QLatin1String("addr"), Qt::CaseInsensitive))
            typed = word;
        else if (plc && field->text() == AddrInfo::defaultAddress(1))
            typed = word;
        else if (plc && field->text() == AddrInfo::defaultAddress(0))
            typed = coil;
        if (typed.isEmpty())
            continue;
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        emit field->editingFinished();
    }
}

// The address dialog answered as a user gives it the PLC's coil or
// register: the connection's port, its PLC, the area, the number, OK.
int answerPlcAddress(AddressInputDialog& a, bool word)
{
    a.storageCombo()->setCurrentIndex(1); // the one port, where the PLC is
    a.protocolCombo()->setCurrentIndex(a.protocolCombo()->findText(kConnection));
    a.registerCombo()->setCurrentIndex(
        a.registerCombo()->findText(word ? QStringLiteral("4X") : QStringLiteral("0X")));
    a.edit()->setText(QString::number(word ? kPlcWord : kPlcCoil));
    if (auto* ok = a.findChild<QPushButton*>(QStringLiteral("pushbtnintput")))
        ok->click();
    return a.result();
}

// On a PLC row of a control that shows the project's value, that value is
// given the PLC's address where a user gives it: the bit alarm opened from
// the project tree, or a new data log made by its command with the
// dialog's defaults (a name typed, as a new log needs one), its address
// button answered with the PLC's coil or register, OK. Nothing else
// changes.
void givePlcAddress(MainWindow* w, Entry::Source source)
{
    const bool alarm = source == Entry::Alarm;
    QStringList shown;
    Prompter::setDialogHandler([alarm, &shown](QDialog& d) {
        if (auto* a = qobject_cast<AddressInputDialog*>(&d))
            return answerPlcAddress(*a, !alarm);
        shown << d.objectName();
        if (d.objectName() != QLatin1String(alarm ? "BitAlarmDialog" : "HisdatalogPropertyDialog"))
            return int(QDialog::Rejected);
        d.findChild<QPushButton*>(QStringLiteral("pushButton_addrBegin"))->click();
        // A new data log needs its name, as a user types it.
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("sHisdatalogName"));
        if (!alarm && name && name->text().isEmpty())
            QTest::keyClicks(name, QStringLiteral("Log"));
        d.setResult(QDialog::Rejected);
        if (auto* box = d.findChild<QDialogButtonBox*>())
            box->button(QDialogButtonBox::Ok)->click();
        return d.result();
    });
    if (alarm) {
        QVERIFY(QMetaObject::invokeMethod(w, "treeItemLDclick0",
            Q_ARG(QTreeWidgetItem*, w->tree()->node(ProjectTree::BitAlarms)), Q_ARG(int, 0)));
    } else {
        w->findChild<QAction*>(QStringLiteral("action_datasamp"))->trigger();
    }
    Prompter::setDialogHandler(nullptr);
    QCOMPARE(shown.size(), 1);
    const SystemParameters& sys = *w->session().systemParameters();
    const AddrInfo& given = alarm ? sys.bitAlarms.sReadAddr : sys.dataLogs.value(0).sampleAddr;
    QVERIFY2(given.nSource == 1 && given.sNumber == QString::number(alarm ? kPlcCoil : kPlcWord),
        qPrintable(QStringLiteral("the project's address is %1").arg(given.sText)));
}

// Values for a kind that shows none: three values in every word and bit.
QList<Value> noValues(QItemGroup*)
{
    return { wordValue(0), wordValue(1234), wordValue(65535) };
}

// Time for the panel to take the value and draw it: on the PLC rows, until
// the slave has answered the reads that follow the change.
void settle(ModbusPeer* peer, int ms)
{
    if (!peer) {
        rt_test_advance(uint32_t(ms));
        return;
    }
    const int asked = peer->requests.load();
    for (int t = 0; t < 20000 && peer->requests.load() < asked + 3; t += 20) {
        rt_test_advance(20);
        usleep(2000);
    }
    for (int t = 0; t < ms; t += 100) {
        rt_test_advance(100);
        usleep(200);
    }
}

// The control's place on the panel's frame, pixel by pixel.
QImage shownAt(const QRect& place)
{
    return panelFrame(QSize(800, 480)).copy(place);
}

} // namespace

struct Row
{
    int code = 0;
    bool plc = false;
};
Q_DECLARE_METATYPE(Row)

class TestDefaultLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup()
    {
        rt_test_stop();
        Prompter::reset();
        qunsetenv("PANELWEFT_COM1");
    }

    void defaultsShowTheValue_data()
    {
        QTest::addColumn<Row>("row");
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            const Entry* e = entryOf(code);
            const char* name = kind->englishName ? kind->englishName : "";
            const bool placed = code <= 0xffff && kind->compileRecord
                && ControlKinds::find(commandKind(code))->palette.actionName;
            if ((e && e->none) || !placed) {
                QTest::addRow("%d %s: shows no value", code, name) << Row { code, false };
                continue;
            }
            for (bool plc : { false, true })
                if (!plc || !e || e->plcRow)
                    QTest::addRow("%d %s, %s", code, name, plc ? "PLC address" : "panel memory")
                        << Row { code, plc };
        }
    }
    void defaultsShowTheValue()
    {
        QFETCH(Row, row);
        const ControlKind* kind = ControlKinds::find(row.code);
        QAction* command = nullptr;
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        if (const ControlKind* maker = ControlKinds::find(commandKind(row.code));
            maker && maker->palette.actionName)
            command = w->findChild<QAction*>(QString::fromLatin1(maker->palette.actionName));
        // What shows no value by nature, for a reason of its registration.
        if (row.code > 0xffff) {
            QVERIFY2(
                !command && !kind->compileRecord, "a shape with a palette command or a record");
            return; // a drawn shape: it holds no address
        }
        if (!command) {
            QVERIFY2(!kind->palette.actionName, "its palette command is not in the window");
            return; // nothing places it any more; only older files hold it
        }
        if (!kind->compileRecord)
            return; // the panel sees it only in the screen's background
        const Entry* entry = entryOf(row.code);
        QVERIFY2(entry, "the kind has no entry in this walk: give its values or why it shows none");

        const bool dataLogByHand = row.plc && entry && entry->source == Entry::DataLog;
        provideProjectData(w, !dataLogByHand);
        ModbusPeer peer;
        if (row.plc) {
            QVERIFY(peer.start(1, 200));
            useModbus(w);
            if (entry && entry->source != Entry::Own)
                givePlcAddress(w, entry->source);
            if (QTest::currentTestFailed())
                return;
        }
        Prompter::setDialogHandler([&row](QDialog& d) {
            if (auto* picker = qobject_cast<ProjectGraphDlg*>(&d))
                return acceptPicture(*picker, row.code == ItemIds::KindGif ? 1 : 0);
            auto* control = qobject_cast<ControlPreviewDialog*>(&d);
            if (!control)
                return int(QDialog::Rejected);
            newUserChoices(row.code, *control);
            if (auto* gif = qobject_cast<QStaticPictureDlg*>(control))
                gif->pathButton->click();
            typeAddresses(*control, row.plc);
            return pressOk(*control);
        });
        command->trigger();
        Prompter::setDialogHandler(nullptr);
        QVERIFY2(w->editor().pendingItem(), qPrintable(editor.boxes.join('\n')));
        HandDrawn::Drag drag;
        drag.at = QPoint(40, 40);
        drag.moved = entry->size;
        ZudDrawScene* scene = editor.scene();
        QVERIFY(HandDrawn::dragOut(*w, drag));
        QItemGroup* control = nullptr;
        for (QGraphicsItem* item : scene->topLevelItems())
            if (auto* group = dynamic_cast<QItemGroup*>(item); group && group->kindId() == row.code)
                control = group;
        QVERIFY2(control, "the drag placed no control of the kind");
        const QList<Value> values = entry->values ? entry->values(control) : noValues(control);
        QVERIFY(values.size() >= 2);
        if (row.plc) {
            for (const AddrInfo& a : control->addressRecords())
                QVERIFY2(a.nSource != 0 || !a.sText.startsWith(QLatin1String("L")),
                    qPrintable(a.sText + " stayed a panel address"));
        }

        w->createsavedlg();
        Compile compile;
        QVERIFY2(
            compile.run(w, projectFileIn(home.path())), qPrintable(compile.messages.join('\n')));
        if (row.plc)
            qputenv("PANELWEFT_COM1", peer.slaveName());
        const auto start = [&](qint64 clock) {
            rt_test_set_clock(clock);
            return rt_test_start(compile.out.path().toUtf8().constData(),
                qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, row.plc ? 1 : 0);
        };
        QCOMPARE(start(1709634030), 1);
        const QRect place = control->sceneBoundingRect().toAlignedRect();
        int part = -1;
        for (int i = 0; i < PartCount && part < 0; ++i)
            if (partRect(i).intersects(place))
                part = i;
        // What shows no value may be painted into the screen's background.
        QVERIFY2(part >= 0 || entry->none, "the panel holds no part in the control's place");
        QRect shownPlace
            = (part >= 0 ? partRect(part).united(place) : place) & QRect(0, 0, 800, 480);
        if (entry->plotArea) {
            const QGraphicsItem* area = nullptr;
            for (const QGraphicsItem* child : control->childItems())
                if (child->data(ItemIds::NameKey).toString() == QLatin1String(entry->plotArea))
                    area = child;
            QVERIFY2(area, entry->plotArea);
            // its edges too, where a value at the range's end lies
            shownPlace = area->sceneBoundingRect().toAlignedRect().adjusted(-2, -2, 2, 2)
                & QRect(0, 0, 800, 480);
        }

        Sink sink;
        sink.peer = row.plc ? &peer : nullptr;
        rt_test_advance(5000); // past the alarm task's start
        if (qEnvironmentVariableIsSet("PW_DEFAULTS_DEBUG")) {
            QStringList texts;
            for (const AddrInfo& a : control->addressRecords())
                texts << a.sText + "/" + QString::number(a.nSource);
            qInfo("DBG %s requests %d", qPrintable(texts.join(",")), peer.requests.load());
        }
        QList<QImage> frames;
        QStringList said;
        for (const Value& v : values) {
            if (v.startAt) {
                rt_test_stop();
                QCOMPARE(start(v.startAt), 1);
                rt_test_advance(1000);
            }
            if (v.before) {
                v.before(sink, control);
                settle(row.plc ? &peer : nullptr, entry->ms);
            }
            v.give(sink, control);
            settle(row.plc ? &peer : nullptr, entry->ms);
            frames << shownAt(shownPlace);
            said << v.what;
            save(QStringLiteral("defaultlooks-%1-%2")
                     .arg(QString::fromLatin1(QTest::currentDataTag()), v.what)
                     .replace(QLatin1Char(' '), QLatin1Char('_')));
        }
        QStringList alike;
        for (int i = 1; i < frames.size(); ++i)
            if (frames.at(i) == frames.at(i - 1))
                alike << said.at(i - 1) + QStringLiteral(" and ") + said.at(i);
        if (row.code == ItemIds::KindGif) {
            // Its frames run on the panel's clock: what holds is that no
            // bit of it starts or stops them.
            auto* gif = dynamic_cast<QStaticPictureItem*>(control);
            QVERIFY(gif);
            QCOMPARE(int(gif->bitControlled), 0);
            return;
        }
        if (entry->none) {
            QVERIFY2(alike.size() == frames.size() - 1,
                qPrintable(QStringLiteral("listed as showing no value (%1), it looks different "
                                          "at %2")
                               .arg(QString::fromLatin1(entry->none), said.join(", "))));
            return;
        }
        if (entry->open)
            QEXPECT_FAIL("", entry->open, Abort);
        QVERIFY2(alike.isEmpty(),
            qPrintable(QStringLiteral("the panel shows the same at %1").arg(alike.join("; "))));
    }
};

QTEST_MAIN(TestDefaultLooks)
#include "tst_defaultlooks.moc"
