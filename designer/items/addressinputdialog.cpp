#include "items/addressinputdialog.h"

#include "base/uilanguage.h"
#include "items/addresscheck.h"
#include "plc/addrinfo.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddressInputDialog::AddressInputDialog(
    AddrInfo* address, const QString& currentText, int kind, QWidget* parent)
    : QDialog(parent)
    , m_address(address)
    , m_kind(kind)
    , m_edit(new QLineEdit(currentText, this))
{
    setWindowTitle(bEnglishUi ? tr("Address") : tr("地址"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(bEnglishUi ? tr("OK") : tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(bEnglishUi ? tr("Cancel") : tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &AddressInputDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AddressInputDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
}

AddressInputDialog::~AddressInputDialog() = default;

void AddressInputDialog::accept()
{
    if (!m_address)
        return;
    AddrInfo parsed = *m_address;
    if (!checkAddressField(nullptr, parsed, QString(), m_edit, m_kind))
        return;
    *m_address = parsed;
    QDialog::accept();
}
