#include "controls/switch/monitorwidget.h"

#include "base/prompter.h"
#include "controls/common/scaledform.h"
#include "controls/switch/qmultistategenelcunstomdlg.h"
#include "controls/switch/switchitem.h"
#include "editor/formtools.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("Monitorwidget");

Monitorwidget::Monitorwidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Monitorwidget"));
    resize(591, 480);
    groupBox = place<QGroupBox>(this, "groupBox", 10, 10, 569, 421);
    groupBox->setTitle(ui("启用指示灯功能"));
    groupBox->setCheckable(true);
    group_bit = place<QGroupBox>(groupBox, "group_bit", 20, 30, 531, 141);
    group_bit->setTitle(ui("双态监视"));
    group_bit->setCheckable(true);
    label(group_bit, "label_5", 20, 30, 84, 25, ui("地址类型："));
    comboBox_bitAddr = place<QComboBox>(group_bit, "comboBox_bitAddr", 105, 30, 146, 25);
    fill(comboBox_bitAddr, ui({ "位地址", "字地址" }));
    check_sameBit = place<QCheckBox>(group_bit, "check_sameBit", 270, 30, 181, 25);
    check_sameBit->setText(ui("与操作地址相同"));
    check_sameBit->setChecked(true);
    label(group_bit, "label_6", 20, 61, 84, 25, ui("监视地址："));
    edit_bitAddr = place<QLineEdit>(group_bit, "edit_bitAddr", 105, 61, 146, 25);
    btn_bitAddr
        = static_cast<QPushButton*>(addressButton(group_bit, "btn_bitAddr", 270, 61, 20, 25));
    label_2 = label(group_bit, "label_2", 20, 95, 84, 30, ui("字 的 位："));
    spinBox_bitIndex = place<QSpinBox>(group_bit, "spinBox_bitIndex", 105, 95, 146, 30);
    spinBox_bitIndex->setRange(0, 15);
    group_word = place<QGroupBox>(groupBox, "group_word", 20, 190, 531, 210);
    group_word->setTitle(ui("多态监视"));
    group_word->setCheckable(true);
    group_word->setChecked(false);
    label(group_word, "label_3", 20, 30, 81, 25, ui("地址类型："));
    auto* wordKind = place<QComboBox>(group_word, "combo_wordAddr", 110, 30, 151, 25);
    fill(wordKind, ui({ "字地址" }));
    check_sameWord = place<QCheckBox>(group_word, "check_sameWord", 280, 30, 181, 25);
    check_sameWord->setText(ui("与操作地址相同"));
    label(group_word, "label_8", 20, 65, 81, 25, ui("监视地址："));
    edit_wordAddr = place<QLineEdit>(group_word, "edit_wordAddr", 110, 65, 151, 25);
    btn_wordAddr
        = static_cast<QPushButton*>(addressButton(group_word, "btn_wordAddr", 280, 65, 16, 25));
    label(group_word, "label_4", 20, 100, 81, 25, ui("数据类型："));
    combo_dataType = place<QComboBox>(group_word, "combo_dataType", 110, 100, 151, 25);
    fill(combo_dataType, ui({ "16位正整数", "32位正整数" }));
    auto* states = place<QGroupBox>(group_word, "groupBox_2", 10, 130, 391, 61);
    states->setTitle(ui("状态"));
    label(states, "label_7", 10, 20, 91, 30, ui("状态数："));
    spin_statusCount = place<QSpinBox>(states, "spin_statusCount", 100, 20, 151, 30);
    spin_statusCount->setRange(2, 256);
    btn_customValue = place<QPushButton>(states, "btn_customValue", 20, 100, 221, 23);
    btn_customValue->setText(ui("设定自定义状态值"));
    QMetaObject::connectSlotsByName(this);
    btn_customValue->setEnabled(false);
    label_2->setEnabled(false);
    spinBox_bitIndex->setEnabled(false);
    groupBox->setChecked(true);
    group_bit->setChecked(true);
    m_addr.setDefault(false);
    edit_bitAddr->setText(QStringLiteral("LB0"));
    edit_wordAddr->setText(QStringLiteral("LW0"));
    ScaledForm::hook(this);
}

int Monitorwidget::fixedType(int type) const
{
    return StateRecords::fixDataTypeForPlc(m_addr.nSource, m_addr.sConnection, m_addr.sArea, type);
}

void Monitorwidget::setMonitorChecked(bool checked)
{
    groupBox->setChecked(checked);
}

void Monitorwidget::enableMonitoring()
{
    groupBox->show();
    m_bMonitorAllowed = true;
    emit StatusCountChanged(2);
}

void Monitorwidget::disableMonitoring()
{
    groupBox->hide();
    check_sameBit->setChecked(false);
    m_bMonitorAllowed = false;
    emit StatusCountChanged(1);
}

