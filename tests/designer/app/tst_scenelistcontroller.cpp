// The screen, window and keyboard list on a project session alone, without a
// main window: what it asks of the window goes to a recording shell.
#include "app/editorcontroller.h"
#include "app/scenedialogs.h"
#include "app/scenelistcontroller.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "project/projectsettings.h"

#include <QFile>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// Stands in for the main window: the overrides note what the controller asks for, in call order,
// so a test can check both which scene was passed and that nothing else was. The stored scene
// pointers are not owned, and one in left may already be deleted, so it may be compared but not
// dereferenced.
class RecordingShell : public SceneListShell
{
public:
    QList<ZudDrawScene*> connected;
    QList<ZudDrawScene*> shownNew;
    QList<ZudDrawScene*> left;
    int listChanges = 0;
    // The default value is the case of a window that offers no dialogs. A test that needs one
    // points the matching member at a dialog on its own stack; the shell does not own it.
    Dialogs dialogs;
    QStringList titles;

    void connectScene(ZudDrawScene* scene) override { connected.append(scene); }
    void showNewScene(ZudDrawScene* scene) override { shownNew.append(scene); }
    void sceneLeft(ZudDrawScene* scene) override { left.append(scene); }
    void listChanged() override { ++listChanges; }
    Dialogs sceneDialogs() override { return dialogs; }
    void showTitle(const QString& name) override { titles.append(name); }
};

// Builds an unparented scene that the caller puts into the session's list. In these tests kind 0
// is a screen, 1 a window and 2 a keyboard.
ZudDrawScene* makeScene(int kind, const QString& name, const QString& number)
{
    auto* scene = new ZudDrawScene;
    scene->m_sceneKind = kind;
    scene->m_name = name;
    scene->m_number = number;
    // Tests that check an unchanged or copied size rely on this rectangle of 200 by 100.
    scene->setSceneRect(0, 0, 200, 100);
    return scene;
}

} // namespace

// Runs the list controller on a real session and a real editor controller, with the shell and the
// prompt handlers answering for the window and the user. A test sets up dialogs and answers, calls
// one command, and then checks four places: the scene list, the undo stack, the modified flag and
// what the shell recorded.
class TestSceneListController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so every row starts from
    // three fresh scenes and an empty record of message boxes.
    void init()
    {
        m_home = new QTemporaryDir;
        // The variable is set before the session and the controllers are built, so whatever reads
        // it during construction already sees the temporary directory.
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        // The expected message texts in this class are the English ones.
        bEnglishUi = 1;
        Prompter::reset();
        m_boxes.clear();
        // The handler reads m_answer when a box comes up, not when it is installed, so a test may
        // still change the answer after init has run.
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes.append(r.text);
            return m_answer;
        });
        // One test object serves all rows, so an answer changed by an earlier test has to be put
        // back here.
        m_answer = QMessageBox::Ok;
        m_session = new ProjectSession;
        // The order fixes the indexes the tests use: 0 is the screen, 1 the window, 2 the
        // keyboard.
        m_session->scenes().append(makeScene(0, "Screen1", "1"));
        m_session->scenes().append(makeScene(1, "Window1", "2"));
        m_session->scenes().append(makeScene(2, "Keys", "3"));
        // The editor controller refers to the session, and the list controller to the session, the
        // editor and the shell, so they are built in this order.
        m_editor = new EditorController(*m_session);
        m_shell = new RecordingShell;
        m_list = new SceneListController(*m_session, *m_editor, m_shell);
    }
    void cleanup()
    {
        // Clearing deletes the undo commands while the session and the editor they may refer to
        // still exist.
        m_editor->undoStack()->clear();
        // The rest goes in reverse order of construction, so no object outlives one it was given
        // by reference.
        delete m_list;
        delete m_shell;
        delete m_editor;
        delete m_session;
        delete m_home;
        // Prompt handlers are process-wide and some capture locals of the finished test, so the
        // prompter is reset at both ends of a test.
        Prompter::reset();
    }

    // Qt Test pairs a slot with its table by the _data suffix, so the two have to be renamed
    // together.
    void namesAreUniqueOverEveryKind_data();
    void namesAreUniqueOverEveryKind();
    void limitRefusesTheTwoHundredFirst();
    void newWindowJoinsTheList();
    void unansweredCommandsChangeNothing_data();
    void unansweredCommandsChangeNothing();
    void windowCopyJoinsAndUndoes();
    void unknownModelMakesNoScreen();
    void unknownModelKeepsScreenProperties();
    void deleteAsksAndUndoes_data();
    void deleteAsksAndUndoes();
    void keyboardsRoundTrip();
    void refusedKeyboardFileChangesNothing();
    void deletingKeyboardLeavesView_data();
    void deletingKeyboardLeavesView();
    void renameEndsTheUndoHistoryWhereControlsFollow_data();
    void renameEndsTheUndoHistoryWhereControlsFollow();
    void screenRescaleEndsTheUndoHistory_data();
    void screenRescaleEndsTheUndoHistory();

