// Mouse press, move and release of the scene, driven through its handlers.
#include "interact_fixture.h"

#include "editor/zuddrawscene.h"
#include "editor/zuddrawselecttool.h"
#include "editor/zuddrawtool.h"
#include "items/itemids.h"
#include "items/qarcbasicitem.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace InteractFixture;

// Each test builds shapes in a fresh scene, feeds it press, move and release through a Driver,
// then compares item geometry with what QSignalSpy caught. A gesture should end in one kind of
// report: itemsMoved for a shift, itemResize for a handle, lineItemDrag or polygonDrag for a
// single point. The draw mode, the select tool instance and the selection frame are reached
// through statics and not through the scene, so init() and cleanup() reset the draw mode around
// every test function and data row.
class TestSceneMouse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragReportsOneMoveWithOldPositions();
    void clickWithoutMovementReportsNothing();
    void handleDragResizesEachShape_data();
    void handleDragResizesEachShape();
    void linePointDragReportsPaths();
    void polygonPointDragReportsPolygons();
    void dropIsPulledBackInsideCanvas();
    void dropMovesOnlyMovableItems();
    void pictureBaseFollowsPressAndRelease();
    void selectionFrameStaysOutOfTheReport();
    void dragStateIsClearedOnEveryRelease();
    void otherButtonReleaseCreatesNoShape();
    void drawnRectangleCanBeSelectedAndMoved();
    void selectionKeepsTheUsersOrder();
    void clickOnMemberKeepsSelectionAndMarksReference();
    void guideShowsNeighbourTopWhileDraggingDown();
    void snapPullsOntoNeighbourEdge_data();
    void snapPullsOntoNeighbourEdge();

private:
    // Replaced in init(), so the raw item pointers held by a test are good only within that one
    // run.
    std::unique_ptr<ZudDrawScene> m_scene;
};

void TestSceneMouse::init()
{
    // Static state outlives the scene, so it has to be back at zero before the first press; a
    // leftover drawing mode would turn a drag meant to move an item into one that draws.
    ZudDrawTool::s_drawMode = 0;
    ZudDrawTool::s_drawing = 0;
    m_scene.reset(newScene());
}

void TestSceneMouse::cleanup()
{
    // Runs even when a failed QCOMPARE has returned early from the test, so the scene goes away
    // here in either case.
    m_scene.reset();
    // otherButtonReleaseCreatesNoShape() ends with mode 2 still set and relies on this line.
    ZudDrawTool::s_drawMode = 0;
}

// The press at (120, 120) lies well inside the rectangle, away from its corners and edges, so the
// gesture is a move and not a resize.
void TestSceneMouse::dragReportsOneMoveWithOldPositions()
{
    QRectItem* rect = addRect(m_scene.get(), QRectF(100, 100, 50, 40));
    rect->setSelected(true);
    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    QSignalSpy resized(m_scene.get(), &ZudDrawScene::itemResize);
    Driver d(m_scene.get());
    d.drag(QPointF(120, 120), QPointF(130, 120));

    // The rectangle keeps its geometry in item coordinates and starts at position (0, 0), so a
    // drag by (10, 0) shows up directly as pos().
    QCOMPARE(rect->pos(), QPointF(10, 0));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(resized.count(), 0);
    // Argument 1 holds the items and argument 2 their positions before the drag; the two lists run
    // in parallel, index by index.
    const auto items = moved.at(0).at(1).value<QList<QGraphicsItem*>>();
    const auto old = moved.at(0).at(2).value<QList<QPointF>>();
    QVERIFY(!items.isEmpty());
    QCOMPARE(items.size(), old.size());
    // The loop accepts a repeated entry but no foreign one: each item reported must be the
    // rectangle, paired with its starting position (0, 0).
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i), static_cast<QGraphicsItem*>(rect));
        QCOMPARE(old.at(i), QPointF(0, 0));
    }
}

