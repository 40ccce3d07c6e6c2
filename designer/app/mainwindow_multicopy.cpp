// The multiple copy command: the dialog asks for the grid, the editor's
// multiple copy makes the copies, one command makes them undoable.
#include "app/mainwindow.h"

#include "app/messagepane.h"
#include "app/multicopydialog.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/multicopy.h"
#include "editor/multicopycommand.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"

#include <QTreeWidgetItem>
#include <QUndoStack>

void MainWindow::MultiCopyDlg()
{
    ZudDrawScene* scene = currentScene();
    if (!scene || m_editor->creationBlocked())
        return;
    QMultiCopy dialog(bEnglishUi != 0, this);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    // The selection is read after the dialog has closed. The grid is built from one source item,
    // so with none or several selected the command ends without a change.
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.size() != 1)
        return;
    // Scene nodes are stored by scene position, so the scene's index in the session's list also
    // finds its tree node. Both lists must keep the same order.
    QTreeWidgetItem* sceneNode = m_parts.sceneTreeNodes.at(m_session->scenes().indexOf(scene));
    MultiCopy::AddressStop stop;
    const QList<QGraphicsItem*> copies = MultiCopy::copyInGrid(
        scene, selected.first(), dialog.grid(), dialog.addressStep(),
        [this, sceneNode](QGraphicsItem* item) {
            if (QTreeWidgetItem* node = ProjectTree::addControlNode(item, sceneNode))
                m_parts.itemTreeNodes.append(node);
        },
        &stop);
    // The copies exist already at this point, and QUndoStack::push() calls the command's redo() at
    // once. One command carries the whole list, so a single undo covers the whole grid.
    m_editor->undoStack()->push(new multiCopyCommand(scene, copies, true));
    // The warning comes after the push, so copies past the end of the address area stay in the
    // scene and can be undone like the others.
    if (stop.copy > 0)
        m_messages->MessageOut(UiLanguage::pick("Multiple copy: from copy %1 on the addresses pass "
                                                "the end of their area (%2)",
                                   "多重复制：从第%1个副本起地址超出区域范围（%2）")
                                   .arg(stop.copy)
                                   .arg(stop.address),
            MSG_WARNING);
    PreviewWindow();
}
