/*
 * Edits the list of coil, word and screen operations of a multifunction button, along with its
 * look, permissions and macro. The constructor clones the given control or starts a new one, and
 * the dialog works on that item and on its own operation list, m_operations. Row i of the list
 * widget stands for m_operations[i]: choosing a row loads the editor groups, and their slots write
 * back to the operation current() finds. acceptForm() checks values and address blocks and then
 * moves everything into the item.
 */
#include "controls/mfbtn/mfbtndlg.h"

#include "base/doublevalidator.h"
#include "base/prompter.h"
#include "controls/common/exteriorwidget.h"
#include "controls/common/macropicker.h"
#include "controls/common/scaledform.h"
#include "controls/common/screenoperationblock.h"
#include "editor/commandsupport.h"
#include "editor/controldialogrunner.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "editor/zuddrawscene.h"
#include "items/securitywidget.h"
#include "plc/addresscheck.h"
#include "plc/addresscontext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <cmath>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("MFBtnDlg");

namespace {

// Both limits belong to the range. The validator of the value field and fitted() take their limits
// from here, so typing and correcting follow the same table.
struct TypeRange
{
    double low, high;
    int decimals;
};

// The code is the row of comboBox_dataType plus one: row 2, the 16-bit positive integer, is code 3
// with 0 to 65535. A code outside the table gets the signed 32-bit range without decimals.
TypeRange rangeOf(int code)
{
    switch (code) {
    case 1:
        return { -32768, 32767, 0 };
    case 2:
        return { -2147483648.0, 2147483647.0, 0 };
    case 3:
        return { 0, 65535, 0 };
    case 4:
        return { 0, 4294967295.0, 0 };
    case 5:
        return { 0, 9999, 4 };
    case 6:
        return { 0, 99999999, 8 };
    case 7:
        return { -2147483648.0, 2147483647.0, 10 };
    default:
        return { -2147483648.0, 2147483647.0, 0 };
    }
}

// A value brought into the range of its data type and rounded to its
// decimals.
double fitted(double value, int code)
{
    const TypeRange r = rangeOf(code);
    // Rounding comes before clamping. For code 3 the scale is 1, so 12.6 becomes 13, 70000 becomes
    // 65535 and -5 becomes 0. NaN compares false with both limits and could slip through the
    // clamp, so a result that is not finite, infinity included, is replaced by the low limit.
    const double scale = std::pow(10.0, r.decimals);
    const double rounded = std::round(value * scale) / scale;
    return qBound(r.low, std::isfinite(rounded) ? rounded : r.low, r.high);
}

QSize rowHint()
{
    // The row size follows the screen's DPI factor: at 1.5 a row asks for 375 by 37 pixels, the
    // fraction being cut off.
    const double f = DialogScaler::screenDpiFactor();
    return QSize(int(f * 250), int(f * 25));
}

void about(QWidget* parent, const char* en, const char* zh)
{
    PromptRequest r;
    r.icon = QMessageBox::Information;
    r.title = QStringLiteral(" ");
    r.text = text(en, zh);
    Prompter::ask(parent, r);
}

} // namespace

MFBtnDlg::MFBtnDlg(QGraphicsItem* control, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindMfBtn, parent)
{
    // Has to come first: the lines below use the view, the tabs and the macro box that it sets up.
    buildForm();
    setWindowTitle(text("Multifunction button", "多功能按钮 "));
    view->setScene(&m_preview);
    exteriorPage = new ExteriorWidget(this);
    exteriorPage->setSwitchType(6);
    securityPage = new SecurityWidget(this);
    tabWidget->addTab(exteriorPage, text("Appearance Settings", "外观设置"));
    tabWidget->addTab(securityPage, text("Permission Settings", "权限设置"));
    securityPage->setNoticeVisible(false);
    m_macros.attach(combo_macroIndex);
    m_macros.refill();
    // Stays null for a missing control, for one that is not a group and for a group of another
    // class; loadFromItem() then builds a new button.
    MfBtnItem* copy = nullptr;
    if (control && control->type() == ItemIds::GroupType) {
        if (auto* source = dynamic_cast<MfBtnItem*>(control))
            copy = static_cast<MfBtnItem*>(source->Clone());
    }
    // The three name lists must be filled before loadFromItem(), which builds the row texts from
    // them. Their order is that of the action numbers, which start at 1.
    m_coilNames = QStringList { text("Set ON", "置位"), text("Set OFF", "复位"),
        text("Invert", "交替"), text("Dot", "点动") };
    m_wordNames = QStringList { text("User input", "用户输入"), text("Set Data", "设置数据") };
    m_screenNames = QStringList { text("Open Screen", "打开画面"), text("Back Screen", "返回画面"),
        text("Open Window", "打开窗口"), text("Close Window", "关闭窗口") };
    loadFromItem(copy);
    ScaledForm::hook(this, view);
}

