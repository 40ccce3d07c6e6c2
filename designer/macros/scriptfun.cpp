/*
 * Edits one ScreenScript row in a dialog and writes it to the caller's vector only once OK has
 * passed its checks. The constructor loads the row to change or sets defaults for a new one, and
 * m_address keeps the trigger address while the dialog is open. OK parses the line edit's text
 * again, so what is typed there decides over an address picked earlier. The macro names come from
 * the binding, which refills the list after the user has been to the macro editor.
 */
#include "macros/scriptfun.h"

#include "base/prompter.h"
#include "base/uilanguage.h"
#include "plc/addresscheck.h"
#include "plc/addressinputdialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

using UiLanguage::pick;

} // namespace

scriptFun::scriptFun(
    int mode, int index, QVector<ScreenScript>* rows, const MacroBinding& binding, QWidget* parent)
    : QDialog(parent)
    , m_mode(mode)
    , m_index(index)
    , m_rows(rows)
    , m_binding(binding)
{
    comboBox_type = new QComboBox(this);
    comboBox_type->addItems({ tr("无条件执行"), tr("地址触发") });
    m_addrLabel = new QLabel(tr("触发地址:"), this);
    lineEdit_addr = new QLineEdit(QStringLiteral("LB0"), this);
    m_addrButton = new QPushButton(this);
    m_addrButton->setFlat(true);
    m_addrButton->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    spinBox_freq = new QSpinBox(this);
    spinBox_freq->setRange(1, 9999);
    // The unit is 100 ms, so the initial 10 means one second and the range runs from 0.1 to 999.9
    // seconds.
    spinBox_freq->setValue(10);
    spinBox_count = new QSpinBox(this);
    spinBox_count->setRange(0, 65535);
    comboBox_name = new QComboBox(this);
    auto* btnNew = new QPushButton(tr("编写宏"), this);
    auto* sure = new QPushButton(tr("确定"), this);
    auto* cancel = new QPushButton(tr("取消"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("执行方式:"), this), 0, 0);
    grid->addWidget(comboBox_type, 0, 1, 1, 2);
    grid->addWidget(m_addrLabel, 1, 0);
    grid->addWidget(lineEdit_addr, 1, 1);
    grid->addWidget(m_addrButton, 1, 2);
    grid->addWidget(new QLabel(tr("执行频率:"), this), 2, 0);
    grid->addWidget(spinBox_freq, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("x100MS"), this), 2, 2);
    grid->addWidget(new QLabel(tr("执行次数:"), this), 3, 0);
    grid->addWidget(spinBox_count, 3, 1);
    grid->addWidget(new QLabel(tr("0 一直执行"), this), 3, 2);
    grid->addWidget(new QLabel(tr("函数名:"), this), 4, 0);
    grid->addWidget(comboBox_name, 4, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNew);
    buttons->addWidget(sure);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 3);

    m_address.setDefault(false);
    spinBox_count->setValue(0);
    comboBox_name->addItems(m_binding.compiledMacros());
    // Mode 0 with a missing vector or an index out of range is treated as a new row, and the OK
    // handler repeats the same test.
    if (m_mode == 0 && m_rows && m_index >= 0 && m_index < m_rows->size()) {
        setWindowTitle(pick("Change macro Prop", "修改宏属性"));
        const ScreenScript& row = m_rows->at(m_index);
        // A macro that is not among the compiled ones gives -1, which leaves the box without a
        // selection. OK then refuses the empty name until another macro is picked.
        comboBox_name->setCurrentIndex(
            comboBox_name->findText(row.scriptName, Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_address = row.triggerAddress;
        spinBox_freq->setValue(row.period);
        spinBox_count->setValue(row.runCount);
        // Forces a stored mode into the two entries of the box: 3 becomes 1 and -1 becomes 0.
        comboBox_type->setCurrentIndex(qBound(0, int(row.triggerMode), 1));
        lineEdit_addr->setText(m_address.sText);
    } else {
        setWindowTitle(pick("New Script", "新建脚本"));
    }
    // Called by hand because the signal is connected only below; this gives the address widgets
    // their first visibility.
    on_comboBox_type_currentIndexChanged(comboBox_type->currentIndex());
    connect(comboBox_type, &QComboBox::currentIndexChanged, this,
        &scriptFun::on_comboBox_type_currentIndexChanged);
    connect(m_addrButton, &QPushButton::clicked, this, &scriptFun::on_pushButton_addr_clicked);
    connect(sure, &QPushButton::clicked, this, &scriptFun::on_pushButton_sure_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNew, &QPushButton::clicked, this, &scriptFun::on_add_macro);
}

void scriptFun::on_comboBox_type_currentIndexChanged(int index)
{
    // The casts give the list a single element type, which the range loop needs. Entry 0, the
    // unconditional one, hides all three widgets.
    for (QWidget* w : { static_cast<QWidget*>(m_addrLabel), static_cast<QWidget*>(lineEdit_addr),
             static_cast<QWidget*>(m_addrButton) })
        w->setVisible(index != 0);
}

void scriptFun::on_pushButton_addr_clicked()
{
    // The dialog works on m_address through the pointer, while the line edit takes the new text
    // only when the dialog is accepted.
    AddressInputDialog dialog(&m_address, lineEdit_addr->text(), 0, this);
    if (Prompter::execDialog(dialog))
        lineEdit_addr->setText(m_address.sText);
}

void scriptFun::on_pushButton_sure_clicked()
{
    if (comboBox_name->currentText().isEmpty()) {
        PromptRequest r;
        r.icon = QMessageBox::Warning;
        r.text = pick("The script library name cannot be empty!", "脚本库名称不能为空！");
        r.buttonTexts.insert(QMessageBox::Ok, pick("OK", "确定"));
        Prompter::ask(this, r);
        return;
    }
    if (comboBox_type->currentIndex() == 1) {
        // Parsing into a copy leaves m_address as it was when the text is refused.
        AddrInfo checked = m_address;
        // Without a parser of its own the binding takes the designer's check.
        const QString reason = m_binding.context.parseAddress
            ? m_binding.context.parseAddress(lineEdit_addr->text(), 0, checked)
            : parseAddressText(lineEdit_addr->text(), 0, checked);
        if (!reason.isEmpty()) {
            Prompter::warning(this, pick("Controlled address", "控制地址") + reason);
            lineEdit_addr->setFocus();
            return;
        }
        m_address = checked;
        // The trigger is a bit, so the word flag is cleared whatever the parser set. The line edit
        // then shows the text stored with the parsed address.
        m_address.bWord = 0;
        lineEdit_addr->setText(m_address.sText);
    }
    ScreenScript row;
    if (m_mode == 0 && m_rows && m_index >= 0 && m_index < m_rows->size())
        row = m_rows->at(m_index); // keeps the two fields this dialog does not edit
    row.scriptName = comboBox_name->currentText();
    row.entryName = QStringLiteral("MACRO_MAIN");
    row.period = spinBox_freq->value();
    row.runCount = spinBox_count->value();
    row.triggerMode = qint16(comboBox_type->currentIndex());
    // An unconditional row gets a blank address, so a trigger used before does not linger in it.
    if (row.triggerMode == 1) {
        row.triggerAddress = m_address;
    } else {
        row.triggerAddress = AddrInfo();
        row.triggerAddress.setDefault(false);
    }
    if (!m_rows)
        return;
    // With three rows, mode 0 and index 2 replaces the last one, while index 3 or mode 1 appends a
    // fourth.
    if (m_mode == 0 && m_index >= 0 && m_index < m_rows->size())
        (*m_rows)[m_index] = row;
    else
        m_rows->append(row);
    accept();
}

void scriptFun::on_add_macro()
{
    // The list is refilled after the macro editor returns, so that a macro compiled there can be
    // chosen without reopening this dialog.
    m_binding.writeMacro(this, pick("Add Macro", "添加脚本"));
    m_binding.refill(comboBox_name);
}
