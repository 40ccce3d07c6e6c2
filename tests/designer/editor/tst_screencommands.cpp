// Screens and windows through the project tree's commands: the tree, the
// dialogs' checks, add, copy and delete with their undo and redo, the
// direction rescale, keyboards files and the shape library.
#include "commands_fixture.h"

#include "app/mainwindow.h"
#include "app/multicopydialog.h"
#include "app/projecttreecontroller.h"
#include "app/scenedialogs.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/recipetable/recipetableitem.h"
#include "editor/additemtoscence.h"
#include "editor/deletecommand.h"
#include "editor/keyboardfile.h"
#include "editor/movescommand.h"
#include "editor/multicopy.h"
#include "editor/mygraphicsview.h"
#include "editor/projecttree.h"
#include "editor/recipecommand.h"
#include "editor/scenecommands.h"
#include "editor/screenrescale.h"
#include "editor/shapelibrary.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>
#include <memory>

using CommandsFixture::Editor;

namespace {

// What changes without an undo step.
enum Change { ScreenUpright, ScreenTurned180, ProjectUpright, LwNumbering };

QGraphicsItem* addSwitch(ZudDrawScene* scene, const QString& name, const QString& target)
{
    auto* item = new QRectBasicItem(QRectF(0, 0, 10, 10), nullptr);
    QStringList attrs;
    // The list gets its 60 entries first because the assignments below index into it, and indexing
    // a QStringList past its end is an error. The highest index used is 56.
    for (int i = 0; i < 60; ++i)
        attrs << QString();
    attrs[19] = name;
    attrs[48] = target;
    attrs[56] = QStringLiteral("target") + target;
    item->setData(ItemIds::AttributesKey, attrs);
    scene->addSceneItem(item, -1);
    return item;
}

// Reads the target from the item's data at the moment of the call, so a test sees what a command
// wrote there. at(48) needs the long list that addSwitch() sets; an item without attributes would
// fail here.
QString target(QGraphicsItem* item)
{
    return item->data(ItemIds::AttributesKey).toStringList().at(48);
}

// The visible children of the root, by text.
QStringList childTexts(QTreeWidgetItem* node)
{
    // Takes column 0 of the direct children in tree order, so a comparison checks order and count
    // together with the texts. Grandchildren are not visited.
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

// The window runs these itself; tests reach them through its meta-object.
QString windowTitleFor(MainWindow* w, const QString& sceneName)
{
    // The window lives in the test's thread, so the call is direct and the title is filled before
    // invokeMethod returns. If the slot cannot be found, the title stays empty and the caller's
    // comparison fails.
    QString title;
    QMetaObject::invokeMethod(
        w, "updateWindowTitle", Q_RETURN_ARG(QString, title), Q_ARG(QString, sceneName));
    return title;
}

// Gives the loader's own answer. The result starts as false, so a call that cannot be made reads
// as not loaded.
bool loadShapeLibraryFrom(MainWindow* w, const QString& file)
{
    bool loaded = false;
    QMetaObject::invokeMethod(
        w, "loadShapeLibraryFrom", Q_RETURN_ARG(bool, loaded), Q_ARG(QString, file));
    return loaded;
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each run,
// so a test starts from a new editor and leaves nothing to the next one. The private helpers
// newScreen(), newWindow() and copyScene() drive the window's slots by name and answer their
// dialogs through Prompter, so the dialogs' own checks run without a user.
class TestScreenCommands : public QObject
{
    Q_OBJECT
private slots:
    // For a test with a data table this runs once per row, not once per test, so rows do not see
    // each other's scenes or undo steps.
    void init();
    void cleanup();

    void treeOrderAndFixedNodes();
    void digitAlarmMenu();
    void newScreenProposalsAndUndo();
    void limitRefusesNewScreen();
    // A slot whose name ends in _data is not a test of its own. It fills the table for the slot of
    // the same name without the ending, which then runs once for each row.
    void undoAndRedoKeepTheSceneLimit_data();
    void undoAndRedoKeepTheSceneLimit();
    void deleteRedirectsAndUndoRestores();
    void keyboardDeleteDoesNotShiftCommands();
    void keyboardDeleteLeavesItsEditsHarmless();
    void keyboardDeleteRetitlesTheWindow();
    void windowAddAndDelete();
    void sceneDeleteWithEditsUndoesAndRedoes_data();
    void sceneDeleteWithEditsUndoesAndRedoes();
    void copyKeepsStackingAndRect();
    void copyMakesItsOwnKind_data();
    void copyMakesItsOwnKind();
    void directionRescale();
    void undoAfterTurnStaysOnScreen_data();
    void undoAfterTurnStaysOnScreen();
    void rescaleKeepsOutlinesAndMarks_data();
    void rescaleKeepsOutlinesAndMarks();
    void nextAndPreviousSkipKeyboards();
    void windowTitleKeepsPath();
    void keyboardFileRoundTrip();
    void keyboardFileFuzz();
    void shippedFiles();
    void shapeLibrary();
    void shapeLibraryFuzz();
    void multiCopyGrid_data();
    void multiCopyGrid();
    void multiCopyNamesAndNodes();
    void recipeUndoRestoresTheDeletedRecipe();
    void recipeUndoKeepsTheRecipeMadeSince();
    void copiesMakeNoSecondRecipeTable_data();
    void copiesMakeNoSecondRecipeTable();

private:
    // Runs the new-screen command with the dialog's proposals, or a name.
    void newScreen(const QString& name = QString(), int number = -1);
    // Takes a name only; number and size stay as the dialog proposes them, which is where the 240
    // by 180 in the window tests comes from.
    void newWindow(const QString& name);
    // Runs a copy command with the name typed into its name dialog.
    void copyScene(const char* command, const QString& name);
    // Good between init() and cleanup(). The shape library test resets the window itself, after
    // which this returns null.
    MainWindow* w() const { return m_editor->window.get(); }

    // The editor is built on this directory, so it is created before the editor and deleted after
    // it.
    QTemporaryDir* m_home = nullptr;
    // Owns the window and collects the message boxes in its boxes list, each entry as title and
    // text joined by a bar.
    Editor* m_editor = nullptr;
};

// The QVERIFY matters for the whole run: when a check in init() fails, Qt Test skips the test
// function, so the tests can use the first scene without checking it.
void TestScreenCommands::init()
{
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    QVERIFY(m_editor->scene());
}

// A failed check returns from its test at once, so a test may end before the line that takes its
// dialog handler out. The reset therefore comes first, while the editor still exists. The
// directory goes last because the editor was built on it.
void TestScreenCommands::cleanup()
{
    Prompter::reset();
    delete m_editor;
    m_editor = nullptr;
    delete m_home;
}

// The slot opens the dialog through Prompter, which calls the handler in place of showing it. The
// handler fills the fields, presses the OK button's slot and hands back the dialog's result, so
// refused input comes back as Rejected and the caller finds the scene list unchanged.
void TestScreenCommands::newScreen(const QString& name, int number)
{
    // The handler captures name and number by reference. That holds because it is taken out again
    // before this function returns.
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<QTreeCtrlNewScreenDlg*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        // An empty name means that the proposed one is kept, so an empty name cannot be tested
        // through this helper.
        if (!name.isEmpty())
            dialog->nameEdit->setText(name);
        // The default of -1 keeps the proposed number. Zero is a number a screen can have, so it
        // is passed on.
        if (number >= 0)
            dialog->spinBox->setValue(number);
        // With the result set to Rejected first, only a click that passes the dialog's checks can
        // turn it into Accepted.
        dialog->setResult(QDialog::Rejected); // as exec() does
        dialog->on_pushButton_sure_clicked();
        return dialog->result();
    });
    // This checks that the slot exists and was called, not that a screen was added. A failure here
    // returns from the helper alone and the calling test goes on, so the tests check the scene
    // count themselves.
    QVERIFY(QMetaObject::invokeMethod(w(), "tree_newscreen"));
    Prompter::setDialogHandler(nullptr);
}

// Works as newScreen() does, with the window dialog. A dialog of another class is rejected, so a
// command that opens the wrong one adds nothing.
void TestScreenCommands::newWindow(const QString& name)
{
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<QNewWindowDlg*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->nameEdit->setText(name);
        dialog->setResult(QDialog::Rejected); // as exec() does
        dialog->on_pushButton_ok_clicked();
        return dialog->result();
    });
    QVERIFY(QMetaObject::invokeMethod(w(), "tree_newWindow"));
    Prompter::setDialogHandler(nullptr);
}