// Press and release at one point, with no move between them, run both handlers on a selected item.
// Neither signal may fire, since nothing changed position or size.
void TestSceneMouse::clickWithoutMovementReportsNothing()
{
    QRectItem* rect = addRect(m_scene.get(), QRectF(100, 100, 50, 40));
    rect->setSelected(true);
    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    QSignalSpy resized(m_scene.get(), &ZudDrawScene::itemResize);
    Driver d(m_scene.get());
    d.press(QPointF(120, 120));
    d.release(QPointF(120, 120));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(resized.count(), 0);
}

// Types are stored as plain int because the test switches on them to construct the shape.
void TestSceneMouse::handleDragResizesEachShape_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("rectangle") << int(ItemIds::RectType);
    QTest::newRow("ellipse") << int(ItemIds::ElipseType);
    QTest::newRow("rounded rectangle") << int(ItemIds::RoundedRectType);
    QTest::newRow("arc") << int(ItemIds::ArcBasicType);
}

void TestSceneMouse::handleDragResizesEachShape()
{
    QFETCH(int, type);
    QGraphicsItem* item = nullptr;
    const QRectF start(100, 100, 60, 40);
    switch (type) {
    case ItemIds::RectType:
        item = new QRectItem(start, nullptr);
        break;
    case ItemIds::ElipseType:
        item = new QElipseItem(start, nullptr);
        break;
    case ItemIds::RoundedRectType: {
        auto* rounded = new QRoundedRect;
        rounded->setRect(start);
        item = rounded;
        break;
    }
    // The arc row has no case of its own and lands here; a new row added without a case would
    // silently test an arc again.
    default: {
        auto* arc = new QArcBasicItem;
        arc->setRect(start);
        item = arc;
        break;
    }
    }
    // These shapes are built directly and not through addRect(), so the flags that allow selecting
    // and dragging are set by hand.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_scene->addSceneItem(item, -1.0);
    item->setSelected(true);
    // Size and corner are read before the drag because the signal must carry the old values. They
    // come from the bounding rectangle and not from start, as the two need not be equal.
    const QSizeF oldSize = item->boundingRect().size();
    const QPointF oldTopLeft = item->sceneBoundingRect().topLeft();
    QRectF frame = item->sceneBoundingRect();
    // For an arc item the corner to grab is taken from its own rect() mapped to the scene, not
    // from the bounding rectangle.
    if (auto* arc = dynamic_cast<QArcItem*>(item))
        frame = arc->mapRectToScene(arc->rect());

    QSignalSpy resized(m_scene.get(), &ZudDrawScene::itemResize);
    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    Driver d(m_scene.get());
    const QPointF corner = frame.bottomRight();
    // The press has to hit the bottom right corner exactly: for a frame ending at (160, 140) the
    // drag goes from there to (190, 160).
    d.drag(corner, corner + QPointF(30, 20));

    QCOMPARE(ZudDrawSelectTool::instance()->m_mode, int(ZudDrawSelectTool::kIdle));
    // The check leaves slack: a frame 60 wide pulled by 30 ends near 90, and anything above 70
    // passes. The left edge must stay put within one unit, which tells a resize from a move.
    QVERIFY(item->sceneBoundingRect().width() > frame.width() + 10);
    QVERIFY(qAbs(item->sceneBoundingRect().left() - frame.left()) < 1.0);
    // A handle drag counts as a resize only; its signal carries the item, the old size and the old
    // scene top left in arguments 1 to 3.
    QCOMPARE(resized.count(), 1);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(resized.at(0).at(1).value<QGraphicsItem*>(), item);
    QCOMPARE(resized.at(0).at(2).toSizeF(), oldSize);
    QCOMPARE(resized.at(0).at(3).toPointF(), oldTopLeft);
}

