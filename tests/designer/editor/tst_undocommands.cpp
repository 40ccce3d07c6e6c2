// The geometry, delete and modify undo commands: undo and redo give back the
// scene's stream byte for byte, and each command keeps to its own rules.
#include "../shared/sceneshapes.h"
#include "commands_fixture.h"
#include "interact_fixture.h"
#include "scene_fixture.h"

#include "app/mainwindow.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/chartshapes.h"
#include "editor/additemtoscence.h"
#include "editor/aligncommand.h"
#include "editor/cutitemcommand.h"
#include "editor/deletecommand.h"
#include "editor/groupcommand.h"
#include "editor/lineitemcommand.h"
#include "editor/mirrorcommand.h"
#include "editor/modifybaseitemcommand.h"
#include "editor/modifyitemcommand.h"
#include "editor/movescommand.h"
#include "editor/mygraphicsview.h"
#include "editor/polygonitemcommand.h"
#include "editor/sizecommand.h"
#include "editor/tablemovedcommand.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/itemcopy.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qlinecircleitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"

#include <QAction>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using CommandsFixture::Editor;

namespace {

// One value for each row of undoRedoRestoresStream. A QVariant carries the value from the data
// function to the test, which is why the type is registered as a meta type below.
enum Edit {
    Move,
    Resize,
    SameSize,
    LinePoint,
    PolygonPoint,
    Delete,
    Modify,
    ModifyBase,
    Mirror,
    Group
};

// A rectangle that counts its deletions.
class CountedRect : public QRectBasicItem
{
public:
    // The counter is borrowed, not owned: it must outlive the rectangle, because the destructor
    // still writes to it. The tests pass the address of a local variable.
    CountedRect(const QRectF& rect, int* deaths)
        : QRectBasicItem(rect, nullptr)
        , m_deaths(deaths)
    {
    }
    ~CountedRect() override { ++*m_deaths; }

private:
    int* m_deaths;
};

QPolygonF polygonOf(QGraphicsItem* item)
{
    // The cast is unchecked, so the caller must pass a polygon item; any other kind of item would
    // be undefined behaviour.
    return static_cast<QGraphicsPolygonItem*>(item)->polygon();
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestUndoCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row, so a row starts with its own window,
    // scene and undo stack. resizeReport relies on this when it compares the stack's count with 0.
    void init();
    void cleanup();

    void undoRedoRestoresStream_data();
    void undoRedoRestoresStream();

    void firstMoveRedoOnlyMarksModified();
    void twoMovesAreTwoSteps();
    void moveWithoutOldPositionsUndoesNothing();
    void sameSizeLeavesModifiedFlag();
    void resizeReport_data();
    void resizeReport();
    void undoBringsEditedSceneBack();
    void mirrorUndoActsOnMirroredItem();
    void selectionFrameStaysOutOfCommands();
    void deleteUndoRestoresStackingAndHandles();
    void modifySwapsSameObjects();
    void replaceUndoableTakesOldPosition();
    void ctrlZDuringPlacementOnlyCancels();
    void curvePointUndoDropsHelpers_data();
    void curvePointUndoDropsHelpers();
    void tableMoveUndoBringsSceneBack();
    void commandsFreeItemsOutOfScene_data();
    void commandsFreeItemsOutOfScene();
    void sharedItemFreedOnce();
    void dragByAControlPartThatIsRebuilt();

private:
    QGraphicsItem* addCounted(const QRectF& rect, int* deaths);
    QTemporaryDir* m_home = nullptr;
    Editor* m_editor = nullptr;
    // Both accessors go through m_editor, so neither may be called once a test has deleted the
    // editor itself.
    ZudDrawScene* scene() const { return m_editor->scene(); }
    QUndoStack* stack() const { return m_editor->window->editor().undoStack(); }
};

void TestUndoCommands::init()
{
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    // When a check in init fails, Qt Test skips the test function. That is why the tests use
    // scene() without testing it for null.
    QVERIFY(scene());
}

void TestUndoCommands::cleanup()
{
    // The editor goes before the folder it was given. The pointer may already be null, since
    // commandsFreeItemsOutOfScene deletes the editor itself, and deleting null does nothing.
    delete m_editor;
    m_editor = nullptr;
    delete m_home;
}

void TestUndoCommands::undoRedoRestoresStream_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("move") << Move;
    QTest::newRow("resize") << Resize;
    QTest::newRow("same size") << SameSize;
    QTest::newRow("line point") << LinePoint;
    QTest::newRow("polygon point") << PolygonPoint;
    QTest::newRow("delete") << Delete;
    QTest::newRow("modify") << Modify;
    QTest::newRow("modify shape") << ModifyBase;
    QTest::newRow("mirror") << Mirror;
    QTest::newRow("group") << Group;
}

