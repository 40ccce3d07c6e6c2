/*
 * Builds a page with the X axis settings on the left and the Y axis settings on the right, and
 * carries them between its widgets and a control's `axis`. The click handlers show or hide the
 * parts that the check boxes govern; loadItem fills the widgets and then calls these handlers
 * itself. Hidden widgets keep their values, and saveItem writes them like the visible ones.
 * saveItem does not compare the Y limits, so checkYRange has to be asked separately.
 */
#include "controls/trendrecords/histrendaxispage.h"

#include "base/prompter.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "controls/trendrecords/histrendsettings.h"
#include "controls/trendrecords/trendpagetools.h"
#include "editor/formtools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace FormTools;

// The page's form texts; messages set in code are picked by language.
static const FormText ui("QHisTrendDisplayXYDlg");

namespace {

// The range is set before the value, because a spin box clamps a value to the range it has at that
// moment, 0 to 99 by default.
QSpinBox* spin(QWidget* parent, const char* name, int x, int y, int low, int high, int value)
{
    auto* s = place<QSpinBox>(parent, name, x, y, 61, 23);
    s->setRange(low, high);
    s->setValue(value);
    return s;
}

// Without a focus policy a swatch is skipped by the Tab key and a click leaves the focus where it
// was; it still reacts to the mouse.
QPushButton* swatch(QWidget* parent, const char* name, int x, int y)
{
    auto* b = place<QPushButton>(parent, name, x, y, 61, 23);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Boxes start checked, which matches a page whose groups all start visible.
QCheckBox* check(QWidget* parent, const char* name, int x, int y, int w, const QString& caption)
{
    auto* c = place<QCheckBox>(parent, name, x, y, w, 20);
    c->setText(caption);
    c->setChecked(true);
    return c;
}

void showAll(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

} // namespace

QHisTrendDisplayXYDlg::QHisTrendDisplayXYDlg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QHisTrendDisplayXYDlg"));
    resize(629, 471);

    auto* xBox = place<QGroupBox>(this, "groupBox", 10, 10, 301, 451);
    xBox->setTitle(ui("X轴"));
    auto* xChecks = place<QGroupBox>(xBox, "groupBox_7", 10, 20, 281, 51);
    xShowTicks = check(xChecks, "X_Show_Ticks", 10, 20, 110, ui("显示刻度"));
    xShowGrid = check(xChecks, "X_Show_Y_Axis", 125, 20, 150, ui("显示Y轴曲线"));
    // Shared by the ticks and the grid: it holds the colours of both and the division counts. It
    // may disappear only when both boxes are off.
    xDivisions = place<QGroupBox>(xBox, "groupBox_5", 10, 75, 281, 151);
    xAxisLabel = label(xDivisions, "label", 10, 15, 111, 23, ui("轴/刻度颜色："));
    xAxisColor = swatch(xDivisions, "X_Axis_Color", 130, 15);
    xGridLabel = label(xDivisions, "label_2", 10, 50, 111, 23, ui("格 线 颜 色："));
    xGridColor = swatch(xDivisions, "X_Grid_Color", 130, 50);
    label(xDivisions, "label_3", 10, 85, 111, 23, ui("主分隔数："));
    xMajor = spin(xDivisions, "X_Major", 130, 85, 3, 10, 4);
    label(xDivisions, "label_4", 10, 118, 111, 23, ui("次分隔数："));
    xSub = spin(xDivisions, "X_Sub", 130, 118, 1, 3, 2);
    xDisplayTime = place<QGroupBox>(xBox, "groupBox_X_DisplayTime", 10, 230, 281, 211);
    xDisplayTime->setTitle(ui("显示时间"));
    xDisplayTime->setCheckable(true);
    xDisplayTime->setChecked(true);
    QLabel* formatLabel = label(xDisplayTime, "label_5", 10, 25, 91, 23, ui("格    式："));
    xTime = place<QComboBox>(xDisplayTime, "X_Time", 110, 25, 111, 23);
    // The position in the list is what gets stored as the time format, 0 for HH:MM and 1 for
    // HH:MM:SS, so new formats belong at the end.
    xTime->addItems({ QStringLiteral("HH:MM"), QStringLiteral("HH:MM:SS") });
    QLabel* fontLabel = label(xDisplayTime, "label_15", 10, 58, 91, 23, ui("字体大小："));
    xFont = place<QComboBox>(xDisplayTime, "X_Font", 110, 58, 111, 23);
    TrendPageTools::fillFontSizes(xFont);
    // The list must be filled first, as an empty combo box has no entry 1 to select.
    xFont->setCurrentIndex(1);
    xTimeRange = place<QGroupBox>(xDisplayTime, "groupBox_3", 10, 90, 261, 111);
    xTimeRange->setTitle(ui("时间范围"));
    label(xTimeRange, "label_16", 10, 20, 81, 23, ui("  小时："));
    // With the ranges of the three boxes the longest span is 48 h 59 min 59 s, or 176399 seconds.
    xHour = spin(xTimeRange, "X_Hour", 100, 20, 0, 48, 1);
    label(xTimeRange, "label_18", 10, 50, 81, 23, ui("  分钟："));
    xMinute = spin(xTimeRange, "X_Minute", 100, 50, 0, 59, 0);
    label(xTimeRange, "label_19", 10, 80, 81, 23, ui("    秒："));
    xSecond = spin(xTimeRange, "X_Second", 100, 80, 0, 59, 0);
    // displayTimeClicked hides exactly these. A widget added directly to the group has to be
    // listed here too, or it stays visible; the hour, minute and second boxes go with xTimeRange,
    // their parent.
    m_timeWidgets = { formatLabel, xTime, fontLabel, xFont, xTimeRange };

    auto* yBox = place<QGroupBox>(this, "groupBox_2", 320, 10, 301, 451);
    yBox->setTitle(ui("Y轴"));
    auto* yChecks = place<QGroupBox>(yBox, "groupBox_8", 10, 20, 281, 51);
    yShowTicks = check(yChecks, "Y_Show_Ticks", 10, 20, 110, ui("显示刻度"));
    yShowGrid = check(yChecks, "Y_Show_X_Axis", 125, 20, 150, ui("显示X轴曲线"));
    yDivisions = place<QGroupBox>(yBox, "groupBox_9", 10, 75, 281, 216);
    label(yDivisions, "label_8", 10, 15, 111, 23, ui("主分隔数："));
    yMajor = spin(yDivisions, "Y_Major", 130, 15, 3, 10, 4);
    label(yDivisions, "label_9", 10, 48, 111, 23, ui("次分隔数："));
    ySub = spin(yDivisions, "Y_Sub", 130, 48, 1, 3, 2);
    yAxisLabel = label(yDivisions, "label_6", 10, 81, 111, 23, ui("轴/刻度颜色："));
    yAxisColor = swatch(yDivisions, "Y_Axis_Color", 130, 81);
    yGridLabel = label(yDivisions, "label_7", 10, 114, 111, 23, ui("格 线 颜 色："));
    yGridColor = swatch(yDivisions, "Y_Grid_Color", 130, 114);
    label(yDivisions, "label_11", 10, 147, 111, 23, ui("最小值："));
    yMin = place<QLineEdit>(yDivisions, "Y_Min", 130, 147, 131, 23);
    yMin->setText(QStringLiteral("0"));
    label(yDivisions, "label_12", 10, 180, 111, 23, ui("最 大 值："));
    yMax = place<QLineEdit>(yDivisions, "Y_Max", 130, 180, 131, 23);
    yMax->setText(QStringLiteral("1000"));
    yDisplayMarks = place<QGroupBox>(yBox, "groupBox_Y_DisplayMarks", 10, 300, 281, 141);
    yDisplayMarks->setTitle(ui("刻度"));
    yDisplayMarks->setCheckable(true);
    yDisplayMarks->setChecked(true);
    QLabel* yFontLabel = label(yDisplayMarks, "label_10", 10, 25, 101, 23, ui("字体大小："));
    yFontSize = place<QComboBox>(yDisplayMarks, "Y_FontSize", 120, 25, 101, 23);
    TrendPageTools::fillFontSizes(yFontSize);
    yFontSize->setCurrentIndex(1);
    QLabel* digitsLabel = label(yDisplayMarks, "label_13", 10, 60, 101, 23, ui("总 位 数："));
    yTotalDigits = spin(yDisplayMarks, "Y_TotalDigits", 120, 60, 1, 10, 4);
    QLabel* fractionLabel = label(yDisplayMarks, "label_14", 10, 95, 101, 23, ui("小数位数："));
    yFractional = spin(yDisplayMarks, "Y_Fractional", 120, 95, 0, 3, 0);
    m_marksWidgets
        = { yFontSize, yFontLabel, yTotalDigits, digitsLabel, yFractional, fractionLabel };

    // The trend axes' limits: eleven digits and four decimals, written out.
    auto* validator = new QDoubleValidator(-99999999999.9999, 99999999999.9999, 4, this);
    // Standard notation keeps exponents out, and the C locale makes the point the decimal
    // separator whatever the system language is.
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    for (QLineEdit* e : { yMax, yMin }) {
        e->setValidator(validator);
        // A sign, eleven digits, the point and four decimals make 17 characters.
        e->setMaxLength(17);
    }

    // clicked, unlike toggled, is not emitted by setChecked, so loading the page or checking a box
    // from a handler does not set off further handlers.
    connect(xDisplayTime, &QGroupBox::clicked, this, &QHisTrendDisplayXYDlg::displayTimeClicked);
    connect(yDisplayMarks, &QGroupBox::clicked, this, &QHisTrendDisplayXYDlg::displayMarksClicked);
    connect(xShowTicks, &QCheckBox::clicked, this, &QHisTrendDisplayXYDlg::xTicksClicked);
    connect(xShowGrid, &QCheckBox::clicked, this, &QHisTrendDisplayXYDlg::xGridClicked);
    connect(yShowTicks, &QCheckBox::clicked, this, &QHisTrendDisplayXYDlg::yTicksClicked);
    connect(yShowGrid, &QCheckBox::clicked, this, &QHisTrendDisplayXYDlg::yGridClicked);
    for (QPushButton* b : { xAxisColor, xGridColor, yAxisColor, yGridColor })
        connect(b, &QPushButton::clicked, this, [this, b] { ColourSwatch::choose(b, this); });
    ScaledForm::hook(this);
}

// Only the contents are hidden; the group box keeps its title and check box, so the user can
// switch it on again. The setChecked call matters when xTicksClicked calls this, as the group
// itself was not clicked then.
void QHisTrendDisplayXYDlg::displayTimeClicked(bool checked)
{
    xDisplayTime->setChecked(checked);
    for (QWidget* w : std::as_const(m_timeWidgets))
        w->setVisible(checked);
}

void QHisTrendDisplayXYDlg::displayMarksClicked(bool checked)
{
    yDisplayMarks->setChecked(checked);
    for (QWidget* w : std::as_const(m_marksWidgets))
        w->setVisible(checked);
}

// With the ticks off and the grid on, the divisions stay for the grid's colour and counts; with
// both off they go. The time group follows the ticks both ways, so switching the ticks on checks
// it again even if the user had cleared it.
void QHisTrendDisplayXYDlg::xTicksClicked(bool checked)
{
    showAll({ xAxisLabel, xAxisColor, xDisplayTime }, checked);
    if (checked || !xShowGrid->isChecked())
        xDivisions->setVisible(checked);
    displayTimeClicked(checked);
}

void QHisTrendDisplayXYDlg::xGridClicked(bool checked)
{
    showAll({ xGridLabel, xGridColor }, checked);
    // While the ticks are on, the divisions are already visible and must remain so.
    if (!xShowTicks->isChecked())
        xDivisions->setVisible(checked);
}

// Same rules as xTicksClicked, with the marks group in place of the time group.
void QHisTrendDisplayXYDlg::yTicksClicked(bool checked)
{
    showAll({ yAxisLabel, yAxisColor, yDisplayMarks }, checked);
    if (checked || !yShowGrid->isChecked())
        yDivisions->setVisible(checked);
    displayMarksClicked(checked);
}

void QHisTrendDisplayXYDlg::yGridClicked(bool checked)
{
    showAll({ yGridLabel, yGridColor }, checked);
    if (!yShowTicks->isChecked()) {
        yDivisions->setVisible(checked);
        if (!checked)
            yDisplayMarks->hide();
    }
}

void QHisTrendDisplayXYDlg::loadItem(const HisTrendSettings* control)
{
    // Without a control the constructor's values stand and just the colours, which it leaves
    // unset, are filled in.
    if (!control) {
        ColourSwatch::show(xAxisColor, Qt::black);
        ColourSwatch::show(yAxisColor, Qt::black);
        ColourSwatch::show(xGridColor, QColor(0, 128, 0));
        ColourSwatch::show(yGridColor, QColor(0, 128, 0));
        return;
    }
    const TrendAxisSettings& a = control->axis;
    yShowTicks->setChecked(a.yShowTicks);
    yShowGrid->setChecked(a.yShowXAxis);
    ColourSwatch::show(yAxisColor, a.yAxisColor);
    ColourSwatch::show(yGridColor, a.yGridColor);
    yMajor->setValue(a.yMajor);
    ySub->setValue(a.ySub);
    TrendPageTools::selectFontSize(yFontSize, a.yFontSize);
    yMin->setText(TrendPageTools::fourDecimals(a.yMin));
    yMax->setText(TrendPageTools::fourDecimals(a.yMax));
    // setText leaves the cursor at the end, where a long number would show its last digits instead
    // of its first.
    yMin->setCursorPosition(0);
    yMax->setCursorPosition(0);
    yTotalDigits->setValue(a.yTotalDigits);
    yFractional->setValue(a.yFractional);

    xShowTicks->setChecked(a.xShowTicks);
    xShowGrid->setChecked(a.xShowYAxis);
    ColourSwatch::show(xAxisColor, a.xAxisColor);
    ColourSwatch::show(xGridColor, a.xGridColor);
    xMajor->setValue(a.xMajor);
    xSub->setValue(a.xSub);
    TrendPageTools::selectFontSize(xFont, a.xFontSize);
    StoredChoice::select(xTime, a.xTimeFormat);
    xHour->setValue(a.xHour);
    xMinute->setValue(a.xMinute);
    xSecond->setValue(a.xSecond);

    // Each handler reads the other box of its axis, so all four boxes must hold their loaded state
    // before the first call.
    xGridClicked(xShowGrid->isChecked());
    xTicksClicked(xShowTicks->isChecked());
    yTicksClicked(yShowTicks->isChecked());
    yGridClicked(yShowGrid->isChecked());
    // The stored flags win over what the tick rules checked.
    yDisplayMarks->setChecked(a.yShowMarks);
    xDisplayTime->setChecked(a.xDisplayTime);
    // With stored ticks on and marks off, yTicksClicked has just shown the marks' contents, and
    // clearing the check box emits no click, so they are hidden here. A flag stored as true with
    // the ticks off stays checked in the hidden group and is saved again unchanged.
    if (!a.yShowMarks)
        displayMarksClicked(false);
    if (!a.xDisplayTime)
        displayTimeClicked(false);
}

void QHisTrendDisplayXYDlg::saveItem(HisTrendSettings* control) const
{
    if (!control)
        return;
    // Mirrors loadItem: a setting added to one must be added to the other, or it is lost when the
    // dialog is accepted.
    TrendAxisSettings& a = control->axis;
    a.xShowTicks = xShowTicks->isChecked();
    a.xShowYAxis = xShowGrid->isChecked();
    a.xAxisColor = ColourSwatch::colour(xAxisColor);
    a.xGridColor = ColourSwatch::colour(xGridColor);
    // The casts to qint16 lose nothing, since no spin box on the page goes above 59.
    a.xMajor = qint16(xMajor->value());
    a.xSub = qint16(xSub->value());
    a.xDisplayTime = xDisplayTime->isChecked();
    a.xTimeFormat = qint16(StoredChoice::index(xTime));
    a.xFontSize = TrendPageTools::fontSize(xFont);
    a.xHour = qint16(xHour->value());
    a.xMinute = qint16(xMinute->value());
    a.xSecond = qint16(xSecond->value());
    a.yShowTicks = yShowTicks->isChecked();
    a.yShowXAxis = yShowGrid->isChecked();
    a.yAxisColor = ColourSwatch::colour(yAxisColor);
    a.yGridColor = ColourSwatch::colour(yGridColor);
    a.yMajor = qint16(yMajor->value());
    a.ySub = qint16(ySub->value());
    a.yShowMarks = yDisplayMarks->isChecked();
    a.yFontSize = TrendPageTools::fontSize(yFontSize);
    // The limits are taken as typed, even with the minimum above the maximum; checkYRange is what
    // catches that.
    a.yMin = toNumber(yMin->text());
    a.yMax = toNumber(yMax->text());
    a.yTotalDigits = qint16(yTotalDigits->value());
    a.yFractional = qint16(yFractional->value());
}

bool QHisTrendDisplayXYDlg::checkYRange()
{
    // Compared as numbers, since as text "9" would come after "10". Equal limits pass; 10 and 5
    // are refused.
    if (toNumber(yMin->text()) <= toNumber(yMax->text()))
        return true;
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = text("Display interface  Y axis minimum value is greater than the maximum!",
        "显示界面 Y轴最小值大于最大值！");
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
    // The minimum gets the focus with its text selected, so that typing replaces it at once; false
    // tells the caller that the limits do not fit.
    yMin->setFocus();
    yMin->selectAll();
    return false;
}
