// The message pane: the designer's one output list.
#include "app/mainwindow.h"

#include "app/mainwindowproject.h"
#include "app/messagepane.h"
#include "app/mydockwidget.h"
#include "base/dialogscaler.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "project/projectinfo.h"
#include "ui_mainwindow.h"

#include <QCursor>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <cmath>

void MainWindow::createMessageDock()
{
    // The table belongs to the message pane's interface; setWidget() below makes the dock its
    // parent, as QDockWidget does with its content.
    QTableWidget* table = m_messages->table();
    m_parts.messageDock = new myDockWidget(tr("信息输出"), this);
    m_parts.messageDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    m_parts.messageDock->setFeatures(QDockWidget::DockWidgetClosable
        | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable
        | QDockWidget::DockWidgetVerticalTitleBar);
    m_parts.messageDock->setFloating(false);
    m_parts.messageDock->setVisible(true);
    m_parts.messageDock->setWidget(table);
    // Just the tab-focus bit is cleared and the rest of the policy stays, so the Tab key passes
    // the dock by.
    m_parts.messageDock->setFocusPolicy(
        Qt::FocusPolicy(m_parts.messageDock->focusPolicy() & ~Qt::TabFocus));
    addDockWidget(Qt::BottomDockWidgetArea, m_parts.messageDock, Qt::Horizontal);
    // The id ties the dock to case 2 of dockWidgetClose(), which unchecks action_41. A changed id
    // would uncheck another entry or none.
    m_parts.messageDock->nDockId = 2;
    connect(
        m_parts.messageDock, &myDockWidget::dockWidgetClose, this, &MainWindow::dockWidgetClose);
    connect(m_messages, &MessagePane::jumpRequested, this, &MainWindow::jumpToMessageTarget);
    // A compile or a finder wants its rows seen.
    connect(m_messages, &MessagePane::showRequested, this, [this] {
        // setChecked() does not emit triggered(), so on_action_41_triggered() will not show the
        // dock. It is shown here and the menu entry is brought into line by hand.
        if (m_parts.messageDock->isHidden()) {
            m_parts.messageDock->show();
            ui->action_41->setChecked(true);
        }
    });
}

// A true result of showAndSelect() ends the jump. Otherwise the editor's current scene is brought
// into view, and the title follows just for scene kinds 0 and 1.
void MainWindow::jumpToMessageTarget(ZudDrawScene* scene, QGraphicsItem* item)
{
    if (item && !m_editor->showAndSelect(scene, item))
        return;
    ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex());
    if (!current)
        return;
    showSceneInView(current);
    if (current->m_sceneKind == 0 || current->m_sceneKind == 1)
        updateTitleForCurrentScene();
}

void MainWindow::updateTitleForCurrentScene()
{
    ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex());
    if (!current || !m_session->info())
        return;
    // An opened project's name is its file name, ".pnw" included.
    const QString name = ProjectCommands::withProjectSuffix(m_session->info()->sProjectName);
    const QString file = QDir(m_session->info()->sFolder).filePath(name);
    // Both texts go into one arg() call, which fills the two places in a single pass: a "%1" or
    // "%2" inside a path or screen name is then not taken for a placeholder. On Windows, folder
    // "D:/work/" with "demo.pnw" and screen "Main" gives "PanelWeft--D:\work\demo.pnw--Main".
    setWindowTitle(
        QStringLiteral("PanelWeft--%1--%2").arg(QDir::toNativeSeparators(file), current->m_name));
}

void MainWindow::dockWidgetClose(int nDock)
{
    // Unchecking does not trigger the View entries' own slots.
    switch (nDock) {
    // The cases are the nDockId values given to the docks; an id without a case changes no entry.
    case 1:
        ui->action_42->setChecked(false);
        break;
    case 2:
        ui->action_41->setChecked(false);
        break;
    case 3:
        ui->action_tool->setChecked(false);
        break;
    default:
        break;
    }
}

void MainWindow::on_action_41_triggered()
{
    // A checkable action has already flipped when triggered() arrives, so isChecked() is the
    // wanted new state.
    m_parts.messageDock->setVisible(ui->action_41->isChecked());
}
