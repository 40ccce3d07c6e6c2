/*
 * Holds the meter form's colours, pointer type, dial shape and scale settings, and reports changes
 * to them by signal. A control's handler updates the matching public value and emits one of four
 * signals, on which the listener reads the values back from this page. The m_ready flag silences
 * those signals until loadItem has filled the controls, so loadItem must run before the page can
 * report anything. checkAndSave reads the controls, not the public values, into the meter record.
 */
#include "controls/chart/qchartmecolor.h"

#include "controls/chart/chartitem.h"
#include "controls/chart/chartpagesupport.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "editor/formtools.h"
#include "items/itemhandle.h"
#include "items/itemids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

using namespace FormTools;

// The page's form texts; messages and titles set in code are picked by language.
static const FormText ui("QChartMeColor");

QChartMeColor::QChartMeColor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QChartMeColor"));
    resize(607, 322);
    auto* colours = place<QGroupBox>(this, "groupBox", 20, 10, 261, 111);
    colours->setTitle(ui("颜色"));
    label(colours, "label", 5, 30, 90, 20, ui("显示颜色："), true);
    m_showcolorbtn = place<QPushButton>(colours, "m_showcolorbtn", 100, 30, 141, 23);
    label(colours, "label_2", 5, 70, 90, 20, ui("背景颜色："), true);
    m_backcolorbtn = place<QPushButton>(colours, "m_backcolorbtn", 100, 70, 141, 23);
    // Wide enough for the longest dial shape name.
    auto* other = place<QGroupBox>(this, "groupBox_2", 295, 10, 300, 111);
    other->setTitle(ui("其他"));
    label(other, "m_PointTypelabel", 10, 30, 61, 21, ui("指针类型："), true);
    m_PointTypecbBox = place<QComboBox>(other, "m_PointTypecbBox", 75, 30, 171, 22);
    // The position in this list is the pointer type that is kept and passed to the dial, so the
    // order of the entries must not change. The default, 1, is the thick line.
    fill(m_PointTypecbBox, ui({ "细直线", "粗直线", "菱形", "三角形" }));
    label(other, "m_PointTypelabel_2", 10, 70, 61, 21, ui("形状："), true);
    m_load_shape = place<QComboBox>(other, "m_load_shape", 75, 70, 225, 22);
    // The position is the dial shape number in the same way: 1, the default, is the full circle
    // with the pointer up.
    fill(
        m_load_shape, ui({ "半圆指针向上", "全圆指针向上", "全圆指针向下", "四分之三圆指针向上" }));
    auto* primary = place<QGroupBox>(this, "groupBox_3", 20, 150, 261, 141);
    primary->setTitle(ui("显示主刻度"));
    label(primary, "label_4", 5, 30, 111, 30, ui("主刻度分割数："));
    m_mainScaleSpBox = place<QSpinBox>(primary, "m_mainScaleSpBox", 120, 30, 131, 30);
    // The meter page's loadItem clamps the stored count to the same 2 to 20. If the limits differ,
    // the preview and this box disagree.
    m_mainScaleSpBox->setRange(2, 20);
    m_ShowScalevalueCkBox = place<QCheckBox>(primary, "m_ShowScalevalueCkBox", 8, 70, 125, 20);
    m_ShowScalevalueCkBox->setText(ui("显示刻度值"));
    m_ShowScalevalueCkBox->setChecked(true);
    checkBox_axis = place<QCheckBox>(primary, "checkBox_axis", 135, 70, 121, 17);
    checkBox_axis->setText(ui("显示刻度轴"));
    checkBox_axis->setChecked(true);
    label(primary, "label_6", 5, 100, 111, 30, ui("刻度字体大小："));
    m_FontSizeSpBox = place<QSpinBox>(primary, "m_FontSizeSpBox", 120, 100, 131, 30);
    m_FontSizeSpBox->setRange(5, 100);
    m_FontSizeSpBox->setValue(12);
    label(this, "label_3", 310, 160, 101, 21, ui("标尺颜色："));
    m_ScaleColorBtn = place<QPushButton>(this, "m_ScaleColorBtn", 420, 160, 151, 23);
    m_SubSgroupBox = place<QGroupBox>(this, "m_SubSgroupBox", 300, 190, 291, 71);
    m_SubSgroupBox->setTitle(ui("显示次刻度"));
    m_SubSgroupBox->setCheckable(true);
    m_SubSgroupBox->setChecked(true);
    label(m_SubSgroupBox, "label_5", 5, 23, 111, 30, ui("次刻度分割数："));
    m_subScaleSpinBox = place<QSpinBox>(m_SubSgroupBox, "m_subScaleSpinBox", 120, 23, 151, 30);
    // These limits, too, are repeated in the meter page's loadItem.
    m_subScaleSpinBox->setRange(2, 5);

    // Colours travel as text with red, green and blue joined by plus signs, so this is the same
    // red as the swatch in the next line.
    pointerColorText = QStringLiteral("255+0+0");
    ColourSwatch::show(m_ScaleColorBtn, QColor(255, 0, 0));

    const std::pair<QPushButton*, void (QChartMeColor::*)(const QColor&)> buttons[] = {
        { m_showcolorbtn, &QChartMeColor::setshowcolorbtnColor },
        { m_backcolorbtn, &QChartMeColor::setbackcolorbtnColor },
        { m_ScaleColorBtn, &QChartMeColor::setScalebtnColor },
    };
    // The setter is captured as a copy under its own name, since a structured binding cannot be
    // captured directly before C++20.
    for (const auto& [button, set] : buttons)
        ChartPages::onColourClicked(
            this, button, [this, set = set](const QColor& c) { (this->*set)(c); });
    connect(m_PointTypecbBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        pointerType = index;
        changed();
    });
    connect(m_load_shape, &QComboBox::currentIndexChanged, this, &QChartMeColor::shapeChanged);
    // clicked comes only from the user, not from setChecked, so this handler needs no test of
    // m_ready. The combo and spin box signals below and above do fire when code sets a value.
    connect(checkBox_axis, &QCheckBox::clicked, this, [this](bool checked) {
        scaleAxis = checked;
        emit reDrawMeter();
    });
    connect(m_FontSizeSpBox, &QSpinBox::valueChanged, this, [this](int size) {
        scaleFontSize = size;
        changed();
    });
    connect(m_mainScaleSpBox, &QSpinBox::valueChanged, this, &QChartMeColor::changed);
    connect(m_subScaleSpinBox, &QSpinBox::valueChanged, this, &QChartMeColor::changed);
    connect(m_SubSgroupBox, &QGroupBox::clicked, this, &QChartMeColor::changed);
    connect(m_ShowScalevalueCkBox, &QCheckBox::clicked, this, &QChartMeColor::changed);
    ScaledForm::hook(this);
}

