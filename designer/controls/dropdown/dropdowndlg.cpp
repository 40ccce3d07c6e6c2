// The drop-down list's property dialog.
#include "controls/dropdown/dropdowndlg.h"

#include "base/doublevalidator.h"
#include "base/prompter.h"
#include "base/textbytesvalidator.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "controls/dropdown/dropdownvalues.h"
#include "editor/controldialogrunner.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "items/itemcopy.h"
#include "items/securitywidget.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("DropDownListDlg");

namespace {

// The typing limits of a value cell by data type; the check on OK decides.
DoubleValidator* valueValidator(int dataType, QObject* parent)
{
    // The cases follow the order of the entries in comboBox_dataType, so the two must change
    // together. Code 2, the signed 16-bit type, has no case of its own and takes the default, as
    // does -1 when nothing is chosen. Codes 3 and 6 share one range.
    switch (dataType) {
    case 0:
        return new DoubleValidator(0, 65535, 5, parent);
    case 1:
        return new DoubleValidator(0, 4294967295.0, 5, parent);
    case 3:
    case 6:
        return new DoubleValidator(-2147483648.0, 2147483647.0, 5, parent);
    case 4:
        return new DoubleValidator(0, 9999, 4, parent);
    case 5:
        return new DoubleValidator(0, 99999999, 8, parent);
    default:
        return new DoubleValidator(-32768, 32767, 5, parent);
    }
}

// Value cells are typed through the validator of the chosen data type.
class ValueCellDelegate : public QStyledItemDelegate
{
public:
    // The combo box is kept by pointer and read when a cell editor opens, so a newly chosen type
    // applies to the next cell opened. Texts already in the table are not looked at again until
    // OK.
    ValueCellDelegate(QComboBox* dataType, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_dataType(dataType)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        // The validator is a child of the line edit and goes away with it when the cell closes.
        // Column 1 holds the values; an editor that is not a line edit is left without a
        // validator.
        if (line && index.column() == 1)
            line->setValidator(valueValidator(m_dataType->currentIndex(), line));
        // A display text is held to what the panel keeps as it is typed,
        // and the field says so: nothing typed is put back afterwards.
        if (line && index.column() == 2) {
            line->setValidator(new TextBytesValidator(DropDownValues::kMaxTextBytes, line));
            line->setToolTip(TextBytesValidator::limitText(DropDownValues::kMaxTextBytes));
        }
        return editor;
    }

private:
    QComboBox* m_dataType;
};

} // namespace

