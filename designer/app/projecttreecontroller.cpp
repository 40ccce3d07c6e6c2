/*
 * Runs the commands of the project tree. A double click goes to doubleClicked and a context menu
 * to showMenu, and both sort the node by its fixed kind and by the kind of its parent; the work is
 * then either done here through a modal dialog or passed on with the requested signal. The dialogs
 * edit data owned by the session, and a change is reported through setModified. Edits that reach
 * into the controls of the scenes, such as a new address base or a renamed connection, also emit
 * itemsRewritten.
 */
#include "app/projecttreecontroller.h"

#include "app/addressentriesdialog.h"
#include "app/clockpropertydialog.h"
#include "app/fileprotectiondialog.h"
#include "app/systempropertydialog.h"
#include "app/zud_mullanguagedlg.h"
#include "base/helplauncher.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/datadefs/definitiondialogs.h"
#include "document/projectsession.h"
#include "editor/addressradix.h"
#include "editor/addressusecollector.h"
#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"
#include "macros/addlib.h"
#include "macros/globalscriptdlg.h"
#include "macros/macrobinding.h"
#include "macros/macroedit.h"
#include "macros/macrouse.h"
#include "macros/scriptfun.h"
#include "plc/newplcctrl.h"
#include "plc/portoperations.h"
#include "plc/protocoldlg.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/systemparameters.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QMenu>
#include <QTreeWidget>

namespace {

constexpr int kMacroListHelpTopic = 138;

bool english()
{
    return bEnglishUi != 0;
}

// Menu and box texts: the interface language picks the literal, the
// window's catalogue may still translate it.
QString text(const char* en, const char* zh)
{
    return QCoreApplication::translate("MainWindow", english() ? en : zh);
}

// Gives the first port with that name, or -1, which callers must test for before they index the
// list.
int portPosition(const QVector<LinkPort>& ports, const QString& name)
{
    for (int i = 0; i < ports.size(); ++i) {
        if (ports.at(i).sLinkName == name)
            return i;
    }
    return -1;
}

// Either name counts, and both pass through tr, so with a translation loaded the tree text must be
// the translated one to match.
bool isEthernetName(const QString& name)
{
    return name == QObject::tr("以太网") || name == QObject::tr("网络");
}

QIcon portIcon()
{
    return QIcon(QStringLiteral(":/tree/images/tree/com.svg"));
}

// The settings and lists the tree's dialogs edit, as the project stores them.
QByteArray settingsBytes(ProjectSession& session)
{
    // openNodeDialog compares two such snapshots and has checked both pointers for null before it
    // takes the first. The session's script records are not written here; slotOpenMacro compares
    // those itself.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    writeSystemParameters(out, session.systemParameters());
    writeProjectSettings(out, session.settings());
    return bytes;
}

} // namespace

ProjectTreeController::ProjectTreeController(ProjectTree& tree, ProjectSession& session,
    const Catalogues& catalogues, QWidget* dialogParent, QObject* parent)
    : QObject(parent)
    , m_tree(tree)
    , m_session(session)
    , m_catalogues(catalogues)
    , m_parent(dialogParent)
{
}

QTreeWidgetItem* ProjectTreeController::current() const
{
    return m_tree.widget() ? m_tree.widget()->currentItem() : nullptr;
}

void ProjectTreeController::setModified()
{
    m_session.setModified();
}

// ---- double click ---------------------------------------------------------------

