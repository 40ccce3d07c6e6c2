/*
 * Edits the meter form's data type, monitored address, display range, direction and transparency,
 * and owns the scene with the live dial. The dial settings are the shared state: this page's
 * handlers change some of them, the dialog writes the others from the colour page, and
 * rebuildPreview turns them into a new item. m_loaded holds the handlers back until loadItem has
 * filled the controls, and loadItem itself builds the first preview. checkAndSave tests the
 * entries before it writes to the record.
 */
#include "controls/chart/qchartmeter.h"

#include "controls/chart/chartitem.h"
#include "controls/common/scaledform.h"
#include "editor/formtools.h"
#include "items/itemids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace FormTools;
using namespace ChartPages;

// The page's form texts; messages and titles set in code are picked by language.
static const FormText ui("QChartMeter");

// The dial of a meter that has no record yet. The shape given to applyDialShape has to be the one
// in nDialShape, and the values must agree with those the colour page's loadItem sets for a new
// meter.
MeterDialSettings newMeterDial()
{
    MeterDialSettings s;
    s.bShowValues = true;
    s.bShowAxis = true;
    s.nDialShape = 1;
    s.nPointerType = 1;
    s.nDirection = 0;
    s.nMainDivisions = 4;
    s.nSubDivisions = 2;
    MeterDial::applyDialShape(s, 1);
    s.dMaximum = 100;
    s.dMinimum = 0;
    s.sPointerColor = QStringLiteral("255+0+0");
    s.sBackColor = QStringLiteral("0+255+255");
    s.sScaleColor = QStringLiteral("255+0+0");
    return s;
}

QChartMeter::QChartMeter(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QChartMeter"));
    resize(601, 428);
    forms = addFormButtons(this, 2, ui);
    // Only the buttons of the two other forms are connected; a click on the meter's own button
    // changes nothing.
    connect(forms.bar, &QRadioButton::clicked, this, &QChartMeter::commonclick);
    connect(forms.ring, &QRadioButton::clicked, this, &QChartMeter::donutclick);

    auto* data = place<QGroupBox>(this, "groupBox_3", 20, 120, 281, 101);
    data->setTitle(ui("数据属性"));
    label(data, "label_26", 10, 30, 101, 20, ui("数据类型："), true);
    datatype_comboBox = place<QComboBox>(data, "datatype_comboBox", 120, 30, 146, 22);
    // The position in the list is stored as the record's data type.
    fillDataTypes(datatype_comboBox, ui);
    label(data, "label_25", 10, 65, 101, 20, ui("监控字地址："), true);
    Monitor_Address = place<QLineEdit>(data, "Monitor_Address", 120, 65, 121, 20);
    Monitor_Address_EntryBtn = addressButton(data, "Monitor_Address_EntryBtn", 245, 63, 21, 23);

    auto* direction = place<QGroupBox>(this, "groupBox_4", 320, 120, 261, 101);
    direction->setTitle(ui("方向"));
    label(direction, "label_6", 10, 30, 81, 20, ui("显示方向："), true);
    direction_comboBox_2 = place<QComboBox>(direction, "direction_comboBox_2", 100, 30, 141, 22);
    // Position 0, clockwise, is stored as 8 and position 1, counterclockwise, as 7; loadItem and
    // checkAndSave convert between the two.
    fill(direction_comboBox_2, ui({ "顺时针", "逆时针" }));

    auto* range = place<QGroupBox>(this, "groupBox", 20, 230, 281, 101);
    range->setTitle(ui("显示范围"));
    label(range, "label_30", 10, 30, 101, 20, ui("最小值："), true);
    min_spinBox = place<QLineEdit>(range, "min_spinBox", 120, 30, 141, 20);
    label(range, "label_29", 10, 65, 101, 20, ui("最大值："), true);
    max_spinBox = place<QLineEdit>(range, "max_spinBox", 120, 65, 141, 20);

    Transp_checkBox = place<QCheckBox>(this, "Transp_checkBox", 340, 240, 221, 20);
    Transp_checkBox->setText(ui("背景透明"));

    // A new meter keeps this address, as loadItem sets the field only from an existing chart.
    Monitor_Address->setText(AddrInfo::defaultAddress(1));
    // The scene is a child of the page and deletes the items still in it. A dial handed out as the
    // result has to be taken out of the scene before the page is destroyed.
    m_scene = new QGraphicsScene(this);
    dial = newMeterDial();

    connect(
        datatype_comboBox, &QComboBox::currentIndexChanged, this, &QChartMeter::dataTypeChanged);
    connect(direction_comboBox_2, &QComboBox::currentIndexChanged, this,
        &QChartMeter::directionChanged);
    // editingFinished comes when the user presses Enter or leaves the field, so the dial is not
    // rebuilt at each keystroke, nor by setText.
    connect(min_spinBox, &QLineEdit::editingFinished, this,
        [this] { rangeEdited(min_spinBox, dial.dMinimum); });
    connect(max_spinBox, &QLineEdit::editingFinished, this,
        [this] { rangeEdited(max_spinBox, dial.dMaximum); });
    connect(Transp_checkBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (!m_loaded)
            return;
        transparent = checked;
        rebuildPreview();
    });
    connect(Monitor_Address_EntryBtn, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_monitor, Monitor_Address, 1); });
    ScaledForm::hook(this, nullptr, 0x17f, { forms.line });
}