MFBtnDlg::~MFBtnDlg() = default;

void MFBtnDlg::buildForm()
{
    Frame frame;
    frame.name = "MFBtnDlg";
    frame.size = QSize(821, 578);
    frame.tabs = QRect(10, 10, 601, 521);
    frame.previewBox = QRect(650, 30, 152, 160);
    frame.viewName = "view";
    frame.view = QRect(11, 18, 131, 131);
    frame.firstButton = QRect(350, 540, 341, 30);
    frame.buttonBox = true;
    buildFrame(frame);
    view = previewView;
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    tabWidget->addTab(tab, ui("基本设置"));
    group_macro = place<QGroupBox>(tab, "group_macro", 10, 430, 541, 60);
    group_macro->setTitle(ui("使用宏指令"));
    group_macro->setCheckable(true);
    group_macro->setChecked(false);
    combo_macroIndex = place<QComboBox>(group_macro, "combo_macroIndex", 50, 25, 221, 23);
    combo_macroIndex->setEnabled(false);
    label_5 = label(group_macro, "label_5", 10, 25, 36, 23, ui("名称"));
    btn_new = place<QPushButton>(group_macro, "btn_new", 310, 25, 81, 23);
    btn_new->setText(ui("写宏"));
    auto* buttons = place<QWidget>(tab, "layoutWidget", 290, 300, 261, 83);
    auto* grid = new QGridLayout(buttons);
    grid->setContentsMargins(0, 0, 0, 0);
    struct Cell
    {
        const char* name;
        const char* zh;
        int row, column;
    };
    const Cell cells[]
        = { { "pushButton_bit", "添加线圈操作", 0, 0 }, { "pushButton_pic", "添加画面操作", 0, 1 },
              { "pushButton_word", "添加字操作", 1, 0 }, { "pushButton_del", "删除", 1, 1 } };
    for (const Cell& c : cells) {
        auto* b = new QPushButton(ui(c.zh), buttons);
        b->setObjectName(QLatin1String(c.name));
        grid->addWidget(b, c.row, c.column);
        // Delete is the one button of the four kept in a member, because its enabled state changes
        // with the number of operations. The others are reached through their object names when
        // the slots are connected.
        if (c.row == 1 && c.column == 1)
            pushButton_del = b;
    }
    listWidget = place<QListWidget>(tab, "listWidget", 290, 30, 261, 251);
    listWidget->setFrameShape(QFrame::WinPanel);
    label(tab, "label_7", 290, 10, 131, 16, ui("功能列表："));
    groupBox_3 = place<QGroupBox>(tab, "groupBox_3", 10, 140, 261, 101);
    groupBox_3->setTitle(ui("画面操作设置"));
    label(groupBox_3, "label_15", 20, 24, 81, 25, ui("操作类型："));
    // These two are wide enough for their longest English entries.
    comboBox_operType = place<QComboBox>(groupBox_3, "comboBox_operType", 100, 22, 140, 25);
    ScreenOperationBlock::fillOperations(comboBox_operType, ui);
    label_16 = label(groupBox_3, "label_16", 20, 56, 81, 25, ui("名称："));
    comboBox_ScreenIndex = place<QComboBox>(groupBox_3, "comboBox_ScreenIndex", 100, 60, 131, 25);
    label(groupBox_3, "label_17", 250, 50, 16, 16, QString());
    groupBox = place<QGroupBox>(tab, "groupBox", 10, 10, 261, 121);
    groupBox->setTitle(ui("线圈地址设置"));
    label(groupBox, "label_8", 20, 20, 71, 25, ui("位地址 ："));
    edit_operatingAddr = place<QLineEdit>(groupBox, "edit_operatingAddr", 100, 20, 133, 25);
    edit_operatingAddr->setText(QStringLiteral("LB0"));
    addressButton(groupBox, "btn_bitAddr", 234, 19, 25, 25);
    label(groupBox, "label_9", 20, 53, 71, 25, ui("操作类型："));
    comboBox_operateType = place<QComboBox>(groupBox, "comboBox_operateType", 100, 53, 131, 25);
    // The row order is part of the data: row n stands for coilAction n + 1, so inserting an entry
    // would change what stored operations mean. The other operation boxes and the data type box
    // work the same way.
    fill(comboBox_operateType, ui({ "置位", "复位", "交替", "点动" }));
    checkBox_autoLoadB = place<QCheckBox>(groupBox, "checkBox_autoLoadB", 20, 90, 101, 17);
    checkBox_autoLoadB->setText(ui("自动上传"));
    groupBox_2 = place<QGroupBox>(tab, "groupBox_2", 10, 250, 261, 171);
    groupBox_2->setTitle(ui("字地址设置"));
    label(groupBox_2, "label_11", 20, 20, 78, 16, ui("字地址： "));
    edit_operatingAddr_2 = place<QLineEdit>(groupBox_2, "edit_operatingAddr_2", 100, 20, 133, 20);
    edit_operatingAddr_2->setText(QStringLiteral("LW0"));
    addressButton(groupBox_2, "btn_wordAddr", 232, 19, 21, 21);
    label(groupBox_2, "label_12", 20, 50, 78, 16, ui("数据类型："));
    comboBox_dataType = place<QComboBox>(groupBox_2, "comboBox_dataType", 100, 50, 146, 20);
    fill(comboBox_dataType,
        ui({ "16位整数", "32位整数", "16位正整数", "32位正整数", "16位BCD码", "32位BCD码",
            "32位浮点数" }));
    label(groupBox_2, "label_13", 20, 80, 78, 16, ui("操作类型："));
    comboBox_operateType_2
        = place<QComboBox>(groupBox_2, "comboBox_operateType_2", 100, 80, 131, 20);
    fill(comboBox_operateType_2, ui({ "用户输入", "设置数据" }));
    label_14 = label(groupBox_2, "label_14", 20, 110, 71, 16, ui("数据值："));
    edit_value = place<QLineEdit>(groupBox_2, "edit_value", 100, 110, 131, 20);
    edit_value->setText(QStringLiteral("1"));
    checkBox_autoLoadW = place<QCheckBox>(groupBox_2, "checkBox_autoLoadW", 20, 140, 111, 17);
    checkBox_autoLoadW->setText(ui("自动上传"));
    tabWidget->setCurrentIndex(0);
    // Selects "Set Data" while no slot is connected yet, so the change handler does not run during
    // the build.
    comboBox_operateType_2->setCurrentIndex(1);
    // Connects the slots named on_<object>_<signal> by object name, so the widgets must exist and
    // carry their names by now. Renaming a widget or a slot on one side breaks the link without a
    // compile error.
    QMetaObject::connectSlotsByName(this);
}