void ProjectTreeController::doubleClicked(QTreeWidgetItem* node)
{
    // Top-level nodes, disabled nodes and clicks while busy() holds are ignored, so below this
    // point node->parent() is not null.
    if (!node || busy() || !(node->flags() & Qt::ItemIsEnabled) || !node->parent())
        return;
    if (!m_session.isOpen())
        return;
    const ProjectTree::Node parent = m_tree.parentNode(node);
    const ProjectTree::Node self = m_tree.fixedNode(node);
    if (parent == ProjectTree::StartScreen) {
        emit requested(Request::ShowStartScreen, node, -1);
        return;
    }
    if (parent == ProjectTree::Screens || parent == ProjectTree::Windows
        || parent == ProjectTree::Keyboards) {
        emit requested(Request::OpenEntry, node, -1);
        return;
    }
    switch (self) {
    case ProjectTree::Parameters:
        runSystemParameters();
        return;
    case ProjectTree::PanelStatus:
    case ProjectTree::PlcControl:
    case ProjectTree::Clock:
    case ProjectTree::FileProtection:
    case ProjectTree::Languages:
    case ProjectTree::DataTransfer:
    case ProjectTree::BitAlarms:
    case ProjectTree::ConditionAlarms:
    case ProjectTree::GlobalMacro:
    case ProjectTree::InitMacro:
        openNodeDialog(self);
        return;
    default:
        break;
    }
    // What gets past the switch is an entry whose meaning depends on where it hangs. A child of
    // the connections node is a port, and a protocol sits one level deeper, hence the look at the
    // grandparent. Recipes and data logs are passed on with their index among their siblings.
    if (parent == ProjectTree::Connections) {
        openLink(node->text(0));
    } else if (m_tree.parentNode(node->parent()) == ProjectTree::Connections) {
        openProtocol(node->parent()->text(0), node->text(0));
    } else if (parent == ProjectTree::Recipes) {
        emit requested(Request::OpenRecipe, node, node->parent()->indexOfChild(node));
    } else if (parent == ProjectTree::DataCollection) {
        emit requested(Request::OpenDataLog, node, node->parent()->indexOfChild(node));
    }
}

bool ProjectTreeController::runSystemParameters()
{
    SystemParameters* record = m_session.systemParameters();
    ProjectSettings* settings = m_session.settings();
    if (!record || !settings)
        return false;
    QStringList screenNames;
    if (QTreeWidgetItem* screens = m_tree.visibleScreens()) {
        for (int i = 0; i < screens->childCount(); ++i)
            screenNames << SceneListRules::namePart(screens->child(i)->text(0));
    }
    // The dialog works on the session's record, so the number base and the scene sizes are noted
    // before it runs to tell afterwards what changed. A null scene adds an empty rectangle, which
    // keeps entry i of sizes on scene i.
    const bool hex = record->bLwHex;
    QVector<QRectF> sizes;
    for (const ZudDrawScene* scene : std::as_const(m_session.scenes()))
        sizes.append(scene ? scene->sceneRect() : QRectF());
    SystemPropertyDialog dialog(
        m_parent, *record, *settings, m_session.info(), m_session.scenes(), screenNames);
    dialog.setLogoScene(m_session.logoScene());
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return false;
    emit resolutionChanged(settings->sResolution);
    bool rewritten = bool(record->bLwHex) != hex;
    // A scene rectangle that differs from the noted one is taken as the sign that the scene's
    // items were rescaled. The loop ends with the shorter of the two lists.
    for (int i = 0; i < sizes.size() && i < m_session.scenes().size(); ++i) {
        const ZudDrawScene* scene = m_session.scenes().at(i);
        rewritten = rewritten || (scene && scene->sceneRect() != sizes.at(i));
    }
    if (rewritten)
        emit itemsRewritten();
    if (bool(record->bLwHex) != hex) {
        // Every internal word address of the project changes base, not only
        // the controls': the compile reads them all in the new one.
        AddressRadix::convertAll(m_session.scenes(), record->bLwHex);
        AddressRadix::convert(AddressRadix::projectAddresses(record, settings, m_session.scenes(),
                                  MacroUse::addressSources(m_session.scripts(), settings)),
            record->bLwHex);
        emit addressRadixChanged(record->bLwHex);
    }
    setModified();
    return true;
}

DefinitionProject ProjectTreeController::definitionProject() const
{
    // Bundles what the definition editors work on. When the settings or the model catalogue are
    // missing, the editors get a default-constructed model and still open.
    const ProjectSettings* settings = m_session.settings();
    const PanelModelInfo model = settings && m_catalogues.models
        ? m_catalogues.models->value(settings->sPanelModel)
        : PanelModelInfo();
    return DefinitionDialogs::projectOf(
        m_session.systemParameters(), settings, m_session.scenes(), model);
}

