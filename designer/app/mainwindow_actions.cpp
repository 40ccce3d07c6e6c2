// Wiring of the form's actions and palette buttons to the window's slots.
// Slots named on_<object>_<signal> are connected by name when the form is set
// up and do not appear here. The create commands of the control kinds are
// built from their registrations (app/controlpalette.h).
#include "app/mainwindow.h"

#include "app/buildcontroller.h"

#include "ui_mainwindow.h"

namespace {

struct ActionSlot
{
    QAction* Ui::MainWindow::*action;
    void (MainWindow::*slot)();
};

// Rows of a table that wires form actions to one controller's slots.
template <typename Target> struct TargetSlot
{
    QAction* Ui::MainWindow::*action;
    void (Target::*slot)();
};

const TargetSlot<BuildController> kBuildSlots[] = {
    { &Ui::MainWindow::action_compile, &BuildController::StartCompileThread },
    { &Ui::MainWindow::action_offline_simulation, &BuildController::ExecuteOffLineMonitor },
    { &Ui::MainWindow::action_online_simulation,
        &BuildController::on_action_online_simulation_triggered },
    { &Ui::MainWindow::action_USBdownload, &BuildController::USB_DownLoad },
    { &Ui::MainWindow::action_upload, &BuildController::OnCreatUploadDlg },
    { &Ui::MainWindow::action_upgrade, &BuildController::UpGrade },
    { &Ui::MainWindow::action_upgrade2, &BuildController::UpGrade },
    { &Ui::MainWindow::action_usbdriver, &BuildController::setUsbDriver },
    { &Ui::MainWindow::action_version, &BuildController::VersionDlg },
    { &Ui::MainWindow::actionCompress, &BuildController::on_actionCompress_triggered },
};

struct ButtonSlot
{
    QPushButton* Ui::MainWindow::*button;
    void (MainWindow::*slot)();
};

} // namespace