void Monitorwidget::hideWordGroup()
{
    group_word->hide();
}

void Monitorwidget::showWordGroup()
{
    group_word->show();
}

void Monitorwidget::setSameAddressDisabled(bool disabled)
{
    if (disabled) {
        check_sameBit->setEnabled(false);
        check_sameBit->setChecked(false);
        check_sameWord->setEnabled(false);
        check_sameWord->setChecked(false);
    } else {
        if (group_bit->isChecked())
            check_sameBit->setEnabled(true);
        if (group_word->isChecked())
            check_sameWord->setEnabled(true);
    }
}

void Monitorwidget::setBitAddressKind(int kind)
{
    if (group_bit->isChecked() && check_sameBit->isChecked())
        comboBox_bitAddr->setCurrentIndex(kind);
}

void Monitorwidget::followWriteAddress(const QString& t)
{
    if (!groupBox->isChecked() || t.isEmpty() || !m_bMonitorAllowed)
        return;
    if (group_bit->isChecked() && check_sameBit->isChecked())
        edit_bitAddr->setText(t);
    if (group_word->isChecked() && check_sameWord->isChecked())
        edit_wordAddr->setText(t);
}

void Monitorwidget::setSwitchType(int type)
{
    m_nSwitchType = type;
    if (type == SwitchItem::Indicator) {
        groupBox->setChecked(true);
        on_groupBox_clicked(true);
        groupBox->setCheckable(false);
    } else if (!groupBox->isCheckable() && m_bMonitorAllowed) {
        groupBox->setCheckable(true);
        groupBox->setChecked(true);
    }
}

void Monitorwidget::on_groupBox_clicked(bool checked)
{
    if (checked) {
        group_bit->setEnabled(true);
        group_word->setEnabled(true);
        if (group_bit->isChecked()) {
            group_bit->setChecked(true);
            on_group_bit_clicked(true);
        } else {
            group_word->setChecked(true);
            emit StatusCountChanged(spin_statusCount->value());
        }
    } else {
        emit StatusCountChanged(1);
    }
}

void Monitorwidget::on_group_bit_clicked(bool checked)
{
    group_word->setChecked(!checked);
    if (m_nSwitchType == 0 || m_nSwitchType == 1) {
        if (!checked) {
            check_sameBit->setEnabled(false);
            emit StatusCountChanged(spin_statusCount->value());
            return;
        }
        check_sameBit->setEnabled(true);
        for (QWidget* w : { static_cast<QWidget*>(comboBox_bitAddr),
                 static_cast<QWidget*>(edit_bitAddr), static_cast<QWidget*>(btn_bitAddr) })
            w->setEnabled(false);
        on_check_sameBit_stateChanged(check_sameBit->checkState());
    } else {
        check_sameBit->setEnabled(false);
        if (!checked) {
            emit StatusCountChanged(spin_statusCount->value());
            return;
        }
    }
    if (m_bLoaded)
        emit signalBitLamp();
    else
        emit StatusCountChanged(2);
}

void Monitorwidget::on_group_word_clicked(bool checked)
{
    if (!m_bMonitorAllowed)
        return;
    group_bit->setChecked(!checked);
    if (m_nSwitchType >= 2)
        check_sameWord->setEnabled(false);
    else
        check_sameWord->setEnabled(checked);
    if (checked)
        emit StatusCountChanged(spin_statusCount->value());
    else
        emit signalBitLamp();
    spin_statusCount->setMaximum(monitorStateLimit());
}

void Monitorwidget::on_check_sameBit_stateChanged(int state)
{
    if (state)
        emit signalSetCheckSame(0);
    const bool own = !check_sameBit->isChecked();
    comboBox_bitAddr->setEnabled(own);
    edit_bitAddr->setEnabled(own);
    btn_bitAddr->setEnabled(own);
}

void Monitorwidget::on_check_sameWord_stateChanged(int state)
{
    if (state)
        emit signalSetCheckSame(0);
    const bool own = !check_sameWord->isChecked();
    edit_wordAddr->setEnabled(own);
    btn_wordAddr->setEnabled(own);
}

void Monitorwidget::on_comboBox_bitAddr_currentIndexChanged(int index)
{
    edit_bitAddr->setText(index == 0 ? QStringLiteral("LB0") : QStringLiteral("LW0"));
    label_2->setEnabled(index != 0);
    spinBox_bitIndex->setEnabled(index != 0);
}

void Monitorwidget::on_combo_dataType_currentIndexChanged(int index)
{
    const int fixed = fixedType(index);
    if (fixed != index) {
        QSignalBlocker block(combo_dataType);
        combo_dataType->setCurrentIndex(fixed);
    }
}