// Returns whether the dialog was accepted, which is not the same as whether the project changed: a
// macro list left with Exit after an edit gives false here, yet the project is marked as modified.
bool ProjectTreeController::openNodeDialog(ProjectTree::Node node)
{
    SystemParameters* record = m_session.systemParameters();
    ProjectSettings* settings = m_session.settings();
    if (!record || !settings)
        return false;
    // Leaves before the snapshot because runSystemParameters marks the project itself.
    if (node == ProjectTree::Parameters)
        return runSystemParameters();
    bool accepted = false;
    // The macro lists change their records in place and close with Exit,
    // which rejects: what counts is whether anything changed.
    const QByteArray before = settingsBytes(m_session);
    switch (node) {
    // This dialog and the next ones get pointers into the session's record, so there is no step
    // here that copies a result back after an accept.
    case ProjectTree::PanelStatus: {
        HMIStatusDialog dialog(m_parent, &record->panelStatus);
        accepted = Prompter::execDialog(dialog) == QDialog::Accepted;
        break;
    }
    case ProjectTree::PlcControl: {
        PLCControlDialog dialog(m_parent, &record->plcControl);
        accepted = Prompter::execDialog(dialog) == QDialog::Accepted;
        break;
    }
    case ProjectTree::Clock: {
        ClockPropertyDialog dialog(m_parent, &record->clock);
        accepted = Prompter::execDialog(dialog) == QDialog::Accepted;
        break;
    }
    case ProjectTree::FileProtection: {
        FileProtectionDialog dialog(m_parent, &record->bUsePWD, &record->sPWD);
        accepted = Prompter::execDialog(dialog) == QDialog::Accepted;
        break;
    }
    case ProjectTree::Languages: {
        Zud_MulLanguageDlg dialog(m_parent, &record->languages);
        accepted = Prompter::execDialog(dialog) == QDialog::Accepted;
        break;
    }
    case ProjectTree::GlobalMacro: {
        globalScriptDlg dialog(settings->globalMacros, macroBinding(), m_parent);
        dialog.openHelp = [this] { openHelpTopic(m_parent, kMacroListHelpTopic); };
        accepted = Prompter::execDialog(dialog) == QDialog::Accepted;
        break;
    }
    case ProjectTree::InitMacro: {
        initScriptDlg dialog(settings->initMacros, macroBinding(), m_parent);
        dialog.openHelp = [this] { openHelpTopic(m_parent, kMacroListHelpTopic); };
        accepted = Prompter::execDialog(dialog) == QDialog::Accepted;
        break;
    }
    case ProjectTree::BitAlarms:
        accepted = DefinitionDialogs::editBitAlarms(m_parent, definitionProject());
        break;
    case ProjectTree::ConditionAlarms:
        accepted = DefinitionDialogs::editCondAlarms(m_parent, definitionProject());
        break;
    case ProjectTree::DataTransfer:
        accepted = DefinitionDialogs::editDataTransfers(m_parent, definitionProject());
        break;
    default:
        // No dialog: nothing ran, so nothing changed.
        return false;
    }
    // An accept counts as a change even when the bytes are equal; a reject counts when they
    // differ.
    if (accepted || settingsBytes(m_session) != before)
        setModified();
    return accepted;
}

// ---- context menus --------------------------------------------------------------

