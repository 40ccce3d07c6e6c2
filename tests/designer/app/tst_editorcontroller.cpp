// The editor controller on a project session alone, without a main window:
// what it asks of the window goes to a recording shell.
#include "../shared/kindstandin.h"
#include "app/editorcontroller.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

class RecordingShell : public EditorShell
{
public:
    // Scene indexes in the order they were reported, so a repeated or unwanted report shows up as
    // an extra entry.
    QList<int> shown;
    // Pointers only, for comparison; the shell does not own the items.
    QList<QGraphicsItem*> treeNodes;
    int clicks = 0;
    // Stays at -1 until openSceneProperties is called.
    int sceneProperties = -1;
    // Set by a case to pretend that a compile is running; the controller learns of it through
    // isCompiling().
    bool compiling = false;

    bool isCompiling() const override { return compiling; }
    void addItemTreeNode(QGraphicsItem* item) override { treeNodes.append(item); }
    void itemClicked() override { ++clicks; }
    void sceneShown(ZudDrawScene*, int index) override { shown.append(index); }
    void openSceneProperties(int sceneKind) override { sceneProperties = sceneKind; }
};

// Used both for the control's kindId() and for the registration, so that a control on a scene and
// the registered kind carry the same code.
constexpr int kStandInKind = 12;

// A control of the stand-in kind: a rectangle of its size.
class StandInControl : public QItemGroup
{
public:
    explicit StandInControl(const QSizeF& size)
    {
        addToGroup(new QRectBasicItem(QRectF(QPointF(0, 0), size), nullptr));
    }
    int kindId() const override { return kStandInKind; }
    // The copy has the same size and position but belongs to no scene; the caller takes it over.
    QGraphicsItem* Clone() override
    {
        // The group keeps no size of its own, so it is measured from its children.
        auto* copy = new StandInControl(childrenBoundingRect().size());
        copy->setPos(pos());
        return copy;
    }
};

// The kind keeps its registration; its dialog counts its runs and answers
// with a control of its own.
ControlKind countingKind(int* runs)
{
    // The lambda below keeps the `runs` pointer, so the counter must outlive the registration. The
    // cases declare the counter before the KindStandIn, which is therefore destroyed first.
    ControlKind kind = KindStandIn::like(kStandInKind);
    kind.createCommand = CreateCommand();
    // With no precondition, nothing of the kind's own can stop the dialog from opening, and the
    // run count depends on the controller alone.
    kind.editPrecondition = nullptr;
    kind.propertyDialog = [runs](QGraphicsItem*, QGraphicsItem** result) {
        ++*runs;
        *result = new StandInControl(QSizeF(30, 20));
        // True stands for an accepted dialog; the new control in `result` passes to the caller.
        return true;
    };
    return kind;
}

} // namespace

class TestEditorController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = new QTemporaryDir;
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        Prompter::reset();
        m_session = new ProjectSession;
        // Two scenes, so that a case can tell the current scene from the first one.
        for (int i = 0; i < 2; ++i) {
            auto* scene = new ZudDrawScene;
            scene->setSceneRect(0, 0, 320, 240);
            m_session->scenes().append(scene);
        }
        m_shell = new RecordingShell;
        m_editor = new EditorController(*m_session, m_shell);
        EditorHost::install(m_editor);
    }
    void cleanup()
    {
        // The draw mode is static and outlives the controller; a case that ends in place mode
        // would pass it on to the next.
        ZudDrawTool::s_drawMode = ZudDrawTool::kSelectMode;
        // Commands refer to items and scenes, so they are dropped while the session's scenes still
        // exist.
        m_editor->undoStack()->clear();
        delete m_editor;
        // Deleting the installed controller must also withdraw it as the current host, or a
        // dangling pointer would remain.
        QVERIFY(!EditorHost::current());
        delete m_shell;
        delete m_session;
        delete m_home;
        Prompter::reset();
    }

    void showSceneFollowsProjectScenesOnly();
    void placesPendingControlThroughUndo();
    void ctrlZEndsWaitBeforeUndoing();
    void sceneReportsBecomeCommands();
    void compileBlocksCreationAndEditing();
    void notBuiltKindSaysSo();
    void propertyEditReplacesThroughUndo();
    void nothingSelectedOpensSceneProperties();
    void editsWithoutShell();

private:
    ZudDrawScene* scene(int i) const { return m_session->scenes().at(i); }
    // Starts a wait for a control and clicks at `at` on the current scene.
    QGraphicsItem* placeAt(const QPointF& at);

    QTemporaryDir* m_home = nullptr;
    ProjectSession* m_session = nullptr;
    RecordingShell* m_shell = nullptr;
    EditorController* m_editor = nullptr;
};