private:
    QTemporaryDir* m_home = nullptr;
    ProjectSession* m_session = nullptr;
    EditorController* m_editor = nullptr;
    RecordingShell* m_shell = nullptr;
    SceneListController* m_list = nullptr;
    // Texts of the message boxes shown so far, in order. Comparing the whole list also proves that
    // no further box came up.
    QStringList m_boxes;
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
};

void TestSceneListController::namesAreUniqueOverEveryKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::newRow("screen") << "Screen1" << true;
    QTest::newRow("window") << "Window1" << true;
    QTest::newRow("keyboard") << "Keys" << true;
    QTest::newRow("free") << "Screen2" << false;
    // Names are compared with case, so this spelling is free although Screen1 exists.
    QTest::newRow("case differs") << "screen1" << false;
}

void TestSceneListController::namesAreUniqueOverEveryKind()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    // Despite its name, checkNameUnique returns true when the name is already taken. In that case
    // it also shows one message box; for a free name it stays silent.
    QCOMPARE(m_list->checkNameUnique(name), taken);
    QCOMPARE(m_boxes.size(), taken ? 1 : 0);
    if (taken)
        QCOMPARE(m_boxes.first(), QString("Name already exists, please re-enter"));
}

void TestSceneListController::limitRefusesTheTwoHundredFirst()
{
    // Fills the list directly, past the controller, from 3 scenes to 199. The names run from S3 to
    // S198, since each takes the size before its own append.
    while (m_session->scenes().size() < 199)
        m_session->scenes().append(
            makeScene(0, QString("S%1").arg(m_session->scenes().size()), "9"));
    // With 199 scenes there is room for one more, so the check must be false and show nothing. The
    // message list further down would hold a second entry otherwise.
    QVERIFY(!m_list->sceneLimitReached());
    m_session->scenes().append(makeScene(0, "Last", "9"));
    // The check counts the whole list, the keyboard from init included, and shows the message
    // itself when it finds 200.
    QVERIFY(m_list->sceneLimitReached());
    QCOMPARE(m_boxes, QStringList({ "Only 200 screens and windows are supported at most." }));
}

void TestSceneListController::newWindowJoinsTheList()
{
    // The controller itself puts the new scene at the end of the list and hands it to the shell;
    // the test appends nothing.
    ZudDrawScene* window = m_list->newWindowScene(150, 90);
    QVERIFY(window);
    QCOMPARE(m_session->scenes().last(), window);
    QCOMPARE(window->sceneRect(), QRectF(0, 0, 150, 90));
    // These lists are compared before the second scene is made, because that call may add to them.
    QCOMPARE(m_shell->connected, QList<ZudDrawScene*>({ window }));
    QCOMPARE(m_shell->shownNew, QList<ZudDrawScene*>({ window }));

    // Orientation 1 turns the size.
    ZudDrawScene* turned = m_list->newScene(1, 150, 90);
    QCOMPARE(turned->sceneRect(), QRectF(0, 0, 90, 150));
}

// Without the window's dialogs, or with the dialog cancelled, the tree's
// screen and window commands add, change and mark nothing.
void TestSceneListController::unansweredCommandsChangeNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("withDialogs");
    // The position in this array is the command number, and must match the order of the commands
    // array in the test. Even numbers act on a screen, odd ones on a window.
    const char* names[] = { "new screen", "new window", "screen properties", "window properties",
        "copy screen", "copy window" };
    // Six commands with two cases each give twelve rows.
    for (int c = 0; c < 6; ++c) {
        QTest::addRow("%s, no dialogs", names[c]) << c << false;
        QTest::addRow("%s, cancelled", names[c]) << c << true;
    }
}

