// The macro editor's variable table, and the export and import of a
// macro's text and variables.
#include "base/filewrite.h"
#include "base/gb2312.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "macros/macroedit.h"
#include "macros/qsciscintillaex.h"
#include "macros/varsettingwidget.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextStream>
#include <QTreeWidget>
#include <cerrno>

namespace {

// Imported text beyond this is refused: a macro source is a few kilobytes.
constexpr qint64 kMaxImportBytes = 4 * 1024 * 1024;

} // namespace

// Builds the table's actions and first contents. The actions belong to the table itself, and
// ActionsContextMenu makes them its right-click menu. Cells cannot be edited in place: every
// change goes through the dialog slots, which update the record and the table together.
void MacroEdit::setupVariableTable()
{
    actNewVar = new QAction(pick("New Variable", "新建变量"), varTable);
    actNewMulti = new QAction(pick("Batch New", "批量新建"), varTable);
    actEditVar = new QAction(pick("EditVar", "编辑变量"), varTable);
    actDelVar = new QAction(pick("DelVar", "删除变量"), varTable);
    connect(actNewVar, &QAction::triggered, this, &MacroEdit::onNewVar);
    connect(actNewMulti, &QAction::triggered, this, &MacroEdit::onNewMulti);
    connect(actEditVar, &QAction::triggered, this, &MacroEdit::onEditVar);
    connect(actDelVar, &QAction::triggered, this, &MacroEdit::onDelVar);
    varTable->addActions({ actNewVar, actNewMulti, actEditVar, actDelVar });
    varTable->setContextMenuPolicy(Qt::ActionsContextMenu);
    refreshVariableTable(m_macroName);
    varTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    varTable->setSelectionMode(QAbstractItemView::ContiguousSelection);
    varTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(varTable, &QTableWidget::doubleClicked, this, &MacroEdit::onEditVar);
}

// Rebuilds the table from the named record. The last row is always a placeholder for a new
// variable, so n variables take n + 1 rows; onEditVar(), onDelVar() and saveVarXml() rely on this.
// With an unknown name only the placeholder is left, and the enabled state stays as it was.
void MacroEdit::refreshVariableTable(const QString& name)
{
    const ScriptRecord* r = record(name);
    // Only a macro's variables can be edited; for a function library the table is shown disabled.
    if (r)
        varTable->setEnabled(r->isMacro);
    // Clearing also drops the header texts but keeps the row and column counts, so both are set
    // again below.
    varTable->clear();
    varTable->setRowCount(1);
    varTable->setColumnCount(6);
    varTable->setItem(0, 0, new QTableWidgetItem(pick("New", "新建")));
    varTable->setHorizontalHeaderLabels(bEnglishUi
            ? QStringList { "Mul-new", "Datetype", "AddrLength", "RWProperty", "AddType", "Addr" }
            : QStringList { "变量名", "数据类别", "地址长度", "读写属性", "地址类型", "地址" });
    for (int c = 0; c < 5; ++c)
        varTable->setColumnWidth(c, 100);
    varTable->setColumnWidth(5, 300);
    if (!r)
        return;
    // Each variable overwrites the current placeholder and a new one is added below it. For two
    // variables the table grows from one row to two and then three, with the variables in rows 0
    // and 1.
    for (const MacroVariable& v : r->variableList()) {
        fillVariableRow(v, varTable->rowCount() - 1);
        addPlaceholderRow(pick("New(right-click)", "新建(单击右键)"));
    }
}

void MacroEdit::addPlaceholderRow(const QString& text)
{
    const int row = varTable->rowCount();
    varTable->insertRow(row);
    varTable->setItem(row, 0, new QTableWidgetItem(text));
}

