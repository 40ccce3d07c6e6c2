#pragma once

#include "base/filewrite.h"
#include "macros/macrobuilder.h"
#include "macros/scriptrecord.h"
#include "project/panelmodelinfo.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <functional>

class FindDialog;
class MacroCmptrd;
class ProjectSettings;
class QAction;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QsciScintillaEx;
class ZudDrawScene;

// What the macro editor works on: the project's records, edited in place,
// and what it needs to know of the project.
struct MacroEditContext
{
    QVector<ScriptRecord>* records = nullptr;
    // Where the project names its macros (controls, screens and windows,
    // the global and initialisation macros): a renamed macro is followed
    // there. None given: only the record is renamed.
    const QVector<ZudDrawScene*>* scenes = nullptr;
    ProjectSettings* settings = nullptr;
    PanelModelInfo model;
    // Names of the project's macro variable table (a new variable may not
    // take them).
    QStringList projectVariableNames;
    QString lastFolder; // start folder of the file choosers
    // Parses an address text of a kind (0 bit, 1 word); an empty text on
    // success, else the reason. Default: the designer's address check.
    std::function<QString(const QString& text, int kind, AddrInfo& addr)> parseAddress;
    // Checks an address text of a kind into the record and gives the result
    // code of the address checks (1 valid). Default: the designer's address
    // check on the open project; with only parseAddress given, that one
    // (valid or a format error).
    std::function<int(const QString& text, int kind, AddrInfo& addr)> checkAddress;
    MacroBuilder::Options buildOptions = MacroBuilder::defaultOptions();
};

// The macro editor: the project's macros and function libraries as C
// source, the built-in function library, the variable table, find and
// replace, export and import, and trial builds. Modal; changes the records
// in place. Trial builds run on copies in the window's own build thread;
// the window writes their outcome into the records when it arrives.
class MacroEdit : public QDialog
{
    Q_OBJECT
public:
    MacroEdit(
        const MacroEditContext& context, const QString& recordName, QWidget* parent = nullptr);
    ~MacroEdit() override;

    // Appends a new macro with the skeleton text (every creation path).
    static ScriptRecord newMacro(const QString& name);
    // False, after saying so, when the list holds all the scripts the panel runs.
    static bool roomForScript(const QVector<ScriptRecord>& records, QWidget* parent);
    // Names of the functions a library's text declares.
    static QStringList declaredFunctions(const QString& text);
    // How many names of the project's controls, scenes and global and
    // initialisation macros the renames so far rewrote.
    int namesFollowed() const { return m_namesFollowed; }

    QTreeWidget* macroTree = nullptr;
    QTreeWidgetItem* macroRootItem = nullptr;
    QTreeWidget* funcLibTree = nullptr;
    QTabWidget* treeTabs = nullptr;
    QsciScintillaEx* editor = nullptr;
    QToolBar* toolBar = nullptr;
    QTabWidget* outputTabs = nullptr;
    QPlainTextEdit* outputText = nullptr;
    QTableWidget* varTable = nullptr;
    QTreeWidgetItem* currentItem = nullptr;
    MacroCmptrd* compiler = nullptr;
    FindDialog* findDialog = nullptr;
    QAction *actNew, *actUndo, *actRedo, *actSave, *actCopy, *actPaste, *actCut, *actImport,
        *actExport, *actCompile, *actCompileAll, *actOutputWindow, *actFind;
    QAction *actNewVar, *actNewMulti, *actEditVar, *actDelVar;
    QString referenceText;

public slots:
    void reject() override;
    void onModified();
    void save();
    void slotAddJML();
    void treeItemChanged(QTreeWidgetItem* item, int column = 0);
    void pressTree(QTreeWidgetItem* item, int column);
    void slotEdit();
    void slotDelete();
    void rename();
    void AddFunction();
    void pressFunctree(QTreeWidgetItem* item, int column);
    void CopyFuncExple();
    void CopyDrawFuncExple();
    void insertFuncCode();
    void onNewVar();
    void onEditVar();
    void onDelVar();
    void onNewMulti();
    void onLoadCode();
    void onSaveCode();
    void onFind();
    void findFirst(const QString& expr, bool re, bool cs, bool wo, bool wrap, bool forward);
    void findNext();
    void replace(const QString& text);
    void compile();
    void onCompileAll();
    void showErrorLog(const QString& name, const QString& text);
    void showAddrCompileErr(
        const QString& name, const QString& variableName, const QString& addressText, int code);
    void onMacroBuilt(const QString& name, bool compiled, const QByteArray& digest);
    void disableUi();
    void enableUi();
    void hideMsgWindow();

    // Variable XML export of the table, into the workspace's script folder.
    bool saveVarXml(const QString& baseName, FileWrite::Failure* failure = nullptr);
    void refreshVariableTable(const QString& name);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void createToolBar();
    void setupEditor();
    void loadMacroTree();
    void initFuncTree();
    void setupVariableTable();
    void fillVariableRow(const MacroVariable& v, int row);
    void addPlaceholderRow(const QString& text);
    bool askSaveCurrent(QTreeWidgetItem* previous);
    void loadRecordText(const QString& name);
    void showFunctionMenu(QTreeWidgetItem* item);
    ScriptRecord* record(const QString& name);
    ScriptRecord* currentRecord();
    QTreeWidgetItem* recordItem(const QString& name) const;
    void addFunctionItems(QTreeWidgetItem* item, const QStringList& names);
    bool variableTabCurrent() const;
    bool requireCurrentItem();
    void startBuild();
    // Checks a record's variables; false (with the lines written) when one
    // fails.
    bool checkVariables(ScriptRecord& r);
    QString pick(const char* english, const char* chinese) const;

    MacroEditContext m_context;
    QString m_macroName;
    bool m_trackEdits = true;
    int m_namesFollowed = 0;
    QTreeWidgetItem* m_funLibNode = nullptr;
    QTreeWidgetItem* m_drawLibNode = nullptr;
    MacroVariable m_newVariable;
};
