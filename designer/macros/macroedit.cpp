/*
 * Runs the macro editor window: a tree of records and their functions beside a code editor, with
 * output and variable tabs below it. Typed text stays in the editor until save() or a prompt
 * writes it into the record list that the context points to. Tree items and records are tied
 * together only by name, so both must change together. Opening another record goes through
 * treeItemChanged(), which settles unsaved text before loading. A worker thread does the builds,
 * and its started and finished signals lock and unlock the window.
 */
#include "macros/macroedit.h"

#include "base/apppaths.h"
#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "macros/addlib.h"
#include "macros/finddialog.h"
#include "macros/macrocmptrd.h"
#include "macros/macrouse.h"
#include "macros/qsciscintillaex.h"
#include "plc/addresscheck.h"
#include "plc/addresscontext.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qscilexercpp.h>

namespace {

QIcon icon(const char* theme, const char* resource)
{
    // The desktop theme's icon wins; the built-in resource is the fallback for a theme that lacks
    // it.
    return QIcon::fromTheme(QLatin1String(theme), QIcon(QLatin1String(resource)));
}

const char* const kFunctionIcon = ":/standardtool/images/standardtool/copy.svg";

} // namespace

QString MacroEdit::pick(const char* english, const char* chinese) const
{
    return tr(bEnglishUi ? english : chinese);
}

MacroEdit::MacroEdit(const MacroEditContext& context, const QString& recordName, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_macroName(recordName)
{
    Q_ASSERT(m_context.records);
    // The order of these three fallbacks matters. A check is first derived from a parser the
    // caller supplied, and only then is a missing parser given its default. Filling in the parser
    // first would make the derived check apply every time, and checkAddressText() would never be
    // reached.
    if (!m_context.checkAddress && m_context.parseAddress) {
        // The parser is captured by value, so the check depends neither on this dialog nor on a
        // later change of parseAddress. An empty string from the parser means the address is
        // valid.
        m_context.checkAddress = [parse = m_context.parseAddress](
                                     const QString& text, int kind, AddrInfo& addr) {
            return parse(text, kind, addr).isEmpty() ? int(AddrCheckValid) : int(AddrCheckFormat);
        };
    }
    if (!m_context.checkAddress) {
        m_context.checkAddress = [](const QString& text, int kind, AddrInfo& addr) {
            return checkAddressText(AddressContext::current(), addr, text, kind);
        };
    }
    if (!m_context.parseAddress) {
        m_context.parseAddress = [](const QString& text, int kind, AddrInfo& addr) {
            return parseAddressText(text, kind, addr);
        };
    }
    m_newVariable.addr.setDefault(false);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint);
    setWindowTitle(pick("Macro Editor", "宏指令编辑器"));

    treeTabs = new QTabWidget(this);
    treeTabs->setMinimumWidth(160);
    macroTree = new QTreeWidget(this);
    macroTree->setObjectName(QStringLiteral("macroTree"));
    funcLibTree = new QTreeWidget(this);
    funcLibTree->setObjectName(QStringLiteral("funcLibTree"));
    outputTabs = new QTabWidget(this);
    editor = new QsciScintillaEx(this);
    // The editor has to exist by now, because the undo, redo, copy, paste and cut actions are
    // connected straight to it.
    createToolBar();

    auto* main = new QVBoxLayout;
    main->addWidget(toolBar);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(treeTabs);
    auto* right = new QVBoxLayout;
    right->addWidget(editor, 2);
    right->addWidget(outputTabs, 1);
    row->addLayout(left, 1);
    row->addLayout(right, 5);
    main->addLayout(row);
    setupEditor();
    setLayout(main);
    loadMacroTree();
    initFuncTree();

    outputText = new QPlainTextEdit(this);
    outputText->setReadOnly(true);
    varTable = new QTableWidget(this);
    varTable->setObjectName(QStringLiteral("varTable"));
    setupVariableTable();
    outputTabs->addTab(outputText, pick("information output", "信息输出"));
    outputTabs->addTab(varTable, pick("Variable set", "变量设定"));
    outputTabs->setCurrentWidget(varTable);
    treeTabs->addTab(macroTree, pick("Macro", "宏"));
    treeTabs->addTab(funcLibTree, pick("Functions", "函数库"));
    treeTabs->setCurrentIndex(0);

    // The worker is created without a parent, so the destructor has to delete it. Its result
    // signals are emitted on the build thread and arrive queued, which lets the slots here touch
    // widgets and records on the GUI thread.
    compiler = new MacroCmptrd(m_context.model, m_context.buildOptions);
    connect(compiler, &MacroCmptrd::signalOutPut, this, &MacroEdit::showErrorLog);
    connect(compiler, &MacroCmptrd::signalMacroBuilt, this, &MacroEdit::onMacroBuilt);
    connect(compiler, &QThread::started, this, &MacroEdit::disableUi);
    connect(compiler, &QThread::finished, this, &MacroEdit::enableUi);
    // Set only after the first record has been loaded; from here on a text change marks the
    // current record as not compiled.
    m_trackEdits = true;
    editor->setFocus(Qt::OtherFocusReason);
    // Opened within what a small screen shows; it can be made larger.
    resize(1000, DialogScaler::kFittingHeight);
}

