#include "app/addressentriesdialog.h"

#include "app/startup.h"
#include "base/helplauncher.h"
#include "base/uilanguage.h"
#include "controls/common/scaledform.h"
#include "editor/formtools.h"
#include "plc/addresscheck.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using UiLanguage::pick;

} // namespace

AddressEntriesDialog::AddressEntriesDialog(QWidget* parent, const char* context,
    const char* titleZh, const char* groupZh, int helpTopic, QVector<Entry> entries)
    : QDialog(parent)
    , m_helpTopic(helpTopic)
{
    const FormTools::FormText ui(context);
    setWindowTitle(ui(titleZh));
    auto* top = new QVBoxLayout(this);
    auto* group = new QGroupBox(groupZh ? ui(groupZh) : QString(), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* grid = new QGridLayout(group);
    top->addWidget(group);
    for (int i = 0; i < entries.size(); ++i) {
        Row row;
        row.entry = entries.at(i);
        row.check = new QCheckBox(ui(row.entry.checkZh), group);
        row.check->setObjectName(QLatin1String(row.entry.checkName));
        row.edit = new QLineEdit(group);
        row.edit->setObjectName(QLatin1String(row.entry.editName));
        row.button = new QPushButton(group);
        row.button->setObjectName(QLatin1String(row.entry.buttonName));
        row.button->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
        grid->addWidget(row.check, i, 0);
        grid->addWidget(row.edit, i, 1);
        grid->addWidget(row.button, i, 2);
        row.working = *row.entry.address;
        row.check->setChecked(*row.entry.flag);
        row.edit->setText(row.working.sText);
        m_rows.append(row);
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        auto enable = [&row](bool on) {
            row.edit->setEnabled(on);
            row.button->setEnabled(on);
        };
        enable(row.check->isChecked());
        connect(row.check, &QCheckBox::clicked, this, enable);
        connect(row.button, &QPushButton::clicked, this, [this, i]() { pickAddress(m_rows[i]); });
    }
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(pick("OK", "确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(pick("Cancel", "取消"));
    buttons->button(QDialogButtonBox::Help)->setText(pick("Help", "帮助"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
        [this]() { openHelpTopic(this, m_helpTopic); });
    top->addWidget(buttons);
    // The form's size, fixed, and from then on that size times the screen's
    // factor.
    setFixedSize(sizeHint());
    ScaledForm::hook(this);
}

// A cancelled address dialog leaves the field as it was, text typed by hand
// included; OK checks that text.
void AddressEntriesDialog::pickAddress(Row& row)
{
    FormTools::enterAddress(this, row.working, row.edit, 1);
}

void AddressEntriesDialog::accept()
{
    // Every enabled address is checked before anything is stored.
    for (Row& row : m_rows) {
        if (row.check->isChecked()
            && !checkAddressField(
                nullptr, row.working, pick(row.entry.labelEn, row.entry.labelZh), row.edit, 1))
            return;
    }
    for (Row& row : m_rows) {
        *row.entry.flag = row.check->isChecked() ? 1 : 0;
        *row.entry.address = row.working;
    }
    QDialog::accept();
}

PLCControlDialog::PLCControlDialog(QWidget* parent, PlcControlAddrs* r)
    : AddressEntriesDialog(parent, "PLCControlDialog", "PLC控制", nullptr, 125,
        {
            { "bCtlSceneSwitch", "控制画面切换", "lineEdit_sSwitchSceneAddr",
                "pushButton_addrBegin", "Control screen switching: ", "控制画面切换：",
                &r->bCtlSceneSwitch, &r->sSwitchSceneAddr },
            { "bCtlRecipeChange", "控制更改配方", "lineEdit_sChangeRecipeAddr",
                "pushButton_addrBegin_2", "Control change of recipe: ", "控制更改配方：",
                &r->bCtlRecipeChange, &r->sChangeRecipeAddr },
            { "bCtlRecipeWrite", "控制写入配方", "lineEdit_sWriteRecipeAddr",
                "pushButton_addrBegin_3", "Control write recipe: ", "控制写入配方：",
                &r->bCtlRecipeWrite, &r->sWriteRecipeAddr },
            { "bCtlCurUserId", "控制当前权限等级", "lineEdit_sCtlUserIdAddr",
                "pushButton_addrBegin_4", "Control the current user permission level: ",
                "控制当前用户权限等级：", &r->bCtlCurUserId, &r->sCtlUserIdAddr },
        })
{
}

HMIStatusDialog::HMIStatusDialog(QWidget* parent, PanelStatusAddrs* r)
    : AddressEntriesDialog(parent, "HMIStatusDialog", "HMI状态", "HMI信息写入PLC", 124,
        {
            { "bCurSceneId", "当前画面序号", "lineEdit_screen", "pushButton_addrBegin",
                "Screen address: ", "画面地址：", &r->bCurSceneId, &r->sCurSceneAddr },
            { "bCurRecipeId", "当前配方序号", "lineEdit_formula", "pushButton_addrBegin_2",
                "Recipe address: ", "配方地址：", &r->bCurRecipeId, &r->sCurRecipeAddr },
            { "bCurUserLevel", "当前用户等级", "lineEdit_userlevel", "pushButton_addrBegin_3",
                "User level: ", "用户等级：", &r->bCurUserLevel, &r->sCurUserLevelAddr },
        })
{
}
