// Commands the product leaves without effect. Their form actions stay
// connected (the rest are reached by no command); running one opens no dialog,
// starts no draw mode and marks nothing modified.
#include "app/mainwindow.h"

void MainWindow::on_action_38_triggered() { }
void MainWindow::on_action_39_triggered() { }
// The upload runs from the same action through the build controller.
void MainWindow::on_action_upload_triggered() { }
void MainWindow::tree_deleteLink() { }
void MainWindow::tree_rename() { }
void MainWindow::digitAlarm_delete() { }
void MainWindow::listChange(int) { }
void MainWindow::updatePreviewWindow() { }
void MainWindow::StartComDownload() { }
