/*
 * Runs the property dialog of a chart whose bar, meter and donut forms take turns in one tab
 * widget. The constructor builds the pages of all three forms, wires their signals and loads them
 * from a temporary clone of the edited chart; switchForm then shows one form with its preview
 * scene. On the meter form the colour page signals a change, a slot here copies its values into
 * the meter page's dial, and that page rebuilds the preview. On OK, confyButton saves the current
 * form's pages into the record held here and hands out the preview item as the result.
 */
#include "controls/chart/qchartdlg.h"

#include "controls/chart/chartitem.h"
#include "controls/chart/donutdlg.h"
#include "controls/chart/qchartcmcolor.h"
#include "controls/chart/qchartcommon.h"
#include "controls/chart/qchartmecolor.h"
#include "controls/chart/qchartmeter.h"
#include "controls/common/scaledform.h"
#include "controls/trendrecords/datatypecodes.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/itemids.h"
#include "items/securitywidget.h"

#include <QGraphicsView>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

using namespace FormTools;

// The form's texts; the tab titles set in code are picked by language.
static const FormText ui("QChartDlg");

namespace {

// A code that chartFromCode rejects counts as not wide. The && also keeps t, which starts
// uninitialised, from being read in that case.
bool isWide(int chartDataType)
{
    ChartDataType t;
    return DataTypeCodes::chartFromCode(chartDataType, t) && DataTypeCodes::isWide(t);
}

} // namespace

QChartDlg::QChartDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindChart, parent)
{
    Frame frame;
    frame.name = "QChartDlg";
    frame.size = QSize(809, 578);
    frame.tabs = QRect(10, 10, 621, 511);
    frame.previewBoxName = "groupBox_2";
    frame.previewBox = QRect(640, 20, 151, 151);
    frame.view = QRect(10, 20, 131, 121);
    frame.firstButton = QRect(480, 538, 75, 30);
    frame.buttonStep = 80;
    frame.buttonNames[0] = "m_okBtn";
    frame.buttonNames[1] = "m_cancelBtn";
    frame.buttonNames[2] = "m_helpBtn";
    buildFrame(frame);
    setWindowTitle(ui("图表"));
    tabWidget->setFocusPolicy(Qt::ClickFocus);

    // The pages get no parent here, because only those of the current form sit in the tab widget.
    // The destructor therefore deletes them itself.
    m_common = new QChartCommon;
    m_cmColor = new QChartCmColor;
    m_donut = new DonutDlg;
    m_meter = new QChartMeter;
    m_meColor = new QChartMeColor;
    m_security = new SecurityWidget;
    m_security->setTouchEnabled(false);
    m_security->setTouchGroupsVisible(false);
    m_security->setPressVisible(false);

    // Each basic page announces the two forms other than its own, so a click on a form button ends
    // in switchForm whichever form is showing.
    connect(m_donut, &DonutDlg::meterclick, this, &QChartDlg::reload_tabwidget);
    connect(m_donut, &DonutDlg::commonclick, this, &QChartDlg::reload_common);
    connect(m_common, &QChartCommon::donutclick, this, &QChartDlg::reload_Donut);
    connect(m_common, &QChartCommon::meterclick, this, &QChartDlg::reload_tabwidget);
    connect(m_meter, &QChartMeter::donutclick, this, &QChartDlg::reload_Donut);
    connect(m_meter, &QChartMeter::commonclick, this, &QChartDlg::reload_common);
    connect(m_meColor, &QChartMeColor::SetMeterPointColor, this, &QChartDlg::setMeterPointColor);
    connect(m_meColor, &QChartMeColor::SetMeterBackColor, this, &QChartDlg::setMeterBackColor);
    connect(m_meColor, &QChartMeColor::reDrawMeter, this, &QChartDlg::reDrawMeter);
    connect(m_meColor, &QChartMeColor::scalechange, this, &QChartDlg::setMeterScaleColor);
    // The bar form needs no slot of the dialog: its basic page asks the colour page directly to
    // redraw.
    connect(m_common, &QChartCommon::reDrawBar, m_cmColor, &QChartCmColor::reDrawBar);

    // Only the edited chart's copy is read; the chart itself stays as it is.
    auto* edited = dynamic_cast<ChartItem*>(item);
    // The cast gives null for a null item and for an item of another class, and loadItem then
    // starts a new bar chart. The clone is destroyed when the constructor ends, so loading must
    // copy values out of it and keep no pointer to it.
    std::unique_ptr<QGraphicsItem> copy(edited ? edited->Clone() : nullptr);
    loadItem(dynamic_cast<ChartItem*>(copy.get()));
    accept->setFocus();
    ScaledForm::hook(this, previewView);
}

