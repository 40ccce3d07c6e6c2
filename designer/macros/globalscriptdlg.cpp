/*
 * Builds the dialogs that list global and initialisation macros and edit one entry at a time. A
 * list dialog and the entry dialog it opens hold references to the same QVector: the entry dialog
 * appends or replaces the element on OK, and the list dialog then brings its table up to date.
 * Table row i therefore has to stand for list element i at all times. Macro names come from the
 * binding, which offers compiled macros and also runs the path that writes a new one. Changes
 * reach the caller's list at once, so closing a list dialog does not undo them.
 */
#include "macros/globalscriptdlg.h"

#include "base/prompter.h"
#include "base/uilanguage.h"
#include "plc/addresscheck.h"
#include "plc/addressinputdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using UiLanguage::pick;

// Shows a warning with a single named button. The OK handlers return right after it without
// calling accept(), so the dialog stays open with the user's input.
void warn(QWidget* parent, const QString& text)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = text;
    r.buttonTexts.insert(QMessageBox::Ok, pick("OK", "确定"));
    Prompter::ask(parent, r);
}

// Creates the read-only table shared by both list dialogs. Single selection of whole rows lets the
// handlers work from currentRow() alone.
QTableWidget* listTable(QWidget* parent, const QStringList& headers)
{
    auto* table = new QTableWidget(0, headers.size(), parent);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Eliding on the left keeps the end of a long text visible.
    table->setTextElideMode(Qt::ElideLeft);
    table->verticalHeader()->setDefaultSectionSize(20);
    return table;
}

// The buttons under a list: Add, Delete, Change, OK/Exit, Help.
QHBoxLayout* listButtons(QDialog* dialog, const QString& closeText, QPushButton** add,
    QPushButton** remove, QPushButton** change, QPushButton** help)
{
    // A free function has no tr() of its own. The class name of the actual dialog serves as
    // translation context, the same one that tr() uses inside that class, so one helper serves
    // both dialogs.
    const char* context = dialog->metaObject()->className();
    auto text
        = [context](const char* source) { return QCoreApplication::translate(context, source); };
    auto* row = new QHBoxLayout;
    *add = new QPushButton(text("添加"), dialog);
    *remove = new QPushButton(text("删除"), dialog);
    *change = new QPushButton(text("修改"), dialog);
    auto* close = new QPushButton(closeText, dialog);
    *help = new QPushButton(text("帮助"), dialog);
    for (QPushButton* b : { *add, *remove, *change, close, *help })
        row->addWidget(b);
    // Closing reports Rejected even when the button reads as a confirmation. A caller cannot tell
    // from the result code whether the list was changed.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

// Removes a row of a list and its table; the row above becomes current.
template <typename T> void removeRow(QTableWidget* table, QVector<T>& list)
{
    // The row is read once, before the table changes, because removing it moves the table's
    // current row. Table and list must lose the same index, or later edits would hit the wrong
    // entry. Without a current row the value is -1 and nothing happens.
    const int row = table->currentRow();
    if (row < 0 || row >= list.size())
        return;
    table->removeRow(row);
    list.remove(row);
    // Deleting row 3 makes row 2 current, so repeated deletes walk upwards. After deleting row 0
    // the choice is left to Qt.
    if (row > 0)
        table->setCurrentCell(row - 1, 0);
}

} // namespace