// The command is the name of a slot, newscreen_copy or newswindow_copy in these tests. The handler
// answers the name dialog alone, so whatever else the copy takes from the source comes from the
// scene that is current at the call.
void TestScreenCommands::copyScene(const char* command, const QString& name)
{
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<SceneNameDialog*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->lineEdit->setText(name);
        dialog->setResult(QDialog::Rejected); // as exec() does
        dialog->on_pushButton_ok_clicked();
        return dialog->result();
    });
    QVERIFY(QMetaObject::invokeMethod(w(), command));
    Prompter::setDialogHandler(nullptr);
}

// Collects the root's children that are not hidden and compares them as pointers with the expected
// nodes, so the check depends neither on texts nor on the interface language.
void TestScreenCommands::treeOrderAndFixedNodes()
{
    newScreen();
    newWindow("W");
    ProjectTree* tree = w()->tree();
    QList<QTreeWidgetItem*> visible;
    QTreeWidgetItem* root = tree->node(ProjectTree::Root);
    for (int i = 0; i < root->childCount(); ++i) {
        // The root also holds children the user does not see. Without this test they would shift
        // the comparison with the expected list.
        if (!root->child(i)->isHidden())
            visible << root->child(i);
    }
    // Screens and windows appear through their visible copies; the other entries are the fixed
    // nodes themselves.
    const QList<QTreeWidgetItem*> expected { tree->node(ProjectTree::Connections),
        tree->visibleScreens(), tree->visibleWindows(), tree->node(ProjectTree::Keyboards),
        tree->node(ProjectTree::StartScreen), tree->node(ProjectTree::SystemSettings),
        tree->node(ProjectTree::DataCollection), tree->node(ProjectTree::Alarms),
        tree->node(ProjectTree::Macros), tree->node(ProjectTree::Recipes),
        tree->node(ProjectTree::DataTransfer) };
    QCOMPARE(visible, expected);
    // Fixed nodes by identity: the visible copies stand for their masters,
    // and a node keeps its identity whatever its text.
    QCOMPARE(tree->fixedNode(tree->visibleScreens()), ProjectTree::Screens);
    // The new text is there to show that fixedNode() does not look the node up by its caption.
    tree->node(ProjectTree::Recipes)->setText(0, "Recipes");
    QCOMPARE(tree->fixedNode(tree->node(ProjectTree::Recipes)), ProjectTree::Recipes);
    QCOMPARE(tree->visibleScreens()->childCount(), 2);
    // Screens and windows share one numbering: with two screens at 000 and 001, the window is
    // proposed 002. The tree writes the number with three digits, then a colon and the name.
    QCOMPARE(childTexts(tree->visibleWindows()), QStringList("002:W"));
    QVERIFY(tree->findVisibleScene("002:W"));
    QVERIFY(tree->isVisibleSceneNode(tree->findVisibleScene("002:W")));
    // The combo box lists windows as well as screens: the first screen, the added one and W make
    // three.
    QCOMPARE(w()->parts().screenCombo->count(), 3);
}

// The bit alarm entry's menu: two Chinese entries in either interface
// language, each running its own command.
void TestScreenCommands::digitAlarmMenu()
{
    ProjectTree tree(true);
    QStringList ran;
    // The menu has two owners, this pointer and its parent widget. It is declared after the tree,
    // so it is destroyed first and takes itself out of the parent, which then does not delete it
    // again.
    std::unique_ptr<QMenu> menu(
        tree.digitAlarmMenu([&ran] { ran << "open"; }, [&ran] { ran << "delete"; }));
    QCOMPARE(menu->parent(), tree.widget());
    const QList<QAction*> entries = menu->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->text(), QString("打开"));
    QCOMPARE(entries.at(1)->text(), QString("删除"));
    // The entries are triggered in the reverse of their order in the menu, so the recorded order
    // shows which callback belongs to which entry.
    entries.at(1)->trigger();
    entries.at(0)->trigger();
    QCOMPARE(ran, (QStringList { "delete", "open" }));
}

// Follows one added screen through the scene list, the tree, the combo box and the current index,
// first after the command, then after undo and redo, because one step has to keep the four in
// agreement.
void TestScreenCommands::newScreenProposalsAndUndo()
{
    newScreen();
    QCOMPARE(w()->session().scenes().size(), 2);
    ZudDrawScene* added = w()->session().scenes().at(1);
    // Screen1 is taken by the first screen: the count proposes Screen2.
    QCOMPARE(added->m_name, QStringLiteral("Screen2"));
    QCOMPARE(added->m_number, QStringLiteral("001"));
    QCOMPARE(w()->editor().currentSceneIndex(), 1);
    QCOMPARE(w()->tree()->node(ProjectTree::Screens)->childCount(), 2);

    // The undo has to take the screen out of the tree and the combo box as well as the list, and
    // must move the current index from 1 back to 0, since index 1 no longer exists.
    w()->editor().undoStack()->undo();
    QCOMPARE(w()->session().scenes().size(), 1);
    QCOMPARE(w()->tree()->node(ProjectTree::Screens)->childCount(), 1);
    QCOMPARE(w()->parts().screenCombo->findText("Screen2"), -1);
    QCOMPARE(w()->editor().currentSceneIndex(), 0);

    w()->editor().undoStack()->redo();
    // The comparison is by pointer: redo puts back the same scene object. Later steps on the stack
    // may refer to that object, so a newly built equal scene would not do.
    QCOMPARE(w()->session().scenes().indexOf(added), 1);
    QCOMPARE(
        w()->tree()->node(ProjectTree::Screens)->child(1)->text(0), QStringLiteral("001:Screen2"));
    QCOMPARE(w()->editor().currentSceneIndex(), 1);
    QVERIFY(w()->parts().screenCombo->findText("Screen2") >= 0);

    // A taken number is refused and the dialog stays open: nothing is added.
    QStringList& boxes = m_editor->boxes;
    // The list gathers messages over the whole test. It is cleared so that the text found below
    // can only come from this attempt.
    boxes.clear();
    newScreen("Other", 1);
    QCOMPARE(w()->session().scenes().size(), 2);
    QVERIFY(boxes.join(";").contains("numbers cannot be repeated"));
    // A used name is refused too.
    boxes.clear();
    // Number 5 is free here, so the name is the one thing left to refuse.
    newScreen("Screen2", 5);
    QCOMPARE(w()->session().scenes().size(), 2);
    QVERIFY(boxes.join(";").contains("Name already exists"));
}

// The limit of 200 counts the whole scene list, keyboards included, so the list is filled with
// keyboards and the last place is left for a screen.
void TestScreenCommands::limitRefusesNewScreen()
{
    // The list starts with one scene, so the loop adds K1 to K198 and stops at 199. Appending
    // straight to the list avoids the commands, and with them their dialogs and undo steps.
    while (w()->session().scenes().size() < 199) {
        auto* s = new ZudDrawScene;
        s->m_sceneKind = 2;
        s->m_name = QStringLiteral("K%1").arg(w()->session().scenes().size());
        w()->session().scenes().append(s);
    }
    newScreen();
    QCOMPARE(w()->session().scenes().size(), 200);
    m_editor->boxes.clear();
    // The call before took place 200 and succeeded; this one would be number 201. The pair pins
    // the limit from both sides.
    newScreen();
    QCOMPARE(w()->session().scenes().size(), 200);
    QVERIFY(m_editor->boxes.join(";").contains("Only 200 screens and windows"));
}

void TestScreenCommands::undoAndRedoKeepTheSceneLimit_data()
{
    QTest::addColumn<bool>("deleted"); // the step puts back a deleted screen, else an added one
    QTest::newRow("undo of a deleted screen") << true;
    QTest::newRow("redo of an added screen") << false;
}

