// The block walk: every address field that names several units from its
// address (the two words of a 32-bit value, a text, a length of words or
// bits, the channels of a curve) keeps the whole block inside the address's
// area. The fields are the project's own address-use list for a control of
// each kind of the registry and for each group of the system settings, set
// up so that they name their largest blocks (BlockSites); the areas are
// those the address dialog offers for the field's kind, of the panel's
// memory (LB, LW, RWI and LW_Bit up to 4095) and of two PLC families (a
// Modbus RTU and a Mitsubishi FX3U connection, by the ranges their drivers
// give). Each field is given the last address where its block fits and the
// one after: the field's own dialog takes the first at OK and refuses the
// second naming the area's last address; the compile's address check of a
// project that holds the address passes the first and refuses the second
// with a row naming the control, the field and the area's last address.
// The refusals are read in the Chinese interface too, one past the end of
// each field's block on every storage: said in Chinese throughout.
// Where the block fits, the whole block reaches the panel: every setup's
// fields are packed against the end of the panel's areas, compiled and run,
// and what the panel shows, samples or writes is the block's every unit.
#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "app/projecttreecontroller.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "document/projectsession.h"
#include "editor/addressusecollector.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/qitemgroup.h"
#include "macros/macrouse.h"
#include "macros/scriptrecord.h"
#include "macros/varsettingwidget.h"
#include "plc/addresscheck.h"
#include "plc/addresscontext.h"
#include "plc/addressinputdialog.h"
#include "plc/serialdrivercatalogue.h"
#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include "blocksites_fixture.h"
#include "compiler/grammaraddresses.h"
#include "items/itemhandle.h"
#include "link_fixture.h"
#include "online_fixture.h"
#include "shared/libraryhost_fixture.h"

#include <rt_globals.h>
#include <rt_macro.h>
#include <rt_testapi.h>

#include <QScopeGuard>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace BlockSites;

namespace {

constexpr int kPanelEnd = 4095; // LW0-LW4095 and the other areas alike

ProtocolInfo catalogueProtocol(const char* name, const char* maker, const char* model)
{
    static const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
    ProtocolInfo p;
    p.sName = QString::fromLatin1(name);
    p.sMaker = QString::fromLatin1(maker);
    p.sModel = QString::fromLatin1(model);
    p.nStation = 1;
    if (const SerialDriverInfo* d = catalogue.findDriver(p.sMaker, p.sModel))
        p.driver = *d;
    return p;
}

// ------------------------------------------------------------------ areas

// An area as the address dialog offers it, with its numbers: plain, or
// words and their bits ("1.00-65535.15").
struct Area
{
    QString storage; // empty: the panel's memory
    QString connection;
    QString name;
    int base = 10;
    qint64 low = 0;
    qint64 high = 0; // the last place: a number, or word * bits + bit
    int bitsPerWord = 0;
    int bitDigits = 2;