// Pressing on the end point of a selected line drags that point alone. Element 0 of the path is
// the start and element 1 the end, so the checks look at element 1.
void TestSceneMouse::linePointDragReportsPaths()
{
    QPainterPath path(QPointF(100, 100));
    path.lineTo(200, 100);
    auto* line = new QLineItem(path, nullptr);
    line->setFlag(QGraphicsItem::ItemIsSelectable, true);
    line->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_scene->addSceneItem(line, -1.0);
    line->setSelected(true);

    QSignalSpy dragged(m_scene.get(), &ZudDrawScene::lineItemDrag);
    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    QSignalSpy resized(m_scene.get(), &ZudDrawScene::itemResize);
    Driver d(m_scene.get());
    d.drag(QPointF(200, 100), QPointF(220, 140));

    QCOMPARE(dragged.count(), 1);
    // Counts cannot be negative, so a zero sum proves that neither signal fired.
    QCOMPARE(moved.count() + resized.count(), 0);
    const auto before = dragged.at(0).at(2).value<QPainterPath>();
    const auto after = dragged.at(0).at(3).value<QPainterPath>();
    QCOMPARE(before.elementAt(1).x, 200.0);
    // Path coordinates equal scene coordinates here because the line was never given a position of
    // its own, so the drop point can be compared directly.
    QCOMPARE(QPointF(after.elementAt(1)), QPointF(220, 140));
    QCOMPARE(QPointF(line->path().elementAt(1)), QPointF(220, 140));
}

// The third vertex, index 2, is pulled 40 down. Arguments 2 and 3 of the signal hold the polygon
// before and after, and a point drag must not be reported as a move as well.
void TestSceneMouse::polygonPointDragReportsPolygons()
{
    auto* polygon = new QPolygonItem(QPolygonF({ { 100, 100 }, { 200, 100 }, { 150, 180 } }));
    polygon->setFlag(QGraphicsItem::ItemIsSelectable, true);
    polygon->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_scene->addSceneItem(polygon, -1.0);
    polygon->setSelected(true);

    QSignalSpy dragged(m_scene.get(), &ZudDrawScene::polygonDrag);
    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    Driver d(m_scene.get());
    d.drag(QPointF(150, 180), QPointF(150, 220));

    QCOMPARE(dragged.count(), 1);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(dragged.at(0).at(2).value<QPolygonF>().at(2), QPointF(150, 180));
    QCOMPARE(dragged.at(0).at(3).value<QPolygonF>().at(2), QPointF(150, 220));
}

void TestSceneMouse::dropIsPulledBackInsideCanvas()
{
    QRectItem* rect = addRect(m_scene.get(), QRectF(10, 100, 50, 40));
    rect->setSelected(true);
    Driver d(m_scene.get());
    // Dropped 30 units beyond the left edge: shifted right by exactly that.
    const double left = rect->sceneBoundingRect().left();
    // With a left edge at 10 the pointer goes from x 30 to -10, a shift of -40 that puts the edge
    // at -30; pulling back by 30 gives 0.
    d.drag(QPointF(30, 120), QPointF(30 - left - 30, 120));
    // The fuzzy comparison behind QCOMPARE leaves practically no slack next to zero, so the
    // correction has to come out exact.
    QCOMPARE(rect->sceneBoundingRect().left(), 0.0);
}

// Both items are selected, but only one may move. The drag by -30 would put the left edge of the
// movable one near -20, so the pull back runs too, and it must leave the locked item alone as
// well.
void TestSceneMouse::dropMovesOnlyMovableItems()
{
    QRectItem* movable = addRect(m_scene.get(), QRectF(10, 100, 50, 40));
    QRectItem* locked = addRect(m_scene.get(), QRectF(300, 300, 50, 40));
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    locked->setSelected(true);
    movable->setSelected(true);
    Driver d(m_scene.get());
    d.drag(QPointF(30, 120), QPointF(0, 120));
    // The locked rectangle has its geometry at (300, 300) but its position at (0, 0), so an
    // untouched item still reads (0, 0).
    QCOMPARE(locked->pos(), QPointF(0, 0));
    QVERIFY(movable->sceneBoundingRect().left() >= 0.0);
}