QList<ProjectTreeController::MenuEntry> ProjectTreeController::menuEntries(QTreeWidgetItem* node)
{
    // An empty list means no menu. Building the list has an effect of its own: for entries under
    // screens, windows and keyboards it emits SelectEntry on the way, so call it when a menu is
    // about to be shown and not just to look.
    QList<MenuEntry> entries;
    if (!node || !node->parent() || !m_session.isOpen())
        return entries;
    const ProjectTree::Node self = m_tree.fixedNode(node);
    const ProjectTree::Node parent = m_tree.parentNode(node);
    auto add = [&entries](const QString& label, std::function<void()> run) {
        entries.append({ label, std::move(run) });
    };
    // The lambda keeps the bare node pointer and the position as they are now, so an entry has to
    // be run before the tree changes. showMenu fits this, since its menu lives no longer than the
    // call that shows it.
    auto request = [this, node](Request r, int position = -1) {
        return [this, node, r, position] { emit requested(r, node, position); };
    };
    // The port and protocol entries act on the tree's current entry and not on node, so node has
    // to be the current one when they run.
    if (parent == ProjectTree::Connections) {
        add(text("Open", "打开"), [this] { tree_Linkproperty(); });
        add(text("Add Agreement", "增加协议"), [this] { addProtocol(); });
        return entries;
    }
    if (m_tree.parentNode(node->parent()) == ProjectTree::Connections) {
        add(text("Open", "打开"), [this] { openCurProtocol(); });
        add(text("Delete", "删除"), [this] { delProtocol(); });
        return entries;
    }
    switch (self) {
    case ProjectTree::Alarms:
        add(text("Add Alarm", "新增报警登录"), request(Request::AddAlarm));
        return entries;
    case ProjectTree::Macros:
        add(text("Add Macro", "添加宏指令"), [this] { slotAddMacro(); });
        add(text("Open Macro Editor", "打开宏指令编辑器"), [this] { slotOpenMacro(); });
        return entries;
    case ProjectTree::Screens:
        add(text("New Screen", "新建画面"), request(Request::NewScreen));
        return entries;
    case ProjectTree::StartScreen: {
        const ProjectSettings* s = m_session.settings();
        // A start screen counts as present when a start mode and a picture are both set. Just the
        // label depends on this; the request is the same, so its receiver has to tell adding from
        // changing.
        const bool on = s && s->nStartMode != 0 && !s->sStartPicture.isEmpty();
        add(on ? text("Modify/delete start screen", "修改/删除启动画面")
               : text("Add Start Screen", "添加启动画面"),
            request(Request::StartScreen));
        return entries;
    }
    case ProjectTree::Windows:
        add(text("New Window", "新建窗口"), request(Request::NewWindow));
        return entries;
    case ProjectTree::Keyboards:
        add(text("Add Custom Keyboard", "添加自定义键盘"), request(Request::ImportKeyboards));
        add(text("Export Custom Keyboards", "导出自定义键盘"), request(Request::ExportKeyboards));
        return entries;
    case ProjectTree::Recipes:
        add(text("New Recipe", "新建配方"), request(Request::NewRecipe));
        return entries;
    case ProjectTree::DataCollection:
        add(text("New Data Collection", "新建数据采集"), request(Request::NewDataLog));
        return entries;
    default:
        break;
    }
    if (parent == ProjectTree::Screens || parent == ProjectTree::Windows) {
        const bool window = parent == ProjectTree::Windows;
        // The entry's scene becomes current before the menu shows, so a
        // cancelled menu still leaves it shown.
        emit requested(Request::SelectEntry, node, -1);
        add(text("Open(&O)", "打开(&O)"),
            request(window ? Request::OpenWindow : Request::OpenScreen));
        add(text("Delete(&D)", "删除(&D)"),
            request(window ? Request::DeleteWindow : Request::DeleteScreen));
        add(text("Property(&P)", "属性(&P)"),
            request(window ? Request::WindowProperty : Request::ScreenProperty));
        add(text("Copy(&C)", "复制(&C)"),
            request(window ? Request::CopyWindow : Request::CopyScreen));
        if (!window) {
            add(text("The last Screen", "上一个画面"), request(Request::LastScreen));
            add(text("The next Screen", "下一个画面"), request(Request::NextScreen));
        }
    } else if (parent == ProjectTree::Keyboards) {
        emit requested(Request::SelectEntry, node, -1);
        add(text("Open(&O)", "打开(&O)"), request(Request::OpenKeyboard));
        add(text("Delete Keyboard(&D)", "删除键盘(&D)"), request(Request::DeleteKeyboard));
        add(text("Property(&P)", "属性(&P)"), request(Request::KeyboardProperty));
    } else if (parent == ProjectTree::Recipes || parent == ProjectTree::DataCollection) {
        const bool recipe = parent == ProjectTree::Recipes;
        const int position = node->parent()->indexOfChild(node);
        add(text("Open", "打开"),
            request(recipe ? Request::OpenRecipe : Request::OpenDataLog, position));
        add(text("Delete", "删除"),
            request(recipe ? Request::DeleteRecipe : Request::DeleteDataLog, position));
    }
    return entries;
}

void ProjectTreeController::showMenu(QTreeWidgetItem* node, const QPoint& globalPos)
{
    if (!node)
        return;
    const QList<MenuEntry> entries = menuEntries(node);
    if (entries.isEmpty())
        return;
    QMenu menu(m_tree.widget());
    for (const MenuEntry& entry : entries)
        connect(menu.addAction(entry.text), &QAction::triggered, this, entry.run);
    menu.exec(globalPos);
}

