/*
 * Edits a data group on three pages and answers OK with a newly built control. The constructor
 * clones the edited control for later comparison and loads the pages; acceptForm then gathers
 * permissions, channel settings and axes in that order, and stops with the dialog still open at
 * the first page that refuses. If the gathered settings equal those of the clone, a further clone
 * replaces the new control.
 */
#include "controls/datagroup/datagroupdlg.h"

#include "controls/common/rebuiltcontrol.h"
#include "controls/common/scaledform.h"
#include "controls/datagroup/datagroupaxispage.h"
#include "controls/datagroup/datagroupgenpage.h"
#include "controls/datagroup/datagroupitem.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/itemids.h"
#include "items/securitywidget.h"

#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QTabWidget>

using namespace FormTools;

QDataGroup::QDataGroup(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindDataGroup, parent)
{
    Frame frame;
    frame.name = "QDataGroup";
    frame.size = QSize(779, 579);
    frame.tabs = QRect(10, 10, 591, 521);
    frame.previewBoxName = "groupBox";
    frame.previewBox = QRect(610, 10, 161, 181);
    frame.viewName = "graphicsView_3";
    frame.view = QRect(10, 20, 141, 151);
    frame.firstButton = QRect(430, 542, 75, 28);
    frame.buttonStep = 85;
    buildFrame(frame);
    accept->setDefault(true);
    setWindowTitle(text("Data Group", "数据群组"));

    // Made without a parent; addTab takes it over.
    genPage = new DataGroupGenDlg;
    axisPage = new QDataGroupChartXYDlg(this);
    security = new SecurityWidget(this);
    tabWidget->addTab(genPage, text("Channel Settings", "通道设置"));
    tabWidget->addTab(axisPage, text("Display Settings", "显示设置"));
    tabWidget->addTab(security, text("Permission Settings", "权限设置"));
    // A display control: only the show control of the permissions.
    security->setTouchEnabled(false);
    security->setTouchGroupsVisible(false);
    security->setPressVisible(false);

    // The preview is a fixed picture; it does not follow the settings.
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    const QPixmap picture(QStringLiteral(":/standardtool/images/datagroup.svg"));
    if (!picture.isNull())
        m_scene->addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // Null for no item and for an item of another class; both are then loaded as a new control.
    auto* edited = dynamic_cast<QTrendDataGroupAttr*>(item);
    if (edited)
        m_edited.reset(dynamic_cast<QTrendDataGroupAttr*>(edited->Clone()));
    loadItem(edited);
    axisPage->hideXRangeRows();
    connect(
        genPage, &DataGroupGenDlg::updateDataType, axisPage, &QDataGroupChartXYDlg::setDataType);
    ScaledForm::hook(this, previewView);
}

// Defined here, where the control's type is complete, because the unique_ptr members need that to
// delete it.
QDataGroup::~QDataGroup() = default;

void QDataGroup::loadItem(QTrendDataGroupAttr* control)
{
    genPage->loadItem(control);
    m_keptAxis = control ? control->axisSettings : TrendAxisSettings();
    axisPage->loadAxisSettings(m_keptAxis);
    // The page's signal is connected only after this first load, so the type is passed by hand.
    // With no control, genPage->nDataType is the default that its loadItem has just set.
    axisPage->setDataType(control ? control->nDataType : genPage->nDataType);
    security->loadFromItem(control);
}

void QDataGroup::acceptForm()
{
    // Each attempt starts from a fresh control; a failed one is dropped.
    m_result = std::make_unique<QTrendDataGroupAttr>();
    QTrendDataGroupAttr* control = m_result.get();
    if (!security->save())
        return;
    control->setSecurityProperty(security->record());
    if (!genPage->checkAndSave())
        return;
    genPage->copyInto(*control);
    // Starts from the kept axes so that fields the page does not write hold their old values.
    control->axisSettings = m_keptAxis;
    if (!axisPage->saveAxisSettings(control->axisSettings))
        return;
    // Not shown, so not the page's to change: the Y range source and the
    // hidden X range.
    control->axisSettings.yLimitSource = m_keptAxis.yLimitSource;
    control->axisSettings.xMin = m_keptAxis.xMin;
    control->axisSettings.xMax = m_keptAxis.xMax;
    control->buildDataGroupChart(quint32(QDateTime::currentSecsSinceEpoch()));
    // Built anew, the chart would draw other sample curves.
    if (m_edited && RebuiltControl::sameSettings(control, m_edited.get())) {
        // The reset frees the control built above, so the pointer control must not be used after
        // it. If the cast gives null, the new control stays.
        if (auto* kept = dynamic_cast<QTrendDataGroupAttr*>(m_edited->Clone()))
            m_result.reset(kept);
    }
    // Qualified because accept alone names the button member here.
    QDialog::accept();
}

bool runDataGroupDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &QDataGroup::resultItem);
}
