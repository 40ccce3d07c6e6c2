// The undo stack's side of the main window: the project's modified state,
// bringing a command's scene to the front, and the scene reports that become
// undo commands.
#include "app/mainwindow.h"

#include "document/projectsession.h"
#include "editor/lineitemcommand.h"
#include "editor/movescommand.h"
#include "editor/polygonitemcommand.h"
#include "editor/sizecommand.h"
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

void MainWindow::showScene(QGraphicsScene* target)
{
    auto* scene = qobject_cast<ZudDrawScene*>(target);
    if (!scene)
        return;
    // By identity: two screens may carry the same name.
    const int index = m_session->scenes().indexOf(scene);
    if (index >= 0)
        currentSceneIndex = index;
    scene->selItemsChanged();
    if (index < 0)
        return;

    if (screenCombo) {
        int entry = -1;
        if (index < screenCombo->count() && screenCombo->itemText(index) == scene->m_name)
            entry = index;
        else
            entry = screenCombo->findText(scene->m_name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        screenCombo->setCurrentIndex(entry);
    }

    QTreeWidgetItem* node = index < kMaxScenes ? sceneTreeNodes[index] : nullptr;
    if (node && projectTree && node->treeWidget() == projectTree) {
        projectTree->setCurrentItem(node);
        node->setSelected(true);
    }
}

QTreeWidgetItem* MainWindow::getTreeItem(const QString& text) const
{
    if (!projectTree)
        return nullptr;
    for (QTreeWidgetItemIterator it(projectTree); *it; ++it) {
        if ((*it)->text(0) == text)
            return *it;
    }
    return nullptr;
}

void MainWindow::undoOrCancelPlacement()
{
    // Ctrl+Z while a control or a paste waits for its click ends the wait
    // only; the last edit stays.
    if (cancelPendingPlacement())
        return;
    undoStack->undo();
}

void MainWindow::connectUndoAction()
{
    if (!undoAction || !undoStack)
        return;
    disconnect(undoAction, &QAction::triggered, undoStack, &QUndoStack::undo);
    connect(undoAction, &QAction::triggered, this, &MainWindow::undoOrCancelPlacement,
        Qt::UniqueConnection);
    ZudDrawScene::hooks().makeUniqueItemName = [](const QString& prefix) {
        return pMainWindow ? pMainWindow->session().makeUniqueItemName(prefix) : prefix + "0000";
    };
    ZudDrawScene::hooks().compiling = []() { return pMainWindow && pMainWindow->isCompiling(); };
    ZudDrawScene::hooks().openProperties = [](QGraphicsItem* item) {
        if (pMainWindow)
            pMainWindow->SlotItemDBClick(item);
    };
    ZudDrawScene::hooks().findPanelModel = [](const QString& model) {
        return pMainWindow ? pMainWindow->panelModelInfos.value(model) : PanelModelInfo();
    };
}

void MainWindow::connectSceneEdits(ZudDrawScene* scene)
{
    if (!scene)
        return;
    const auto unique = Qt::UniqueConnection;
    connect(scene, &ZudDrawScene::DoubleClickItem, this, &MainWindow::SlotItemDBClick, unique);
    connect(scene, &ZudDrawScene::SingleClickItem, this, &MainWindow::OnSingleClickItem, unique);
    connect(scene, &ZudDrawScene::SingleClickItem, this, &MainWindow::AddItemToScene, unique);
    connect(scene, &ZudDrawScene::itemsMoved, this, &MainWindow::itemsMoved, unique);
    connect(scene, &ZudDrawScene::itemResize, this, &MainWindow::itemResize, unique);
    connect(scene, &ZudDrawScene::lineItemDrag, this, &MainWindow::lineItemchanged, unique);
    connect(scene, &ZudDrawScene::polygonDrag, this, &MainWindow::polygonchanged, unique);
}

// ---- scene reports -------------------------------------------------------------

void MainWindow::itemsMoved(
    ZudDrawScene* scene, QList<QGraphicsItem*> items, QList<QPointF> oldPositions)
{
    undoStack->push(new MovesCommand(scene, items, oldPositions, nullptr));
}

void MainWindow::itemResize(
    ZudDrawScene* scene, QGraphicsItem* item, QSizeF oldSize, QPointF oldTopLeft)
{
    // (-1, -1) follows a rubber-band selection: nothing was resized.
    if (!(oldSize.width() >= 0) || !(oldSize.height() >= 0))
        return;
    undoStack->push(new SizeCommand(scene, item, oldSize, oldTopLeft));
}

void MainWindow::lineItemchanged(
    ZudDrawScene* scene, QGraphicsItem* item, QPainterPath oldPath, QPainterPath newPath)
{
    undoStack->push(new LineItemCommand(scene, item, oldPath, newPath));
}

void MainWindow::polygonchanged(
    ZudDrawScene* scene, QGraphicsItem* item, QPolygonF oldPolygon, QPolygonF newPolygon)
{
    undoStack->push(new PolygonItemCommand(scene, item, oldPolygon, newPolygon));
}