QString MFBtnDlg::rowText(const MfBtnOperation& op) const
{
    switch (op.kind) {
    case MfBtnOperation::Coil:
        // coilAction 3 reads entry 2, "Invert". value() answers an empty string for an index
        // outside the list, so an unknown action shows the prefix alone instead of stopping the
        // program.
        return text("Coil Operation-", "线圈操作-") + m_coilNames.value(op.coilAction - 1);
    case MfBtnOperation::Word:
        return text("Word Operation-", "字操作-") + m_wordNames.value(op.wordAction - 1);
    case MfBtnOperation::Screen:
        return text("Screen Operation-", "画面操作-") + m_screenNames.value(op.screenAction - 1);
    default:
        return QString();
    }
}

void MFBtnDlg::loadFromItem(MfBtnItem* candidate)
{
    if (candidate) {
        m_item = candidate;
        CommandSupport::setItemWidth(m_item, 100);
        CommandSupport::setItemHeight(m_item, 100);
        // The dialog edits its own list; the item's operations stay as they were until
        // acceptForm() writes them back.
        m_operations = m_item->operations;
        // The preview scene takes ownership of the item with addItem().
        m_preview.addItem(m_item);
        securityPage->loadFromItem(m_item);
        exteriorPage->loadFromItem(m_item, false);
    } else {
        m_item = new MfBtnItem;
        m_item->createDefaultAppearance();
        MfBtnOperation op;
        // A new button starts with one "Set ON" coil operation, so its list has a row to edit from
        // the beginning. on_pushButton_del_clicked() keeps the last operation for the same result.
        op.kind = MfBtnOperation::Coil;
        op.bitAddress.setDefault(false);
        op.coilAction = 1;
        op.constAddress.setDefault(true);
        m_operations = { op };
        edit_operatingAddr_2->setText(QStringLiteral("LW0"));
        m_preview.addItem(m_item);
        exteriorPage->loadFromItem(m_item, true);
        exteriorPage->setSwitchType(6);
        securityPage->loadFromItem(nullptr);
    }
    // Rows are added in the order of the operations. The slots use a row number directly as an
    // index into m_operations, so both lists must be changed together.
    for (const MfBtnOperation& op : std::as_const(m_operations)) {
        auto* row = new QListWidgetItem(rowText(op), listWidget);
        row->setSizeHint(rowHint());
    }
    // Makes each row current once, so that on_listWidget_currentRowChanged() runs for the stored
    // operations, including its replacement of screens that no longer exist. The dialog then opens
    // on the first row.
    for (int i = 0; i < listWidget->count(); ++i)
        listWidget->setCurrentRow(i);
    listWidget->setCurrentRow(0);
    pushButton_del->setEnabled(m_operations.size() > 1);
    group_macro->setChecked(m_item->useMacro);
    m_macros.selectStored(m_item->macroName);
    // The macro group starts locked; mouseDoubleClickEvent() unlocks it.
    group_macro->setEnabled(false);
}