// The list is kept by reference and must outlive the dialog, while the binding is copied. Mode and
// index are only stored here; on_Ok_clicked checks them again before it writes.
newGlobalScriptDlg::newGlobalScriptDlg(int mode, int index, QVector<GlobalMacroInfo>& list,
    const MacroBinding& binding, QWidget* parent)
    : QDialog(parent)
    , m_mode(mode)
    , m_index(index)
    , m_list(list)
    , m_binding(binding)
{
    auto* property = new QGroupBox(tr("属性设置"), this);
    libcmb = new QComboBox(property);
    ratespin = new QSpinBox(property);
    // The rate counts steps of 100 ms and starts at 1, so a zero interval cannot be entered. In
    // the run count below, 0 is allowed and means that the macro runs without end.
    ratespin->setRange(1, 65535);
    ratespin->setValue(1);
    m_ScriptCount = new QSpinBox(property);
    m_ScriptCount->setRange(0, 65535);
    auto* grid = new QGridLayout(property);
    grid->addWidget(new QLabel(tr("宏指令名称:"), property), 0, 0);
    grid->addWidget(libcmb, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("执行\n频率:"), property), 1, 0);
    grid->addWidget(ratespin, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("x100MS"), property), 1, 2);
    grid->addWidget(new QLabel(tr("执行次数"), property), 2, 0);
    grid->addWidget(m_ScriptCount, 2, 1);
    grid->addWidget(new QLabel(tr("0 一直执行"), property), 2, 2);

    bctrlcheck = new QCheckBox(tr("触发"), this);
    ctrlgroupBox = new QGroupBox(this);
    typecmb = new QComboBox(ctrlgroupBox);
    typecmb->addItem(tr("位"));
    addredit = new QLineEdit(QStringLiteral("LB0"), ctrlgroupBox);
    auto* addrbtn = new QPushButton(ctrlgroupBox);
    addrbtn->setFlat(true);
    addrbtn->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    auto* ctrl = new QGridLayout(ctrlgroupBox);
    ctrl->addWidget(new QLabel(tr("触发类型:"), ctrlgroupBox), 0, 0);
    ctrl->addWidget(typecmb, 0, 1, 1, 2);
    ctrl->addWidget(new QLabel(tr("触发地址:"), ctrlgroupBox), 1, 0);
    ctrl->addWidget(addredit, 1, 1);
    ctrl->addWidget(addrbtn, 1, 2);

    auto* btnNew = new QPushButton(tr("编写宏"), this);
    auto* ok = new QPushButton(tr("确定"), this);
    auto* cancel = new QPushButton(tr("取消"), this);
    ok->setObjectName(QStringLiteral("Ok"));
    btnNew->setObjectName(QStringLiteral("btn_new"));
    ok->setDefault(true);
    btnNew->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNew);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(property);
    main->addWidget(bctrlcheck);
    main->addWidget(ctrlgroupBox);
    main->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &newGlobalScriptDlg::on_Ok_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNew, &QPushButton::clicked, this, &newGlobalScriptDlg::on_btn_new_clicked);
    // clicked is emitted for user actions and not for setChecked(). That is why the constructor
    // sets the enabled state of the group box itself in both branches below.
    connect(bctrlcheck, &QCheckBox::clicked, this, &newGlobalScriptDlg::on_bctrlcheck_clicked);
    connect(addrbtn, &QPushButton::clicked, this, &newGlobalScriptDlg::on_addrbtn_clicked);

    // The default has to come before the branches: a new entry builds on it, and an existing one
    // overwrites it with its stored address.
    m_address.setDefault(false);
    libcmb->addItems(m_binding.compiledMacros());
    // An index outside the list is treated like a new entry, so m_list.at() below is reached with
    // a valid index.
    if (m_mode == 1 || m_index < 0 || m_index >= m_list.size()) {
        setWindowTitle(pick("New Global Macro", "新建全局宏"));
        m_address.nExtra = 100;
        ctrlgroupBox->setEnabled(false);
        m_ScriptCount->setValue(0);
    } else {
        setWindowTitle(pick("Change Global Macro Property", "修改全局宏属性"));
        const GlobalMacroInfo& g = m_list.at(m_index);
        // The search is exact and case-sensitive. If the stored macro is no longer among the
        // compiled ones, findText() gives -1, the box shows no choice, and OK refuses until the
        // user picks a macro.
        libcmb->setCurrentIndex(
            libcmb->findText(g.sScript, Qt::MatchExactly | Qt::MatchCaseSensitive));
        bctrlcheck->setChecked(g.bControlled);
        ctrlgroupBox->setEnabled(g.bControlled);
        m_address = g.addr;
        ratespin->setValue(g.nRate);
        // A negative stored type is raised to 0, the first item.
        typecmb->setCurrentIndex(qMax(0, int(g.nControlType)));
        m_ScriptCount->setValue(g.nRunCount);
        addredit->setText(m_address.sText);
    }
}

