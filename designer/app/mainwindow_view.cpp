// Tool choice, zoom, grid and drag mode of the editing view.
#include "app/mainwindow.h"

#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"

#include <QLineEdit>

namespace {

// Sets the draw mode unless a polygon, fold line or curve is under way, and
// sends the next mouse and key events to the scene: the view's window
// becomes active and the view takes the keyboard focus, so that Escape
// reaches the tool even before the first click on the canvas.
void chooseTool(MainWindow* w, int mode)
{
    if (!ZudDrawTool::s_drawing)
        ZudDrawTool::s_drawMode = mode;
    if (w->parts().mainView) {
        w->parts().mainView->activateWindow();
        w->parts().mainView->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

ZudDrawScene* MainWindow::currentScene() const
{
    return sceneAt(m_editor->currentSceneIndex());
}

void MainWindow::OnDrawEllipse()
{
    if (!isCompiling())
        chooseTool(this, 1);
}

void MainWindow::OnDrawRect()
{
    if (!isCompiling())
        chooseTool(this, 2);
}

void MainWindow::OnDrawLine()
{
    if (!isCompiling())
        chooseTool(this, 3);
}

void MainWindow::OnDrawPolygon()
{
    if (!isCompiling())
        chooseTool(this, 4);
}

void MainWindow::OnDrawFoldLine()
{
    if (!isCompiling())
        chooseTool(this, 5);
}

void MainWindow::OnDrawFreeLine()
{
    if (!isCompiling())
        chooseTool(this, 6);
}

void MainWindow::onDrawBlightCircle()
{
    if (!isCompiling())
        chooseTool(this, 7);
}

// The rounded rectangle and the arc may be chosen during a compile.
void MainWindow::OnCreateRoundedRect()
{
    chooseTool(this, 16);
}

void MainWindow::OnCreateArc()
{
    chooseTool(this, 17);
}

void MainWindow::OnSetZoomEnlarge()
{
    const int z = myGraphicsView::zoomedIn(m_parts.zoomPercent);
    const bool changed = z != m_parts.zoomPercent;
    m_parts.zoomPercent = z;
    if (changed && m_parts.mainView)
        m_parts.mainView->applyZoom(m_parts.zoomPercent);
}

void MainWindow::OnSetZoomSmall()
{
    const int z = myGraphicsView::zoomedOut(m_parts.zoomPercent);
    const bool changed = z != m_parts.zoomPercent;
    m_parts.zoomPercent = z;
    if (changed && m_parts.mainView)
        m_parts.mainView->applyZoom(m_parts.zoomPercent);
}

void MainWindow::OnSetZoomFit()
{
    m_parts.zoomPercent = 100;
    if (m_parts.mainView)
        m_parts.mainView->applyZoom(m_parts.zoomPercent);
}

void MainWindow::OnSetSceneGrid()
{
    m_gridShown = !m_gridShown;
    applySceneGrid();
}

void MainWindow::applySceneGrid()
{
    for (ZudDrawScene* scene : std::as_const(m_session->scenes()))
        myGraphicsView::applyGrid(scene, m_gridShown);
}

void MainWindow::OnSetDagViewModel()
{
    if (!m_parts.mainView)
        return;
    m_parts.mainView->setDragMode(m_parts.mainView->dragMode() == QGraphicsView::RubberBandDrag
            ? QGraphicsView::ScrollHandDrag
            : QGraphicsView::RubberBandDrag);
}

void MainWindow::OnSetDagViewModelArrow()
{
    if (m_parts.mainView)
        m_parts.mainView->setDragMode(QGraphicsView::RubberBandDrag);
}

bool MainWindow::editFieldHasFocus() const
{
    for (const QLineEdit* edit : { m_parts.xEdit, m_parts.yEdit, m_parts.wEdit, m_parts.hEdit }) {
        if (edit && edit->hasFocus())
            return true;
    }
    return false;
}