// The order of the steps matters. The basic page comes before the list page, whose cell delegate
// needs comboBox_dataType, and the macro list is filled before loadItem selects the kept macro in
// it. m_loaded turns true after loadItem, so filling the form does not write back into m_attr
// through the change handlers.
DropDownListDlg::DropDownListDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindDropDownList, parent)
{
    Frame frame;
    frame.name = "DropDownListDlg";
    // Tall enough for the whole notice group of the permission page.
    frame.size = QSize(660, 540);
    frame.tabs = QRect(20, 10, 601, 470);
    frame.firstButton = QRect(370, 490, 75, 30);
    frame.buttonStep = 90;
    frame.buttonNames[0] = "m_okBtn";
    frame.buttonNames[1] = "m_cancelBtn";
    frame.buttonNames[2] = "m_helpBtn";
    buildFrame(frame);
    // The list has no preview of its own.
    previewView->parentWidget()->hide();
    setWindowTitle(text("Drop-down List", "下拉框"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);
    buildBasicPage();
    buildListPage();
    m_security = new SecurityWidget;
    tabWidget->addTab(m_security, text("Permission Settings", "权限设置"));
    m_security->setPressVisible(false);
    tabWidget->setCurrentIndex(0);
    m_macros.attach(comboBox_macroIndex);
    m_macros.refill();

    loadItem(dynamic_cast<const DropDownListItem*>(item));
    m_loaded = true;
    ScaledForm::hook(this);
}

DropDownListDlg::~DropDownListDlg()
{
    // Deleting the page here is compatible with the tab widget owning it, as a destroyed Qt child
    // removes itself from its parent and is not deleted twice.
    delete m_security;
}

void DropDownListDlg::buildBasicPage()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    auto* props = place<QGroupBox>(tab, "groupBox", 10, 10, 571, 151);
    props->setTitle(ui("属性"));
    label(props, "label_totalPro", 20, 25, 90, 23, ui("总项目数："));
    spinBox = place<QSpinBox>(props, "spinBox", 115, 25, 120, 23);
    // The same limits, 2 and 15, bound the value set in loadItem. This runs before valueChanged is
    // connected, so setting up the box does not touch the entries.
    spinBox->setRange(2, 15);
    spinBox->setValue(2);
    spinBox->setWrapping(false);
    label(props, "label_color", 300, 25, 90, 23, ui("背景色："));
    back_color_btn = place<QPushButton>(props, "back_color_btn", 395, 25, 120, 23);
    label(props, "label_text_color", 300, 60, 90, 23, ui("文本色："));
    text_color_btn = place<QPushButton>(props, "text_color_btn", 395, 60, 120, 23);
    label(props, "label_fontSize", 20, 60, 90, 23, ui("字体大小："));
    fontSize_spinBox = place<QSpinBox>(props, "fontSize_spinBox", 115, 60, 120, 23);
    fontSize_spinBox->setRange(8, 40);
    label(props, "label_alignment", 20, 95, 90, 23, ui("对     齐："));
    alignment_comboBox = place<QComboBox>(props, "alignment_comboBox", 115, 95, 120, 23);
    fill(alignment_comboBox, ui({ "左对齐", "右对齐", "居中" }));
    alignment_comboBox->setCurrentIndex(2);
    label(props, "label_direction", 300, 95, 90, 23, ui("方  向："));
    direction_comboBox = place<QComboBox>(props, "direction_comboBox", 395, 95, 120, 23);
    fill(direction_comboBox, ui({ "向下", "向上" }));

    auto* address = place<QGroupBox>(tab, "groupBox_2", 10, 170, 571, 101);
    address->setTitle(ui("地址"));
    label(address, "label_wordAddr", 20, 25, 90, 23, ui("字地址："));
    edit_operatingAddr = place<QLineEdit>(address, "edit_operatingAddr", 115, 25, 250, 23);
    edit_operatingAddr->setText(QStringLiteral("LW0"));
    btn_wordAddr = addressButton(address, "btn_wordAddr", 365, 25, 23, 23);
    label(address, "label_dataType", 20, 60, 90, 23, ui("数据类型："));
    comboBox_dataType = place<QComboBox>(address, "comboBox_dataType", 115, 60, 250, 23);
    // The position of each text is the data type code that valueValidator switches on: 0 is the
    // unsigned 16-bit type and 6 the 32-bit float. Reordering the texts would change the meaning
    // of the codes.
    fill(comboBox_dataType,
        ui({ "16位正整数", "32位正整数", "16位整数", "32位整数", "16位BCD码", "32位BCD码",
            "32位浮点数" }));

    macro_groupBox = place<QGroupBox>(tab, "macro_groupBox", 10, 280, 571, 71);
    macro_groupBox->setTitle(ui("宏指令"));
    macro_groupBox->setCheckable(true);
    macro_groupBox->setChecked(false);
    label(macro_groupBox, "label", 20, 30, 90, 23, ui("使用宏："));
    comboBox_macroIndex = place<QComboBox>(macro_groupBox, "comboBox_macroIndex", 115, 30, 250, 23);
    btn_writeMacro = place<QPushButton>(macro_groupBox, "btn_writeMacro", 395, 30, 120, 23);
    btn_writeMacro->setText(ui("写宏"));
    tabWidget->addTab(tab, ui("基本属性"));

    // valueChanged is also emitted when code sets the value, as loadItem does, so the m_loaded
    // test is what separates the user's changes from the filling of the form.
    connect(fontSize_spinBox, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_loaded)
            m_attr.style().nFontSize = qint16(v);
    });
    // activated is emitted for a choice by the user and not for setCurrentIndex. The index itself
    // is stored, so the order of the alignment texts is part of the stored meaning.
    connect(alignment_comboBox, &QComboBox::activated, this, [this](int i) {
        if (m_loaded)
            m_attr.style().nAlign = qint16(i);
    });
    connect(direction_comboBox, &QComboBox::activated, this, [this](int i) {
        if (m_loaded)
            m_attr.nDirection = qint16(i);
    });
    connect(spinBox, &QSpinBox::valueChanged, this, &DropDownListDlg::setEntryCount);
    connect(back_color_btn, &QPushButton::clicked, this, [this] {
        QColor c;
        // The colour is taken over when choose returns true; otherwise the working copy keeps the
        // one it had.
        if (m_loaded && ColourSwatch::choose(back_color_btn, this, &c))
            m_attr.colorBack = c;
    });
    connect(text_color_btn, &QPushButton::clicked, this, [this] {
        QColor c;
        if (m_loaded && ColourSwatch::choose(text_color_btn, this, &c))
            m_attr.colorText = c;
    });
    connect(btn_wordAddr, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_attr.addrWord, edit_operatingAddr, 1); });
    connect(btn_writeMacro, &QPushButton::clicked, this,
        [this] { m_macros.addMacro(this, text("Add Macro", "添加宏")); });
}

