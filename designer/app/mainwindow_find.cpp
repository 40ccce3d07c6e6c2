// The main window's address and text search commands: they open the dialogs
// of the address folder and write the results into the message pane.
#include "app/mainwindow.h"

#include "app/messagepane.h"
#include "app/mydockwidget.h"
#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/addressusecollector.h"
#include "editor/findaddrdlg.h"
#include "editor/findreplace.h"
#include "editor/zuddrawscene.h"
#include "macros/macrouse.h"
#include "plc/addrinfo.h"
#include "plc/displayaddressuse.h"
#include "project/projectsettings.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QUndoStack>
#include <cmath>

namespace {

// Shows a control's scene and selects the control.
void jumpToControl(MainWindow& w, QGraphicsItem* item, int sceneIndex)
{
    ZudDrawScene* scene = w.sceneAt(sceneIndex);
    // The row may be older than the scene's content: jump only to a control
    // that is still there. Selecting leaves a locked control locked.
    if (!scene || !item || item->scene() != scene)
        return;
    w.editor().setCurrentSceneIndex(sceneIndex);
    w.showSceneInView(scene);
    scene->clearSelection();
    item->setSelected(true);
    scene->update();
    if (w.parts().screenCombo && w.parts().screenTabs) {
        const int tab = w.parts().screenCombo->findText(
            scene->m_name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        w.parts().screenTabs->setCurrentIndex(tab < 0 ? 0 : tab);
    }
}

} // namespace

void MainWindow::OnDisplayAddrUseDlg()
{
    AddressUseSource source;
    source.collect = [this] {
        return AddressUseCollector::collect(m_session->scenes(), m_session->systemParameters(),
            bEnglishUi, MacroUse::addressSources(m_session->scripts(), m_session->settings()));
    };
    source.sceneNames = [this] {
        QStringList names;
        for (ZudDrawScene* s : std::as_const(m_session->scenes()))
            names.append(s ? s->m_name : QString());
        return names;
    };
    source.keyboardScenes = [this] {
        QVector<bool> keyboards;
        for (ZudDrawScene* s : std::as_const(m_session->scenes()))
            keyboards.append(s && s->m_sceneKind == 2);
        return keyboards;
    };
    source.jump
        = [this](QGraphicsItem* item, int sceneIndex) { jumpToControl(*this, item, sceneIndex); };
    const AddrUseList uses = source.collect();
    const QVector<AddrInfo> held = AddressImportCommand::held(uses);
    auto* dialog = new DisplayAddressUse(source, this);
    Prompter::execDialog(*dialog);
    dialog->deleteLater();
    // An import rewrote addresses in place: that is one undo step, which
    // also brings what each control shows in line.
    QVector<AddressImportCommand::Change> changes
        = AddressImportCommand::changes(uses, held, source.collect());
    if (changes.isEmpty())
        return;
    m_editor->undoStack()->push(new AddressImportCommand(source.collect, std::move(changes)));
    setProjectModified();
}

void MainWindow::OnFindAddressDlg()
{
    auto* dialog = new FindAddrDlg(this);
    if (Prompter::execDialog(*dialog) != QDialog::Accepted) {
        dialog->deleteLater();
        return;
    }
    FindOptions options = dialog->options();
    dialog->deleteLater();
    options.viewLanguage = m_parts.languageCombo ? m_parts.languageCombo->currentIndex() : 0;
    const bool en = bEnglishUi;

    m_messages->startList();
    AddrUseList addresses;
    QVector<TextRecord> texts;
    if (options.type == FindOptions::FindAddress)
        addresses = AddressUseCollector::collect(m_session->scenes(), m_session->systemParameters(),
            en, MacroUse::addressSources(m_session->scripts(), m_session->settings()));
    else
        texts = collectTextEntries(m_session->scenes(), m_session->systemParameters(), en);

    QStringList sceneNames;
    for (ZudDrawScene* s : std::as_const(m_session->scenes()))
        sceneNames.append(s ? s->m_name : QString());
    ReplaceTextsCommand* replaced = nullptr;
    const FindResult result = runFind(options, addresses, texts, sceneNames,
        m_session->settings() ? m_session->settings()->languageNames : QStringList(), en,
        &replaced);
    if (replaced) {
        m_editor->undoStack()->push(replaced);
        setProjectModified();
    }

    m_messages->appendRow(result.header);
    for (const FindHit& hit : result.hits) {
        const int row = m_messages->appendRow(hit.line);
        if (hit.pItem)
            m_messages->targets().set(row, sceneAt(hit.nSceneIndex), hit.pItem);
    }
    m_messages->selectRow(m_messages->appendRow(result.summary));
}