// Writes one variable into a row that must already exist. Setting an item deletes the one it
// replaces, so the same method turns a placeholder into a variable and refreshes an edited row.
void MacroEdit::fillVariableRow(const MacroVariable& v, int row)
{
    static const char* const kTypes[][2] = {
        { "bit", "位" },
        { "16bit-int", "16位整数" },
        { "16bitpos-int", "16位正整数" },
        { "32bit-int", "32位整数" },
        { "32bitpos-int", "32位正整数" },
        { "16bBCDcode", "16位BCD码" },
        { "32bBCDcode", "32位BCD码" },
        { "32bitfloat", "32位浮点数" },
    };
    static const char* const kAccess[][2]
        = { { "read", "读" }, { "write", "写" }, { "rd/wt", "读写" } };
    // The values index the two tables above, so they are checked first: a dataType of 3 shows
    // "32bit-int", while -1 or 8 leaves the cell empty.
    const bool typeKnown = v.dataType >= 0 && v.dataType < 8;
    const bool accessKnown = v.rwProperty >= 0 && v.rwProperty < 3;
    // The order has to match the header labels in refreshVariableTable(). The name must stay in
    // column 0, where onEditVar() and onDelVar() read it to find the variable.
    const QStringList cells = {
        v.name,
        typeKnown ? pick(kTypes[v.dataType][0], kTypes[v.dataType][1]) : QString(),
        QString::number(MacroDataType::words(v.dataType)),
        accessKnown ? pick(kAccess[v.rwProperty][0], kAccess[v.rwProperty][1]) : QString(),
        v.addr.nSource == 0 ? pick("Home Addr", "内部地址") : pick("extern addr", "外部地址"),
        v.addr.sText,
    };
    for (int c = 0; c < cells.size(); ++c)
        varTable->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

bool MacroEdit::variableTabCurrent() const
{
    return outputTabs->currentWidget() == varTable;
}

bool MacroEdit::requireCurrentItem()
{
    if (currentItem)
        return true;
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = pick("Please add the corresponding script!", "请先添加相应的脚本！");
    r.buttonTexts.insert(QMessageBox::Ok, pick("OK", "确定"));
    Prompter::ask(this, r);
    return false;
}

namespace {

void warnLimit(QWidget* parent, bool english)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.title = english ? QStringLiteral("Warning!") : QStringLiteral("警告！");
    r.text = english ? QStringLiteral("Each macro instruction can only support the establishment "
                                      "of 25 address variables, please delete properly!")
                     : QStringLiteral("每条宏指令最多只支持建立25个地址变量，请适当删除！");
    r.buttonTexts.insert(QMessageBox::Ok, english ? QStringLiteral("OK") : QStringLiteral("确定"));
    Prompter::ask(parent, r);
}

} // namespace

void MacroEdit::onNewVar()
{
    // The tab is tested first, so the request to add a script appears only while the variable
    // table is in front.
    if (!variableTabCurrent() || !requireCurrentItem())
        return;
    ScriptRecord* r = currentRecord();
    if (!r)
        return;
    // The placeholder counts as a row, so this is true as soon as the record holds kMaxVariables
    // variables. With a limit of 25, 24 variables make 25 rows and pass, and 25 make 26 rows and
    // are refused.
    if (varTable->rowCount() > ScriptRecord::kMaxVariables) {
        warnLimit(this, bEnglishUi);
        return;
    }
    varSettingWidget dialog(varTable, false, m_context.parseAddress);
    dialog.loadVariables(r->variables(), m_newVariable, m_context.projectVariableNames);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    r->addVariable(dialog.m_varInfo);
    // A changed variable list makes the last build result stale, so each slot that changes the
    // list clears the flag.
    r->setCompiled(false);
    // The new variable takes over the placeholder's row, then a fresh placeholder is added to keep
    // the last row free.
    fillVariableRow(dialog.m_varInfo, varTable->rowCount() - 1);
    addPlaceholderRow(pick("new(click-right)", "新建(单击右键)"));
}

