// Slots whose subsystems are not built yet. Their actions and buttons are
// connected already; each subsystem gives its slot a body when it arrives.
#include "app/mainwindow.h"

// Editing commands and drawing tools.
void MainWindow::MultiCopyDlg() { }
void MainWindow::on_actionCompress_triggered() { }
void MainWindow::OnCreateScales() { }
void MainWindow::onDrawText() { }
void MainWindow::OnCreateTable() { }

// Control dialogs that create a new control.
void MainWindow::createbitbtndlg() { }
void MainWindow::createvalue() { }
void MainWindow::createchart() { }
void MainWindow::createimage() { }
void MainWindow::createmsgdisplay() { }
void MainWindow::createflowblock() { }
void MainWindow::createstaticpicturedlg() { }
void MainWindow::createtrendchartdlg() { }
void MainWindow::createXYtrend() { }
void MainWindow::createDataGroupdlg() { }
void MainWindow::createMFbtndlg() { }
void MainWindow::createMoveTrack() { }
void MainWindow::createQRcode() { }
void MainWindow::createDropListdlg() { }
void MainWindow::OnCreateSliderDlg() { }
void MainWindow::onDrawWheelView() { }
void MainWindow::createalarmcontroldlg() { }
void MainWindow::createdynalarmbar() { }
void MainWindow::createhisalarm() { }
void MainWindow::createhisrecord() { }
void MainWindow::createHisTrenddlg() { }
void MainWindow::on_btn_HisTrend_clicked() { }
void MainWindow::createrecipetable() { }

// Project tree and screens.
void MainWindow::OnAddNewScreen() { }
void MainWindow::OnSetTheFrontScreen() { }
void MainWindow::OnSetTheNextScreen() { }
void MainWindow::pTabScreenChange(int) { }
void MainWindow::handleCreateRecipe() { }
void MainWindow::handleCreateHisdatalog() { }
void MainWindow::tree_digitAlarm() { }
void MainWindow::handleCondAlarm() { }

// Address and text search, macros.
void MainWindow::OnFindAddressDlg() { }
void MainWindow::OnTextViewDlg() { }
void MainWindow::OnDisplayAddrUseDlg() { }
void MainWindow::slotOpenMacro() { }
void MainWindow::on_action_InitMacro_triggered() { }
void MainWindow::on_action_GlobalMacro_triggered() { }
void MainWindow::on_action_macro_admin_triggered() { }
void MainWindow::on_action_macro_find_triggered() { }

// Picture library.
void MainWindow::on_action_ProLib_triggered() { }

// Compile, transfer and simulation.
void MainWindow::StartCompileThread() { }
void MainWindow::ExecuteOffLineMonitor() { }
void MainWindow::on_action_online_simulation_triggered() { }
void MainWindow::OnCreatUploadDlg() { }
void MainWindow::USB_DownLoad() { }
void MainWindow::UpGrade() { }
void MainWindow::VersionDlg() { }
void MainWindow::setUsbDriver() { }
