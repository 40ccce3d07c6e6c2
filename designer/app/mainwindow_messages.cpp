// The message pane: the designer's one output list.
#include "app/mainwindow.h"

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
    messageTable = new QTableWidget;
    messageTable->setColumnCount(1);
    messageDock = new myDockWidget(tr("信息输出"), this);
    messageDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    messageDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                             | QDockWidget::DockWidgetFloatable
                             | QDockWidget::DockWidgetVerticalTitleBar);
    messageDock->setFloating(false);
    messageDock->setVisible(true);
    messageDock->setWidget(messageTable);
    messageDock->setFocusPolicy(Qt::FocusPolicy(messageDock->focusPolicy() & ~Qt::TabFocus));
    addDockWidget(Qt::BottomDockWidgetArea, messageDock, Qt::Horizontal);
    messageTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    messageDock->nDockId = 2;
    connect(messageDock, &myDockWidget::dockWidgetClose, this, &MainWindow::dockWidgetClose);
    messageTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(messageTable, &QWidget::customContextMenuRequested, this,
            &MainWindow::show_contextmenu);
    messageTable->verticalHeader()->setVisible(false);
    messageTable->horizontalHeader()->setVisible(false);
    // One wide column: at Qt's default width every message was cut after a
    // dozen characters until the first compile widened it.
    messageTable->setColumnWidth(0, int(std::trunc(2000 * DialogScaler::screenDpiFactor())));
    connect(messageTable, &QTableWidget::cellDoubleClicked, this,
            &MainWindow::MsgOutputListDoubleClicked);
    messageTable->setFocusPolicy(Qt::FocusPolicy(messageTable->focusPolicy() & ~Qt::TabFocus));
}

void MainWindow::MessageOut(QString text, MSG_TYPE kind)
{
    const int row = messageTable->rowCount();
    messageTable->insertRow(row);
    messageTable->setRowHeight(row, int(std::trunc(20.0 * DialogScaler::screenDpiFactor())));
    auto* cell = new QTableWidgetItem(text);
    switch (kind) {
    case MSG_WARNING:
        cell->setForeground(QBrush(QColor(170, 85, 0)));
        break;
    case MSG_ERROR:
        cell->setForeground(QBrush(QColor(255, 0, 0)));
        break;
    default:
        cell->setBackground(QBrush(QColor(255, 255, 255)));
        break;
    }
    messageTable->setItem(row, 0, cell);
    // Selecting the new row scrolls the pane to the newest message.
    messageTable->setCurrentCell(row, 0);
}

void MainWindow::MessageOutEx(QString text, MSG_TYPE kind, MsgOutPut* target)
{
    MessageOut(text, kind);
    const int row = messageTable->rowCount() - 1;
    if (target) {
        msgTargets.set(row, sceneAt(target->nSceneIndex), target->pItem);
        delete target;
    } else {
        msgTargets.remove(row);
    }
}

void MainWindow::clearMessage()
{
    messageTable->clearContents();
    messageTable->setRowCount(0);
    msgTargets.clear();
}

void MainWindow::show_contextmenu(const QPoint&)
{
    if (messageTable->rowCount() == 0)
        return;
    delete msgMenu;
    msgMenu = new QMenu(messageTable);
    QAction* clear = msgMenu->addAction(QStringLiteral("清除"));
    connect(clear, &QAction::triggered, this, &MainWindow::clearMessage);
    msgMenu->exec(QCursor::pos());
}

void MainWindow::MsgOutputListDoubleClicked(int row, int column)
{
    if (!messageTable->item(row, column))
        return;

    if (msgTargets.contains(row)) {
        const MessageTargets::Resolved target = msgTargets.resolve(row);
        if (target.item) {
            const int index = m_session->scenes().indexOf(target.scene);
            if (index < 0)
                return;
            currentSceneIndex = index;
            showSceneInView(target.scene);
            target.scene->clearSelection();
            target.item->setSelected(true);
            target.scene->update();
        }
    }

    ZudDrawScene* current = sceneAt(currentSceneIndex);
    if (!current)
        return;
    showSceneInView(current);
    if (current->m_sceneKind == 0 || current->m_sceneKind == 1)
        updateTitleForCurrentScene();
}

void MainWindow::updateTitleForCurrentScene()
{
    ZudDrawScene* current = sceneAt(currentSceneIndex);
    if (!current || !m_session->info())
        return;
    // An opened project's name is its file name, ".pnw" included.
    QString name = m_session->info()->sProjectName;
    if (!name.endsWith(QLatin1String(".pnw")))
        name += QStringLiteral(".pnw");
    const QString file = QDir(m_session->info()->sFolder).filePath(name);
    setWindowTitle(QStringLiteral("PanelWeft--%1--%2")
                       .arg(QDir::toNativeSeparators(file), current->m_name));
}

void MainWindow::dockWidgetClose(int nDock)
{
    // Unchecking does not trigger the View entries' own slots.
    switch (nDock) {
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
    messageDock->setVisible(ui->action_41->isChecked());
}