// Null when no row is chosen or the row has no operation, so callers test it. The pointer leads
// into m_operations and must not be kept across an append or a removal.
MfBtnOperation* MFBtnDlg::current()
{
    const int row = listWidget->currentRow();
    return row >= 0 && row < m_operations.size() ? &m_operations[row] : nullptr;
}

void MFBtnDlg::updateRowText(int row)
{
    // item() gives null for a row such as -1, which also keeps at() from being reached with it.
    if (QListWidgetItem* item = listWidget->item(row))
        item->setText(rowText(m_operations.at(row)));
}

void MFBtnDlg::enableEditor(int kind)
{
    // At most one group is enabled, which keeps the user from editing fields that belong to
    // another kind of operation. An unknown kind disables all three.
    groupBox->setEnabled(kind == MfBtnOperation::Coil);
    groupBox_2->setEnabled(kind == MfBtnOperation::Word);
    groupBox_3->setEnabled(kind == MfBtnOperation::Screen);
}

void MFBtnDlg::appendOperation(const MfBtnOperation& op)
{
    // The operation goes in before its row. Making the new row current runs the row slot, which
    // ignores a row that has no operation yet and would leave the editors unfilled.
    m_operations.append(op);
    auto* row = new QListWidgetItem(rowText(op), listWidget);
    row->setSizeHint(rowHint());
    listWidget->setCurrentRow(listWidget->count() - 1);
    pushButton_del->setEnabled(m_operations.size() > 1);
}

bool MFBtnDlg::limitReached()
{
    // Also tells the user, so callers simply return on true. The number in the message is written
    // out and has to be changed together with kMaxOperations.
    if (m_operations.size() < MfBtnItem::kMaxOperations)
        return false;
    about(this, "At most seven operations can be added", "最多只能添加7个操作命令");
    return true;
}

bool MFBtnDlg::hasOtherUserInput(int except) const
{
    // `except` is the row being edited, so that an operation does not count as its own rival; -1
    // leaves none out, as needed for one not yet added. wordAction 1 is "User input".
    for (int i = 0; i < m_operations.size(); ++i) {
        if (i != except && m_operations.at(i).kind == MfBtnOperation::Word
            && m_operations.at(i).wordAction == 1)
            return true;
    }
    return false;
}

void MFBtnDlg::on_pushButton_bit_clicked()
{
    if (limitReached())
        return;
    enableEditor(MfBtnOperation::Coil);
    MfBtnOperation op;
    op.kind = MfBtnOperation::Coil;
    // The shown text parsed, so that the compiled address is the one the row
    // names; a text that does not parse stays over the default internal bit.
    if (checkAddressText(op.bitAddress, edit_operatingAddr->text(), 0) != AddrCheckValid)
        op.bitAddress.sText = edit_operatingAddr->text();
    op.coilAction = 1;
    op.constAddress.setDefault(true);
    appendOperation(op);
}