// Unchecking disables the fields but keeps their content, so checking again brings the typed
// address back. on_Ok_clicked ignores the fields while the box is unchecked.
void newGlobalScriptDlg::on_bctrlcheck_clicked(bool checked)
{
    ctrlgroupBox->setEnabled(checked);
}

// The address dialog gets a pointer to m_address and the text typed so far. Cancelling leaves the
// edit field alone. The field is what counts in the end, since on_Ok_clicked parses its text
// again.
void newGlobalScriptDlg::on_addrbtn_clicked()
{
    AddressInputDialog dialog(&m_address, addredit->text(), 0, this);
    if (Prompter::execDialog(dialog))
        addredit->setText(m_address.sText);
}

// Checks the name, then the address syntax, then the address source, and touches the list after
// all of them have passed. A failed check leaves m_list as it was.
void newGlobalScriptDlg::on_Ok_clicked()
{
    if (libcmb->currentText().isEmpty()) {
        warn(this, pick("The macro name must not be empty!", "宏指令名称不能为空！"));
        return;
    }
    if (bctrlcheck->isChecked()) {
        // Parsing works on a copy, so a text that is refused does not disturb m_address. An empty
        // reason means success.
        AddrInfo checked = m_address;
        // Without a parser of its own the binding takes the designer's check.
        const QString reason = m_binding.context.parseAddress
            ? m_binding.context.parseAddress(addredit->text(), 0, checked)
            : parseAddressText(addredit->text(), 0, checked);
        if (!reason.isEmpty()) {
            warn(this, pick("Controlled Address: ", "控制地址: ") + reason);
            addredit->setFocus();
            return;
        }
        // The parsed result is taken over and its text written back, so the field shows the
        // address in the form the parser gave it.
        m_address = checked;
        m_address.bWord = 0;
        addredit->setText(m_address.sText);
        // Source 0 is the one accepted as internal; an address with another source is refused even
        // though it parsed.
        if (m_address.nSource != 0) {
            warn(this,
                pick("The control addr must be an internal addr!", "控制地址必须为内部地址！"));
            return;
        }
    }
    // The entry is built from scratch, so on a change nothing is carried over from the old
    // element.
    GlobalMacroInfo g;
    g.sScript = libcmb->currentText();
    // The function name is fixed; the user chooses the macro, not the function in it.
    g.sFunction = QStringLiteral("MACRO_MAIN");
    g.nRate = ratespin->value();
    g.nRunCount = m_ScriptCount->value();
    g.nControlType = typecmb->currentIndex();
    g.bControlled = bctrlcheck->isChecked() ? 1 : 0;
    // bControlled and nControlled2 are written as a pair, both 1 or both 0. An uncontrolled entry
    // gets a default address, not the one left in the disabled field.
    if (g.bControlled) {
        g.addr = m_address;
        g.nControlled2 = 1;
    } else {
        g.addr.setDefault(false);
        g.nControlled2 = 0;
    }
    // Replacing needs mode 2 and a valid index; everything else appends. The calling list dialog
    // relies on this: after mode 1 it looks for the new entry at the end.
    if (m_mode == 2 && m_index >= 0 && m_index < m_list.size())
        m_list[m_index] = g;
    else
        m_list.append(g);
    accept();
}

// The choice is refilled whatever writeMacro returns. A new macro shows up there once it has been
// compiled in the editor, and the previous choice is kept if it is still offered.
void newGlobalScriptDlg::on_btn_new_clicked()
{
    m_binding.writeMacro(this, pick("Add Macro", "添加宏指令"));
    m_binding.refill(libcmb);
}

