// The keyboard page of the data display dialog.
#include "controls/datadisplay/valueotherwidget.h"

#include "base/prompter.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "editor/zuddrawscene.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSpinBox>

using namespace FormTools;

ValueOtherWidget::ValueOtherWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ValueOtherWidget"));
    resize(580, 400);
    checkBox_autoUpload = place<QCheckBox>(this, "checkBox_autoUpload", 20, 20, 250, 22);
    checkBox_autoUpload->setText(text("Auto upload", "自动上传"));
    checkBox_Modify = place<QCheckBox>(this, "checkBox_Modify", 20, 50, 250, 22);
    checkBox_Modify->setText(text("Modify input", "修改输入"));
    checkBox_useKeyBoard = place<QCheckBox>(this, "checkBox_useKeyBoard", 20, 80, 150, 22);
    checkBox_useKeyBoard->setText(text("Custom keyboard", "自定义键盘"));
    comboBox_KeyIId = place<QComboBox>(this, "comboBox_KeyIId", 180, 80, 200, 22);
    groupBox_KeyPos = place<QGroupBox>(this, "groupBox_KeyPos", 20, 115, 360, 70);
    groupBox_KeyPos->setTitle(text("Keyboard position", "键盘位置"));
    groupBox_KeyPos->setCheckable(true);
    groupBox_KeyPos->setChecked(false);
    label(groupBox_KeyPos, "label_x", 10, 30, 30, 22, "X:", "X:");
    spinBox_X = place<QSpinBox>(groupBox_KeyPos, "spinBox_X", 40, 30, 100, 22);
    label(groupBox_KeyPos, "label_y", 170, 30, 30, 22, "Y:", "Y:");
    spinBox_Y = place<QSpinBox>(groupBox_KeyPos, "spinBox_Y", 200, 30, 100, 22);
    for (QSpinBox* s : { spinBox_X, spinBox_Y })
        s->setRange(0, 4096);
    // The project's custom keyboards, as "number:name".
    if (editorHost()) {
        for (const ZudDrawScene* scene : editorHost()->scenes()) {
            if (scene && scene->m_sceneKind == 2)
                comboBox_KeyIId->addItem(scene->m_number + QLatin1Char(':') + scene->m_name);
        }
    }
    connect(checkBox_useKeyBoard, &QCheckBox::toggled, comboBox_KeyIId, &QWidget::setEnabled);
    comboBox_KeyIId->setEnabled(false);
}

template <typename Record> void ValueOtherWidget::load(const Record& r)
{
    checkBox_autoUpload->setChecked(r.bAutoUpload);
    checkBox_useKeyBoard->setChecked(r.bUseKeyBoard);
    const int i = comboBox_KeyIId->findText(r.sKeyBoard);
    if (i >= 0)
        comboBox_KeyIId->setCurrentIndex(i);
    groupBox_KeyPos->setChecked(r.bKeyBoardPos);
    spinBox_X->setValue(r.nKeyBoardX);
    spinBox_Y->setValue(r.nKeyBoardY);
    checkBox_Modify->setChecked(r.bModifyInput);
}

void ValueOtherWidget::loadItem(DataDisplayItem* item)
{
    if (!item)
        return;
    if (item->nDisplayKind == DataDisplayItem::Numeric)
        load(item->numericAttr);
    else if (item->nDisplayKind == DataDisplayItem::Ascii)
        load(item->asciiAttr);
}

template <typename Record> bool ValueOtherWidget::save(Record& r)
{
    if (checkBox_useKeyBoard->isChecked() && comboBox_KeyIId->currentText().isEmpty()) {
        Prompter::critical(this, text("Custom keyboard cannot be empty!", "自定义键盘不能为空!"));
        return false;
    }
    r.bAutoUpload = checkBox_autoUpload->isChecked();
    r.bUseKeyBoard = checkBox_useKeyBoard->isChecked();
    r.sKeyBoard = comboBox_KeyIId->currentText();
    r.bKeyBoardPos = groupBox_KeyPos->isChecked();
    r.nKeyBoardX = spinBox_X->value();
    r.nKeyBoardY = spinBox_Y->value();
    r.bModifyInput = checkBox_Modify->isChecked();
    return true;
}

bool ValueOtherWidget::saveTo(ValueBaseAttr& record)
{
    return save(record);
}

bool ValueOtherWidget::Save(ValueShowAttr& record)
{
    return save(record);
}

void ValueOtherWidget::setPageEnabled(bool enabled, bool buttonState)
{
    setEnabled(enabled);
    checkBox_autoUpload->setEnabled(enabled);
    checkBox_Modify->setEnabled(buttonState || enabled);
}