// The common end of the scale handlers. While loadItem fills the controls it stays silent, as the
// dial would otherwise be rebuilt from half-loaded values.
void QChartMeColor::changed()
{
    if (m_ready)
        emit scalechange();
}

// During loading this returns at once and loadItem sets dialShape itself. Afterwards a new shape
// is sent first, and then both colours are set again to what their swatches show, so the dial
// receives them after the shape.
void QChartMeColor::shapeChanged(int index)
{
    if (!m_ready)
        return;
    dialShape = index;
    emit reDrawMeter();
    setbackcolorbtnColor(ColourSwatch::colour(m_backcolorbtn));
    setshowcolorbtnColor(ColourSwatch::colour(m_showcolorbtn));
}

void QChartMeColor::setshowcolorbtnColor(const QColor& colour)
{
    ColourSwatch::show(m_showcolorbtn, colour);
    // The text is taken from the swatch, not from the argument, so it matches what the button
    // shows.
    pointerColorText = ChartPages::colourText(ColourSwatch::colour(m_showcolorbtn));
    if (m_ready)
        emit SetMeterPointColor();
}

void QChartMeColor::setbackcolorbtnColor(const QColor& colour)
{
    ColourSwatch::show(m_backcolorbtn, colour);
    backColorText = ChartPages::colourText(ColourSwatch::colour(m_backcolorbtn));
    if (m_ready)
        emit SetMeterBackColor();
}

// No text is kept for the scale colour; scaleColorText reads the swatch whenever it is asked. The
// change is therefore reported as a scale change.
void QChartMeColor::setScalebtnColor(const QColor& colour)
{
    ColourSwatch::show(m_ScaleColorBtn, colour);
    changed();
}

bool QChartMeColor::showScaleValues() const
{
    return m_ShowScalevalueCkBox->isChecked();
}

int QChartMeColor::mainDivisions() const
{
    return m_mainScaleSpBox->value();
}

int QChartMeColor::subDivisions() const
{
    // The count in the box survives while the group is unchecked: with 3 in the box this gives 0,
    // and 3 again once the group is checked.
    return m_SubSgroupBox->isChecked() ? m_subScaleSpinBox->value() : 0;
}

