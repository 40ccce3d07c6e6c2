// The resize engine: points scaled about the anchor corner and a control's
// children scaled child by child.
#include "editor/zuddrawscene.h"
#include "editor/zuddrawselecttool.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"

#include <QtTest>

// Checks the arithmetic of resizing: a point, a child or a nested child keeps its scaled distance
// from the corner that stays in place. A data function supplies the rows that the test of the same
// name fetches, and the scaling tests build a control in a scene of their own and compare scene
// coordinates after one call. The static helpers are called directly, while scaleItem and
// flipHandle go through the one shared tool instance, so the flip test sets its handle number for
// each row and puts it back to 0.
class TestResizeEngine : public QObject
{
    Q_OBJECT

private slots:
    void scaledHandlePoint_data();
    void scaledHandlePoint();
    void childScaledAboutAnchor_data();
    void childScaledAboutAnchor();
    void nestedControlKeepsRelativePlace();
    void lineChildPointsFollow();
    void flipHandleRenumbers_data();
    void flipHandleRenumbers();
    void maxChildLineWidthCountsShapesOnly();
};

// The anchor number names the corner that stays: 1 top left, 3 top right, 5 bottom right, 7 bottom
// left. With anchor 5 the point lies 20 from the corner at 40, half of that is 10, so it lands on
// 30. A number that is no corner gives (0, 0).
void TestResizeEngine::scaledHandlePoint_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QPointF>("expected");
    // P = (20, 20), R = (0, 0, 40, 40), sx = sy = 0.5.
    QTest::newRow("anchor 5") << 5 << QPointF(30, 30);
    QTest::newRow("anchor 1") << 1 << QPointF(10, 10);
    QTest::newRow("anchor 3") << 3 << QPointF(30, 10);
    QTest::newRow("anchor 7") << 7 << QPointF(10, 30);
    QTest::newRow("other") << 2 << QPointF(0, 0);
}

void TestResizeEngine::scaledHandlePoint()
{
    QFETCH(int, anchor);
    QFETCH(QPointF, expected);
    QCOMPARE(ZudDrawSelectTool::scaledHandlePoint(
                 anchor, QPointF(20, 20), QRectF(0, 0, 40, 40), 0.5, 0.5),
        expected);
}

namespace {

// A control with one rectangle child on rect, without a pen so that the
// rectangle is exactly the child's scene rectangle.
QItemGroup* controlWithRect(ZudDrawScene& scene, const QRectF& rect, QRectItem** child)
{
    auto* group = new QItemGroup;
    auto* r = new QRectItem(rect, nullptr);
    // A pen of width 0 adds no margin to the bounding box, so the tests can compare it with plain
    // numbers.
    r->setPen(QPen(Qt::black, 0));
    group->addToGroup(r);
    // The group owns the rectangle and the scene now owns the group, so the caller deletes
    // neither.
    scene.addItem(group);
    *child = r;
    return group;
}

} // namespace

// Here the number is the dragged handle, so the opposite corner stays. Handle 1 keeps (50, 50):
// the child's left edge at 10 is 40 away, half of that is 20, and it lands on 30.
void TestResizeEngine::childScaledAboutAnchor_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::addColumn<QRectF>("expected");
    // Child (10, 10, 20, 20) in R = (10, 10, 40, 40).
    QTest::newRow("handle 5, twice as wide") << 5 << 2.0 << 1.0 << QRectF(10, 10, 40, 20);
    QTest::newRow("handle 1, half size") << 1 << 0.5 << 0.5 << QRectF(30, 30, 10, 10);
    QTest::newRow("handle 3, half size") << 3 << 0.5 << 0.5 << QRectF(10, 30, 10, 10);
}

void TestResizeEngine::childScaledAboutAnchor()
{
    QFETCH(int, handle);
    QFETCH(double, sx);
    QFETCH(double, sy);
    QFETCH(QRectF, expected);
    ZudDrawScene scene;
    QRectItem* child = nullptr;
    QItemGroup* control = controlWithRect(scene, QRectF(10, 10, 20, 20), &child);
    ZudDrawSelectTool::instance()->scaleItem(control, QRectF(10, 10, 40, 40), sx, sy, handle);
    QCOMPARE(child->sceneBoundingRect(), expected);
}