void TestSceneListController::unansweredCommandsChangeNothing()
{
    QFETCH(int, command);
    QFETCH(bool, withDialogs);
    QTreeCtrlNewScreenDlg screen;
    QNewWindowDlg window;
    QCopyScreenDlg copyScreen;
    QCopyWindowDlg copyWindow;
    // The members are filled by position: screen, window, copy screen, copy window. Without this
    // line the shell hands out its empty default.
    if (withDialogs)
        m_shell->dialogs = { &screen, &window, &copyScreen, &copyWindow };
    int shown = 0;
    // Counting the calls tells a cancelled dialog from a command that gave up before asking. Both
    // leave the project unchanged, but only the first makes shown 1.
    Prompter::setDialogHandler([&](QDialog&) {
        ++shown;
        return int(QDialog::Rejected);
    });
    // With the project open and a fitting scene current, neither can be the reason why nothing
    // happens.
    m_session->setOpen(true);
    // Command 3, the window properties, gives 3 % 2 = 1 and selects the window; command 4, the
    // screen copy, gives 0 and selects the screen.
    m_editor->setCurrentSceneIndex(command % 2 ? 1 : 0);
    const QRectF rect = m_session->scenes().at(command % 2 ? 1 : 0)->sceneRect();
    // All six callables are built, but a row runs just the one at its index.
    const std::function<void()> commands[]
        = { [&] { m_list->addScreen(); }, [&] { m_list->addWindow(); },
              [&] { m_list->editScreenProperties(); }, [&] { m_list->editWindowProperties(); },
              [&] { m_list->copyCurrentScreen(); }, [&] { m_list->copyCurrentWindow(); } };
    commands[command]();
    QCOMPARE(shown, withDialogs ? 1 : 0);
    QCOMPARE(m_session->scenes().size(), 3);
    QCOMPARE(m_session->scenes().at(command % 2 ? 1 : 0)->sceneRect(), rect);
    // No markSaved comes before this, so it also requires that filling the list in init and
    // choosing the current scene leave the project unmodified.
    QVERIFY(!m_session->isModified());
    QCOMPARE(m_editor->undoStack()->count(), 0);
    QVERIFY(m_shell->connected.isEmpty());
}

// A window copied under the copy dialog's name joins the list with the
// source's size, becomes current, and goes again with an undo.
void TestSceneListController::windowCopyJoinsAndUndoes()
{
    QCopyWindowDlg copyWindow;
    m_shell->dialogs.copyWindow = &copyWindow;
    // Old text is planted so that the handler can tell whether the command clears the field before
    // it shows the dialog.
    copyWindow.lineEdit->setText(QStringLiteral("left over"));
    Prompter::setDialogHandler([&](QDialog& d) {
        // A wrong dialog or an uncleared field is answered with a rejection. No copy is made then,
        // and the size check after the command fails.
        auto* named = qobject_cast<QCopyWindowDlg*>(&d);
        if (!named || !named->lineEdit->text().isEmpty()) // the name field starts empty
            return int(QDialog::Rejected);
        named->lineEdit->setText(QStringLiteral("Window2"));
        return int(QDialog::Accepted);
    });
    m_session->setOpen(true);
    m_editor->setCurrentSceneIndex(1);
    m_list->copyCurrentWindow();
    QCOMPARE(m_session->scenes().size(), 4);
    ZudDrawScene* copy = m_session->scenes().last();
    QCOMPARE(copy->m_name, QStringLiteral("Window2"));
    QCOMPARE(copy->m_sceneKind, 1);
    QCOMPARE(copy->sceneRect(), QRectF(0, 0, 200, 100));
    // The number must not be copied from the source window, which has number 2.
    QVERIFY(copy->m_number != QStringLiteral("2"));
    // The copy is the fourth scene, so its index is 3.
    QCOMPARE(m_editor->currentSceneIndex(), 3);
    QCOMPARE(m_shell->titles, QStringList { "Window2" });
    QVERIFY(m_session->isModified());
    // The whole copy is a single undo step, so one undo is enough to take it out again.
    QCOMPARE(m_editor->undoStack()->count(), 1);
    m_editor->undoStack()->undo();
    QCOMPARE(m_session->scenes().size(), 3);
    // This compares addresses and does not touch the scene, so it does not matter here who holds
    // the scene after the undo.
    QVERIFY(!m_session->scenes().contains(copy));
}