void Monitorwidget::on_btn_bitAddr_clicked()
{
    enterAddress(this, m_addr, edit_bitAddr, comboBox_bitAddr->currentIndex() > 0 ? 1 : 0);
}

void Monitorwidget::on_btn_wordAddr_clicked()
{
    if (enterAddress(this, m_addr, edit_wordAddr, 1))
        combo_dataType->setCurrentIndex(fixedType(combo_dataType->currentIndex()));
}

void Monitorwidget::on_spin_statusCount_valueChanged(int n)
{
    while (m_values.size() < n)
        m_values.append(double(m_values.size()));
    while (m_values.size() > n)
        m_values.removeLast();
    emit StatusCountChanged(n);
}

void Monitorwidget::on_btn_customValue_clicked()
{
    QMultiStateGenelCunstomDlg dialog(this);
    dialog.setDataType(combo_dataType->currentIndex());
    dialog.setRealValues(m_values, false);
    if (Prompter::execDialog(dialog) == QDialog::Accepted)
        m_values = dialog.realValues();
}

void Monitorwidget::loadFromItem(SwitchItem* item)
{
    m_item = item;
    if (!item)
        return;
    m_bLoaded = false;
    m_attr = item->stateMonitor;
    if (m_attr.monitorMode == 1) {
        groupBox->setChecked(true);
        group_bit->setChecked(true);
        comboBox_bitAddr->setCurrentIndex(m_attr.bitOfWord ? 1 : 0);
        edit_bitAddr->setText(m_attr.monitorAddress.sText);
        spinBox_bitIndex->setValue(m_attr.bitIndex);
        check_sameBit->setChecked(m_attr.sameAsOperation);
        m_addr = m_attr.monitorAddress;
        on_group_bit_clicked(true);
    } else if (m_attr.monitorMode == 2) {
        groupBox->setChecked(true);
        group_word->setChecked(true);
        edit_wordAddr->setText(m_attr.monitorAddress.sText);
        m_addr = m_attr.monitorAddress;
        combo_dataType->setCurrentIndex(fixedType(m_attr.dataType));
        check_sameWord->setChecked(m_attr.sameAsOperation);
        spin_statusCount->setValue(m_attr.stateCount);
        m_values = m_attr.stateValues;
        on_group_word_clicked(true);
    } else {
        groupBox->setChecked(false);
        group_bit->setEnabled(false);
        group_word->setEnabled(false);
        on_groupBox_clicked(false);
    }
    m_bLoaded = true;
}

bool Monitorwidget::save()
{
    if (!m_bMonitorAllowed || (groupBox->isCheckable() && !groupBox->isChecked())) {
        m_attr.monitorMode = 0;
        m_attr.stateCount = 1;
        return true;
    }
    if (group_bit->isChecked()) {
        const int kind = comboBox_bitAddr->currentIndex() > 0 ? 1 : 0;
        if (!checkAddress(this, m_addr, edit_bitAddr, "Monitoring address", "监视地址", kind))
            return false;
        m_addr.nCount = 1;
        m_attr.monitorMode = 1;
        m_attr.monitorAddress = m_addr;
        m_attr.stateCount = 2;
        m_attr.sameAsOperation = check_sameBit->isChecked();
        m_attr.bitOfWord = kind != 0;
        m_attr.bitIndex = spinBox_bitIndex->value();
        return true;
    }
    if (group_word->isChecked()) {
        const int words = StateMonitorAttr::wordsOf(combo_dataType->currentIndex());
        if (!checkAddress(this, m_addr, edit_wordAddr, "Monitoring address", "监视地址", 1, words))
            return false;
        // The state values come with the record, given under the type it
        // stored: one the type chosen since cannot hold is refused, with
        // the state named (the page does not edit the values).
        const double high = combo_dataType->currentIndex() == 1 ? 4294967295.0 : 65535.0;
        const int states = qMin(int(m_values.size()), spin_statusCount->value());
        for (int i = 0; i < states; ++i) {
            const double v = m_values.at(i);
            if (v >= 0 && v <= high && v == std::trunc(v))
                continue;
            Prompter::warning(this,
                text("The value %1 of state %2 does not fit the data type %3 (0 to %4); choose "
                     "a data type that holds it.",
                    "状态%2的值%1超出数据类型%3的范围（0至%4）；请选择能容纳该值的数据类型。")
                    .arg(number(v))
                    .arg(i)
                    .arg(combo_dataType->currentText(), number(high)));
            return false;
        }
        m_addr.nCount = words;
        m_attr.monitorMode = 2;
        m_attr.monitorAddress = m_addr;
        m_attr.sameAsOperation = check_sameWord->isChecked();
        m_attr.dataType = combo_dataType->currentIndex();
        m_attr.stateCount = spin_statusCount->value();
        // The values follow the count only when it is changed.
        m_attr.stateValues = m_values;
        return true;
    }
    return true;
}
