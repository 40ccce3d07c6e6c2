// Slots and builders of the window that other subsystems own. Each keeps the
// connection the window makes at construction; the owning subsystem gives it
// its behaviour.
#include "app/mainwindow.h"

#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "items/qitemgroup.h"
#include "ui_mainwindow.h"

#include <QScrollBar>
#include <QVBoxLayout>

// ---- editing view ------------------------------------------------------------

void MainWindow::showSceneInView(ZudDrawScene* scene)
{
    if (!m_parts.mainView) {
        m_parts.mainView = new myGraphicsView;
        // One canvas for every screen size: drags and arrow keys stop at its
        // edges, so an item may be left beside a small screen.
        m_parts.mainView->setSceneRect(0, 0, 2048, 1536);
        m_parts.mainView->verticalScrollBar()->installEventFilter(this);
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_parts.mainView);
        delete ui->centralWidget->layout();
        ui->centralWidget->setLayout(layout);
    }
    if (m_parts.mainView->scene() != scene)
        m_editor->cancelEditGestures(false);
    // Scenes made or read while the grid is on show it too.
    myGraphicsView::applyGrid(scene, m_gridShown);
    m_parts.mainView->setScene(scene);
}