// ---- ports and protocols ------------------------------------------------------------

void ProjectTreeController::openLink(const QString& name)
{
    ProjectSettings* settings = m_session.settings();
    if (!settings)
        return;
    QVector<LinkPort>& ports = settings->vLinkPorts;
    // Ethernet and CAN are taken by fixed position, 3 and 4, whatever the name search found, so
    // vLinkPorts must keep them there. A shorter list is caught by the range check: with three
    // ports the Ethernet name gives 3 and nothing opens.
    int c = portPosition(ports, name);
    if (isEthernetName(name))
        c = 3;
    else if (name == QLatin1String("CAN总线"))
        c = 4;
    if (c < 0 || c >= ports.size())
        return;
    NewPLCCtrl dialog(c, m_catalogues.drivers, ports, m_parent);
    dialog.setPort(ports.at(c), false);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    // The dialog's m_port replaces the whole port. Its name is written on the current entry, which
    // therefore has to be the port the caller named; the label and sLinkName must stay equal
    // because later lookups search by the tree text.
    ports[c] = dialog.m_port;
    if (QTreeWidgetItem* entry = current())
        entry->setText(0, dialog.m_port.sLinkName);
    setModified();
}

void ProjectTreeController::tree_Linkproperty()
{
    if (QTreeWidgetItem* entry = current())
        openLink(entry->text(0));
}

void ProjectTreeController::addProtocol()
{
    QTreeWidgetItem* entry = current();
    ProjectSettings* settings = m_session.settings();
    if (!entry || !entry->parent() || entry->text(0).isEmpty() || !settings)
        return;
    QVector<LinkPort>& ports = settings->vLinkPorts;
    const int p = portPosition(ports, entry->text(0));
    if (p < 0)
        return;
    // The child count stands for the number of protocols. With 0 the dialog starts from an empty
    // ProtocolInfo and position -1; with 2 it starts from the template made from the port and gets
    // position 2, the index the new protocol takes when tree and list agree.
    const int n = entry->childCount();
    const int linkKind = isEthernetName(entry->text(0)) ? 2 : 1;
    // Static so that the fallback map outlives the dialog when the catalogues bring no maker
    // names.
    static const QMap<QString, QString> noMakers;
    ProtocolDlg::Project project { m_catalogues.drivers,
        m_catalogues.makerNames ? *m_catalogues.makerNames : noMakers, ports, p };
    const ProtocolInfo start
        = n == 0 ? ProtocolInfo() : PortOperations::nextProtocolTemplate(ports.at(p));
    ProtocolDlg dialog(start, n == 0 ? -1 : n, linkKind, project, m_parent);
    if (Prompter::execDialog(dialog) == QDialog::Accepted) {
        auto* child = new QTreeWidgetItem(entry, { dialog.m_protocol.sName });
        child->setIcon(0, portIcon());
        entry->setExpanded(true);
        ports[p].vProtocols.append(dialog.m_protocol);
        // Tested after the append, so a size of 1 means that this protocol is the port's first. It
        // then sets the port's driver defaults; a second protocol leaves them alone.
        if (ports.at(p).vProtocols.size() == 1)
            PortOperations::applyDriverDefaultsToPort(ports, p);
        setModified();
    }
}

void ProjectTreeController::openCurProtocol()
{
    QTreeWidgetItem* entry = current();
    if (!entry || !entry->parent() || entry->parent()->text(0).isEmpty())
        return;
    openProtocol(entry->parent()->text(0), entry->text(0));
}