void MacroEdit::onNewMulti()
{
    if (!variableTabCurrent() || !requireCurrentItem())
        return;
    ScriptRecord* r = currentRecord();
    if (!r)
        return;
    // The same limit as in onNewVar(), counted on the record instead of the table rows.
    if (r->variableList().size() > ScriptRecord::kMaxVariables - 1) {
        warnLimit(this, bEnglishUi);
        return;
    }
    varSettingWidget dialog(varTable, true, m_context.parseAddress);
    dialog.loadVariables(r->variables(), m_newVariable, m_context.projectVariableNames);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    r->setCompiled(false);
    for (const MacroVariable& v : qAsConst(dialog.m_varInfoList)) {
        r->addVariable(v);
        // The row count is read anew for each variable, because the placeholder added in the
        // previous round has moved the last row down by one.
        fillVariableRow(v, varTable->rowCount() - 1);
        addPlaceholderRow(pick("New (right-click)", "新建(单击右键)"));
    }
}

void MacroEdit::onEditVar()
{
    if (!variableTabCurrent() || !requireCurrentItem())
        return;
    const int row = varTable->currentRow();
    if (row < 0 || row >= varTable->rowCount())
        return;
    // A double-click or Edit on the placeholder creates a variable instead.
    if (row == varTable->rowCount() - 1) {
        onNewVar();
        return;
    }
    ScriptRecord* r = currentRecord();
    const QTableWidgetItem* cell = varTable->item(row, 0);
    if (!r || !cell)
        return;
    // The change is made in a copy of the list and written back only after the dialog is accepted,
    // so cancelling leaves the record untouched.
    QVector<MacroVariable> list = r->variables();
    // The row is tied to its variable by the name in column 0, not by its index; a name that is no
    // longer in the record ends the edit without a change.
    const auto it = std::find_if(
        list.begin(), list.end(), [&](const MacroVariable& v) { return v.name == cell->text(); });
    if (it == list.end())
        return;
    varSettingWidget dialog(varTable, false, m_context.parseAddress);
    dialog.loadVariables(list, *it, m_context.projectVariableNames);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    *it = dialog.m_varInfo;
    r->setVariables(list);
    r->setCompiled(false);
    fillVariableRow(dialog.m_varInfo, row);
}

void MacroEdit::onDelVar()
{
    if (!variableTabCurrent() || !requireCurrentItem())
        return;
    const int row = varTable->currentRow();
    if (row < 0 || row >= varTable->rowCount())
        return;
    // The placeholder stands for no variable, so there is nothing to delete.
    if (row == varTable->rowCount() - 1) {
        PromptRequest w;
        w.icon = QMessageBox::Warning;
        w.text = pick("No deletable items are selected!", "未选中任何可删除项！");
        w.buttonTexts.insert(QMessageBox::Ok, pick("OK", "确定"));
        Prompter::ask(this, w);
        return;
    }
    PromptRequest q;
    q.icon = QMessageBox::Information;
    q.title = pick("Prompt", "提示");
    q.text = pick("Is Delete variable?", "是否删除变量？");
    q.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if (Prompter::ask(this, q) != QMessageBox::Ok)
        return;
    ScriptRecord* r = currentRecord();
    const QTableWidgetItem* cell = varTable->item(row, 0);
    if (!r || !cell)
        return;
    QVector<MacroVariable> list = r->variables();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).name == cell->text()) {
            // Record and table lose the variable together, which keeps the rows in step. The
            // return must follow at once: removing the row deletes the cell that the loop compares
            // with, and the list has become shorter.
            list.remove(i);
            r->setVariables(list);
            r->setCompiled(false);
            varTable->removeRow(row);
            return;
        }
    }
}

// Writes the table as it is shown, not the record: each variable row becomes an element whose
// children are named after the column headers. Element names and cell texts therefore follow the
// language of the window. False means nothing was exported, with the reason in failure if one was
// passed.
bool MacroEdit::saveVarXml(const QString& baseName, FileWrite::Failure* failure)
{
    const QString folder = m_context.buildOptions.scriptDir;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        if (failure)
            *failure = { folder, ENOENT, true };
        return false;
    }
    // Only "xml" is appended, so baseName has to end with its dot: "pump." gives "pump.xml".
    const QString path = QDir(folder).filePath(baseName + QStringLiteral("xml"));
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    // The trailing space is trimmed because an XML element name cannot contain one.
    QDomElement root = doc.createElement(tr("宏指令变量 ").trimmed());
    doc.appendChild(root);
    // Stops before the last row to keep the placeholder out of the file.
    for (int row = 0; row < varTable->rowCount() - 1; ++row) {
        QDomElement rowElement = doc.createElement(tr("变量"));
        for (int c = 0; c < varTable->columnCount(); ++c) {
            const QTableWidgetItem* header = varTable->horizontalHeaderItem(c);
            QDomElement cell = doc.createElement(header ? header->text() : QString());
            const QTableWidgetItem* item = varTable->item(row, c);
            cell.appendChild(doc.createTextNode(item ? item->text() : QString()));
            rowElement.appendChild(cell);
        }
        root.appendChild(rowElement);
    }
    return FileWrite::replace(FileWrite::Site::MacroVariables, path, doc.toByteArray(0), failure);
}