// Returns the placed item for later checks. It has to be the controller's own item and not
// `source`, which is a local and gone on return.
QGraphicsItem* TestEditorController::placeAt(const QPointF& at)
{
    QRectItem source(QRectF(0, 0, 3, 3), nullptr);
    m_editor->setPendingItem(&source);
    // Fetched before placing, because placePendingItem() leaves no pending item behind.
    QGraphicsItem* pending = m_editor->pendingItem();
    ZudDrawScene* current = m_editor->currentScene();
    // Drag origin, press and release are the same point: a click without a drag.
    current->m_dragOrigin = at;
    current->m_pressPos = at;
    current->m_releasePos = at;
    m_editor->placePendingItem();
    return pending;
}

void TestEditorController::showSceneFollowsProjectScenesOnly()
{
    m_editor->showScene(scene(1));
    QCOMPARE(m_editor->currentSceneIndex(), 1);
    QCOMPARE(m_editor->currentScene(), scene(1));

    // Neither a drawing scene outside the session, nor a plain QGraphicsScene, nor null may change
    // the current scene.
    ZudDrawScene stranger;
    QGraphicsScene plain;
    m_editor->showScene(&stranger);
    m_editor->showScene(&plain);
    m_editor->showScene(nullptr);
    QCOMPARE(m_editor->currentSceneIndex(), 1);
    // One entry only: the three refused calls did not reach the shell either.
    QCOMPARE(m_shell->shown, QList<int>({ 1 }));

    // The session has scenes 0 and 1, so index 7 must give a null scene and not read past the
    // list.
    m_editor->setCurrentSceneIndex(7);
    QVERIFY(!m_editor->currentScene());
}

void TestEditorController::placesPendingControlThroughUndo()
{
    // Scene 1 and not 0, so that placing on the first scene regardless of the current one would
    // fail.
    m_editor->setCurrentSceneIndex(1);
    QGraphicsItem* placed = placeAt(QPointF(100, 60));
    QVERIFY(placed);
    QCOMPARE(placed->scene(), scene(1));
    QVERIFY(!m_editor->pendingItem());
    QVERIFY(placed->isSelected());
    QCOMPARE(placed->sceneBoundingRect().topLeft(), QPointF(100, 60));
    QCOMPARE(m_shell->treeNodes, QList<QGraphicsItem*>({ placed }));
    QCOMPARE(m_editor->undoStack()->count(), 1);

    m_editor->undoStack()->undo();
    // Undo takes the item off the scene but keeps it alive; redo puts the same object back, as the
    // pointer comparison shows.
    QVERIFY(!placed->scene());
    m_editor->undoStack()->redo();
    QCOMPARE(placed->scene(), scene(1));
}

void TestEditorController::ctrlZEndsWaitBeforeUndoing()
{
    // Leaves one command on the stack, so it can be seen whether the first Ctrl+Z touches it.
    placeAt(QPointF(10, 10));
    QRectItem source(QRectF(0, 0, 3, 3), nullptr);
    m_editor->setPendingItem(&source);
    QGraphicsItem* waiting = m_editor->pendingItem();

    m_editor->undoOrCancelPlacement();
    // The first call only leaves place mode: the undo index stays at 1 and the waiting control is
    // kept. The second call, with no wait to end, takes the index to 0.
    QCOMPARE(ZudDrawTool::s_drawMode, int(ZudDrawTool::kSelectMode));
    QCOMPARE(m_editor->undoStack()->index(), 1);
    QCOMPARE(m_editor->pendingItem(), waiting);

    m_editor->undoOrCancelPlacement();
    QCOMPARE(m_editor->undoStack()->index(), 0);

    // The project going drops the control that waited.
    m_editor->cancelEditGestures(true);
    QVERIFY(!m_editor->pendingItem());
}

void TestEditorController::sceneReportsBecomeCommands()
{
    // Connected twice on purpose: if the second call added connections, a single move would push
    // two commands and a click would count twice.
    m_editor->connectSceneEdits(scene(0));
    m_editor->connectSceneEdits(scene(0));
    auto* item = new QRectItem(QRectF(0, 0, 20, 20), nullptr);
    scene(0)->addItem(item);

    emit scene(0)->itemsMoved(scene(0), { item }, { QPointF(5, 5) });
    QCOMPARE(m_editor->undoStack()->count(), 1);
    // (-1, -1) follows a rubber-band selection: nothing was resized.
    emit scene(0)->itemResize(scene(0), item, QSizeF(-1, -1), QPointF());
    QCOMPARE(m_editor->undoStack()->count(), 1);
    emit scene(0)->itemResize(scene(0), item, QSizeF(10, 10), QPointF());
    QCOMPARE(m_editor->undoStack()->count(), 2);

    // A click reaches the shell once, however often the scene was connected.
    emit scene(0)->SingleClickItem();
    QCOMPARE(m_shell->clicks, 1);
}

