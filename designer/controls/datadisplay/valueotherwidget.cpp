// The keyboard page of the data display dialog.
#include "controls/datadisplay/valueotherwidget.h"

#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("ValueOtherWidget");

// Builds the controls and fills the keyboard list once, from the scenes present at construction.
// The list and the spin box ranges must be ready before a record is loaded, because loading looks
// its keyboard up in the one and is clamped by the other.
ValueOtherWidget::ValueOtherWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ValueOtherWidget"));
    resize(400, 300);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    checkBox_autoUpload = new QCheckBox(ui("自动上传"), this);
    checkBox_autoUpload->setObjectName(QStringLiteral("checkBox_autoUpload"));
    groupBox_KeyBoard = new QGroupBox(ui("键盘设置"), this);
    groupBox_KeyBoard->setObjectName(QStringLiteral("groupBox_KeyBoard"));
    // Tall enough for what is placed in it, which the dialog's scaler
    // scales by the screen's factor.
    groupBox_KeyBoard->setMinimumHeight(int(190 * DialogScaler::screenDpiFactor()));
    page->addWidget(checkBox_autoUpload);
    page->addWidget(groupBox_KeyBoard);
    page->addStretch(1);

    QGroupBox* box = groupBox_KeyBoard;
    checkBox_useKeyBoard = place<QCheckBox>(box, "checkBox_useKeyBoard", 20, 30, 170, 22);
    checkBox_useKeyBoard->setText(ui("使用自定义键盘"));
    checkBox_Modify = place<QCheckBox>(box, "checkBox_Modify", 210, 30, 150, 22);
    checkBox_Modify->setText(ui("修改输入"));
    label_KeyId = label(box, "label_KeyId", 20, 64, 80, 22, ui("窗口编号:"));
    comboBox_KeyIId = place<QComboBox>(box, "comboBox_KeyIId", 100, 64, 220, 22);
    // Ends at 100 + 80 = 180, inside the 190 minimum height given to the outer box; a taller group
    // needs that minimum raised too.
    groupBox_KeyPos = place<QGroupBox>(box, "groupBox_KeyPos", 20, 100, 300, 80);
    groupBox_KeyPos->setTitle(ui("键盘自定义位置"));
    // While unchecked, the group disables the two spin boxes, but they keep their values and are
    // still saved.
    groupBox_KeyPos->setCheckable(true);
    groupBox_KeyPos->setChecked(false);
    auto* grid = new QGridLayout(groupBox_KeyPos);
    spinBox_X = new QSpinBox(groupBox_KeyPos);
    spinBox_X->setObjectName(QStringLiteral("spinBox_X"));
    spinBox_Y = new QSpinBox(groupBox_KeyPos);
    spinBox_Y->setObjectName(QStringLiteral("spinBox_Y"));
    // The zero positions don't matter: the grid layout sets the geometry of both labels.
    QLabel* x = label(groupBox_KeyPos, "label_KeyX", 0, 0, 60, 22, ui("X位置："));
    QLabel* y = label(groupBox_KeyPos, "label_KeyY", 0, 0, 60, 22, ui("Y位置："));
    grid->addWidget(x, 0, 0);
    grid->addWidget(spinBox_X, 0, 1, 1, 2);
    grid->addWidget(y, 1, 0);
    grid->addWidget(spinBox_Y, 1, 1, 1, 2);

    // The keyboard opens on the panel's screen.
    const ProjectSettings* settings = editorHost() ? editorHost()->projectSettings() : nullptr;
    // A spin box clamps what it is given: with a width of 800, a stored X of 1000 loads as 800 and
    // is saved as 800.
    spinBox_X->setRange(0, settings ? settings->nScreenWidth : 800);
    spinBox_Y->setRange(0, settings ? settings->nScreenHeight : 600);
    // The keyboards as the project tree titles them, in its order.
    if (editorHost()) {
        for (const ZudDrawScene* scene : editorHost()->scenes()) {
            if (scene && scene->m_sceneKind == SceneListRules::Keyboard)
                comboBox_KeyIId->addItem(SceneListRules::treeText(scene->m_number, scene->m_name));
        }
    }
    connect(checkBox_useKeyBoard, &QCheckBox::clicked, this,
        &ValueOtherWidget::on_checkBox_useKeyBoard_clicked);
}

// Only hides or shows the controls; their values stay and are saved either way.
void ValueOtherWidget::on_checkBox_useKeyBoard_clicked(bool checked)
{
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget* w : { static_cast<QWidget*>(label_KeyId), static_cast<QWidget*>(comboBox_KeyIId),
             static_cast<QWidget*>(groupBox_KeyPos) })
        w->setVisible(checked);
}

// A template because the numeric and ASCII records share these field names but not through their
// common head. A field used here must exist in both.
template <typename Record> void ValueOtherWidget::load(const Record& r)
{
    checkBox_autoUpload->setChecked(r.bAutoUpload);
    // A keyboard renumbered, renamed or deleted since matches no entry.
    comboBox_KeyIId->setCurrentIndex(
        comboBox_KeyIId->findText(r.sKeyBoard, Qt::MatchExactly | Qt::MatchCaseSensitive));
    checkBox_useKeyBoard->setChecked(r.bUseKeyBoard);
    groupBox_KeyPos->setChecked(r.bKeyBoardPos);
    spinBox_X->setValue(r.nKeyBoardX);
    spinBox_Y->setValue(r.nKeyBoardY);
    // setChecked does not emit clicked, so the visibility has to be updated by hand.
    on_checkBox_useKeyBoard_clicked(r.bUseKeyBoard);
    checkBox_Modify->setChecked(r.bModifyInput);
}

void ValueOtherWidget::loadItem(DataDisplayItem* item)
{
    // With no item there is no record to read: the keyboard controls start hidden and the first
    // keyboard, if there is one, is preselected.
    if (!item) {
        on_checkBox_useKeyBoard_clicked(false);
        comboBox_KeyIId->setCurrentIndex(comboBox_KeyIId->count() > 0 ? 0 : -1);
        return;
    }
    // A date and time item has no keyboard fields, so nothing is loaded for it.
    if (item->nDisplayKind == DataDisplayItem::Numeric)
        load(item->numericAttr);
    else if (item->nDisplayKind == DataDisplayItem::Ascii)
        load(item->asciiAttr);
}

template <typename Record> bool ValueOtherWidget::save(Record& r)
{
    r.bAutoUpload = checkBox_autoUpload->isChecked();
    r.bUseKeyBoard = checkBox_useKeyBoard->isChecked();
    // The keyboard is stored by its list text, not its index, which is what loading searches for.
    // With nothing selected the text is empty.
    r.sKeyBoard = comboBox_KeyIId->currentText();
    r.bModifyInput = checkBox_Modify->isChecked();
    r.bKeyBoardPos = groupBox_KeyPos->isChecked();
    r.nKeyBoardX = spinBox_X->value();
    r.nKeyBoardY = spinBox_Y->value();
    // An empty name is refused only when the custom keyboard is on. The record has already been
    // overwritten by then, so a false result does not mean it is unchanged.
    if (r.bUseKeyBoard && r.sKeyBoard.isEmpty()) {
        Prompter::critical(this, text("Custom keyboard cannot be empty!", "自定义键盘不能为空!"));
        return false;
    }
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

// The modify box sits inside the keyboard group, so it appears only when both arguments are true.
void ValueOtherWidget::setPageEnabled(bool keyboardShown, bool modifyShown)
{
    groupBox_KeyBoard->setVisible(keyboardShown);
    checkBox_Modify->setVisible(modifyShown);
    checkBox_autoUpload->setVisible(true);
}