void DropDownListDlg::buildListPage()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab_2"));
    tableWidget = place<QTableWidget>(tab, "tableWidget", 10, 10, 571, 391);
    tableWidget->setColumnCount(3);
    tableWidget->setHorizontalHeaderLabels({ ui("项目"), ui("数据"), ui("项目资料") });
    tableWidget->verticalHeader()->hide();
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->setColumnWidth(0, tableWidget->sizeHint().width() / 2);
    // A view does not take ownership of its delegate, so the table is given as the parent to have
    // it deleted along with the table.
    tableWidget->setItemDelegate(new ValueCellDelegate(comboBox_dataType, tableWidget));
    // itemChanged also fires for changes made by code, which is why fillTable and the rollback in
    // cellChanged block the table's signals.
    connect(tableWidget, &QTableWidget::itemChanged, this, &DropDownListDlg::cellChanged);
    tabWidget->addTab(tab, ui("下拉列表"));
}

void DropDownListDlg::loadItem(const DropDownListItem* item)
{
    if (item) {
        // The copy is taken when the dialog opens and is the source of the children on OK. The
        // const_cast is there because copyItem takes a non-const item. If the copy is not a
        // drop-down list, m_edited stays empty, the stray copy is deleted, and acceptForm builds a
        // new shape instead.
        QGraphicsItem* copy = nullptr;
        copyItem(copy, const_cast<DropDownListItem*>(item));
        m_edited.reset(dynamic_cast<DropDownListItem*>(copy));
        if (!m_edited)
            delete copy;
        m_attr = item->attr;
        // The form reads and writes font size and alignment through style(), so the list is given
        // one default style if it has none.
        if (m_attr.styles.isEmpty())
            m_attr.styles = { DropDownStyle() };
        // The count and the table agree from here on.
        while (m_attr.entries.size() < qMax(2, int(m_attr.nStatusCount)))
            m_attr.entries.append(DropDownEntry::numbered(int(m_attr.entries.size())));
        StoredChoice::select(comboBox_dataType, int(m_attr.nDataType));
        macro_groupBox->setChecked(m_attr.bUseMacro);
        m_macros.selectKept(m_attr.sMacroName);
        // For an existing list the macro group starts locked, and a double-click on it unlocks it
        // in mouseDoubleClickEvent. A new list skips this branch and has the group enabled from
        // the start.
        macro_groupBox->setEnabled(false);
        m_security->init(item->securityProperty());
    } else {
        m_attr = DropDownListAttr();
        m_security->loadFromItem(nullptr);
    }
    edit_operatingAddr->setText(m_attr.addrWord.sText);
    ColourSwatch::show(back_color_btn, m_attr.colorBack);
    ColourSwatch::show(text_color_btn, m_attr.colorText);
    // m_loaded is still false, so setEntryCount returns at once and the entries are not resized by
    // this call.
    spinBox->setValue(qBound(2, int(m_attr.entries.size()), 15));
    fontSize_spinBox->setValue(m_attr.style().nFontSize);
    alignment_comboBox->setCurrentIndex(m_attr.style().nAlign);
    direction_comboBox->setCurrentIndex(m_attr.nDirection);
    fillTable();
}