// A custom keyboard comes in without an undo step: a step that would then
// put a screen back into a full list says the limit and leaves the list as
// it is, and the next step in either direction finds the screen where it is.
void TestScreenCommands::undoAndRedoKeepTheSceneLimit()
{
    QFETCH(bool, deleted);
    // Adds the given number of keyboards in one call and without an undo step, which is how the
    // list can fill up behind the undo stack's back.
    auto keyboards = [this](int count) {
        QVector<ZudDrawScene*> made;
        for (int i = 0; i < count; ++i) {
            auto* s = new ZudDrawScene;
            s->m_sceneKind = 2;
            // The list does not grow until the whole batch is handed over, so the index i is
            // needed to keep the names in a batch apart.
            s->m_name = QStringLiteral("K%1").arg(w()->session().scenes().size() + i);
            s->setSceneRect(0, 0, 300, 200);
            made.append(s);
        }
        w()->sceneList().addKeyboards(made);
    };
    newScreen(QStringLiteral("Extra"));
    // Extra makes two scenes. For the deleted row 200 - 2 - 0 gives 198 keyboards and a full list;
    // for the other row 200 - 2 - 1 gives 197, which leaves one place for Last.
    keyboards(200 - int(w()->session().scenes().size()) - (deleted ? 0 : 1));
    // Extra was added before the keyboards, so it sits right behind the first scene. In the row
    // without deletion the variable is set again to Last, the scene that the redo should bring.
    ZudDrawScene* extra = w()->session().scenes().at(1);
    QUndoStack* stack = w()->editor().undoStack();
    if (deleted) {
        w()->editor().setCurrentSceneIndex(1);
        QVERIFY(QMetaObject::invokeMethod(w(), "newscreen_delete"));
    } else {
        newScreen(QStringLiteral("Last"));
        extra = w()->session().scenes().last();
        QCOMPARE(w()->session().scenes().size(), 200);
        // Both branches now stand at 199 scenes with one screen held by the undo stack. They
        // differ in whether undo or redo would bring it back.
        stack->undo();
    }
    QCOMPARE(w()->session().scenes().size(), 199);
    QVERIFY(!w()->session().scenes().contains(extra));
    // This keyboard takes the place that the screen left, so the next step finds 200 scenes in the
    // list.
    keyboards(1);
    m_editor->boxes.clear();
    if (deleted)
        stack->undo();
    else
        stack->redo();
    QCOMPARE(w()->session().scenes().size(), 200);
    QVERIFY(!w()->session().scenes().contains(extra));
    // Exactly one message: the refused step reports the limit once and does not repeat it for the
    // parts of its work.
    QCOMPARE(m_editor->boxes.size(), 1);
    QVERIFY(m_editor->boxes.first().contains("Only 200 screens and windows"));
    // Back the other way: nothing to take out, nothing said.
    if (deleted)
        stack->redo();
    else
        stack->undo();
    QCOMPARE(w()->session().scenes().size(), 200);
    QCOMPARE(m_editor->boxes.size(), 1);
}

// Deleting a screen has to repair what refers to it. A switch that goes to the deleted number is
// sent to 0, options that hold a place in the list move with the list, and undo has to bring back
// the old values.
void TestScreenCommands::deleteRedirectsAndUndoRestores()
{
    // The first screen gets number 000 explicitly, because the test expects the switch of the
    // deleted screen to end up with target 0.
    w()->session().scenes().first()->m_number = "000";
    // The list becomes number 0 at index 0, then 3, 5 and 9 at indexes 1 to 3. Numbers and indexes
    // differ on purpose, so mixing them up shows.
    newScreen("S3", 3);
    newScreen("S5", 5);
    newScreen("S9", 9);
    ZudDrawScene* first = w()->session().scenes().at(0);
    QGraphicsItem* to3 = addSwitch(first, "SB0000", "3");
    QGraphicsItem* to5 = addSwitch(first, "SB0001", "5");
    QGraphicsItem* to9 = addSwitch(first, "SB0002", "9");
    // These two options hold places in the scene list: 2 is S5, the screen about to go, and 3 is
    // S9. Once S5 is out, S9 stands at 2, so option 10 has to change from 3 to 2.
    w()->session().settings()->option(9) = 2;
    w()->session().settings()->option(10) = 3;

    ZudDrawScene* removed = w()->session().scenes().at(2);
    w()->editor().setCurrentSceneIndex(2);
    QVERIFY(QMetaObject::invokeMethod(w(), "newscreen_delete"));
    QCOMPARE(w()->session().scenes().size(), 3);
    QVERIFY(!w()->session().scenes().contains(removed));
    // Only the switch to 5 changes. The switches to 3 and 9 keep their targets because targets are
    // screen numbers, which a delete does not renumber.
    QCOMPARE(target(to5), QStringLiteral("0"));
    QCOMPARE(target(to3), QStringLiteral("3"));
    QCOMPARE(target(to9), QStringLiteral("9"));
    QCOMPARE(int(w()->session().settings()->option(10)), 2);
    QCOMPARE(w()->editor().currentSceneIndex(), 2); // the one that followed
    QCOMPARE(childTexts(w()->tree()->node(ProjectTree::Screens)).size(), 3);

    w()->editor().undoStack()->undo();
    QCOMPARE(w()->session().scenes().indexOf(removed), 2);
    QCOMPARE(w()->tree()->node(ProjectTree::Screens)->child(2)->text(0), QStringLiteral("005:S5"));
    QCOMPARE(target(to5), QStringLiteral("5"));
    // Joined in the order 5, 3, 9, so one comparison shows that undo restored the redirected
    // switch and left the other two alone.
    QCOMPARE(target(to5) + target(to3) + target(to9), QStringLiteral("539"));
    QCOMPARE(int(w()->session().settings()->option(9)), 2);
    QCOMPARE(int(w()->session().settings()->option(10)), 3);

    // The redo has to redirect the switch a second time, since the undo had set it back to 5.
    w()->editor().undoStack()->redo();
    QVERIFY(!w()->session().scenes().contains(removed));
    QCOMPARE(target(to5), QStringLiteral("0"));
}

void TestScreenCommands::keyboardDeleteDoesNotShiftCommands()
{
    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    keyboard->m_name = "K";
    w()->session().scenes().append(keyboard);
    // Appending to the list makes no tree node, so the keyboard's node is created here and entered
    // in the node table under the keyboard's scene index, 1.
    w()->sceneList().nodeTable()[1]
        = new QTreeWidgetItem(w()->tree()->node(ProjectTree::Keyboards), QStringList("001:K"));
    // The new screen lands at index 2, behind the keyboard, and moves to 1 when the keyboard goes.
    // A command that remembered index 2 would then miss its scene.
    newScreen();
    ZudDrawScene* added = w()->session().scenes().last();
    // The keyboard goes without a command; the addition still finds its scene.
    w()->editor().setCurrentSceneIndex(1);
    m_editor->boxes.clear();
    QVERIFY(QMetaObject::invokeMethod(w(), "tree_deleteuserKeyboard"));
    QCOMPARE(w()->session().scenes().size(), 2);
    // This undoes the addition, not the keyboard's deletion, which left no step on the stack. One
    // scene remains.
    w()->editor().undoStack()->undo();
    QVERIFY(!w()->session().scenes().contains(added));
    QCOMPARE(w()->session().scenes().size(), 1);
    w()->editor().undoStack()->redo();
    QCOMPARE(w()->session().scenes().last(), added);
}

// A keyboard goes without an undo step and takes its items with it: the
// steps of its edits then touch nothing, those of the screens still undo and
// redo, and what the steps held outside the keyboard goes with them.
void TestScreenCommands::keyboardDeleteLeavesItsEditsHarmless()
{
    ZudDrawScene* screen = m_editor->scene();
    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    keyboard->m_name = "K";
    keyboard->m_number = "001";
    keyboard->setSceneRect(0, 0, 300, 200);
    w()->sceneList().addKeyboards({ keyboard });
    QUndoStack* stack = w()->editor().undoStack();
    // Adds a key to the keyboard and pushes the step for it. The item is already in the scene when
    // the step is pushed, and QUndoStack::push() runs the step's redo at once, so that first redo
    // has to cope with an item in place.
    auto add = [keyboard, stack](const QPointF& at) {
        auto* key = new QRectBasicItem(QRectF(0, 0, 20, 20), nullptr);
        key->setPos(at);
        key->setFlag(QGraphicsItem::ItemIsSelectable, true);
        keyboard->addSceneItem(key, -1);
        stack->push(new addItemToScence(keyboard, key, true));
        return key;
    };
    QGraphicsItem* moved = add(QPointF(10, 10));
    QGraphicsItem* deleted = add(QPointF(40, 40));
    // The move is made first and the command then receives the old positions, so they have to be
    // saved before setPos().
    const QList<QPointF> before { moved->pos() };
    moved->setPos(30, 30);
    stack->push(new MovesCommand(keyboard, { moved }, before));
    // DeleteCommand is given just the scene and works on its selection, so the selection is
    // cleared to leave one item in it.
    keyboard->clearSelection();
    deleted->setSelected(true);
    stack->push(new DeleteCommand(keyboard));
    // Adding a keyboard shows it: the screen's item goes to the screen.
    auto* onScreen = new QRectBasicItem(QRectF(0, 0, 10, 10), nullptr);
    onScreen->setPos(5, 5);
    screen->addSceneItem(onScreen, -1);
    // The same pattern on the screen gives the stack a step that must still work after the
    // keyboard is gone.
    const QList<QPointF> was { onScreen->pos() };
    onScreen->setPos(50, 50);
    stack->push(new MovesCommand(screen, { onScreen }, was));

    // The delete slot acts on the current scene, so the keyboard is made current first.
    w()->editor().setCurrentSceneIndex(int(w()->session().scenes().indexOf(keyboard)));
    QVERIFY(QMetaObject::invokeMethod(w(), "tree_deleteuserKeyboard"));
    QCOMPARE(w()->session().scenes().size(), 1);
    // Runs the stack down to its start, through the steps whose keyboard and keys no longer exist.
    // One of them reaching for a key would use freed memory.
    while (stack->canUndo())
        stack->undo();
    QCOMPARE(onScreen->pos(), QPointF(5, 5));
    while (stack->canRedo())
        stack->redo();
    QCOMPARE(onScreen->pos(), QPointF(50, 50));
    QCOMPARE(w()->session().scenes().size(), 1);
    // The screen holds its own item and nothing else, so no key from the keyboard's steps was put
    // on it.
    QCOMPARE(screen->topLevelItems(), QList<QGraphicsItem*> { onScreen });
}

