// The macro editor's function library, find and replace, and trial builds.
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "macros/finddialog.h"
#include "macros/funclibrary.h"
#include "macros/macrocmptrd.h"
#include "macros/macroedit.h"
#include "macros/qsciscintillaex.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTime>
#include <QTreeWidget>

// Fills the function library tree and inserts its prototypes and examples into the editor,
// connects the find dialog to the editor's search, and starts and reports trial builds. A click in
// the tree leads through entryOf() to a library entry, whose text goes into the editor. compile()
// and onCompileAll() save, check variables on the GUI thread, queue the macros that pass and then
// start the compiler thread. onMacroBuilt() writes an outcome into its record, and showErrorLog()
// reads its success or failure line from that record, so the compiled flag has to be set before
// the log is shown.
void MacroEdit::initFuncTree()
{
    funcLibTree->setColumnCount(1);
    funcLibTree->setHeaderLabel(pick("Function", "系统函数"));
    // The longest names are wider than the pane: the column takes them
    // whole and the pane scrolls.
    funcLibTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    funcLibTree->header()->setStretchLastSection(false);
    m_funLibNode = new QTreeWidgetItem(funcLibTree, { pick("Function Library", "函数库") });
    // Children stay in the order of the library's list: entryOf() uses an item's row as the index
    // into that list, so sorting or filtering the tree would insert the wrong function.
    for (const FuncLibEntry& e : funcLibEntries(FuncLibEntry::FunLib)) {
        auto* item = new QTreeWidgetItem(m_funLibNode, { QLatin1String(e.name) });
        item->setToolTip(0, QLatin1String(e.tooltip));
    }
    m_drawLibNode = new QTreeWidgetItem(funcLibTree, { pick("Drawing Library", "图形库") });
    for (const FuncLibEntry& e : funcLibEntries(FuncLibEntry::DrawLib)) {
        auto* item = new QTreeWidgetItem(m_drawLibNode, { QLatin1String(e.name) });
        item->setToolTip(0, QLatin1String(e.tooltip));
    }
    connect(funcLibTree, &QTreeWidget::itemDoubleClicked, this, &MacroEdit::AddFunction);
    connect(funcLibTree, &QTreeWidget::itemPressed, this, &MacroEdit::pressFunctree);
}

namespace {

// Finds the library entry of a tree item by position: the third child of the function library node
// has row 2 and gives fun[2]. The result is null for no item, for a top node and for a parent that
// is neither library. A caller may pass null for a library it wants left out, because the item's
// parent is known to be non-null by the time it is compared.
const FuncLibEntry* entryOf(
    QTreeWidgetItem* item, QTreeWidgetItem* funLib, QTreeWidgetItem* drawLib)
{
    if (!item || !item->parent())
        return nullptr;
    const int row = item->parent()->indexOfChild(item);
    // Static, so that the returned pointers stay valid after the call.
    static const QVector<FuncLibEntry> fun = funcLibEntries(FuncLibEntry::FunLib);
    static const QVector<FuncLibEntry> draw = funcLibEntries(FuncLibEntry::DrawLib);
    if (item->parent() == funLib && row >= 0 && row < fun.size())
        return &fun[row];
    if (item->parent() == drawLib && row >= 0 && row < draw.size())
        return &draw[row];
    return nullptr;
}

} // namespace

void MacroEdit::AddFunction()
{
    if (editor->isReadOnly())
        return;
    if (const FuncLibEntry* e = entryOf(funcLibTree->currentItem(), m_funLibNode, m_drawLibNode)) {
        editor->insert(QLatin1String(e->prototype));
        editor->setFocus(Qt::OtherFocusReason);
    }
}

void MacroEdit::pressFunctree(QTreeWidgetItem*, int)
{
    // The whole button state is compared, so a left press, or a right press with another button
    // held, opens no menu.
    if (QGuiApplication::mouseButtons() != Qt::RightButton || editor->isReadOnly())
        return;
    QTreeWidgetItem* item = funcLibTree->currentItem();
    if (!item || !item->parent())
        return;
    QMenu menu(funcLibTree);
    const QString label = pick("Insert example", "插入例子");
    if (item->parent() == m_funLibNode)
        menu.addAction(label, this, &MacroEdit::CopyFuncExple);
    else if (item->parent() == m_drawLibNode)
        menu.addAction(label, this, &MacroEdit::CopyDrawFuncExple);
    else
        return;
    menu.exec(QCursor::pos());
}

