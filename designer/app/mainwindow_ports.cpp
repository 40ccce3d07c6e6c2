// The project tree's port and protocol commands: they run the port and
// protocol dialogs and keep the port list, the tree and the addresses in step.
#include "app/portcommands.h"

#include "app/mainwindow.h"

#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/addressusecollector.h"
#include "plc/newplcctrl.h"
#include "plc/portoperations.h"
#include "plc/protocoldlg.h"
#include "project/projectsettings.h"

#include <QTreeWidget>

namespace {

// Ports are found by their name: the first match wins, and -1 means that no port has it. Callers
// must test for -1 before they index the list.
int portPosition(const QVector<LinkPort>& ports, const QString& name)
{
    for (int i = 0; i < ports.size(); ++i) {
        if (ports.at(i).sLinkName == name)
            return i;
    }
    return -1;
}

// The names go through tr(), so the comparison follows the translator in use, as tree labels made
// with the same texts do.
bool isEthernetName(const QString& name)
{
    return name == QObject::tr("以太网") || name == QObject::tr("网络");
}

} // namespace

namespace PortCommands {

void applyDriverDefaultsToPort(MainWindow& w, int position)
{
    // Does nothing while no project settings are loaded, so callers need no check of their own.
    if (w.projectSettings)
        PortOperations::applyDriverDefaultsToPort(w.projectSettings->vLinkPorts, position);
}

void openLink(MainWindow& w, const QString& name)
{
    if (!w.projectSettings)
        return;
    QVector<LinkPort>& ports = w.projectSettings->vLinkPorts;
    // Ethernet and the CAN bus sit at fixed positions, 3 and 4, whatever the name search found;
    // other ports go by name. The range check after this also covers the fixed positions: "CAN总线"
    // in a list of four ports gives 4, which is refused.
    int c = portPosition(ports, name);
    if (isEthernetName(name))
        c = 3;
    else if (name == QLatin1String("CAN总线"))
        c = 4;
    if (c < 0 || c >= ports.size())
        return;
    NewPLCCtrl dialog(c, &w.driverCatalogue, ports, &w);
    dialog.setPort(ports.at(c), false);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    // The edited port is copied back after OK and the tree entry takes its name in the same step.
    // Later commands look the port up by the entry's text, so the two names must not drift apart.
    ports[c] = dialog.m_port;
    if (QTreeWidgetItem* entry = w.projectTree ? w.projectTree->currentItem() : nullptr)
        entry->setText(0, dialog.m_port.sLinkName);
    w.setProjectModified();
}

void tree_Linkproperty(MainWindow& w)
{
    // The label of the current tree entry is the key under which openLink() searches for the port.
    if (QTreeWidgetItem* entry = w.projectTree ? w.projectTree->currentItem() : nullptr)
        openLink(w, entry->text(0));
    w.setProjectModified();
}

void addProtocol(MainWindow& w)
{
    QTreeWidgetItem* entry = w.projectTree ? w.projectTree->currentItem() : nullptr;
    // The current entry has to be a port: an entry below another one and with a text. Its text is
    // then looked up in the port list, and an entry that names no port ends the command.
    if (!entry || !entry->parent() || entry->text(0).isEmpty() || !w.projectSettings)
        return;
    QVector<LinkPort>& ports = w.projectSettings->vLinkPorts;
    const int p = portPosition(ports, entry->text(0));
    if (p < 0)
        return;
    const int n = entry->childCount();
    // Link kind 2 stands for the Ethernet port, 1 for the others; it is passed on to the protocol
    // dialog.
    const int linkKind = isEthernetName(entry->text(0)) ? 2 : 1;
    ProtocolDlg::Project project { &w.driverCatalogue, w.makerNameLines, ports, p };
    // The first protocol starts from an empty record and position -1. Later ones start from a
    // template derived from the port, with the child count as position: a port with two protocols
    // in the tree passes 2.
    const ProtocolInfo start
        = n == 0 ? ProtocolInfo() : PortOperations::nextProtocolTemplate(ports.at(p));
    ProtocolDlg dialog(start, n == 0 ? -1 : n, linkKind, project, &w);
    if (Prompter::execDialog(dialog) == QDialog::Accepted) {
        // The tree entry and the list record are added together, so the new protocol can be found
        // by its label afterwards.
        auto* child = new QTreeWidgetItem(entry, { dialog.m_protocol.sName });
        child->setIcon(0, QIcon(QStringLiteral(":/tree/images/tree/com.ico")));
        entry->setExpanded(true);
        ports[p].vProtocols.append(dialog.m_protocol);
        // The first protocol of a port decides the port's driver defaults. openProtocol() and
        // delProtocol() keep the same rule by reacting to position 0, so the defaults are applied
        // here just when the list has grown to one.
        if (ports.at(p).vProtocols.size() == 1)
            applyDriverDefaultsToPort(w, p);
    }
    w.setProjectModified();
}

void openCurProtocol(MainWindow& w)
{
    QTreeWidgetItem* entry = w.projectTree ? w.projectTree->currentItem() : nullptr;
    if (!entry || !entry->parent() || entry->parent()->text(0).isEmpty())
        return;
    // The parent's label names the port and the entry's own label the protocol, which is the pair
    // that openProtocol() searches for.
    openProtocol(w, entry->parent()->text(0), entry->text(0));
}

void openProtocol(MainWindow& w, const QString& portName, const QString& protocolName)
{
    if (w.projectSettings) {
        QVector<LinkPort>& ports = w.projectSettings->vLinkPorts;
        const int p = portPosition(ports, portName);
        // j stays -1 when the port or the protocol is not found, and then no dialog opens. The
        // loop condition ends the search at the first match.
        int j = -1;
        if (p >= 0) {
            const QVector<ProtocolInfo>& list = ports.at(p).vProtocols;
            for (int i = 0; i < list.size() && j < 0; ++i) {
                if (list.at(i).sName == protocolName)
                    j = i;
            }
        }
        if (j >= 0) {
            // A copy and not a reference: the record is overwritten below, and the old maker,
            // model and name are still compared after that.
            const ProtocolInfo old = ports.at(p).vProtocols.at(j);
            ProtocolDlg::Project project { &w.driverCatalogue, w.makerNameLines, ports, p };
            ProtocolDlg dialog(old, j, 1, project, &w);
            if (Prompter::execDialog(dialog) == QDialog::Accepted) {
                const ProtocolInfo& edited = dialog.m_protocol;
                // The new label goes to the tree's current entry, so the protocol being edited has
                // to be the current one.
                if (QTreeWidgetItem* entry = w.projectTree ? w.projectTree->currentItem() : nullptr)
                    entry->setText(0, edited.sName);
                ports[p].vProtocols[j] = edited;
                // Defaults depend on the first protocol's driver, so they are renewed just for
                // position 0 and for a changed maker or model. A mere rename leaves the port's
                // values alone.
                if (j == 0 && (edited.sMaker != old.sMaker || edited.sModel != old.sModel))
                    applyDriverDefaultsToPort(w, p);
                // Addresses name their connection, so a rename has to be carried into them. The
                // collected uses are changed from the old name to the new one.
                if (edited.sName != old.sName) {
                    AddrUseList uses
                        = AddressUseCollector::collect(w.scenes, w.systemParameters, bEnglishUi);
                    PortOperations::renameConnection(uses, old.sName, edited.sName);
                }
            }
        }
    }
    w.setProjectModified();
}

void delProtocol(MainWindow& w)
{
    QTreeWidgetItem* entry = w.projectTree ? w.projectTree->currentItem() : nullptr;
    QTreeWidgetItem* portEntry = entry ? entry->parent() : nullptr;
    if (!portEntry || portEntry->text(0).isEmpty() || !w.projectSettings)
        return;
    const bool en = bEnglishUi;
    // The first protocol of COM1 must stay, so the request ends with a message. The first protocol
    // of another port can be deleted.
    if (portEntry->indexOfChild(entry) == 0 && portEntry->text(0) == QLatin1String("COM1")) {
        PromptRequest request;
        request.icon = QMessageBox::Warning;
        request.text = en ? QStringLiteral("Can't delete the first Protocol")
                          : QObject::tr("第一条协议不能删除");
        request.buttons = QMessageBox::Ok;
        request.buttonTexts.insert(
            QMessageBox::Ok, en ? QStringLiteral("OK") : QObject::tr("确定"));
        Prompter::ask(&w, request);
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
    if (Prompter::ask(&w, ask) != QMessageBox::Yes)
        return;
    w.setProjectModified();
    QVector<LinkPort>& ports = w.projectSettings->vLinkPorts;
    const int p = portPosition(ports, portEntry->text(0));
    if (p < 0)
        return;
    QVector<ProtocolInfo>& list = ports[p].vProtocols;
    for (int j = 0; j < list.size(); ++j) {
        if (list.at(j).sName != entry->text(0))
            continue;
        // takeChild() hands the entry over to the caller, which deletes it. From here on entry is
        // dangling; the return below leaves the loop before its name would be read again.
        delete portEntry->takeChild(portEntry->indexOfChild(entry));
        list.removeAt(j);
        // After removal of position 0 the next protocol, if there is one, has moved up to first
        // place, so the port's defaults are worked out again. This must follow removeAt().
        if (j == 0)
            applyDriverDefaultsToPort(w, p);
        return;
    }
}

} // namespace PortCommands