// The window's title names the scene shown once the keyboard it named is gone.
void TestScreenCommands::keyboardDeleteRetitlesTheWindow()
{
    ZudDrawScene* screen = m_editor->scene();
    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    keyboard->m_name = "Keypad";
    keyboard->m_number = "001";
    keyboard->setSceneRect(0, 0, 300, 200);
    w()->sceneList().addKeyboards({ keyboard });
    w()->editor().setCurrentSceneIndex(int(w()->session().scenes().indexOf(keyboard)));
    // Sends the request that the tree sends when a keyboard is opened, so the title is set along
    // the usual path and really names the keyboard before the delete.
    emit w()->treeController()->requested(ProjectTreeController::Request::OpenKeyboard, nullptr, 0);
    QVERIFY2(w()->windowTitle().endsWith("--Keypad"), qPrintable(w()->windowTitle()));
    QVERIFY(QMetaObject::invokeMethod(w(), "tree_deleteuserKeyboard"));
    QVERIFY(!w()->session().scenes().contains(keyboard));
    // The view has to leave the deleted scene and show the screen, and the title below has to name
    // that same scene.
    QCOMPARE(w()->parts().mainView->scene(), screen);
    QVERIFY2(w()->windowTitle().endsWith("--" + screen->m_name), qPrintable(w()->windowTitle()));
}

void TestScreenCommands::windowAddAndDelete()
{
    newWindow("W1");
    QCOMPARE(w()->session().scenes().size(), 2);
    ZudDrawScene* window = w()->session().scenes().last();
    // The scene kinds used in these tests are 0 for a screen, 1 for a window and 2 for a keyboard.
    QCOMPARE(int(window->m_sceneKind), 1);
    QCOMPARE(window->m_sceneRect.size(), QSizeF(240, 180));
    QCOMPARE(w()->tree()->node(ProjectTree::Windows)->childCount(), 1);
    // A window is current right after it is made, so the delete slot finds it without a change of
    // the current index.
    QVERIFY(QMetaObject::invokeMethod(w(), "newswindow_delete"));
    QVERIFY(!w()->session().scenes().contains(window));
    QCOMPARE(w()->tree()->node(ProjectTree::Windows)->childCount(), 0);
    w()->editor().undoStack()->undo();
    QCOMPARE(w()->session().scenes().last(), window);
    QCOMPARE(w()->tree()->node(ProjectTree::Windows)->childCount(), 1);
}

void TestScreenCommands::sceneDeleteWithEditsUndoesAndRedoes_data()
{
    QTest::addColumn<bool>("window");
    QTest::newRow("screen") << false;
    QTest::newRow("window") << true;
}

// A screen or window deleted with edits of its own on the undo stack: the
// whole stack undoes and redoes around the delete, and clearing it (the
// scene held by the delete) leaves nothing dangling.
void TestScreenCommands::sceneDeleteWithEditsUndoesAndRedoes()
{
    QFETCH(bool, window);
    if (window)
        newWindow("W1");
    else
        newScreen("S2", 2);
    ZudDrawScene* scene = w()->session().scenes().last();
    QUndoStack* stack = w()->editor().undoStack();
    // The step that added the scene lies below this index. Undoing down to it, not to the bottom,
    // takes back the edits but leaves the scene in the project.
    const int start = stack->index();
    auto* item = new QRectBasicItem(QRectF(0, 0, 20, 20), nullptr);
    item->setPos(10, 10);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addSceneItem(item, -1);
    stack->push(new addItemToScence(scene, item, true));
    // The item stands at its new place when the step is pushed; the command gets the old place,
    // (10, 10), to return to.
    item->setPos(30, 30);
    stack->push(new MovesCommand(scene, { item }, { QPointF(10, 10) }));

    w()->editor().setCurrentSceneIndex(int(w()->session().scenes().indexOf(scene)));
    QVERIFY(QMetaObject::invokeMethod(w(), window ? "newswindow_delete" : "newscreen_delete"));
    QVERIFY(!w()->session().scenes().contains(scene));
    // Three steps go back here: the delete, the move and the added item. The edits can be undone
    // only once the scene is back in the list, which the order of the stack ensures.
    while (stack->index() > start)
        stack->undo();
    QVERIFY(w()->session().scenes().contains(scene));
    QVERIFY(!scene->items().contains(item));
    while (stack->canRedo())
        stack->redo();
    QVERIFY(!w()->session().scenes().contains(scene));
    // The scene is out of the project but whole: the item is still in it, at its moved place. That
    // is what lets one undo bring the scene back complete.
    QCOMPARE(item->scene(), scene);
    QCOMPARE(item->pos(), QPointF(30, 30));
    stack->undo();
    QVERIFY(w()->session().scenes().contains(scene));
    QCOMPARE(item->pos(), QPointF(30, 30));
    // The move's step still points to this item, so it works again after the scene has been away
    // and back.
    stack->undo();
    QCOMPARE(item->pos(), QPointF(10, 10));
    // Gone with the delete done: the stack's end takes the scene with it.
    stack->redo();
    // Two redos, first the move and then the delete, so the stack is cleared with the scene out of
    // the project and held by its step.
    stack->redo();
    QVERIFY(!w()->session().scenes().contains(scene));
    // Clearing destroys the steps for the edits as well as the delete that holds the scene, so
    // their destructors must not reach into a scene or item already freed.
    stack->clear();
    QCOMPARE(w()->session().scenes().size(), 1);
}

// The copy's items have whole z values in the source's stacking order, also
// where cutting the fractions ties them; the copy has the source's size.
void TestScreenCommands::copyKeepsStackingAndRect()
{
    ZudDrawScene* source = m_editor->scene();
    QGraphicsItem* bottom = m_editor->addRect(QRectF(50, 50, 20, 20));
    QGraphicsItem* low = m_editor->addRect(QRectF(0, 0, 20, 20));
    QGraphicsItem* high = m_editor->addRect(QRectF(5, 5, 20, 20));
    // Cutting the fraction goes towards zero: -2.5 becomes -2, and 3.9 and 3.95 both become 3.
    // After that the z value no longer tells low from high, so the order in which the copies are
    // made has to.
    bottom->setZValue(-2.5);
    low->setZValue(3.9);
    high->setZValue(3.95);
    // A size other than the one the screen had, so the copy's size can be traced to the source
    // scene.
    source->setSceneRect(0, 0, 640, 400);
    copyScene("newscreen_copy", "Copy");
    QCOMPARE(w()->session().scenes().size(), 2);
    ZudDrawScene* copy = w()->session().scenes().last();
    QCOMPARE(copy->m_name, QStringLiteral("Copy"));
    QCOMPARE(copy->m_sceneRect, QRectF(0, 0, 640, 400));
    const QList<QGraphicsItem*> order = copy->topLevelItems();
    QCOMPARE(order.size(), 3);
    // Topmost first, the order in which topLevelItems() lists the copy. The three rectangles
    // differ, so the comparison of their bounds below identifies which source a copy came from.
    const QList<QGraphicsItem*> sources { high, low, bottom };
    const QList<double> z { 3, 3, -2 };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(order.at(i)->sceneBoundingRect(), sources.at(i)->sceneBoundingRect());
        QCOMPARE(order.at(i)->zValue(), z.at(i));
    }
    w()->editor().undoStack()->undo();
    QCOMPARE(w()->session().scenes().size(), 1);
}

// The screen copy makes a screen of the panel's size also when a window is
// the current scene; the window copy makes a window.
void TestScreenCommands::copyMakesItsOwnKind_data()
{
    QTest::addColumn<bool>("screenCopy");
    QTest::newRow("screen copy") << true;
    QTest::newRow("window copy") << false;
}