// Every command is built after its edit, as the scene and the main window
// build them; undo must give back the stream from before, redo the one after.
void TestUndoCommands::undoRedoRestoresStream()
{
    QFETCH(Edit, edit);
    ZudDrawScene* s = scene();
    QGraphicsItem* a = m_editor->addRect(QRectF(10, 20, 100, 40));
    QGraphicsItem* b = m_editor->addRect(QRectF(200, 100, 60, 60));
    QGraphicsItem* line = addShape(s,
        new QFoldLineBasicItem(polyline({ { 0, 0 }, { 50, 10 }, { 80, 60 } })), QPointF(300, 50));
    auto* poly = new QPolygonBasicItem;
    poly->setPolygon(QPolygonF({ { 0, 0 }, { 40, 0 }, { 0, 30 } }));
    addShape(s, poly, QPointF(400, 200));
    // The four shapes went in without a command, so they belong to this snapshot: undo has to
    // return to this filled scene, not to an empty one.
    const QByteArray before = SceneFixture::sceneBytes(s);

    // QUndoStack::push calls redo at once. In the move, size, point and mirror cases the edit is
    // already done by then, so the first redo must not apply it again. The delete, group and two
    // modify cases leave the change to the command.
    switch (edit) {
    case Move: {
        // Read before moveBy and in the order of the item list, because the command gets two
        // parallel lists.
        const QList<QPointF> old = { a->pos(), b->pos() };
        a->moveBy(5, 7);
        b->moveBy(-3, 2);
        stack()->push(new MovesCommand(s, { a, b }, old));
        break;
    }
    case Resize: {
        // The size comes from the item's own rectangle, the corner from its rectangle in the
        // scene; the two are not in the same coordinates.
        const QSizeF oldSize = a->boundingRect().size();
        const QPointF oldTopLeft = a->sceneBoundingRect().topLeft();
        ItemHandle(a).setItemWidth(150);
        ItemHandle(a).setItemHeight(70);
        stack()->push(new SizeCommand(s, a, oldSize, oldTopLeft));
        break;
    }
    case SameSize: {
        // Both items go into the command although a is just the model: b changes from 60 by 60 to
        // a's size, and a's recorded size equals the one it keeps.
        const QList<QGraphicsItem*> items = { a, b };
        QList<QSizeF> sizes;
        QList<QPointF> tops;
        for (QGraphicsItem* item : items) {
            sizes.append(item->sceneBoundingRect().size());
            tops.append(item->sceneBoundingRect().topLeft());
        }
        ItemHandle(b).setItemWidth(a->sceneBoundingRect().width());
        ItemHandle(b).setItemHeight(a->sceneBoundingRect().height());
        stack()->push(new AlignCommand(s, items, sizes, tops));
        break;
    }
    case LinePoint: {
        auto* path = static_cast<QGraphicsPathItem*>(line);
        const QPainterPath old = path->path();
        // Writing to a copied QPainterPath detaches it, so old still holds (50, 10) at element 1
        // after moved gets (70, 30) there.
        QPainterPath moved = old;
        moved.setElementPositionAt(1, 70, 30);
        path->setPath(moved);
        stack()->push(new LineItemCommand(s, line, old, moved));
        break;
    }
    case PolygonPoint: {
        const QPolygonF old = poly->polygon();
        QPolygonF moved = old;
        // The third corner goes from (0, 30) to (10, 50). As with the path, old is a separate
        // value and keeps the first shape.
        moved[2] = QPointF(10, 50);
        poly->setPolygon(moved);
        stack()->push(new PolygonItemCommand(s, poly, old, moved));
        break;
    }
    case Delete:
        // DeleteCommand gets no item list: it takes the scene's selection when it is built, so the
        // selection has to be made first. A rectangle and a line are mixed here so that two item
        // types pass through it.
        m_editor->select({ a, line });
        stack()->push(new DeleteCommand(s));
        break;
    case Modify:
    case ModifyBase: {
        QGraphicsItem* copy = nullptr;
        copyItem(copy, a);
        QVERIFY(copy);
        ItemHandle(copy).setItemWidth(30);
        // The copy is put where the original lies, so the width of 30 is the difference this row
        // sets out to make.
        copy->setPos(a->pos());
        if (edit == Modify) {
            // The two commands start from different states. ModifyItemCommand is pushed with the
            // old item already out of the scene, ModifyBaseItemCommand while the old item is still
            // in it.
            s->removeSceneItem(a);
            stack()->push(new ModifyItemCommand(a, copy, s, QString()));
        } else {
            stack()->push(new ModifyBaseItemCommand(s, a, copy));
        }
        break;
    }
    case Mirror:
        m_editor->select({ poly });
        // The polygon is mirrored here and the command pushed afterwards. If the redo inside push
        // mirrored again, the shape would be back where it began and the check on after would
        // fail.
        QVERIFY(ZudDrawScene::mirrorItem(poly, 1));
        stack()->push(new mirrorCommand(s, 1, true));
        break;
    case Group:
        m_editor->select({ a, b });
        stack()->push(new groupCommand(s));
        break;
    }
    const QByteArray after = SceneFixture::sceneBytes(s);
    // Without this check a row whose edit did nothing would pass, as before and after would be the
    // same bytes.
    QVERIFY2(after != before, "the edit changed nothing");

    stack()->undo();
    QCOMPARE(SceneFixture::sceneBytes(s), before);
    stack()->redo();
    QCOMPARE(SceneFixture::sceneBytes(s), after);
    // The first undo follows a push, this one follows a real redo. It catches a command whose redo
    // leaves something behind that its undo does not take back.
    stack()->undo();
    QCOMPARE(SceneFixture::sceneBytes(s), before);
}

