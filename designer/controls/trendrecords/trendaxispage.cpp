/*
 * Builds an X and a Y axis group with one routine run twice, each run filling an Axis bundle that
 * the click rules then work on without knowing which axis it is. Two check boxes, ticks and grid,
 * decide what is visible: each has its own colour row, while the division counts and the marks
 * setting stay as long as either is on. The rules hang on user clicks, so loadSettings, which sets
 * the boxes in code, runs them itself at the end. Hidden widgets keep their values, and
 * saveSettings reads them all the same.
 */
#include "controls/trendrecords/trendaxispage.h"

#include "base/numberpatternvalidator.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/trendrecords/trendchecks.h"
#include "controls/trendrecords/trendpagetools.h"
#include "controls/trendrecords/trendrecords.h"
#include "editor/formtools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace FormTools;

// The page's form texts; a page built on this one looks them up under its own context.
static const FormText ui("QXYTrendChartXYDlg");

// An optional minus, then 0 or up to eleven digits without a leading zero, then optionally a dot
// with up to four decimals. "-12.5" and "12." match as a whole; "007", ".5" and "1.23456" do not.
const char* QXYTrendChartXYDlg::rangePattern()
{
    return "-?(0|[1-9][0-9]{0,10})(\\.[0-9]{0,4})?";
}

// Changes the limits of all four range edits at once, since they share one validator. It needs
// that validator, so build creates it before the first call.
void QXYTrendChartXYDlg::setValueLimits(int dataType)
{
    const TrendChecks::ValueLimits l = TrendChecks::valueLimits(dataType);
    m_values->setLimits(l.low, l.high, l.decimals);
}

QXYTrendChartXYDlg::QXYTrendChartXYDlg(QWidget* parent)
    : QWidget(parent)
{
    build(ui);
    ScaledForm::hook(this);
}

// For a page that builds on this one: the form is the same, but the texts come from the given
// context and ScaledForm::hook is not called here.
QXYTrendChartXYDlg::QXYTrendChartXYDlg(QWidget* parent, WithoutScaling, const FormText& texts)
    : QWidget(parent)
{
    build(texts);
}

void QXYTrendChartXYDlg::build(const FormText& texts)
{
    setObjectName(QStringLiteral("QXYTrendChartXYDlg"));
    resize(584, 472);
    buildAxis(x, true, texts);
    buildAxis(y, false, texts);
    // Stays hidden until loadSettings or a click on one of the X check boxes shows it.
    x.marksGroup->hide();
    // The 0, 0 limits last only until the next statement puts those of data type 0 in their place.
    m_values = new NumberPatternValidator(
        QRegularExpression(QLatin1String(rangePattern())), 0, 0, 4, this);
    setValueLimits(0);
    for (QLineEdit* e : { x.min, y.min, x.max, y.max })
        e->setValidator(m_values);
    // Each pair starts at the widget where the pair before it ended, which makes one chain down
    // the X group and on into the Y group. x.showMarks is left out because it takes no focus. The
    // chain can be set only once both axes are built.
    setTabOrder(x.major, x.sub);
    setTabOrder(x.sub, x.fontSize);
    setTabOrder(x.fontSize, x.min);
    setTabOrder(x.min, x.max);
    setTabOrder(x.max, x.totalDigits);
    setTabOrder(x.totalDigits, x.fractional);
    setTabOrder(x.fractional, y.major);
    setTabOrder(y.major, y.sub);
    setTabOrder(y.sub, y.showMarks);
    setTabOrder(y.showMarks, y.fontSize);
    setTabOrder(y.fontSize, y.min);
    setTabOrder(y.min, y.max);
    setTabOrder(y.max, y.totalDigits);
    setTabOrder(y.totalDigits, y.fractional);
}