// Fits the range fields to a data type. An index without a table entry leaves them as they are.
// While loading, only the validators are set, so the limits from the record stay; later, a change
// of type replaces both limits with the full range of the new type.
void QChartMeter::dataTypeChanged(int index)
{
    const DataTypeRange* t = dataType(index);
    if (!t)
        return;
    setRangeValidator(min_spinBox, index);
    setRangeValidator(max_spinBox, index);
    if (!m_loaded)
        return;
    min_spinBox->setText(QLatin1String(t->minimumText));
    max_spinBox->setText(QLatin1String(t->maximumText));
}

// value refers to the dial's minimum or maximum, and edit tells which of the two ShownNumber
// members belongs to the field. The caller must pass a matching pair.
void QChartMeter::rangeEdited(QLineEdit* edit, double& value)
{
    if (!m_loaded)
        return;
    value = (edit == min_spinBox ? m_shownMin : m_shownMax).read(edit);
    rebuildPreview();
}

void QChartMeter::directionChanged(int index)
{
    if (!m_loaded)
        return;
    dial.nDirection = index;
    rebuildPreview();
}

// Only the last dial stays: it is the one the dialog may hand out.
void QChartMeter::rebuildPreview()
{
    if (m_preview) {
        // Taking the item out of the scene returns its ownership to this page, so it can be
        // deleted here. A pointer to an earlier preview is invalid from then on.
        m_scene->removeItem(m_preview);
        delete m_preview;
    }
    m_preview = MeterDial::buildMeterItem(dial, transparent, scaleFontSize);
    m_preview->setData(ItemIds::NameKey, sName);
    m_scene->addItem(m_preview);
}