void MacroEdit::onSaveCode()
{
    const QString text = editor->text();
    if (text.isEmpty() || !currentItem)
        return;
    const QString path
        = Prompter::saveFileName(this, pick("Select a location to store", "选择要存储的位置"),
            m_context.lastFolder, QStringLiteral("TEXT Files (*.txt)"));
    if (path.isEmpty())
        return;
    // UTF-8, the encoding the import tries first: GB2312 bytes of some
    // Chinese texts are valid UTF-8 too and would come back garbled.
    FileWrite::Failure failure;
    // The text is written first, and a failure here ends the export before any variable file is
    // made.
    if (!FileWrite::replace(FileWrite::Site::MacroText, path, text.toUtf8(), &failure)) {
        Prompter::warning(this,
            pick("export failed", "导出失败") + QLatin1Char('\n') + FileWrite::describe(failure),
            QStringLiteral(" "));
        return;
    }
    // Keeps the dot that saveVarXml() expects: for "pump.txt" the suffix is "txt" and "pump."
    // remains. The variables go to the project's script folder under that name, not beside the
    // chosen text file.
    QString base = QFileInfo(path).fileName();
    const QString suffix = base.section(QLatin1Char('.'), -1);
    base.remove(suffix);
    // If this step fails, the text file already written stays, and the message says that the
    // address part failed.
    if (saveVarXml(base, &failure))
        Prompter::information(this, pick("export success", "导出成功"), QStringLiteral(" "));
    else
        Prompter::warning(this,
            pick("export failed", "导出失败") + pick(",address export failed", ",地址导出失败")
                + QLatin1Char('\n') + FileWrite::describe(failure),
            QStringLiteral(" "));
}

void MacroEdit::onLoadCode()
{
    // The root item only groups the macros and has no text of its own to load into.
    if (!currentItem || currentItem == macroRootItem)
        return;
    const QString path
        = Prompter::openFileName(this, pick("Choose the file to load", "选择要载入的文件"),
            m_context.lastFolder, QStringLiteral("TEXT Files (*.c *.txt)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // Outside input: a file that cannot be read, is too large or holds
    // binary data leaves the editor as it was.
    const bool readable = file.open(QIODevice::ReadOnly) && file.size() <= kMaxImportBytes;
    // One byte more than the limit is requested, so a file that grew after the size test is still
    // noticed: 4194304 bytes pass, 4194305 are refused. The zero byte test below turns away binary
    // data.
    const QByteArray bytes = readable ? file.read(kMaxImportBytes + 1) : QByteArray();
    if (!readable || bytes.size() > kMaxImportBytes || bytes.contains('\0')) {
        Prompter::warning(this, pick("load failed", "导入失败"), QStringLiteral(" "));
        return;
    }
    editor->clear();
    // Text written on this system is UTF-8; older files are GB2312.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoding has to run before hasError() is asked, since the error state comes from the
    // conversion. Any invalid UTF-8 sequence makes the whole file be read again as GB2312.
    const QString decoded = utf8(bytes);
    editor->setText(utf8.hasError() ? Gb2312::decode(bytes) : decoded);
    // The import changes only the editor; marking it modified makes the text count as an unsaved
    // edit. Variables are not read back from the XML file here.
    editor->setModified(true);
    Prompter::information(this, pick("load success", "导入成功"), QStringLiteral(" "));
}