QChartDlg::~QChartDlg()
{
    // Removing a tab does not delete its page, and a page whose form was not opened has no parent
    // that would. Deleting a page that still sits in the tab widget is fine too, as a child widget
    // leaves its parent when it is destroyed.
    delete m_common;
    delete m_cmColor;
    delete m_meter;
    delete m_meColor;
    delete m_donut;
    delete m_security;
}

void QChartDlg::loadItem(ChartItem* copy)
{
    const bool known = copy
        && (copy->chartKind == ChartItem::Bar || copy->chartKind == ChartItem::Meter
            || copy->chartKind == ChartItem::Donut);
    // The three records are copied even when the chart's form is unknown, so the fields that no
    // page shows survive into the saved chart.
    if (copy) {
        m_security->init(copy->securityProperty());
        m_commonAttr = copy->commonAttr;
        m_meterAttr = copy->meterAttr;
        m_donutAttr = copy->donutAttr;
        m_name = copy->data(ItemIds::NameKey).toString();
        m_code = copy->data(ItemIds::CodeKey);
    } else {
        m_security->loadFromItem(nullptr);
    }
    // A chart of a form this designer does not know opens as a new bar chart.
    const int form = known ? copy->chartKind : ChartItem::Bar;
    // The bar is the fallback form, so it needs the extra test of known: a chart of an unknown
    // kind must not be read as a bar. The other two forms can only match a known chart. A page
    // that gets null fills itself with the values of a new chart, ready for a switch of form.
    ChartItem* bar = form == ChartItem::Bar && known ? copy : nullptr;
    ChartItem* meter = form == ChartItem::Meter ? copy : nullptr;
    ChartItem* donut = form == ChartItem::Donut ? copy : nullptr;
    m_common->loadItem(bar);
    m_cmColor->loadItem(bar);
    m_meter->loadItem(meter);
    m_meColor->loadItem(meter);
    m_donut->loadItem(donut);
    switchForm(form);
}

// Shows the pages of one form and makes it the one that confyButton saves. The pages are not
// reloaded, so what the user entered on a form is still there after switching away and back.
void QChartDlg::switchForm(int form)
{
    m_form = form;
    // removeTab moves the remaining tabs down, so index 0 is the next one to remove until none is
    // left.
    while (tabWidget->count() > 0)
        tabWidget->removeTab(0);
    const QString basic = text("Basic Settings", "基本");
    const QString shape = text("Shape", "外形");
    QGraphicsScene* scene = nullptr;
    if (form == ChartItem::Meter) {
        m_meter->selectMeter();
        tabWidget->addTab(m_meter, basic);
        tabWidget->addTab(m_meColor, shape);
        scene = m_meter->previewScene();
    } else if (form == ChartItem::Donut) {
        m_donut->selectRing();
        tabWidget->addTab(m_donut, basic);
        scene = m_donut->previewScene();
    } else {
        // The user may have left this page by clicking another form's button, so the buttons are
        // put back on the bar.
        m_common->selectBar();
        tabWidget->addTab(m_common, basic);
        tabWidget->addTab(m_cmColor, shape);
        scene = m_cmColor->previewScene();
    }
    tabWidget->addTab(m_security, text("Permission Settings", "权限设置"));
    m_security->setTouchGroupsVisible(false);
    // The pages not shown stay out of sight, not orphaned windows.
    for (QWidget* page :
        std::initializer_list<QWidget*> { m_common, m_cmColor, m_meter, m_meColor, m_donut })
        if (tabWidget->indexOf(page) < 0)
            page->hide();
    // The view does not take ownership of the scene, so the scenes of the other forms live on
    // while they are not shown.
    previewView->setScene(scene);
    update();
}

void QChartDlg::reload_common()
{
    switchForm(ChartItem::Bar);
}

// Despite its general name, this slot opens the meter form.
void QChartDlg::reload_tabwidget()
{
    switchForm(ChartItem::Meter);
}

void QChartDlg::reload_Donut()
{
    switchForm(ChartItem::Donut);
}

// Covers the values that the pointer colour slot and the scale slot have in common. Axis, pointer
// type, font size and dial shape are left to the callers. A hidden secondary scale arrives as 0
// subdivisions.
void QChartDlg::copyScaleSettings()
{
    MeterDialSettings& d = m_meter->dial;
    d.sPointerColor = m_meColor->pointerColorText;
    d.nMainDivisions = m_meColor->mainDivisions();
    d.nSubDivisions = m_meColor->subDivisions();
    d.sScaleColor = m_meColor->scaleColorText();
    d.sBackColor = m_meColor->backColorText;
    d.bShowValues = m_meColor->showScaleValues();
}