void TestUndoCommands::firstMoveRedoOnlyMarksModified()
{
    MainWindow* w = m_editor->window.get();
    QGraphicsItem* a = m_editor->addRect(QRectF(10, 20, 100, 40));
    const QPointF old = a->pos();
    a->setPos(50, 60);
    // Both flags are cleared after the move and before the push, so what is found set below was
    // set by the command.
    w->session().markSaved();
    w->session().setCompileResult(true);
    auto* command = new MovesCommand(scene(), { a }, { old });
    stack()->push(command);
    QCOMPARE(a->pos(), QPointF(50, 60));
    // The constructor gets just the old positions; the new ones are read from the items, so an
    // item must already be in its new place when the command is built.
    QCOMPARE(command->m_newPositions, QList<QPointF>({ QPointF(50, 60) }));
    QVERIFY(w->session().isModified());
    QVERIFY(w->session().needsCompile());
    // QUndoStack offers a new command to mergeWith when its id equals that of the last one and is
    // not -1. Moves do have such an id, and twoMovesAreTwoSteps checks that they stay separate all
    // the same.
    QCOMPARE(command->id(), 12345);
}

void TestUndoCommands::twoMovesAreTwoSteps()
{
    QGraphicsItem* a = m_editor->addRect(QRectF(0, 0, 10, 10));
    // The item goes from 0 to 10 to 20 and must come back as 20, 10, 0. Merged moves would leave a
    // count of 1 and jump from 20 straight to 0.
    a->setPos(10, 0);
    stack()->push(new MovesCommand(scene(), { a }, { QPointF(0, 0) }));
    a->setPos(20, 0);
    stack()->push(new MovesCommand(scene(), { a }, { QPointF(10, 0) }));
    QCOMPARE(stack()->count(), 2);
    stack()->undo();
    QCOMPARE(a->pos(), QPointF(10, 0));
    stack()->undo();
    QCOMPARE(a->pos(), QPointF(0, 0));
}

void TestUndoCommands::moveWithoutOldPositionsUndoesNothing()
{
    MainWindow* w = m_editor->window.get();
    QGraphicsItem* a = m_editor->addRect(QRectF(0, 0, 10, 10));
    a->setPos(30, 30);
    stack()->push(new MovesCommand(scene(), { a }, {}));
    // Marked saved after the push, since the redo inside push sets the modified flag. What is
    // tested is that an undo with no old positions changes neither the item nor the flag.
    w->session().markSaved();
    stack()->undo();
    QCOMPARE(a->pos(), QPointF(30, 30));
    QVERIFY(!w->session().isModified());
}