void MFBtnDlg::on_pushButton_pic_clicked()
{
    if (limitReached())
        return;
    for (const MfBtnOperation& op : std::as_const(m_operations)) {
        if (op.kind == MfBtnOperation::Screen) {
            about(this, "Can't add a second screen operation!", "只能添加一项画面操作");
            return;
        }
    }
    enableEditor(MfBtnOperation::Screen);
    {
        // The current row still belongs to another operation while the names are refilled, so the
        // box's slot is kept out of it.
        QSignalBlocker block(comboBox_ScreenIndex);
        comboBox_ScreenIndex->clear();
        comboBox_ScreenIndex->addItems(ScreenOperationBlock::allSceneNames());
        comboBox_ScreenIndex->setCurrentIndex(0);
    }
    MfBtnOperation op;
    op.kind = MfBtnOperation::Screen;
    op.screenAction = 1;
    op.screenName = comboBox_ScreenIndex->currentText();
    // Without scenes the name is empty and the position is -1. Otherwise position 0 goes with the
    // first name, and it is what a later load falls back on when that name is gone.
    op.screenPosition = comboBox_ScreenIndex->count() ? 0 : -1;
    appendOperation(op);
    on_comboBox_operType_currentIndexChanged(0);
}

void MFBtnDlg::on_pushButton_word_clicked()
{
    if (limitReached())
        return;
    const int action = comboBox_operateType_2->currentIndex() + 1;
    if (action == 1 && hasOtherUserInput(-1)) {
        about(this, "Can't add a second user input operation!", "只能添加一项用户输入功能");
        // Moves the box to "Set Data", so that pressing the button again passes this test.
        comboBox_operateType_2->setCurrentIndex(1);
        return;
    }
    // An address that does not check adds nothing.
    AddrInfo address;
    if (!checkAddressField(this, address, text("Word address", "字地址"), edit_operatingAddr_2, 1))
        return;
    enableEditor(MfBtnOperation::Word);
    MfBtnOperation op;
    op.kind = MfBtnOperation::Word;
    op.wordAddress = address;
    op.wordAction = action;
    op.dataType = 3;
    op.value = toNumber(edit_value->text());
    // The value field still shows the previous operation's value, which
    // the new operation's type may not hold.
    const double shown = op.value;
    // A new word operation starts as type 3. If the field still shows 70000 from a 32-bit
    // operation, the new one gets 65535, and the message follows once its row is in the list and
    // on display.
    op.value = fitted(shown, op.dataType);
    appendOperation(op);
    if (op.value != shown)
        sayValueFitted(shown, op);
}

void MFBtnDlg::on_pushButton_del_clicked()
{
    const int row = listWidget->currentRow();
    // The last operation cannot be deleted, whatever the state of the button.
    if (m_operations.size() < 2 || row < 0)
        return;
    // takeItem() hands the row over to the caller, hence the delete. The row and its operation
    // leave at the same index, which keeps the two lists in step.
    delete listWidget->takeItem(row);
    m_operations.removeAt(row);
    // The row that took the deleted one's place shows its own operation.
    on_listWidget_currentRowChanged(listWidget->currentRow());
    pushButton_del->setEnabled(m_operations.size() > 1);
}