// The parameter `ui` hides the file's own text object of that name, so the texts follow the
// caller's context. Object names differ between the axes; the Axis members they are stored in do
// not.
void QXYTrendChartXYDlg::buildAxis(Axis& a, bool isX, const FormText& ui)
{
    const auto n = [isX](const char* xName, const char* yName) { return isX ? xName : yName; };
    // The Y group ends inside the tab page that shows the form.
    a.group = place<QGroupBox>(
        this, n("groupBox", "groupBox_2"), isX ? 10 : 300, 10, isX ? 281 : 267, 451);
    a.group->setTitle(ui(isX ? "X轴" : "Y轴"));
    QGroupBox* g = a.group;
    a.showTicks = place<QCheckBox>(g, n("X_Show_Ticks", "Y_Show_Ticks"), 15, 25, 110, 20);
    a.showTicks->setText(ui("显示刻度"));
    a.showGrid = place<QCheckBox>(g, n("X_Show_Y_Axis", "Y_Show_X_Axis"), 130, 25, 136, 20);
    a.showGrid->setText(ui(isX ? "显示Y轴曲线" : "显示X轴曲线"));
    a.axisLabel = label(g, n("label", "label_6"), 15, 60, 111, 23, ui("轴/刻度颜色："));
    a.axisColor = place<QPushButton>(g, n("X_Axis_Color", "Y_Axis_Color"), 130, 60, 61, 23);
    a.gridLabel = label(g, n("label_2", "label_7"), 15, 95, 111, 23, ui("格 线 颜 色："));
    a.gridColor = place<QPushButton>(g, n("X_Grid_Color", "Y_Grid_Color"), 130, 95, 61, 23);
    a.majorLabel = label(g, n("label_3", "label_8"), 15, 130, 111, 23, ui("主 分 隔 数："));
    a.major = place<QSpinBox>(g, n("X_Major", "Y_Major"), 130, 130, 61, 23);
    // A spin box moves a value outside its range to the nearest end: a loaded major count of 12
    // shows as 10 and is saved as 10. The same holds for the other spin boxes below.
    a.major->setRange(3, 10);
    a.major->setValue(4);
    a.subLabel = label(g, n("label_4", "label_9"), 15, 165, 111, 23, ui("次 分 隔 数："));
    a.sub = place<QSpinBox>(g, n("X_Sub", "Y_Sub"), 130, 165, 61, 23);
    a.sub->setRange(1, 3);
    a.sub->setValue(2);
    a.showMarks = place<QCheckBox>(g, n("X_If_Show_Marks", "Y_If_Show_Marks"), 15, 200, 200, 20);
    a.showMarks->setText(ui("显示刻度标示"));
    for (QCheckBox* c : { a.showTicks, a.showGrid, a.showMarks }) {
        c->setChecked(true);
        c->setFocusPolicy(Qt::NoFocus);
    }
    // Of the three boxes only the Y marks box can be reached with Tab; build places it between
    // y.sub and y.fontSize.
    if (!isX)
        a.showMarks->setFocusPolicy(Qt::StrongFocus);
    for (QPushButton* b : { a.axisColor, a.gridColor })
        b->setFocusPolicy(Qt::NoFocus);

    a.marksGroup = place<QGroupBox>(g, n("groupBox_3", "groupBox_4"), 10, 230, 254, 205);
    QGroupBox* m = a.marksGroup;
    a.fontLabel = label(m, n("label_19", "label_10"), 10, 20, 101, 23, ui("字体大小："));
    a.fontSize = place<QComboBox>(m, n("X_Font_Size", "Y_Font_Size"), 120, 20, 111, 23);
    TrendPageTools::fillFontSizes(a.fontSize);
    QLabel* minLabel = label(m, n("label_15", "label_22"), 10, 55, 101, 23, ui("最 小 值："));
    a.min = place<QLineEdit>(m, n("X_Min", "Y_Min"), 120, 55, 111, 23);
    a.min->setText(QStringLiteral("0"));
    QLabel* maxLabel = label(m, n("label_17", "label_21"), 10, 90, 101, 23, ui("最 大 值："));
    a.max = place<QLineEdit>(m, n("X_Max", "Y_Max"), 120, 90, 111, 23);
    a.max->setText(QStringLiteral("1000"));
    QLabel* digitsLabel = label(m, n("label_16", "label_20"), 10, 125, 101, 23, ui("总 位 数："));
    a.totalDigits = place<QSpinBox>(m, n("X_TotalDigits", "Y_TotalDigits"), 120, 125, 61, 23);
    a.totalDigits->setRange(1, 10);
    a.totalDigits->setValue(isX ? 2 : 4);
    a.fractionLabel = label(m, n("label_18", "label_23"), 10, 157, 101, 30, ui("小数位数："));
    a.fractional = place<QSpinBox>(m, n("X_Fractional", "Y_Fractional"), 120, 160, 61, 23);
    a.fractional->setRange(0, 3);
    a.fractional->setValue(isX ? 2 : 0);
    // Everything in the marks group except the font size row, which therefore stays when
    // hideXRange hides the rest.
    a.rangeWidgets = { minLabel, a.min, maxLabel, a.max, digitsLabel, a.totalDigits,
        a.fractionLabel, a.fractional };

    // `a` is a member of the page, x or y, so the captured reference lasts as long as the page
    // that receives the clicks. clicked is sent for the user's clicks, not for setChecked.
    connect(a.showMarks, &QCheckBox::clicked, this, [this, &a](bool on) { marksClicked(a, on); });
    connect(a.showTicks, &QCheckBox::clicked, this, [this, &a](bool on) { ticksClicked(a, on); });
    connect(a.showGrid, &QCheckBox::clicked, this, [this, &a](bool on) { gridClicked(a, on); });
    for (QPushButton* b : { a.axisColor, a.gridColor })
        connect(b, &QPushButton::clicked, this, [this, b] { ColourSwatch::choose(b, this); });
}