void TestUndoCommands::sameSizeLeavesModifiedFlag()
{
    MainWindow* w = m_editor->window.get();
    QGraphicsItem* a = m_editor->addRect(QRectF(0, 0, 50, 20));
    QGraphicsItem* b = m_editor->addRect(QRectF(100, 0, 30, 30));
    // c already has the size of a, so the command also holds an item that the edit leaves alone;
    // its rectangle must survive the undo unchanged.
    QGraphicsItem* c = m_editor->addRect(QRectF(200, 0, 50, 20));
    const QList<QGraphicsItem*> items = { a, b, c };
    QList<QSizeF> sizes;
    QList<QPointF> tops;
    for (QGraphicsItem* item : items) {
        sizes.append(item->sceneBoundingRect().size());
        tops.append(item->sceneBoundingRect().topLeft());
    }
    ItemHandle(b).setItemWidth(a->sceneBoundingRect().width());
    ItemHandle(b).setItemHeight(a->sceneBoundingRect().height());
    const QRectF cBefore = c->sceneBoundingRect();
    // Marked saved before the push, so the last check covers push, undo and redo together: unlike
    // MovesCommand, AlignCommand does not set the modified flag.
    w->session().markSaved();
    stack()->push(new AlignCommand(scene(), items, sizes, tops));
    stack()->undo();
    // Index 1 is b, which returns to the size it had when it was made 30 by 30.
    QCOMPARE(b->sceneBoundingRect().size(), sizes.at(1));
    QCOMPARE(c->sceneBoundingRect(), cBefore);
    stack()->redo();
    QCOMPARE(b->sceneBoundingRect().size(), a->sceneBoundingRect().size());
    QVERIFY(!w->session().isModified());
}

void TestUndoCommands::resizeReport_data()
{
    QTest::addColumn<QSizeF>("oldSize");
    // The number of commands expected on the stack: 0 when the reported old size is refused, 1
    // when it is taken.
    QTest::addColumn<int>("pushed");
    QTest::newRow("after rubber band") << QSizeF(-1, -1) << 0;
    // One negative side is enough for a refusal, even though the width of 10 is valid.
    QTest::newRow("negative height") << QSizeF(10, -1) << 0;
    // NaN compares false with every number, so a plain test for "less than 0" would let it
    // through. This row requires that it is refused like a negative size.
    QTest::newRow("not a number") << QSizeF(qQNaN(), 5) << 0;
    // Zero is the lower limit and still counts as a size, so a command is made.
    QTest::newRow("zero") << QSizeF(0, 0) << 1;
    QTest::newRow("real size") << QSizeF(40, 20) << 1;
}

void TestUndoCommands::resizeReport()
{
    QFETCH(QSizeF, oldSize);
    QFETCH(int, pushed);
    QGraphicsItem* a = m_editor->addRect(QRectF(0, 0, 50, 20));
    // The signal is emitted directly, without a resize, so the result depends on how the receiver
    // judges the old size.
    emit scene()->itemResize(scene(), a, oldSize, QPointF(0, 0));
    QCOMPARE(stack()->count(), pushed);
}

void TestUndoCommands::undoBringsEditedSceneBack()
{
    MainWindow* w = m_editor->window.get();
    ZudDrawScene* first = scene();
    QGraphicsItem* a = m_editor->addRect(QRectF(0, 0, 50, 20));
    a->setPos(5, 5);
    // The move goes through the signal the scene sends after a drag, and the count below shows
    // that its receiver made the command.
    emit first->itemsMoved(first, { a }, { QPointF(0, 0) });
    QCOMPARE(stack()->count(), 1);

    auto* other = new ZudDrawScene;
    other->m_name = first->m_name; // the same name must not fool the lookup
    w->session().scenes().append(other);
    // The current index and the view are both switched to the second scene, so that undo has to
    // bring back both. One stack serves the two scenes, and its last command belongs to the first.
    w->editor().setCurrentSceneIndex(1);
    w->showSceneInView(other);

    stack()->undo();
    QCOMPARE(a->pos(), QPointF(0, 0));
    QCOMPARE(w->editor().currentSceneIndex(), 0);
    QCOMPARE(w->parts().mainView->scene(), first);
}

