// The macro editor offscreen: opening, adding, renaming and deleting
// records, the name dialog's refusals, the variable table and its limit,
// find and replace, export and import, function names of libraries, and
// the global and initialisation macro lists.
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "macros/addlib.h"
#include "macros/finddialog.h"
#include "macros/globalscriptdlg.h"
#include "macros/macrobinding.h"
#include "macros/macrocmptrd.h"
#include "macros/macroedit.h"
#include "macros/macrouse.h"
#include "macros/qsciscintillaex.h"
#include "macros/scriptfun.h"
#include "macros/varsettingwidget.h"
#include "project/projectsettings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

namespace {

// Builds a stand-alone record for the tests. With variables = 3 it holds v0, v1 and v2, whose
// address numbers 0, 1 and 2 match their names, so a check can tell which variable survived a
// delete or was refused.
ScriptRecord rec(const QString& name, bool macro = true, int variables = 0)
{
    ScriptRecord r = MacroEdit::newMacro(name);
    r.isMacro = macro;
    // The name goes into the first line so that no two records share a text; comparing the editor
    // with a record then also proves that the right one was loaded.
    r.setText(QString("// %1\r\n").arg(name) + ScriptRecord::macroSkeleton());
    for (int i = 0; i < variables; ++i) {
        MacroVariable v;
        v.name = QString("v%1").arg(i);
        // Just the number is set; the area stays what a new variable starts with.
        // variableCheckReasons counts on that being LB, as it looks for v1 at "LB1" and v2 at
        // "LB2".
        v.addr.sNumber = QString::number(i);
        v.addr.rebuildText();
        r.addVariable(v);
    }
    return r;
}

// Accepts every address that is not "bad".
QString parse(const QString& text, int kind, AddrInfo& addr)
{
    if (text == "bad")
        return " Input format error!";
    // The defaults go in first because the lines below overwrite the area and number; in the other
    // order they would undo the parsed address.
    addr.setDefault(kind == 1);
    // Splits at the first digit, so "LW104" becomes area "LW" and number "104". The text must hold
    // a digit for the split to mean anything.
    const int digit = text.indexOf(QRegularExpression("[0-9]"));
    addr.sArea = text.left(digit);
    addr.sNumber = text.mid(digit);
    addr.rebuildText();
    return QString();
}

} // namespace

// Fixture for the macro windows. The windows work on m_records through the pointer that context()
// hands out, so a test drives a window and then reads the outcome straight from m_records. Message
// boxes and dialogs go to handlers installed by init(), which record the text or play the user, so
// no test waits for input.
class TestMacroEdit : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before and cleanup() after every test function, and for a data-driven
    // test around every row, so records changed by one row never reach the next.
    void init();
    void cleanup();
    void opensFirstRecord();
    void addMacro();
    void addingStopsAtThePanelsScripts_data();
    void addingStopsAtThePanelsScripts();
    void nameDialog_data();
    void nameDialog();
    void nameHintsSayWhatTheFieldTakes_data();
    void nameHintsSayWhatTheFieldTakes();
    void renameKeepsTextAndClearsCompiled();
    void renameIsFollowedWhereTheProjectNamesIt();
    void editClearsCompiled();
    void deleteKeepsBuildOutputs();
    void variableTableLimits();
    void batchVariables();
    void batchAddressesPastTheEnd_data();
    void batchAddressesPastTheEnd();
    void nameSuffix_data();
    void nameSuffix();
    void findAndReplace();
    void findDialogTexts_data();
    void findDialogTexts();
    void trialBuildMarksRecords();
    void variableCheckReasons();
    void buildOutputLines_data();
    void buildOutputLines();
    void editorContextMenu_data();
    void editorContextMenu();
    void editorContextMenuKeys_data();
    void editorContextMenuKeys();
    void exportAndImport();
    void libraryFunctionNames();
    void functionLibraryInserts();
    void globalAndInitLists();
    void globalListStopsAtWhatAProjectFileHolds();
    void screenMacroRows();
    void macroUse();

private:
    MacroEditContext context();
    // Records are addressed by index throughout: 0 is alpha and 1 is beta, both macros, and 2 is
    // gamma, a function library.
    QVector<ScriptRecord> m_records;
    // Lives as long as the test object, not one test: files written here are still there for the
    // tests that follow.
    QTemporaryDir m_dir;
    // Texts of the message boxes shown since init(), oldest first. Tests use last() for the latest
    // refusal and isEmpty() to prove that nothing was said.
    QStringList m_boxes;
    // Answer given to every message box; read when the box appears, so a test can change it
    // between two actions on the same window.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    // Plays the user in a dialog and returns what running it yields. While it is empty, dialogs
    // end with 0, the value of QDialog::Rejected.
    std::function<int(QDialog&)> m_dialogs;
};

// Makes a new context on each call, but all of them point at the same m_records, so a second
// window sees what the first one changed. Scenes, settings and the address check stay unset; a
// test that needs them sets them on its own copy.
MacroEditContext TestMacroEdit::context()
{
    MacroEditContext c;
    c.records = &m_records;
    c.parseAddress = parse;
    // Only names the folder; it is not created here, so a test that puts files in it has to make
    // it first.
    c.buildOptions.scriptDir = m_dir.filePath("script");
    c.lastFolder = m_dir.path();
    return c;
}

void TestMacroEdit::init()
{
    // Several tests switch the interface language, and a failing check returns before they could
    // switch back, so it is set anew here.
    bEnglishUi = 1;
    m_records = { rec("alpha"), rec("beta"), rec("gamma", false) };
    m_boxes.clear();
    m_answer = QMessageBox::Ok;
    m_dialogs = nullptr;
    // Captures the fixture rather than the current answer, so the value returned is that of
    // m_answer at the moment the box opens.
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_boxes << r.text;
        return m_answer;
    });
    Prompter::setDialogHandler([this](QDialog& d) { return m_dialogs ? m_dialogs(d) : 0; });
}

void TestMacroEdit::cleanup()
{
    // Handlers set inside a test capture its local variables by reference, as the file handlers of
    // exportAndImport do, so they must not stay in use after the test returns.
    Prompter::reset();
}

// An empty name opens the first record. An unknown name opens none: the editor is then empty and
// read-only, so nothing can be typed that has no record to go to.
void TestMacroEdit::opensFirstRecord()
{
    MacroEdit w(context(), QString());
    QCOMPARE(w.currentItem->text(0), QString("alpha"));
    QCOMPARE(w.editor->text(), m_records[0].text());
    // Loading a record also changes the editor's text; were that to count as an edit, switching
    // away would ask about changes nobody made.
    QVERIFY(!w.editor->isModified());
    QVERIFY(!w.editor->isReadOnly());
    // The count includes the library gamma, which sits in the same tree branch as the macros.
    QCOMPARE(w.macroRootItem->childCount(), 3);

    MacroEdit none(context(), "nosuch");
    QVERIFY(!none.currentItem);
    QVERIFY(none.editor->isReadOnly());
    QVERIFY(none.editor->text().isEmpty());
}

// The window opens on beta, so the later checks on the current item prove that adding moves the
// selection to the new record at the end of the list.
void TestMacroEdit::addMacro()
{
    MacroEdit w(context(), "beta");
    m_dialogs = [](QDialog& d) {
        // The cast to a reference throws when any other dialog opens, so an unexpected window
        // fails the test instead of being answered as if it were the name dialog.
        auto& add = dynamic_cast<AddLib&>(d);
        add.nameEdit->setText("delta");
        // Stands for pressing the OK button: it checks the name and closes the dialog only when it
        // is accepted, which result() then reports.
        add.accepted();
        return add.result();
    };
    w.slotAddJML();
    QCOMPARE(m_records.size(), 4);
    QCOMPARE(m_records.last().name, QString("delta"));
    QCOMPARE(m_records.last().text(), ScriptRecord::macroSkeleton());
    QVERIFY(m_records.last().isMacro && !m_records.last().isCompiled());
    QCOMPARE(w.currentItem->text(0), QString("delta"));
    QCOMPARE(w.editor->text(), ScriptRecord::macroSkeleton());
}

