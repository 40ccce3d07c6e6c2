// Control creation: the menus' and palette's create commands run the create
// command of their kind in the editor controller, which places the control.
#include "app/mainwindow.h"

#include "app/buildcontroller.h"
#include "app/editorcontroller.h"
#include "ui_mainwindow.h"

bool MainWindow::isCompiling() const
{
    return m_build->isCompiling();
}

bool MainWindow::createControlOf(const QObject* formItem)
{
    bool ok = false;
    const int kind = formItem ? formItem->property(kKindProperty).toInt(&ok) : 0;
    return ok && m_editor->createControl(kind);
}

// The creation commands the menus and palette name. Each runs the create
// command of what its form action creates.

void MainWindow::createbitbtndlg()
{
    createControlOf(ui->action_bitbutton);
}

void MainWindow::createMFbtndlg()
{
    createControlOf(ui->action_MFbtn);
}

void MainWindow::createvalue()
{
    createControlOf(ui->action_value);
}

void MainWindow::onDrawText()
{
    createControlOf(ui->action_text);
}

void MainWindow::createmsgdisplay()
{
    createControlOf(ui->action_messagedisplay);
}

void MainWindow::createchart()
{
    createControlOf(ui->action_chart);
}

void MainWindow::createtrendchartdlg()
{
    createControlOf(ui->action_trendchart);
}

void MainWindow::createXYtrend()
{
    createControlOf(ui->action_X_Y);
}

void MainWindow::createHisTrenddlg()
{
    createControlOf(ui->action_DatagroupDisplay);
}

void MainWindow::on_btn_HisTrend_clicked()
{
    createHisTrenddlg();
}

void MainWindow::createhisrecord()
{
    createControlOf(ui->action_historyrecord);
}

void MainWindow::createalarmcontroldlg()
{
    createControlOf(ui->action_arlamcontrol);
}

void MainWindow::createhisalarm()
{
    createControlOf(ui->action_histotyarlarm);
}

void MainWindow::createdynalarmbar()
{
    createControlOf(ui->action_dynamicarlarm);
}

void MainWindow::createDropListdlg()
{
    createControlOf(ui->action_droplist);
}

void MainWindow::OnCreateSliderDlg()
{
    createControlOf(ui->action_Slider);
}

void MainWindow::onDrawWheelView()
{
    createControlOf(ui->action_wheelView);
}

void MainWindow::createDataGroupdlg()
{
    createControlOf(ui->action_dataGroup);
}

void MainWindow::createMoveTrack()
{
    createControlOf(ui->action_moveTrack);
}

void MainWindow::createQRcode()
{
    createControlOf(ui->action_qrcode);
}

void MainWindow::createrecipetable()
{
    createControlOf(ui->action_recipetable);
}

void MainWindow::createflowblock()
{
    createControlOf(ui->action_flow_block);
}

void MainWindow::OnCreateScales()
{
    createControlOf(ui->action_mark);
}

void MainWindow::OnCreateTable()
{
    createControlOf(ui->action_table);
}

void MainWindow::createstaticpicturedlg()
{
    createControlOf(ui->action_GIFoutput);
}

void MainWindow::createimage()
{
    createControlOf(ui->action_image);
}

void MainWindow::AddItemToScene()
{
    m_editor->placePendingItem();
}