// Hides the widgets one by one and not their group: a child hidden on its own stays hidden when
// the group is shown again, so a later marksClicked brings back the font size row alone.
void QXYTrendChartXYDlg::hideXRange()
{
    for (QWidget* w : std::as_const(x.rangeWidgets))
        w->hide();
}

void QXYTrendChartXYDlg::marksClicked(Axis& a, bool shown)
{
    a.marksGroup->setVisible(shown);
}

namespace {

// The widgets that ticks and grid share, wanted while at least one of the two is on. The marks
// group is not among them, as it also depends on showMarks.
QList<QWidget*> markWidgets(const QXYTrendChartXYDlg::Axis& a)
{
    return { a.majorLabel, a.major, a.subLabel, a.sub, a.showMarks };
}

} // namespace

// Only visibility changes. showMarks keeps its check mark, so the marks group returns as it was
// when ticks or grid is switched on again.
void QXYTrendChartXYDlg::hideAll(Axis& a)
{
    const QList<QWidget*> own { a.axisLabel, a.axisColor, a.gridLabel, a.gridColor };
    for (QWidget* w : markWidgets(a) + own)
        w->hide();
    marksClicked(a, false);
}

// The rule behind both the ticks and the grid box. `label` and `colour` are the clicked part's own
// row; `other` is the opposite check box, whose present state tells whether the shared widgets are
// still needed.
void QXYTrendChartXYDlg::partClicked(
    Axis& a, bool checked, QWidget* label, QWidget* colour, QCheckBox* other)
{
    if (checked) {
        for (QWidget* w : markWidgets(a) + QList<QWidget*> { label, colour })
            w->show();
        // Showing the shared widgets must not open the marks group when its own box is off.
        marksClicked(a, a.showMarks->isChecked());
        return;
    }
    // Ticks switched off with the grid still on removes just the axis colour row. With the grid
    // off too, hideAll leaves only the ticks and grid boxes in the group.
    if (!other->isChecked())
        hideAll(a);
    label->hide();
    colour->hide();
}

void QXYTrendChartXYDlg::ticksClicked(Axis& a, bool checked)
{
    partClicked(a, checked, a.axisLabel, a.axisColor, a.showGrid);
}

void QXYTrendChartXYDlg::gridClicked(Axis& a, bool checked)
{
    partClicked(a, checked, a.gridLabel, a.gridColor, a.showTicks);
}