using AddPath = std::function<void(const MacroEditContext&)>;
// Lets a test data column carry a function, so each row can bring its own way of adding a record
// and share the checks. It has to stand at namespace scope, before the type is used in addColumn
// and QFETCH.
Q_DECLARE_METATYPE(AddPath)

// Every way of adding a macro or function library stops, saying so, when
// the list holds all the scripts the panel runs; an older project holding
// more keeps them.
void TestMacroEdit::addingStopsAtThePanelsScripts_data()
{
    QTest::addColumn<AddPath>("add");
    // The window is made inside the function, so every call starts from the list as the call
    // before left it.
    QTest::addRow("macro editor") << AddPath([](const MacroEditContext& c) {
        MacroEdit w(c, QString());
        w.slotAddJML();
    });
    QTest::addRow("write macro") << AddPath([](const MacroEditContext& c) {
        MacroBinding binding;
        binding.context = c;
        binding.writeMacro(nullptr, "Add Marco");
    });
}

// Walks the list over the limit in three steps: the last free place, a full list, and a list
// already past the limit.
void TestMacroEdit::addingStopsAtThePanelsScripts()
{
    QFETCH(AddPath, add);
    // Counts name dialogs. An unchanged count proves that the refusal comes before a name is asked
    // for, not after.
    int asked = 0;
    m_dialogs = [&asked](QDialog& d) {
        auto* name = dynamic_cast<AddLib*>(&d);
        // Any other dialog that opens on the way is dismissed and not counted.
        if (!name)
            return 0;
        ++asked;
        name->nameEdit->setText("last");
        name->accepted();
        return name->result();
    };
    // Fills up to one below the limit. With the limit of 100 that the message names, the three
    // records from init() are joined by m3 to m98, which makes 99.
    for (int i = int(m_records.size()); i < ScriptRecord::kMaxPanelScripts - 1; ++i)
        m_records.append(rec(QStringLiteral("m%1").arg(i)));
    add(context());
    QCOMPARE(asked, 1);
    QCOMPARE(m_records.size(), ScriptRecord::kMaxPanelScripts);
    QCOMPARE(m_records.last().name, QString("last"));
    QVERIFY(m_boxes.isEmpty());

    // The list is now exactly full, so nothing is asked and one message appears.
    add(context());
    QCOMPARE(asked, 1);
    QCOMPARE(m_records.size(), ScriptRecord::kMaxPanelScripts);
    QCOMPARE(m_boxes, QStringList { "The panel runs at most 100 macros and function libraries" });

    // Puts the list one past the limit, as a stored project may be. A test for equality with the
    // limit would let this add through; the size check below also shows that the extra record is
    // not cut off.
    m_records.append(rec("stored"));
    add(context());
    QCOMPARE(asked, 1);
    QCOMPARE(m_records.size(), ScriptRecord::kMaxPanelScripts + 1);
}

// The rows show two ways of comparing: names of other records clash whatever their case, while
// reserved words clash only in their exact case, so "int" is refused and "Int" is free.
void TestMacroEdit::nameDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("duplicate, other case") << "ALPHA"
                                           << "ALPHA already exists";
    QTest::newRow("reserved") << "int"
                              << "int is a reserved keyword";
    QTest::newRow("reserved String") << "String"
                                     << "String is a reserved keyword";
    QTest::newRow("reserved finall") << "finall"
                                     << "finall is a reserved keyword";
    QTest::newRow("Int is free") << "Int"
                                 << "";
    QTest::newRow("string is free") << "string"
                                    << "";
    QTest::newRow("empty") << ""
                           << "Name can not be empty!";
    QTest::newRow("pattern")
        << "9lives"
        << "A name takes only English letters, digits and underscores, no digit first";
}

void TestMacroEdit::nameDialog()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    AddLib dialog(m_records);
    dialog.nameEdit->setText(name); // set by a caller: not filtered
    dialog.accepted();
    // The two results must agree: the dialog closes exactly when there is no message, so a refused
    // name is never dropped without a reason.
    QCOMPARE(dialog.result() == QDialog::Accepted, message.isEmpty());
    QCOMPARE(dialog.messageLabel->text(), message);
    // Typing is filtered: a 22nd character or a leading digit never lands.
    AddLib typing(m_records);
    // Types 26 characters. The leading 1 is refused while the field is empty, and of the 25
    // letters the first 21 stay.
    QTest::keyClicks(typing.nameEdit, "1" + QString(25, 'a'));
    QCOMPARE(typing.nameEdit->text(), QString(21, 'a'));
}

// The tip is a separate text in each language, so both have to be held against what the field
// takes.
void TestMacroEdit::nameHintsSayWhatTheFieldTakes_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Chinese") << false;
}