// A control's picture scales from the rectangle it had at the last press or
// release; without them it would jump back to where it was made.
void TestSceneMouse::pictureBaseFollowsPressAndRelease()
{
    QPixmap red(10, 10);
    red.fill(Qt::red);
    auto* picture = new QPixmapItem(red, QSize(40, 20));
    picture->setPos(100, 100);
    auto* control = new QItemGroup;
    control->addToGroup(picture);
    control->setFlag(QGraphicsItem::ItemIsMovable, true);
    control->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_scene->addSceneItem(control);
    // Before any press the base is just the size given at construction, placed at the origin.
    QCOMPARE(picture->m_baseRect, QRectF(0, 0, 40, 20));

    Driver d(m_scene.get());
    // The press hits empty canvas, far from the control; the base is still refreshed, now to the
    // picture's scene rectangle.
    d.press(QPointF(500, 400));
    QCOMPARE(picture->m_baseRect, QRectF(100, 100, 40, 20));
    // Moving the control between press and release shows that the release takes a base of its own:
    // x goes from 100 to 105.
    control->setPos(5, 0);
    d.release(QPointF(500, 400));
    QCOMPARE(picture->m_baseRect, QRectF(105, 100, 40, 20));

    control->setSelected(true);
    // The picture now spans x 105 to 145, so the press at 120 hits it, and the drag by 50 brings
    // its left edge to 155.
    d.drag(QPointF(120, 110), QPointF(170, 110));
    QCOMPARE(picture->sceneBoundingRect(), QRectF(155, 100, 40, 20));
    QCOMPARE(picture->m_baseRect, picture->sceneBoundingRect());
    // Doubling the width must work from the base taken at the last release: 40 becomes 80 and the
    // top left stays at (155, 100). A base left over from an earlier place would move the picture
    // as well.
    ZudDrawSelectTool::instance()->scaleItem(control, control->sceneBoundingRect(), 2, 1, 5);
    QCOMPARE(picture->sceneBoundingRect(), QRectF(155, 100, 80, 20));
}