    QString text(qint64 place) const
    {
        const QString number = bitsPerWord == 0
            ? QString::number(place, base).toUpper()
            : QStringLiteral("%1.%2")
                  .arg(QString::number(place / bitsPerWord, base).toUpper())
                  .arg(QString::number(place % bitsPerWord, base), bitDigits, QLatin1Char('0'));
        return (connection.isEmpty() ? QString() : QLatin1Char('[') + connection + QLatin1Char(']'))
            + name + number;
    }
    QString last() const { return text(high); }
};

bool readRange(const QString& range, int base, Area* a)
{
    int sep = int(range.indexOf(QLatin1Char('~')));
    if (sep < 0)
        sep = int(range.indexOf(QLatin1Char('-'), 1));
    if (sep < 0)
        return false;
    const QString low = range.left(sep).trimmed(), high = range.mid(sep + 1).trimmed();
    bool ok1 = false, ok2 = false;
    if (!high.contains(QLatin1Char('.'))) {
        a->low = low.toLongLong(&ok1, base);
        a->high = high.toLongLong(&ok2, base);
        return ok1 && ok2;
    }
    const qint64 highBit = high.section(QLatin1Char('.'), 1).toLongLong(&ok1, base);
    a->bitsPerWord = int(highBit + 1);
    a->bitDigits = int(high.section(QLatin1Char('.'), 1).size());
    a->high
        = high.section(QLatin1Char('.'), 0, 0).toLongLong(&ok2, base) * a->bitsPerWord + highBit;
    a->low = low.section(QLatin1Char('.'), 0, 0).toLongLong() * a->bitsPerWord
        + low.section(QLatin1Char('.'), 1).toLongLong(nullptr, base);
    return ok1 && ok2;
}

const QStringList kStorages { QString(), QStringLiteral("COM1"), QStringLiteral("COM2") };

// The areas the address dialog offers a field of the kind, on every storage.
QVector<Area> offeredAreas(int kind)
{
    QVector<Area> out;
    const AddressContext context = AddressContext::current();
    for (const QString& storage : kStorages) {
        AddrInfo target;
        AddressInputDialog d(&target, QString(), kind, nullptr);
        if (!storage.isEmpty())
            d.storageCombo()->setCurrentIndex(d.storageCombo()->findText(storage));
        for (int i = 0; i < d.registerCombo()->count(); ++i) {
            Area a;
            a.storage = storage;
            a.name = d.registerCombo()->itemText(i);
            if (storage.isEmpty()) {
                a.high = kPanelEnd;
                if (a.name == QLatin1String("LW_Bit")) {
                    a.bitsPerWord = 16;
                    a.high = kPanelEnd * 16 + 15;
                }
            } else {
                const ProtocolInfo& p = context.ports.value(kStorages.indexOf(storage) - 1)
                                            .vProtocols.value(d.protocolCombo()->currentIndex());
                a.connection = p.sName;
                const int k = int(p.driver.lsAllAddrReg.indexOf(a.name));
                const QString radix = p.driver.lsAddrRadix.value(k);
                a.base = radix == QLatin1String("O") ? 8 : radix == QLatin1String("H") ? 16 : 10;
                if (!readRange(p.driver.lsAddrRange.value(k), a.base, &a))
                    continue;
            }
            out.append(a);
        }
    }
    return out;
}

// ---------------------------------------------------------------- dialogs

// Closes a dialog with its own OK.
void confirm(QDialog& d)
{
    if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d)) {
        preview->accept->click();
        return;
    }
    if (auto* box = d.findChild<QDialogButtonBox*>(); box && box->button(QDialogButtonBox::Ok)) {
        box->button(QDialogButtonBox::Ok)->click();
        return;
    }
    const QStringList names { QStringLiteral("OK"), QStringLiteral("Ok"), QStringLiteral("&OK"),
        QStringLiteral("确定") };
    for (QPushButton* button : d.findChildren<QPushButton*>()) {
        if (names.contains(button->text()) && button->isEnabled()) {
            button->click();
            return;
        }
    }
    d.accept();
}

// What OK did in the field's dialog.
struct Answer
{
    QStringList dialogs;
    QStringList boxes;
    bool accepted = false;
};

// The panel's own areas a family packs its blocks against, and the first
// place free of the panel's system registers (LW3919-LW4009, LB3970-LB4011).
// A Modbus family's areas are those of the slave at the end of COM1.
struct Family
{
    const char* words;
    const char* bits;
    int firstFreeWord;
    int firstFreeBit; // a bit of LB, or of the words counted from LW0 bit 0
    int lastWord;
    int lastBit;
    bool modbus;
};
const Family kFamilies[] = {
    { "LW", "LB", 4010, 4012, kPanelEnd, kPanelEnd, false },
    { "RWI", "LW_Bit", 0, 4010 * 16, kPanelEnd, kPanelEnd * 16 + 15, false },
    { "4X", "0X", 1, 1, 65535, 65535, true },
};

QString placeText(const QString& area, int place)
{
    if (area == QLatin1String("LW_Bit"))
        return QStringLiteral("LW_Bit%1.%2")
            .arg(place / 16)
            .arg(place % 16, 2, 10, QLatin1Char('0'));
    if (area == QLatin1String("4X") || area == QLatin1String("0X"))
        return QLatin1Char('[') + Online::kConnection + QLatin1Char(']') + area
            + QString::number(place);
    return area + QString::number(place);
}

// The English words a text of the Chinese interface holds, but for the
// names it quotes (addresses, areas, connections, the control's name).
QString englishIn(QString text, const QStringList& quoted)
{
    for (const QString& q : quoted) {
        if (!q.isEmpty())
            text.remove(q);
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    static const QStringList names { QStringLiteral("PLC"), QStringLiteral("RWI"),
        QStringLiteral("Bit") };
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (!names.contains(w))
            words << w;
    }
    return words.join(QLatin1Char(' '));
}

// The interface language for one row.
struct Language
{
    explicit Language(bool chinese) { bEnglishUi = chinese ? 0 : 1; }
    ~Language() { bEnglishUi = 1; }
};

} // namespace

