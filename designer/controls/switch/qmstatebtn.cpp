#include "controls/switch/qmstatebtn.h"

#include "controls/common/scaledform.h"
#include "editor/formtools.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("QMStateBtn");

QMStateBtn::QMStateBtn(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QMStateBtn"));
    resize(597, 253);
    auto* data = place<QGroupBox>(this, "groupBox_3", 10, 10, 311, 220);
    data->setTitle(ui("数据"));
    label(data, "label_7", 10, 20, 75, 23, ui("数据类别："));
    CB_DataType = place<QComboBox>(data, "CB_DataType", 90, 20, 201, 23);
    fill(CB_DataType, ui({ "16位正整数", "32位正整数" }));
    label(data, "label_21", 10, 50, 91, 23, ui("监视地址："));
    LE_Monitor = place<QLineEdit>(data, "LE_Monitor", 90, 50, 141, 23);
    addressButton(data, "PB_MonitorAddr", 240, 50, 16, 23);
    CK_ASSame = place<QCheckBox>(data, "CK_ASSame", 10, 80, 371, 23);
    CK_ASSame->setText(ui("写入地址和监视地址相同"));
    CK_ASSame->setFocusPolicy(Qt::NoFocus);
    label(data, "label_23", 10, 112, 91, 23, ui("写入地址："));
    LE_WriteAddr = place<QLineEdit>(data, "LE_WriteAddr", 90, 112, 141, 23);
    PB_WriteAddr = static_cast<QPushButton*>(addressButton(data, "PB_WriteAddr", 240, 112, 16, 23));
    label(data, "label_22", 10, 150, 91, 30, ui("总状态数："));
    SP_TotalNO = place<QSpinBox>(data, "SP_TotalNO", 90, 150, 111, 30);
    SP_TotalNO->setRange(2, 32);
    SP_TotalNO->setValue(3);
    auto* ops = place<QGroupBox>(this, "groupBox_2", 340, 10, 211, 221);
    ops->setTitle(ui("功能"));
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    const char* const names[] = { "RB_keyinput", "RB_IncreasePro", "RB_DecreasePro",
        "RB_IncreaseProRe", "RB_DecreaseProRE", "RB_Holding", "RB_OpenWin", "RB_CloseWin" };
    const QStringList texts = ui({ "键盘输入", "递增", "递减", "递增（绕回）", "递减（绕回）",
        "保持", "当窗口打开时设置", "关闭窗口时设置" });
    for (int i = 0; i < 8; ++i) {
        auto* b = place<QRadioButton>(ops, names[i], 11, 24 + 24 * i, i == 0 ? 181 : 191, 17);
        b->setText(texts.at(i));
        buttonGroup->addButton(b, i);
    }
    buttonGroup->button(0)->setChecked(true);
    QMetaObject::connectSlotsByName(this);
    m_monitor.setDefault(true);
    m_write.setDefault(true);
    LE_Monitor->setText(m_monitor.sText);
    LE_WriteAddr->setText(m_write.sText);
    SP_TotalNO->setMaximum(multiStateLimit());
    ScaledForm::hook(this);
}

int QMStateBtn::fixedType(int type, const AddrInfo& a) const
{
    return StateRecords::fixDataTypeForPlc(a.nSource, a.sConnection, a.sArea, type);
}

void QMStateBtn::on_SP_TotalNO_valueChanged(int n)
{
    while (m_values.size() < n)
        m_values.append(double(m_values.size()));
    while (m_values.size() > n)
        m_values.removeLast();
    emit StatusCountChanged(n);
}

void QMStateBtn::on_CB_DataType_currentIndexChanged(int index)
{
    const int fixed = fixedType(index, m_monitor);
    if (fixed != index) {
        QSignalBlocker block(CB_DataType);
        CB_DataType->setCurrentIndex(fixed);
    }
}

void QMStateBtn::on_PB_MonitorAddr_clicked()
{
    enterAddress(this, m_monitor, LE_Monitor, 1);
    CB_DataType->setCurrentIndex(fixedType(CB_DataType->currentIndex(), m_monitor));
}

void QMStateBtn::on_PB_WriteAddr_clicked()
{
    enterAddress(this, m_write, LE_WriteAddr, 1);
}

void QMStateBtn::on_LE_Monitor_textChanged(const QString& t)
{
    if (CK_ASSame->isChecked())
        LE_WriteAddr->setText(t);
}

void QMStateBtn::on_CK_ASSame_clicked(bool checked)
{
    if (LE_Monitor->text().isEmpty())
        return;
    if (checked)
        LE_WriteAddr->setText(LE_Monitor->text());
    LE_Monitor->setEnabled(true);
    LE_WriteAddr->setEnabled(!checked);
    PB_WriteAddr->setEnabled(!checked);
}

bool QMStateBtn::saveToSwitch()
{
    const int words = MultiStateAttr::wordsOf(CB_DataType->currentIndex());
    if (!checkAddress(this, m_monitor, LE_Monitor, "Monitoring address", "监视地址", 1, words))
        return false;
    if (!checkAddress(this, m_write, LE_WriteAddr, "Write address", "写入地址", 1, words))
        return false;
    m_record.dataType = CB_DataType->currentIndex();
    m_record.sameAddress = CK_ASSame->isChecked();
    m_record.monitorAddress = m_monitor;
    m_record.writeAddress = m_record.sameAddress ? m_monitor : m_write;
    m_record.stateCount = SP_TotalNO->value();
    m_record.operation = buttonGroup->checkedId();
    m_record.stateValues = m_values;
    return true;
}

void QMStateBtn::loadFromSwitch(const MultiStateAttr& r)
{
    m_record = r;
    m_monitor = r.monitorAddress;
    m_write = r.writeAddress;
    CB_DataType->setCurrentIndex(fixedType(r.dataType, r.monitorAddress));
    CK_ASSame->setChecked(r.sameAddress);
    LE_Monitor->setText(r.monitorAddress.sText);
    LE_WriteAddr->setText(r.writeAddress.sText);
    SP_TotalNO->setValue(r.stateCount);
    if (QAbstractButton* b = buttonGroup->button(r.operation))
        b->setChecked(true);
    on_CK_ASSame_clicked(CK_ASSame->isChecked());
    emit StatusCountChanged(r.stateCount);
}