void TestUndoCommands::mirrorUndoActsOnMirroredItem()
{
    MainWindow* w = m_editor->window.get();
    auto* p1 = new QPolygonBasicItem;
    p1->setPolygon(QPolygonF({ { 0, 0 }, { 10, 0 }, { 0, 10 } }));
    addShape(scene(), p1, QPointF(0, 0));
    auto* p2 = new QPolygonBasicItem;
    p2->setPolygon(QPolygonF({ { 0, 0 }, { 30, 0 }, { 0, 20 } }));
    addShape(scene(), p2, QPointF(100, 100));
    const QPolygonF original1 = p1->polygon();
    const QPolygonF original2 = p2->polygon();

    m_editor->select({ p1 });
    QVERIFY(ZudDrawScene::mirrorItem(p1, 1));
    stack()->push(new mirrorCommand(scene(), 1, true));
    // The triangle is 10 wide and each x becomes 10 - x, so the first corner goes from (0, 0) to
    // (10, 0). The value also shows that push did not mirror a second time.
    QCOMPARE(polygonOf(p1).at(0), QPointF(10, 0));

    // The selection moves to the other polygon before the undo. A command that looked up the
    // current selection would now turn p2 and leave p1 mirrored.
    m_editor->select({ p2 });
    w->session().markSaved();
    stack()->undo();
    QCOMPARE(polygonOf(p1), original1);
    QCOMPARE(polygonOf(p2), original2);
    // Marked saved just before the undo, so this shows that undoing a mirror leaves the modified
    // flag alone.
    QVERIFY(!w->session().isModified());
    stack()->redo();
    QCOMPARE(polygonOf(p1).at(0), QPointF(10, 0));
    QCOMPARE(polygonOf(p2), original2);
}

void TestUndoCommands::selectionFrameStaysOutOfCommands()
{
    QGraphicsItem* a = m_editor->addRect(QRectF(0, 0, 50, 20));
    QGraphicsItem* frame = m_editor->addRect(QRectF(-1, -1, 52, 22));
    // The commands know the selection frame by this name and leave it out; to the scene it is an
    // ordinary rectangle.
    frame->setData(ItemIds::NameKey, QStringLiteral("BOUNDRECT"));
    m_editor->select({ a, frame });

    // The frame comes first in the list on purpose: dropping it must also drop its old position,
    // or a would be paired with the frame's. The command is never pushed, so neither its redo nor
    // its undo runs.
    MovesCommand move(scene(), { frame, a }, { QPointF(0, 0), QPointF(0, 0) });
    QCOMPARE(move.m_items, QList<QGraphicsItem*>({ a }));
    QCOMPARE(move.m_oldPositions.size(), 1);

    auto* remove = new DeleteCommand(scene());
    QCOMPARE(remove->m_items, QList<QGraphicsItem*>({ a }));
    QCOMPARE(frame->scene(), scene());
    stack()->push(remove);
    stack()->undo();
    QCOMPARE(a->scene(), scene());
}

QGraphicsItem* TestUndoCommands::addCounted(const QRectF& rect, int* deaths)
{
    // The size goes into the rectangle and the corner into the item's position: (10, 10, 50, 20)
    // becomes a 50 by 20 rectangle starting at its own origin, placed at (10, 10).
    return addShape(
        scene(), new CountedRect(QRectF(QPointF(), rect.size()), deaths), rect.topLeft());
}

void TestUndoCommands::tableMoveUndoBringsSceneBack()
{
    MainWindow* w = m_editor->window.get();
    ZudDrawScene* first = scene();
    auto* control = new QItemGroup;
    control->addToGroup(new QRectBasicItem(QRectF(0, 0, 40, 20), nullptr));
    first->addSceneItem(control, -1);
    const QList<QRectF> before { QRectF(0, 0, 40, 20) };
    const QList<QRectF> after { QRectF(5, 0, 30, 20) };
    // The rectangles after the drag are passed ahead of those before it. Both lists have the same
    // type, so the compiler would not notice a swap.
    stack()->push(new tableMovedCommand(first, control, after, before, 1));

    auto* other = new ZudDrawScene;
    w->session().scenes().append(other);
    w->editor().setCurrentSceneIndex(1);
    w->showSceneInView(other);
    // Marked saved after the push, so the flag found below comes from the undo: this command does
    // set it, unlike the mirror and align commands.
    w->session().markSaved();
    stack()->undo();
    QVERIFY(w->session().isModified());
    QCOMPARE(w->editor().currentSceneIndex(), 0);
    QCOMPARE(w->parts().mainView->scene(), first);
}