QString QChartMeColor::scaleColorText() const
{
    return ChartPages::colourText(ColourSwatch::colour(m_ScaleColorBtn));
}

// Fills the controls from the chart's meter record, or with the values of a new meter when item is
// null. No signal goes out, because the meter page loads its dial from the same source by itself.
void QChartMeColor::loadItem(ChartItem* item)
{
    m_ready = false;
    if (item) {
        const ChartMeterAttr& r = item->meterAttr;
        m_name = item->data(ItemIds::NameKey).toString();
        // The swatches are set directly and the texts copied from the record, so the stored colour
        // text is kept exactly as it was.
        ColourSwatch::show(m_showcolorbtn, ItemHandle::colorFromText(r.sPointerColor));
        ColourSwatch::show(m_backcolorbtn, ItemHandle::colorFromText(r.sBackColor));
        pointerColorText = r.sPointerColor;
        backColorText = r.sBackColor;
        StoredChoice::select(m_PointTypecbBox, r.nPointerType);
        // Must follow the selection above, which can run the combo's handler and put the list
        // position into pointerType.
        pointerType = r.nPointerType;
        StoredChoice::select(m_load_shape, r.nDialShape);
        dialShape = r.nDialShape;
        m_ShowScalevalueCkBox->setChecked(r.bShowValues != 0);
        // The spin box limits the value: a stored 30 shows as 20, and 20 is what OK then saves.
        m_mainScaleSpBox->setValue(r.nMainScale);
        m_subScaleSpinBox->setValue(r.nSubScale);
        ColourSwatch::show(m_ScaleColorBtn, ItemHandle::colorFromText(r.sScaleColor));
        m_SubSgroupBox->setChecked(r.bShowSubScale != 0);
        m_FontSizeSpBox->setValue(r.nFontSize);
        checkBox_axis->setChecked(r.bShowAxis != 0);
        scaleAxis = r.bShowAxis != 0;
        // Set after the spin box for the same reason as pointerType: the box's handler writes this
        // value too.
        scaleFontSize = r.nFontSize;
    } else {
        m_name = QStringLiteral("001");
        pointerColorText = QStringLiteral("255+0+0");
        backColorText = QStringLiteral("0+255+255");
        ColourSwatch::show(m_showcolorbtn, QColor(255, 0, 0));
        ColourSwatch::show(m_backcolorbtn, QColor(0, 255, 255));
        // The new meter's values have to match newMeterDial on the meter page, which draws the
        // first preview without asking this page: 4 main and 2 secondary divisions, shape 1,
        // pointer 1 and the same three colours.
        m_mainScaleSpBox->setValue(4);
        m_subScaleSpinBox->setValue(2);
        m_load_shape->setCurrentIndex(1);
        m_PointTypecbBox->setCurrentIndex(1);
        dialShape = 1;
        pointerType = 1;
        scaleAxis = true;
        ColourSwatch::show(m_ScaleColorBtn, QColor(255, 0, 0));
        m_FontSizeSpBox->setValue(12);
        scaleFontSize = 12;
    }
    m_ready = true;
}

// Cannot refuse, since the controls limit their own values. The bool result lets the dialog chain
// it after the meter page's check.
bool QChartMeColor::checkAndSave(ChartMeterAttr& r)
{
    r.sPointerColor = ChartPages::colourText(ColourSwatch::colour(m_showcolorbtn));
    r.sBackColor = ChartPages::colourText(ColourSwatch::colour(m_backcolorbtn));
    r.nPointerType = StoredChoice::index(m_PointTypecbBox);
    r.bShowValues = m_ShowScalevalueCkBox->isChecked() ? 1 : 0;
    r.nMainScale = qint16(m_mainScaleSpBox->value());
    // The count is saved even while the secondary scale is hidden; the flag below records that.
    // With 3 and an unchecked group the record gets 3 and 0, so the 3 is back when the chart is
    // opened again.
    r.nSubScale = qint16(m_subScaleSpinBox->value());
    r.sScaleColor = scaleColorText();
    r.bShowSubScale = m_SubSgroupBox->isChecked() ? 1 : 0;
    r.nDialShape = StoredChoice::index(m_load_shape);
    r.nFontSize = qint16(m_FontSizeSpBox->value());
    r.bShowAxis = checkBox_axis->isChecked() ? 1 : 0;
    return true;
}
