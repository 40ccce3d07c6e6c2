// The scene's keyboard: arrow nudges, Shift resizes, Tab stepping, cancels.
#include "interact_fixture.h"

#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/itemids.h"
#include "items/qrectitem.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace InteractFixture;

// A fresh scene is made for each test. The draw mode is static and outlives the scenes, so it has
// to be reset separately.
class TestSceneKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arrowMovesOneUnitAndReportsOnce_data();
    void arrowMovesOneUnitAndReportsOnce();
    void selectionAtTopEdgeDoesNotMoveUp();
    void lockedItemStaysButCountsForTheLimit();
    void shiftArrowResizesWithoutReport();
    void tabStepsThroughItems();
    void escapeEndsPlacementWait();
    void ctrlZCancelsTheDrawingTool();

private:
    std::unique_ptr<ZudDrawScene> m_scene;
};

void TestSceneKeyboard::init()
{
    // Cleared before the scene exists, so the new scene starts in the plain selection state with
    // no drawing tool active.
    ZudDrawTool::s_drawMode = 0;
    m_scene.reset(newScene());
}

void TestSceneKeyboard::cleanup()
{
    // The scene is destroyed while the mode is still as the test left it; the reset then keeps
    // that mode from reaching the next test.
    m_scene.reset();
    ZudDrawTool::s_drawMode = 0;
}

void TestSceneKeyboard::arrowMovesOneUnitAndReportsOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << QPointF(1, 0);
    QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << QPointF(-1, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier) << QPointF(0, -1);
    QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << QPointF(0, 1);
    QTest::newRow("alt+left moves too")
        << int(Qt::Key_Left) << int(Qt::AltModifier) << QPointF(-1, 0);
}

void TestSceneKeyboard::arrowMovesOneUnitAndReportsOnce()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPointF, expected);
    // The offset of 10 is part of the rectangle and pos() stays (0, 0), so the expected values are
    // plain steps. It also leaves room at the left and top edges, where a step would otherwise be
    // held back.
    QRectItem* rect = addRect(m_scene.get(), QRectF(10, 10, 50, 40));
    rect->setSelected(true);
    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    Driver d(m_scene.get());
    d.key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(rect->pos(), expected);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(1).value<QList<QGraphicsItem*>>(), (QList<QGraphicsItem*> { rect }));
    // The signal carries the positions from before the move, in the same order as the items. An
    // undo needs these, since the items already stand at their new place.
    QCOMPARE(moved.at(0).at(2).value<QList<QPointF>>(), (QList<QPointF> { QPointF(0, 0) }));
}

void TestSceneKeyboard::selectionAtTopEdgeDoesNotMoveUp()
{
    auto* rect = new QRectItem(QRectF(0, 0, 50, 40), nullptr);
    // Without a pen the bounding rectangle is exactly 50 by 40. An outline would reach half its
    // width above y = 0 and blur the edge case.
    rect->setPen(Qt::NoPen);
    rect->setFlag(QGraphicsItem::ItemIsSelectable, true);
    rect->setFlag(QGraphicsItem::ItemIsMovable, true);
    m_scene->addSceneItem(rect, -1.0);
    // Only the top edge is touched; x = 100 keeps the left edge out of play.
    rect->setPos(100, 0);
    rect->setSelected(true);
    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    Driver d(m_scene.get());
    d.key(Qt::Key_Up);
    QCOMPARE(rect->pos(), QPointF(100, 0));
    // A nudge that moves nothing must not be reported either.
    QCOMPARE(moved.count(), 0);
}

void TestSceneKeyboard::lockedItemStaysButCountsForTheLimit()
{
    QRectItem* movable = addRect(m_scene.get(), QRectF(100, 100, 50, 40));
    auto* locked = new QRectItem(QRectF(0, 0, 50, 40), nullptr);
    locked->setPen(Qt::NoPen);
    locked->setFlag(QGraphicsItem::ItemIsSelectable, true);
    locked->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_scene->addSceneItem(locked, -1.0);
    movable->setSelected(true);
    locked->setSelected(true);
    Driver d(m_scene.get());
    // The locked item sits on the left edge: nothing moves left.
    d.key(Qt::Key_Left);
    // The movable item has 100 units of room on its left, yet it stays: the limit is taken from
    // the whole selection, including items that cannot move themselves.
    QCOMPARE(movable->pos(), QPointF(0, 0));
    locked->setPos(10, 10);
    d.key(Qt::Key_Left);
    QCOMPARE(movable->pos(), QPointF(-1, 0));
    // With the locked item at x = 10 the selection has room, so the movable one steps left while
    // the locked one still keeps its place.
    QCOMPARE(locked->pos(), QPointF(10, 10));
}