void QXYTrendChartXYDlg::loadSettings(const TrendAxisSettings& s)
{
    x.marksGroup->hide();
    const auto load = [this](Axis& a, bool ticks, bool grid, const QColor& axisColour,
                          const QColor& gridColour, int major, int sub, bool marks, int font,
                          double min, double max, bool sixDigits, int digits, int fraction) {
        // setChecked does not send clicked, so the boxes change here without touching visibility.
        a.showTicks->setChecked(ticks);
        a.showGrid->setChecked(grid);
        ColourSwatch::show(a.axisColor, axisColour);
        ColourSwatch::show(a.gridColor, gridColour);
        a.major->setValue(major);
        a.sub->setValue(sub);
        a.showMarks->setChecked(marks);
        marksClicked(a, marks);
        TrendPageTools::selectFontSize(a.fontSize, font);
        // X limits are written with six significant digits, so 1234567 becomes 1.23457e+06; Y
        // limits go through fourDecimals.
        const auto shown = [sixDigits](double v) {
            return sixDigits ? QString::number(v, 'g', 6) : TrendPageTools::fourDecimals(v);
        };
        // The text may be rounded, so the exact number is handed over with it.
        a.shownMin.show(a.min, shown(min), min);
        a.shownMax.show(a.max, shown(max), max);
        a.totalDigits->setValue(digits);
        a.fractional->setValue(fraction);
    };
    load(y, s.yShowTicks, s.yShowXAxis, s.yAxisColor, s.yGridColor, s.yMajor, s.ySub, s.yShowMarks,
        s.yFontSize, s.yMin, s.yMax, false, s.yTotalDigits, s.yFractional);
    load(x, s.xShowTicks, s.xShowYAxis, s.xAxisColor, s.xGridColor, s.xMajor, s.xSub, s.xShowMarks,
        s.xFontSize, s.xMin, s.xMax, true, s.xTotalDigits, s.xFractional);
    // Run only after all the boxes are set, because each rule reads the opposite box. With ticks
    // on and grid off, ticksClicked shows the shared widgets and gridClicked then hides just the
    // grid colour row; with both off, everything below the two boxes goes.
    ticksClicked(x, x.showTicks->isChecked());
    gridClicked(x, x.showGrid->isChecked());
    gridClicked(y, y.showGrid->isChecked());
    ticksClicked(y, y.showTicks->isChecked());
}

void QXYTrendChartXYDlg::saveSettings(TrendAxisSettings& s) const
{
    s.xShowTicks = x.showTicks->isChecked();
    // Each group's grid box is stored under the other axis's name: xShowYAxis here, yShowXAxis for
    // the Y group, as in loadSettings.
    s.xShowYAxis = x.showGrid->isChecked();
    s.xAxisColor = ColourSwatch::colour(x.axisColor);
    s.xGridColor = ColourSwatch::colour(x.gridColor);
    // Narrowing to qint16 loses nothing here or below, as no spin box on the page goes above 10.
    s.xMajor = qint16(x.major->value());
    s.xSub = qint16(x.sub->value());
    s.xShowMarks = x.showMarks->isChecked();
    s.xFontSize = TrendPageTools::fontSize(x.fontSize);
    // Read through the same object that was given the exact number on loading, not by converting
    // the text here.
    s.xMin = x.shownMin.read(x.min);
    s.xMax = x.shownMax.read(x.max);
    s.xTotalDigits = qint16(x.totalDigits->value());
    s.xFractional = qint16(x.fractional->value());
    s.yShowTicks = y.showTicks->isChecked();
    s.yShowXAxis = y.showGrid->isChecked();
    s.yAxisColor = ColourSwatch::colour(y.axisColor);
    s.yGridColor = ColourSwatch::colour(y.gridColor);
    s.yMajor = qint16(y.major->value());
    s.ySub = qint16(y.sub->value());
    s.yShowMarks = y.showMarks->isChecked();
    s.yFontSize = TrendPageTools::fontSize(y.fontSize);
    s.yMin = y.shownMin.read(y.min);
    s.yMax = y.shownMax.read(y.max);
    s.yTotalDigits = qint16(y.totalDigits->value());
    s.yFractional = qint16(y.fractional->value());
}