void TestUndoCommands::commandsFreeItemsOutOfScene_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("undoIt");
    QTest::addColumn<int>("deaths"); // when the stack is emptied
    // A deleted item is out of the scene and held by the command alone, so it dies with it. In the
    // next row undo has put it back, and clearing the stack must leave it alive.
    QTest::newRow("delete") << "delete" << false << 1;
    QTest::newRow("delete undone") << "delete" << true << 0;
    QTest::newRow("cut") << "cut" << false << 1;
    QTest::newRow("add undone") << "add" << true << 1;
    QTest::newRow("add") << "add" << false << 0;
    // The old item and its copy both count their deaths. One of them is out of the scene whether
    // or not the edit is undone, so both modify rows expect 1.
    QTest::newRow("modify: the old item") << "modify" << false << 1;
    QTest::newRow("modify undone: the copy") << "modify" << true << 1;
    QTest::newRow("modify base") << "modifybase" << false << 1;
    // The group itself does not count deaths. The 0 says that freeing the undone group must not
    // take its former member along.
    QTest::newRow("group undone: the group") << "group" << true << 0;
}

// What a command took out of the scene goes when the command goes; what is
// in the scene stays with the scene.
void TestUndoCommands::commandsFreeItemsOutOfScene()
{
    QFETCH(QString, edit);
    QFETCH(bool, undoIt);
    QFETCH(int, deaths);
    int died = 0;
    QGraphicsItem* item = addCounted(QRectF(10, 10, 50, 20), &died);
    QGraphicsItem* other = m_editor->addRect(QRectF(100, 10, 50, 20));
    m_editor->select({ item });
    if (edit == "delete") {
        stack()->push(new DeleteCommand(scene()));
    } else if (edit == "cut") {
        // The cut command is pushed with the item already out of the scene; the add command below
        // gets an item that is already in it.
        scene()->removeSceneItem(item);
        stack()->push(new cutItemCommand(scene(), { item }, true));
    } else if (edit == "add") {
        stack()->push(new addItemToScence(scene(), item, true));
    } else if (edit == "modify" || edit == "modifybase") {
        QGraphicsItem* copy = new CountedRect(QRectF(0, 0, 50, 20), &died);
        if (edit == "modify") {
            scene()->removeSceneItem(item);
            stack()->push(new ModifyItemCommand(item, copy, scene(), QString()));
        } else {
            stack()->push(new ModifyBaseItemCommand(scene(), item, copy));
        }
    } else if (edit == "group") {
        m_editor->select({ item, other });
        stack()->push(new groupCommand(scene()));
    }
    if (undoIt)
        stack()->undo();
    // Neither the push nor the undo may destroy an item, since the command still needs it for the
    // next step.
    QCOMPARE(died, 0);
    stack()->clear();
    QCOMPARE(died, deaths);
    // The scene's own items go with the scene, once.
    int inScene = 0;
    // Counted while the scene still exists. QGraphicsScene::items also lists children, so an item
    // inside a group would be found too.
    const auto present = scene()->items();
    for (QGraphicsItem* left : present)
        inScene += dynamic_cast<CountedRect*>(left) ? 1 : 0;
    // Deleted here and not in cleanup, because the counter is a local variable and its final value
    // is checked next. After "modify", for example, 1 died with the stack and 1 is in the scene,
    // so 2 are expected.
    delete m_editor;
    m_editor = nullptr;
    QCOMPARE(died, deaths + inScene);
}

