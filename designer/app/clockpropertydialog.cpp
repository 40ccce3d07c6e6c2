#include "app/clockpropertydialog.h"

#include "app/startup.h"
#include "base/helplauncher.h"
#include "base/uilanguage.h"
#include "editor/formtools.h"
#include "plc/addresscheck.h"
#include "project/systemparameters.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using UiLanguage::pick;

} // namespace

ClockPropertyDialog::ClockPropertyDialog(QWidget* parent, ClockSettings* record)
    : QDialog(parent)
    , m_record(record)
{
    setWindowTitle(tr("时钟"));
    auto* top = new QVBoxLayout(this);
    m_download = new QCheckBox(tr("下载系统时钟到HMI"), this);
    m_download->setObjectName(QStringLiteral("bDownloadToHMI"));
    top->addWidget(m_download);
    buildSide(m_write, true);
    buildSide(m_read, false);
    top->addWidget(m_write.group);
    top->addWidget(m_read.group);

    m_download->setChecked(record->bDownloadToHMI);
    m_write.group->setChecked(record->bWriteToPLC);
    m_read.group->setChecked(record->bReadFromPLC);
    const ClockTransferSettings* sides[2] = { &record->write, &record->read };
    Side* mine[2] = { &m_write, &m_read };
    for (int i = 0; i < 2; ++i) {
        mine[i]->interval->setValue(sides[i]->nTimeInterval);
        mine[i]->address->setText(sides[i]->dataAddr.sText);
        mine[i]->triggerAddress->setText(sides[i]->triggerAddr.sText);
        if (QAbstractButton* b = mine[i]->trigger->button(sides[i]->nTriggerType == 1 ? 1 : 0))
            b->setChecked(true);
        mine[i]->workingAddress = sides[i]->dataAddr;
        mine[i]->workingTrigger = sides[i]->triggerAddr;
        applyTrigger(*mine[i]);
    }
    // Writing the time to the PLC and reading it from the PLC exclude each other.
    auto direction = [this]() {
        m_read.group->setEnabled(!m_write.group->isChecked());
        m_write.group->setEnabled(!m_read.group->isChecked());
    };
    direction();
    connect(m_write.group, &QGroupBox::clicked, this, direction);
    connect(m_read.group, &QGroupBox::clicked, this, direction);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    buttons->button(QDialogButtonBox::Help)->setText(tr("帮助"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(
        buttons, &QDialogButtonBox::helpRequested, this, [this]() { openHelpTopic(this, 126); });
    top->addWidget(buttons);
}

void ClockPropertyDialog::buildSide(Side& s, bool write)
{
    const QString p = write ? QStringLiteral("Write") : QStringLiteral("Read");
    s.group = new QGroupBox(write ? tr("写时间到PLC") : tr("与PLC时间同步"), this);
    s.group->setObjectName(write ? QStringLiteral("bWriteToPLC") : QStringLiteral("bReadFromPLC"));
    s.group->setCheckable(true);
    auto* g = new QGridLayout(s.group);
    auto* type = new QComboBox(s.group);
    type->setObjectName(QStringLiteral("n%1DataType").arg(p));
    type->addItem(tr("16位BCD"));
    auto* length = new QComboBox(s.group);
    length->setObjectName(QStringLiteral("n%1DataLen").arg(p));
    length->addItem(QStringLiteral("7"));
    g->addWidget(type, 0, 0);
    g->addWidget(length, 0, 1);
    auto* byInterval = new QRadioButton(tr("计时"), s.group);
    byInterval->setObjectName(QStringLiteral("b%1ByTimeInterval").arg(p));
    auto* byTrigger = new QRadioButton(tr("触发"), s.group);
    byTrigger->setObjectName(QStringLiteral("b%1ByAddrTrigger").arg(p));
    s.trigger = new QButtonGroup(s.group);
    s.trigger->setObjectName(QStringLiteral("n%1TriggerType").arg(p));
    s.trigger->addButton(byInterval, 0);
    s.trigger->addButton(byTrigger, 1);
    g->addWidget(new QLabel(tr("启动方式"), s.group), 1, 0);
    g->addWidget(byInterval, 1, 1);
    g->addWidget(byTrigger, 1, 2);
    g->addWidget(new QLabel(tr("间隔："), s.group), 2, 0);
    s.interval = new QSpinBox(s.group);
    s.interval->setObjectName(QStringLiteral("n%1TimeInterval").arg(p));
    s.interval->setRange(1, 65535);
    s.interval->setSuffix(QStringLiteral("s"));
    g->addWidget(s.interval, 2, 1);
    g->addWidget(new QLabel(write ? tr("写入地址：") : tr("读取地址："), s.group), 3, 0);
    s.address = new QLineEdit(s.group);
    s.address->setObjectName(QStringLiteral("s%1Addr").arg(p));
    g->addWidget(s.address, 3, 1);
    s.addressButton = new QPushButton(s.group);
    s.addressButton->setObjectName(
        write ? QStringLiteral("pushButton_addrBegin") : QStringLiteral("pushButton_addrBegin_3"));
    s.addressButton->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    g->addWidget(s.addressButton, 3, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(tr("触发位："), s.group), 4, 0);
    s.triggerAddress = new QLineEdit(s.group);
    s.triggerAddress->setObjectName(QStringLiteral("s%1TriggerAddr").arg(p));
    g->addWidget(s.triggerAddress, 4, 1);
    s.triggerButton = new QPushButton(s.group);
    s.triggerButton->setObjectName(write ? QStringLiteral("pushButton_addrBegin_2")
                                         : QStringLiteral("pushButton_addrBegin_4"));
    s.triggerButton->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    g->addWidget(s.triggerButton, 4, 2, Qt::AlignLeft);
    connect(s.trigger, &QButtonGroup::idClicked, this, [this, &s](int) { applyTrigger(s); });
    // A cancelled address dialog leaves the field as typed.
    connect(s.addressButton, &QPushButton::clicked, this,
        [this, &s]() { FormTools::enterAddress(this, s.workingAddress, s.address, 1); });
    connect(s.triggerButton, &QPushButton::clicked, this,
        [this, &s]() { FormTools::enterAddress(this, s.workingTrigger, s.triggerAddress, 0); });
}

void ClockPropertyDialog::applyTrigger(Side& s)
{
    const bool interval = s.trigger->checkedId() != 1;
    s.interval->setEnabled(interval);
    s.triggerAddress->setEnabled(!interval);
    s.triggerButton->setEnabled(!interval);
}

void ClockPropertyDialog::accept()
{
    if (m_write.group->isChecked()
        && !checkAddressField(nullptr, m_write.workingAddress,
            pick("Write address: ", "写入地址："), m_write.address, 1,
            ClockTransferSettings::kWords))
        return;
    if (m_write.trigger->checkedId() == 1
        && !checkAddressField(nullptr, m_write.workingTrigger,
            pick("Write trigger address: ", "写入触发地址："), m_write.triggerAddress, 0))
        return;
    if (m_read.group->isChecked()
        && !checkAddressField(nullptr, m_read.workingAddress, pick("Read address: ", "读取地址："),
            m_read.address, 1, ClockTransferSettings::kWords))
        return;
    if (m_read.trigger->checkedId() == 1
        && !checkAddressField(nullptr, m_read.workingTrigger,
            pick("Read trigger address:", "读取触发地址："), m_read.triggerAddress, 0))
        return;
    ClockSettings& r = *m_record;
    r.bDownloadToHMI = m_download->isChecked() ? 1 : 0;
    r.bWriteToPLC = m_write.group->isChecked() ? 1 : 0;
    r.bReadFromPLC = m_read.group->isChecked() ? 1 : 0;
    const Side* mine[2] = { &m_write, &m_read };
    ClockTransferSettings* sides[2] = { &r.write, &r.read };
    for (int i = 0; i < 2; ++i) {
        sides[i]->nDataType = 0;
        sides[i]->nDataLen = 0;
        sides[i]->dataAddr = mine[i]->workingAddress;
        sides[i]->nTimeInterval = mine[i]->interval->value();
        sides[i]->triggerAddr = mine[i]->workingTrigger;
        sides[i]->nTriggerType = mine[i]->trigger->checkedId() == 1 ? 1 : 0;
    }
    QDialog::accept();
}
