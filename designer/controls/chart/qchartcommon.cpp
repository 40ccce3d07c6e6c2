/*
 * Edits what a bar chart measures: the monitored word and its data type, the source range as
 * constants or addresses, the display range and an optional midpoint for two-pole bars. loadItem
 * puts a chart's record, or the defaults for a new one, into the widgets, and checkAndSave
 * validates them and writes them back. The data type governs the validators of the number fields
 * and the word count used in the address checks. Once m_loaded is set, choosing another type
 * resets both ranges, and edits to the display range emit reDrawBar as long as minimum and maximum
 * are in order.
 */
#include "controls/chart/qchartcommon.h"

#include "controls/chart/chartitem.h"
#include "controls/common/scaledform.h"
#include "editor/formtools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

using namespace FormTools;
using namespace ChartPages;

// The page's form texts; messages and titles set in code are picked by language.
static const FormText ui("QChartCommon");

QChartCommon::QChartCommon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QChartCommon"));
    resize(601, 476);
    forms = addFormButtons(this, 0, ui);
    // Signal connected to signal: the page doesn't change form itself but passes the click on to
    // whoever listens.
    connect(forms.meter, &QRadioButton::clicked, this, &QChartCommon::meterclick);
    connect(forms.ring, &QRadioButton::clicked, this, &QChartCommon::donutclick);

    auto* data = place<QGroupBox>(this, "groupBox_4", 20, 120, 281, 101);
    data->setTitle(ui("数据属性"));
    label(data, "label_25", 10, 30, 101, 20, ui("监控字地址："), true);
    Monitor_Address = place<QLineEdit>(data, "Monitor_Address", 120, 30, 121, 20);
    Monitor_Address_EntryBtn = addressButton(data, "Monitor_Address_EntryBtn", 245, 28, 21, 23);
    label(data, "label_26", 10, 65, 101, 20, ui("  数据类型："), true);
    Date_type = place<QComboBox>(data, "Date_type", 120, 65, 146, 22);
    fillDataTypes(Date_type, ui);

    auto* show = place<QGroupBox>(this, "groupBox_2", 320, 120, 261, 101);
    show->setTitle(ui("显示范围"));
    label(show, "label_31", 10, 30, 81, 20, ui("最小值："), true);
    min_numEdit = place<QLineEdit>(show, "min_numEdit", 100, 30, 141, 20);
    label(show, "label_32", 10, 65, 81, 20, ui("最大值："), true);
    max_numEdit = place<QLineEdit>(show, "max_numEdit", 100, 65, 141, 20);

    auto* source = place<QGroupBox>(this, "groupBox", 20, 230, 561, 141);
    source->setTitle(ui("源范围"));
    label(source, "label_27", 10, 30, 101, 20, ui("范围类型："), true);
    range_Combox = place<QComboBox>(source, "range_Combox", 120, 30, 141, 22);
    fill(range_Combox, ui({ "常量", "地址" }));
    label(source, "label_30", 10, 70, 101, 20, ui("最小值："), true);
    min_Spinbox = place<QLineEdit>(source, "min_Spinbox", 120, 70, 141, 20);
    label(source, "label_29", 280, 70, 81, 20, ui("最大值："), true);
    max_Spinbox = place<QLineEdit>(source, "max_Spinbox", 370, 70, 141, 20);
    m_sMinlineEdit = place<QLineEdit>(source, "m_sMinlineEdit", 120, 105, 121, 20);
    m_minAddress_EntryBtn = addressButton(source, "m_minAddress_EntryBtn", 245, 103, 21, 23);
    m_sMaxlineEdit = place<QLineEdit>(source, "m_sMaxlineEdit", 370, 105, 121, 20);
    m_maxAddress_EntryBtn = addressButton(source, "m_maxAddress_EntryBtn", 495, 103, 21, 23);

    twopoles_checkBox = place<QCheckBox>(this, "twopoles_checkBox", 40, 390, 131, 20);
    twopoles_checkBox->setText(ui("两极柱"));
    label(this, "label", 180, 390, 61, 20, ui("中点:"), true);
    twopoles_numEdit = place<QLineEdit>(this, "twopoles_numEdit", 250, 390, 141, 20);

    // These defaults stay visible for a new chart, since loadItem without an item doesn't touch
    // the address fields.
    const QString word = AddrInfo::defaultAddress(1);
    Monitor_Address->setText(word);
    m_sMaxlineEdit->setText(word);
    m_sMinlineEdit->setText(word);

    // Connected after the lists are filled, so filling them runs neither handler; loadItem calls
    // both itself to set the initial state.
    connect(Date_type, &QComboBox::currentIndexChanged, this, &QChartCommon::dataTypeChanged);
    connect(range_Combox, &QComboBox::currentIndexChanged, this, &QChartCommon::rangeTypeChanged);
    connect(min_numEdit, &QLineEdit::textChanged, this, &QChartCommon::displayRangeEdited);
    connect(max_numEdit, &QLineEdit::textChanged, this, &QChartCommon::displayRangeEdited);
    connect(twopoles_checkBox, &QCheckBox::clicked, this, &QChartCommon::twoPolesClicked);
    // Each address button works on a fixed pair of AddrInfo and line edit. checkAndSave has to
    // pass the same pairs to checkAddress.
    connect(Monitor_Address_EntryBtn, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_monitor, Monitor_Address, 1); });
    connect(m_minAddress_EntryBtn, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_sourceMin, m_sMinlineEdit, 1); });
    connect(m_maxAddress_EntryBtn, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_sourceMax, m_sMaxlineEdit, 1); });
    ScaledForm::hook(this, nullptr, 0x17f, { forms.line });
}

