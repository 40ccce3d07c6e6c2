// The main window's commands of the dialog toolkit.
#include "app/mainwindow.h"

#include "app/zud_finditemsdlg.h"
#include "base/prompter.h"

void MainWindow::OnFindItemsDlg()
{
    auto* dialog = new Zud_FindItemsDlg(this);
    Prompter::execDialog(*dialog);
    dialog->deleteLater();
}