globalScriptDlg::globalScriptDlg(
    QVector<GlobalMacroInfo>& list, const MacroBinding& binding, QWidget* parent)
    : QDialog(parent)
    , m_list(list)
    , m_binding(binding)
{
    setWindowTitle(tr("全局宏管理"));
    auto* group = new QGroupBox(tr("宏列表"), this);
    // The order and number of these six headers must match the texts in writeRow and the loops
    // that run to 6.
    table = listTable(group,
        bEnglishUi ? QStringList { "Macro Name", "Frequency", "Run Times", "Trigger",
            "Controlled Type", "Address Trigger" }
                   : QStringList { "宏名称", "频率", "执行次数", "触发", "控制类型", "触发地址" });
    table->setMinimumSize(471, 371);
    (new QVBoxLayout(group))->addWidget(table);
    QPushButton *add, *remove, *change, *help;
    auto* main = new QVBoxLayout(this);
    main->addWidget(group);
    main->addLayout(listButtons(this, tr("确定"), &add, &remove, &change, &help));
    connect(add, &QPushButton::clicked, this, &globalScriptDlg::on_newadd_clicked);
    connect(remove, &QPushButton::clicked, this, &globalScriptDlg::on_deletebtn_clicked);
    connect(change, &QPushButton::clicked, this, &globalScriptDlg::on_alterbtn_clicked);
    // openHelp is looked up at the moment of the click, so the owner may set it after
    // construction. While it is empty the button does nothing.
    connect(help, &QPushButton::clicked, this, [this] {
        if (openHelp)
            openHelp();
    });
    connect(table, &QTableWidget::itemPressed, this, &globalScriptDlg::on_table_itemPressed);
    // The row argument is checked but not passed on: the press that starts a double click has
    // already made that row current, which is what on_alterbtn_clicked reads.
    connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (row >= 0 && column >= 0)
            on_alterbtn_clicked();
    });
    for (int i = 0; i < m_list.size(); ++i)
        appendRow(i);
    resize(662, 461);
}

// Adds a row at the end but fills row i, so i must equal the row count before the call. The
// constructor's loop and on_newadd_clicked both keep to this.
void globalScriptDlg::appendRow(int i)
{
    table->insertRow(table->rowCount());
    // The cells must exist before writeRow runs, because it skips cells without an item.
    for (int c = 0; c < 6; ++c)
        table->setItem(table->rowCount() - 1, c, new QTableWidgetItem);
    writeRow(i);
}

// Rewrites all cells of row i from list element i, for new and changed entries alike. The last two
// columns stay empty when the macro has no trigger.
void globalScriptDlg::writeRow(int i)
{
    const GlobalMacroInfo& g = m_list.at(i);
    // The rate is shown in milliseconds: a stored 5 appears as 500. Widening to 64 bits comes
    // before the multiplication.
    const QStringList texts = {
        g.sScript,
        QString::number(qint64(g.nRate) * 100),
        QString::number(g.nRunCount),
        g.bControlled ? pick("Yes", "是") : pick("No", "否"),
        g.bControlled
            ? (g.nControlType == 0 ? pick("Bit address", "位地址") : pick("Word address", "字地址"))
            : QString(),
        g.bControlled ? g.addr.sText : QString(),
    };
    for (int c = 0; c < 6; ++c) {
        if (QTableWidgetItem* item = table->item(i, c))
            item->setText(texts.at(c));
    }
}

void globalScriptDlg::on_newadd_clicked()
{
    // A project file holds no more; a longer list could not be saved.
    if (m_list.size() >= ProjectSettings::kMaxGlobalMacros) {
        PromptRequest r;
        r.icon = QMessageBox::Critical;
        r.text = pick("Global macros cannot exceed %1", "全局宏不能超过%1个")
                     .arg(ProjectSettings::kMaxGlobalMacros);
        Prompter::ask(this, r);
        return;
    }
    // The entry dialog appends to m_list itself. After Accepted the new element is the last one,
    // and only the table still has to follow.
    newGlobalScriptDlg dialog(1, -1, m_list, m_binding, this);
    if (Prompter::execDialog(dialog) == QDialog::Accepted)
        appendRow(m_list.size() - 1);
}

