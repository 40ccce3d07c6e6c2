// Dialogs opened from the window's menus, the repaint request of the editors
// and the wheel filter of the screen view.
#include "app/mainwindow.h"

#include "app/aboutdlg.h"
#include "base/helplauncher.h"
#include "base/prompter.h"
#include "editor/mygraphicsview.h"

#include <QScrollBar>
#include <QWheelEvent>

void MainWindow::RunAboutDlg()
{
    AboutDlg dialog(this);
    Prompter::execDialog(dialog);
}

void MainWindow::LoadProjectHelp()
{
    openHelpTopic(this, HelpLauncher::kManualTopic);
}

void MainWindow::PreviewWindow()
{
    update();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl with the wheel zooms elsewhere; over the view's scroll bar it must
    // not scroll the screen away.
    if (m_parts.mainView && watched == m_parts.mainView->verticalScrollBar()
        && event->type() == QEvent::Wheel
        && static_cast<QWheelEvent*>(event)->modifiers() == Qt::ControlModifier)
        return true;
    return QMainWindow::eventFilter(watched, event);
}