void QChartCommon::dataTypeChanged(int index)
{
    const DataTypeRange* t = dataType(index);
    if (!t)
        return;
    // The validators are replaced even before the page is loaded, whereas the texts below are
    // reset only afterwards. The midpoint gets a new validator but keeps its text.
    for (QLineEdit* e : { max_Spinbox, min_Spinbox, twopoles_numEdit, min_numEdit, max_numEdit })
        setRangeValidator(e, index);
    if (!m_loaded)
        return;
    max_Spinbox->setText(QLatin1String(t->maximumText));
    min_Spinbox->setText(QLatin1String(t->minimumText));
    // Setting the two display fields runs displayRangeEdited for each text that changes, so one
    // change of type can emit reDrawBar twice.
    min_numEdit->setText(QLatin1String(t->minimumText));
    max_numEdit->setText(QLatin1String(t->maximumText));
}

void QChartCommon::rangeTypeChanged(int index)
{
    // Other values, such as -1 for an empty selection, leave the fields as they are.
    if (index != 0 && index != 1)
        return;
    const bool constants = index == 0;
    min_Spinbox->setEnabled(constants);
    max_Spinbox->setEnabled(constants);
    for (QWidget* w : std::initializer_list<QWidget*> {
             m_sMinlineEdit, m_sMaxlineEdit, m_minAddress_EntryBtn, m_maxAddress_EntryBtn })
        w->setEnabled(!constants);
}

void QChartCommon::displayRangeEdited()
{
    if (!m_loaded)
        return;
    // Holds back the half-typed states: with a minimum of 20, typing 100 as the maximum passes
    // through 1 and 10 without a signal and emits at 100. Equal limits are accepted.
    if (numberOf(min_numEdit->text()) <= numberOf(max_numEdit->text()))
        emit reDrawBar();
}

// Runs on user clicks only, since setChecked doesn't emit clicked. A midpoint already entered is
// kept; an empty one is filled with the middle of the display range.
void QChartCommon::twoPolesClicked(bool checked)
{
    twopoles_numEdit->setEnabled(checked);
    if (!twopoles_numEdit->text().isEmpty())
        return;
    // Truncated towards zero: 0 and 5 give 2, -5 and 0 give -2.
    const double middle
        = std::trunc((numberOf(max_numEdit->text()) + numberOf(min_numEdit->text())) * 0.5);
    twopoles_numEdit->setText(QString::number(middle, 'g', 10));
}

// Hands out the display range as it stands in the fields, with no check of order or format, so
// during typing min can be above max.
void QChartCommon::onGetdataRange(double& min, double& max)
{
    min = numberOf(min_numEdit->text());
    max = numberOf(max_numEdit->text());
}

void QChartCommon::loadItem(ChartItem* item)
{
    if (item) {
        const ChartCommonAttr& r = item->commonAttr;
        Monitor_Address->setText(r.monitorAddr.sText);
        // Clamped to the indexes 0 to 6; a stored 9 would select 6.
        Date_type->setCurrentIndex(qBound(0, int(r.nDataType), 6));
        range_Combox->setCurrentIndex(r.nRangeType != 0 ? 1 : 0);
        // Called directly because the list emits nothing when it already stands at the wanted
        // index, and the enabled states would then not be set.
        rangeTypeChanged(r.nRangeType);
        if (r.nRangeType != 0) {
            // In address mode sSourceMin and sSourceMax hold address texts, as checkAndSave stores
            // them, so the constant fields get 0 and 100 instead.
            min_Spinbox->setText(QStringLiteral("0"));
            max_Spinbox->setText(QStringLiteral("100"));
            m_sMinlineEdit->setText(r.sourceMinAddr.sText);
            m_sMaxlineEdit->setText(r.sourceMaxAddr.sText);
        } else {
            min_Spinbox->setText(r.sSourceMin);
            max_Spinbox->setText(r.sSourceMax);
        }
        // The display limits and the midpoint go through ShownNumber objects, and checkAndSave
        // must ask the same object for the same field.
        m_shownMin.show(min_numEdit, number(r.dDisplayMin), r.dDisplayMin);
        m_shownMax.show(max_numEdit, number(r.dDisplayMax), r.dDisplayMax);
        twopoles_checkBox->setChecked(r.bTwoPole != 0);
        m_shownMidpoint.show(twopoles_numEdit, r.sMidpoint, r.dMidpoint);
        // setChecked doesn't run twoPolesClicked, so the field is enabled or disabled here.
        twopoles_numEdit->setEnabled(r.bTwoPole != 0);
    } else {
        rangeTypeChanged(0);
        min_Spinbox->setText(QStringLiteral("0"));
        max_Spinbox->setText(QStringLiteral("100"));
        max_numEdit->setText(QStringLiteral("100"));
        min_numEdit->setText(QStringLiteral("0"));
        Date_type->setCurrentIndex(2);
        twopoles_checkBox->setChecked(false);
        twopoles_numEdit->setEnabled(false);
    }
    twopoles_numEdit->setToolTip(text("Valid character:0-9", "有效字符:0-9"));
    twopoles_numEdit->setMaxLength(21);
    // Needed even when the type didn't change, because then no signal has installed the
    // validators.
    dataTypeChanged(Date_type->currentIndex());
    // From here on a change of type resets the ranges, and edits to the display range are
    // announced.
    m_loaded = true;
}