// Fills the dial and the controls from the chart's record, or with a new meter's values when item
// is null. The handlers that the control changes set off return early, because m_loaded is still
// false on the first load.
void QChartMeter::loadItem(ChartItem* item)
{
    if (item) {
        const ChartMeterAttr& r = item->meterAttr;
        sName = item->data(ItemIds::NameKey).toString();
        // 8 is clockwise; every other stored value opens as counterclockwise.
        dial.nDirection = r.nDirection == 8 ? 0 : 1;
        // Within the colour page's ranges, as that page shows and saves
        // them: the dial draws main times sub ticks.
        dial.nSubDivisions = r.bShowSubScale ? qBound(2, int(r.nSubScale), 5) : 0;
        dial.bShowValues = r.bShowValues != 0;
        dial.nDialShape = r.nDialShape;
        dial.nPointerType = r.nPointerType;
        // A stored 0 becomes 2 and a stored 30 becomes 20.
        dial.nMainDivisions = qBound(2, int(r.nMainScale), 20);
        dial.dMaximum = r.dMax;
        dial.dMinimum = r.dMin;
        // The stored angles are taken as they are. applyDialShape is not called here, so opening a
        // chart does not recompute them from its shape.
        dial.nCircleStart = r.nCircleStart;
        dial.nCircleSpan = r.nCircleSpan;
        dial.nScaleStart = r.nScaleStart;
        dial.nScaleSpan = r.nScaleSpan;
        dial.bShowAxis = r.bShowAxis != 0;
        scaleFontSize = r.nFontSize;
        Monitor_Address->setText(r.monitorAddr.sText);
        // A type outside the list is brought to the nearest end, so a stored 9 shows as type 6 and
        // is saved as 6.
        datatype_comboBox->setCurrentIndex(qBound(0, int(r.nDataType), 6));
        Transp_checkBox->setChecked(r.nTransparent != 0);
        m_shownMin.show(min_spinBox, r.sMin, r.dMin);
        m_shownMax.show(max_spinBox, r.sMax, r.dMax);
        direction_comboBox_2->setCurrentIndex(dial.nDirection);
        transparent = r.nTransparent != 0;
        dial.sPointerColor = r.sPointerColor;
        dial.sBackColor = r.sBackColor;
        dial.sScaleColor = r.sScaleColor;
    } else {
        // The same range as the 0 to 100 of newMeterDial, so the fields and the first preview
        // agree.
        min_spinBox->setText(QStringLiteral("0"));
        max_spinBox->setText(QStringLiteral("100"));
        Transp_checkBox->setChecked(false);
        transparent = false;
        dial = newMeterDial();
        sName = QStringLiteral("001");
        // The font size the new meter's record stores.
        scaleFontSize = 12;
        direction_comboBox_2->setCurrentIndex(0);
        datatype_comboBox->setCurrentIndex(2);
    }
    // Called directly because the combo sends no signal when the index it is given is already the
    // current one, and the validators would then be missing. It has to come before m_loaded is
    // set, or the limits just loaded would be overwritten by those of the type.
    dataTypeChanged(datatype_comboBox->currentIndex());
    m_loaded = true;
    // Builds the first preview. It must come after m_loaded is set, since directionChanged does
    // nothing before that.
    directionChanged(direction_comboBox_2->currentIndex());
}

// All tests come before the first write to r, so a refused entry leaves the dialog's record
// unchanged. The number of words the address must cover depends on the chosen data type.
bool QChartMeter::checkAndSave(ChartMeterAttr& r)
{
    if (!checkAddress(this, m_monitor, Monitor_Address, "Write address", "写入地址", 1,
            ChartItem::wordsOf(datatype_comboBox->currentIndex()))) {
        Monitor_Address->selectAll();
        return false;
    }
    if (!m_shownMin.passes(min_spinBox)) {
        refuse(this, min_spinBox, "Display range minimum value format error",
            "显示范围最小值格式错误");
        return false;
    }
    if (!m_shownMax.passes(max_spinBox)) {
        refuse(this, max_spinBox, "Display range maximum value format error",
            "显示范围最大值格式错误");
        return false;
    }
    const double low = m_shownMin.read(min_spinBox);
    const double high = m_shownMax.read(max_spinBox);
    // Equal limits pass: 50 and 50 are accepted, while 60 and 50 are refused.
    if (low > high) {
        refuse(this, min_spinBox,
            "The minimum value of the display range is greater than the maximum value",
            "显示范围最小值大于最大值");
        return false;
    }
    r.monitorAddr = m_monitor;
    r.sMonitorAddr = Monitor_Address->text();
    r.nDataType = qint16(datatype_comboBox->currentIndex());
    // Each limit is stored both as typed and as a number; loadItem needs the two together to show
    // the field again.
    r.sMin = min_spinBox->text();
    r.sMax = max_spinBox->text();
    r.dMin = low;
    // The colour page, saved after this one, writes this count and the next flag again from its
    // own controls.
    r.nMainScale = qint16(dial.nMainDivisions);
    r.bShowValues = dial.bShowValues ? 1 : 0;
    r.dMax = high;
    r.nDirection = direction_comboBox_2->currentIndex() == 0 ? 8 : 7;
    r.nTransparent = Transp_checkBox->isChecked() ? 1 : 0;
    // The angles have no controls on this page. They go back as the dial holds them, either from
    // the record or from the shape applied last.
    r.nCircleStart = qint16(dial.nCircleStart);
    r.nCircleSpan = qint16(dial.nCircleSpan);
    r.nScaleStart = qint16(dial.nScaleStart);
    r.nScaleSpan = qint16(dial.nScaleSpan);
    return true;
}