void MacroEdit::CopyFuncExple()
{
    // Null for the drawing library limits this slot to function library items; CopyDrawFuncExple()
    // does the reverse.
    if (const FuncLibEntry* e = entryOf(funcLibTree->currentItem(), m_funLibNode, nullptr)) {
        editor->insert(QLatin1String(e->example));
        editor->setFocus(Qt::OtherFocusReason);
    }
}

void MacroEdit::CopyDrawFuncExple()
{
    if (const FuncLibEntry* e = entryOf(funcLibTree->currentItem(), nullptr, m_drawLibNode)) {
        editor->insert(QLatin1String(e->example));
        editor->setFocus(Qt::OtherFocusReason);
    }
}

void MacroEdit::insertFuncCode()
{
    editor->insert(referenceText);
}

void MacroEdit::onFind()
{
    // Created on first use and kept, so the signals are connected once; connecting them again on a
    // later call would run each slot more than once per signal.
    if (!findDialog) {
        findDialog = new FindDialog(this);
        connect(findDialog, &FindDialog::findFirst, this, &MacroEdit::findFirst);
        connect(findDialog, &FindDialog::findNext, this, &MacroEdit::findNext);
        connect(findDialog, &FindDialog::replace, this, &MacroEdit::replace);
    }
    findDialog->show();
    findDialog->activateWindow();
}

void MacroEdit::findFirst(const QString& expr, bool re, bool cs, bool wo, bool wrap, bool forward)
{
    // The two -1 values start the search at the cursor, and the true after them unfolds text that
    // hides the match.
    const bool found = editor->findFirst(expr, re, cs, wo, wrap, forward, -1, -1, true, false);
    if (findDialog) {
        // After this call the two flags are opposites: a hit clears bFirstFind, a miss sets it.
        // findNext() and replace() change bFound alone.
        findDialog->bFound = found;
        findDialog->bFirstFind = !found;
    }
    if (!found) {
        PromptRequest r;
        r.icon = QMessageBox::Warning;
        r.text = pick("Cannot Find", "找不到") + "\"" + expr + "\"";
        r.buttonTexts.insert(QMessageBox::Ok, pick("OK", "确定"));
        Prompter::ask(this, r);
    }
}

void MacroEdit::findNext()
{
    // Continues with the text and options of the last findFirst(). A miss brings no message here;
    // it is only noted in bFound.
    const bool found = editor->findNext();
    if (findDialog)
        findDialog->bFound = found;
}

void MacroEdit::replace(const QString& text)
{
    // Replaces the match the last search selected. That match is then used up, hence bFound goes
    // back to false.
    editor->replace(text);
    if (findDialog)
        findDialog->bFound = false;
}

