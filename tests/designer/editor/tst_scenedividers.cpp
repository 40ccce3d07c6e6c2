// Divider and corner drags of table-like controls: which press starts one,
// how the line and the texts follow the pointer, and what the release
// leaves on the undo stack.
#include "app/mainwindow.h"
#include "editor/tablemovedcommand.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "tablecontrol_fixture.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <memory>

namespace {

// setSelected does nothing on an item that lacks the selectable flag, so the flags go first. The
// movable flag matters as well: a press starts no divider drag on a control that is not movable.
void select(FakeTableControl* control)
{
    control->setFlag(QGraphicsItem::ItemIsMovable, true);
    control->setFlag(QGraphicsItem::ItemIsSelectable, true);
    control->setSelected(true);
}

// An alarm-like control (0, 0, 200, 100) with column dividers at the given
// x positions and one title text "Text<n>" per column.
FakeTableControl* columns(ZudDrawScene& scene, int kind, const QList<qreal>& xs)
{
    // The control goes into the scene only once its lines and texts are built, and it is selected
    // last, because selecting is what makes it eligible for a drag. The scene deletes it with its
    // other items.
    auto* c = new FakeTableControl(kind);
    c->build(QRectF(0, 0, 200, 100), xs, {});
    // The control's own left and right edges close the list, so n dividers give n + 1 texts. For {
    // 100 } the edges are 0, 100, 200, which puts Text1 at 0..100 and Text2 at 100..200.
    QList<qreal> edges = QList<qreal> { 0 } + xs + QList<qreal> { 200 };
    for (int i = 0; i + 1 < edges.size(); ++i)
        c->addText(QStringLiteral("Text%1").arg(i + 1),
            QRectF(edges.at(i), 0, edges.at(i + 1) - edges.at(i), 20));
    scene.addSceneItem(c);
    select(c);
    return c;
}

// Stands in for a mouse press without a view or an event. dividerPress takes no argument, so
// m_pressPos has to be set before the call. Last and current move positions both start at the
// press point, so the first moveTo measures its direction from there.
void press(ZudDrawScene& scene, const QPointF& p)
{
    scene.m_pressPos = p;
    scene.dividerPress();
    scene.m_mousePressed = true;
    scene.m_lastMovePos = p;
    scene.m_movePos = p;
}

// The old position is shifted into m_lastMovePos before the new one is stored, because the drag
// depends on the direction of the pointer as well as on its place. Swapping the first two lines
// would make both positions equal and lose the direction.
void moveTo(ZudDrawScene& scene, const QPointF& p)
{
    scene.m_lastMovePos = scene.m_movePos;
    scene.m_movePos = p;
    scene.dividerDrag();
}

// Without a drag in progress this must change nothing, which several tests rely on when they
// release after a press that was turned down.
void release(ZudDrawScene& scene)
{
    scene.m_mousePressed = false;
    scene.dividerCommit();
}

// Measured in scene coordinates, so the result is comparable with the pointer positions whatever
// position or transform the item has inside its control.
qreal width(const QGraphicsItem* item)
{
    return item->sceneBoundingRect().width();
}

} // namespace

// Each test builds its own scene on the stack, while the main window and its undo stack are shared
// by the whole run. The scenes push their commands to that shared stack.
class TestSceneDividers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void pressStartsColumnDrag_data();
    void pressStartsColumnDrag();
    void noDragWithoutSoleMovableControl_data();
    void noDragWithoutSoleMovableControl();
    void handleTakesPrecedence();
    void twoColumnsFollowThePointer_data();
    void twoColumnsFollowThePointer();
    void tableMovesOnlyItsLine();
    void middleDividerStopsAtItsNeighbour();
    void leadingColumnMiddleDivider();
    void narrowControlKeepsItsLine_data();
    void narrowControlKeepsItsLine();
    void rowDividerSetsTitleHeight();
    void releasePushesOneUndoStep();
    void releaseWithoutMoveLeavesNoStep();
    void cornerDrag();

private:
    QTemporaryDir* m_home = nullptr;
    MainWindow* m_window = nullptr;
};

void TestSceneDividers::initTestCase()
{
    m_home = new QTemporaryDir;
    // Set before the window is constructed, so that anything it looks up through this variable
    // already points into the temporary directory.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    m_window = new MainWindow;
    FakeTableControl::registerKinds();
}

void TestSceneDividers::cleanupTestCase()
{
    FakeTableControl::unregisterKinds();
    // The window goes before the directory, since QTemporaryDir removes its folder when it is
    // destroyed.
    delete m_window;
    delete m_home;
}