void ProjectTreeController::openProtocol(const QString& portName, const QString& protocolName)
{
    if (ProjectSettings* settings = m_session.settings()) {
        QVector<LinkPort>& ports = settings->vLinkPorts;
        const int p = portPosition(ports, portName);
        // Port and protocol are both looked up by name and the first match wins. If either is not
        // found, j stays -1 and no dialog opens.
        int j = -1;
        if (p >= 0) {
            const QVector<ProtocolInfo>& list = ports.at(p).vProtocols;
            for (int i = 0; i < list.size() && j < 0; ++i) {
                if (list.at(i).sName == protocolName)
                    j = i;
            }
        }
        if (j >= 0) {
            // A copy, since the list element is overwritten before the old maker, model and name
            // are compared with the new ones.
            const ProtocolInfo old = ports.at(p).vProtocols.at(j);
            static const QMap<QString, QString> noMakers;
            ProtocolDlg::Project project { m_catalogues.drivers,
                m_catalogues.makerNames ? *m_catalogues.makerNames : noMakers, ports, p };
            ProtocolDlg dialog(old, j, 1, project, m_parent);
            if (Prompter::execDialog(dialog) == QDialog::Accepted) {
                const ProtocolInfo& edited = dialog.m_protocol;
                if (QTreeWidgetItem* entry = current())
                    entry->setText(0, edited.sName);
                ports[p].vProtocols[j] = edited;
                // The protocol at position 0 drives the port's settings; a change to a later one,
                // or a mere rename, does not reset them. The edited protocol has to be stored
                // first, as both calls work from the list.
                if (j == 0 && (edited.sMaker != old.sMaker || edited.sModel != old.sModel)) {
                    PortOperations::applyDriverDefaultsToPort(ports, p);
                    PortOperations::followFirstProtocol(ports[p]);
                }
                if (edited.sName != old.sName) {
                    // Also the addresses the lists leave out while their
                    // option is off: they name the connection all the same.
                    AddrUseRecord kept;
                    // The entries hold pointers to the project's own addresses, so
                    // renameConnection changes them in place; the other fields of an entry stay
                    // blank. The signals below go out once the addresses carry the new name.
                    for (AddrInfo* a : AddressUseCollector::keptAddresses(m_session.scenes(),
                             m_session.systemParameters(), settings,
                             MacroUse::addressSources(m_session.scripts(), settings)))
                        kept.vUses.append(AddrUseEntry { a, QString(), 0, 0 });
                    AddrUseList uses { kept };
                    PortOperations::renameConnection(uses, old.sName, edited.sName);
                    // A control that a command keeps still names the old one.
                    emit itemsRewritten();
                    emit protocolRenamed(old.sName, edited.sName);
                }
                setModified();
            }
        }
    }
}

void ProjectTreeController::delProtocol()
{
    QTreeWidgetItem* entry = current();
    QTreeWidgetItem* portEntry = entry ? entry->parent() : nullptr;
    ProjectSettings* settings = m_session.settings();
    if (!portEntry || portEntry->text(0).isEmpty() || !settings)
        return;
    const bool en = english();
    // The first protocol of COM1 cannot be removed. On another port the first one can, and the one
    // behind it then moves up.
    if (portEntry->indexOfChild(entry) == 0 && portEntry->text(0) == QLatin1String("COM1")) {
        PromptRequest request;
        request.icon = QMessageBox::Warning;
        request.text = en ? QStringLiteral("Can't delete the first Protocol")
                          : QObject::tr("第一条协议不能删除");
        request.buttons = QMessageBox::Ok;
        request.buttonTexts.insert(
            QMessageBox::Ok, en ? QStringLiteral("OK") : QObject::tr("确定"));
        Prompter::ask(m_parent, request);
        return;
    }
    PromptRequest ask;
    ask.icon = QMessageBox::Information;
    ask.title = en ? QStringLiteral("Warning") : QObject::tr("提示");
    ask.text = en ? QStringLiteral("Whether or not sure delete the Protocol")
                  : QObject::tr("是否确定删除协议");
    ask.buttons = QMessageBox::Yes | QMessageBox::No;
    ask.buttonTexts.insert(QMessageBox::Yes, en ? QStringLiteral("Yes") : QObject::tr("是"));
    ask.buttonTexts.insert(QMessageBox::No, en ? QStringLiteral("No") : QObject::tr("否"));
    // Any answer other than Yes keeps the protocol.
    if (Prompter::ask(m_parent, ask) != QMessageBox::Yes)
        return;
    setModified();
    QVector<LinkPort>& ports = settings->vLinkPorts;
    const int p = portPosition(ports, portEntry->text(0));
    if (p < 0)
        return;
    QVector<ProtocolInfo>& list = ports[p].vProtocols;
    for (int j = 0; j < list.size(); ++j) {
        if (list.at(j).sName != entry->text(0))
            continue;
        // takeChild detaches the node and hands over ownership, so it is deleted here. entry
        // dangles from this point, which is why the loop must not read its text again and returns
        // below.
        delete portEntry->takeChild(portEntry->indexOfChild(entry));
        list.removeAt(j);
        // Runs after removeAt, when the next protocol already sits at 0: deleting A from A, B
        // leaves B to set the port's defaults.
        if (j == 0)
            PortOperations::applyDriverDefaultsToPort(ports, p);
        return;
    }
}