// The name field's tool tip lists the characters it takes ("A-Z", "_"),
// and the field takes those and no other: each printable character and a
// Chinese one typed after a first letter, and each as the first character
// (where a digit is refused, as the tip says). The refusal message names
// no character class the field refuses.
void TestMacroEdit::nameHintsSayWhatTheFieldTakes()
{
    QFETCH(bool, english);
    bEnglishUi = english ? 1 : 0;
    AddLib dialog(m_records);
    const QString tip = dialog.nameEdit->toolTip();
    // The tip's list after its colon: ranges ("A-Z") and single signs
    // ("_") between its separators; words are no entries.
    const QString list = tip.section(QRegularExpression(QStringLiteral("[:：]")), 1);
    // Collects every character the tip promises, with ranges written out: "A-Z" adds 26 letters.
    QString named;
    // Holds the ASCII and the full-width signs, as the Chinese tip is punctuated with the latter.
    static const QRegularExpression separators(QString::fromUtf8("[,、，;；\\s()（）]+"));
    // Matches one printable ASCII character, a hyphen and another one, and nothing longer, so a
    // hyphenated word in the tip is not taken for a range.
    static const QRegularExpression range(QStringLiteral("^([!-~])-([!-~])$"));
    for (const QString& token : list.split(separators, Qt::SkipEmptyParts)) {
        if (const QRegularExpressionMatch m = range.match(token); m.hasMatch()) {
            for (char16_t c = m.captured(1).at(0).unicode(); c <= m.captured(2).at(0).unicode();
                 ++c)
                named += QChar(c);
        } else if (token.size() == 1 && !token.at(0).isLetterOrNumber()) {
            // A lone letter or digit is skipped as a word of the sentence; only a sign standing by
            // itself, such as "_", counts as an entry.
            named += token;
        }
    }
    // A tip whose list could not be read fails here with its own text, not further down as a long
    // row of mismatched characters.
    QVERIFY2(!named.isEmpty(), qPrintable(tip));
    QStringList wrong;
    QString candidates = QString::fromUtf8("中");
    // Runs over the 94 printable ASCII characters without the space; with the Chinese one before
    // them that makes 95 candidates.
    for (char c = '!'; c <= '~'; ++c)
        candidates += QLatin1Char(c);
    for (const QChar c : std::as_const(candidates)) {
        AddLib typing(m_records);
        // The event carries its text directly with no real key code, so the field sees exactly
        // this character, including the Chinese one that has no key of its own.
        QKeyEvent first(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(typing.nameEdit, &first);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(typing.nameEdit, &press);
        // The letter typed first makes this a test of later positions, where digits may stand; if
        // the character was filtered, the text is still "a".
        const bool taken = typing.nameEdit->text() == QStringLiteral("a") + c;
        // Fails both ways: a character that lands but is not in the tip, and one in the tip that
        // does not land.
        if (taken != named.contains(c))
            wrong << QStringLiteral("\"%1\" %2")
                         .arg(c)
                         .arg(taken ? "taken, not named" : "named, refused");
        // A new, empty dialog tests the first position. Only digits are judged here, since they
        // are the ones whose treatment depends on the position.
        AddLib leading(m_records);
        QApplication::sendEvent(leading.nameEdit, &press);
        if (c.isDigit() && !leading.nameEdit->text().isEmpty())
            wrong << QStringLiteral("\"%1\" taken first").arg(c);
    }
    // Mismatches are gathered over the whole loop and shown together, so one run names every wrong
    // character.
    QVERIFY2(
        wrong.isEmpty(), qPrintable(tip + QStringLiteral(": ") + wrong.join(QStringLiteral(", "))));
    // The tip also has to state the length limit, the same 21 that nameDialog finds by typing.
    QVERIFY2(tip.contains(QStringLiteral("21")), qPrintable(tip));
    // Setting the text from code passes the typing filter, which would have refused the 9. The
    // message appears without accepted() being called, so it follows the text as it changes.
    dialog.nameEdit->setText(QStringLiteral("9"));
    const QString message = dialog.messageLabel->text();
    QVERIFY(!message.isEmpty());
    QVERIFY2(
        !message.contains(QString::fromUtf8("中")) && !message.contains(QStringLiteral("Chinese")),
        qPrintable(message));
    bEnglishUi = 1;
}

// Covers a refused and an accepted rename on the same compiled record, to show that only the
// accepted one drops the build result.
void TestMacroEdit::renameKeepsTextAndClearsCompiled()
{
    m_records[1] = rec("beta", true, 2);
    m_records[1].setBytes(QByteArray(16, 'x'));
    m_records[1].setCompiled(true);
    const QString text = m_records[1].text();
    MacroEdit w(context(), "beta");
    w.macroTree->setCurrentItem(w.macroRootItem->child(1));
    // The handler reads this by reference, so the same handler offers "Beta" first and
    // "speed_loop" on the second call.
    QString offered = "Beta";
    m_dialogs = [&](QDialog& d) {
        auto& add = dynamic_cast<AddLib&>(d);
        add.nameEdit->setText(offered);
        add.accepted();
        return add.result();
    };
    w.rename(); // its own name in another case is taken
    QCOMPARE(m_records[1].name, QString("beta"));
    // A refused rename must leave the record as it was, including its build result.
    QVERIFY(m_records[1].isCompiled());
    offered = "speed_loop";
    w.rename();
    QCOMPARE(m_records[1].name, QString("speed_loop"));
    QCOMPARE(w.macroRootItem->child(1)->text(0), QString("speed_loop"));
    // The text still starts with the comment naming beta: a rename changes the record's name and
    // does not rewrite its code.
    QCOMPARE(m_records[1].text(), text);
    QCOMPARE(m_records[1].variables().size(), 2);
    QVERIFY(!m_records[1].isCompiled());
    // The built bytes have to go together with the flag; either one left behind would describe a
    // build of the old name.
    QVERIFY(m_records[1].bytes().isEmpty());
}

// A renamed macro is run by its new name wherever the project named it:
// by the controls of every registered kind that names a macro (a nested one
// too), whether it runs it now or not, by the screens' and windows' macros
// and by the global and initialisation macros. Another macro's names stay.
void TestMacroEdit::renameIsFollowedWhereTheProjectNamesIt()
{
    // Every list below names both alpha and beta, in differing positions. A rename that missed an
    // entry, touched only the first one or changed them all would each show up.
    ProjectSettings settings;
    GlobalMacroInfo global;
    global.sScript = "beta";
    settings.globalMacros = { global, global };
    settings.globalMacros[1].sScript = "alpha";
    settings.initMacros = { { "alpha", "MACRO_MAIN" }, { "beta", "MACRO_MAIN" } };
    ZudDrawScene screen, window;
    // Scene kind 1 makes this a window; macroUse lists the scripts of such a scene as "Window
    // Macro".
    window.m_sceneKind = 1;
    ScreenScript row;
    row.scriptName = "beta";
    screen.m_scripts = { row };
    window.m_scripts = { row, row };
    window.m_scripts[0].scriptName = "alpha";
    auto* group = ControlKinds::find(ItemIds::KindComposite)->create();
    // The scene takes ownership of the group, and the group in turn of the items parented to it
    // below, so nothing here is deleted by hand.
    window.addItem(group);

    // Each kind twice: one control naming beta, at the top of the screen,
    // and one naming alpha inside the window's group.
    QMap<int, QPair<QGraphicsItem*, QGraphicsItem*>> controls;
    // Goes over every registered kind instead of a fixed list, so a kind added later is covered
    // without touching this test.
    for (int code : ControlKinds::codes()) {
        const ControlKind* kind = ControlKinds::find(code);
        const auto make = [&] { return kind->create(); };
        // A throwaway control, used just to learn whether this kind names a macro at all.
        QGraphicsItem* probe = make();
        auto* control = dynamic_cast<QItemGroup*>(probe);
        // A kind names a macro when it reports one to the compile's check.
        QString reported = QStringLiteral("(untouched)");
        // The call leaves its argument alone when there is no macro to report. Starting from a
        // marker text tells that apart from a control that reports an empty name.
        if (control)
            control->scriptReference(reported);
        delete probe;
        // Skipped only when the kind neither reports a macro nor offers references to one; having
        // either is enough to be tested.
        if (reported == QLatin1String("(untouched)") && !kind->macroReferences)
            continue;
        // A kind that reports a macro to the compile but offers no references would keep the old
        // name after a rename, so it fails here by its name.
        QVERIFY2(kind->macroReferences,
            qPrintable(QString::fromUtf8(kind->englishName) + " names macros a rename misses"));
        QGraphicsItem* onScreen = make();
        QGraphicsItem* nested = make();
        // Without at least one reference the loops below would run zero times and pass without
        // testing anything.
        QVERIFY(!kind->macroReferences(onScreen).isEmpty());
        // The references point at the names inside the control, so writing through them sets the
        // control up, and reading them later shows what the rename did.
        for (QString* name : kind->macroReferences(onScreen))
            *name = "beta";
        for (QString* name : kind->macroReferences(nested))
            *name = "alpha";
        screen.addItem(onScreen);
        nested->setParentItem(group);
        controls.insert(code, { onScreen, nested });
    }
    // Makes sure the loop did not skip everything; the switch is one kind known to name a macro.
    QVERIFY(controls.contains(ItemIds::KindSwitch));

    MacroEditContext c = context();
    // The context keeps only a pointer to this list, so it has to outlive the window; being
    // declared before the window, it is destroyed after it.
    const QVector<ZudDrawScene*> scenes { &screen, &window };
    c.scenes = &scenes;
    c.settings = &settings;
    MacroEdit w(c, "beta");
    w.macroTree->setCurrentItem(w.macroRootItem->child(1));
    m_dialogs = [](QDialog& d) {
        auto& add = dynamic_cast<AddLib&>(d);
        add.nameEdit->setText("speed_loop");
        add.accepted();
        return add.result();
    };
    w.rename();
    QCOMPARE(m_records[1].name, QString("speed_loop"));

    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        const ControlKind* kind = ControlKinds::find(it.key());
        const QString label = QString::fromUtf8(kind->englishName);
        for (QString* name : kind->macroReferences(it.value().first))
            QVERIFY2(*name == "speed_loop", qPrintable(label + ": " + *name));
        // These controls sit inside the group and name alpha, so they show that the walk into
        // nested items changes nothing but the renamed macro.
        for (QString* name : kind->macroReferences(it.value().second))
            QVERIFY2(*name == "alpha", qPrintable(label + ": " + *name));
        // What the compile's check reads is what followed.
        QString reported;
        if (auto* control = dynamic_cast<QItemGroup*>(it.value().first)) {
            control->scriptReference(reported);
            // An empty report is allowed, as a control may name a macro it does not run at
            // present; what must not appear is the old name.
            QVERIFY2(reported.isEmpty() || reported == "speed_loop", qPrintable(label));
        }
    }
    QCOMPARE(screen.m_scripts[0].scriptName, QString("speed_loop"));
    QCOMPARE(window.m_scripts[0].scriptName, QString("alpha"));
    QCOMPARE(window.m_scripts[1].scriptName, QString("speed_loop"));
    QCOMPARE(settings.globalMacros[0].sScript, QString("speed_loop"));
    QCOMPARE(settings.globalMacros[1].sScript, QString("alpha"));
    QCOMPARE(settings.initMacros[0].sScript, QString("alpha"));
    QCOMPARE(settings.initMacros[1].sScript, QString("speed_loop"));

    // A cancelled rename changes nothing anywhere.
    m_dialogs = [](QDialog&) { return int(QDialog::Rejected); };
    w.rename();
    QCOMPARE(settings.globalMacros[0].sScript, QString("speed_loop"));
    QCOMPARE(screen.m_scripts[0].scriptName, QString("speed_loop"));
}

