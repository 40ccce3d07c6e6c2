/*
 * Edits one word operation: load() spreads a record over the fields, and save() checks the address
 * and gathers the fields back into the record. The two combo boxes steer the rest, the operation
 * choosing which fields show and the data type setting their limits. Both paths end in
 * applyDataTypeLimits(), which overwrites the bounds and digit counts, so stored numbers must be
 * put in after it has run. The data type also depends on the address and passes through
 * fixedType() before it is used.
 */
#include "controls/switch/wordwidget.h"

#include "base/doublevalidator.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "editor/formtools.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("WordWidget");

namespace {

// The range a data type can hold and its number of digits. Doubles hold the 32-bit bounds,
// 4294967295 included, exactly.
struct TypeLimits
{
    double low;
    double high;
    int digits;
};

// The type is the position in the data type box, so the table and the box must keep one order: 4
// is the 16-bit BCD word, 0 to 9999 with 4 digits. Any other index, such as the -1 of an empty
// selection, gets the signed 32-bit range and no digits, which holds both digit counts at 0.
TypeLimits limitsOf(int type)
{
    static const TypeLimits table[] = {
        { 0, 65535, 5 },
        { 0, 4294967295.0, 10 },
        { -32768, 32767, 5 },
        { -2147483648.0, 2147483647.0, 10 },
        { 0, 9999, 4 },
        { 0, 99999999, 8 },
        { -2147483648.0, 2147483647.0, 10 },
    };
    if (type < 0 || type > 6)
        return { -2147483648.0, 2147483647.0, 0 };
    return table[type];
}

// Fields shown per operation: constant, minimum, maximum, total, decimals.
const bool kShown[7][5] = {
    { true, false, false, false, false },
    { false, true, true, true, true },
    { false, true, true, true, false },
    { true, false, true, false, false },
    { true, true, false, false, false },
    { true, true, true, false, false },
    { true, true, true, false, false },
};

} // namespace

// Creates the widgets, then connects them and applies the starting type and operation. The object
// names are part of the wiring, since the slots are found through them.
WordWidget::WordWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WordWidget"));
    resize(607, 245);
    m_address.setDefault(true);
    m_second = AddrInfo();
    // 561 wide, not the form's 571: the switch dialog's page shows 571 from x 0.
    auto* addr = place<QGroupBox>(this, "groupBox_addr", 10, 10, 561, 61);
    addr->setTitle(ui("地址"));
    label(addr, "label", 10, 21, 81, 30, ui("字地址： "), true);
    edit_operatingAddr = place<QLineEdit>(addr, "edit_operatingAddr", 90, 21, 121, 30);
    addressButton(addr, "btn_wordAddr", 211, 20, 30, 30);
    label(addr, "label_4", 290, 20, 81, 30, ui("数据类型："), true);
    comboBox_dataType = place<QComboBox>(addr, "comboBox_dataType", 400, 20, 146, 30);
    fill(comboBox_dataType,
        ui({ "16位正整数", "32位正整数", "16位整数", "32位整数", "16位BCD码", "32位BCD码",
            "32位浮点数" }));
    auto* touch = place<QGroupBox>(this, "groupBox_touch", 10, 80, 561, 151);
    touch->setTitle(ui("操作"));
    label(touch, "label_2", 0, 20, 91, 30, ui("操作类型："), true);
    comboBox_operateType = place<QComboBox>(touch, "comboBox_operateType", 91, 21, 121, 30);
    fill(comboBox_operateType,
        ui({ "设置常数", "数值输入", "密码输入", "数值加", "数值减", "递增绕回", "递减绕回" }));
    m_labels[0] = label(touch, "label_5", 220, 20, 111, 30, ui("常  数："), true);
    edit_value = place<QLineEdit>(touch, "edit_value", 330, 20, 101, 30);
    edit_value->setText(QStringLiteral("1"));
    m_labels[1] = label(touch, "label_6", 30, 60, 60, 30, ui("最小值： "), true);
    edit_min = place<QLineEdit>(touch, "edit_min", 95, 60, 110, 30);
    m_labels[2] = label(touch, "label_7", 30, 100, 60, 30, ui("最大值： "), true);
    edit_max = place<QLineEdit>(touch, "edit_max", 95, 100, 110, 30);
    m_labels[3] = label(touch, "label_8", 219, 60, 101, 30, ui("总位数： "), true);
    spin_total = place<QSpinBox>(touch, "spin_total", 330, 60, 101, 30);
    m_labels[4] = label(touch, "label_9", 219, 100, 101, 30, ui("小数位： "), true);
    spin_dot = place<QSpinBox>(touch, "spin_dot", 330, 100, 101, 30);
    for (QSpinBox* spin : { spin_total, spin_dot }) {
        spin->setRange(0, 255);
        spin->setValue(255);
    }
    // Matches slots named on_object_signal to child widgets by object name, so it has to come
    // after the widgets exist. Renaming a widget or its slot drops the connection without a
    // compile error.
    QMetaObject::connectSlotsByName(this);
    comboBox_dataType->setCurrentIndex(2);
    on_comboBox_dataType_currentIndexChanged(2);
    on_comboBox_operateType_currentIndexChanged(0);
    edit_operatingAddr->setText(m_address.sText);
    ScaledForm::hook(this);
}