void DropDownListDlg::setEntryCount(int n)
{
    // Calls made while the form is being filled are ignored, as are counts below two.
    if (!m_loaded || n <= 1)
        return;
    // New entries are numbered by the size at that moment: going from 3 to 5 appends numbered(3)
    // and then numbered(4).
    while (m_attr.entries.size() < n)
        m_attr.entries.append(DropDownEntry::numbered(int(m_attr.entries.size())));
    // When the count goes down, this cuts the last entries from the working copy. Raising it again
    // appends fresh default entries; the cut values and texts do not come back.
    m_attr.entries.resize(n);
    fillTable();
}

void DropDownListDlg::fillTable()
{
    // Without the blocker, putting the cells in would call cellChanged and treat the filling as
    // typed input. It lasts until the method returns.
    const QSignalBlocker quiet(tableWidget);
    // Going through zero rows discards the old cells, so the table is rebuilt from m_attr.entries
    // and row n shows entry n, the match that cellChanged relies on.
    tableWidget->setRowCount(0);
    tableWidget->setRowCount(int(m_attr.entries.size()));
    for (int row = 0; row < m_attr.entries.size(); ++row) {
        const DropDownEntry& e = m_attr.entries.at(row);
        auto* number = new QTableWidgetItem(QString::number(e.nIndex));
        // Setting this flag alone clears the enabled and selectable ones, and a cell that is not
        // enabled cannot be edited: the number column is for display.
        number->setFlags(Qt::ItemIsEditable);
        tableWidget->setItem(row, 0, number);
        tableWidget->setItem(row, 1, new QTableWidgetItem(e.sData));
        // value(0) gives an empty string for an entry that has no texts, where at(0) would be out
        // of range.
        tableWidget->setItem(row, 2, new QTableWidgetItem(e.sItemTexts.value(0)));
    }
}

void DropDownListDlg::cellChanged(QTableWidgetItem* cell)
{
    // The row is the index into the entries, so it is checked against their size before the
    // reference below is taken. Column 0 falls through both branches and changes nothing.
    const int row = cell->row();
    if (!m_loaded || row < 0 || row >= m_attr.entries.size())
        return;
    DropDownEntry& e = m_attr.entries[row];
    // The value is stored as typed. Whether it suits the data type is decided in acceptForm,
    // because the type may still change.
    if (cell->column() == 1) {
        e.sData = cell->text();
    } else if (cell->column() == 2) {
        if (!DropDownValues::textFits(cell->text())) {
            // The panel would cut it: the stored text stays.
            const QSignalBlocker quiet(tableWidget);
            cell->setText(e.sItemTexts.value(0));
            return;
        }
        // The further languages' texts are the text list's: kept.
        e.setText(0, cell->text());
    }
}

void DropDownListDlg::warnBox(const QString& message)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.title = text("Error", "错误");
    r.text = message;
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
}