// Follows one edit through its effects: the build result goes at the first change, while the text
// reaches the record when the user leaves it and confirms.
void TestMacroEdit::editClearsCompiled()
{
    m_records[0].setBytes(QByteArray(16, 'x'));
    m_records[0].setCompiled(true);
    MacroEdit w(context(), "alpha");
    QVERIFY(m_records[0].isCompiled()); // loading is no edit
    // Types through the editor rather than the record, so it is the editor's change notice that
    // has to clear the build result.
    w.editor->insert("x");
    QVERIFY(!m_records[0].isCompiled());
    QVERIFY(m_records[0].bytes().isEmpty());
    // Switching away: OK stores the text.
    m_answer = QMessageBox::Ok;
    // Calls the handler of the tree directly, as a click on another record would. As the text is
    // modified, a message box asks first and gets the answer in m_answer.
    w.treeItemChanged(w.macroRootItem->child(1));
    QCOMPARE(w.currentItem->text(0), QString("beta"));
    // The x is at the front because loading leaves the cursor at the start of the text.
    QVERIFY(m_records[0].text().startsWith("x"));
    // Cancel stays on the record with its unsaved text.
    w.editor->insert("y");
    m_answer = QMessageBox::Cancel;
    w.treeItemChanged(w.macroRootItem->child(0));
    QCOMPARE(w.currentItem->text(0), QString("beta"));
    // Going by the tree item alone would not do: reloading beta would also show beta, yet lose the
    // y.
    QVERIFY(w.editor->text().startsWith("y"));
}

void TestMacroEdit::deleteKeepsBuildOutputs()
{
    // Build outputs stay; only the work folder's "sdmacro/ml/ml.jar" goes.
    QTemporaryDir work;
    // Kept so that the real setting can be put back; a null value means the variable was not set,
    // which differs from being set to nothing.
    const QByteArray oldHome = qgetenv("PANELWEFT_HOME");
    // Points the work folder at a temporary one, so that the delete below cannot reach the files
    // of whoever runs the test.
    qputenv("PANELWEFT_HOME", work.path().toUtf8());
    const QDir script(context().buildOptions.scriptDir);
    QVERIFY(QDir().mkpath(script.path()));
    QVERIFY(QDir(work.path()).mkpath("sdmacro/ml"));
    for (const QString& path : { script.filePath("alpha.bin"), script.filePath("beta.bin"),
             QDir(work.path()).filePath("sdmacro/ml/ml.jar") }) {
        // Opening for writing is enough to create the file; only its existence matters, and it
        // closes at the end of the loop body.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    MacroEdit w(context(), "alpha");
    w.macroTree->setCurrentItem(w.macroRootItem->child(0));
    // A cancelled delete must leave the record and the jar alone, so both are checked before the
    // real one.
    m_answer = QMessageBox::Cancel;
    w.slotDelete();
    QCOMPARE(m_records.size(), 3);
    QVERIFY(QFile::exists(QDir(work.path()).filePath("sdmacro/ml/ml.jar")));
    m_answer = QMessageBox::Ok;
    w.slotDelete();
    // Restored ahead of the checks that follow, because a failing check returns from the function
    // at once and the later tests would run with the wrong folder.
    if (oldHome.isNull())
        qunsetenv("PANELWEFT_HOME");
    else
        qputenv("PANELWEFT_HOME", oldHome);
    QCOMPARE(m_records.size(), 2);
    QCOMPARE(m_records[0].name, QString("beta"));
    QVERIFY(QFile::exists(script.filePath("alpha.bin")));
    QVERIFY(QFile::exists(script.filePath("beta.bin")));
    QVERIFY(!QFile::exists(QDir(work.path()).filePath("sdmacro/ml/ml.jar")));
    // The first remaining record is shown.
    QCOMPARE(w.currentItem->text(0), QString("beta"));
    QCOMPARE(w.editor->text(), m_records[0].text());
}

// Starts one below the limit of 25 variables, so a single add reaches it and the next two
// attempts, one single and one batch, have to be refused.
void TestMacroEdit::variableTableLimits()
{
    m_records[0] = rec("alpha", true, 24);
    MacroEdit w(context(), "alpha");
    w.outputTabs->setCurrentWidget(w.varTable);
    // The table has one row more than there are variables: 24 give 25 rows here, and 25 give 26
    // after the add.
    QCOMPARE(w.varTable->rowCount(), 25);
    int dialogs = 0;
    m_dialogs = [&](QDialog& d) {
        // Serves as the counter and as part of the name, so the first dialog adds "extra1", and a
        // second one would show in both.
        ++dialogs;
        auto& v = dynamic_cast<varSettingWidget&>(d);
        v.nameEdit->setText(QString("extra%1").arg(dialogs));
        v.addrEdit->setText("LB9");
        v.saveVarInfo();
        return v.result();
    };
    w.onNewVar();
    QCOMPARE(dialogs, 1);
    QCOMPARE(m_records[0].variables().size(), 25);
    QCOMPARE(w.varTable->rowCount(), 26);
    QCOMPARE(w.varTable->item(24, 0)->text(), QString("extra1"));
    w.onNewVar();
    w.onNewMulti();
    // Still one dialog: the limit is checked before anything is asked, for a single variable and
    // for a batch alike.
    QCOMPARE(dialogs, 1);
    QCOMPARE(m_boxes.size(), 2);
    QVERIFY(m_boxes[0].startsWith("Each macro instruction can only support"));
    QCOMPARE(m_records[0].variables().size(), 25);

    // A refused address and a taken name keep the dialog open.
    varSettingWidget v(nullptr, false, parse);
    v.loadVariables(m_records[0].variables(), MacroVariable());
    v.nameEdit->setText("fresh");
    v.addrEdit->setText("bad");
    v.saveVarInfo();
    QCOMPARE(v.result(), 0);
    v.addrEdit->setText("LB1");
    // v3 is among the variables loaded above, and the address is good by now, so the name alone
    // causes this refusal.
    v.nameEdit->setText("v3");
    v.saveVarInfo();
    QCOMPARE(v.result(), 0);
    QCOMPARE(m_boxes.last(), QString("v3 already exist"));

    // Deleting a variable moves the later ones up.
    w.varTable->setCurrentCell(0, 0);
    w.onDelVar();
    // Of the 25 variables v0 is gone, and v1 has moved into its place in both the record and the
    // table.
    QCOMPARE(m_records[0].variables().size(), 24);
    QCOMPARE(m_records[0].variables().first().name, QString("v1"));
    QCOMPARE(w.varTable->item(0, 0)->text(), QString("v1"));
    // Function libraries take no variables.
    w.treeItemChanged(w.macroRootItem->child(2));
    QVERIFY(!w.varTable->isEnabled());
}

void TestMacroEdit::batchVariables()
{
    m_records[0] = rec("alpha", true, 20);
    // Names of the project's own table may not be taken, yet the limit of 25
    // counts the macro's variables alone.
    MacroEditContext c = context();
    // Five names on top of 20 variables would already make 25. The batch of 3 accepted further
    // down proves that they are not counted.
    c.projectVariableNames = QStringList { "p1", "p2", "p3", "p4", "p5" };
    MacroEdit w(c, "alpha");
    w.outputTabs->setCurrentWidget(w.varTable);
    int size = 6;
    m_dialogs = [&](QDialog& d) {
        auto& v = dynamic_cast<varSettingWidget&>(d);
        v.nameEdit->setText("temp");
        v.typeBox->setCurrentIndex(3); // 32-bit: addresses two words apart
        v.addrEdit->setText("LW100");
        v.countBox->setValue(size);
        v.saveVarInfo();
        return v.result();
    };
    // A batch is taken whole or not at all: the five that would still fit are not added either.
    w.onNewMulti(); // 20 + 6 > 25
    QCOMPARE(m_records[0].variables().size(), 20);
    size = 3;
    w.onNewMulti();
    const QVector<MacroVariable> vars = m_records[0].variables();
    QCOMPARE(vars.size(), 23);
    QCOMPARE(vars[20].name, QString("temp"));
    QCOMPARE(vars[21].name, QString("temp1"));
    QCOMPARE(vars[22].name, QString("temp2"));
    // The third address of the series: 100 + 2 * 2 = 104, as each 32-bit variable takes two words.
    QCOMPARE(vars[22].addr.sText, QString("LW104"));
    QCOMPARE(vars[22].addr.nCount, 2);
    // The variable keeps the size of the batch it was made in, 3, beside its own word count of 2.
    QCOMPARE(vars[22].count, 3);
    size = 2;
    m_dialogs = [&](QDialog& d) {
        auto& v = dynamic_cast<varSettingWidget&>(d);
        v.nameEdit->setText("last");
        v.addrEdit->setText("LW200");
        v.countBox->setValue(size);
        v.saveVarInfo();
        return v.result();
    };
    // 23 + 2 is exactly 25, so the limit itself is still allowed.
    w.onNewMulti();
    QCOMPARE(m_records[0].variables().size(), 25);
    QCOMPARE(m_records[0].variables().last().name, QString("last1"));
}

// Every address of a batch is one the macro can use and its own: a batch
// that runs past the end of the area (where the series repeats its last
// address) or past what the address check takes is refused, naming the
// first address that does not fit.
void TestMacroEdit::batchAddressesPastTheEnd_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("refused");
    // Three 32-bit variables start at 65530, 65532 and 65534; the last one ends on word 65535, the
    // end of the area.
    QTest::newRow("fits") << 3 << "LW65530" << 3 << "";
    // The third address would be 65536. The series stops at 65535, where a variable of two words
    // does not fit, and that is the address the refusal names.
    QTest::newRow("area end, 32-bit") << 3 << "LW65532" << 4 << "LW65535";
    // One bit each: 65534 and 65535 fit, and the third would be 65535 again, so a repeated address
    // is refused even though it is valid in itself.
    QTest::newRow("area end, bits") << 0 << "LB65534" << 3 << "LB65535";
    // Far from the end of the area: 99 and 100 pass the check and 101 does not, so here the
    // refusal comes from the address check.
    QTest::newRow("checked range") << 1 << "LW99" << 3 << "LW101";
}

