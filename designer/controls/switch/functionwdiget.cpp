/*
 * Edits the function operation of a switch: a function, its variant and, for the keyboard
 * function, a key. The function list carries stored codes as item data, and a change of function
 * decides whether the variant list or the key frame is visible and refills the variants. load()
 * takes a record into the fields and save() writes the fields back to m_record. Variants and keys
 * are stored as positions, so the order of their lists is part of the data format.
 */
#include "controls/switch/functionwdiget.h"

#include "controls/common/scaledform.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "project/projectsettings.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("FunctionWdiget");

namespace {

// The functions in list order with their stored codes (6 is not offered).
const int kCodes[] = { 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 };

// Takes English and Chinese texts in turn and keeps the one for the interface language, so four
// strings give two entries. A last string without a partner is left out.
QStringList pairs(std::initializer_list<const char*> enZh)
{
    QStringList out;
    for (auto it = enZh.begin(); it != enZh.end() && it + 1 != enZh.end(); it += 2)
        out.append(text(*it, *(it + 1)));
    return out;
}

} // namespace

// The position in the list is the variant that save() stores: for code 17, "U disk download" is
// variant 1. Inserting or reordering entries would change the meaning of stored records. Code 13
// gets an empty list here because its variants are the project's languages.
QStringList FunctionWdiget::variants(int code)
{
    switch (code) {
    case 10:
        return pairs({ "Clear all historical data", "清除全部历史数据", "Historical data shift",
            "历史数据上移", "Historical data down", "历史数据下移", "Historical data On the page",
            "历史数据上翻页", "Historical data Down the page", "历史数据下翻页",
            "Historical data export", "历史数据导出", "SD Card History Data export",
            "SD卡历史数据导出" });
    case 11:
        return pairs({ "The current recipe is written to PLC", "当前配方写入PLC",
            "Read the current recipe from PLC", "从PLC读当前配方", "The previous recipe",
            "前一个配方", "The latter recipe", "后一个配方", "Current recipe save", "当前配方保存",
            "Recipe read and save", "配方读取及保存", "Overloaded Recipe", "重载配方",
            "Delete current recipe", "当前配方删除", "The recipe export", "配方导出",
            "The recipe import", "配方导入", "Add recipe", "配方添加", "SD Card recipe export",
            "SD卡配方导出", "SD Card recipe import", "SD卡配方导入" });
    case 12:
        return pairs({ "Confirm alarm", "确认报警", "Clear alarm", "清除报警", "Alarm sound switch",
            "报警声音开关", "Clear historical alarm data", "清除历史报警数据",
            "Alarm control alarms move up", "报警控件报警上移", "Alarm control alarms down",
            "报警控件报警下移", "Alarm control up page", "报警控件报警上翻页",
            "Alarm control down page", "报警控件报警下翻页",
            "Historical alarm control alarm move up", "历史报警控件报警上移",
            "Historical alarm control alarm down", "历史报警控件报警下移",
            "Historical alarm control alarm page up", "历史报警控件报警上翻页",
            "Historical alarm control alarm down page", "历史报警控件报警下翻页",
            "Historical alarm export", "历史报警导出", "SD Card Historical alarm export",
            "SD卡历史报警导出" });
    case 17:
        return pairs({ "USB download", "USB下载", "U disk download", "U盘下载" });
    default:
        return {};
    }
}