void TestSceneMouse::selectionFrameStaysOutOfTheReport()
{
    QRectItem* a = addRect(m_scene.get(), QRectF(100, 100, 50, 40));
    QRectItem* b = addRect(m_scene.get(), QRectF(300, 100, 50, 40));
    a->setSelected(true);
    b->setSelected(true);
    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    Driver d(m_scene.get());
    // The frame around a multiple selection exists only between press and release, so it must be
    // examined before the release.
    d.press(QPointF(120, 120));
    QVERIFY(ZudDrawScene::s_selectionFrame);
    QGraphicsItem* frame = ZudDrawScene::s_selectionFrame;
    // A selectable frame could enter the selection, and from there the list of moved items.
    QVERIFY(!(frame->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!m_scene->m_pressSelection.contains(frame));
    const QPointF frameStart = frame->pos();
    d.move(QPointF(140, 130));
    // The frame follows the pointer by the same (20, 10) as the items it surrounds.
    QCOMPARE(frame->pos(), frameStart + QPointF(20, 10));
    d.release(QPointF(140, 130));
    // The static pointer is cleared by the release, so the local copy in frame is not used after
    // this point.
    QVERIFY(!ZudDrawScene::s_selectionFrame);
    QCOMPARE(moved.count(), 1);
    const auto items = moved.at(0).at(1).value<QList<QGraphicsItem*>>();
    for (QGraphicsItem* item : items)
        QVERIFY(item == a || item == b);
    QCOMPARE(a->pos(), QPointF(20, 10));
    QCOMPARE(b->pos(), QPointF(20, 10));
}

// Two endings are tried: a right button release with no movement, then a normal drag. Both must
// clear the pressed flag, as a flag left set would make later pointer moves look like a drag.
void TestSceneMouse::dragStateIsClearedOnEveryRelease()
{
    QRectItem* rect = addRect(m_scene.get(), QRectF(100, 100, 50, 40));
    rect->setSelected(true);
    Driver d(m_scene.get());
    d.press(QPointF(120, 120));
    QVERIFY(m_scene->m_mousePressed);
    d.release(QPointF(120, 120), Qt::RightButton);
    QVERIFY(!m_scene->m_mousePressed);
    QCOMPARE(ZudDrawSelectTool::instance()->m_mode, int(ZudDrawSelectTool::kIdle));

    d.press(QPointF(120, 120));
    d.move(QPointF(125, 125));
    d.release(QPointF(125, 125));
    QVERIFY(!m_scene->m_mousePressed);
    QVERIFY(m_scene->m_pressSelection.isEmpty());
    // Handle 0 means that no handle is held, so the next press starts without one.
    QCOMPARE(ZudDrawSelectTool::instance()->m_handle, 0);
}

void TestSceneMouse::otherButtonReleaseCreatesNoShape()
{
    Driver d(m_scene.get());
    // A plain click in mode 0 comes first, so the count taken below already includes whatever a
    // click might add.
    d.press(QPointF(50, 50));
    d.release(QPointF(50, 50));
    const int before = m_scene->topLevelItems().size();
    // Mode 2 is the one in which drawnRectangleCanBeSelectedAndMoved() draws a rectangle; here a
    // release arrives without a press before it and must not finish a shape.
    ZudDrawTool::s_drawMode = 2;
    // A right release below the scene rectangle is not the context menu's.
    d.release(QPointF(900, 600), Qt::RightButton);
    QCOMPARE(m_scene->topLevelItems().size(), before);
}

void TestSceneMouse::drawnRectangleCanBeSelectedAndMoved()
{
    Driver d(m_scene.get());
    ZudDrawTool::s_drawMode = 2;
    d.drag(QPointF(100, 100), QPointF(200, 160));
    // Drawing one shape returns the mode to 0; without that the second drag below would draw
    // another rectangle instead of moving this one.
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    const auto tops = m_scene->topLevelItems();
    QCOMPARE(tops.size(), 1);
    QGraphicsItem* shape = tops.first();
    QCOMPARE(shape->type(), int(ItemIds::RectBasicType));
    QVERIFY(shape->isSelected());

    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    // The press hits the middle of the drawn shape, clear of its handles. The final position (20,
    // 20) also shows that the shape was created at (0, 0) with its place held in its geometry.
    d.drag(QPointF(150, 130), QPointF(170, 150));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(shape->pos(), QPointF(20, 20));
}

// QGraphicsScene::selectedItems() promises no order, so the scene tracks its own. Selecting b, c,
// a differs from the order of creation, which keeps the two from being confused.
void TestSceneMouse::selectionKeepsTheUsersOrder()
{
    QRectItem* a = addRect(m_scene.get(), QRectF(100, 100, 50, 40));
    QRectItem* b = addRect(m_scene.get(), QRectF(300, 100, 50, 40));
    QRectItem* c = addRect(m_scene.get(), QRectF(500, 100, 50, 40));
    b->setSelected(true);
    c->setSelected(true);
    a->setSelected(true);
    QCOMPARE(m_scene->orderedSelectedItems(), (QList<QGraphicsItem*> { b, c, a }));
    // Removing one from the middle must keep the order of the rest.
    c->setSelected(false);
    QCOMPARE(m_scene->orderedSelectedItems(), (QList<QGraphicsItem*> { b, a }));
    // Deleting an item takes it out of its scene, and the ordered list must drop the pointer too
    // or it would dangle.
    delete b;
    QCOMPARE(m_scene->orderedSelectedItems(), (QList<QGraphicsItem*> { a }));
}

// Stock Qt handling of a click without a modifier leaves only the clicked item selected. Here a
// click on a member of a multiple selection keeps all three and makes the clicked one the
// reference.
void TestSceneMouse::clickOnMemberKeepsSelectionAndMarksReference()
{
    QRectItem* a = addRect(m_scene.get(), QRectF(100, 100, 50, 40));
    QRectItem* b = addRect(m_scene.get(), QRectF(300, 100, 50, 40));
    QRectItem* c = addRect(m_scene.get(), QRectF(500, 100, 50, 40));
    for (QRectItem* item : { a, b, c })
        item->setSelected(true);
    Driver d(m_scene.get());
    d.press(QPointF(320, 120));
    d.release(QPointF(320, 120));
    QVERIFY(a->isSelected() && b->isSelected() && c->isSelected());
    QVERIFY(m_scene->isReferenceItem(b));
    QVERIFY(!m_scene->isReferenceItem(a));
    QCOMPARE(m_scene->m_referenceItem, static_cast<QGraphicsItem*>(b));
}

void TestSceneMouse::guideShowsNeighbourTopWhileDraggingDown()
{
    QRectItem* moving = addRect(m_scene.get(), QRectF(100, 100, 50, 40));
    QRectItem* other = addRect(m_scene.get(), QRectF(400, 110, 50, 40));
    moving->setSelected(true);
    Driver d(m_scene.get());
    d.press(QPointF(120, 120));
    d.move(QPointF(120, 121));
    // After two steps the moving top is at about 102 and the other at 110, a gap of 8. A count of
    // one after two moves also shows that guides are replaced and do not pile up.
    d.move(QPointF(120, 122));
    // The moving top lies above the other's top by less than 15: one guide.
    QCOMPARE(m_scene->m_dragPreviewItems.size(), 1);
    const QRectF guide = m_scene->m_dragPreviewItems.first()->sceneBoundingRect();
    // The middle of the guide is compared because the guide has a thickness of its own; the
    // tolerance of 1.5 covers that and the pen margin.
    QVERIFY(qAbs(guide.center().y() - other->sceneBoundingRect().top()) < 1.5);
    d.release(QPointF(120, 122));
    QVERIFY(m_scene->m_dragPreviewItems.isEmpty());
}

// Only the sign and axis of lastMove matter in these rows: they decide which way and along which
// axis the selection may snap.
void TestSceneMouse::snapPullsOntoNeighbourEdge_data()
{
    QTest::addColumn<QPointF>("lastMove");
    QTest::addColumn<QRectF>("neighbour");
    QTest::addColumn<QPointF>("expectedShift");
    // The moving item covers (100, 100)-(150, 140) before the snap.
    QTest::newRow("up onto a top 10 above")
        << QPointF(0, -1) << QRectF(300, 90, 40, 40) << QPointF(0, -10);
    // A gap of exactly 15 is already too far, so the limit is exclusive; the row above snaps over
    // 10.
    QTest::newRow("up, 15 away stays")
        << QPointF(0, -1) << QRectF(300, 85, 40, 40) << QPointF(0, 0);
    QTest::newRow("down onto a top 3 below")
        << QPointF(0, 1) << QRectF(300, 103, 40, 40) << QPointF(0, 3);
    // The neighbour's top is only 3 away, as in the row before, but the pointer moved sideways,
    // and its left edge at 300 is far out of reach.
    QTest::newRow("horizontal move, no vertical snap")
        << QPointF(1, 0) << QRectF(300, 103, 40, 40) << QPointF(0, 0);
    // The neighbour spans x 106 to 146. Its left edge is 6 ahead of the moving left edge at 100,
    // so the shift is +6, although the right edges, 150 and 146, are only 4 apart against the
    // direction of travel.
    QTest::newRow("right onto a left 6 further")
        << QPointF(1, 0) << QRectF(106, 300, 40, 40) << QPointF(6, 0);
}

void TestSceneMouse::snapPullsOntoNeighbourEdge()
{
    QFETCH(QPointF, lastMove);
    QFETCH(QRectF, neighbour);
    QFETCH(QPointF, expectedShift);
    auto* moving = new QRectItem(QRectF(0, 0, 50, 40), nullptr);
    // Without a pen the bounding rectangle equals the geometry, so the edges lie on the whole
    // numbers used in the rows.
    moving->setPen(Qt::NoPen);
    moving->setFlag(QGraphicsItem::ItemIsSelectable, true);
    moving->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_scene->addSceneItem(moving, -1.0);
    moving->setPos(100, 100);
    auto* other = new QRectItem(QRectF(0, 0, neighbour.width(), neighbour.height()), nullptr);
    other->setPen(Qt::NoPen);
    m_scene->addSceneItem(other, -1.0);
    other->setPos(neighbour.topLeft());
    moving->setSelected(true);
    // snapSelection() is called directly, with no mouse events, so the two positions it derives
    // the direction from are set by hand. The difference between them is lastMove, for example (0,
    // -1) for up.
    m_scene->m_lastMovePos = QPointF(200, 200);
    m_scene->m_movePos = QPointF(200, 200) + lastMove;
    // Only the moving item is selected; the other one in the list serves as the neighbour to snap
    // to.
    m_scene->snapSelection(m_scene->topLevelItems());
    QCOMPARE(moving->pos(), QPointF(100, 100) + expectedShift);
}

QTEST_MAIN(TestSceneMouse)
#include "tst_scenemouse.moc"
