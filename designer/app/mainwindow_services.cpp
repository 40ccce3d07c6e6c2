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
        // The row of screen tabs, then the view.
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(m_parts.screenTabs);
        layout->addWidget(m_parts.mainView);
        delete ui->centralWidget->layout();
        ui->centralWidget->setLayout(layout);
    }
    m_parts.screenTabs->show();
    const bool another = m_parts.mainView->scene() != scene;
    if (another)
        m_editor->cancelEditGestures(false);
    // Scenes made or read while the grid is on show it too.
    myGraphicsView::applyGrid(scene, m_gridShown);
    m_parts.mainView->setScene(scene);
    if (another) {
        // The position fields show what is selected on the screen now shown,
        // not on the one before.
        if (!scene || scene->selectedItems().isEmpty())
            clearSelectionFields();
        followSelection(scene);
        if (scene && scene->selectedItems().size() == 1)
            scene->showSelectionInfo();
    }
}