FunctionWdiget::FunctionWdiget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FunctionWdiget"));
    resize(590, 189);
    // 561 wide, not the form's 571: the switch dialog's page shows 571 from x 0.
    auto* box = place<QGroupBox>(this, "groupBox", 10, 10, 561, 171);
    box->setTitle(ui("功能设置"));
    label(box, "label", 20, 35, 71, 16, ui("功能："));
    combo_Funciton = place<QComboBox>(box, "combo_Funciton", 100, 30, 251, 22);
    const QStringList names = ui({ "背景灯开关", "系统设置", "系统重启", "设置屏保时间", "触摸校正",
        "设置系统时间", "更改用户等级", "注销用户等级", "触摸声音开关", "历史数据操作", "配方操作",
        "报警操作", "语言切换", "键盘组件", "无线设置", "背光调节", "下载方式" });
    // Names and kCodes run in parallel and must keep the same length and order. From row 6 on the
    // row is no longer the code: row 6 has code 7 and row 13 has code 14. The slots are not
    // connected yet, so filling the list does not call the handler before combo_Type and the key
    // frame exist.
    for (int i = 0; i < names.size(); ++i)
        combo_Funciton->addItem(names.at(i), kCodes[i]);
    label_2 = label(box, "label_2", 20, 62, 71, 16, ui("类型："));
    // Wide enough for the longest alarm operation in English.
    combo_Type = place<QComboBox>(box, "combo_Type", 100, 60, 280, 22);
    frameKeyBorad = place<QFrame>(box, "frameKeyBorad", 20, 60, 531, 101);
    buttonGroup_kb = new QButtonGroup(this);
    buttonGroup_kb->setObjectName(QStringLiteral("buttonGroup_kb"));
    struct Key
    {
        const char* name;
        const char* caption;
        int x, y, w;
    };
    const Key keys[] = { { "RB_Enter", "[Enter]", 10, 10, 89 },
        { "RB_BackSpace", "[BackSpace]", 140, 10, 95 }, { "RB_Clear", "[Clear]", 270, 10, 89 },
        { "RB_ESC", "[ESC]", 420, 10, 89 }, { "RB_Delete", "[Delete]", 10, 40, 89 },
        { "RB_Caps", "[Caps]", 140, 40, 89 }, { "RB_Left", "[Left]", 270, 40, 89 },
        { "RB_Right", "[Right]", 420, 40, 89 }, { "RB_Space", "[Space]", 10, 70, 89 },
        { "RB_ASCII", "[ASCII]/[Unicode]", 140, 70, 131 } };
    // The button's id is its place in the table and is stored as keyId, so [Clear] is 2 and new
    // keys belong at the end.
    for (int id = 0; id < 10; ++id) {
        auto* b = place<QRadioButton>(
            frameKeyBorad, keys[id].name, keys[id].x, keys[id].y, keys[id].w, 17);
        b->setText(QString::fromLatin1(keys[id].caption));
        buttonGroup_kb->addButton(b, id);
    }
    lineEdit_ASCII = place<QLineEdit>(frameKeyBorad, "lineEdit_ASCII", 270, 68, 113, 20);
    lineEdit_ASCII->setMaxLength(1);
    QMetaObject::connectSlotsByName(this);
    // The handler has not run for the first function, so its result for code 0, a disabled variant
    // list and no key frame, is set by hand here and below.
    label_2->setEnabled(false);
    combo_Type->setEnabled(false);
    buttonGroup_kb->button(0)->setChecked(true);
    // Frames too: the key frame grows with the keys it holds.
    ScaledForm::hook(this, nullptr, 0x37f);
    updateKeyFrame(0);
}

// Without an editor host or project settings the answer is 0, and load() then resets each language
// variant to 0.
int FunctionWdiget::languageCount() const
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    return s ? int(s->languageNames.size()) : 0;
}

// Expects the stored code, not the row. The key frame and the variant row share the same place in
// the box, so exactly one of them is made visible.
void FunctionWdiget::updateKeyFrame(int type)
{
    const bool keys = type == 14;
    frameKeyBorad->setVisible(keys);
    label_2->setVisible(!keys);
    combo_Type->setVisible(!keys);
}

// Row -1 has no data and is handled as code 0. For a function with variants the list is refilled
// and starts at its first entry, or at -1 when it is empty, as without project languages. For the
// others the list is only disabled and keeps its entries.
void FunctionWdiget::on_combo_Funciton_currentIndexChanged(int index)
{
    const int type = combo_Funciton->itemData(index).toInt();
    updateKeyFrame(type);
    QStringList list = variants(type);
    if (type == 13 && editorHost() && editorHost()->projectSettings())
        list = editorHost()->projectSettings()->languageNames;
    if (type == 10 || type == 11 || type == 12 || type == 13 || type == 17) {
        label_2->setEnabled(true);
        combo_Type->setEnabled(true);
        combo_Type->clear();
        combo_Type->addItems(list);
        combo_Type->setCurrentIndex(list.isEmpty() ? -1 : 0);
    } else {
        label_2->setEnabled(false);
        combo_Type->setEnabled(false);
    }
}

// The function must be selected before the variant, because its change refills combo_Type and goes
// back to row 0. For code 12 and variant 3, row 11 is selected, the alarm operations are filled in
// and row 3, "Clear historical alarm data", is then chosen. An unknown function code or key id
// leaves the present selection.
void FunctionWdiget::load(const FunctionOperation& r)
{
    m_record = r;
    if (QAbstractButton* key = buttonGroup_kb->button(r.keyId))
        key->setChecked(true);
    const int entry = combo_Funciton->findData(r.functionCode);
    if (entry >= 0)
        combo_Funciton->setCurrentIndex(entry);
    lineEdit_ASCII->setText(r.keyText);
    // The project may have fewer languages than when the record was stored; an index past the last
    // one falls back to the first language.
    if (r.functionCode == 13 && r.variant >= languageCount())
        m_record.variant = 0;
    combo_Type->setCurrentIndex(m_record.variant);
}

// There is nothing to refuse, so the answer is always true. An empty variant list stores -1, and
// the key fields are stored for every function, not only for the keyboard.
bool FunctionWdiget::save()
{
    m_record.functionCode = combo_Funciton->currentData().toInt();
    m_record.variant = combo_Type->count() ? combo_Type->currentIndex() : -1;
    m_record.keyId = buttonGroup_kb->checkedId();
    m_record.keyText = lineEdit_ASCII->text();
    return true;
}