void TestScreenCommands::copyMakesItsOwnKind()
{
    QFETCH(bool, screenCopy);
    // Read while the screen is still the current scene. After newWindow() the fixture's scenes
    // include the window, whose size is a different one.
    const QSizeF panel = m_editor->scene()->m_sceneRect.size();
    newWindow("W1");
    ZudDrawScene* window = w()->session().scenes().last();
    QCOMPARE(w()->editor().currentSceneIndex(), 1);
    QCOMPARE(window->m_sceneRect.size(), QSizeF(240, 180));
    copyScene(screenCopy ? "newscreen_copy" : "newswindow_copy", "Copy");
    QCOMPARE(w()->session().scenes().size(), 3);
    ZudDrawScene* copy = w()->session().scenes().last();
    QCOMPARE(copy->m_name, QStringLiteral("Copy"));
    QCOMPARE(int(copy->m_sceneKind), screenCopy ? 0 : 1);
    QCOMPARE(copy->m_sceneRect.size(), screenCopy ? panel : QSizeF(240, 180));
    ProjectTree* tree = w()->tree();
    // Counting the nodes of both kinds shows that the copy went under its own branch and not under
    // that of the current scene.
    QCOMPARE(tree->node(ProjectTree::Screens)->childCount(), screenCopy ? 2 : 1);
    QCOMPARE(tree->node(ProjectTree::Windows)->childCount(), screenCopy ? 1 : 2);
    w()->editor().undoStack()->undo();
    QCOMPARE(w()->session().scenes().size(), 2);
    QCOMPARE(tree->node(ProjectTree::Screens)->childCount(), 1);
    QCOMPARE(tree->node(ProjectTree::Windows)->childCount(), 1);
}

// Turns a screen upright through its property dialog and checks that an item keeps its relative
// place, its x values being divided by one factor and its y values by the other.
void TestScreenCommands::directionRescale()
{
    // The screen's own direction is used with this set to 1; the test of the project-wide turn
    // below sets it to 0.
    w()->session().systemParameters()->bSetScreen = 1;
    ZudDrawScene* scene = m_editor->scene();
    const QSizeF panel = scene->m_sceneRect.size();
    QGraphicsItem* item = m_editor->addRect(QRectF(panel.width() / 2, panel.height() / 2, 100, 50));
    const QRectF before = item->sceneBoundingRect();
    Prompter::setDialogHandler([](QDialog& d) {
        auto* dialog = qobject_cast<QTreeCtrlNewScreenDlg*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->comboBox_DisModel->setCurrentIndex(1); // vertical
        dialog->setResult(QDialog::Rejected); // as exec() does
        dialog->on_pushButton_sure_clicked();
        return dialog->result();
    });
    QVERIFY(QMetaObject::invokeMethod(w(), "newscreen_property"));
    Prompter::setDialogHandler(nullptr);
    QCOMPARE(scene->m_sceneRect.size(), panel.transposed());
    // The factors are old size over new size. A panel of 800 by 480 gives sx = 1.667 and sy = 0.6,
    // so a left edge at 400 comes to 240 and a top edge at 240 comes to 400, which is the centre
    // of the turned screen.
    const double sx = panel.width() / panel.height();
    const double sy = panel.height() / panel.width();
    const QRectF after = item->sceneBoundingRect();
    // Compared as whole numbers, because the rescaled geometry need not match the exact quotient.
    QCOMPARE(qRound(after.x()), qRound(before.x() / sx));
    QCOMPARE(qRound(after.y()), qRound(before.y() / sy));
    QCOMPARE(qRound(after.width()), qRound(before.width() / sx));
    QCOMPARE(qRound(after.height()), qRound(before.height() / sy));
    // The second entry of the combo box, index 1, is stored as mode 2.
    QCOMPARE(scene->m_displayMode, 2);
}

void TestScreenCommands::undoAfterTurnStaysOnScreen_data()
{
    // The change is passed as an int because the enum is not registered as a meta type. The second
    // column says whether the old place still makes sense: it does only where the screen keeps its
    // size.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("moveUndone");
    QTest::newRow("screen turned upright") << int(ScreenUpright) << false;
    QTest::newRow("screen turned by 180 degrees, same size") << int(ScreenTurned180) << true;
    QTest::newRow("project turned upright") << int(ProjectUpright) << false;
    QTest::newRow("LW numbering switched") << int(LwNumbering) << false;
}

// A screen's or the project's direction and the LW numbering change
// without an undo step. An item moved before (and a display deleted before,
// its address written in decimal): Undo must not put the item back where
// it was on the screen before the turn, beyond the turned screen's edge,
// nor bring back an address in the numbering of before.
void TestScreenCommands::undoAfterTurnStaysOnScreen()
{
    QFETCH(int, change);
    QFETCH(bool, moveUndone);
    SystemParameters* system = w()->session().systemParameters();
    // The conditional applies to the whole or-expression, so both screen changes give 1 and the
    // two project changes give 0.
    system->bSetScreen = change == ScreenUpright || change == ScreenTurned180 ? 1 : 0;
    system->sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
    ZudDrawScene* scene = m_editor->scene();
    auto* display = new DataDisplayItem;
    display->createTextChild(QRectF(20, 20, 60, 30), QString(), 16);
    // The number is written directly into the address, so its text has to be rebuilt from the
    // parts afterwards.
    display->numericAttr.monitorAddr.setDefault(true);
    display->numericAttr.monitorAddr.sNumber = QStringLiteral("30");
    display->numericAttr.monitorAddr.rebuildText();
    display->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addSceneItem(display, -1);
    m_editor->select({ display });
    // Deletes through the menu's action, so the display ends up held by a step on the undo stack,
    // with its address as it was written at that time.
    w()->form().action_delete->trigger();
    // On a screen 800 wide the item fits at 600, but on one turned upright, 480 wide, both 600 and
    // the 650 set below lie beyond the right edge.
    QGraphicsItem* item = m_editor->addRect(QRectF(600, 300, 100, 50));
    m_editor->select({ item });
    w()->parts().xEdit->setText(QStringLiteral("650"));
    QVERIFY(QMetaObject::invokeMethod(w(), "changeItem_x"));
    // One handler serves both dialogs that the rows open: the screen's property dialog, known by
    // its type, and the project's, known by its class name.
    Prompter::setDialogHandler([change](QDialog& d) {
        if (auto* dialog = qobject_cast<QTreeCtrlNewScreenDlg*>(&d)) {
            dialog->comboBox_DisModel->setCurrentIndex(change == ScreenUpright ? 1 : 2);
            dialog->setResult(QDialog::Rejected); // as exec() does
            dialog->on_pushButton_sure_clicked();
            return dialog->result();
        }
        // The class is compared by name and its fields are found by their object names, so
        // renaming either breaks this test at run time and not at compile time.
        if (QString::fromLatin1(d.metaObject()->className())
            != QLatin1String("SystemPropertyDialog"))
            return int(QDialog::Rejected);
        if (change == ProjectUpright)
            d.findChild<QComboBox*>(QStringLiteral("nDisplayMode"))->setCurrentIndex(1);
        else
            d.findChild<QCheckBox*>(QStringLiteral("checkBox_Hex"))->setChecked(true);
        // Calls accept() through the meta-object, so the dialog's own checks and changes run and
        // the result shows whether it agreed.
        QMetaObject::invokeMethod(&d, "accept");
        return d.result();
    });
    if (change == ScreenUpright || change == ScreenTurned180) {
        QVERIFY(QMetaObject::invokeMethod(w(), "newscreen_property"));
    } else {
        // The project's settings open from a click on the Parameters node, so the test takes the
        // tree's path, with the node and column 0 as arguments.
        QVERIFY(QMetaObject::invokeMethod(w(), "treeItemLDclick0",
            Q_ARG(QTreeWidgetItem*, w()->tree()->node(ProjectTree::Parameters)), Q_ARG(int, 0)));
    }
    Prompter::setDialogHandler(nullptr);
    // A message box would mean that a dialog refused the change, and the checks below would then
    // pass or fail for the wrong reason.
    QVERIFY2(m_editor->boxes.isEmpty(), qPrintable(m_editor->boxes.join('\n')));
    if (change == ProjectUpright)
        QCOMPARE(scene->m_sceneRect.size(), QSizeF(480, 800));
    if (change == LwNumbering) {
        // The switch rewrote every address and took the undo history with
        // it: the deleted display, held by a command in the numbering of
        // before, cannot come back.
        QVERIFY(!w()->parts().undoAction->isEnabled());
        // A disabled action ignores trigger(), so these calls must have no effect. They are there
        // to prove that the display does not come back.
        w()->parts().undoAction->trigger();
        w()->parts().undoAction->trigger();
        for (QGraphicsItem* back : scene->topLevelItems())
            QVERIFY(!dynamic_cast<DataDisplayItem*>(back));
        return;
    }
    // The place the turn gave the item, taken before the undo. Where the move can no longer be
    // undone, the undo must leave the item exactly here.
    const QRectF changed = item->sceneBoundingRect();
    w()->parts().undoAction->trigger();
    const QRectF screen(QPointF(0, 0), scene->m_sceneRect.size());
    QVERIFY2(screen.contains(item->sceneBoundingRect()),
        qPrintable(QStringLiteral("(%1, %2) on a screen %3 wide")
                       .arg(item->sceneBoundingRect().x())
                       .arg(item->sceneBoundingRect().y())
                       .arg(screen.width())));
    // With the size unchanged the old place is still on the screen, so the undo does its usual
    // work and the item returns from 650 to 600.
    if (moveUndone) {
        QCOMPARE(item->sceneBoundingRect(), QRectF(600, 300, 100, 50));
        return;
    }
    QCOMPARE(item->sceneBoundingRect(), changed);
}