void MFBtnDlg::on_listWidget_currentRowChanged(int row)
{
    // The slot also runs without a chosen row (-1) and while a row is being added or taken, when
    // rows and operations may differ in number.
    if (row < 0 || row >= m_operations.size() || row >= listWidget->count())
        return;
    // A copy on purpose: setting the boxes below fires slots that write into the current
    // operation. The stored name must outlive that, because the warning at the end quotes it.
    const MfBtnOperation op = m_operations.at(row);
    // Tells on_comboBox_dataType_currentIndexChanged() that the type comes from a stored
    // operation, so it neither corrects the value nor shows a message. The old flag returns on
    // every way out.
    const QScopedValueRollback<bool> loading(m_loadingRow, true);
    enableEditor(op.kind);
    switch (op.kind) {
    case MfBtnOperation::Coil:
        edit_operatingAddr->setText(op.bitAddress.sText);
        comboBox_operateType->setCurrentIndex(op.coilAction - 1);
        checkBox_autoLoadB->setChecked(op.autoUpload);
        break;
    case MfBtnOperation::Word:
        edit_operatingAddr_2->setText(op.wordAddress.sText);
        comboBox_operateType_2->setCurrentIndex(op.wordAction - 1);
        comboBox_dataType->setCurrentIndex(op.dataType - 1);
        edit_value->setText(number(op.value));
        checkBox_autoLoadW->setChecked(op.autoUpload);
        // Set here as well as in the box's slot, because setCurrentIndex() emits nothing when the
        // action equals that of the row shown before.
        label_14->setVisible(op.wordAction == 2);
        edit_value->setVisible(op.wordAction == 2);
        break;
    case MfBtnOperation::Screen: {
        comboBox_operType->setCurrentIndex(op.screenAction - 1);
        // Called by hand because an unchanged index emits no signal, and showScenesFor() has to
        // run for this operation's action even then.
        on_comboBox_operType_currentIndexChanged(op.screenAction - 1);
        QString chosen = op.screenName;
        const QStringList all = ScreenOperationBlock::allSceneNames();
        if (!all.contains(op.screenName)) {
            // The target was deleted: every scene is offered and the screen
            // at the operation's position takes its place.
            comboBox_ScreenIndex->clear();
            comboBox_ScreenIndex->addItems(all);
            // With five names, position 2 looks at the third scene and position 7 at none. If no
            // scene qualifies, the lost name is not found below and the first entry, made current
            // by addItems(), stays.
            const ZudDrawScene* at = op.screenPosition >= 0 && op.screenPosition < all.size()
                ? editorHost()->scenes().at(op.screenPosition)
                : nullptr;
            if (at && at->m_sceneKind == 0)
                chosen = at->m_name;
        }
        const int found
            = comboBox_ScreenIndex->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // An index of -1 would empty the box and, through its slot, the operation's screen name.
        if (found >= 0)
            comboBox_ScreenIndex->setCurrentIndex(found);
        // Only actions 1 and 3, opening a screen or a window, count as naming a target. The box's
        // slot has stored the replacement by now, so coming back to this row does not warn again.
        const bool named = op.screenAction == 1 || op.screenAction == 3;
        if (named && !op.screenName.isEmpty() && !all.contains(op.screenName)) {
            Prompter::warning(this,
                text("The target screen %1 no longer exists; %2 takes its place.",
                    "目标画面%1已不存在，已改为%2。")
                    .arg(op.screenName, comboBox_ScreenIndex->currentText()));
        }
        break;
    }
    default:
        break;
    }
}

void MFBtnDlg::on_edit_operatingAddr_editingFinished()
{
    MfBtnOperation* op = current();
    if (!op || op->kind != MfBtnOperation::Coil)
        return;
    // A text that fails the check is replaced by the address the operation holds, so field and
    // operation agree again.
    if (!checkAddressField(
            this, op->bitAddress, text("Bit address", "位地址"), edit_operatingAddr, 0))
        edit_operatingAddr->setText(op->bitAddress.sText);
}

void MFBtnDlg::on_btn_bitAddr_clicked()
{
    if (MfBtnOperation* op = current(); op && op->kind == MfBtnOperation::Coil)
        enterAddress(this, op->bitAddress, edit_operatingAddr, 0);
}

void MFBtnDlg::on_comboBox_operateType_currentIndexChanged(int index)
{
    MfBtnOperation* op = current();
    if (!op || op->kind != MfBtnOperation::Coil)
        return;
    op->coilAction = index + 1;
    updateRowText(listWidget->currentRow());
}

void MFBtnDlg::on_checkBox_autoLoadB_clicked(bool checked)
{
    // Both upload boxes write the same field. No kind test is needed, since enableEditor() leaves
    // only the box of the current kind clickable.
    if (MfBtnOperation* op = current())
        op->autoUpload = checked;
}

void MFBtnDlg::on_checkBox_autoLoadW_clicked(bool checked)
{
    if (MfBtnOperation* op = current())
        op->autoUpload = checked;
}

void MFBtnDlg::on_edit_operatingAddr_2_editingFinished()
{
    MfBtnOperation* op = current();
    if (!op || op->kind != MfBtnOperation::Word)
        return;
    // The check gets the number of words the data type takes, because the whole block must fit its
    // area and not just its first address.
    const int words = MfBtnOperation::wordsOf(comboBox_dataType->currentIndex() + 1);
    if (!checkAddressField(
            this, op->wordAddress, text("Word address", "字地址"), edit_operatingAddr_2, 1, words))
        edit_operatingAddr_2->setText(op->wordAddress.sText);
    // Set after a refusal too: the address that was kept still needs the count of the chosen type.
    op->wordAddress.nCount = words;
}