// ---- macros ---------------------------------------------------------------------

MacroBinding ProjectTreeController::macroBinding() const
{
    // Hands the macro editors pointers into the session, so their edits land in the project's own
    // lists and the binding must not outlive the session. The settings pointer can be null, and
    // the model then stays at its default.
    MacroBinding b;
    b.context.records = &m_session.scripts();
    b.context.scenes = &m_session.scenes();
    b.context.settings = m_session.settings();
    if (m_session.settings() && m_catalogues.models)
        b.context.model = m_catalogues.models->value(m_session.settings()->sPanelModel);
    for (const MacroVariable& v : std::as_const(m_session.macroVariables()))
        b.context.projectVariableNames << v.name;
    if (m_session.info())
        b.context.lastFolder = m_session.info()->sFolder;
    // The callback captures the session and not this, so it depends on the session's life and not
    // on the controller's.
    ProjectSession* session = &m_session;
    b.setProjectModified = [session] { session->setModified(); };
    return b;
}

void ProjectTreeController::addMacroRecord(bool macro)
{
    QVector<ScriptRecord>& records = m_session.scripts();
    // Room is checked before the name is asked for, so a full list is refused without a prompt.
    if (!MacroEdit::roomForScript(records, m_parent))
        return;
    AddLib prompt(records, m_parent);
    prompt.setWindowTitle(
        macro ? text("Add Macro", "添加宏指令") : text("Add Function Library", "添加函数库"));
    if (Prompter::execDialog(prompt) != QDialog::Accepted)
        return;
    ScriptRecord record = MacroEdit::newMacro(prompt.name);
    // A function library starts as a macro record with its flag cleared and the starting text
    // removed.
    if (!macro) {
        record.isMacro = false;
        record.setText(QString());
    }
    // Appended before the editor opens, because the editor gets the list by pointer and the new
    // record by name. The editor's result is not looked at: closing it by Cancel does not take the
    // record out again, so the project is marked as modified in either case.
    records.append(record);
    MacroEdit editor(macroBinding().context, prompt.name, m_parent);
    Prompter::execDialog(editor);
    followedRenames(editor);
    setModified();
}

void ProjectTreeController::slotAddMacro()
{
    addMacroRecord(true);
}

void ProjectTreeController::slotAddMacroLib()
{
    addMacroRecord(false);
}

void ProjectTreeController::slotOpenMacro()
{
    if (busy())
        return;
    // The copy shares its data with the session's list until one of them is written to, and then
    // keeps the old state. The editor's result is not used; this comparison decides whether the
    // project changed.
    const QVector<ScriptRecord> before = m_session.scripts();
    MacroEdit editor(macroBinding().context, QString(), m_parent);
    Prompter::execDialog(editor);
    followedRenames(editor);
    if (m_session.scripts() != before)
        setModified();
}

void ProjectTreeController::followedRenames(const MacroEdit& editor)
{
    // A control that a command keeps still names the macro's old name.
    if (editor.namesFollowed() > 0)
        emit itemsRewritten();
}

bool ProjectTreeController::editScreenScript(QWidget* parent, ScreenScript& script, bool newBinding)
{
    // The dialog works on a list of rows. A new binding starts with none and takes the last row
    // the dialog leaves; an existing one goes in as a single row. script is written only after an
    // accept, and the test for an empty list has to come before last(), which needs an element.
    QVector<ScreenScript> rows;
    if (!newBinding)
        rows.append(script);
    scriptFun dialog(newBinding ? 1 : 0, 0, &rows, macroBinding(), parent ? parent : m_parent);
    if (Prompter::execDialog(dialog) != QDialog::Accepted || rows.isEmpty())
        return false;
    script = rows.last();
    return true;
}
