#include "app/fileprotectiondialog.h"

#include "app/startup.h"
#include "base/helplauncher.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "project/filepassword.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using UiLanguage::pick;

} // namespace

FileProtectionDialog::FileProtectionDialog(QWidget* parent, quint8* usePassword, QString* password)
    : QDialog(parent)
    , m_use(usePassword)
    , m_password(password)
{
    setWindowTitle(tr("保护文件"));
    auto* top = new QVBoxLayout(this);
    m_check = new QCheckBox(tr("使用密码保护文件"), this);
    m_check->setObjectName(QStringLiteral("bUsePWD"));
    top->addWidget(m_check);
    auto* form = new QFormLayout;
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("sPWD"));
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setMaxLength(11);
    m_edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-zA-Z0-9]+$")), m_edit));
    m_edit->setToolTip(
        pick("Valid characters :0-9, upper and lower case letters, maximum length 11",
            "有效字符:0-9，大小写字母，最大长度11"));
    form->addRow(tr("密码："), m_edit);
    top->addLayout(form);
    auto* note = new QLabel(
        tr("设置密码后，该文件需要密码才能打开，请牢记您的密码。（密码区分大小写）"), this);
    note->setWordWrap(true);
    top->addWidget(note);
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(pick("OK", "确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(pick("Cancel", "取消"));
    buttons->button(QDialogButtonBox::Help)->setText(pick("Help", "帮助"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
    QMetaObject::connectSlotsByName(this);

    m_check->setChecked(m_use && *m_use);
    // The stored form is a hash: the field starts empty and an empty field
    // keeps the stored password.
    m_edit->setEnabled(m_check->isChecked());
    m_edit->setPlaceholderText(
        m_password && !m_password->isEmpty() ? pick("(unchanged)", "（不变）") : QString());
    connect(m_check, &QCheckBox::toggled, m_edit, &QWidget::setEnabled);
}

void FileProtectionDialog::accept()
{
    const bool on = m_check->isChecked();
    const bool haveStored = m_password && !m_password->isEmpty();
    if (on && m_edit->text().isEmpty() && !haveStored) {
        Prompter::warning(this, pick("Password cannot be empty!", "密码不能为空！"));
        m_edit->setFocus();
        return;
    }
    if (m_use)
        *m_use = on ? 1 : 0;
    if (m_password) {
        if (!on)
            m_password->clear();
        else if (!m_edit->text().isEmpty())
            *m_password = FilePassword::hash(m_edit->text());
    }
    QDialog::accept();
}

void FileProtectionDialog::on_buttonBox_helpRequested()
{
    openHelpTopic(this, 127);
}