void TestSceneDividers::init()
{
    // The tests compare absolute command counts and read command 0, so steps left by an earlier
    // test would spoil them.
    m_window->editor().undoStack()->clear();
}

void TestSceneDividers::pressStartsColumnDrag_data()
{
    QTest::addColumn<qreal>("x");
    QTest::addColumn<bool>("starts");
    // The divider at 100 must lie in [x - 2, x + 2).
    QTest::newRow("1.5 left of it") << 98.5 << true;
    // The range is half open. A press at 98 covers 96 up to but not including 100 and misses the
    // divider; the press at 102 in the next row covers 100 up to 104 and hits it.
    QTest::newRow("exactly 2 left of it") << 98.0 << false;
    QTest::newRow("exactly 2 right of it") << 102.0 << true;
    QTest::newRow("on it") << 100.0 << true;
    QTest::newRow("far from it") << 50.0 << false;
}

void TestSceneDividers::pressStartsColumnDrag()
{
    QFETCH(qreal, x);
    QFETCH(bool, starts);
    ZudDrawScene scene;
    FakeTableControl* c = columns(scene, ItemIds::KindAlarm, { 100 });
    // Confirms that the lines and texts do not enlarge the control, so the x values of the rows
    // can be read as scene positions.
    QCOMPARE(c->sceneBoundingRect(), QRectF(0, 0, 200, 100));
    press(scene, QPointF(x, 50));
    QCOMPARE(scene.m_dividerControl != nullptr, starts);
    QCOMPARE(scene.m_dividerLine == c->child("VLine1"), starts);
    // Mode 1 is a column drag and -1 is no drag.
    QCOMPARE(scene.m_dividerMode, starts ? 1 : -1);
    // The divider and text lists are filled by the press whether or not it hits, so both sizes are
    // expected in every row, also for the press at 50.
    QCOMPARE(scene.m_verticalDividers.size(), 1);
    QCOMPARE(scene.m_dividerTexts.size(), 2);
    // The control does not move while its divider is dragged.
    QCOMPARE(bool(c->flags() & QGraphicsItem::ItemIsMovable), !starts);
    // The rectangles of the children are recorded only when a drag starts.
    QCOMPARE(scene.m_pressChildRects.size(), starts ? c->childItems().size() : 0);
    // In the rows without a drag this also checks that a release alone leaves the control movable.
    release(scene);
    QVERIFY(c->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(!scene.m_dividerControl);
}

void TestSceneDividers::noDragWithoutSoleMovableControl_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("locked control") << "locked";
    QTest::newRow("two selected items") << "two";
    QTest::newRow("kind without dividers") << "kind";
}

void TestSceneDividers::noDragWithoutSoleMovableControl()
{
    QFETCH(QString, setup);
    ZudDrawScene scene;
    // Only the kind differs in the "kind" row; the geometry and the divider at 100 are the same,
    // so a missing drag can only come from the kind.
    FakeTableControl* c
        = columns(scene, setup == "kind" ? ItemIds::KindRecipeTable : ItemIds::KindAlarm, { 100 });
    if (setup == "locked")
        c->setFlag(QGraphicsItem::ItemIsMovable, false);
    if (setup == "two")
        select(columns(scene, ItemIds::KindAlarm, { 100 }));
    // Taken after the setup and before the press, so the comparison below covers both the press
    // and the move.
    const QRectF before = c->child("VLine1")->sceneBoundingRect();
    press(scene, QPointF(100, 50));
    QVERIFY(!scene.m_dividerControl);
    QVERIFY(!scene.m_dividerLine);
    moveTo(scene, QPointF(150, 50));
    QCOMPARE(c->child("VLine1")->sceneBoundingRect(), before);
    release(scene);
    // The release may give the movable flag back only if a press took it away. A locked control
    // must still be locked here.
    QCOMPARE(bool(c->flags() & QGraphicsItem::ItemIsMovable), setup != "locked");
    QCOMPARE(m_window->editor().undoStack()->count(), 0);
}

// The same kind of control does start a drag when pressed at (100, 50), as tableMovesOnlyItsLine
// shows. Only the y position differs here, so it is the handle that wins over the divider.
void TestSceneDividers::handleTakesPrecedence()
{
    ZudDrawScene scene;
    columns(scene, ItemIds::KindTable, { 100 });
    // The top-middle handle sits on the divider's upper end.
    press(scene, QPointF(100, 0));
    QVERIFY(!scene.m_dividerControl);
    QCOMPARE(scene.m_dividerMode, -1);
}