void TestMacroEdit::batchAddressesPastTheEnd()
{
    QFETCH(int, type);
    QFETCH(QString, start);
    QFETCH(int, size);
    QFETCH(QString, refused);
    // Numbers above 100 are out of range, except at the area's very end.
    const auto ranged = [](const QString& text, int kind, AddrInfo& addr) {
        const int number = text.mid(2).toInt();
        // Leaves numbers from 65530 up untouched, so in the rows about the area's end this check
        // stays silent and the series itself has to notice the problem.
        if (number > 100 && number < 65530)
            return QString("value out of range!");
        return parse(text, kind, addr);
    };
    varSettingWidget v(nullptr, true, ranged);
    // No existing variables are loaded, so neither a name clash nor the limit can be the cause of
    // a refusal.
    v.loadVariables({}, MacroVariable());
    v.nameEdit->setText("tank"); // a name the dialog takes: 2 characters at least
    v.typeBox->setCurrentIndex(type);
    v.addrEdit->setText(start);
    v.countBox->setValue(size);
    v.saveVarInfo();
    if (refused.isEmpty()) {
        QCOMPARE(v.result(), int(QDialog::Accepted));
        QCOMPARE(v.m_varInfoList.size(), size);
        QCOMPARE(v.m_varInfoList.last().addr.sText, QString("LW65534"));
        QCOMPARE(v.m_varInfoList.last().addr.nCount, 2);
        return;
    }
    QCOMPARE(v.result(), 0);
    QCOMPARE(m_boxes.last(), "Write address " + refused + " value out of range!");
}

void TestMacroEdit::nameSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("result");
    // The index counts within a batch, and index 0 keeps the name as typed; that is why a batch
    // named "temp" yields temp, temp1 and temp2.
    QTest::newRow("zero") << "temp" << 0 << "temp";
    QTest::newRow("no digits") << "temp" << 2 << "temp2";
    QTest::newRow("carry") << "a9" << 1 << "a10";
    // The digits at the end are read as a number, so 007 + 2 gives 9 and the leading zeros are
    // lost.
    QTest::newRow("leading zeros") << "t007" << 2 << "t9";
}

void TestMacroEdit::nameSuffix()
{
    QFETCH(QString, name);
    QFETCH(int, i);
    QTEST(varSettingWidget::incrementNameSuffix(name, i), "result");
}

// Uses the "TO DO" comment of the macro skeleton as the text to look for, so it depends on the
// skeleton keeping that wording.
void TestMacroEdit::findAndReplace()
{
    MacroEdit w(context(), "alpha");
    w.onFind();
    QVERIFY(w.findDialog);
    FindDialog* f = w.findDialog;
    // Searching is possible only once there is something to search for; the button follows the
    // text field.
    QVERIFY(!f->findButton->isEnabled());
    f->findEdit->setText("TO DO");
    QVERIFY(f->findButton->isEnabled());
    f->replaceEdit->setText("work");
    f->replaceClicked(); // first finds
    QVERIFY(f->bFound);
    QCOMPARE(w.editor->selectedText(), QString("TO DO"));
    f->replaceClicked(); // then replaces
    // Checked in both directions, as the new text must be there and the old one gone.
    QVERIFY(w.editor->text().contains("// work"));
    QVERIFY(!w.editor->text().contains("TO DO"));
    QVERIFY(!m_records[0].isCompiled());
    // Nothing more to find: the message names the text.
    f->findEdit->setText("nowhere");
    f->findClicked();
    QCOMPARE(m_boxes.last(), QString("Cannot Find\"nowhere\""));
    // After a miss the next search counts as a first one again.
    QVERIFY(f->bFirstFind);
    // Closing clears the dialog for its next use.
    f->caseCheck->setChecked(true);
    f->close();
    QVERIFY(f->findEdit->text().isEmpty() && !f->caseCheck->isChecked());
}

void TestMacroEdit::findDialogTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Chinese") << false << QStringList { "查找内容:", "替换为:" }
                             << QStringList { "匹配大小写(&M)", "向前查找(&S)", "整字匹配(&O)",
                                    "正则表达式(&E)" }
                             << QStringList { "查找(&F)", "关闭(&C)", "替换(&R)" };
    QTest::newRow("English") << true << QStringList { "Find content:", "Replace as" }
                             << QStringList { "Matching case (&&M)", "Forward search (&&S)",
                                    "Whole word matching (&&O)", "Regular expression (&&E)" }
                             << QStringList { "Find(&F)", "Close(&C)", "Replace(&R)" };
}

// Every text of the find dialog in both interface languages.
void TestMacroEdit::findDialogTexts()
{
    QFETCH(bool, english);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, buttons);
    bEnglishUi = english ? 1 : 0;
    FindDialog f;
    QStringList shown;
    // The labels come in the order in which the dialog creates them, so the expected list is in
    // that order too.
    for (const QLabel* l : f.findChildren<QLabel*>())
        shown << l->text();
    QCOMPARE(shown, labels);
    // The extra parentheses are needed because the preprocessor would take the commas inside the
    // braces as separators of macro arguments.
    QCOMPARE((QStringList { f.caseCheck->text(), f.backwardCheck->text(), f.wholeWordCheck->text(),
                 f.regexCheck->text() }),
        boxes);
    QCOMPARE((QStringList { f.findButton->text(), f.closeButton->text(), f.replaceButton->text() }),
        buttons);
}

