// Path items: line-end marks, point handles, the Shift snap and the
// line-circle chain.
#include "editor/zuddrawscene.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/zuddrawmarkers.h"

#include <QtTest>
#include <cmath>

namespace {

// The points become one open subpath, a move to the first point and a line to each later one.
// Handle n of an item built from it is therefore path element n - 1, which is why the tests below
// read elementAt(1) after changing point 2.
QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QVector<QPointF>(points.begin(), points.end())));
    return p;
}

// An item's path holds the line first and the end mark as its last subpath. A path with one
// subpath has no mark, and the empty polygon stands for that, matching the empty polygon in the
// data rows.
QPolygonF markOf(const QLineItem& line)
{
    const QList<QPolygonF> subpaths = line.path().toSubpathPolygons();
    return subpaths.size() > 1 ? subpaths.last() : QPolygonF();
}

// Rejects infinities and NaN, the results a slope calculation gives when it divides by a zero x
// difference.
bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

// The tests read and set members such as m_snap, m_handles and m_selectedPoint directly, so
// renaming those members in the items breaks this class as well.
class TestPathItems : public QObject
{
    Q_OBJECT
private slots:
    void endMarks_data();
    void endMarks();
    void dotMarkRadius();
    void rebuildIsStable();
    void handlesCountLinePointsOnly();
    void outOfRangePointIgnored();
    void snap_data();
    void snap();
    void polygonHandles();
    void pointHandleCursors();

    void chainSegmentsAndControlPoints();
    void tangentOfParallelAndVerticalEnds();
    void chainStartingAtOrigin();
    void chainDragMovesJoint();
    void chainPressOnStartSelectsNothing();
    void chainMarkSurvivesRoundTrip();
};

// The arrow marks reach 12 units back from the end point and 6 to either side: for an end at (100,
// 0) the corners are (88, -6) and (88, 6). The notch lies 9 back, at x = 91, and the diamond's far
// tip 24 back, at x = 76.
void TestPathItems::endMarks_data()
{
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<int>("code");
    QTest::addColumn<QPolygonF>("mark");
    QTest::newRow("filled arrow") << QPointF(100, 0) << 1
                                  << QPolygonF({ { 100, 0 }, { 88, -6 }, { 88, 6 }, { 100, 0 } });
    QTest::newRow("open arrow") << QPointF(
        100, 0) << 2 << QPolygonF({ { 100, 0 }, { 88, -6 }, { 100, 0 }, { 88, 6 }, { 100, 0 } });
    QTest::newRow("notched arrow") << QPointF(
        100, 0) << 3 << QPolygonF({ { 88, -6 }, { 100, 0 }, { 88, 6 }, { 91, 0 }, { 88, -6 } });
    QTest::newRow("diamond") << QPointF(
        100, 0) << 4 << QPolygonF({ { 100, 0 }, { 88, -6 }, { 76, 0 }, { 88, 6 }, { 100, 0 } });
    // The mark turns with the line. For the end (0, 50) the 12 units back run along y, giving 38,
    // and the 6 to either side run along x.
    QTest::newRow("vertical arrow")
        << QPointF(0, 50) << 1 << QPolygonF({ { 0, 50 }, { 6, 38 }, { -6, 38 }, { 0, 50 } });
    QTest::newRow("no mark") << QPointF(100, 0) << 0 << QPolygonF();
    QTest::newRow("code above 5") << QPointF(100, 0) << 7 << QPolygonF();
}

void TestPathItems::endMarks()
{
    QFETCH(QPointF, end);
    QFETCH(int, code);
    QFETCH(QPolygonF, mark);
    QLineItem line(polyline({ { 0, 0 }, end }), nullptr);
    // An arrow is put on first so that the second call finds a mark already in the path. For codes
    // 0 and 7 that arrow has to vanish, leaving the line as the single subpath.
    line.setEndType(1);
    line.setEndType(code); // replaces the earlier mark
    QCOMPARE(markOf(line), mark);
    // value(0) gives an empty polygon when there is no mark, so one comparison serves the marked
    // and the unmarked rows.
    QCOMPARE(line.endMarkPath().toSubpathPolygons().value(0), mark);
    QCOMPARE(line.path().toSubpathPolygons().first(), QPolygonF({ { 0, 0 }, end }));
}

void TestPathItems::dotMarkRadius()
{
    QLineItem line(polyline({ { 0, 0 }, { 100, 0 } }), nullptr);
    line.setLineWidth(3);
    line.setEndType(5);
    // The dot's radius is 2.5 times the line width: 3 * 2.5 = 7.5. Centred on the end (100, 0), it
    // spans 92.5 to 107.5 in x and -7.5 to 7.5 in y.
    QCOMPARE(line.endMarkPath().boundingRect(), QRectF(92.5, -7.5, 15, 15));
}