void TestSceneDividers::twoColumnsFollowThePointer_data()
{
    QTest::addColumn<qreal>("pointer");
    QTest::addColumn<qreal>("line");
    QTest::newRow("to the right") << 150.0 << 150.0;
    QTest::newRow("to the left") << 40.0 << 40.0;
    // The line keeps a margin of 10 to both edges of the control. With the control at 0..200 the
    // pointer at 230 is held at 200 - 10 = 190, and the pointer at 3 at 0 + 10 = 10.
    QTest::newRow("beyond the right margin") << 230.0 << 190.0;
    QTest::newRow("beyond the left margin") << 3.0 << 10.0;
}

void TestSceneDividers::twoColumnsFollowThePointer()
{
    QFETCH(qreal, pointer);
    QFETCH(qreal, line);
    ZudDrawScene scene;
    FakeTableControl* c = columns(scene, ItemIds::KindAlarm, { 100 });
    press(scene, QPointF(100, 50));
    moveTo(scene, QPointF(pointer, 50));
    QCOMPARE(sceneLeft(c->child("VLine1")), line);
    // The two texts stay joined at the line and together fill the control. For the pointer at 230
    // the line is at 190, so Text1 is 190 wide and Text2 is 200 - 190 = 10 wide.
    QCOMPARE(width(c->child("Text1")), line);
    QCOMPARE(sceneLeft(c->child("Text2")), line);
    QCOMPARE(width(c->child("Text2")), 200 - line);
    // The limited position is written back to the scene's move position, so the next move takes
    // its direction from the line and not from where the pointer really was.
    QCOMPARE(scene.m_movePos.x(), line);
}

void TestSceneDividers::tableMovesOnlyItsLine()
{
    ZudDrawScene scene;
    FakeTableControl* c = columns(scene, ItemIds::KindTable, { 100 });
    press(scene, QPointF(100, 50));
    moveTo(scene, QPointF(250, 50));
    // The margin applies to this kind too: 250 becomes 190. The texts, however, keep the split at
    // 100 that they were built with.
    QCOMPARE(sceneLeft(c->child("VLine1")), 190.0);
    QCOMPARE(width(c->child("Text1")), 100.0);
    QCOMPARE(sceneLeft(c->child("Text2")), 100.0);
}

void TestSceneDividers::middleDividerStopsAtItsNeighbour()
{
    ZudDrawScene scene;
    FakeTableControl* c = columns(scene, ItemIds::KindAlarm, { 60, 100, 140 });
    QGraphicsItem* line = c->child("VLine2");
    press(scene, QPointF(100, 50));
    QCOMPARE(scene.m_dividerLine, line);
    moveTo(scene, QPointF(120, 50));
    QCOMPARE(sceneLeft(line), 120.0);
    // Text2 starts at the divider at 60 and now ends at 120, hence 60 wide. Text3 runs from 120 to
    // the divider at 140, hence 20 wide.
    QCOMPARE(width(c->child("Text2")), 60.0);
    QCOMPARE(sceneLeft(c->child("Text3")), 120.0);
    QCOMPARE(width(c->child("Text3")), 20.0);
    // Past the neighbour minus the margin while still moving right: nothing.
    moveTo(scene, QPointF(135, 50));
    // The limit is 140 - 10 = 130, so both 135 and 145 are past it. The pointer moves right in
    // both steps, and the line stays at the last accepted place, 120, instead of going to 130.
    moveTo(scene, QPointF(145, 50));
    QCOMPARE(sceneLeft(line), 120.0);
    // Turning back: the line jumps to the limit.
    moveTo(scene, QPointF(144, 50));
    // 144 is still past the limit, but it is less than the last position, 145, so the pointer
    // counts as moving left and the line is set to 130. Text3 then keeps exactly the margin, 140 -
    // 130.
    QCOMPARE(sceneLeft(line), 130.0);
    QCOMPARE(width(c->child("Text3")), 10.0);
}