// The build runs on copies; the window writes the outcome into the records.
void TestMacroEdit::trialBuildMarksRecords()
{
    // A real build needs the compiler and the kit's library; on a machine without them the test is
    // skipped rather than failed.
    if (!MacroBuilder::missingTools().isEmpty()
        || !QFile::exists(QDir(AppPaths::scriptKitDir()).filePath("lib/libpkit_arm.a")))
        QSKIP("ARM tool chain or macro kit missing (scripts/install-deps)");
    // Leaves a declaration open at the end of beta, so that one record fails to compile while
    // alpha, built in the same run, succeeds.
    m_records[1].setText(m_records[1].text() + "int broken(\r\n");
    MacroEditContext c = context();
    c.buildOptions.kitDir = AppPaths::scriptKitDir();
    MacroEdit w(c, "alpha");
    // The spy is connected before the build starts; made afterwards, it could miss the signal of a
    // quick build.
    QSignalSpy done(w.compiler, &QThread::finished);
    w.onCompileAll();
    QVERIFY(done.wait(120000));
    // The thread's end does not mean the window has taken over the results. The tree being enabled
    // again shows that it has, so the records are read only after that.
    QTRY_VERIFY(w.macroTree->isEnabled());
    QVERIFY(m_records[0].isCompiled());
    QCOMPARE(m_records[0].bytes().size(), 16);
    QVERIFY(!m_records[1].isCompiled());
    QVERIFY(!m_records[2].isCompiled()); // a library is never built
    const QString out = w.outputText->toPlainText();
    QVERIFY2(out.contains("Compile Script alpha Succeed"), qPrintable(out));
    QVERIFY2(out.contains("Compile Scriptbeta Defeated"), qPrintable(out));
    // The compiler's own message has to come through, and it names the source file after the
    // record.
    QVERIFY2(out.contains("beta.c:"), qPrintable(out));
}

// A variable whose address fails the check names the reason of its code and
// keeps its record from the build.
void TestMacroEdit::variableCheckReasons()
{
    m_records[0] = rec("alpha", true, 3);
    // Marked as compiled beforehand, so the check below proves that a failed variable takes the
    // mark away.
    m_records[0].setCompiled(true);
    MacroEditContext c = context();
    // Stands in for the address check with three outcomes: 5 for v1, 9 for v2 and 1 for v0. Only 1
    // counts as passed, as v0 must not be mentioned in the output.
    c.checkAddress = [](const QString& text, int, AddrInfo&) {
        return text == "LB1" ? 5 : text == "LB2" ? 9 : 1;
    };
    MacroEdit w(c, "alpha");
    QSignalSpy done(w.compiler, &QThread::finished);
    w.onCompileAll();
    // The build may have ended already, in which case no further signal would come; waiting is
    // right only while the thread runs.
    if (w.compiler->isRunning())
        QVERIFY(done.wait(120000));
    QVERIFY(!m_records[0].isCompiled());
    const QString out = w.outputText->toPlainText();
    QVERIFY2(out.contains("Compile Script alpha variable name:v1 Defeated. Address:LB1 address "
                          "cross-border"),
        qPrintable(out));
    QVERIFY2(out.contains("variable name:v2 Defeated. Address:LB2 no connection"), qPrintable(out));
    QVERIFY(!out.contains("variable name:v0"));
}

// Each CR LF part of a build text is its own paragraph followed by an empty
// line, then the record's status line.
void TestMacroEdit::buildOutputLines_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pane");
    QTest::newRow("addr err") << true << "addr err"
                              << "addr err\n\n[T]Compile Scriptalpha Defeated";
    // An empty text still counts as one part, so its empty paragraph and the empty line come
    // before the status.
    QTest::newRow("empty") << true << ""
                           << "\n\n[T]Compile Scriptalpha Defeated";
    // The closing CR LF leaves a third, empty part. Each part is followed by two line ends, so
    // "stop" is followed by four before the status.
    QTest::newRow("two lines") << true << "a.c:1: error\r\nstop\r\n"
                               << "a.c:1: error\n\nstop\n\n\n\n[T]Compile Scriptalpha Defeated";
    // The Chinese status line ends with a line end of its own, which the English one does not
    // have.
    QTest::newRow("Chinese") << false << "addr err"
                             << QString::fromUtf8("addr err\n\n[T]编译脚本alpha 失败\n");
}

void TestMacroEdit::buildOutputLines()
{
    QFETCH(bool, english);
    QFETCH(QString, text);
    QFETCH(QString, pane);
    bEnglishUi = english ? 1 : 0;
    MacroEdit w(context(), "alpha");
    // Removes whatever opening the window wrote, so the pane holds this one log alone.
    w.outputText->clear();
    w.showErrorLog("alpha", text);
    QString shown = w.outputText->toPlainText();
    // The status line carries the time of day, which differs on every run, so it is replaced by a
    // fixed mark before comparing.
    shown.replace(QRegularExpression("\\[\\d\\d:\\d\\d:\\d\\d\\]"), "[T]");
    QCOMPARE(shown, pane);
}

// The code editor's own menu: its entries by language and read-only state.
void TestMacroEdit::editorContextMenu_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("entries");
    // An empty entry stands for a separator, whose action has no text.
    QTest::newRow("English") << true << false
                             << QStringList { "Undo", "Redo", "", "Cut", "Copy", "Paste", "Delete",
                                    "", "Select all", "", "Find" };
    // A read-only editor drops the entries that would change the text and keeps the ones that only
    // read it.
    QTest::newRow("read-only") << true << true
                               << QStringList { "Copy", "", "Select all", "", "Find" };
    // Two commas in a row yield an empty string when split, which is the separator again.
    QTest::newRow("Chinese")
        << false << false
        << QString::fromUtf8("撤销,恢复,,剪切,复制,粘贴,删除,,全选,,查找").split(',');
}

void TestMacroEdit::editorContextMenu()
{
    QFETCH(bool, english);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, entries);
    bEnglishUi = english ? 1 : 0;
    QsciScintillaEx editor;
    editor.setText("int y;");
    editor.setReadOnly(readOnly);
    // The caller owns the returned menu, so it is held here and freed when the test ends.
    std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
    QStringList shown;
    for (const QAction* a : menu->actions())
        shown << a->text();
    QCOMPARE(shown, entries);
}

// The menu's entries show the keys that do the same: the editor's own
// commands, and the standard Find key for Find, which opens the find dialog.
void TestMacroEdit::editorContextMenuKeys_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Undo") << "Undo" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("Cut") << "Cut" << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("Copy") << "Copy" << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Paste") << "Paste" << QKeySequence(Qt::CTRL | Qt::Key_V);
    QTest::newRow("Select all") << "Select all" << QKeySequence(Qt::CTRL | Qt::Key_A);
    // Taken from the platform's standard key instead of being spelled out, so the row holds
    // wherever that key differs.
    QTest::newRow("Find") << "Find" << QKeySequence(QKeySequence::Find);
}

void TestMacroEdit::editorContextMenuKeys()
{
    QFETCH(QString, entry);
    QFETCH(QKeySequence, keys);
    bEnglishUi = 1;
    QsciScintillaEx editor;
    editor.setText("int y;");
    // Gives Cut and Copy a selection to work on.
    editor.selectAll(true);
    QSignalSpy find(&editor, &QsciScintillaEx::findAction);
    std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
    QAction* shown = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == entry)
            shown = a;
    }
    QVERIFY(shown);
    QCOMPARE(shown->shortcut(), keys);
    if (entry == "Find") {
        // Only Find is triggered; it is the one entry that reports through a signal instead of
        // acting on the text.
        shown->trigger();
        QCOMPARE(find.count(), 1);
    }
}

