// Slots whose subsystems are not built yet. Their actions and buttons are
// connected already; each subsystem gives its slot a body when it arrives.
#include "app/mainwindow.h"

// Editing commands and drawing tools.
void MainWindow::OnCutItem() { }
void MainWindow::OnPasteItem() { }
void MainWindow::OnCopyItem() { }
void MainWindow::OnDeleteItem() { }
void MainWindow::SlecetALL() { }
void MainWindow::Reverse_selection() { }
void MainWindow::OnSetSceneGrid() { }
void MainWindow::OnSetDagViewModel() { }
void MainWindow::OnSetDagViewModelArrow() { }
void MainWindow::OnOpenPropertyDlg() { }
void MainWindow::OnSetTop() { }
void MainWindow::OnSetButtom() { }
void MainWindow::OnSetVCenter() { }
void MainWindow::OnSetLeft() { }
void MainWindow::OnSetRight() { }
void MainWindow::OnSetHCenter() { }
void MainWindow::OnSetHSpacingAlign() { }
void MainWindow::OnSetVSpacingAlign() { }
void MainWindow::onWidthSame() { }
void MainWindow::onHeightSame() { }
void MainWindow::onWidthHeightSame() { }
void MainWindow::on_action_bringtop_triggered() { }
void MainWindow::on_action_sengtoback_triggered() { }
void MainWindow::on_action_bringforward_triggered() { }
void MainWindow::on_action_bringback_triggered() { }
void MainWindow::OnGroupItem() { }
void MainWindow::OnDisGroupItem() { }
void MainWindow::OnLockItem() { }
void MainWindow::OnUnLockItem() { }
void MainWindow::OnSetHMirror() { }
void MainWindow::OnSetVMirror() { }
void MainWindow::OnSetZoomEnlarge() { }
void MainWindow::OnSetZoomFit() { }
void MainWindow::OnSetZoomSmall() { }
void MainWindow::changeItem_x() { }
void MainWindow::changeItem_y() { }
void MainWindow::changeItem_w() { }
void MainWindow::changeItem_h() { }
void MainWindow::MultiCopyDlg() { }
void MainWindow::on_actionCompress_triggered() { }
void MainWindow::OnDrawLine() { }
void MainWindow::OnDrawFoldLine() { }
void MainWindow::onDrawBlightCircle() { }
void MainWindow::OnDrawFreeLine() { }
void MainWindow::OnDrawRect() { }
void MainWindow::OnDrawEllipse() { }
void MainWindow::OnDrawPolygon() { }
void MainWindow::OnCreateRoundedRect() { }
void MainWindow::OnCreateArc() { }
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
void MainWindow::onScreenChange(int) { }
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