void TestResizeEngine::nestedControlKeepsRelativePlace()
{
    ZudDrawScene scene;
    QRectItem* outerChild = nullptr;
    QItemGroup* outer = controlWithRect(scene, QRectF(0, 0, 40, 40), &outerChild);
    auto* inner = new QItemGroup;
    auto* innerChild = new QRectItem(QRectF(20, 20, 10, 10), nullptr);
    innerChild->setPen(QPen(Qt::black, 0));
    inner->addToGroup(innerChild);
    outer->addToGroup(inner);
    // The inner child is scaled about the outer corner (0, 0), so its place doubles from 20 to 40
    // along with its size. Scaled about its own group's corner it would have stayed at 20.
    ZudDrawSelectTool::instance()->scaleItem(outer, QRectF(0, 0, 40, 40), 2.0, 2.0, 5);
    QCOMPARE(outerChild->sceneBoundingRect(), QRectF(0, 0, 80, 80));
    QCOMPARE(innerChild->sceneBoundingRect(), QRectF(40, 40, 20, 20));
    QCOMPARE(outer->sceneBoundingRect(), QRectF(0, 0, 80, 80));
}

void TestResizeEngine::lineChildPointsFollow()
{
    ZudDrawScene scene;
    auto* control = new QItemGroup;
    QPainterPath path(QPointF(0, 0));
    path.lineTo(40, 20);
    auto* line = new QLineItem(path, nullptr);
    control->addToGroup(line);
    scene.addItem(control);
    ZudDrawSelectTool::instance()->scaleItem(control, QRectF(0, 0, 40, 20), 0.5, 2.0, 5);
    // Element 0 is the starting point, so element 1 is the line's end: 40 * 0.5 = 20 and 20 * 2 =
    // 40.
    QCOMPARE(QPointF(line->path().elementAt(1)), QPointF(20, 40));
}

// Bit 0x01 flips the width and 0x10 the height. Handles run clockwise from the top left, so a
// width flip swaps left and right (4 becomes 8) and leaves the top middle, 2, alone. With both
// bits 1 goes to the opposite corner, 5.
void TestResizeEngine::flipHandleRenumbers_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("expected");
    QTest::newRow("width 4 to 8") << 4 << 0x01 << 8;
    QTest::newRow("width 1 to 3") << 1 << 0x01 << 3;
    QTest::newRow("width keeps 2") << 2 << 0x01 << 2;
    QTest::newRow("height 2 to 6") << 2 << 0x10 << 6;
    QTest::newRow("height keeps 8") << 8 << 0x10 << 8;
    QTest::newRow("both 1 to 5") << 1 << 0x11 << 5;
    QTest::newRow("both 8 to 4") << 8 << 0x11 << 4;
    QTest::newRow("none") << 3 << 0 << 3;
}

void TestResizeEngine::flipHandleRenumbers()
{
    QFETCH(int, handle);
    QFETCH(int, flags);
    QFETCH(int, expected);
    ZudDrawSelectTool* tool = ZudDrawSelectTool::instance();
    tool->m_handle = handle;
    tool->flipHandle(flags);
    QCOMPARE(tool->m_handle, expected);
    tool->m_handle = 0;
}

void TestResizeEngine::maxChildLineWidthCountsShapesOnly()
{
    QItemGroup control;
    auto* thin = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    thin->setPen(QPen(Qt::black, 0));
    auto* thick = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    thick->setPen(QPen(Qt::black, 3));
    control.addToGroup(thin);
    // A hairline of width 0 counts as 1.
    QCOMPARE(ZudDrawSelectTool::maxChildLineWidth(&control), 1.0);
    control.addToGroup(thick);
    QCOMPARE(ZudDrawSelectTool::maxChildLineWidth(&control), 3.0);
    auto* nested = new QItemGroup;
    auto* wide = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    wide->setPen(QPen(Qt::black, 9));
    nested->addToGroup(wide);
    control.addToGroup(nested);
    // The 9 wide pen sits inside a nested group, which is not searched, so the result stays at 3.
    QCOMPARE(ZudDrawSelectTool::maxChildLineWidth(&control), 3.0);
}

QTEST_MAIN(TestResizeEngine)
#include "tst_resizeengine.moc"