namespace {

QString timeOfDay()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

// Variables are checked here, on the GUI thread, with the project's address
// rules; the build thread gets copies of the records that passed.
bool MacroEdit::checkVariables(ScriptRecord& r)
{
    // A record without variables passes. The loop goes on after a failure, so each bad variable
    // gets its own line in the output.
    bool valid = true;
    for (const MacroVariable& v : r.variableList()) {
        // The check fills in the AddrInfo it is given, so it works on a copy and the record's own
        // address stays unchanged.
        AddrInfo scratch = v.addr;
        const int code = m_context.checkAddress(v.addr.sText, v.addr.bWord ? 1 : 0, scratch);
        if (code == 1)
            continue;
        valid = false;
        // Has to be cleared before showErrorLog() below, which would otherwise report success from
        // an earlier build.
        r.setCompiled(false);
        showAddrCompileErr(r.name, v.name, v.addr.sText, code);
    }
    if (!valid)
        showErrorLog(r.name, QStringLiteral("addr err"));
    return valid;
}

void MacroEdit::startBuild()
{
    const QStringList missing = MacroBuilder::missingTools();
    if (!missing.isEmpty()) {
        outputTabs->setCurrentWidget(outputText);
        outputText->appendPlainText(pick("The ARM tool chain is missing: ", "缺少ARM编译工具：")
            + missing.join(QStringLiteral(", ")));
    }
    compiler->start(QThread::InheritPriority);
}

void MacroEdit::compile()
{
    if (compiler->isRunning() || editor->isReadOnly())
        return;
    outputText->clear();
    if (!outputTabs->isVisible())
        outputTabs->show();
    // Comes before the queueing because a trial is queued from the record, not from the editor's
    // text.
    save();
    if (!currentItem)
        return;
    // Function libraries have their variables checked too. A failure marks and reports the
    // library; whether the macro is queued depends on the macro's own check.
    for (ScriptRecord& r : *m_context.records) {
        if (!r.isMacro)
            checkVariables(r);
    }
    if (ScriptRecord* r = currentRecord()) {
        if (checkVariables(*r) && r->isMacro)
            compiler->queueTrial(*r);
    }
    startBuild();
}

void MacroEdit::onCompileAll()
{
    if (compiler->isRunning() || editor->isReadOnly())
        return;
    if (!outputTabs->isVisible())
        outputTabs->show();
    save();
    // Each macro is judged alone: if the second of three has a bad address, the first and third
    // are still queued.
    for (ScriptRecord& r : *m_context.records) {
        if (r.isMacro && checkVariables(r))
            compiler->queueTrial(r);
    }
    startBuild();
}

// The build worked on a copy, so the record is found again by name. The digest is stored for a
// failed build as well, and an empty digest counts as not compiled whatever the flag says.
void MacroEdit::onMacroBuilt(const QString& name, bool compiled, const QByteArray& digest)
{
    for (ScriptRecord& r : *m_context.records) {
        if (r.name == name) {
            r.setBytes(digest);
            r.setCompiled(compiled && !digest.isEmpty());
            break;
        }
    }
}

void MacroEdit::showErrorLog(const QString& name, const QString& text)
{
    outputTabs->setCurrentWidget(outputText);
    // Each CR LF part is a paragraph with a line end of its own, which shows
    // as an empty line after it.
    for (const QString& part : text.split(QStringLiteral("\r\n")))
        outputText->appendPlainText(part + QLatin1Char('\n'));
    // A name without an item in the macro tree gets its text shown but no success or failure line.
    if (!recordItem(name))
        return;
    for (const ScriptRecord& r : qAsConst(*m_context.records)) {
        if (r.name != name)
            continue;
        // The Chinese failure line carries a line end of its own.
        outputText->appendPlainText(r.isCompiled()
                ? pick("[%1]Compile Script %2 Succeed", "[%1]编译脚本%2 成功")
                      .arg(timeOfDay(), name)
                : pick("[%1]Compile Script%2 Defeated", "[%1]编译脚本%2 失败\n")
                      .arg(timeOfDay(), name));
    }
}

void MacroEdit::showAddrCompileErr(
    const QString& name, const QString& variableName, const QString& addressText, int code)
{
    static const char* const kReasons[][2] = {
        { "is bit address", "是位地址" },
        { "is word address", "是字地址" },
        { "address format error", "地址格式错误" },
        { "address cross-border", "地址越界" },
        { "is illegal register name", "为非法寄存器名字" },
        { "is illegal address value", "为非法地址值" },
        { "address is empty", "地址为空" },
        { "no connection", "无连接" },
    };
    // Code 1 means valid, so the reasons start at code 2: code 4 takes entry 2, "address format
    // error". A code outside 2 to 9 still gets its line, with an empty reason.
    const QString reason
        = code >= 2 && code <= 9 ? pick(kReasons[code - 2][0], kReasons[code - 2][1]) : QString();
    outputTabs->setCurrentWidget(outputText);
    // The four values go in with one arg() call, which fills all places in a single pass; with
    // chained calls a "%2" inside a name would be taken for a place to fill.
    outputText->appendPlainText(QStringLiteral("[%1]").arg(timeOfDay())
        + pick("Compile Script %1 variable name:%2 Defeated. Address:%3 %4",
            "编译脚本: %1 变量名:%2 失败。地址:%3 %4")
              .arg(name, variableName, addressText, reason));
}
