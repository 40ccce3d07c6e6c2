// The undo stack's side of the main window: the project's modified state,
// the selector and tree following a command's scene, and the scene reports,
// which the editor controller turns into undo commands.
#include "app/mainwindow.h"

#include "app/editorcontroller.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>
#include <cmath>

void MainWindow::setProjectModified()
{
    m_session->setModified();
}

void MainWindow::followShownScene(ZudDrawScene* scene, int index)
{
    if (m_parts.screenCombo) {
        int entry = -1;
        if (index < m_parts.screenCombo->count()
            && m_parts.screenCombo->itemText(index) == scene->m_name)
            entry = index;
        else
            entry = m_parts.screenCombo->findText(
                scene->m_name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_parts.screenCombo->setCurrentIndex(entry);
    }

    QTreeWidgetItem* node = index < kMaxScenes ? m_parts.sceneTreeNodes[index] : nullptr;
    if (node && m_parts.projectTree && node->treeWidget() == m_parts.projectTree) {
        m_parts.projectTree->setCurrentItem(node);
        node->setSelected(true);
    }
}

void MainWindow::connectUndoAction()
{
    if (!m_parts.undoAction)
        return;
    disconnect(m_parts.undoAction, &QAction::triggered, m_editor->undoStack(), &QUndoStack::undo);
    connect(m_parts.undoAction, &QAction::triggered, m_editor.get(),
        &EditorController::undoOrCancelPlacement, Qt::UniqueConnection);
    ZudDrawScene::hooks().makeUniqueItemName = [](const QString& prefix) {
        return pMainWindow ? pMainWindow->session().makeUniqueItemName(prefix) : prefix + "0000";
    };
    ZudDrawScene::hooks().compiling = []() { return pMainWindow && pMainWindow->isCompiling(); };
    ZudDrawScene::hooks().openProperties = [](QGraphicsItem* item) {
        if (pMainWindow)
            pMainWindow->SlotItemDBClick(item);
    };
    ZudDrawScene::hooks().findPanelModel = [](const QString& model) {
        return pMainWindow ? pMainWindow->session().catalogues().panelModelInfos.value(model)
                           : PanelModelInfo();
    };
}

// ---- scene reports -------------------------------------------------------------

void MainWindow::itemsMoved(
    ZudDrawScene* scene, QList<QGraphicsItem*> items, QList<QPointF> oldPositions)
{
    m_editor->itemsMoved(scene, items, oldPositions);
}

void MainWindow::itemResize(
    ZudDrawScene* scene, QGraphicsItem* item, QSizeF oldSize, QPointF oldTopLeft)
{
    m_editor->itemResize(scene, item, oldSize, oldTopLeft);
}

void MainWindow::lineItemchanged(
    ZudDrawScene* scene, QGraphicsItem* item, QPainterPath oldPath, QPainterPath newPath)
{
    m_editor->lineItemChanged(scene, item, oldPath, newPath);
}

void MainWindow::polygonchanged(
    ZudDrawScene* scene, QGraphicsItem* item, QPolygonF oldPolygon, QPolygonF newPolygon)
{
    m_editor->polygonChanged(scene, item, oldPolygon, newPolygon);
}