void TestMacroEdit::exportAndImport()
{
    m_records[0] = rec("alpha", true, 2);
    MacroEdit w(context(), "alpha");
    const QString target = m_dir.filePath("main.txt");
    // The handler reads the path by reference and replaces the file chooser, so no window opens.
    Prompter::setSaveFileHandler(
        [&](const QString&, const QString&, const QString&) { return target; });
    w.onSaveCode();
    QCOMPARE(m_boxes.last(), QString("export success"));
    QFile text(target);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(text.readAll()), m_records[0].text());
    // The variables go into a separate XML file in the script folder, not next to the exported
    // text.
    QFile xml(QDir(context().buildOptions.scriptDir).filePath("main.xml"));
    QVERIFY(xml.open(QIODevice::ReadOnly));
    const QString doc = QString::fromUtf8(xml.readAll());
    QVERIFY(doc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(doc.contains("<Mul-new>v1</Mul-new>"));
    QCOMPARE(doc.count("<Addr>"), 2);

    // The exported text comes back as it was, also a Chinese comment whose
    // GB2312 bytes happen to be valid UTF-8.
    const QString chinese = QString::fromUtf8("// 小水\r\n") + m_records[0].text();
    // 小 is D0 A1 and 水 is CB AE in GB2312, and both pairs are also valid two-byte UTF-8. Going by
    // UTF-8 validity alone, the import would show other characters.
    w.editor->setText(chinese);
    w.onSaveCode();
    QCOMPARE(m_boxes.last(), QString("export success"));
    Prompter::setOpenFileHandler(
        [&](const QString&, const QString&, const QString&) { return target; });
    w.onLoadCode();
    QCOMPARE(m_boxes.last(), QString("load success"));
    QCOMPARE(w.editor->text(), chinese);

    // A text file that cannot be written is a failed export, and says why.
    const QString unwritable = m_dir.filePath("missing/main.txt");
    Prompter::setSaveFileHandler(
        [&](const QString&, const QString&, const QString&) { return unwritable; });
    w.onSaveCode();
    QCOMPARE(m_boxes.last(),
        QString("export failed\n%1: the folder does not exist")
            .arg(QDir::toNativeSeparators(unwritable)));
    // A failed export must not leave a file behind, nor create the missing folder on its own.
    QVERIFY(!QFile::exists(unwritable));

    // Import: a good file replaces the text, a damaged one changes nothing.
    const QString good = m_dir.filePath("in.c");
    const QString binary = m_dir.filePath("bin.c");
    // The length of 5 is given because the bytes contain a zero; without it the array would end
    // after "ab" and the file would be plain text.
    for (const auto& [path, bytes] : { std::pair<QString, QByteArray> { good, "int x; // 中文\n" },
             std::pair<QString, QByteArray> { binary, QByteArray("ab\0cd", 5) } }) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString chosen = binary;
    Prompter::setOpenFileHandler(
        [&](const QString&, const QString&, const QString&) { return chosen; });
    const QString before = w.editor->text();
    w.onLoadCode();
    QCOMPARE(m_boxes.last(), QString("load failed"));
    // The damaged file has to be recognised before the editor is touched, or the user would lose
    // the current text.
    QCOMPARE(w.editor->text(), before);
    chosen = good;
    w.onLoadCode();
    QCOMPARE(m_boxes.last(), QString("load success"));
    QCOMPARE(w.editor->text(), QString("int x; // 中文\n"));
    // An imported text counts as an edit, so it is not yet in the record and leaving the record
    // will ask about it.
    QVERIFY(w.editor->isModified());
    QCOMPARE(m_records[0].variables().size(), 2);
}

void TestMacroEdit::libraryFunctionNames()
{
    // Holds the awkward cases: parameters over two lines, both kinds of comment, a second Add,
    // doubled spaces, a blank before the bracket and a declaration without a body.
    const QString text = "public static int Add(int a,\n int b) { }\n"
                         "// public static int Old(int a)\n"
                         "/* public static void Gone() */\n"
                         "public  static void Add(void)\n"
                         "public static short Tick ()";
    // Add appears once although it is declared twice, and neither Old nor Gone appears, because
    // both stand in comments.
    QCOMPARE(MacroEdit::declaredFunctions(text), (QStringList { "Add", "Tick" }));
    MacroEdit w(context(), "gamma");
    w.editor->setText(text);
    // The tree follows the text as soon as it changes, while the record gets its list of names
    // only with save() below.
    QCOMPARE(w.currentItem->childCount(), 2);
    w.save();
    QCOMPARE(m_records[2].functionNames, (QStringList { "Add", "Tick" }));
    // In a macro the same text lists nothing.
    w.treeItemChanged(w.macroRootItem->child(0));
    w.editor->setText(text);
    QCOMPARE(w.currentItem->childCount(), 0);
}

void TestMacroEdit::functionLibraryInserts()
{
    MacroEdit w(context(), "alpha");
    w.editor->setText(QString());
    QTreeWidgetItem* funLib = w.funcLibTree->topLevelItem(0);
    QTreeWidgetItem* drawLib = w.funcLibTree->topLevelItem(1);
    // The counts guard the positions used below; an entry added or removed in either group would
    // shift them.
    QCOMPARE(funLib->childCount(), 28);
    QCOMPARE(drawLib->childCount(), 8);
    w.funcLibTree->setCurrentItem(funLib->child(25));
    w.AddFunction();
    QCOMPARE(w.editor->text(), QString("void ScreenOpen(short screenindex)"));
    w.editor->setText(QString());
    w.funcLibTree->setCurrentItem(drawLib->child(0));
    w.AddFunction();
    QCOMPARE(w.editor->text(), QString("void PutPixel(int x,int y,int c);"));
    w.editor->setText(QString());
    w.CopyDrawFuncExple();
    // Only the end is compared, so the rest of the example may change as long as it still finishes
    // with the call.
    QVERIFY(w.editor->text().endsWith("PutPixel(x,y,c);"));
    // A group heading is no function, so adding it has to leave the editor empty.
    w.funcLibTree->setCurrentItem(funLib);
    w.editor->setText(QString());
    w.AddFunction();
    QVERIFY(w.editor->text().isEmpty());
}

void TestMacroEdit::globalAndInitLists()
{
    m_records[1].setBytes(QByteArray(16, 'x'));
    m_records[1].setCompiled(true);
    m_records[2].setCompiled(true); // a library: never offered
    MacroBinding binding;
    binding.context = context();
    // Of the three records alpha is not compiled and gamma is a library, so beta alone is left to
    // choose.
    QCOMPARE(binding.compiledMacros(), QStringList { "beta" });

    QVector<GlobalMacroInfo> globals;
    // The index -1 stands for an entry that does not exist yet; the dialog for the existing entry
    // further down passes 0.
    newGlobalScriptDlg add(1, -1, globals, binding);
    QCOMPARE(add.libcmb->count(), 1);
    // Accepted without any input, so the checks that follow fix the defaults of a new entry.
    add.on_Ok_clicked();
    QCOMPARE(globals.size(), 1);
    QCOMPARE(globals[0].sScript, QString("beta"));
    QCOMPARE(globals[0].sFunction, QString("MACRO_MAIN"));
    QCOMPARE(globals[0].nRate, 1);
    QCOMPARE(globals[0].addr.sText, QString("LB0"));
    QCOMPARE(globals[0].nControlled2, 0);
    globals[0].nRate = 5;
    globalScriptDlg list(globals, binding);
    // The list shows the stored rate multiplied by 100, so 5 is shown as 500.
    QCOMPARE(list.table->item(0, 1)->text(), QString("500"));
    QCOMPARE(list.table->item(0, 3)->text(), QString("No"));

    // A triggered entry needs an internal bit address.
    newGlobalScriptDlg trig(2, 0, globals, binding);
    trig.bctrlcheck->setChecked(true);
    trig.addredit->setText("bad");
    trig.on_Ok_clicked();
    QCOMPARE(trig.result(), 0);
    // The refusal must come before anything is stored; otherwise the entry would be triggered by
    // an address that was never accepted.
    QVERIFY(!globals[0].bControlled);

    // No compiled macro: nothing to choose.
    m_records[1].setCompiled(false);
    newGlobalScriptDlg empty(1, -1, globals, binding);
    empty.on_Ok_clicked();
    QCOMPARE(m_boxes.last(), QString("The macro name must not be empty!"));
    QCOMPARE(globals.size(), 1);

    m_records[1].setCompiled(true);
    // Starts with exactly 16 entries, the most allowed, so the next add must be refused.
    QVector<InitMacroInfo> inits(16, InitMacroInfo { "beta", "MACRO_MAIN" });
    initScriptDlg initList(inits, binding);
    QCOMPARE(initList.table->rowCount(), 16);
    int opened = 0;
    // Counts the dialog and dismisses it; the comma makes 0 the returned value.
    m_dialogs = [&](QDialog&) { return ++opened, 0; };
    initList.on_newadd_clicked();
    QCOMPARE(opened, 0);
    QCOMPARE(m_boxes.last(), QString("Initialization macros cannot exceed 16"));
    initList.table->setCurrentCell(3, 0);
    initList.on_deletebtn_clicked();
    QCOMPARE(inits.size(), 15);
    // After row 3 is deleted the row above it is selected, so the list keeps a current row.
    QCOMPARE(initList.table->currentRow(), 2);
}