void TestSceneListController::unknownModelMakesNoScreen()
{
    // Checked first because the next line dereferences the settings.
    QVERIFY(m_session->settings());
    m_session->settings()->sPanelModel = QStringLiteral("NO-SUCH-MODEL");
    const int before = m_session->scenes().size();
    QVERIFY(!m_list->newScreenForPanel());
    QCOMPARE(m_session->scenes().size(), before);
    // The refusal is told to the user once, with the model's name in the text, and no scene
    // reaches the shell.
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().contains("NO-SUCH-MODEL"));
    QVERIFY(m_shell->connected.isEmpty());
}

// Without a known model the screen's size cannot follow its direction: the
// accepted dialog changes nothing, the modified state included, and says so.
void TestSceneListController::unknownModelKeepsScreenProperties()
{
    m_session->settings()->sPanelModel = QStringLiteral("NO-SUCH-MODEL");
    QTreeCtrlNewScreenDlg screen;
    m_shell->dialogs.screen = &screen;
    screen.nameEdit->setText(QStringLiteral("Renamed"));
    Prompter::setDialogHandler([](QDialog&) { return int(QDialog::Accepted); });
    m_session->setOpen(true);
    // Sets the clean state that the modified check below is measured against.
    m_session->markSaved();
    m_editor->setCurrentSceneIndex(0);
    m_list->editScreenProperties();
    QCOMPARE(m_session->scenes().first()->m_name, QStringLiteral("Screen1"));
    QVERIFY(!m_session->isModified());
    // The one box is the notice about the model; the dialog goes through the dialog handler and is
    // not counted here.
    QCOMPARE(m_boxes.size(), 1);
}

void TestSceneListController::deleteAsksAndUndoes_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("buttons");
    const QString screen = QStringLiteral("Whether delete choose screen?");
    const QString window = QStringLiteral("Is delete the select window?");
    // The captions differ between the two kinds: the agreeing button reads Yes for a screen and OK
    // for a window, while the other reads No for both.
    QTest::newRow("screen, agreed") << false << true << screen << QStringList { "Yes", "No" };
    QTest::newRow("screen, declined") << false << false << screen << QStringList { "Yes", "No" };
    QTest::newRow("window, agreed") << true << true << window << QStringList { "OK", "No" };
    QTest::newRow("window, declined") << true << false << window << QStringList { "OK", "No" };
}

void TestSceneListController::deleteAsksAndUndoes()
{
    QFETCH(bool, window);
    QFETCH(bool, agree);
    QFETCH(QString, question);
    QFETCH(QStringList, buttons);
    // The scene goes between the first screen and the window, so an undo that merely appended it
    // would return index 4 less one, 3, and fail the check for 1.
    m_session->scenes().insert(1, makeScene(window ? 1 : 0, "Doomed", "4"));
    ZudDrawScene* doomed = m_session->scenes().at(1);
    m_editor->setCurrentSceneIndex(1);
    QStringList shownButtons;
    // Replaces the handler from init in order to record the button captions as well. Whatever the
    // captions say, the answer travels as Ok or Cancel.
    Prompter::setBoxHandler([&](const PromptRequest& r) {
        m_boxes.append(r.text);
        shownButtons
            = { r.buttonTexts.value(QMessageBox::Ok), r.buttonTexts.value(QMessageBox::Cancel) };
        return agree ? QMessageBox::Ok : QMessageBox::Cancel;
    });
    // Called after the insertion, so the modified flag below reflects the deletion alone.
    m_session->markSaved();

    m_list->deleteCurrent(window);
    QCOMPARE(m_boxes, QStringList({ question }));
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(m_session->scenes().contains(doomed), !agree);
    QCOMPARE(m_session->isModified(), agree);
    QCOMPARE(m_editor->undoStack()->count(), agree ? 1 : 0);
    if (!agree)
        return;
    m_editor->undoStack()->undo();
    // The same pointer has to be back, at its old place, so the undo must restore the scene itself
    // and not an equal new one.
    QCOMPARE(m_session->scenes().indexOf(doomed), 1);
}

