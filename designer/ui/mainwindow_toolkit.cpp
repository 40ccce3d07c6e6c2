// The main window's commands of the dialog toolkit.
#include "app/mainwindow.h"

#include "app/prompter.h"
#include "ui/zud_finditemsdlg.h"

void MainWindow::OnFindItemsDlg()
{
    auto* dialog = new Zud_FindItemsDlg(this);
    Prompter::execDialog(*dialog);
    dialog->deleteLater();
}