// Added, then grouped, then the group deleted: three commands hold the item,
// which goes once, with its group, when the last of them goes.
void TestUndoCommands::sharedItemFreedOnce()
{
    int died = 0;
    QGraphicsItem* a = addCounted(QRectF(10, 10, 50, 20), &died);
    QGraphicsItem* b = addCounted(QRectF(100, 10, 50, 20), &died);
    stack()->push(new addItemToScence(scene(), a, true));
    m_editor->select({ a, b });
    auto* grouping = new groupCommand(scene());
    stack()->push(grouping);
    // Read through the command, which the stack now owns and keeps. The pointer must not be used
    // after the clear below.
    QGraphicsItem* group = grouping->m_group;
    QCOMPARE(a->parentItem(), group);
    m_editor->select({ group });
    stack()->push(new DeleteCommand(scene()));
    QVERIFY(!group->scene());
    stack()->clear();
    // Two counted rectangles, two deaths. More would mean that two commands freed the same item,
    // fewer that one was left behind.
    QCOMPARE(died, 2);
}

void TestUndoCommands::deleteUndoRestoresStackingAndHandles()
{
    MainWindow* w = m_editor->window.get();
    QList<QGraphicsItem*> items;
    for (int i = 0; i < 3; ++i)
        items.append(m_editor->addRect(QRectF(i * 60, 0, 50, 20)));
    QList<qreal> z;
    for (QGraphicsItem* item : items)
        z.append(item->zValue());
    m_editor->select(items);
    scene()->updateSelectionHandles(false);
    // The pointer stays usable after the delete, because the command keeps the item alive and does
    // not destroy it.
    ZudDrawItemBase* base = ZudDrawScene::drawBase(items.first());
    QVERIFY(base && !base->m_handles.isEmpty());

    w->session().markSaved();
    stack()->push(new DeleteCommand(scene()));
    QVERIFY(w->session().isModified());
    for (QGraphicsItem* item : items)
        QVERIFY(!item->scene());
    // The handles are scene items of their own: they have to leave with their item and come back
    // with it on undo.
    QVERIFY(!base->m_handles.first()->scene());

    stack()->undo();
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i)->scene(), scene());
        QCOMPARE(items.at(i)->zValue(), z.at(i));
    }
    QCOMPARE(base->m_handles.first()->scene(), scene());
    stack()->redo();
    QVERIFY(!items.first()->scene());
}

void TestUndoCommands::modifySwapsSameObjects()
{
    QGraphicsItem* old = m_editor->addRect(QRectF(0, 0, 50, 20));
    m_editor->addRect(QRectF(100, 0, 50, 20));
    const qreal z = old->zValue();
    QGraphicsItem* edited = nullptr;
    copyItem(edited, old);
    QVERIFY(edited);
    scene()->removeSceneItem(old);
    // The command works with these two objects and makes no copies, so the checks below can follow
    // the same pointers through undo and redo.
    stack()->push(new ModifyItemCommand(old, edited, scene(), QString()));
    QCOMPARE(edited->scene(), scene());
    QVERIFY(!old->scene());
    // The copy was never given this height by the test; the command hands the old item's place in
    // the stacking order on to it.
    QCOMPARE(edited->zValue(), z);
    QVERIFY(edited->isSelected());
    stack()->undo();
    QCOMPARE(old->scene(), scene());
    QVERIFY(!edited->scene());
    QVERIFY(old->isSelected());
    QCOMPARE(old->zValue(), z);
    stack()->redo();
    QCOMPARE(edited->scene(), scene());
}

void TestUndoCommands::replaceUndoableTakesOldPosition()
{
    QGraphicsItem* old = m_editor->addRect(QRectF(0, 0, 50, 20));
    old->setPos(30, 40);
    QGraphicsItem* edited = nullptr;
    copyItem(edited, old);
    QVERIFY(edited);
    // The copy is moved to the origin, so the (30, 40) found later must come from the old item.
    edited->setPos(0, 0);
    const int before = stack()->count();
    // The old item is still in the scene here: this function removes it itself, where a direct
    // push of ModifyItemCommand has the caller do so first.
    replaceItemUndoable(old, edited, scene(), stack());
    QCOMPARE(stack()->count(), before + 1);
    QCOMPARE(edited->scene(), scene());
    QVERIFY(!old->scene());
    QCOMPARE(edited->pos(), QPointF(30, 40));
    stack()->undo();
    QCOMPARE(old->scene(), scene());
    QVERIFY(!edited->scene());
    // Nothing to swap: no command.
    replaceItemUndoable(old, nullptr, scene(), stack());
    QCOMPARE(stack()->count(), before + 1);
}