void TestSceneDividers::leadingColumnMiddleDivider()
{
    // A history alarm display with its leading column: the middle of three
    // dividers re-lays the first two titles.
    ZudDrawScene scene;
    auto* c = new FakeTableControl(ItemIds::KindHisAlarm);
    // Set before build and before the press, so the control already counts as one with a leading
    // column when its dividers are looked at.
    c->m_leading = true;
    c->build(QRectF(0, 0, 200, 100), { 40, 100, 150 }, {});
    // The leading column has a text of its own name, so the numbered titles start one column
    // later: the second divider lies between Text1 and Text2 here, and between Text2 and Text3 in
    // a control without that column.
    c->addText("NoText1", QRectF(0, 20, 40, 20));
    c->addText("Text1", QRectF(40, 0, 60, 20));
    c->addText("Text2", QRectF(100, 0, 50, 20));
    c->addText("Text3", QRectF(150, 0, 50, 20));
    scene.addSceneItem(c);
    select(c);
    press(scene, QPointF(100, 50));
    moveTo(scene, QPointF(110, 50));
    QCOMPARE(width(c->child("Text1")), 70.0); // x - P[0]
    QCOMPARE(sceneLeft(c->child("Text2")), 110.0);
    QCOMPARE(width(c->child("Text2")), 40.0); // P[2] - x
    // The last title does not touch the dragged divider and must keep both its width and its
    // place.
    QCOMPARE(width(c->child("Text3")), 50.0);
    QCOMPARE(sceneLeft(c->child("Text3")), 150.0);
}

void TestSceneDividers::narrowControlKeepsItsLine_data()
{
    QTest::addColumn<qreal>("pointer");
    // With a width of 16 the margins cross: the lowest allowed x is 10 and the highest is 16 - 10
    // = 6. No position satisfies both, so the line must stay at 8 wherever the pointer goes.
    QTest::newRow("between the margins") << 8.0;
    QTest::newRow("beyond the right edge") << 40.0;
    QTest::newRow("beyond the left edge") << -30.0;
}

void TestSceneDividers::narrowControlKeepsItsLine()
{
    QFETCH(qreal, pointer);
    ZudDrawScene scene;
    auto* c = new FakeTableControl(ItemIds::KindAlarm);
    c->build(QRectF(0, 0, 16, 100), { 8 }, {});
    c->addText("Text1", QRectF(0, 0, 8, 20));
    c->addText("Text2", QRectF(8, 0, 8, 20));
    scene.addSceneItem(c);
    select(c);
    press(scene, QPointF(8, 50));
    // The press itself still starts a drag; only the moves leave the line alone.
    QVERIFY(scene.m_dividerLine);
    moveTo(scene, QPointF(pointer, 50));
    QCOMPARE(sceneLeft(c->child("VLine1")), 8.0);
    QCOMPARE(width(c->child("Text1")), 8.0);
    QCOMPARE(sceneLeft(c->child("Text2")), 8.0);
}

void TestSceneDividers::rowDividerSetsTitleHeight()
{
    ZudDrawScene scene;
    auto* c = new FakeTableControl(ItemIds::KindHistoryData);
    c->build(QRectF(0, 0, 200, 100), { 100 }, { 20 });
    c->addText("Text1", QRectF(0, 0, 100, 20));
    c->addText("Text2", QRectF(100, 0, 100, 20));
    c->addText("DateText1", QRectF(0, 20, 200, 80));
    scene.addSceneItem(c);
    select(c);
    // One below the row line at 20 and 50 away from the column line at 100, so only the row line
    // is in reach.
    press(scene, QPointF(50, 21));
    QCOMPARE(scene.m_dividerMode, 2);
    moveTo(scene, QPointF(50, 30));
    QCOMPARE(sceneTop(c->child("HLine1")), 30.0);
    // The titles take the height from the control's top to the line, 30. The text below starts at
    // the line and keeps its bottom at 100, which leaves 100 - 30 = 70.
    QCOMPARE(c->child("Text1")->sceneBoundingRect().height(), 30.0);
    QCOMPARE(c->child("Text2")->sceneBoundingRect().height(), 30.0);
    QCOMPARE(sceneTop(c->child("DateText1")), 30.0);
    QCOMPARE(c->child("DateText1")->sceneBoundingRect().height(), 70.0);
}

