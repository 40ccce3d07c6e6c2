/*
 * Lays out the tabbed dialog for either chart form and turns its pages into a finished control.
 * The constructor loads the pages from the edited item, or from defaults when there is none. At
 * OK, acceptForm() checks the pages, copies them into a fresh control, and then either replaces
 * that with a clone of the opened one or has a frame built for it. A step that fails returns
 * before QDialog::accept(), so the dialog stays open with its entries.
 */
#include "controls/trendrecords/trendplotdialog.h"

#include "controls/common/scaledform.h"
#include "controls/trendrecords/trendaxispage.h"
#include "controls/trendrecords/trendchecks.h"
#include "controls/trendrecords/trendframes.h"
#include "controls/trendrecords/trendgenpage.h"
#include "controls/trendrecords/trendplotitem.h"
#include "editor/formtools.h"
#include "items/itemids.h"
#include "items/securitywidget.h"

#include <QComboBox>
#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QTabWidget>

using namespace FormTools;

TrendPlotDialog::TrendPlotDialog(Form form, QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(
        form == Form::TrendChart ? ItemIds::KindTrend : ItemIds::KindXYTrend, parent)
    , m_form(form)
{
    const bool trend = form == Form::TrendChart;
    Frame frame;
    frame.name = trend ? "QTrend" : "XYTrendDlg";
    frame.size = QSize(trend ? 779 : 780, 545);
    frame.tabs = QRect(10, 10, 571, 491);
    frame.previewBoxName = "groupBox";
    frame.previewBox = QRect(590, 10, 181, 181);
    frame.viewName = trend ? "graphicsView_3" : "graphicsView";
    frame.view = QRect(10, 20, 161, 151);
    frame.firstButton = QRect(430, 510, 75, 28);
    frame.buttonStep = 85;
    buildFrame(frame);
    accept->setDefault(true);
    // Neither button takes the focus by Tab or click, so a field being edited keeps it while they
    // are pressed.
    cancel->setFocusPolicy(Qt::NoFocus);
    help->setFocusPolicy(Qt::NoFocus);
    setWindowTitle(trend ? text("Trend", "趋势图") : text("X-Y Curve", "X-Y曲线"));

    genPage = new XYTrendGenDlg;
    axisPage = new QXYTrendChartXYDlg(this);
    security = new SecurityWidget(this);
    tabWidget->addTab(genPage, text("Channel Settings", "通道设置"));
    tabWidget->addTab(axisPage, text("Display Settings", "显示设置"));
    tabWidget->addTab(security, text("Permission Settings", "权限设置"));
    // A display control: no touch permission, touch groups or press time.
    security->setTouchEnabled(false);
    security->setTouchGroupsVisible(false);
    security->setPressVisible(false);

    // The preview is a fixed picture; it does not follow the settings.
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    const QPixmap picture(QStringLiteral(":/standardtool/images/trend.svg"));
    if (!picture.isNull())
        m_scene->addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // The cast gives null for a missing item and for one of another class; m_opened then stays
    // null and OK skips the comparison with it.
    auto* control = dynamic_cast<TrendPlotItem*>(item);
    m_opened = control;
    if (trend)
        genPage->loadTrendChart(control);
    else
        genPage->loadXYCurve(control);
    axisPage->loadSettings(control ? control->axis : TrendAxisSettings());
    // The axis range is checked against the data type's values at OK.
    axisPage->setValueLimits(genPage->dataTypeBox->currentIndex());
    // The signal reports later changes only, so the call above has to set the limits for the type
    // just loaded.
    connect(genPage->dataTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), axisPage,
        &QXYTrendChartXYDlg::setValueLimits);
    security->loadFromItem(control);
    if (trend)
        axisPage->hideXRange();
    ScaledForm::hook(this, previewView);
}

// Defined here because unique_ptr needs the complete TrendPlotItem to delete it, and the header
// only declares the class.
TrendPlotDialog::~TrendPlotDialog() = default;

// Stops at the first pen that fails. Each value is checked as text with four decimals, 0.5 as
// "0.5000"; the argument after the type is 0 for the minimum and 1 for the maximum.
bool TrendPlotDialog::checkChannels()
{
    const int type = genPage->dataType;
    for (int i = 0; i < genPage->pens.size(); ++i) {
        const TrendPen& pen = genPage->pens.at(i);
        if (!TrendChecks::checkMinMax(this, pen.displayMin, pen.displayMax, i)
            || !TrendChecks::checkValueText(
                this, QString::number(pen.displayMin, 'f', 4), type, 0, i)
            || !TrendChecks::checkValueText(
                this, QString::number(pen.displayMax, 'f', 4), type, 1, i))
            return false;
    }
    return true;
}

// Here -1 stands in place of a channel index, and both values must suit the data type before their
// order is compared.
bool TrendPlotDialog::checkAxis(double minimum, double maximum)
{
    const int type = genPage->dataType;
    return TrendChecks::checkValueText(this, QString::number(minimum, 'f', 4), type, 0, -1)
        && TrendChecks::checkValueText(this, QString::number(maximum, 'f', 4), type, 1, -1)
        && TrendChecks::checkMinMax(this, minimum, maximum, -1);
}

void TrendPlotDialog::acceptForm()
{
    if (!checkChannels())
        return;
    const bool trend = m_form == Form::TrendChart;
    // Each attempt starts from a fresh control; a failed one is dropped.
    m_result.reset(newControl());
    TrendPlotItem* control = m_result.get();
    if (trend) {
        if (!security->save())
            return;
        control->setSecurityProperty(security->record());
    }
    if (!genPage->checkAndSave())
        return;
    // copyInto() takes the page's members, which match the widgets only once checkAndSave() has
    // succeeded.
    genPage->copyInto(*control, trend);
    axisPage->saveSettings(control->axis);
    if (trend) {
        // The trend chart's X axis counts sample points and is not checked.
        if (!checkAxis(control->axis.yMin, control->axis.yMax))
            return;
    } else {
        if (!security->save())
            return;
        control->setSecurityProperty(security->record());
        if (!checkAxis(control->axis.xMin, control->axis.xMax)
            || !checkAxis(control->axis.yMin, control->axis.yMax))
            return;
    }
    // A frame built anew draws other random sample curves: with no setting
    // changed the control stays as it was.
    if (m_opened && control->sameSettings(*m_opened)) {
        // A null clone, as cloneInto() gives for a control without children, falls through to the
        // frame building below.
        if (auto* same = dynamic_cast<TrendPlotItem*>(m_opened->Clone())) {
            // This deletes the fresh control, so the pointer `control` must not be used
            // afterwards.
            m_result.reset(same);
            QDialog::accept();
            return;
        }
    }
    const quint32 seed = quint32(QDateTime::currentMSecsSinceEpoch());
    if (trend)
        TrendFrames::buildTrendChart(control, seed);
    else
        TrendFrames::buildXYTrendChart(control, seed);
    QDialog::accept();
}
