// The project document slots of the main window: new, open, save, save-as,
// close and the recent-file list.
#include "app/mainwindow.h"

#include "app/prompter.h"
#include "app/startup.h"

void MainWindow::setupRecentFileMenu() {}

void MainWindow::createprodlg() {}

void MainWindow::createopenprodlg()
{
    createopenprodlg(QString());
}

void MainWindow::createopenprodlg(const QString& path)
{
    clearMessage();
    bLanguagesReady = 0;
    if (path.isEmpty())
        return;
    // Project files cannot be read yet: refuse without touching the window.
    Prompter::warning(this, bEnglishUi ? QStringLiteral("Open project error")
                                       : QStringLiteral("打开工程错误"));
}

void MainWindow::createsavedlg() {}

void MainWindow::SaveProjectToFile(QString, int) {}

void MainWindow::on_action_save_as_triggered() {}

void MainWindow::closeProject() {}

void MainWindow::openRecentFile() {}
