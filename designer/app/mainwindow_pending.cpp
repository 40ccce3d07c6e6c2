// Slots whose subsystems are not built yet. Their actions and buttons are
// connected already; each subsystem gives its slot a body when it arrives.
#include "app/mainwindow.h"


// Commands that do nothing: no dialog, no draw mode, no modified mark.
void MainWindow::createschedulerdlg() { }
void MainWindow::createRollKeybtndlg() { }
void MainWindow::createdyncricledlg() { }
void MainWindow::createdynrentdlg() { }
void MainWindow::CreateKeyboardASCII() { }
void MainWindow::OnCreateMessageBoard() { }
void MainWindow::ONRecipeChoice() { }
void MainWindow::createPieChartdlg() { }
void MainWindow::OnCreateAnimaDlg() { }
void MainWindow::on_action_38_triggered() { }
void MainWindow::on_action_39_triggered() { }
void MainWindow::on_action_upload_triggered() { }
void MainWindow::tree_deleteLink() { }
void MainWindow::tree_rename() { }
void MainWindow::digitAlarm_delete() { }
void MainWindow::createdatedisplaydlg() { }
void MainWindow::createweekdisplaydlg() { }
void MainWindow::createTimedlg() { }
void MainWindow::OnCreateComboBoxDlg() { }
void MainWindow::modifyScheduledlg(QGraphicsItem*) { }
void MainWindow::modifyPieChartdlg(QGraphicsItem*) { }
void MainWindow::listChange(int) { }
void MainWindow::updatePreviewWindow() { }
void MainWindow::StartComDownload() { }