MacroEdit::~MacroEdit()
{
    // The build is stopped (make killed) and waited for: no thread outlives
    // the window.
    delete compiler;
    // closeEvent() tests this pointer before it uses the worker.
    compiler = nullptr;
}

void MacroEdit::createToolBar()
{
    toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setStyleSheet(QStringLiteral("font: 9pt '宋体';\ncolor: rgb(8, 45, 105);"));
    // Creates one action and adds it to the bar, so the order of the calls below is the order of
    // the buttons. An empty tip falls back to the action's text, and UnknownKey leaves the action
    // without a shortcut.
    const auto make = [this](const char* en, const char* zh, const QString& tip, const QIcon& ic,
                          QKeySequence::StandardKey key) {
        auto* a = new QAction(ic, pick(en, zh), this);
        a->setToolTip(tip.isEmpty() ? a->text() : tip);
        // The leading line break sets the label one line lower under its icon.
        a->setIconText(QStringLiteral("\n") + a->text());
        if (key != QKeySequence::UnknownKey)
            a->setShortcut(key);
        toolBar->addAction(a);
        return a;
    };
    const QKeySequence::StandardKey none = QKeySequence::UnknownKey;
    actNew = make("New", "新建", {},
        icon("document-new", ":/standardtool/images/standardtool/newscreen.svg"), none);
    actUndo = make("Undo", "撤消", "Ctrl+Z",
        icon("edit-undo", ":/standardtool/images/standardtool/undoa.svg"), QKeySequence::Undo);
    actRedo = make("Redo", "恢复", "Ctrl+Y",
        icon("edit-redo", ":/standardtool/images/standardtool/redoa.svg"), QKeySequence::Redo);
    actSave = make("Save", "保存", "Ctrl+S",
        icon("document-save", ":/standardtool/images/standardtool/save.svg"), QKeySequence::Save);
    actCopy = make("Copy", "复制", "Ctrl+C",
        icon("edit-copy", ":/standardtool/images/standardtool/copy.svg"), QKeySequence::Copy);
    actPaste = make("Paste", "粘贴", "Ctrl+V",
        icon("edit-paste", ":/standardtool/images/standardtool/paste.svg"), QKeySequence::Paste);
    actCut = make("Cut", "剪切", "Ctrl+X",
        icon("edit-cut", ":/standardtool/images/standardtool/cut.svg"), QKeySequence::Cut);
    actImport = make("Import", "导入", {},
        icon("document-open", ":/standardtool/images/standardtool/open.ico"), none);
    actExport = make(
        "Export", "导出", {}, icon("document-save-as", ":/standardtool/images/Mtofile.svg"), none);
    actCompile = make(
        "Compile", "编译", {}, icon("system-run", ":/standardtool/images/compile.svg"), none);
    actCompileAll = make("All Compile", "全部编译", {},
        icon("media-seek-forward", ":/standardtool/images/Hammer.svg"), none);
    actOutputWindow = make("Information/Variable Window", "信息/变量窗口",
        pick("Hide the information output window", "收起信息输出窗口"),
        icon("view-restore", ":/standardtool/images/Mhide.svg"), none);
    // Replaces the icon text that make() took from the longer action text, keeping the same
    // leading line break.
    actOutputWindow->setIconText(pick("\nSpread/Put", "\n展开/收起"));
    actFind = make("Find", "查找", "Ctrl+F",
        icon("edit-find", ":/drawtool/images/drawtool/addressfind.svg"), QKeySequence::Find);

    connect(actNew, &QAction::triggered, this, &MacroEdit::slotAddJML);
    connect(actUndo, &QAction::triggered, editor, &QsciScintilla::undo);
    connect(actRedo, &QAction::triggered, editor, &QsciScintilla::redo);
    connect(actSave, &QAction::triggered, this, &MacroEdit::save);
    connect(actCopy, &QAction::triggered, editor, &QsciScintilla::copy);
    connect(actPaste, &QAction::triggered, editor, &QsciScintilla::paste);
    connect(actCut, &QAction::triggered, editor, &QsciScintilla::cut);
    connect(actImport, &QAction::triggered, this, &MacroEdit::onLoadCode);
    connect(actExport, &QAction::triggered, this, &MacroEdit::onSaveCode);
    connect(actCompile, &QAction::triggered, this, &MacroEdit::compile);
    connect(actCompileAll, &QAction::triggered, this, &MacroEdit::onCompileAll);
    connect(actOutputWindow, &QAction::triggered, this, &MacroEdit::hideMsgWindow);
    connect(actFind, &QAction::triggered, this, &MacroEdit::onFind);
}