// A thick rectangle outline and a curve's end mark stay out of the rescale:
// the item comes out as the same item without them would, and has them back.
void TestScreenCommands::rescaleKeepsOutlinesAndMarks_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("rectangle") << int(ItemIds::RectType);
    QTest::newRow("drawn rectangle") << int(ItemIds::RectBasicType);
    QTest::newRow("curve") << int(ItemIds::LineCircleType);
    QTest::newRow("drawn curve") << int(ItemIds::LineCircleBasicType);
}

void TestScreenCommands::rescaleKeepsOutlinesAndMarks()
{
    QFETCH(int, type);
    const bool curve = type == ItemIds::LineCircleType || type == ItemIds::LineCircleBasicType;
    // Called twice to get two equal items, one with the feature and one without. Both kinds span
    // the same area, from (100, 100) to (200, 150).
    auto make = [type]() -> QGraphicsItem* {
        QPainterPath path;
        path.moveTo(100, 100);
        path.lineTo(200, 150);
        switch (type) {
        case ItemIds::RectType:
            return new QRectItem(QRectF(100, 100, 100, 50), nullptr);
        case ItemIds::RectBasicType:
            return new QRectBasicItem(QRectF(100, 100, 100, 50), nullptr);
        case ItemIds::LineCircleType:
            return new QLineCircleItem(path, nullptr);
        default:
            return new QLineCircleBasicItem(path, nullptr);
        }
    };
    // The feature on, and what it is restored to.
    auto set = [curve](QGraphicsItem* item, int value) {
        // A static_cast is not checked at run time, so for each branch make() has to return the
        // class named here or one derived from it.
        if (curve)
            static_cast<QLineCircleItem*>(item)->setEndType(value);
        else
            static_cast<QRectItem*>(item)->setLineWidth(value);
    };
    const int value = curve ? 2 : 3;
    ZudDrawScene scene;
    scene.setSceneRect(0, 0, 800, 480);
    QGraphicsItem* item = make();
    QGraphicsItem* plain = make();
    set(item, value);
    scene.addSceneItem(item, -1);
    scene.addSceneItem(plain, -1);
    // The factors are old over new, as in the direction test: 800 / 480 for x and 480 / 800 for y,
    // from a panel lying flat to one standing upright.
    ScreenRescale::rescaleItems(&scene, QPointF(800.0 / 480, 480.0 / 800), QSizeF(480, 800));
    set(plain, value);
    if (curve) {
        auto* chain = static_cast<QLineCircleItem*>(item);
        QCOMPARE(chain->endType(), value);
        // The plain item got its end mark after the rescale and the other had it before. Equal
        // place and path show that the mark took no part in the scaling.
        QCOMPARE(item->pos(), plain->pos());
        QCOMPARE(chain->path(), static_cast<QLineCircleItem*>(plain)->path());
    } else {
        // Its place follows its outer edge; its size does not take the outline.
        auto* rect = static_cast<QRectItem*>(item);
        QCOMPARE(rect->lineWidth(), value);
        // Only the sizes are compared, since the places may differ by the outline.
        QCOMPARE(rect->rect().size(), static_cast<QRectItem*>(plain)->rect().size());
    }
}

void TestScreenCommands::nextAndPreviousSkipKeyboards()
{
    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    keyboard->m_name = "K";
    w()->session().scenes().append(keyboard);
    newScreen("B", 4);
    // The list is the first screen at 0, the keyboard at 1 and B at 2. Next goes from 0 straight
    // to 2, stays there because nothing follows, and the way back skips the keyboard too.
    w()->editor().setCurrentSceneIndex(0);
    QVERIFY(QMetaObject::invokeMethod(w(), "OnSetTheNextScreen"));
    QCOMPARE(w()->editor().currentSceneIndex(), 2);
    QVERIFY(QMetaObject::invokeMethod(w(), "OnSetTheNextScreen"));
    QCOMPARE(w()->editor().currentSceneIndex(), 2);
    QVERIFY(QMetaObject::invokeMethod(w(), "OnSetTheFrontScreen"));
    QCOMPARE(w()->editor().currentSceneIndex(), 0);
}

void TestScreenCommands::windowTitleKeepsPath()
{
    // The title has three parts joined by two dashes, and only the last one, the scene's name, is
    // replaced. The path in the middle has to survive.
    w()->setWindowTitle("PanelWeft--/tmp/a/b.pnw--Old");
    QCOMPARE(windowTitleFor(w(), "New"), QStringLiteral("PanelWeft--/tmp/a/b.pnw--New"));
    // A title without those separators is taken as the project's name: it gets the .pnw ending and
    // the scene's name is appended.
    w()->setWindowTitle("Plain");
    QCOMPARE(windowTitleFor(w(), "S"), QStringLiteral("Plain.pnw--S"));
    newScreen("B", 4);
    // Switching scenes renews the title, and this checks that the project's folder is not changed
    // along the way.
    const QString folder = w()->session().info()->sFolder;
    w()->editor().setCurrentSceneIndex(0);
    QVERIFY(QMetaObject::invokeMethod(w(), "OnSetTheNextScreen"));
    QCOMPARE(w()->session().info()->sFolder, folder);
}

void TestScreenCommands::keyboardFileRoundTrip()
{
    const QString file = m_home->filePath("KeyBoardFile/KeyBoardFile.dat");
    // A project without keyboards still writes a file. Its content is fixed, so the comparison
    // below is byte for byte.
    QVERIFY(w()->sceneList().exportKeyboards(file));
    QFile empty(file);
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QCOMPARE(empty.readAll(), QByteArray::fromHex("0000007b0000000000000000"));
    empty.close();

    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    keyboard->m_name = "Pad";
    keyboard->m_number = "001";
    keyboard->setSceneRect(0, 0, 200, 100);
    auto* key = new QRectBasicItem(QRectF(0, 0, 30, 30), nullptr);
    key->setPos(10, 10);
    keyboard->addSceneItem(key, -1);
    // Taken now because deleting the keyboard deletes the key with it, and the bounds are needed
    // after the import.
    const QRectF keyRect = key->sceneBoundingRect();
    w()->session().scenes().append(keyboard);
    QVERIFY(w()->sceneList().exportKeyboards(file));
    // Into a second project: the same keyboard comes back.
    w()->session().scenes().removeAll(keyboard);
    // Taken out of the list first, so that the session does not keep a pointer to a freed scene.
    // The import then has to build the keyboard from the file alone.
    delete keyboard;
    const int before = w()->session().scenes().size();
    QString error;
    QVERIFY2(w()->sceneList().importKeyboards(file, &error), qPrintable(error));
    QCOMPARE(w()->session().scenes().size(), before + 1);
    ZudDrawScene* back = w()->session().scenes().last();
    QCOMPARE(back->m_name, QStringLiteral("Pad"));
    QCOMPARE(int(back->m_sceneKind), 2);
    QCOMPARE(back->topLevelItems().size(), 1);
    // A keyboard of no known type takes the width 320: everything grows by 1.6.
    QCOMPARE(back->sceneRect(), QRectF(0, 0, 320, 160));
    // The factor is 320 / 200 = 1.6, which also gives the height 160 from 100. Place and size of
    // the key grow alike, so its position of 10 comes to 16. Differences below one unit are
    // accepted.
    const QRectF grown = back->topLevelItems().first()->sceneBoundingRect();
    QVERIFY2(qAbs(grown.x() - keyRect.x() * 1.6) < 1 && qAbs(grown.y() - keyRect.y() * 1.6) < 1
            && qAbs(grown.width() - keyRect.width() * 1.6) < 1
            && qAbs(grown.height() - keyRect.height() * 1.6) < 1,
        qPrintable(QStringLiteral("%1 %2 %3 %4")
                       .arg(grown.x())
                       .arg(grown.y())
                       .arg(grown.width())
                       .arg(grown.height())));
    // The import makes a tree node for the keyboard. The first one was appended straight to the
    // list and had none, so the count is one.
    QCOMPARE(w()->tree()->node(ProjectTree::Keyboards)->childCount(), 1);
}