void TestSceneListController::keyboardsRoundTrip()
{
    // The test does not create the directory out, so the export has to make it before it can write
    // the file.
    const QString file = m_home->filePath("out/KeyBoardFile.dat");
    QVERIFY(m_list->exportKeyboards(file));
    QVERIFY(QFile::exists(file));
    // The flag for collecting pictures must be off once the export is done.
    QVERIFY(!m_editor->collectPictures());

    // Its name is taken: the import is refused and nothing changes.
    QString error;
    QVERIFY(!m_list->importKeyboards(file, &error));
    QCOMPARE(error, QStringLiteral("Keys already exist "));
    QCOMPARE(m_session->scenes().size(), 3);
    QCOMPARE(m_shell->listChanges, 0);

    // Renaming the present keyboard frees the name Keys, so the same file can now be imported.
    m_session->scenes().at(2)->m_name = QStringLiteral("Old keys");
    QVERIFY2(m_list->importKeyboards(file, &error), qPrintable(error));
    QCOMPARE(m_session->scenes().size(), 4);
    ZudDrawScene* imported = m_session->scenes().last();
    QCOMPARE(imported->m_sceneKind, 2);
    QCOMPARE(imported->m_name, QStringLiteral("Keys"));
    // Exactly one entry means that the refused import before connected nothing.
    QCOMPARE(m_shell->connected, QList<ZudDrawScene*>({ imported }));
    QCOMPARE(m_shell->listChanges, 1);
}

void TestSceneListController::refusedKeyboardFileChangesNothing()
{
    const QString bad = m_home->filePath("bad.dat");
    QFile out(bad);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("not a keyboard file");
    // Closing writes out the buffered bytes before the import opens the file.
    out.close();
    // Keeps a copy from before the attempts; afterwards the keys are compared, not the values.
    const auto uses = m_session->pictureUses();

    QString error;
    QVERIFY(!m_list->importKeyboards(bad, &error));
    QVERIFY(!error.isEmpty());
    // A missing file must be refused too. The error text is not checked again, because it still
    // holds the message of the first attempt.
    QVERIFY(!m_list->importKeyboards(m_home->filePath("missing.dat"), &error));
    QCOMPARE(m_session->scenes().size(), 3);
    QCOMPARE(m_session->pictureUses().keys(), uses.keys());
    QCOMPARE(m_shell->listChanges, 0);
}

void TestSceneListController::deletingKeyboardLeavesView_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("agreed") << true;
    QTest::newRow("declined") << false;
}

// The keyboard goes when the user agrees; answering No keeps it and leaves
// the project unmodified.
void TestSceneListController::deletingKeyboardLeavesView()
{
    QFETCH(bool, agree);
    ZudDrawScene* keys = m_session->scenes().at(2);
    m_editor->setCurrentSceneIndex(2);
    m_session->markSaved();
    // This command is answered with Yes or No, unlike deleteCurrent, which takes Ok or Cancel.
    m_answer = agree ? QMessageBox::Yes : QMessageBox::No;
    m_list->deleteCurrentKeyboard();
    QCOMPARE(m_boxes, QStringList({ "Is delete the select window?" }));
    QCOMPARE(m_session->isModified(), agree);
    if (!agree) {
        QCOMPARE(m_session->scenes().size(), 3);
        QCOMPARE(m_session->scenes().at(2), keys);
        QVERIFY(m_shell->left.isEmpty());
        QCOMPARE(m_shell->listChanges, 0);
        return;
    }
    QCOMPARE(m_session->scenes().size(), 2);
    // The shell has to be told about the leaving scene once, so that the window can let go of it.
    QCOMPARE(m_shell->left.size(), 1);
    QCOMPARE(m_shell->left.first(), keys); // only compared, it is gone
    // Index 2 no longer exists with two scenes left, so the current scene moves to the last one,
    // index 1.
    QCOMPARE(m_editor->currentSceneIndex(), 1);
    QCOMPARE(m_shell->listChanges, 1);
}

// A renamed window whose name a switch of a screen carries: the switch is
// rewritten in place and no undo takes that back, so the commands before
// (which keep controls as they were) go. A rename nothing follows keeps
// the history.
void TestSceneListController::renameEndsTheUndoHistoryWhereControlsFollow_data()
{
    QTest::addColumn<QString>("target");
    // Holds the number of undo commands left at the end: 0 when the history is dropped, 1 when the
    // earlier edit stays.
    QTest::addColumn<int>("kept");
    QTest::newRow("a switch opens it") << "Window1" << 0;
    QTest::newRow("nothing names it") << "Elsewhere" << 1;
}