// Stops at the first field that fails and returns false. The address fields of r may already have
// been written by then, so r is complete only when the result is true.
bool QChartCommon::checkAndSave(ChartCommonAttr& r)
{
    // The monitored word and both source addresses are checked for the same number of words, taken
    // from the selected data type.
    const int words = ChartItem::wordsOf(Date_type->currentIndex());
    if (!checkAddress(
            this, m_monitor, Monitor_Address, "Monitoring word address", "监控字地址", 1, words))
        return false;
    // The address is copied only after checkAddress has accepted the text.
    r.monitorAddr = m_monitor;
    if (range_Combox->currentIndex() == 1) {
        if (!checkAddress(
                this, m_sourceMin, m_sMinlineEdit, "Minimum Address", "最小值地址", 1, words)) {
            m_sMinlineEdit->selectAll();
            return false;
        }
        r.sourceMinAddr = m_sourceMin;
        if (!checkAddress(
                this, m_sourceMax, m_sMaxlineEdit, "Maximum Address", "最大值地址", 1, words)) {
            m_sMaxlineEdit->selectAll();
            return false;
        }
        r.sourceMaxAddr = m_sourceMax;
        // The constants' fields take the address texts in this mode; loadItem tells the two uses
        // apart by nRangeType.
        r.sSourceMin = m_sMinlineEdit->text();
        r.sSourceMax = m_sMaxlineEdit->text();
    } else {
        if (!acceptable(min_Spinbox)) {
            refuse(this, min_Spinbox, "Source data minimum format error", "源数据最小值格式错误");
            return false;
        }
        if (!acceptable(max_Spinbox)) {
            refuse(this, max_Spinbox, "Source data maximum format error", "源数据最大值格式错误");
            return false;
        }
        // Compared only after both formats have passed. Equal values are allowed, so 5 to 5 is
        // accepted.
        if (numberOf(min_Spinbox->text()) > numberOf(max_Spinbox->text())) {
            refuse(this, min_Spinbox, "Source data maximum value is less than minimum value",
                "源数据最大值小于最小值");
            return false;
        }
        r.sSourceMin = min_Spinbox->text();
        r.sSourceMax = max_Spinbox->text();
    }
    if (!m_shownMax.passes(max_numEdit)) {
        refuse(this, max_numEdit, "Display range maximum value format error",
            "显示范围最大值格式错误");
        return false;
    }
    if (!m_shownMin.passes(min_numEdit)) {
        refuse(this, min_numEdit, "Display range minimum value format error",
            "显示范围最小值格式错误");
        return false;
    }
    // Read only once both fields have passed. These two values serve the order check and are also
    // the ones stored below.
    const double low = m_shownMin.read(min_numEdit);
    const double high = m_shownMax.read(max_numEdit);
    if (low > high) {
        refuse(this, min_numEdit,
            "The maximum value of the display range is less than the minimum value",
            "显示范围最大值小于最小值");
        return false;
    }
    // The midpoint's format matters only while the box is ticked, though its text is stored either
    // way.
    if (twopoles_checkBox->isChecked() && !m_shownMidpoint.passes(twopoles_numEdit)) {
        refuse(this, twopoles_numEdit, "Bipolar column data format error", "两极柱数据格式错误");
        return false;
    }
    // Reached only when every check has passed, so these remaining fields are written together or
    // not at all.
    r.sMonitorAddr = Monitor_Address->text();
    r.nDataType = qint16(Date_type->currentIndex());
    r.nRangeType = qint16(range_Combox->currentIndex());
    r.dDisplayMin = low;
    r.dDisplayMax = high;
    r.bTwoPole = twopoles_checkBox->isChecked() ? 1 : 0;
    r.sMidpoint = twopoles_numEdit->text();
    r.dMidpoint = m_shownMidpoint.read(twopoles_numEdit);
    return true;
}