void TestSceneKeyboard::shiftArrowResizesWithoutReport()
{
    QRectItem* rect = addRect(m_scene.get(), QRectF(100, 100, 50, 40));
    auto* fixed = addRect(m_scene.get(), QRectF(300, 100, 50, 40));
    // This code excludes the item from the resize, although it is selected and movable like the
    // other one.
    fixed->setData(ItemIds::CodeKey, 120);
    rect->setSelected(true);
    fixed->setSelected(true);
    const double width = rect->sceneBoundingRect().width();
    const QRectF fixedBefore = fixed->sceneBoundingRect();
    QSignalSpy moved(m_scene.get(), &ZudDrawScene::itemsMoved);
    QSignalSpy resized(m_scene.get(), &ZudDrawScene::itemResize);
    Driver d(m_scene.get());
    d.key(Qt::Key_Right, Qt::ShiftModifier);
    // Compared with the measured width and not with 50, since the scene bounding rectangle may
    // include an outline.
    QCOMPARE(rect->sceneBoundingRect().width(), width + 1);
    QCOMPARE(fixed->sceneBoundingRect(), fixedBefore);
    // Neither signal is sent for the resize, so listeners that record moves or resizes hear
    // nothing of it.
    QCOMPARE(moved.count(), 0);
    QCOMPARE(resized.count(), 0);
}

void TestSceneKeyboard::tabStepsThroughItems()
{
    QRectItem* a = addRect(m_scene.get(), QRectF(10, 10, 20, 20));
    addRect(m_scene.get(), QRectF(50, 10, 20, 20));
    addRect(m_scene.get(), QRectF(90, 10, 20, 20));
    // The list begins with the topmost item. New items are stacked on top, so the first rectangle
    // added comes last, which the check further down confirms.
    const auto tops = m_scene->topLevelItems();
    Driver d(m_scene.get());
    d.key(Qt::Key_Tab);
    QCOMPARE(m_scene->selectedItems(), (QList<QGraphicsItem*> { tops.at(0) }));
    d.key(Qt::Key_Tab);
    QCOMPARE(m_scene->selectedItems(), (QList<QGraphicsItem*> { tops.at(1) }));
    d.key(Qt::Key_Tab);
    // The third Tab selects the last entry and the fourth wraps round to the first. With a single
    // item selected, each Tab replaces the selection.
    d.key(Qt::Key_Tab);
    QCOMPARE(m_scene->selectedItems(), (QList<QGraphicsItem*> { tops.at(0) }));
    // With two selected, Tab adds the topmost item to them.
    QCOMPARE(tops.last(), static_cast<QGraphicsItem*>(a));
    m_scene->clearSelection();
    a->setSelected(true);
    // The first entry is the one left out here, so Tab brings the selection to all three items.
    tops.at(1)->setSelected(true);
    d.key(Qt::Key_Tab);
    QCOMPARE(m_scene->selectedItems().size(), 3);
}

void TestSceneKeyboard::escapeEndsPlacementWait()
{
    ZudDrawTool::s_drawMode = ZudDrawTool::kPlaceMode;
    Driver d(m_scene.get());
    d.key(Qt::Key_Escape);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    // Ending the wait must not place the item that was waited for.
    QVERIFY(m_scene->topLevelItems().isEmpty());
}

void TestSceneKeyboard::ctrlZCancelsTheDrawingTool()
{
    Driver d(m_scene.get());
    ZudDrawTool::s_drawMode = 2;
    d.press(QPointF(10, 10));
    d.move(QPointF(60, 60));
    QVERIFY(ZudDrawTool::findTool(2)->m_rubberBand);
    // Sent while the button is still down, in the middle of the drag. Both the mode and the tool's
    // rubber band have to be gone at once, without waiting for the release.
    d.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QVERIFY(!ZudDrawTool::findTool(2)->m_rubberBand);
    // The release arrives after the cancel and must be harmless: the mode is 0 by now, so no shape
    // is created.
    d.release(QPointF(60, 60));
    QVERIFY(m_scene->topLevelItems().isEmpty());
}

QTEST_MAIN(TestSceneKeyboard)
#include "tst_scenekeyboard.moc"