void MFBtnDlg::on_btn_wordAddr_clicked()
{
    MfBtnOperation* op = current();
    if (!op || op->kind != MfBtnOperation::Word)
        return;
    if (enterAddress(this, op->wordAddress, edit_operatingAddr_2, 1))
        op->wordAddress.nCount = MfBtnOperation::wordsOf(comboBox_dataType->currentIndex() + 1);
}

void MFBtnDlg::on_comboBox_dataType_currentIndexChanged(int index)
{
    const TypeRange r = rangeOf(index + 1);
    auto* v = new DoubleValidator(r.low, r.high, r.decimals, this);
    // Standard notation keeps exponents such as 1e5 out of the field.
    v->setNotation(QDoubleValidator::StandardNotation);
    edit_value->setValidator(v);
    MfBtnOperation* op = current();
    if (!op || op->kind != MfBtnOperation::Word)
        return;
    op->dataType = index + 1;
    // Only the counts change here. Whether the larger block still fits at its address is checked
    // in acceptForm().
    op->wordAddress.nCount = MfBtnOperation::wordsOf(op->dataType);
    op->constAddress.nCount = op->wordAddress.nCount;
    // A type chosen by the user takes the value only as far as it holds it.
    if (m_loadingRow)
        return;
    // Going from the 32-bit to the 16-bit positive integer with 70000 stores 65535, shows it in
    // the field and reports both numbers.
    const double before = op->value;
    op->value = fitted(before, op->dataType);
    if (op->value != before) {
        edit_value->setText(number(op->value));
        sayValueFitted(before, *op);
    }
}

// `value` is the number before the correction and op.value the one kept, so callers store the
// fitted value first.
void MFBtnDlg::sayValueFitted(double value, const MfBtnOperation& op)
{
    const TypeRange r = rangeOf(op.dataType);
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    request.title = QStringLiteral(" ");
    request.text = text("The value %1 does not fit the data type %2 (%3 to %4); the operation "
                        "takes %5.",
        "数值%1超出数据类型%2的范围（%3至%4），该操作取%5。")
                       .arg(number(value), comboBox_dataType->itemText(op.dataType - 1),
                           number(r.low), number(r.high), number(op.value));
    Prompter::ask(this, request);
}

void MFBtnDlg::on_comboBox_operateType_2_currentIndexChanged(int index)
{
    MfBtnOperation* op = current();
    const int row = listWidget->currentRow();
    // The current row is left out of the search, so choosing "User input" again for the operation
    // that already has it is allowed.
    if (index == 0 && op && op->kind == MfBtnOperation::Word && hasOtherUserInput(row)) {
        PromptRequest r;
        r.icon = QMessageBox::Warning;
        r.title = bEnglishUi ? QStringLiteral(" ") : QString::fromUtf8("警告");
        r.text = text("Can't add a second user input operation!", "只能添加一项用户输入功能");
        Prompter::ask(this, r);
        // Enters this slot again with index 1, and that inner call shows the value field; nothing
        // is left to do after it.
        comboBox_operateType_2->setCurrentIndex(1);
        return;
    }
    // The focus tells a choice made in the box from an index set by code while the focus is
    // elsewhere, as when another row is clicked. The latter must not rewrite the operation.
    if (op && op->kind == MfBtnOperation::Word && comboBox_operateType_2->hasFocus()) {
        op->wordAction = index + 1;
        updateRowText(row);
    }
    label_14->setVisible(index == 1);
    edit_value->setVisible(index == 1);
}

void MFBtnDlg::on_edit_value_editingFinished()
{
    if (MfBtnOperation* op = current(); op && op->kind == MfBtnOperation::Word)
        op->value = toNumber(edit_value->text());
}

void MFBtnDlg::on_comboBox_operType_currentIndexChanged(int index)
{
    // Runs before the test for an operation, so the screen box fits the chosen action even when no
    // screen operation is current.
    ScreenOperationBlock::showScenesFor(index, comboBox_ScreenIndex, label_16);
    MfBtnOperation* op = current();
    if (!op || op->kind != MfBtnOperation::Screen)
        return;
    op->screenAction = index + 1;
    updateRowText(listWidget->currentRow());
}

void MFBtnDlg::on_comboBox_ScreenIndex_currentIndexChanged(int)
{
    // Changes made by code arrive here too, which is how the replacement for a deleted screen gets
    // into the operation.
    if (MfBtnOperation* op = current(); op && op->kind == MfBtnOperation::Screen)
        op->screenName = comboBox_ScreenIndex->currentText();
}