void TestPathItems::rebuildIsStable()
{
    QLineItem line(polyline({ { 0, 0 }, { 30, 40 } }), nullptr);
    line.setEndType(3);
    const QPainterPath once = line.path();
    // rebuildPath starts from a path that already contains the mark. It must take only the line's
    // own points from it, or the mark would be counted as line and a second one added.
    line.rebuildPath();
    QCOMPARE(line.path(), once);

    // A single point gives the line no direction, so no mark can be placed and the path must stay
    // as it was.
    QLineItem single(polyline({ { 5, 5 } }), nullptr);
    const QPainterPath before = single.path();
    single.setEndType(1);
    QCOMPARE(single.path(), before);
    QVERIFY(single.endMarkPath().isEmpty());
}

void TestPathItems::handlesCountLinePointsOnly()
{
    QLineItem line(polyline({ { 0, 0 }, { 100, 0 } }), nullptr);
    line.setEndType(1);
    line.setPos(10, 10);
    // The path now has two line points plus the four points of the arrow; the mark's points must
    // not become handles.
    QCOMPARE(line.handleCount(), 2);
    // Handle numbers start at 1 and positions include the item's own: (100, 0) + (10, 10) = (110,
    // 10).
    QCOMPARE(line.handlePos(2, QRectF()), QPointF(110, 10));
    // Number 3 would be the first point of the mark if marks were counted. It is out of range, and
    // the answer for that is (0, 0).
    QCOMPARE(line.handlePos(3, QRectF()), QPointF(0, 0));
    // The mark's tip lies on the end point; the hit test finds handle 2.
    QCOMPARE(line.hitHandle(QPointF(110, 10), QRectF()), 2);
    // (98, 16) is the arrow's corner (88, 6) moved by the item's position. The result 0 means that
    // no handle was hit.
    QCOMPARE(line.hitHandle(QPointF(98, 16), QRectF()), 0);
}

void TestPathItems::outOfRangePointIgnored()
{
    QLineItem line(polyline({ { 0, 0 }, { 100, 0 } }), nullptr);
    line.setEndType(5);
    const QPainterPath before = line.path();
    // 0 and -1 lie below the first handle, 3 would be the first element of the dot mark, and 40 is
    // past the whole path. Each must return an empty rectangle and leave the path alone.
    for (int n : { 0, 3, 40, -1 }) {
        QCOMPARE(line.setPointAt(n, QPointF(7, 7)), QRectF(0, 0, 0, 0));
        QCOMPARE(line.path(), before);
    }
    line.setPointAt(2, QPointF(50, 50));
    QCOMPARE(line.path().elementAt(1).x, 50.0);
}

// With the flag set, the smaller of the two distances from the start point is dropped: (100, 20)
// becomes (100, 0) and (20, 100) becomes (0, 100). An exact diagonal is kept, and a point left of
// the start snaps in the same way.
void TestPathItems::snap_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("result");
    QTest::newRow("near horizontal") << true << QPointF(100, 20) << QPointF(100, 0);
    QTest::newRow("near vertical") << true << QPointF(20, 100) << QPointF(0, 100);
    QTest::newRow("diagonal") << true << QPointF(100, 100) << QPointF(100, 100);
    QTest::newRow("left of start") << true << QPointF(-100, 10) << QPointF(-100, 0);
    QTest::newRow("flag clear") << false << QPointF(100, 20) << QPointF(100, 20);
}

void TestPathItems::snap()
{
    QFETCH(bool, snap);
    QFETCH(QPointF, to);
    QFETCH(QPointF, result);
    QLineItem line(polyline({ { 0, 0 }, { 50, 50 } }), nullptr);
    // The flag has to be set before setPointAt, which applies the snap while it stores the point.
    line.m_snap = snap;
    line.setPointAt(2, to);
    const QPainterPath::Element e = line.path().elementAt(1);
    QCOMPARE(QPointF(e.x, e.y), result);
}