void DropDownListDlg::acceptForm()
{
    // The checks run from the address to the entries to the permissions, and the first failure
    // returns with the dialog still open and m_result unset. The address is checked for two words
    // when the chosen type is a double word and for one otherwise.
    const int type = StoredChoice::index(comboBox_dataType);
    if (!checkAddress(this, m_attr.addrWord, edit_operatingAddr, "Word address", "字地址", 1,
            DropDownListAttr::isDoubleWord(type) ? 2 : 1))
        return;
    for (int i = 0; i < m_attr.entries.size(); ++i) {
        const DropDownEntry& e = m_attr.entries.at(i);
        // Each value is checked against the type chosen now, which may differ from the one it was
        // typed under. For instance, 70000 is within the typing limits of code 1, but after a
        // switch to code 0 it lies above 65535. The message counts from one, so entry 0 is
        // reported as item 1.
        if (!DropDownValues::accepts(type, e.sData)) {
            warnBox(text("Format of %1 data is incorrect.", "第%1个数据格式错误。").arg(i + 1));
            return;
        }
        // The text this dialog shows and edits: the first language's.
        if (!DropDownValues::textFits(e.sItemTexts.value(0))) {
            warnBox(text("The text of item %1 is too long. ", "第%1个项目资料文本太长。").arg(i + 1)
                + TextBytesValidator::limitText(DropDownValues::kMaxTextBytes));
            // The user may have pressed OK on another page, so the list page is brought to the
            // front before its cell is selected.
            tabWidget->setCurrentWidget(tableWidget->parentWidget());
            tableWidget->setCurrentCell(i, 2);
            tableWidget->setFocus();
            return;
        }
    }
    // This comes after the other checks and before record() is read further down; if it fails, no
    // result is built.
    if (!m_security->save())
        return;
    // An edited list keeps its own children, at its size: rebuilt at the
    // size of a new one and brought back, they would not come back as they
    // were (the arrow's pen does not scale with it).
    std::unique_ptr<DropDownListItem> result;
    // A second copy is made from m_edited, so the restyling below works on an item of its own and
    // the copy held by the dialog keeps its state.
    if (m_edited) {
        QGraphicsItem* copy = nullptr;
        copyItem(copy, m_edited.get());
        result.reset(dynamic_cast<DropDownListItem*>(copy));
        if (!result)
            delete copy;
    }
    const bool keepsChildren = result != nullptr;
    // The direction the copied children are drawn in must be read before result->attr is
    // overwritten, since restyleShape needs the old value beside the new one.
    const qint16 shownDirection = keepsChildren ? result->attr.nDirection : 0;
    if (!result)
        result = std::make_unique<DropDownListItem>();
    result->setSecurityProperty(m_security->record());
    // The working copy goes in first, and the fields after it come straight from their widgets,
    // which have no handler that keeps m_attr up to date. Assigning m_attr later would undo them.
    result->attr = m_attr;
    result->attr.nStatusCount = spinBox->value();
    result->attr.nDataType = type;
    result->attr.bUseMacro = macro_groupBox->isChecked();
    result->attr.sMacroName = m_macros.chosen();
    // The attributes have to be complete at this point, because both calls shape the item by them:
    // copied children are restyled, while a new item has none and gets them built.
    if (keepsChildren)
        result->restyleShape(shownDirection);
    else
        result->buildShape();
    // The dialog keeps ownership of the result and resultItem returns a plain pointer to it, so
    // that pointer does not outlive the dialog. It is set before accept closes the form.
    m_result = std::move(result);
    QDialog::accept();
}

void DropDownListDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A disabled widget does not take mouse events, so a double-click on the locked group reaches
    // the dialog. The position is in the dialog's coordinates and is mapped into the group's
    // before being compared with its rectangle. The event is then passed on to the base class in
    // either case.
    if (!macro_groupBox->isEnabled()
        && macro_groupBox->rect().contains(
            macro_groupBox->mapFrom(this, event->position().toPoint())))
        macro_groupBox->setEnabled(true);
    ControlPreviewDialog::mouseDoubleClickEvent(event);
}

bool runDropDownDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &DropDownListDlg::resultItem);
}