void globalScriptDlg::on_alterbtn_clicked()
{
    // currentRow() is -1 when nothing is current, for instance in an empty table; the handler then
    // does nothing.
    const int row = table->currentRow();
    if (row < 0 || row >= m_list.size())
        return;
    newGlobalScriptDlg dialog(2, row, m_list, m_binding, this);
    if (Prompter::execDialog(dialog) == QDialog::Accepted)
        writeRow(row);
}

void globalScriptDlg::on_deletebtn_clicked()
{
    // Deletes without asking; the entry is gone from the caller's list at once.
    removeRow(table, m_list);
}

// The signal comes for any mouse button, hence the test for the right one. The press has already
// made the row current, so Edit and Delete act on the row under the pointer. A press on empty
// space has no item and brings no menu.
void globalScriptDlg::on_table_itemPressed(QTableWidgetItem* item)
{
    if (!item || QGuiApplication::mouseButtons() != Qt::RightButton)
        return;
    QMenu menu(table);
    menu.addAction(pick("New", "新建"), this, &globalScriptDlg::on_newadd_clicked);
    menu.addAction(pick("Edit", "编辑"), this, &globalScriptDlg::on_alterbtn_clicked);
    menu.addSeparator();
    menu.addAction(pick("Delete", "删除"), this, &globalScriptDlg::on_deletebtn_clicked);
    menu.addSeparator();
    menu.addAction(
        pick("Open Macro Editor", "打开宏指令编辑器"), this, &globalScriptDlg::openScriptLib);
    menu.exec(QCursor::pos());
}

// Opens the editor on the shared context without preselecting a macro. Unlike on_btn_new_clicked
// it does not go through writeMacro, so no name is asked for here.
void globalScriptDlg::openScriptLib()
{
    MacroEdit editor(m_binding.context, QString(), this);
    Prompter::execDialog(editor);
}

newInitScriptDlg::newInitScriptDlg(
    int mode, int index, QVector<InitMacroInfo>& list, const MacroBinding& binding, QWidget* parent)
    : QDialog(parent)
    , m_mode(mode)
    , m_index(index)
    , m_list(list)
    , m_binding(binding)
{
    libcmb = new QComboBox(this);
    auto* btnNew = new QPushButton(tr("编写宏"), this);
    auto* ok = new QPushButton(tr("确定"), this);
    auto* cancel = new QPushButton(tr("取消"), this);
    ok->setDefault(true);
    btnNew->setDefault(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("宏指令名称:"), this), 0, 0);
    grid->addWidget(libcmb, 0, 1, 1, 2);
    grid->addWidget(btnNew, 1, 0);
    grid->addWidget(ok, 1, 1);
    grid->addWidget(cancel, 1, 2);
    connect(ok, &QPushButton::clicked, this, &newInitScriptDlg::on_Ok_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNew, &QPushButton::clicked, this, &newInitScriptDlg::on_btn_new_clicked);
    libcmb->addItems(m_binding.compiledMacros());
    // Here the test is for the change case: any mode other than 2, or an index outside the list,
    // falls through to a new entry whose choice starts at the first compiled macro.
    if (m_mode == 2 && m_index >= 0 && m_index < m_list.size()) {
        setWindowTitle(pick("Macro Prop", "宏属性"));
        libcmb->setCurrentIndex(libcmb->findText(
            m_list.at(m_index).sScript, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else {
        setWindowTitle(pick("New Init Macro", "新建初始化宏"));
    }
}

void newInitScriptDlg::on_Ok_clicked()
{
    if (libcmb->currentText().isEmpty()) {
        warn(this, pick("The macro library name cannot be empty!", "宏指令名称不能为空！"));
        return;
    }
    // An initialisation entry is just the macro name and the fixed function name; it has no rate,
    // count or trigger.
    const InitMacroInfo entry { libcmb->currentText(), QStringLiteral("MACRO_MAIN") };
    if (m_mode == 2 && m_index >= 0 && m_index < m_list.size())
        m_list[m_index] = entry;
    else
        m_list.append(entry);
    accept();
}

// As in the global dialog, the refill follows even a cancelled attempt and keeps the current
// choice where possible.
void newInitScriptDlg::on_btn_new_clicked()
{
    m_binding.writeMacro(this, pick("Add Marco", "添加宏"));
    m_binding.refill(libcmb);
}

initScriptDlg::initScriptDlg(
    QVector<InitMacroInfo>& list, const MacroBinding& binding, QWidget* parent)
    : QDialog(parent)
    , m_list(list)
    , m_binding(binding)
{
    setWindowTitle(tr("初始化宏管理"));
    auto* group = new QGroupBox(tr("宏列表"), this);
    table = listTable(group, { tr("宏名称") });
    table->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(group))->addWidget(table);
    QPushButton *add, *remove, *change, *help;
    auto* main = new QVBoxLayout(this);
    main->addWidget(group);
    main->addLayout(listButtons(this, tr("退出"), &add, &remove, &change, &help));
    connect(add, &QPushButton::clicked, this, &initScriptDlg::on_newadd_clicked);
    connect(remove, &QPushButton::clicked, this, &initScriptDlg::on_deletebtn_clicked);
    connect(change, &QPushButton::clicked, this, &initScriptDlg::on_alterbtn_clicked);
    connect(help, &QPushButton::clicked, this, [this] {
        if (openHelp)
            openHelp();
    });
    connect(table, &QTableWidget::itemPressed, this, &initScriptDlg::on_table_itemPressed);
    connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (row >= 0 && column >= 0)
            on_alterbtn_clicked();
    });
    for (int i = 0; i < m_list.size(); ++i)
        appendRow(i);
    resize(412, 454);
}