void TestPathItems::polygonHandles()
{
    // The scene deletes the items it still holds when it is destroyed. The polygons here live on
    // the stack, so each is taken out of the scene by hand.
    ZudDrawScene scene;
    QPolygonItem empty;
    scene.addItem(&empty);
    empty.showHandles(&scene);
    QVERIFY(empty.m_handles.isEmpty());
    scene.removeItem(&empty);

    QPolygonItem polygon(QPolygonF({ { 0, 0 }, { 50, 0 }, { 25, 40 } }));
    polygon.setPos(10, 10);
    scene.addItem(&polygon);
    polygon.showHandles(&scene);
    // The first call creates one handle for each point, still white; the next call gives them
    // their place and colour.
    QCOMPARE(polygon.m_handles.size(), 3);
    QCOMPARE(polygon.m_handles.at(0)->brush().color(), QColor(Qt::white));
    polygon.showHandles(&scene); // refresh: placed and coloured
    // Point 2 is (50, 0), at (60, 10) with the item's position added. The 5 by 5 handle starts 3
    // units above and left of it, at (57, 7). The list counts from 0, so handle 2 is at(1).
    QCOMPARE(polygon.m_handles.at(1)->rect(), QRectF(57, 7, 5, 5));
    QCOMPARE(polygon.m_handles.at(1)->brush().color(), QColor(Qt::green));
    polygon.m_isReference = true;
    polygon.showHandles(&scene);
    QCOMPARE(polygon.m_handles.at(1)->brush().color(), QColor(Qt::black));
    QCOMPARE(polygon.m_handles.at(1)->pen().color(), QColor(Qt::white));
    // Handle 9 does not exist, and the call must pass without reaching into the list. Handle 1
    // then moves to (100, 100), so its square starts at 97.
    polygon.moveHandle(9, QPointF(1, 1));
    polygon.moveHandle(1, QPointF(100, 100));
    QCOMPARE(polygon.m_handles.at(0)->rect(), QRectF(97, 97, 5, 5));
    QCOMPARE(polygon.setPointAt(4, QPointF(1, 1)), QRectF(0, 0, 0, 0));
    QCOMPARE(polygon.polygon().size(), 3);
    scene.removeItem(&polygon);
    // The handles are separate items that the test frees itself, after the polygon has left the
    // scene.
    qDeleteAll(polygon.m_handles);
}

// Point handles show a cursor of their own, unlike the frame handles'
// direction cursors; on a chain it tells a draggable point from the rest.
void TestPathItems::pointHandleCursors()
{
    // A point cursor is a bitmap with its hot spot at the middle. The halves use integer division,
    // so an odd pixmap size is rounded down.
    auto isPointCursor = [](const QCursor& c) {
        return c.shape() == Qt::BitmapCursor && !c.pixmap().isNull()
            && c.hotSpot() == QPoint(c.pixmap().width() / 2, c.pixmap().height() / 2);
    };
    QPolygonItem polygon(QPolygonF({ { 0, 0 }, { 50, 0 }, { 25, 40 } }));
    QVERIFY(isPointCursor(polygon.handleCursor(1)));
    // The polygon has three points, yet handle 7 gets the same cursor: the number is not checked
    // here.
    QVERIFY(isPointCursor(polygon.handleCursor(7)));
    QLineItem line(polyline({ { 0, 0 }, { 100, 0 } }), nullptr);
    QVERIFY(isPointCursor(line.handleCursor(2)));

    QPainterPath p;
    // A curved segment in a chain is a cubic whose first control point equals its start. The
    // control polygon then has three points: start, corner and end.
    p.moveTo(0, 0);
    p.cubicTo(QPointF(0, 0), QPointF(0, 100), QPointF(100, 100));
    QLineCircleItem chain(p, nullptr);
    QVERIFY(isPointCursor(chain.cursorAt(QPointF(100, 100))));
    QVERIFY(isPointCursor(chain.cursorAt(chain.controlPolygons().first().at(1))));
    // The middle point of the flattened curve lies on the line but away from the start, corner and
    // end, so the cursor is the one for moving the whole item.
    const QPolygonF flat = chain.path().toSubpathPolygons().first();
    QCOMPARE(chain.cursorAt(flat.at(flat.size() / 2)).shape(), Qt::SizeAllCursor);
    QCOMPARE(chain.cursorAt(QPointF(300, 300)).shape(), Qt::ArrowCursor);
}

void TestPathItems::chainSegmentsAndControlPoints()
{
    QPainterPath p;
    p.moveTo(10, 10);
    p.lineTo(60, 10);
    QLineCircleItem chain(p, nullptr);
    // segmentAt looks for end points, with some tolerance, and not for the line between them: (60,
    // 11) and the start (10, 10) find segment 1, while the middle (35, 10) gives 0.
    QCOMPARE(chain.segmentAt(QPointF(60, 11)), 1);
    QCOMPARE(chain.segmentAt(QPointF(10, 10)), 1);
    QCOMPARE(chain.segmentAt(QPointF(35, 10)), 0);
    QCOMPARE(chain.controlPolygons(), QList<QPolygonF> { QPolygonF({ { 10, 10 }, { 60, 10 } }) });
}