class TestBlockWalk : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<MainWindow> m_window;
    ZudDrawScene* m_scene = nullptr;
    QStringList m_boxes;

    ProjectSession& session() const { return m_window->session(); }
    ModbusPeer m_peer;

    // The project of one screen on the panel model of 4096 words, with the
    // Modbus connection "MB" on COM1 and the FX3U connection "FX" on COM2.
    void openProject()
    {
        m_window = std::make_unique<MainWindow>();
        ProjectSettings& s = *session().settings();
        s.sPanelModel = QStringLiteral("Test");
        s.nLanguageCount = 1;
        PanelModelInfo model;
        model.addrRange = kPanelEnd;
        model.maxControl = 255;
        model.collectMaxsize = 1000;
        model.collectMaxlength = 32;
        model.collectMen = 0x80000;
        session().catalogues().panelModelInfos.insert(QStringLiteral("Test"), model);
        s.vLinkPorts[0].vProtocols = { catalogueProtocol("MB", "MODBUS", "Modbus_RTU") };
        s.vLinkPorts[1].vProtocols = { catalogueProtocol("FX", "MITSUBISHI", "Mitsubishi_Fx3U") };
        // the pictures the picture and GIF displays show
        const auto picture = [this](const char* name, const char* type, const QByteArray& data) {
            PicLibInfo p;
            p.sName = QString::fromLatin1(name);
            p.sType = QString::fromLatin1(type);
            p.sFileName = p.sName + QLatin1Char('.') + p.sType.toLower();
            p.nWidth = p.nHeight = 8;
            p.data = data;
            session().pictures().insert(p.sName, p);
        };
        picture("red", "PNG", LibraryHost::png({ 8, 8 }, Qt::red));
        picture("green", "PNG", LibraryHost::png({ 8, 8 }, Qt::green));
        picture("anim", "GIF", LibraryHost::frames({ 8, 8 }, { Qt::red, Qt::green }));
        m_scene = new ZudDrawScene;
        m_scene->m_name = QStringLiteral("Main");
        m_scene->setSceneRect(0, 0, 800, 480);
        session().scenes().append(m_scene);
        session().setOpen(true);
        m_window->showSceneInView(m_scene);
    }

    // The project emptied and one setup made in it.
    Made make(const Setup& setup)
    {
        for (QGraphicsItem* item : m_scene->topLevelItems()) {
            m_scene->removeItem(item);
            delete item;
        }
        *session().systemParameters() = SystemParameters();
        session().systemParameters()->sFirstScene = QStringLiteral("Main");
        session().scripts().clear();
        session().settings()->globalMacros.clear();
        m_scene->m_scripts.clear();
        Project p { m_scene, session().systemParameters(), session().settings(),
            &session().scripts() };
        Made made;
        setup.make(p, made);
        return made;
    }

    // The fields the project's address-use list gives, in its order, named
    // in the interface's language.
    QVector<AddrUseEntry> listed() const
    {
        QVector<AddrUseEntry> out;
        const AddrUseList list = AddressUseCollector::collect(session().scenes(),
            session().systemParameters(), bEnglishUi != 0,
            MacroUse::addressSources(session().scripts(), session().settings()));
        for (const AddrUseRecord& r : list)
            out += r.vUses;
        return out;
    }

    // Every field but the walked one on an address of its own well inside
    // the panel's memory; the walked one on `text`.
    void place(const QVector<AddrUseEntry>& fields, int walked, const QString& text) const
    {
        const AddressContext context = AddressContext::current();
        for (int i = 0; i < fields.size(); ++i) {
            const AddrUseEntry& e = fields.at(i);
            const QString t = i == walked ? text
                : e.nKind                 ? QStringLiteral("LW%1").arg(100 + 300 * i)
                                          : QStringLiteral("LB%1").arg(100 + 100 * i);
            AddrInfo a = *e.pAddr;
            QVERIFY2(checkAddressText(context, a, t, e.nKind) == AddrCheckValid, qPrintable(t));
            *e.pAddr = a;
        }
    }

    // Opens the dialog the setup's field is edited in, presses its OK.
    // With `enter`, the field is edited in the open dialog instead, which
    // is then cancelled.
    Answer pressOk(const Setup& setup, const Made& made, QGraphicsItem* control,
        const AddrInfo* field, const std::function<void(QDialog&)>& enter = {})
    {
        Answer answer;
        m_boxes.clear();
        Prompter::setDialogHandler([&](QDialog& d) {
            const QString name = QString::fromLatin1(d.metaObject()->className());
            answer.dialogs << name;
            if (enter) {
                enter(d);
                d.reject();
                return d.result();
            }
            if (name == QLatin1String("DataTransDialog")) {
                // the list: its one transfer changed
                auto* list = d.findChild<QTreeWidget*>(QStringLiteral("vDataTrans"));
                list->setCurrentItem(list->topLevelItem(0));
                d.findChild<QPushButton*>(QStringLiteral("EditButton"))->click();
                d.reject();
                return d.result();
            }
            if (name == QLatin1String("globalScriptDlg")) {
                // the list: its one macro changed
                auto* table = d.findChild<QTableWidget*>(QStringLiteral("table"));
                table->setCurrentCell(0, 0);
                emit table->cellDoubleClicked(0, 0);
                d.reject();
                return d.result();
            }
            if (name == QLatin1String("QTreeCtrlNewScreenDlg")) {
                // the screen's properties: its one macro changed
                auto* table = d.findChild<QTableWidget*>();
                table->setCurrentCell(0, 0);
                d.findChild<QPushButton*>(QStringLiteral("pushButton_ch"))->click();
                d.reject();
                return d.result();
            }
            confirm(d);
            answer.accepted = d.result() == QDialog::Accepted;
            return d.result();
        });
        using N = ProjectTree::Node;
        using R = ProjectTreeController::Request;
        const auto open = [this](N node) {
            QMetaObject::invokeMethod(m_window.get(), "treeItemLDclick0",
                Q_ARG(QTreeWidgetItem*, m_window->tree()->node(node)), Q_ARG(int, 0));
        };
        switch (made.openers.value(field, setup.opener)) {
        case Opener::Control: {
            QGraphicsItem* result = nullptr;
            ControlKinds::find(setup.code)->propertyDialog(control, &result);
            delete result;
            break;
        }
        case Opener::Clock:
            open(N::Clock);
            break;
        case Opener::BitAlarms:
            open(N::BitAlarms);
            break;
        case Opener::CondAlarms:
            open(N::ConditionAlarms);
            break;
        case Opener::DataTransfer:
            open(N::DataTransfer);
            break;
        case Opener::Recipe:
            emit m_window->treeController()->requested(R::OpenRecipe, nullptr, 0);
            break;
        case Opener::DataLog:
            emit m_window->treeController()->requested(R::OpenDataLog, nullptr, 0);
            break;
        case Opener::PanelStatus:
            open(N::PanelStatus);
            break;
        case Opener::PlcControl:
            open(N::PlcControl);
            break;
        case Opener::GlobalMacro:
            open(N::GlobalMacro);
            break;
        case Opener::ScreenMacro:
            emit m_window->treeController()->requested(R::ScreenProperty, nullptr, 0);
            break;
        case Opener::Macro:
            // the variable's dialog, as the macro editor opens it
            for (ScriptRecord& r : session().scripts()) {
                for (const MacroVariable& v : r.variableRecords()) {
                    if (&v.addr != field)
                        continue;
                    varSettingWidget d(
                        nullptr, false, [](const QString& text, int kind, AddrInfo& a) {
                            return parseAddressText(text, kind, a);
                        });
                    d.loadVariables(r.variables(), v);
                    Prompter::execDialog(d);
                }
            }
            break;
        }
        Prompter::setDialogHandler(nullptr);
        answer.boxes = m_boxes;
        return answer;
    }

    // The compile's address check of the project as it stands: its rows.
    QStringList compileCheck()
    {
        m_window->build().checkProjectAddresses();
        QStringList rows;
        QTableWidget* t = m_window->messages().table();
        for (int i = 0; i < t->rowCount(); ++i)
            rows << (t->item(i, 0) ? t->item(i, 0)->text() : QString());
        return rows;
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        Prompter::reset();
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            return QMessageBox::Ok;
        });
        openProject();
    }
    void cleanupTestCase()
    {
        Prompter::reset();
        m_window.reset();
        m_home.reset();
    }

    // Every kind of the registry is made by a setup or set aside, and every
    // field the address-use list gives for a setup has the units it names;
    // the list says that many. A field without them is a site without a row.
    void everyFieldNamesItsBlock()
    {
        QStringList faults;
        QSet<int> made;
        for (const Setup& setup : setups()) {
            const Made m = make(setup);
            made << setup.code;
            const QVector<AddrUseEntry> fields = listed();
            if (fields.isEmpty())
                faults << setup.name + QStringLiteral(": no field listed");
            // The dialog edits a copy: a control that copies as nothing
            // would have it open on a new control, not the walked one.
            if (auto* group = dynamic_cast<QItemGroup*>(m.control)) {
                const std::unique_ptr<QGraphicsItem> copy(group->Clone());
                if (!copy)
                    faults << setup.name + QStringLiteral(": the control copies as nothing");
            }
            for (const AddrUseEntry& e : fields) {
                const QString where = setup.name + QStringLiteral(": ") + e.sDescription;
                if (!m.units.contains(e.pAddr))
                    faults << where + QStringLiteral(": no row");
                else if (m.units.value(e.pAddr) != e.nUnits)
                    faults << where
                            + QStringLiteral(": the list names %1 units, the panel %2")
                                  .arg(e.nUnits)
                                  .arg(m.units.value(e.pAddr));
            }
            for (auto it = m.units.cbegin(); it != m.units.cend(); ++it) {
                const bool inList = std::any_of(fields.cbegin(), fields.cend(),
                    [&](const AddrUseEntry& e) { return e.pAddr == it.key(); });
                if (!inList)
                    faults << setup.name
                            + QStringLiteral(": a row for a field the list leaves out");
            }
        }
        // Every field of the system settings' table is some setup's.
        QSet<QString> covered;
        for (const Setup& setup : setups()) {
            make(setup);
            for (const AddrUseEntry& e : listed())
                covered << e.sDescription;
        }
        for (const bool writeClock : { true, false }) {
            SystemParameters& s = *session().systemParameters();
            s = SystemParameters();
            (writeClock ? s.clock.bWriteToPLC : s.clock.bReadFromPLC) = 1;
            s.clock.write.nTriggerType = s.clock.read.nTriggerType = 1;
            s.panelStatus.bCurSceneId = s.panelStatus.bCurRecipeId = s.panelStatus.bCurUserLevel
                = 1;
            PlcControlAddrs& pc = s.plcControl;
            pc.bCtlSceneSwitch = pc.bCtlRecipeChange = pc.bCtlRecipeWrite = pc.bCtlCurUserId = 1;
            class RecipeRecord recipe;
            recipe.sRecipeName = QStringLiteral("Mix");
            recipe.bWRecipeToPlc = recipe.bRRecipeFromPlc = 1;
            s.recipes = { recipe };
            DataLogRecord log;
            log.bFullNotic = 1;
            log.nSampleType = 1;
            s.dataLogs = { log };
            s.bitAlarms.nReadLen = s.condAlarms.nReadLen = 1;
            DataTransferRecord t;
            t.nTriggerType = 1;
            s.dataTransfers = { t };
            for (const AddrUseEntry& e :
                AddressUseCollector::systemRecord(session().scenes(), &s, true).vUses)
                if (!covered.contains(e.sDescription))
                    faults << QStringLiteral("system: ") + e.sDescription
                            + QStringLiteral(": no setup");
        }
        for (const int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            std::unique_ptr<QGraphicsItem> item(kind->create ? kind->create() : nullptr);
            if (!dynamic_cast<QItemGroup*>(item.get()))
                continue; // a shape
            const bool aside = !setAside(code).isEmpty();
            if (made.contains(code) == aside)
                faults << QStringLiteral("kind %1 %2: %3")
                              .arg(code)
                              .arg(QLatin1String(kind->englishName))
                              .arg(aside ? QStringLiteral("made and set aside")
                                         : QStringLiteral("neither made nor set aside"));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void blockAtTheAreaEnd_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("past");
        QTest::addColumn<bool>("chinese");
        for (int s = 0; s < setups().size(); ++s) {
            const Setup& setup = setups().at(s);
            const Made m = make(setup);
            const QVector<AddrUseEntry> fields = listed();
            for (int f = 0; f < fields.size(); ++f) {
                const AddrUseEntry& e = fields.at(f);
                if (m.units.value(e.pAddr, 1) < 2)
                    continue;
                const QVector<Area> areas = offeredAreas(e.nKind);
                QSet<QString> storages;
                for (int a = 0; a < areas.size(); ++a) {
                    for (const bool past : { false, true })
                        QTest::addRow("%s: %s on %s, %s", qPrintable(setup.name),
                            qPrintable(e.sDescription), qPrintable(areas.at(a).text(0)),
                            past ? "one past" : "last that fits")
                            << s << f << a << past << false;
                }
                // In Chinese, one past the end on each storage's first area.
                for (int a = 0; a < areas.size(); ++a) {
                    if (!storages.contains(areas.at(a).storage)) {
                        storages << areas.at(a).storage;
                        QTest::addRow("%s: %s on %s, one past, in Chinese", qPrintable(setup.name),
                            qPrintable(e.sDescription), qPrintable(areas.at(a).text(0)))
                            << s << f << a << true << true;
                    }
                }
            }
        }
    }
    void blockAtTheAreaEnd()
    {
        QFETCH(int, setup);
        QFETCH(int, field);
        QFETCH(int, area);
        QFETCH(bool, past);
        QFETCH(bool, chinese);
        const Language language(chinese);
        const Setup& s = setups().at(setup);
        Made m = make(s);
        QVector<AddrUseEntry> fields = listed();
        QVERIFY(field < fields.size());
        const AddrUseEntry e = fields.at(field);
        const int units = m.units.value(e.pAddr);
        const Area a = offeredAreas(e.nKind).at(area);
        const qint64 fit = a.high - (units - 1);
        if (fit < a.low)
            QSKIP("the block is larger than the area");
        const QString text = a.text(past ? fit + 1 : fit);
        place(fields, field, text);
        if (m.sync)
            m.sync();
        const QString where = e.sDescription + QStringLiteral(" on ") + text;

        // The field's dialog at OK.
        if (m.noDialogField.contains(e.pAddr)) {
            qInfo(
                "%s: no dialog: %s", qPrintable(where), qPrintable(m.noDialogField.value(e.pAddr)));
        } else {
            const Answer answer = pressOk(s, m, m.control, e.pAddr);
            QVERIFY2(!answer.dialogs.isEmpty(), "no dialog opened");
            if (past) {
                QVERIFY2(!answer.accepted, qPrintable(where + ": the dialog takes it"));
                QVERIFY2(answer.boxes.size() == 1 && answer.boxes.first().contains(a.last()),
                    qPrintable(where + ": says " + answer.boxes.join(" | ")));
                if (chinese) {
                    const QString english = englishIn(answer.boxes.first(), quoted(a, text));
                    QVERIFY2(english.isEmpty()
                            && answer.boxes.first().contains(QStringLiteral("超出该区的最后地址")),
                        qPrintable(where + ": says in English (" + english
                            + "): " + answer.boxes.first()));
                }
            } else {
                QVERIFY2(answer.boxes.isEmpty(),
                    qPrintable(where + ": says " + answer.boxes.join(" | ")));
                QVERIFY2(answer.accepted, qPrintable(where + ": the dialog refuses it"));
            }
        }

        // The compile's address check of a project that holds it.
        m = make(s);
        fields = listed();
        place(fields, field, text);
        if (m.sync)
            m.sync();
        const QStringList rows = compileCheck();
        if (!past) {
            QVERIFY2(rows.isEmpty(), qPrintable(where + ": " + rows.join(" | ")));
            return;
        }
        const auto* control = dynamic_cast<QItemGroup*>(m.control);
        QVERIFY2(rows.size() == 1 && rows.first().contains(e.sDescription)
                && rows.first().contains(a.last())
                && (!control || rows.first().contains(control->displayName())),
            qPrintable(where + ": " + rows.join(" | ")));
        if (chinese) {
            QStringList names = quoted(a, text) + projectNames();
            if (control)
                names << control->displayName();
            const QString english = englishIn(rows.first(), names);
            QVERIFY2(
                english.isEmpty() && rows.first().contains(QStringLiteral("超出该区的最后地址")),
                qPrintable(
                    where + ": the compile says in English (" + english + "): " + rows.first()));
        }
    }

    // The names the project's records were given (screens, macros, recipes).
    QStringList projectNames() const
    {
        QStringList names;
        for (const ZudDrawScene* scene : session().scenes())
            names << scene->m_name;
        for (const ScriptRecord& r : session().scripts())
            names << r.name;
        for (const auto& recipe : session().systemParameters()->recipes)
            names << recipe.sRecipeName;
        return names;
    }

    // The names a refusal of `text` on `a` quotes.
    static QStringList quoted(const Area& a, const QString& text)
    {
        return { text, a.last(), a.name, a.connection, a.storage };
    }

    // An address field left empty is said to be empty, whatever dialog it is
    // in: every field of every setup, emptied, at its dialog's OK (or where
    // its dialog checks it, as it is entered).
    void emptyAddressIsSaidEmpty_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("chinese");
        for (int s = 0; s < setups().size(); ++s) {
            const Setup& setup = setups().at(s);
            const Made m = make(setup);
            const QVector<AddrUseEntry> fields = listed();
            for (int f = 0; f < fields.size(); ++f) {
                if (m.noDialogField.contains(fields.at(f).pAddr))
                    continue;
                for (const bool chinese : { false, true })
                    QTest::addRow("%s: %s%s", qPrintable(setup.name),
                        qPrintable(fields.at(f).sDescription), chinese ? ", in Chinese" : "")
                        << s << f << chinese;
            }
        }
    }
    void emptyAddressIsSaidEmpty()
    {
        QFETCH(int, setup);
        QFETCH(int, field);
        QFETCH(bool, chinese);
        const Language language(chinese);
        const Setup& s = setups().at(setup);
        const Made m = make(s);
        const QVector<AddrUseEntry> fields = listed();
        QVERIFY(field < fields.size());
        const AddrUseEntry& e = fields.at(field);
        place(fields, -1, QString());
        const std::function<void(QDialog&)> enter = m.enteredEmpty.value(e.pAddr);
        if (!enter)
            e.pAddr->sText.clear();
        if (m.sync)
            m.sync();
        const Answer answer = pressOk(s, m, m.control, e.pAddr, enter);
        QVERIFY2(!answer.dialogs.isEmpty(), "no dialog opened");
        QVERIFY2(!answer.accepted,
            qPrintable("the dialog takes an empty address: " + answer.dialogs.join(" > ") + ": "
                + answer.boxes.join(" | ")));
        QVERIFY2(answer.boxes.size() == 1
                && answer.boxes.first().endsWith(chinese
                        ? QStringLiteral("输入地址不能为空！")
                        : QStringLiteral("the input address cannot be empty!"))
                && (!chinese || englishIn(answer.boxes.first(), {}).isEmpty()),
            qPrintable(answer.dialogs.join(" > ") + ": " + answer.boxes.join(" | ")));
    }

    // Every setup's block fields packed against the end of the panel's
    // areas, the last ending on the area's last address: the project
    // compiled and run, each block filled, triggered or written, and the
    // panel's part, feature or write seen to take every unit of it.
    void wholeBlockReachesThePanel_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("family");
        for (int s = 0; s < setups().size(); ++s) {
            const Made m = make(setups().at(s));
            bool blocks = false;
            for (auto it = m.units.cbegin(); it != m.units.cend(); ++it)
                blocks = blocks || it.value() > 1;
            if (!blocks)
                continue;
            for (int f = 0; f < int(std::size(kFamilies)); ++f)
                QTest::addRow("%s on %s and %s", qPrintable(setups().at(s).name),
                    kFamilies[f].words, kFamilies[f].bits)
                    << s << f;
        }
    }
    void wholeBlockReachesThePanel()
    {
        QFETCH(int, setup);
        QFETCH(int, family);
        const Setup& s = setups().at(setup);
        const Family& fam = kFamilies[family];
        ZudDrawScene* main
            = Online::scene("Main", 1, 0, QRectF(0, 0, 800, 480), QColor(250, 250, 220));
        const QVector<ZudDrawScene*> scenes { main };
        SystemParameters sys;
        Online::startOnMain(sys);
        ProjectSettings settings;
        settings.nLanguageCount = 1;
        if (fam.modbus)
            settings.vLinkPorts = { Online::modbusPort() };
        const auto drop = qScopeGuard([&] {
            rt_test_stop();
            m_peer.stop();
            qunsetenv("PANELWEFT_COM1");
            qDeleteAll(scenes);
            AddressContext::setProvider({});
            setCompiledAddress(nullptr);
            setSlave(nullptr);
            MacroRunner = nullptr;
        });
        AddressContext context;
        context.addrRange = kPanelEnd;
        context.ports = settings.vLinkPorts;
        AddressContext::setProvider([context] { return context; });
        QVector<ScriptRecord> records;
        Project p { main, &sys, &settings, &records };
        Made m;
        s.make(p, m);
        if (m.control) {
            ItemHandle h(m.control);
            if (m.control->sceneBoundingRect().width() > 300)
                h.setItemWidth(300);
            if (m.control->sceneBoundingRect().height() > 200)
                h.setItemHeight(200);
            m.control->setPos(
                m.control->pos() + QPointF(20, 20) - m.control->sceneBoundingRect().topLeft());
        }

        // the blocks from the areas' ends down, the other fields low
        QVector<AddrUseEntry> fields;
        AddressUseCollector::MacroSources macros = MacroUse::addressSources(records, &settings);
        for (const AddrUseRecord& r : AddressUseCollector::collect(scenes, &sys, true, macros))
            fields += r.vUses;
        QHash<const AddrInfo*, Block> blocks;
        int wordEnd = fam.lastWord, bitEnd = fam.lastBit;
        QStringList set;
        for (int i = 0; i < fields.size(); ++i) {
            const AddrUseEntry& e = fields.at(i);
            const int units = m.units.value(e.pAddr, 1);
            const QString area = QLatin1String(e.nKind ? fam.words : fam.bits);
            QString text;
            if (units > 1 && (m.panel.contains(e.pAddr) || m.noPanel.contains(e.pAddr))) {
                int& end = e.nKind ? wordEnd : bitEnd;
                Block b;
                b.field = e.pAddr;
                b.control = m.control;
                b.area = area;
                b.units = units;
                b.first = end - units + 1;
                end -= units;
                if (b.first < (e.nKind ? fam.firstFreeWord : fam.firstFreeBit))
                    QSKIP(qPrintable("the blocks reach the panel's system registers below "
                        + placeText(area, e.nKind ? fam.firstFreeWord : fam.firstFreeBit)));
                blocks.insert(e.pAddr, b);
                text = placeText(area, b.first);
            } else {
                text = placeText(area,
                    e.nKind                               ? 100 + 10 * i
                        : area == QLatin1String("LW_Bit") ? 1600 + i
                                                          : 100 + i);
            }
            AddrInfo a = *e.pAddr;
            QVERIFY2(
                checkAddressText(context, a, text, e.nKind) == AddrCheckValid, qPrintable(text));
            *e.pAddr = a;
            set << e.sDescription + QStringLiteral(" ") + text;
        }
        if (m.sync)
            m.sync();
        for (Block& b : blocks)
            b.other = [&blocks](const AddrInfo* f) { return &blocks[f]; };

        QTemporaryDir dir;
        QStringList messages;
        // the built macros stand in: the second variable takes the first's value
        QVector<CompileScript> scripts;
        for (ScriptRecord& r : records) {
            CompileScript c;
            c.name = r.name;
            c.compiled = true;
            for (const MacroVariable& v : r.variableRecords())
                c.variables.append({ v.addr, v.dataType, v.rwProperty });
            scripts.append(c);
        }
        MacroRunner = [](int group) {
            std::memcpy(rt_macro_data_mut(group, 1), rt_macro_data(group, 0), 4);
        };
        QVERIFY2(Online::compile(dir, sys, settings, scenes, scripts, &messages),
            qPrintable(messages.join('\n')));
        auto source = std::make_shared<GrammarAddressSource>(context);
        setCompiledAddress([source](const AddrInfo& a) { return source->compile(a, 8, 1); });
        if (fam.modbus) {
            QVERIFY(Online::startPeer(m_peer, 65536));
            setSlave(m_peer.map());
        }
        rt_test_set_clock(QDateTime(QDate(2024, 3, 5), QTime(11, 22, 33)).toSecsSinceEpoch());
        QCOMPARE(Online::startPanel(dir), 1);
        pump(1500);

        // the reads: every block filled, then what the panel shows of them
        QStringList failed;
        QVector<const AddrInfo*> reads, acts;
        for (const AddrUseEntry& e : std::as_const(fields)) {
            if (!blocks.contains(e.pAddr))
                continue;
            if (m.noPanel.contains(e.pAddr)) {
                qInfo("%s: %s", qPrintable(e.sDescription), qPrintable(m.noPanel.value(e.pAddr)));
                continue;
            }
            const PanelRow& row = m.panel[e.pAddr];
            if (row.put)
                row.put(blocks[e.pAddr]);
            (row.act ? acts : reads) << e.pAddr;
        }
        const auto missing = [&](const AddrInfo* f) { return m.panel[f].check(blocks[f]); };
        pumpUntil(
            [&] {
                for (const AddrInfo* f : std::as_const(reads))
                    if (!missing(f).isEmpty())
                        return false;
                return true;
            },
            15000);
        for (const AddrInfo* f : std::as_const(reads))
            if (const QString w = missing(f); !w.isEmpty())
                failed << f->sText + QStringLiteral(" (") + m.panel[f].way + QStringLiteral("): ")
                        + w;
        // the acts, one after the other
        for (const AddrInfo* f : std::as_const(acts)) {
            m.panel[f].act(blocks[f]);
            pumpUntil([&] { return missing(f).isEmpty(); }, 8000);
            if (const QString w = missing(f); !w.isEmpty())
                failed << f->sText + QStringLiteral(" (") + m.panel[f].way + QStringLiteral("): ")
                        + w;
        }
        qInfo("%s", qPrintable(set.join(QStringLiteral("; "))));
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
    }
};

QTEST_MAIN(TestBlockWalk)
#include "tst_blockwalk.moc"