// Feeds 300 damaged versions of a good file to the import. A cut file has to be refused, a file
// with changed bytes may be read or refused, and a refusal has to give a reason and leave the
// scene list as it was.
void TestScreenCommands::keyboardFileFuzz()
{
    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    keyboard->m_name = "Pad";
    keyboard->setSceneRect(0, 0, 200, 100);
    keyboard->addSceneItem(new QRectBasicItem(QRectF(0, 0, 30, 30), nullptr), -1);
    w()->session().scenes().append(keyboard);
    const QString file = m_home->filePath("k.dat");
    QVERIFY(w()->sceneList().exportKeyboards(file));
    w()->session().scenes().removeAll(keyboard);
    delete keyboard;
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();

    const int scenesBefore = w()->session().scenes().size();
    const int picturesBefore = w()->session().pictures().size();
    // The fixed seed gives the same files on each run, so a failing round can be repeated.
    QRandomGenerator rng(1234);
    const QString bad = m_home->filePath("bad.dat");
    for (int round = 0; round < 300; ++round) {
        QByteArray data = good;
        if (round % 3 == 0) {
            // bounded() stays below its argument, so at least one byte is cut off, and the file
            // may even become empty.
            data.truncate(int(rng.bounded(data.size())));
        } else {
            // Between one and four bytes are replaced. A new byte can equal the old one or hit a
            // harmless place, which is why these rounds make no demand on the result.
            const int flips = 1 + int(rng.bounded(4));
            for (int k = 0; k < flips; ++k)
                data[int(rng.bounded(data.size()))] = char(rng.bounded(256));
        }
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(data);
        out.close();
        // Counted anew in each round, because a damaged file that is still readable adds its
        // keyboards and they stay for the later rounds.
        const int count = w()->session().scenes().size();
        QString error;
        const bool read = w()->sceneList().importKeyboards(bad, &error);
        if (round % 3 == 0)
            QVERIFY2(!read, "a cut file is refused");
        if (!read) {
            QVERIFY(!error.isEmpty());
            // A refusal part of the way through the file must not leave behind the keyboards read
            // up to that point.
            QCOMPARE(w()->session().scenes().size(), count);
        }
    }
    QVERIFY(w()->session().scenes().size() >= scenesBefore);
    QVERIFY(w()->session().pictures().size() >= picturesBefore);
}

void TestScreenCommands::shippedFiles()
{
    // The sample keyboard file of the tests and the shipped shape library.
    const QString sample = QFINDTESTDATA("keyboards/numpad.dat");
    // QFINDTESTDATA gives an empty string when the file is not found, so this tells a misplaced
    // sample from one that cannot be read.
    QVERIFY(!sample.isEmpty());
    const int before = w()->session().scenes().size();
    QString error;
    QVERIFY2(w()->sceneList().importKeyboards(sample, &error), qPrintable(error));
    QCOMPARE(w()->session().scenes().size(), before + 1);
    QCOMPARE(w()->session().scenes().last()->m_name, QStringLiteral("NumPad"));
    QCOMPARE(w()->session().scenes().last()->topLevelItems().size(), 3);

    const QString library = QFINDTESTDATA("../../../data/shapes/android_new.sk");
    QFile file(library);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVector<ZudDrawScene*> loaded;
    QVERIFY2(ShapeLibrary::decode(file.readAll(), &loaded, &error), qPrintable(error));
    QCOMPARE(loaded.size(), 3);
    for (ZudDrawScene* scene : std::as_const(loaded))
        QVERIFY(!scene->topLevelItems().isEmpty());
    // decode() hands the scenes to its caller, who has to delete them; they do not belong to the
    // window or its session.
    qDeleteAll(loaded);
}

// Checks the library's format by encoding and decoding, what decoding does to the shapes, and that
// the window loads a library once.
void TestScreenCommands::shapeLibrary()
{
    ZudDrawScene source;
    source.setSceneRect(0, 0, 100, 100);
    auto* shape = new QRectItem(QRectF(0, 0, 40, 40), nullptr);
    shape->setPos(20, 20);
    shape->setFlag(QGraphicsItem::ItemIsMovable, true);
    shape->setFlag(QGraphicsItem::ItemIsSelectable, true);
    source.addSceneItem(shape, -1);
    // The same scene is given twice and comes back as two separate scenes, which shows that the
    // format keeps the count and the order of its list without merging equals.
    const QByteArray data = ShapeLibrary::encode({ &source, &source });
    QVector<ZudDrawScene*> loaded;
    QString error;
    QVERIFY2(ShapeLibrary::decode(data, &loaded, &error), qPrintable(error));
    QCOMPARE(loaded.size(), 2);
    for (ZudDrawScene* scene : loaded) {
        // The size comes from decoding and not from the source, which was 100 by 100.
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 618, 1000));
        const auto items = scene->topLevelItems();
        QCOMPARE(items.size(), 1);
        // A shape in the library can be picked but not dragged about, so the movable flag it was
        // saved with is dropped and the selectable one is kept.
        QVERIFY(!(items.first()->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(items.first()->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(!items.first()->isSelected());
    }
    qDeleteAll(loaded);
    // Four zero bytes decode as a library without shapes. The vector still holds the two pointers
    // just deleted, so decode() has to empty it without touching them.
    QVERIFY(ShapeLibrary::decode(QByteArray(4, '\0'), &loaded, &error));
    QVERIFY(loaded.isEmpty());

    // The loader reads once.
    const QString file = m_home->filePath("lib.sk");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(data);
    out.close();
    // A window of an installation without the shipped library starts empty.
    m_editor->window.reset();
    // The home directory holds no shipped library, so the window built next starts without one.
    // The override is lifted right after that, because it is needed just during construction.
    AppPaths::setProgramDirOverride(m_home->path());
    MainWindow bare;
    AppPaths::setProgramDirOverride(QString());
    QVERIFY(bare.parts().libraryScenes.isEmpty());
    QVERIFY(loadShapeLibraryFrom(&bare, file));
    QCOMPARE(bare.parts().libraryScenes.size(), 2);
    // The second call is refused although the file is good, and the count below stays at two, so
    // the shapes do not appear twice.
    QVERIFY(!loadShapeLibraryFrom(&bare, file));
    QCOMPARE(bare.parts().libraryScenes.size(), 2);
}

// Half the rounds cut the data and half change one byte. Cut data has to be refused, and a refusal
// has to leave the vector empty, so the caller has nothing to free.
void TestScreenCommands::shapeLibraryFuzz()
{
    ZudDrawScene source;
    auto* shape = new QRectItem(QRectF(0, 0, 40, 40), nullptr);
    source.addSceneItem(shape, -1);
    const QByteArray good = ShapeLibrary::encode({ &source });
    QRandomGenerator rng(99);
    for (int round = 0; round < 300; ++round) {
        QByteArray data = good;
        const bool cut = round % 2 == 0;
        if (cut)
            data.truncate(int(rng.bounded(data.size())));
        else
            data[int(rng.bounded(data.size()))] = char(rng.bounded(256));
        QVector<ZudDrawScene*> loaded;
        QString error;
        const bool read = ShapeLibrary::decode(data, &loaded, &error);
        if (cut)
            QVERIFY(!read);
        if (!read)
            QVERIFY(loaded.isEmpty());
        // A changed byte may still decode, and then the scenes belong to this loop. After a
        // refusal the vector is empty and this does nothing.
        qDeleteAll(loaded);
    }
}

void TestScreenCommands::multiCopyGrid_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("rowByRow");
    QTest::addColumn<QList<QPointF>>("offsets");
    QTest::newRow("one cell") << 1 << 1 << true << QList<QPointF>();
    // The offsets leave out the cell of the item itself. With an item of 100 by 40, the steps of
    // 110 and 50 are its size plus the grid's default gap of 10.
    QTest::newRow("five across") << 5 << 1 << true
                                 << QList<QPointF> { { 110, 0 }, { 220, 0 }, { 330, 0 },
                                        { 440, 0 } };
    // On a screen 800 wide the copy at 660 ends at 760 and fits, while the next at 770 would end
    // at 870. Six copies remain of the eight asked for.
    QTest::newRow("nine across, cut at the edge")
        << 9 << 1 << true
        << QList<QPointF> { { 110, 0 }, { 220, 0 }, { 330, 0 }, { 440, 0 }, { 550, 0 },
               { 660, 0 } };
    QTest::newRow("row by row") << 3 << 2 << true
                                << QList<QPointF> { { 110, 0 }, { 220, 0 }, { 0, 50 }, { 110, 50 },
                                       { 220, 50 } };
    // The same five cells as in the row before, in another order: the first column is finished
    // before the second begins. The order matters because copies are made in it.
    QTest::newRow("column by column")
        << 3 << 2 << false
        << QList<QPointF> { { 0, 50 }, { 110, 0 }, { 110, 50 }, { 220, 0 }, { 220, 50 } };
}