// The global macro list takes entries up to what a project file holds
// (past that no save would be taken) and says so at the add that would pass it.
void TestMacroEdit::globalListStopsAtWhatAProjectFileHolds()
{
    m_records[1].setBytes(QByteArray(16, 'x'));
    m_records[1].setCompiled(true);
    MacroBinding binding;
    binding.context = context();
    // One below the limit: with the 128 that the message names, 127 entries are there and one more
    // still fits.
    QVector<GlobalMacroInfo> globals(ProjectSettings::kMaxGlobalMacros - 1);
    for (GlobalMacroInfo& g : globals)
        g.sScript = QStringLiteral("beta");
    globalScriptDlg list(globals, binding);
    int opened = 0;
    m_dialogs = [&opened](QDialog& d) {
        ++opened;
        // Accepts the entry with its defaults, which works because one compiled macro is there to
        // choose.
        if (auto* entry = qobject_cast<newGlobalScriptDlg*>(&d))
            entry->on_Ok_clicked();
        return d.result();
    };
    list.on_newadd_clicked();
    QCOMPARE(opened, 1);
    QCOMPARE(globals.size(), ProjectSettings::kMaxGlobalMacros);
    QCOMPARE(list.table->rowCount(), ProjectSettings::kMaxGlobalMacros);
    // Reaching the limit is allowed and must pass without a message; only the next add speaks up.
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
    list.on_newadd_clicked();
    // The count stays at 1, so the list refuses before asking for an entry it could not take.
    QCOMPARE(opened, 1);
    QCOMPARE(m_boxes, QStringList { "Global macros cannot exceed 128" });
    QCOMPARE(globals.size(), ProjectSettings::kMaxGlobalMacros);
    QCOMPARE(list.table->rowCount(), ProjectSettings::kMaxGlobalMacros);
}

void TestMacroEdit::screenMacroRows()
{
    m_records[0].setBytes(QByteArray(16, 'x'));
    m_records[0].setCompiled(true);
    MacroBinding binding;
    binding.context = context();
    QVector<ScreenScript> rows;
    scriptFun add(1, -1, &rows, binding);
    QCOMPARE(add.comboBox_name->count(), 1);
    // Asks whether the field was hidden on purpose; a test for visibility would tell nothing here,
    // as the dialog itself is never shown.
    QVERIFY(add.lineEdit_addr->isHidden());
    add.spinBox_freq->setValue(3);
    add.on_pushButton_sure_clicked();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].scriptName, QString("alpha"));
    QCOMPARE(rows[0].entryName, QString("MACRO_MAIN"));
    QCOMPARE(rows[0].period, 3);
    QCOMPARE(rows[0].triggerMode, qint16(0));

    // A value the dialog does not show. It must survive a change, so the dialog has to update the
    // existing row instead of replacing it with a new one.
    rows[0].reservedValue = 7;
    scriptFun change(0, 0, &rows, binding);
    change.comboBox_type->setCurrentIndex(1);
    QVERIFY(!change.lineEdit_addr->isHidden());
    change.lineEdit_addr->setText("bad");
    change.on_pushButton_sure_clicked();
    // A refused address leaves the whole row alone, including the trigger mode already chosen in
    // the dialog.
    QCOMPARE(rows[0].triggerMode, qint16(0));
    change.lineEdit_addr->setText("LB5");
    change.on_pushButton_sure_clicked();
    // Changing must not append: the row count stays the same while its content differs.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].triggerMode, qint16(1));
    QCOMPARE(rows[0].triggerAddress.sText, QString("LB5"));
    QCOMPARE(rows[0].reservedValue, 7);

    // Write Macro: a new record exists even when it was not built.
    m_dialogs = [](QDialog& d) {
        if (auto* add = dynamic_cast<AddLib*>(&d)) {
            add->nameEdit->setText("fresh");
            add->accepted();
            return add->result();
        }
        return 0;
    };
    change.on_add_macro();
    QCOMPARE(m_records.last().name, QString("fresh"));
    // The list offers compiled macros, so the new one is missing from it and alpha is still the
    // only entry.
    QCOMPARE(change.comboBox_name->count(), 1);
}

void TestMacroEdit::macroUse()
{
    ProjectSettings settings;
    GlobalMacroInfo g;
    g.sScript = "alpha";
    g.sFunction = "MACRO_MAIN";
    settings.globalMacros = { g, g };
    settings.initMacros = { { "beta", "MACRO_MAIN" } };
    ZudDrawScene screen, window, keyboard;
    screen.m_name = "Main";
    window.m_name = "Popup";
    window.m_sceneKind = 1;
    // A scene of kind 2 has a script as well, yet its use is not listed; that is why three scenes
    // yield two rows.
    keyboard.m_sceneKind = 2;
    ScreenScript row;
    row.scriptName = "alpha";
    row.entryName = "MACRO_MAIN";
    screen.m_scripts = { row };
    window.m_scripts = { row };
    keyboard.m_scripts = { row };
    // Two global entries, one initialisation entry, one screen script and one window script make
    // the five rows, in that order.
    const QVector<MacroUseRow> rows = MacroUse::collect({ &screen, &window, &keyboard }, settings);
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[0].place, QString("Project Manager"));
    QCOMPARE(rows[0].kind, QString("Global Macro"));
    QCOMPARE(rows[2].kind, QString("Init Macro"));
    QCOMPARE(rows[3].place, QString("Main"));
    QCOMPARE(rows[3].kind, QString("Screen Macro"));
    QCOMPARE(rows[4].place, QString("Popup"));
    QCOMPARE(rows[4].kind, QString("Window Macro"));

    // Each use is named separately and counted from 1, even when the same macro is entered twice.
    QCOMPARE(MacroUse::find("alpha", {}, settings),
        (QStringList { "Global macro 1", "Global macro 2" }));
    // This word matches any macro: the two global entries naming alpha and the initialisation
    // entry naming beta.
    QCOMPARE(MacroUse::find("Arbitrarily", {}, settings).size(), 3);
    // The search is exact in case, unlike the check for duplicate names in the name dialog.
    QVERIFY(MacroUse::find("ALPHA", {}, settings).isEmpty());

    MarcoFindDlg find(m_records);
    QCOMPARE(find.comboBox_lib->count(), 3); // every macro, alpha, beta; no library
    MarcoUseDisplay display(rows, { "Main", "Popup" });
    QCOMPARE(display.m_table->rowCount(), 5);
    display.m_sheetcmb->setCurrentIndex(1);
    display.on_m_sheetcmb_currentIndexChanged();
    QCOMPARE(display.m_table->rowCount(), 1); // the window's own script
    display.on_m_radio1_clicked();
    // Leaving the choice of a single sheet brings back all the rows, so choosing one only filters
    // the view.
    QCOMPARE(display.m_table->rowCount(), 5);
}

// Supplies main() with a full application object, which the windows need. The generated file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestMacroEdit)
#include "tst_macroedit.moc"