void MFBtnDlg::on_group_macro_clicked(bool checked)
{
    // Runs on the user's clicks; setChecked() in loadFromItem() does not emit clicked().
    label_5->setEnabled(checked);
    btn_new->setEnabled(checked);
    combo_macroIndex->setEnabled(checked);
}

void MFBtnDlg::on_btn_new_clicked()
{
    m_macros.addMacro(this);
}

// Each address was checked as it was entered; only a word operation's
// block is checked once more, for a stored project's and for a data type
// that has grown since: the panel would read past its area's end. It is
// refused with the operation shown; otherwise only the permission page
// refuses OK. A checked macro group without a macro keeps an empty name,
// which the compile reports.
void MFBtnDlg::acceptForm()
{
    // A value its type cannot hold (a stored one) is brought into range and
    // shown before OK can take it.
    for (int i = 0; i < m_operations.size(); ++i) {
        MfBtnOperation& op = m_operations[i];
        const double before = op.value;
        // A fraction counts as not fitting as well: 2.5 in an integer type is rounded to 3 and
        // therefore reported.
        if (op.kind != MfBtnOperation::Word || fitted(before, op.dataType) == before)
            continue;
        tabWidget->setCurrentWidget(listWidget->parentWidget());
        // The row is chosen first, since loading it fills the field with the old value, which the
        // corrected one then replaces.
        listWidget->setCurrentRow(i);
        op.value = fitted(before, op.dataType);
        edit_value->setText(number(op.value));
        sayValueFitted(before, op);
        // One correction per press of OK: the user sees this value, and the next press goes on to
        // the following operation.
        return;
    }
    for (int i = 0; i < m_operations.size(); ++i) {
        MfBtnOperation& op = m_operations[i];
        const int units = MfBtnOperation::wordsOf(op.dataType);
        if (op.kind != MfBtnOperation::Word || units < 2)
            continue;
        const AddressContext context = AddressContext::current();
        // This test only decides. The check through the address field comes after the page, the
        // row and the text have been brought up, so the user sees which operation it concerns.
        if (addressBlockFault(context, op.wordAddress.sText, 1, units).isEmpty())
            continue;
        tabWidget->setCurrentWidget(listWidget->parentWidget());
        listWidget->setCurrentRow(i);
        edit_operatingAddr_2->setText(op.wordAddress.sText);
        checkAddressField(
            this, op.wordAddress, text("Word address", "字地址"), edit_operatingAddr_2, 1, units);
        return;
    }
    // From here on the item is changed; the returns above leave it untouched.
    m_item->operations = m_operations;
    m_item->useMacro = group_macro->isChecked();
    // An unchecked group clears only the flag. The item keeps the macro name it had, so it is
    // still there when the dialog is opened again.
    if (m_item->useMacro) {
        m_item->macroName = m_macros.chosen();
        m_item->macroEntry = QStringLiteral("MACRO_MAIN");
    }
    m_item->languageCount = exteriorPage->languageCount();
    m_item->stateTexts = exteriorPage->m_texts;
    m_item->statePictures = exteriorPage->m_pictures;
    m_item->button3D = exteriorPage->m_b3D;
    m_item->transparent = exteriorPage->m_bTrans;
    m_item->sameTextAllLanguages = exteriorPage->m_bSameLanguage;
    m_item->pressEffect = exteriorPage->m_bPress;
    // A refusal keeps the dialog open with the item partly filled in; the next OK writes the same
    // members again.
    if (!securityPage->save())
        return;
    m_item->setSecurityProperty(securityPage->record());
    exteriorPage->countChosenPictures();
    // The control shows what it showed before, as the editor's selectors
    // have it, not the page the dialog ended on.
    m_item->showAsBefore();
    QDialog::accept();
}

void MFBtnDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Mouse events over a disabled widget pass to its parents, so the dialog receives the
    // double-click meant for the locked group. The position is converted to the group's own
    // coordinates before the test.
    if (!group_macro->isEnabled()
        && group_macro->rect().contains(group_macro->mapFrom(this, event->pos())))
        group_macro->setEnabled(true);
    QDialog::mouseDoubleClickEvent(event);
}

bool runMfBtnDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    // The member pointer lets the common runner fetch the edited control from this dialog.
    return runControlDialog(item, result, &MFBtnDlg::item);
}