void TestScreenCommands::multiCopyGrid()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, rowByRow);
    QFETCH(QList<QPointF>, offsets);
    MultiCopy::Grid grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.rowByRow = rowByRow;
    const QRectF item(0, 0, 100, 40);
    // The item stands at the origin, so its offsets are also the places of the copies, which makes
    // the cut at the right edge easy to follow.
    QCOMPARE(MultiCopy::offsets(item, item.size(), grid, QSizeF(800, 480)), offsets);
}

void TestScreenCommands::multiCopyNamesAndNodes()
{
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* item = addSwitch(scene, "SB0000", "0");
    // Three cells in one row, one of them taken by the item itself, so two copies are expected.
    MultiCopy::Grid grid;
    grid.columns = 3;
    grid.rows = 1;
    QStringList named;
    // The callback runs once for each copy and sees it with its name already given. The names must
    // differ from each other and from the source's, which the set and the last check establish.
    const QList<QGraphicsItem*> copies
        = MultiCopy::copyInGrid(scene, item, grid, 0, [&named](QGraphicsItem* copy) {
              named << copy->data(ItemIds::AttributesKey).toStringList().at(19);
          });
    QCOMPARE(copies.size(), 2);
    QCOMPARE(named.size(), 2);
    QCOMPARE(QSet<QString>(named.begin(), named.end()).size(), 2);
    QVERIFY(!named.contains("SB0000"));
}

void TestScreenCommands::recipeUndoRestoresTheDeletedRecipe()
{
    QVector<RecipeRecord> recipes(2);
    recipes[0].sRecipeName = "A";
    recipes[1].sRecipeName = "B";
    // The node and the recipes are declared before the stack, so they outlive the command that
    // refers to them.
    QTreeWidgetItem node;
    new QTreeWidgetItem(&node, QStringList("A"));
    new QTreeWidgetItem(&node, QStringList("B"));
    int modified = 0;
    // The deletion is done by hand before the command is pushed. push() runs redo() at once, and
    // the size of 1 checked after it shows that this first redo does not delete a second recipe.
    delete node.takeChild(0);
    RecipeRecord removed = recipes.takeAt(0);
    QUndoStack stack;
    stack.push(new DeleteRecipeCommand(recipes, &node, 0, removed, [&] { ++modified; }));
    QCOMPARE(recipes.size(), 1);
    stack.undo();
    QCOMPARE(recipes.size(), 2);
    QCOMPARE(recipes.at(0).sRecipeName, QStringLiteral("A"));
    QCOMPARE(childTexts(&node), QStringList({ "A", "B" }));
    // This redo has to do the deletion itself, in the list and in the tree, unlike the one run by
    // push().
    stack.redo();
    QCOMPARE(recipes.size(), 1);
    QCOMPARE(recipes.at(0).sRecipeName, QStringLiteral("B"));
    QCOMPARE(childTexts(&node), QStringList("B"));
}

void TestScreenCommands::recipeUndoKeepsTheRecipeMadeSince()
{
    // The project's one recipe deleted, another made (no undo step), then
    // the deletion undone: the project would hold two, and compile only the
    // first.
    QVector<RecipeRecord> recipes(1);
    recipes[0].sRecipeName = "A";
    QTreeWidgetItem node;
    new QTreeWidgetItem(&node, QStringList("A"));
    delete node.takeChild(0);
    RecipeRecord removed = recipes.takeAt(0);
    int refused = 0;
    QUndoStack stack;
    // The last callback is the one called when an undo is refused, so the counter tells a refusal
    // from an undo that silently did nothing.
    stack.push(new DeleteRecipeCommand(
        recipes, &node, 0, removed, [] {}, [&] { ++refused; }));
    // The new recipe takes index 0, the index the command remembers for A. A command that trusted
    // its index would touch B.
    recipes.append(RecipeRecord());
    recipes[0].sRecipeName = "B";
    new QTreeWidgetItem(&node, QStringList("B"));
    stack.undo();
    QCOMPARE(recipes.size(), 1);
    QCOMPARE(recipes.at(0).sRecipeName, QStringLiteral("B"));
    QCOMPARE(childTexts(&node), QStringList("B"));
    QCOMPARE(refused, 1);
    // The redo after it takes out nothing, B above all.
    stack.redo();
    QCOMPARE(recipes.size(), 1);
    QCOMPARE(recipes.at(0).sRecipeName, QStringLiteral("B"));
    QCOMPARE(childTexts(&node), QStringList("B"));
}

void TestScreenCommands::copiesMakeNoSecondRecipeTable_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("grouped");
    QTest::newRow("multiple copy") << "MultiCopyDlg" << false << false;
    // In the grouped rows the table is a child and not a top-level item, so a check of the
    // selected item's own type would miss it.
    QTest::newRow("multiple copy of a group holding it") << "MultiCopyDlg" << false << true;
    QTest::newRow("screen copy") << "newscreen_copy" << false << false;
    QTest::newRow("screen copy, grouped") << "newscreen_copy" << false << true;
    QTest::newRow("window copy") << "newswindow_copy" << true << false;
}

// A project holds one recipe table, as its create command and the paste
// keep it: a copy that would make a second one is refused with the same
// message before any dialog, and nothing changes.
void TestScreenCommands::copiesMakeNoSecondRecipeTable()
{
    QFETCH(QString, command);
    QFETCH(bool, window);
    QFETCH(bool, grouped);
    SystemParameters* p = w()->session().systemParameters();
    RecipeRecord recipe;
    recipe.sRecipeName = QStringLiteral("Mix");
    // The counts agree with the lists below: one recipe of one element, with one name for each and
    // one value.
    recipe.nRecipeLen = 1;
    recipe.nRecipeTotalNum = 1;
    recipe.recipeNames = { QStringLiteral("Soft") };
    recipe.elementNames = { QStringLiteral("Water") };
    recipe.values = { { QStringLiteral("10") } };
    // Set before the table is built, since the table takes its shape from these parameters and
    // names the recipe it shows.
    p->recipes = { recipe };
    if (window)
        newWindow(QStringLiteral("W1"));
    ZudDrawScene* scene = w()->currentScene();
    auto* table = new RecipeTableItem;
    table->attr.sRecipe = recipe.sRecipeName;
    table->buildRecipeTableShape(QRectF(20, 20, 200, 100), p);
    table->setFlag(QGraphicsItem::ItemIsMovable, true);
    table->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addSceneItem(table, -1);
    QGraphicsItem* selected = table;
    if (grouped) {
        // A second item, so that there is something to group the table with. The group then
        // becomes the table's parent and is selected in its place.
        QGraphicsItem* frame = m_editor->addRect(QRectF(300, 300, 20, 20));
        m_editor->select({ table, frame });
        w()->form().action_group->trigger();
        selected = table->parentItem();
        QVERIFY(selected);
    }
    m_editor->select({ selected });
    // Scenes and undo steps are counted after the setup, because adding the window and grouping
    // may have pushed steps of their own.
    const int scenes = int(w()->session().scenes().size());
    const int commands = w()->editor().undoStack()->count();
    QStringList dialogs;
    // Accepts whatever dialog is opened and even types a name, so a command that wrongly went
    // ahead would complete its copy and be caught by the counts below, not just by the list of
    // dialogs.
    Prompter::setDialogHandler([&dialogs](QDialog& d) {
        dialogs << QString::fromLatin1(d.metaObject()->className());
        if (auto* copy = qobject_cast<SceneNameDialog*>(&d))
            copy->lineEdit->setText(QStringLiteral("Copy"));
        return int(QDialog::Accepted);
    });
    QVERIFY(QMetaObject::invokeMethod(w(), qPrintable(command)));
    Prompter::setDialogHandler(nullptr);
    QVERIFY2(dialogs.isEmpty(), qPrintable(dialogs.join(' ')));
    // The whole list is compared, so a second message or a different one fails as well.
    QCOMPARE(m_editor->boxes,
        QStringList("Tips|Recipe display already exists and can only create one of the "
                    "configuration."));
    QCOMPARE(int(w()->session().scenes().size()), scenes);
    QCOMPARE(w()->editor().undoStack()->count(), commands);
    int tables = 0;
    // The count covers the scenes of the whole project. It has to look into groups too, since in
    // the grouped rows the one table is found inside a group.
    for (ZudDrawScene* s : w()->session().scenes())
        tables += ItemIds::countRecipeTables(s->topLevelItems());
    QCOMPARE(tables, 1);
}

// Supplies main() with an application object and runs the slots of the class. The .moc file is
// included after it because a class with Q_OBJECT that is declared in a .cpp file needs its
// generated code in the same file.
QTEST_MAIN(TestScreenCommands)
#include "tst_screencommands.moc"