void TestUndoCommands::ctrlZDuringPlacementOnlyCancels()
{
    MainWindow* w = m_editor->window.get();
    QGraphicsItem* a = m_editor->addRect(QRectF(0, 0, 50, 20));
    a->setPos(40, 0);
    stack()->push(new MovesCommand(scene(), { a }, { QPointF(0, 0) }));
    ZudDrawTool::s_drawMode = ZudDrawTool::kPlaceMode;

    w->parts().undoAction->trigger();
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    // The index is the number of commands in effect, so 1 means nothing was undone. The count
    // would not show it, as an undone command stays on the stack for redo.
    QCOMPARE(stack()->index(), 1);
    QCOMPARE(a->pos(), QPointF(40, 0));

    w->parts().undoAction->trigger();
    QCOMPARE(stack()->index(), 0);
    QCOMPARE(a->pos(), QPointF(0, 0));
}

void TestUndoCommands::curvePointUndoDropsHelpers_data()
{
    QTest::addColumn<bool>("basic");
    QTest::newRow("curve") << false;
    QTest::newRow("basic curve") << true;
}

// The control point marker and the two guide lines of a curve point drag
// belong to the dragged path: undoing the drag takes them off the screen;
// the library curve keeps them.
void TestUndoCommands::curvePointUndoDropsHelpers()
{
    QFETCH(bool, basic);
    ZudDrawScene* s = scene();
    QPainterPath path(QPointF(0, 0));
    // The path has four elements: the start, two control points and the end. The first control
    // point lies on the start.
    path.cubicTo(QPointF(0, 0), QPointF(50, -40), QPointF(100, 0));
    QLineCircleItem* curve = basic ? new QLineCircleBasicItem : new QLineCircleItem;
    curve->setPath(path);
    addShape(s, curve, QPointF(100, 200));
    auto helpers = [s]() {
        int n = 0;
        const auto all = s->items();
        for (QGraphicsItem* item : all) {
            if (item->type() == ItemIds::LineTackerType || item->type() == ItemIds::LineExType)
                ++n;
        }
        return n;
    };
    const QPainterPath old = curve->path();
    curve->dragPoint(1, QPointF(160, 150), s, 1);
    curve->finishDrag();
    // One marker and two guide lines, for both kinds of curve; the difference comes with the undo,
    // which leaves 0 or 3.
    QCOMPARE(helpers(), 3);
    const QPainterPath moved = curve->path();
    QVERIFY(moved != old);
    stack()->push(new LineItemCommand(s, curve, old, moved));

    stack()->undo();
    QCOMPARE(curve->path(), old);
    QCOMPARE(helpers(), basic ? 3 : 0);
    stack()->redo();
    QCOMPARE(curve->path(), moved);
}

// A press on a part of a control drags the control. The bar of a bar chart
// is built anew whenever the chart shows a state (the status bar's state
// selector, the compile's pictures): the move undoes and redoes on the
// chart, not on the part it replaced.
void TestUndoCommands::dragByAControlPartThatIsRebuilt()
{
    ChartCommonAttr bar;
    bar.sBarColor = QStringLiteral("255+0+0");
    bar.sBackColor = QStringLiteral("200+200+200");
    ChartItem* chart = ChartShapes::buildBarItem(bar);
    // The chart is built directly and not placed through the editor, so the test sets the flags
    // that let the mouse select and move it.
    chart->setFlag(QGraphicsItem::ItemIsMovable, true);
    chart->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene()->addSceneItem(chart, -1);
    const QRectF place = chart->sceneBoundingRect();
    QGraphicsItem* part = scene()->itemAt(place.center(), QTransform());
    // Makes sure that the press lands on a child. If it hit the chart itself, the test would pass
    // without trying the case it is for.
    QVERIFY(part && part->parentItem() == chart);
    InteractFixture::Driver(scene()).drag(place.center(), place.center() + QPointF(40, 30));
    QCOMPARE(chart->sceneBoundingRect(), place.translated(40, 30));
    QVERIFY(stack()->canUndo());

    // This replaces the parts, so part must not be used from here on. Undo runs in state 1 and
    // redo after another rebuild in state 0.
    chart->setStateAndLanguage(1, 0);
    stack()->undo();
    QCOMPARE(chart->sceneBoundingRect(), place);
    chart->setStateAndLanguage(0, 0);
    stack()->redo();
    QCOMPARE(chart->sceneBoundingRect(), place.translated(40, 30));
}

QTEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
