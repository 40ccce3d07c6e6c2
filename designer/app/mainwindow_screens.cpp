// Screens and pop-up windows: the tree's commands under their slot names; the
// scene-list controller does the work.
#include "app/mainwindow.h"

#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"

// A new scene is shown for editing in the view's editing modes.
void MainWindow::showNewScene(ZudDrawScene* scene)
{
    showSceneInView(scene);
    if (m_parts.mainView) {
        m_parts.mainView->setDragMode(QGraphicsView::RubberBandDrag);
        m_parts.mainView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    applySceneGrid();
}

void MainWindow::OnAddNewScreen()
{
    m_sceneList->addScreen();
}
void MainWindow::tree_newscreen()
{
    m_sceneList->addScreen();
}
void MainWindow::newscreen_property()
{
    m_sceneList->editScreenProperties();
}
void MainWindow::newscreen_copy()
{
    m_sceneList->copyCurrentScreen();
}
void MainWindow::newscreen_delete()
{
    m_sceneList->deleteCurrent(false);
}
void MainWindow::tree_newWindow()
{
    m_sceneList->addWindow();
}
void MainWindow::newswindow_property()
{
    m_sceneList->editWindowProperties();
}
void MainWindow::newswindow_copy()
{
    m_sceneList->copyCurrentWindow();
}
void MainWindow::newswindow_delete()
{
    m_sceneList->deleteCurrent(true);
}

void MainWindow::newscreen_open()
{
    ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex());
    if (!current)
        return;
    showSceneInView(current);
    setWindowTitle(updateWindowTitle(current->m_name));
}

void MainWindow::newswindow_open()
{
    newscreen_open();
}
