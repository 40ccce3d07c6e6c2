/*
 * Edits one bit operation: the address of the bit and the action on it. loadFromSwitch() fills the
 * fields and keeps a copy of the record, the user edits that copy's address by hand or through the
 * address button, and saveToSwitch() checks it and completes the copy. The caller must read
 * record() only after saveToSwitch() has returned true, as edits do not reach it earlier.
 */
#include "controls/switch/bitwidget.h"

#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "editor/formtools.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("BitWidget");

BitWidget::BitWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BitWidget"));
    resize(570, 230);
    auto* addr = place<QGroupBox>(this, "groupBox_addr", 10, 20, 281, 111);
    addr->setTitle(ui("地址"));
    edit_operatingAddr = place<QLineEdit>(addr, "edit_operatingAddr", 100, 50, 131, 20);
    label(addr, "label", 10, 50, 81, 20, ui("位地址："), true);
    addressButton(addr, "btn_bitAddr", 240, 50, 16, 21);
    auto* touch = place<QGroupBox>(this, "groupBox_touch", 300, 20, 261, 111);
    touch->setTitle(ui("操作"));
    comboBox_operateType = place<QComboBox>(touch, "comboBox_operateType", 110, 50, 131, 21);
    fill(comboBox_operateType, ui({ "置位", "复位", "点动", "交替" }));
    label(touch, "label_2", 10, 50, 91, 20, ui("操作类型："), true);
    // Matches the on_..._... slots by object name, so it has to follow the creation of the named
    // fields.
    QMetaObject::connectSlotsByName(this);
    m_address.setDefault(false);
    edit_operatingAddr->setText(m_address.sText);
    ScaledForm::hook(this);
}

// A changed address text emits AddrChanged before m_address and m_record are replaced; a listener
// should use addressText(), not record().
void BitWidget::loadFromSwitch(const BitOperation& record)
{
    edit_operatingAddr->setText(record.address.sText);
    StoredChoice::select(comboBox_operateType, record.action);
    m_address = record.address;
    m_record = record;
}

bool BitWidget::saveToSwitch()
{
    if (!checkAddress(this, m_address, edit_operatingAddr, "Write Address", "写入地址", 0))
        return false;
    // The operation writes a single bit, whatever count the loaded address had.
    m_address.nCount = 1;
    m_record.address = m_address;
    m_record.action = StoredChoice::index(comboBox_operateType);
    return true;
}

QString BitWidget::addressText() const
{
    return edit_operatingAddr->text();
}

void BitWidget::on_btn_bitAddr_clicked()
{
    enterAddress(this, m_address, edit_operatingAddr, 0);
}

void BitWidget::on_edit_operatingAddr_textChanged(const QString& text)
{
    emit AddrChanged(text);
}