// With a single column the item is created together with its text, so no separate row writer is
// needed. As before, i has to be the index of the row being added.
void initScriptDlg::appendRow(int i)
{
    table->insertRow(table->rowCount());
    table->setItem(table->rowCount() - 1, 0, new QTableWidgetItem(m_list.at(i).sScript));
}

void initScriptDlg::on_newadd_clicked()
{
    // With 15 entries one more is allowed; with 16 the test 16 > 15 refuses. The number in the
    // message is written out, so it must be changed together with kMaxEntries.
    if (m_list.size() > kMaxEntries - 1) {
        PromptRequest r;
        r.icon = QMessageBox::Critical;
        r.text = pick("Initialization macros cannot exceed 16", "初始化宏不能超过16个");
        Prompter::ask(this, r);
        return;
    }
    newInitScriptDlg dialog(1, -1, m_list, m_binding, this);
    // The check for an empty list keeps size() - 1 from becoming -1.
    if (Prompter::execDialog(dialog) == QDialog::Accepted && !m_list.isEmpty())
        appendRow(m_list.size() - 1);
}

void initScriptDlg::on_alterbtn_clicked()
{
    const int row = table->currentRow();
    if (row < 0 || row >= m_list.size())
        return;
    newInitScriptDlg dialog(2, row, m_list, m_binding, this);
    // The item can be used directly because appendRow creates one for every row.
    if (Prompter::execDialog(dialog) == QDialog::Accepted)
        table->item(row, 0)->setText(m_list.at(row).sScript);
}

void initScriptDlg::on_deletebtn_clicked()
{
    removeRow(table, m_list);
}

// Works like the menu of the global list: right button only, on the row just pressed.
void initScriptDlg::on_table_itemPressed(QTableWidgetItem* item)
{
    if (!item || QGuiApplication::mouseButtons() != Qt::RightButton)
        return;
    QMenu menu(table);
    menu.addAction(pick("new", "新建"), this, &initScriptDlg::on_newadd_clicked);
    menu.addAction(pick("edit", "编辑"), this, &initScriptDlg::on_alterbtn_clicked);
    menu.addSeparator();
    menu.addAction(pick("delete", "删除"), this, &initScriptDlg::on_deletebtn_clicked);
    menu.exec(QCursor::pos());
}