void TestSceneListController::renameEndsTheUndoHistoryWhereControlsFollow()
{
    QFETCH(QString, target);
    auto* button = new QGraphicsRectItem(0, 0, 10, 10);
    // The attribute list has 60 entries, all empty but the three set below. Entry 56 holds the
    // scene name that the rename has to follow.
    QStringList attributes(60, QString());
    attributes[19] = QStringLiteral("SB0001");
    attributes[48] = QStringLiteral("2");
    attributes[56] = target;
    button->setData(ItemIds::AttributesKey, attributes);
    // The scene takes ownership of the item, so the test does not delete it.
    m_session->scenes().first()->addItem(button);
    // A command that does nothing when undone; it merely gives the stack something to lose.
    m_editor->undoStack()->push(new QUndoCommand(QStringLiteral("an edit before")));
    // A control made before waits for its placing click: it holds the
    // references as they were, and goes with the history.
    m_editor->pendingItem() = new QGraphicsRectItem(0, 0, 5, 5);
    QNewWindowDlg window;
    m_shell->dialogs.window = &window;
    // The name is entered while the dialog is being shown, so anything the command put into the
    // field beforehand is replaced, as it would be by a user.
    Prompter::setDialogHandler([&window](QDialog&) {
        window.nameEdit->setText(QStringLiteral("Pop"));
        return int(QDialog::Accepted);
    });
    m_session->setOpen(true);
    m_editor->setCurrentSceneIndex(1);
    m_list->editWindowProperties();
    QCOMPARE(m_session->scenes().at(1)->m_name, QStringLiteral("Pop"));
    // The row with Window1 must read Pop afterwards, while Elsewhere must stay as it was.
    QCOMPARE(button->data(ItemIds::AttributesKey).toStringList().at(56),
        target == QLatin1String("Window1") ? QStringLiteral("Pop") : target);
    // A count of 1 also shows that the rename adds no command of its own to the stack.
    QTEST(m_editor->undoStack()->count(), "kept");
    QFETCH(int, kept);
    QCOMPARE(m_editor->pendingItem() != nullptr, kept == 1);
    // When the item is kept it belongs to no scene, so the test deletes it. In the other row the
    // pointer is null and the delete does nothing.
    delete m_editor->pendingItem();
    // pendingItem returns a reference to the editor's own pointer, which would otherwise still
    // name the deleted item during cleanup.
    m_editor->pendingItem() = nullptr;
}

// The screen dialog's direction gives the screen the panel's size and
// rescales its items in place; then the history goes. A screen that keeps
// its size keeps it.
void TestSceneListController::screenRescaleEndsTheUndoHistory_data()
{
    // The size before the command. Both rows end at 800 by 480, so the stack count is what tells
    // them apart.
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("kept");
    QTest::newRow("rescaled to the panel") << QSizeF(200, 100) << 0;
    QTest::newRow("the panel's size already") << QSizeF(800, 480) << 1;
}

void TestSceneListController::screenRescaleEndsTheUndoHistory()
{
    QFETCH(QSizeF, size);
    m_session->settings()->sPanelModel = QStringLiteral("PW-070W");
    // The project starts with orientation 1, while the dialog picks index 0, and the expected size
    // is the one that is wider than high.
    m_session->settings()->nOrientation = 1;
    ZudDrawScene* screen = m_session->scenes().first();
    screen->setSceneRect(QRectF(QPointF(0, 0), size));
    m_editor->undoStack()->push(new QUndoCommand(QStringLiteral("an edit before")));
    QTreeCtrlNewScreenDlg dialog;
    m_shell->dialogs.screen = &dialog;
    Prompter::setDialogHandler([&dialog](QDialog&) {
        // The old name is entered again, so no rename takes part and the size alone decides
        // whether the history goes.
        dialog.nameEdit->setText(QStringLiteral("Screen1"));
        dialog.comboBox_DisModel->setCurrentIndex(0);
        return int(QDialog::Accepted);
    });
    m_session->setOpen(true);
    m_editor->setCurrentSceneIndex(0);
    m_list->editScreenProperties();
    QCOMPARE(screen->sceneRect(), QRectF(0, 0, 800, 480));
    QTEST(m_editor->undoStack()->count(), "kept");
}

// The generated main creates an application object first, which the dialogs and graphics scenes
// need.
QTEST_MAIN(TestSceneListController)
#include "tst_scenelistcontroller.moc"
