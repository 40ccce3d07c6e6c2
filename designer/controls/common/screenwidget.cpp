/*
 * Edits one screen operation record through its widgets: load() copies the record in and shows it,
 * save() writes the widgets back into the same record. The operation choice drives the scene list,
 * whose contents and caption change with it.
 */
#include "controls/common/screenwidget.h"

#include "base/prompter.h"
#include "controls/common/scaledform.h"
#include "controls/common/screenoperationblock.h"
#include "controls/common/storedchoice.h"
#include "editor/formtools.h"

#include <QCheckBox>
#include <QGroupBox>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("ScreenWidget");

ScreenWidget::ScreenWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScreenWidget"));
    resize(597, 216);
    // 561 wide, not the form's 571: the switch dialog's page shows 571 from x 0.
    auto* box = place<QGroupBox>(this, "groupBox_addr", 10, 10, 561, 201);
    box->setTitle(ui("操作设置"));
    label(box, "label_5", 25, 32, 111, 16, ui("操作类型："));
    comboBox_operType = place<QComboBox>(box, "comboBox_operType", 140, 30, 221, 20);
    // Filled before the slots are connected: the change this causes would otherwise reach the slot
    // while the scene list and its caption do not exist yet.
    ScreenOperationBlock::fillOperations(comboBox_operType, ui);
    label_4 = label(box, "label_4", 24, 72, 111, 16, ui("画面名称："));
    comboBox_ScreenIndex = place<QComboBox>(box, "comboBox_ScreenIndex", 140, 70, 221, 20);
    groupBox = place<QGroupBox>(box, "groupBox", 20, 100, 341, 51);
    groupBox->setTitle(ui("改变用户等级"));
    groupBox->setCheckable(true);
    groupBox->setChecked(false);
    label(groupBox, "label_7", 10, 20, 151, 21, ui("新用户等级"));
    comboBox_UserLevel = place<QComboBox>(groupBox, "comboBox_UserLevel", 170, 20, 151, 20);
    // Level n sits at position n - 1, so load() subtracts one and save() adds it back.
    for (int i = 1; i <= 8; ++i)
        comboBox_UserLevel->addItem(QString::number(i));
    checkBox = place<QCheckBox>(box, "checkBox", 30, 170, 431, 16);
    checkBox->setText(ui("用户等级不足时要求登录"));
    QMetaObject::connectSlotsByName(this);
    comboBox_ScreenIndex->addItems(ScreenOperationBlock::sceneNames(0));
    ScaledForm::hook(this);
    // The first operation was selected before the connection existed, so the matching scene list
    // and caption are set up by hand.
    on_comboBox_operType_currentIndexChanged(0);
}

void ScreenWidget::on_comboBox_operType_currentIndexChanged(int index)
{
    ScreenOperationBlock::showScenesFor(index, comboBox_ScreenIndex, label_4);
    if (index == 0 || index == 2)
        label_4->setText(index == 0 ? ui("画面名称：") : text("windows name", "窗口名称："));
}

void ScreenWidget::load(const ScreenOperation& r)
{
    m_record = r;
    // Must come before the name lookup: changing the operation refills the scene list, and a
    // window's name is not found among the screens.
    StoredChoice::select(comboBox_operType, r.action);
    const int found
        = comboBox_ScreenIndex->findText(r.screenName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        // Operations 1 and 3 name no scene, so a leftover name raises no warning for them.
        comboBox_ScreenIndex->setCurrentIndex(found);
    } else if (!r.screenName.isEmpty() && (r.action == 0 || r.action == 2)) {
        // The target was deleted: say so rather than take another silently.
        Prompter::warning(this,
            text("The target screen %1 no longer exists; choose another one.",
                "目标画面%1已不存在，请重新选择。")
                .arg(r.screenName));
    }
    checkBox->setChecked(r.loginOnLowLevel);
    groupBox->setChecked(r.changeUserLevel);
    StoredChoice::select(comboBox_UserLevel, r.newUserLevel - 1);
}

bool ScreenWidget::save()
{
    m_record.action = StoredChoice::index(comboBox_operType);
    m_record.screenName = comboBox_ScreenIndex->currentText();
    // The index counts all scenes, not the entries shown. With screen A, window W and screen B in
    // the project, B is entry 1 of the list but is stored as 2. A name that is not found gives -1,
    // which is stored as 0.
    m_record.screenIndex = qMax(0, ScreenOperationBlock::scenePosition(m_record.screenName));
    m_record.loginOnLowLevel = checkBox->isChecked();
    m_record.changeUserLevel = groupBox->isChecked();
    m_record.newUserLevel = StoredChoice::index(comboBox_UserLevel) + 1;
    return true;
}