void QChartDlg::setMeterBackColor()
{
    m_meter->dial.sBackColor = m_meColor->backColorText;
    m_meter->rebuildPreview();
}

void QChartDlg::setMeterPointColor()
{
    copyScaleSettings();
    m_meter->dial.bShowAxis = m_meColor->scaleAxis;
    m_meter->rebuildPreview();
}

// Answers the colour page's scalechange signal, which also stands for a new pointer type or font
// size; hence the two extra values here.
void QChartDlg::setMeterScaleColor()
{
    copyScaleSettings();
    m_meter->dial.nPointerType = m_meColor->pointerType;
    m_meter->scaleFontSize = m_meColor->scaleFontSize;
    m_meter->rebuildPreview();
}

void QChartDlg::reDrawMeter()
{
    MeterDialSettings& d = m_meter->dial;
    d.nDialShape = m_meColor->dialShape;
    m_meter->sName = m_meColor->controlName();
    d.sScaleColor = m_meColor->scaleColorText();
    d.nMainDivisions = m_meColor->mainDivisions();
    d.nSubDivisions = m_meColor->subDivisions();
    d.sPointerColor = m_meColor->pointerColorText;
    d.bShowAxis = m_meColor->scaleAxis;
    // The shape is applied after the other settings are in the dial and before the rebuild, so
    // that the new preview is drawn with it.
    MeterDial::applyDialShape(d, d.nDialShape);
    m_meter->rebuildPreview();
}

// Each check that fails returns with the dialog still open and no result set. The security page is
// saved first, then the pages of the current form only; entries made on the other forms are not
// checked and do not reach the result.
void QChartDlg::confyButton()
{
    if (!m_security->save())
        return;
    ChartItem* result = nullptr;
    if (m_form == ChartItem::Meter) {
        // The order matters: both pages write the main scale count and the show-values flag, and
        // the colour page, coming second, has the last word. It is not asked at all when the meter
        // page refuses.
        if (!m_meter->checkAndSave(m_meterAttr) || !m_meColor->checkAndSave(m_meterAttr))
            return;
        // A wide data type takes two words per address. The count is also set on the source and
        // alarm addresses, which the meter pages do not show but the record carries along.
        if (isWide(m_meterAttr.nDataType)) {
            for (AddrInfo* a :
                { &m_meterAttr.monitorAddr, &m_meterAttr.sourceMaxAddr, &m_meterAttr.sourceMinAddr,
                    &m_meterAttr.alarmMinAddr, &m_meterAttr.alarmMaxAddr })
                a->nCount = 2;
        }
        // The preview item itself becomes the result. It is fetched only now because each rebuild
        // deletes the item before it.
        result = m_meter->previewItem();
        result->setMeterAttr(m_meterAttr);
    } else if (m_form == ChartItem::Donut) {
        if (!m_donut->checkAndSave(m_donutAttr))
            return;
        result = m_donut->previewItem();
        result->setDonutAttr(m_donutAttr);
    } else {
        if (!m_common->checkAndSave(m_commonAttr) || !m_cmColor->checkAndSave(m_commonAttr))
            return;
        if (isWide(m_commonAttr.nDataType)) {
            for (AddrInfo* a : { &m_commonAttr.monitorAddr, &m_commonAttr.sourceMaxAddr,
                     &m_commonAttr.sourceMinAddr, &m_commonAttr.alarmMinAddr,
                     &m_commonAttr.alarmMaxAddr })
                a->nCount = 2;
        }
        result = m_cmColor->previewItem();
        result->setCommonAttr(m_commonAttr);
    }
    // These steps apply to all three forms, since the item may come from a page of another form
    // than the one the chart was opened with.
    result->chartKind = m_form;
    result->setSecurityProperty(m_security->record());
    // The edited chart's name and code stay with it whatever form it takes.
    if (!m_name.isEmpty())
        result->setData(ItemIds::NameKey, m_name);
    // A new chart has neither a name nor a valid code here, so the item keeps the name its page
    // gave it, such as 001 on the meter page.
    if (m_code.isValid())
        result->setData(ItemIds::CodeKey, m_code);
    m_result = result;
    m_accepted = true;
    // The class name is needed because in this dialog accept names the OK button, as the
    // constructor's setFocus call shows.
    QDialog::accept();
}

// The runner gets resultItem as its way to fetch the chart, which yields null unless confyButton
// went through to its end.
bool runChartDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &QChartDlg::resultItem);
}