void MacroEdit::setupEditor()
{
    editor->setMarginLineNumbers(1, true);
    editor->setMarginsBackgroundColor(QColor(210, 210, 200));
    editor->setMarginsForegroundColor(QColor(139, 150, 171));
    // The margin is made as wide as this sample, which leaves room for five-digit line numbers.
    editor->setMarginWidth(1, QStringLiteral("99999"));
    editor->setMarginSensitivity(1, true);
    editor->setFoldMarginColors(QColor(230, 230, 230), QColor(230, 230, 230));
    // The fold boxes get margin 2, since margin 1 already shows the line numbers.
    editor->setFolding(QsciScintilla::BoxedFoldStyle, 2);
    editor->setAutoIndent(true);
    editor->setIndentationGuides(true);
    editor->setIndentationsUseTabs(true);
    editor->setIndentationGuidesBackgroundColor(QColor(230, 230, 230));
    editor->setIndentationGuidesForegroundColor(QColor(230, 230, 230));
    // setLexer() does not take ownership, so the lexer is made a child of the editor and is freed
    // with it.
    auto* lexer = new QsciLexerCPP(editor);
    editor->setLexer(lexer);
    editor->setCaretLineVisible(true);
    editor->setCaretLineBackgroundColor(QColor(230, 230, 230));
    editor->setUtf8(true);
    connect(editor, &QsciScintilla::textChanged, this, &MacroEdit::onModified);
    connect(editor, &QsciScintillaEx::findAction, this, &MacroEdit::onFind);
}