void TestSceneDividers::releasePushesOneUndoStep()
{
    ZudDrawScene scene;
    FakeTableControl* c = columns(scene, ItemIds::KindAlarm, { 100 });
    const int children = c->childItems().size();
    press(scene, QPointF(100, 50));
    moveTo(scene, QPointF(120, 50));
    moveTo(scene, QPointF(150, 50));
    release(scene);
    // The moves change the items directly and push nothing. The release puts the whole drag into
    // one command.
    QCOMPARE(m_window->editor().undoStack()->count(), 1);
    const auto* command
        = dynamic_cast<const tableMovedCommand*>(m_window->editor().undoStack()->command(0));
    QVERIFY(command);
    // The command records every child of the control, also those the drag did not change, so both
    // lists have the same length as the child list.
    QCOMPARE(command->m_before.size(), children);
    QCOMPARE(command->m_after.size(), children);
    QCOMPARE(scene.m_dividerMode, -1);
    QVERIFY(!scene.m_dividerLine);
    QVERIFY(c->flags() & QGraphicsItem::ItemIsMovable);
    // The press marks the control for good.
    QCOMPARE(c->data(142).toInt(), 100);

    m_window->editor().undoStack()->undo();
    // The undo goes back to the state at the press, 100, and not to the place of the first move,
    // 120.
    QCOMPARE(sceneLeft(c->child("VLine1")), 100.0);
    QCOMPARE(width(c->child("Text1")), 100.0);
    QCOMPARE(sceneLeft(c->child("Text2")), 100.0);
    // QUndoStack::push has already run redo once while the items were in their final place, so
    // this is the second redo, now starting from the old geometry.
    m_window->editor().undoStack()->redo();
    QCOMPARE(sceneLeft(c->child("VLine1")), 150.0);
    QCOMPARE(width(c->child("Text1")), 150.0);
}

void TestSceneDividers::releaseWithoutMoveLeavesNoStep()
{
    ZudDrawScene scene;
    FakeTableControl* c = columns(scene, ItemIds::KindAlarm, { 100 });
    press(scene, QPointF(100, 50));
    release(scene);
    // A press followed by a release is a plain click. An empty command here would give the user an
    // undo step without visible effect.
    QCOMPARE(m_window->editor().undoStack()->count(), 0);
    QVERIFY(c->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(!scene.m_dividerControl);
}

void TestSceneDividers::cornerDrag()
{
    ZudDrawScene scene;
    auto* c = new FakeTableControl(ItemIds::KindAnimation);
    c->build(QRectF(0, 0, 200, 100), {}, {});
    // The corner drag works on a child group that carries this name. Its rectangle ends at (100,
    // 50), well inside the control's 200 by 100, so there is room to grow in both directions.
    auto* main = new QItemGroup;
    auto* area = bareRect(QRectF(0, 0, 100, 50));
    main->addToGroup(area);
    main->setData(ItemIds::NameKey, QStringLiteral("mMain"));
    c->addToGroup(main);
    scene.addSceneItem(c);
    select(c);

    // Within 4 of the corner on both axes, both ends included.
    press(scene, QPointF(104, 46));
    QCOMPARE(scene.m_cornerItem, main);
    QVERIFY(!(c->flags() & QGraphicsItem::ItemIsMovable));
    // The control has one direct child, the group; the rectangle inside the group is not recorded
    // separately.
    QCOMPARE(scene.m_pressChildRects.size(), 1);
    moveTo(scene, QPointF(150, 15)); // 15 below the top: below the minimum height
    // The two axes are handled apart: the width follows the pointer to 150 although the height is
    // refused and stays 50.
    QCOMPARE(main->sceneBoundingRect(), QRectF(0, 0, 150, 50));
    moveTo(scene, QPointF(160, 80));
    QCOMPARE(main->sceneBoundingRect(), QRectF(0, 0, 160, 80));
    moveTo(scene, QPointF(170, 130)); // beyond the control's bottom
    // 130 lies past the control's bottom at 100. The height keeps its last accepted value, 80, and
    // is not set to the limit.
    QCOMPARE(main->sceneBoundingRect().height(), 80.0);
    release(scene);
    QVERIFY(!scene.m_cornerItem);
    QVERIFY(c->flags() & QGraphicsItem::ItemIsMovable);
    // Three moves, one command, as with the dividers.
    QCOMPARE(m_window->editor().undoStack()->count(), 1);
    m_window->editor().undoStack()->undo();
    QCOMPARE(main->sceneBoundingRect(), QRectF(0, 0, 100, 50));

    // Too far from the corner: no drag.
    m_window->editor().undoStack()->clear();
    // The undo has put the corner back at (100, 50). The y distance of 4 is still in reach, so the
    // x distance of 4.5 alone must prevent the drag.
    press(scene, QPointF(104.5, 46));
    QVERIFY(!scene.m_cornerItem);
    release(scene);
}

// The class with Q_OBJECT lives in a .cpp, so the generated moc source has to be included after
// it; without that include its meta object would not be linked.
QTEST_MAIN(TestSceneDividers)
#include "tst_scenedividers.moc"