void TestEditorController::compileBlocksCreationAndEditing()
{
    int runs = 0;
    KindStandIn standIn(countingKind(&runs));
    QVERIFY(standIn.added());
    // Both ways to the dialog are tried during the compile, creating a control and editing one
    // already on the scene; the counter at 0 shows that neither opened it.
    m_shell->compiling = true;
    QVERIFY(m_editor->creationBlocked());
    QVERIFY(!m_editor->createControl(kStandInKind));
    QGraphicsItem* control = new StandInControl(QSizeF(50, 40));
    scene(0)->addSceneItem(control, -1);
    m_editor->openItemProperties(control);
    QCOMPARE(runs, 0);

    // The same creation succeeds once the flag is off, so the refusal above came from the compile
    // and not from the kind.
    m_shell->compiling = false;
    QVERIFY(m_editor->createControl(kStandInKind));
    QCOMPARE(runs, 1);
    QVERIFY(m_editor->pendingItem());
    QCOMPARE(ZudDrawTool::s_drawMode, int(ZudDrawTool::kPlaceMode));
}

void TestEditorController::notBuiltKindSaysSo()
{
    QStringList boxes;
    // Takes the message box's text and answers it, so no modal box waits for a user.
    Prompter::setBoxHandler([&boxes](const PromptRequest& r) {
        boxes.append(r.text);
        return QMessageBox::Ok;
    });
    constexpr int kNoSuchKind = 9999;
    // Guards the case itself: it proves nothing if the code were registered.
    QVERIFY(!ControlKinds::find(kNoSuchKind));
    QVERIFY(!m_editor->createControl(kNoSuchKind));
    QCOMPARE(boxes, QStringList({ "This control is not available in this version yet." }));
    QVERIFY(!m_editor->pendingItem());
}

void TestEditorController::propertyEditReplacesThroughUndo()
{
    int runs = 0;
    KindStandIn standIn(countingKind(&runs));
    QGraphicsItem* old = new StandInControl(QSizeF(50, 40));
    old->setPos(40, 50);
    // Added directly and not through a command, so the undo stack is still empty before the edit.
    scene(0)->addSceneItem(old, -1);

    m_editor->openItemProperties(old);
    QCOMPARE(runs, 1);
    QVERIFY(!old->scene());
    // The replacement is found through the selection. value(0) gives null when nothing is
    // selected, so the next check fails instead of crashing.
    QGraphicsItem* edited = scene(0)->selectedItems().value(0);
    QVERIFY(edited && edited != old);
    QCOMPARE(m_editor->undoStack()->count(), 1);

    m_editor->undoStack()->undo();
    QCOMPARE(old->scene(), scene(0));
    QVERIFY(!edited->scene());
}

void TestEditorController::nothingSelectedOpensSceneProperties()
{
    // Any kind but -1 would do, since the shell starts at -1 and a missing call would show.
    scene(0)->m_sceneKind = 2;
    m_editor->openSelectionProperties();
    QCOMPARE(m_shell->sceneProperties, 2);
}

void TestEditorController::editsWithoutShell()
{
    // Built without a shell: placing, showing a scene and asking about a compile must all work
    // with nobody to notify.
    EditorController bare(*m_session);
    bare.setCurrentSceneIndex(0);
    QRectItem source(QRectF(0, 0, 3, 3), nullptr);
    bare.setPendingItem(&source);
    QGraphicsItem* pending = bare.pendingItem();
    scene(0)->m_dragOrigin = scene(0)->m_pressPos = scene(0)->m_releasePos = QPointF(5, 5);
    bare.placePendingItem();
    QCOMPARE(pending->scene(), scene(0));
    bare.showScene(scene(1));
    QCOMPARE(bare.currentSceneIndex(), 1);
    QVERIFY(!bare.isCompiling());
    QVERIFY(!bare.mainView());
    int flag = 0;
    QVERIFY(bare.resolveLibraryPicture(QString(), flag).isEmpty());
    // This controller has an undo stack of its own, emptied here while the scene its command
    // refers to is still alive.
    bare.undoStack()->clear();
    // The installed controller stays installed.
    QCOMPARE(EditorHost::current(), static_cast<EditorHost*>(m_editor));
}

QTEST_MAIN(TestEditorController)
#include "tst_editorcontroller.moc"