// Finds the first record of that name, or gives null. The pointer leads into the vector's own
// storage, so appending or removing a record invalidates it: use it at once and do not keep it.
ScriptRecord* MacroEdit::record(const QString& name)
{
    for (ScriptRecord& r : *m_context.records) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

// Looks the record up by the item's text each time instead of holding a pointer. Null when no item
// is open or its text matches no record.
ScriptRecord* MacroEdit::currentRecord()
{
    return currentItem ? record(currentItem->text(0)) : nullptr;
}

// Searches only the direct children of the root, so a function that shares a record's name is not
// mistaken for it.
QTreeWidgetItem* MacroEdit::recordItem(const QString& name) const
{
    for (int i = 0; i < macroRootItem->childCount(); ++i) {
        if (macroRootItem->child(i)->text(0) == name)
            return macroRootItem->child(i);
    }
    return nullptr;
}

void MacroEdit::addFunctionItems(QTreeWidgetItem* item, const QStringList& names)
{
    for (const QString& f : names) {
        auto* child = new QTreeWidgetItem(item, { f });
        child->setIcon(0, QIcon(QLatin1String(kFunctionIcon)));
    }
}

void MacroEdit::loadMacroTree()
{
    macroTree->setColumnCount(1);
    macroTree->setHeaderLabel(pick("Macro", "宏指令"));
    // A macro's name may be wider than the pane.
    macroTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    macroTree->header()->setStretchLastSection(false);
    macroRootItem = new QTreeWidgetItem(macroTree, { pick("Macro", "宏") });
    // Must be null while the first text is loaded below. setText() fires onModified(), which
    // returns at once without a current item and so leaves the record's state and the function
    // items just added alone.
    currentItem = nullptr;
    // Without a requested name the first record is opened. A name that matches no record opens
    // nothing, and the editor is then made read-only below.
    if (m_macroName.isEmpty() && !m_context.records->isEmpty())
        m_macroName = m_context.records->first().name;
    for (const ScriptRecord& r : qAsConst(*m_context.records)) {
        auto* item = new QTreeWidgetItem(macroRootItem, { r.name });
        addFunctionItems(item, r.functionNames);
        if (r.name == m_macroName) {
            editor->setText(r.text());
            editor->setModified(false);
        }
    }
    macroTree->expandAll();
    currentItem = recordItem(m_macroName);
    if (currentItem)
        macroTree->setCurrentItem(currentItem);
    else
        editor->setReadOnly(true);
    connect(macroTree, &QTreeWidget::itemDoubleClicked, this, &MacroEdit::treeItemChanged);
    connect(macroTree, &QTreeWidget::itemPressed, this, &MacroEdit::pressTree);
}

void MacroEdit::treeItemChanged(QTreeWidgetItem* item, int)
{
    // A function item stands for the record above it, and the root changes nothing. currentItem
    // moves before the user is asked, so the old item is kept for the prompt and for going back if
    // the user cancels.
    QTreeWidgetItem* previous = currentItem;
    if (item && item->parent() == macroRootItem)
        currentItem = item;
    else if (item && item->parent() && item->parent()->parent() == macroRootItem)
        currentItem = item->parent();
    if (!currentItem || currentItem == previous)
        return;
    if (!askSaveCurrent(previous)) {
        currentItem = previous;
        return;
    }
    editor->setReadOnly(false);
    // Loading fires onModified(), which deletes the function items of the current record. The item
    // passed in may be one of them, so from here on only currentItem is used.
    loadRecordText(currentItem->text(0));
    macroTree->setCurrentItem(currentItem);
    // Has to follow the load, because onModified() enables the save action even for text that was
    // only loaded.
    actSave->setEnabled(false);
    editor->setFocus(Qt::OtherFocusReason);
    refreshVariableTable(currentItem->text(0));
}

void MacroEdit::slotEdit()
{
    treeItemChanged(macroTree->currentItem(), 0);
}

// Returns true when the caller may replace the editor's text: nothing was modified, the text was
// stored, or the user chose Close to drop it. Cancel gives false, and the caller must then leave
// everything as it was.
bool MacroEdit::askSaveCurrent(QTreeWidgetItem* previous)
{
    if (!previous || !editor->isModified())
        return true;
    PromptRequest r;
    r.icon = QMessageBox::Information;
    r.title = pick("Not save", "未保存");
    r.text = pick("Save code to script:", "是否保存代码到脚本：") + previous->text(0);
    r.buttons = QMessageBox::Ok | QMessageBox::Close | QMessageBox::Cancel;
    r.buttonTexts
        = { { QMessageBox::Ok, pick("OK", "确定") }, { QMessageBox::Close, pick("Close", "关闭") },
              { QMessageBox::Cancel, pick("Cancel", "取消") } };
    const QMessageBox::StandardButton answer = Prompter::ask(this, r);
    if (answer == QMessageBox::Ok) {
        // The editor still holds the previous record's text here, which is why this has to run
        // before loadRecordText().
        const QString text = editor->text();
        for (ScriptRecord& rec : *m_context.records) {
            if (rec.name == previous->text(0)) {
                rec.setText(text);
                rec.setCompiled(false);
            }
        }
        actSave->setEnabled(false);
        return true;
    }
    return answer == QMessageBox::Close;
}

void MacroEdit::loadRecordText(const QString& name)
{
    for (const ScriptRecord& r : qAsConst(*m_context.records)) {
        if (r.name != name)
            continue;
        // With tracking off, setText() does not make onModified() clear the record's compiled
        // state: opening a record is not an edit. The modified flag is reset as well, so that
        // leaving the record untouched brings no prompt.
        m_trackEdits = false;
        editor->setText(r.text());
        editor->setModified(false);
        m_trackEdits = true;
    }
}

// Only builds the record, with the skeleton as its text and not yet compiled. Putting it into the
// project's list is left to the caller.
ScriptRecord MacroEdit::newMacro(const QString& name)
{
    ScriptRecord r;
    r.name = name;
    r.isMacro = true;
    r.setCompiled(false);
    r.setText(ScriptRecord::macroSkeleton());
    return r;
}

// Macros and function libraries count together. A list one short of kMaxPanelScripts still has
// room for one more; at the limit the user is warned and the result is false. The list and the
// warning's parent are passed in, so no state of the dialog is used.
bool MacroEdit::roomForScript(const QVector<ScriptRecord>& records, QWidget* parent)
{
    if (records.size() < ScriptRecord::kMaxPanelScripts)
        return true;
    Prompter::warning(parent,
        UiLanguage::pick("The panel runs at most %1 macros and function libraries",
            "下位最多支持%1个宏指令和函数库")
            .arg(ScriptRecord::kMaxPanelScripts));
    return false;
}

void MacroEdit::slotAddJML()
{
    if (!roomForScript(*m_context.records, this))
        return;
    AddLib dialog(*m_context.records, this);
    dialog.setWindowTitle(pick("Add macros", "添加宏"));
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    // The record goes into the list before its item is opened, because treeItemChanged() loads the
    // text by looking the name up there. If the user cancels the save prompt for the previous
    // record, the new one stays in the list but is not opened.
    m_context.records->append(newMacro(dialog.name));
    auto* item = new QTreeWidgetItem(macroRootItem, { dialog.name });
    treeItemChanged(item, 0);
}

void MacroEdit::rename()
{
    QTreeWidgetItem* item = macroTree->currentItem();
    // Only record items can be renamed; the root and function items are passed over.
    if (!item || item->parent() != macroRootItem)
        return;
    const QString old = item->text(0);
    AddLib dialog(*m_context.records, this);
    dialog.setWindowTitle(pick("Modify the macro name", "修改宏名称"));
    dialog.nameEdit->setText(old);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    // The record, its tree item and the places that use the macro change in one go.
    // currentRecord() matches the item's text against the record's name, so changing just one of
    // them would cut the editor off from its record. Without a scene list, MacroUse::rename() gets
    // an empty one and the settings.
    if (ScriptRecord* r = record(old)) {
        r->name = dialog.name;
        r->setCompiled(false);
        item->setText(0, dialog.name);
        // What ran the macro by its old name runs it by the new one.
        m_namesFollowed
            += MacroUse::rename(m_context.scenes ? *m_context.scenes : QVector<ZudDrawScene*>(),
                m_context.settings, old, dialog.name);
    }
}

void MacroEdit::slotDelete()
{
    QTreeWidgetItem* item = macroTree->currentItem();
    if (!item || item->parent() != macroRootItem)
        return;
    PromptRequest q;
    q.icon = QMessageBox::Information;
    q.title = pick("affirm", "确认");
    q.text = pick("Whether delete：%1？", "是否删除：%1？").arg(item->text(0));
    q.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    q.buttonTexts = { { QMessageBox::Ok, pick("Delete", "删除") },
        { QMessageBox::Cancel, pick("Cancel", "取消") } };
    if (Prompter::ask(this, q) != QMessageBox::Ok)
        return;
    // Both values are taken now, since the item is deleted further down while they are still
    // needed.
    const QString name = item->text(0);
    const bool wasCurrent = item == currentItem;
    // removeChild() only detaches the item; it still has to be deleted below.
    macroRootItem->removeChild(item);
    for (int i = 0; i < m_context.records->size(); ++i) {
        if (m_context.records->at(i).name == name) {
            m_context.records->remove(i);
            // The macro tool's cache of the project's scripts is stale now;
            // build outputs stay until the next build cleans them. The cache
            // lives in the work folder: the program folder may be read only.
            QFile::remove(AppPaths::workFile(QStringLiteral("sdmacro/ml/ml.jar")));
            break;
        }
    }
    // Cleared before the item is freed and before editor->clear(), whose text change would
    // otherwise make onModified() work on a deleted item.
    if (wasCurrent)
        currentItem = nullptr;
    delete item;
    // Another record is open in the editor, so its text and variables stay as they are.
    if (!wasCurrent)
        return;
    editor->clear();
    editor->setModified(false);
    if (macroRootItem->childCount() == 0) {
        editor->setReadOnly(true);
        refreshVariableTable(QString());
        actSave->setEnabled(true);
    } else {
        // currentItem is null here, so askSaveCurrent() has no previous record to ask about and
        // the first remaining one opens directly.
        treeItemChanged(macroRootItem->child(0), 0);
    }
}

void MacroEdit::pressTree(QTreeWidgetItem* item, int)
{
    // Reacts only when the right button alone is down; a left press, or both buttons together,
    // opens no menu.
    if (QGuiApplication::mouseButtons() != Qt::RightButton || !item)
        return;
    if (item != macroRootItem && item->parent() != macroRootItem) {
        showFunctionMenu(item);
        return;
    }
    QMenu menu(macroTree);
    if (item == macroRootItem) {
        menu.addAction(pick("Add Macros", "添加宏"), this, &MacroEdit::slotAddJML);
    } else {
        menu.addAction(pick("Edit", "编辑"), this, &MacroEdit::slotEdit);
        menu.addAction(pick("Delete", "删除"), this, &MacroEdit::slotDelete);
        menu.addAction(pick("Rename", "重命名"), this, &MacroEdit::rename);
    }
    menu.exec(QCursor::pos());
}

void MacroEdit::showFunctionMenu(QTreeWidgetItem* item)
{
    // For a function add under the item lib this gives "lib.add( )".
    referenceText = item->parent()->text(0) + "." + item->text(0) + "( )";
    QMenu menu(macroTree);
    QAction* a = menu.addAction(QStringLiteral("引用函数"), this, &MacroEdit::insertFuncCode);
    if (item->parent()->parent() == macroRootItem) {
        a->setEnabled(false);
        menu.exec(QCursor::pos());
    }
}

// Stores the editor's text in the open record, and the function names as the tree shows them;
// onModified() keeps those in step with a library's text. The compiled state needs no reset here,
// since onModified() already cleared it when the text was edited.
void MacroEdit::save()
{
    editor->setModified(false);
    if (currentItem) {
        if (ScriptRecord* r = currentRecord()) {
            r->setText(editor->text());
            QStringList names;
            for (int i = 0; i < currentItem->childCount(); ++i)
                names << currentItem->child(i)->text(0);
            r->functionNames = names;
        }
    }
    actSave->setEnabled(false);
}

// Finds function headers by pattern, not by parsing. "public static int add(int a, int b)" yields
// add, while the same line without public yields nothing. The parameter list may run over several
// lines, up to 256 characters. Overloads share one entry, and the names keep the order of the
// text.
QStringList MacroEdit::declaredFunctions(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const int comment = line.indexOf(QStringLiteral("//"));
        if (comment >= 0)
            line.truncate(comment);
    }
    QString joined = lines.join(QLatin1Char('\n'));
    static const QRegularExpression block(
        QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    joined.remove(block);
    static const QRegularExpression header(
        QStringLiteral("public +static +[A-Za-z_]{1,32}[A-Za-z0-9_-]{0,32} +"
                       "([A-Za-z_]{1,32}[A-Za-z0-9_-]{0,32}) *\\(.{0,256}?\\)"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList names;
    for (auto it = header.globalMatch(joined); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

// Runs on every text change, loading included. The function items are thrown away each time and,
// for a function library, rebuilt from the text as it now stands; a macro gets none back.
void MacroEdit::onModified()
{
    if (!currentItem)
        return;
    qDeleteAll(currentItem->takeChildren());
    ScriptRecord* r = currentRecord();
    // m_trackEdits is false while loadRecordText() fills the editor, so only real edits make a
    // compiled record stale.
    if (r && m_trackEdits)
        r->setCompiled(false);
    if (r && !r->isMacro) {
        addFunctionItems(currentItem, declaredFunctions(editor->text()));
        currentItem->setExpanded(true);
    }
    actSave->setEnabled(true);
}

// Escape ends a dialog through reject(). Sending it to close() makes it pass closeEvent() and its
// question about unsaved text. There is no loop, because closeEvent() finishes with done(), which
// does not call reject().
void MacroEdit::reject()
{
    close();
}

void MacroEdit::closeEvent(QCloseEvent* e)
{
    if (compiler && compiler->isRunning()) {
        // cancel() only raises a flag and returns; the wait for the thread to end is in the
        // worker's destructor.
        compiler->cancel();
        compiler->disconnect(this);
    }
    if (editor->isModified() && currentItem) {
        PromptRequest r;
        r.icon = QMessageBox::Information;
        r.title = pick("Doesn't Save", "未保存");
        r.text
            = pick("Save codes to macro Yes or No：", "是否保存代码到宏：") + currentItem->text(0);
        r.buttons = QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close;
        r.buttonTexts = { { QMessageBox::Ok, pick("Save", "保存") },
            { QMessageBox::Cancel, pick("Cancel", "取消") },
            { QMessageBox::Close, pick("don't Save", "不保存") } };
        const QMessageBox::StandardButton answer = Prompter::ask(this, r);
        if (answer == QMessageBox::Ok) {
            // Only an explicit Close drops the text. Cancel, or any other answer, keeps the window
            // open.
            save();
        } else if (answer != QMessageBox::Close) {
            e->ignore();
            return;
        }
    }
    e->accept();
    // The result is Rejected even after a save, so a caller cannot learn from it whether anything
    // changed; saved text is already in the records.
    done(QDialog::Rejected);
}

void MacroEdit::hideMsgWindow()
{
    // Both tabs disappear together, and the editor takes over their height because it shares the
    // column with them.
    outputTabs->setVisible(!outputTabs->isVisible());
}

// Called when the build thread starts. Trial outcomes come back under the record's name, so the
// tree, with its Rename and Delete, stays locked until the thread has finished. The editor is made
// read-only, not disabled, so its text can still be scrolled and selected.
void MacroEdit::disableUi()
{
    macroTree->setEnabled(false);
    toolBar->setEnabled(false);
    funcLibTree->setEnabled(false);
    editor->setReadOnly(true);
}

// Counterpart of disableUi(), called when the thread finishes, whether the build succeeded or not.
// Whatever is locked there has to be released here.
void MacroEdit::enableUi()
{
    macroTree->setEnabled(true);
    funcLibTree->setEnabled(true);
    toolBar->setEnabled(true);
    editor->setReadOnly(false);
}