void MainWindow::connectFormActions()
{
    // Inside the window: the slots they name are its own.
    static const ActionSlot kActionSlots[] = {
        { &Ui::MainWindow::action_new_pro, &MainWindow::createprodlg },
        { &Ui::MainWindow::action_open_pro, qOverload<>(&MainWindow::createopenprodlg) },
        { &Ui::MainWindow::action_new_screen, &MainWindow::OnAddNewScreen },
        { &Ui::MainWindow::action_save, &MainWindow::createsavedlg },
        { &Ui::MainWindow::action_cut, &MainWindow::OnCutItem },
        { &Ui::MainWindow::action_copy, &MainWindow::OnCopyItem },
        { &Ui::MainWindow::action_copym, &MainWindow::MultiCopyDlg },
        { &Ui::MainWindow::action_paste, &MainWindow::OnPasteItem },
        { &Ui::MainWindow::action_delete, &MainWindow::OnDeleteItem },
        { &Ui::MainWindow::action_checkall, &MainWindow::SlecetALL },
        { &Ui::MainWindow::action_panview, &MainWindow::OnSetDagViewModel },
        { &Ui::MainWindow::action_grid, &MainWindow::OnSetSceneGrid },
        { &Ui::MainWindow::action_upscreen, &MainWindow::OnSetTheFrontScreen },
        { &Ui::MainWindow::action_nextscreen, &MainWindow::OnSetTheNextScreen },
        { &Ui::MainWindow::action_reverse_selection, &MainWindow::Reverse_selection },
        { &Ui::MainWindow::action_line, &MainWindow::OnDrawLine },
        { &Ui::MainWindow::action_foldline, &MainWindow::OnDrawFoldLine },
        { &Ui::MainWindow::action_blight_circle, &MainWindow::onDrawBlightCircle },
        { &Ui::MainWindow::action_freeline, &MainWindow::OnDrawFreeLine },
        { &Ui::MainWindow::action_rect, &MainWindow::OnDrawRect },
        { &Ui::MainWindow::action_ellipse, &MainWindow::OnDrawEllipse },
        { &Ui::MainWindow::action_polygon, &MainWindow::OnDrawPolygon },
        { &Ui::MainWindow::action_stateon, &MainWindow::SetONState },
        { &Ui::MainWindow::action_state0, &MainWindow::SetOFFState },
        { &Ui::MainWindow::action_H, &MainWindow::LoadProjectHelp },
        { &Ui::MainWindow::action_Vorlane, &MainWindow::RunAboutDlg },
        { &Ui::MainWindow::action_chinese, &MainWindow::ChangetoChinese },
        { &Ui::MainWindow::action_top, &MainWindow::OnSetTop },
        { &Ui::MainWindow::action_under, &MainWindow::OnSetButtom },
        { &Ui::MainWindow::action_vcenter, &MainWindow::OnSetVCenter },
        { &Ui::MainWindow::action_left, &MainWindow::OnSetLeft },
        { &Ui::MainWindow::action_right, &MainWindow::OnSetRight },
        { &Ui::MainWindow::action_hcenter, &MainWindow::OnSetHCenter },
        { &Ui::MainWindow::action_horizontal, &MainWindow::OnSetHSpacingAlign },
        { &Ui::MainWindow::action_vertcal, &MainWindow::OnSetVSpacingAlign },
        { &Ui::MainWindow::action_h, &MainWindow::OnSetHMirror },
        { &Ui::MainWindow::action_v, &MainWindow::OnSetVMirror },
        { &Ui::MainWindow::action_group, &MainWindow::OnGroupItem },
        { &Ui::MainWindow::action_split, &MainWindow::OnDisGroupItem },
        { &Ui::MainWindow::action_zoonbig, &MainWindow::OnSetZoomEnlarge },
        { &Ui::MainWindow::action_zoonfit, &MainWindow::OnSetZoomFit },
        { &Ui::MainWindow::action_zoonsmall, &MainWindow::OnSetZoomSmall },
        { &Ui::MainWindow::action_widthsame, &MainWindow::onWidthSame },
        { &Ui::MainWindow::action_heightsame, &MainWindow::onHeightSame },
        { &Ui::MainWindow::action_widthheightsame, &MainWindow::onWidthHeightSame },
        { &Ui::MainWindow::action_openpropertiset, &MainWindow::OnOpenPropertyDlg },
        { &Ui::MainWindow::action_lock, &MainWindow::OnLockItem },
        { &Ui::MainWindow::action_delock, &MainWindow::OnUnLockItem },
        { &Ui::MainWindow::action_address_find, &MainWindow::OnFindAddressDlg },
        { &Ui::MainWindow::action_address_table, &MainWindow::OnDisplayAddrUseDlg },
        { &Ui::MainWindow::action_close, &MainWindow::closeProject },
        { &Ui::MainWindow::action_arrow, &MainWindow::OnSetDagViewModelArrow },
        { &Ui::MainWindow::action_RoundedRect, &MainWindow::OnCreateRoundedRect },
        { &Ui::MainWindow::action_ArcItem, &MainWindow::OnCreateArc },
        { &Ui::MainWindow::action_english, &MainWindow::ChangetoEnglish },
        { &Ui::MainWindow::action_datasamp, &MainWindow::handleCreateHisdatalog },
        { &Ui::MainWindow::action_waring, &MainWindow::tree_digitAlarm },
        { &Ui::MainWindow::action_rep, &MainWindow::handleCreateRecipe },
        { &Ui::MainWindow::action_script, &MainWindow::slotOpenMacro },
        { &Ui::MainWindow::action_TextView, &MainWindow::OnTextViewDlg },
        { &Ui::MainWindow::action_conalarm, &MainWindow::handleCondAlarm },
        { &Ui::MainWindow::action_items_table, &MainWindow::OnFindItemsDlg },
        { &Ui::MainWindow::action_User_Keybaor, &MainWindow::tree_newuserkeyboard },
    };

    static const ButtonSlot kButtonSlots[] = {
        { &Ui::MainWindow::btn_line, &MainWindow::OnDrawLine },
        { &Ui::MainWindow::btn_foldline, &MainWindow::OnDrawFoldLine },
        { &Ui::MainWindow::btn_freeline, &MainWindow::OnDrawFreeLine },
        { &Ui::MainWindow::btn_linecycle, &MainWindow::onDrawBlightCircle },
        { &Ui::MainWindow::btn_polygon, &MainWindow::OnDrawPolygon },
        { &Ui::MainWindow::btn_roundrect, &MainWindow::OnCreateRoundedRect },
        { &Ui::MainWindow::btn_rect, &MainWindow::OnDrawRect },
        { &Ui::MainWindow::btn_elipse, &MainWindow::OnDrawEllipse },
        { &Ui::MainWindow::btn_arc, &MainWindow::OnCreateArc },
    };

    for (const ActionSlot& row : kActionSlots)
        connect(ui->*row.action, &QAction::triggered, this, row.slot);
    for (const ButtonSlot& row : kButtonSlots)
        connect(ui->*row.button, &QPushButton::clicked, this, row.slot);
    for (const auto& row : kBuildSlots)
        connect(ui->*row.action, &QAction::triggered, m_build, row.slot);
}