// Gives the data type to use with this address, judged by its source, connection and area. Callers
// compare or select the result rather than trusting the type they passed in.
int WordWidget::fixedType(int type, const AddrInfo& a) const
{
    return StateRecords::fixDataTypeForPlc(a.nSource, a.sConnection, a.sArea, type);
}

// Resets minimum, maximum and digit counts to the type's own and keeps the constant only if it
// fits: 70000 under the 16-bit unsigned type becomes 1. For the 16-bit BCD type the total runs
// from 0 to 4 and the decimals from 0 to 3.
void WordWidget::applyDataTypeLimits(int type)
{
    const TypeLimits l = limitsOf(type);
    // A constant the new type cannot hold starts again at 1; the 32-bit
    // signed and float types too, for one carried from 32-bit unsigned.
    const double value = toNumber(edit_value->text());
    if (value < l.low || value > l.high)
        edit_value->setText(QStringLiteral("1"));
    auto* validator = new DoubleValidator(l.low, l.high, l.digits, this);
    validator->setNotation(QDoubleValidator::StandardNotation);
    for (QLineEdit* e : { edit_value, edit_max, edit_min })
        e->setValidator(validator);
    edit_max->setText(number(l.high));
    edit_min->setText(number(l.low));
    spin_total->setRange(0, l.digits);
    spin_total->setValue(4);
    spin_dot->setRange(0, qMax(0, l.digits - 1));
    spin_dot->setValue(0);
}

void WordWidget::on_comboBox_operateType_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 6) {
        // Same order as the columns of kShown and as m_labels; a field moved in one must move in
        // all three.
        QWidget* fields[5] = { edit_value, edit_min, edit_max, spin_total, spin_dot };
        for (int i = 0; i < 5; ++i) {
            fields[i]->setVisible(kShown[index][i]);
            m_labels[i]->setVisible(kShown[index][i]);
        }
    }
    // Runs for a change of operation too, so typed bounds and digit counts go back to the type's
    // defaults.
    applyDataTypeLimits(comboBox_dataType->currentIndex());
}

void WordWidget::on_comboBox_dataType_currentIndexChanged(int index)
{
    const int fixed = fixedType(index, m_address);
    if (fixed != index) {
        // Without the blocker, putting the corrected type back would enter this slot again; the
        // limits are applied once, below.
        QSignalBlocker block(comboBox_dataType);
        comboBox_dataType->setCurrentIndex(fixed);
    }
    applyDataTypeLimits(fixed);
}

void WordWidget::on_btn_wordAddr_clicked()
{
    if (!enterAddress(this, m_address, edit_operatingAddr, 1))
        return;
    // The box signals only if the new address forces another type; otherwise the limits and
    // numbers entered stay as they are.
    comboBox_dataType->setCurrentIndex(fixedType(comboBox_dataType->currentIndex(), m_address));
}

void WordWidget::on_edit_operatingAddr_textChanged(const QString& text)
{
    emit AddrChanged(text);
}

QString WordWidget::addressText() const
{
    return edit_operatingAddr->text();
}

// The order matters: the constant is set before the limits run and is checked by them, while
// bounds and digit counts are set afterwards, or the type's defaults would replace them.
void WordWidget::load(const WordOperation& r)
{
    m_record = r;
    edit_operatingAddr->setText(r.address.sText);
    comboBox_dataType->setCurrentIndex(fixedType(r.dataType, r.address));
    StoredChoice::select(comboBox_operateType, r.action);
    edit_value->setText(number(r.value));
    m_address = r.address;
    on_comboBox_operateType_currentIndexChanged(r.action);
    edit_value->setEnabled(true);
    // The validator of the type would refuse stored bounds outside it.
    edit_max->setText(number(r.maxValue));
    edit_min->setText(number(r.minValue));
    m_second = r.constAddress;
    // The spin boxes now have the type's range, so a stored total of 255 shows as 5 for a 16-bit
    // integer.
    spin_total->setValue(r.totalDigits);
    spin_dot->setValue(r.decimalDigits);
}

// A refused address returns false before anything is stored, leaving m_record as it was. The word
// count follows the data type and is given to both addresses.
bool WordWidget::save()
{
    const int type = comboBox_dataType->currentIndex();
    const int words = WordOperation::wordsOf(type);
    if (!checkAddress(this, m_address, edit_operatingAddr, "Write Address", "写入地址", 1, words))
        return false;
    m_address.nCount = words;
    m_second.nCount = words;
    m_record.address = m_address;
    m_record.action = StoredChoice::index(comboBox_operateType);
    m_record.dataType = type;
    m_record.value = toNumber(edit_value->text());
    m_record.maxValue = toNumber(edit_max->text());
    m_record.minValue = toNumber(edit_min->text());
    m_record.totalDigits = spin_total->text().toInt();
    m_record.decimalDigits = spin_dot->text().toInt();
    m_record.constAddress = m_second;
    return true;
}