void TestPathItems::tangentOfParallelAndVerticalEnds()
{
    // Parallel tangents: the midpoint.
    QPainterPath s;
    // Both ends run horizontally, at y = 0 and y = 40, so their tangents never meet. The midpoint
    // of (0, 0) and (60, 40) is (30, 20).
    s.moveTo(0, 0);
    s.cubicTo(QPointF(30, 0), QPointF(30, 40), QPointF(60, 40));
    QPointF c;
    QVERIFY(GraphicsMultiPathItem::tangentIntersection({ 0, 0 }, { 60, 40 }, s, &c));
    QCOMPARE(c, QPointF(30, 20));

    // A curve that starts vertically and ends horizontally: a finite corner.
    QPainterPath v;
    // The first control point equals the start, so the direction there comes from the second one,
    // (10, 60): straight up or down, with no finite slope. The horizontal end tangent meets it at
    // (10, 60).
    v.moveTo(10, 10);
    v.cubicTo(QPointF(10, 10), QPointF(10, 60), QPointF(60, 60));
    QVERIFY(GraphicsMultiPathItem::tangentIntersection({ 10, 10 }, { 60, 60 }, v, &c));
    QVERIFY(finite(c));
    QVERIFY2(std::fabs(c.x() - 10) < 1e-9 && std::fabs(c.y() - 60) < 1e-9,
        qPrintable(QString("%1, %2").arg(c.x()).arg(c.y())));

    // An empty path has no tangents, and the function reports this by returning false.
    QVERIFY(!GraphicsMultiPathItem::tangentIntersection({ 1, 1 }, { 2, 2 }, QPainterPath(), &c));
}

void TestPathItems::chainStartingAtOrigin()
{
    // A curve from the origin is a segment like any other.
    QPainterPath p;
    // A default QPointF is (0, 0) too, so a real start at the origin must not be mistaken for a
    // point that was not set.
    p.moveTo(0, 0);
    p.cubicTo(QPointF(0, 0), QPointF(0, 50), QPointF(50, 50));
    QLineCircleItem chain(p, nullptr);
    const QList<QPolygonF> control = chain.controlPolygons();
    QCOMPARE(control.size(), 1);
    QCOMPARE(control.first().size(), 3);
    QVERIFY(finite(control.first().at(1)));
    // The mark is turned by the curve's direction at its end. A corner that is not finite would
    // carry over into the mark's points, hence the check of the entire path.
    chain.setEndType(1);
    for (const QPolygonF& sub : chain.path().toSubpathPolygons())
        for (const QPointF& point : sub)
            QVERIFY(finite(point));
}

void TestPathItems::chainDragMovesJoint()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(50, 0);
    // The joint is stored twice, as the end of one segment and the start of the next. A drag has
    // to change both, or the chain would come apart at (50, 0).
    p.moveTo(50, 0);
    p.lineTo(100, 0);
    QLineCircleItem chain(p, nullptr);
    chain.dragPoint(1, QPointF(50, 30), nullptr, 1);
    const QList<QPolygonF> sub = chain.path().toSubpathPolygons();
    QCOMPARE(sub.size(), 2);
    QCOMPARE(sub.at(0).last(), QPointF(50, 30));
    QCOMPARE(sub.at(1).first(), QPointF(50, 30));
    QCOMPARE(sub.at(1).last(), QPointF(100, 0));
}

void TestPathItems::chainPressOnStartSelectsNothing()
{
    ZudDrawScene scene;
    QPainterPath p;
    p.moveTo(10, 10);
    p.lineTo(60, 10);
    p.moveTo(60, 10);
    p.lineTo(60, 60);
    QLineCircleItem chain(p, nullptr);
    scene.addItem(&chain);
    chain.showHandles(&scene);
    // Two segments have four stored ends but three handles, since the joint is shared.
    QCOMPARE(chain.m_handles.size(), 3);
    // (9, 9) is one unit off the chain's start. A start has no segment ending in it, so selectAt
    // returns 0.
    QCOMPARE(chain.selectAt(QPointF(9, 9)), 0);
    // At a joint the earlier segment is found, with its end point.
    QCOMPARE(chain.selectAt(QPointF(60, 10)), 1);
    QCOMPARE(chain.m_selectedPoint, 1);
    scene.removeItem(&chain);
    qDeleteAll(chain.m_handles);
}

void TestPathItems::chainMarkSurvivesRoundTrip()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(50, 0);
    QLineCircleItem chain(p, nullptr);
    chain.setEndType(2);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The path is saved together with its mark, so the loader receives both subpaths and must tell
    // the mark from the segments before it builds the mark again.
    saveLineCircleItem(out, &chain);
    QLineCircleItem read;
    QDataStream in(bytes);
    loadLineCircleItem(in, &read);
    // The stored mark is replaced, not followed by a second one.
    QCOMPARE(read.path().toSubpathPolygons().size(), 2);
    QCOMPARE(read.path(), chain.path());
}

QTEST_MAIN(TestPathItems)
#include "tst_pathitems.moc"
