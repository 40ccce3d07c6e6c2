/*
 * Edits a chain of straight and curved segments stored as the subpaths of one painter path, with
 * an optional line-end mark as its last subpath. Mouse handling runs selectAt, then trackPointer
 * for each move, then finishDrag; trackPointer passes a drag to dragPoint, which changes the
 * cached control polygons, builds the path from them and lets rebuildPath renew the mark. Hit
 * tests take scene points, while the path and the control polygons are in item coordinates.
 * Segment numbers start at 1 with 0 for none, whereas joint handles count from 0, so the handle at
 * the end of segment k has index k.
 */
#include "items/graphicsmultipathitem.h"

#include "items/graphicspathitemext.h"
#include "items/graphicspolygonitemtelext.h"
#include "items/zuddrawmarkers.h"

#include <QGraphicsView>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool near(const QPointF& p, const QPointF& q)
{
    // The comparison is strict on both axes: with q at (100, 0), (102, 1) is near but (103, 0) is
    // not.
    return q.x() - 3 < p.x() && p.x() < q.x() + 3 && q.y() - 3 < p.y() && p.y() < q.y() + 3;
}

QPainterPath pathOf(const QPolygonF& polygon)
{
    QPainterPath p;
    p.addPolygon(polygon);
    return p;
}

// The path's subpaths as they are stored: curves stay curves (a polygon
// of the subpath would flatten them into many short lines). A lone point
// is no subpath, as for the path's polygons.
QList<QPainterPath> storedSubpaths(const QPainterPath& path)
{
    // A subpath of one element has no direction and no end to put a mark on.
    const auto lonePoint = [](const QPainterPath& p) { return p.elementCount() < 2; };
    QList<QPainterPath> subpaths;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || subpaths.isEmpty()) {
            subpaths.append(QPainterPath(QPointF(e.x, e.y)));
            continue;
        }
        // A cubic takes three elements: the first control point, the second one and the end point.
        // The two data elements are consumed here, otherwise the loop would add them again as
        // lines.
        if (e.isCurveTo() && i + 2 < path.elementCount()) {
            subpaths.last().cubicTo(
                QPointF(e.x, e.y), QPointF(path.elementAt(i + 1)), QPointF(path.elementAt(i + 2)));
            i += 2;
            continue;
        }
        subpaths.last().lineTo(QPointF(e.x, e.y));
    }
    subpaths.erase(std::remove_if(subpaths.begin(), subpaths.end(), lonePoint), subpaths.end());
    return subpaths;
}

bool pathIsEmpty(const QPainterPath& path)
{
    // A lone moveTo counts as empty too, since it draws nothing and has no tangent.
    return path.elementCount() == 0 || (path.elementCount() == 1 && path.elementAt(0).isMoveTo());
}

// Slopes as QPainterPath gives them may be infinite for vertical tangents.
bool sameSlope(double a, double b)
{
    // The difference of two infinities is not a number, so infinite slopes are compared by sign
    // alone.
    if (std::isinf(a) || std::isinf(b))
        return std::isinf(a) && std::isinf(b) && (a > 0) == (b > 0);
    return std::fabs(a - b) < 0.01;
}

// Direction in which a run of points leaves its first point, and in which
// it arrives at its last one; (0, 0) when all its points coincide.
QPointF startDirection(const QPolygonF& points)
{
    for (int i = 1; i < points.size(); ++i) {
        if (points.at(i) != points.first())
            return points.at(i) - points.first();
    }
    return {};
}

QPointF endDirection(const QPolygonF& points)
{
    // Walks back from the end, past points that repeat the last one, so a doubled end point does
    // not give a zero direction. With fewer than two points the loop does not run.
    for (int i = points.size() - 2; i >= 0; --i) {
        if (points.at(i) != points.last())
            return points.last() - points.at(i);
    }
    return {};
}

} // namespace

GraphicsMultiPathItem::GraphicsMultiPathItem()
{
    // 0 lies outside the mark codes 1 to 5, so a path with several subpaths is taken as segments
    // only.
    m_endType = 0;
}

GraphicsMultiPathItem::GraphicsMultiPathItem(const QPainterPath& path, QGraphicsItem* parent)
    : QGraphicsPathItem(path, parent)
{
    m_endType = 0;
}

GraphicsMultiPathItem::~GraphicsMultiPathItem()
{
    m_controlPolygons.clear();
}

bool GraphicsMultiPathItem::hasMarkSubpath() const
{
    // A path with a single subpath is never taken to have a mark, so its only segment cannot be
    // dropped as one.
    return m_endType >= 1 && m_endType <= 5 && path().toSubpathPolygons().size() >= 2;
}

QList<QPolygonF> GraphicsMultiPathItem::segmentPolygons() const
{
    // These polygons are flattened: a curve comes out as many points, a straight segment as two.
    // The callers tell curves from lines by that count.
    QList<QPolygonF> polygons = path().toSubpathPolygons();
    if (hasMarkSubpath())
        polygons.removeLast();
    return polygons;
}

void GraphicsMultiPathItem::setEndType(int code)
{
    // Going from 1 to 0, rebuildPath(0) still sees 1 stored, drops the old mark and adds none.
    // With 0 stored first, the old mark would stay behind as an extra segment.
    rebuildPath(code);
    m_endType = code;
}

void GraphicsMultiPathItem::rebuildPath(int code)
{
    // The segments keep their stored elements; only the mark behind them is
    // built anew.
    QList<QPainterPath> segments = storedSubpaths(path());
    if (segments.isEmpty())
        return;
    // With kKeepCurrent nothing is dropped: the last subpath counts as a segment and the mark is
    // added behind it, so that call needs a path without its mark.
    if (segments.size() >= 2 && code != LineEndMark::kKeepCurrent && m_endType >= 1
        && m_endType <= 5)
        segments.removeLast();
    if (segments.isEmpty())
        return;
    const QList<QPolygonF> lastPolygons = segments.last().toSubpathPolygons();
    if (lastPolygons.isEmpty())
        return;
    const QPolygonF last = lastPolygons.first();
    const QPointF tip = last.last();
    QPointF behind;
    // The mark is aligned with the line from this point to the tip. For a curve that is the
    // control point, which lies on the tangent at the tip; for a straight segment it is the
    // midpoint.
    if (!tangentIntersection(last.first(), tip, pathOf(last), &behind))
        behind = last.size() >= 2 ? last.at(last.size() - 2) : tip;
    double sx = 0, sy = 0;
    LineEndMark::signsOf(tip, behind, &sx, &sy);
    const QPainterPath lastPath = pathOf(last);
    // Tangents that are almost parallel can meet far away, even beyond the tip, which would turn
    // the mark round. When both ends have about the same slope, the signs therefore come from the
    // start of the segment.
    if (last.size() >= 2 && sameSlope(lastPath.slopeAtPercent(0), lastPath.slopeAtPercent(1)))
        LineEndMark::signsOf(tip, last.first(), &sx, &sy);
    // Replaced only now, because the test for dropping the old mark needs the code as it was
    // passed.
    if (code == LineEndMark::kKeepCurrent)
        code = m_endType;
    QPainterPath rebuilt;
    for (const QPainterPath& segment : std::as_const(segments))
        rebuilt.addPath(segment);
    if (code >= 1 && code <= 5)
        rebuilt.addPath(LineEndMark::build(tip, behind, sx, sy, code, pen().width()));
    setPath(rebuilt);
}

bool GraphicsMultiPathItem::tangentIntersection(
    QPointF f, QPointF l, const QPainterPath& path, QPointF* result)
{
    // On false, result is left untouched, so the callers use it only after true.
    if (pathIsEmpty(path))
        return false;
    // The points of the first subpath with the control points of its
    // curves: the tangent at each end points at the nearest distinct one.
    QPolygonF points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Stops at the second subpath, so that a following segment or mark does not supply the end
        // direction.
        if (i > 0 && e.isMoveTo())
            break;
        points.append(QPointF(e.x, e.y));
    }
    if (points.size() < 2)
        return false;
    const QPointF middle = (f + l) / 2;
    // Directions, not slopes: they stay finite for vertical ends and for a
    // curve whose first control point lies on its start.
    const QPointF d1 = startDirection(points);
    const QPointF d2 = endDirection(points);
    const bool flat1 = std::fabs(d1.y()) < 0.001 * std::fabs(d1.x());
    const bool flat2 = std::fabs(d2.y()) < 0.001 * std::fabs(d2.x());
    // The cross product is zero for parallel directions. It is compared with the product of both
    // lengths, so the test depends on the angle and not on the size of the curve; the division
    // below relies on this check.
    const double cross = d1.x() * d2.y() - d1.y() * d2.x();
    const double scale = std::hypot(d1.x(), d1.y()) * std::hypot(d2.x(), d2.y());
    if ((flat1 && flat2) || scale == 0 || std::fabs(cross) <= 1e-12 * scale) {
        *result = middle;
        return true;
    }
    const QPointF diff = l - f;
    // Solves f + t * d1 = l + s * d2 for t. With f (0, 0), l (10, 10), d1 (5, 0) and d2 (0, 5),
    // cross is 25 and t is (10 * 5 - 10 * 0) / 25 = 2, so the tangents meet at (10, 0).
    const double t = (diff.x() * d2.y() - diff.y() * d2.x()) / cross;
    const QPointF point = f + t * d1;
    *result = std::isfinite(point.x()) && std::isfinite(point.y()) ? point : middle;
    return true;
}

QList<QPolygonF> GraphicsMultiPathItem::controlPolygons() const
{
    // Entry i describes segment i + 1; the hit tests and dragPoint index the list that way.
    // Control points are not stored in the item but worked out from the flattened curve on each
    // call.
    QList<QPolygonF> result;
    const QList<QPolygonF> segments = segmentPolygons();
    for (const QPolygonF& s : segments) {
        if (s.size() < 2)
            continue;
        if (s.size() == 2) {
            result.append(QPolygonF({ s.first(), s.last() }));
            continue;
        }
        QPointF control;
        if (tangentIntersection(s.first(), s.last(), pathOf(s), &control))
            result.append(QPolygonF({ s.first(), control, s.last() }));
    }
    return result;
}

int GraphicsMultiPathItem::segmentAt(QPointF p) const
{
    // The first match wins, so a joint shared by segments 1 and 2 gives 1. Only points of the
    // flattened polygon and the control point are tested: a line from (0, 0) to (100, 0) is not
    // hit at (50, 0).
    const QList<QPolygonF> segments = segmentPolygons();
    for (int i = 0; i < segments.size(); ++i) {
        const QPolygonF s = mapToScene(segments.at(i));
        if (s.size() > 2) {
            QPointF control;
            if (tangentIntersection(s.first(), s.last(), pathOf(s), &control) && near(p, control))
                return i + 1;
        }
        for (const QPointF& q : s) {
            if (near(p, q))
                return i + 1;
        }
    }
    return 0;
}

int GraphicsMultiPathItem::pointIndexAt(QPointF p) const
{
    const QList<QPolygonF> polygons = controlPolygons();
    if (polygons.isEmpty())
        return -1;
    const int s = segmentAt(p);
    if (s < 1 || s > polygons.size())
        return -1;
    // Index 0 is the start, 1 the control point of a curve or the end of a straight segment, 2 the
    // end of a curve. A hit on a flattened point in between gives -1, so the segment is selected
    // with no point to drag.
    const QPolygonF scenePolygon = mapToScene(polygons.at(s - 1));
    for (int i = 0; i < scenePolygon.size(); ++i) {
        if (near(p, scenePolygon.at(i)))
            return i;
    }
    return -1;
}

QCursor GraphicsMultiPathItem::cursorAt(QPointF p) const
{
    const QList<QPolygonF> polygons = controlPolygons();
    const int s = segmentAt(p);
    if (polygons.isEmpty() || s == 0 || s > polygons.size() || polygons.at(s - 1).isEmpty())
        return QCursor();
    const QPolygonF scenePolygon = mapToScene(polygons.at(s - 1));
    for (const QPointF& q : scenePolygon) {
        if (near(p, q))
            return pointHandleCursor();
    }
    // The pointer is on the curve itself, away from its start, control and end points.
    return QCursor(Qt::SizeAllCursor);
}

int GraphicsMultiPathItem::selectAt(QPointF p)
{
    m_controlPolygons.clear();
    m_selectedSegment = segmentAt(p);
    // A press in the 5 by 5 corner area of the first handle selects nothing here: the start of the
    // chain is point 0, which dragPoint does not move.
    if (m_selectedSegment == 1 && !m_handles.isEmpty() && m_handles.first()) {
        const QRectF start = m_handles.first()->sceneBoundingRect();
        if (start.x() <= p.x() && p.x() <= start.x() + 5 && start.y() <= p.y()
            && p.y() <= start.y() + 5) {
            m_selectedSegment = 0;
            return 0;
        }
    }
    // m_selectedPoint keeps its former value on this return, so it means something only while
    // m_selectedSegment is at least 1.
    if (m_selectedSegment < 1)
        return 0;
    m_selectedPoint = pointIndexAt(p);
    return m_selectedSegment;
}

void GraphicsMultiPathItem::trackPointer(QGraphicsScene* scene, QPointF p)
{
    if (!scene || scene->views().isEmpty())
        return;
    QGraphicsView* view = scene->views().first();
    view->setCursor(m_selectedSegment < 1 ? cursorAt(p) : pointHandleCursor());
    if (m_selectedSegment >= 1 && (m_selectedPoint == 1 || m_selectedPoint == 2)) {
        dragPoint(m_selectedSegment, p, scene, m_selectedPoint);
        // Must follow dragPoint, which fills m_controlPolygons. Point 1 is an end only in a
        // straight segment; in a curve it is the control point, which has no joint handle to move.
        const bool endPoint = m_selectedPoint == 2
            || (m_selectedSegment - 1 < m_controlPolygons.size()
                && m_controlPolygons.at(m_selectedSegment - 1).size() == 2);
        if (endPoint)
            moveHandle(m_selectedSegment, p);
        return;
    }
    if (scene->itemAt(p, view->transform()))
        showControlLines(segmentAt(p), scene);
}

void GraphicsMultiPathItem::finishDrag()
{
    // Further moves are hovering again, and the next drag reads its control polygons from the path
    // as it then is.
    m_selectedSegment = 0;
    m_controlPolygons.clear();
}

void GraphicsMultiPathItem::dragPoint(
    int segment, QPointF scenePos, QGraphicsScene* scene, int point)
{
    if (point != 1 && point != 2)
        return;
    // Worked out once and kept until selectAt or finishDrag clears them. Deriving them at each
    // move would estimate the control points again from the flattened curve.
    if (m_controlPolygons.isEmpty())
        m_controlPolygons = controlPolygons();
    // The size check also refuses point 2 of a straight segment, which has only points 0 and 1.
    if (m_controlPolygons.isEmpty() || segment < 1 || segment > m_controlPolygons.size()
        || point >= m_controlPolygons.at(segment - 1).size())
        return;
    // A copy from before the change: the helper lines below combine these old scene points with
    // the new pointer position.
    const QPolygonF s = mapToScene(m_controlPolygons.at(segment - 1));
    const QPointF q = mapFromScene(scenePos);
    removeHelperItems(scene);
    if (s.size() > 2) {
        // Moving the control point swings both lines; moving the end changes only the line from
        // the control point to the end.
        if (point == 1) {
            m_helperLine1 = new ZudDrawLineEx(QLineF(s.at(0), scenePos));
            m_helperLine2 = new ZudDrawLineEx(QLineF(s.last(), scenePos));
            m_controlMarker = new ZudDrawLineTackerRect(scenePos);
        } else {
            m_helperLine1 = new ZudDrawLineEx(QLineF(s.at(0), s.at(1)));
            m_helperLine2 = new ZudDrawLineEx(QLineF(s.at(1), scenePos));
            m_controlMarker = new ZudDrawLineTackerRect(s.at(1));
        }
        addHelperItem(m_helperLine1, scene);
        addHelperItem(m_helperLine2, scene);
        addHelperItem(m_controlMarker, scene);
    }
    QPolygonF& polygon = m_controlPolygons[segment - 1];
    const bool hasNext = segment < m_controlPolygons.size();
    polygon[point] = q;
    const bool endMoved = point == 2 || polygon.size() == 2;
    // The next segment starts where this one ends, so its first point moves along and the chain
    // stays joined.
    if (endMoved && hasNext && !m_controlPolygons[segment].isEmpty())
        m_controlPolygons[segment][0] = q;

    QPainterPath rebuilt;
    for (const QPolygonF& c : std::as_const(m_controlPolygons)) {
        if (c.size() == 2) {
            rebuilt.moveTo(c.at(0));
            rebuilt.lineTo(c.last());
        } else if (c.size() == 3) {
            rebuilt.moveTo(c.at(0));
            rebuilt.cubicTo(c.at(0), c.at(1), c.at(2));
        }
    }
    // The old mark goes back in last place because rebuildPath drops the last subpath when a mark
    // code is stored. Without it, a chain of two or more segments would lose its last segment.
    if (hasMarkSubpath())
        rebuilt.addPolygon(path().toSubpathPolygons().last());
    setPath(rebuilt);
    rebuildPath(m_endType);
}

void GraphicsMultiPathItem::createHandles(int mode, QGraphicsScene* scene)
{
    if (!scene || (mode != 1 && mode != 2))
        return;
    const QList<QPolygonF> polygons = controlPolygons();
    for (int i = 0; i < polygons.size(); ++i) {
        const QPolygonF s = mapToScene(polygons.at(i));
        if (s.isEmpty())
            continue;
        QList<QPointF> points;
        // Only the first segment adds its start, as later starts coincide with the end before
        // them. Two segments give handles 0, 1 and 2.
        if (i == 0)
            points.append(s.first());
        points.append(s.last());
        for (const QPointF& p : points) {
            auto* handle = new ZudDrawTackerRect(p);
            addHelperItem(handle, scene);
            m_handles.append(handle);
        }
    }
}

void GraphicsMultiPathItem::showHandles(QGraphicsScene* scene)
{
    const QList<QPolygonF> polygons = controlPolygons();
    if (polygons.isEmpty())
        return;
    // Collected in the order of createHandles, so that joint i belongs to handle i.
    QList<QPointF> joints;
    for (const QPolygonF& c : polygons) {
        if (!c.isEmpty())
            joints.append(c.first());
    }
    if (!polygons.last().isEmpty())
        joints.append(polygons.last().last());
    if (m_handles.isEmpty()) {
        if (!joints.isEmpty())
            createHandles(1, scene);
        return;
    }
    const int count = qMin(m_handles.size(), joints.size());
    for (int i = 0; i < count; ++i) {
        if (!m_handles[i])
            continue;
        m_handles[i]->setRect(mapRectToScene(ZudDrawTackerRect::squareAt(joints.at(i))));
        applyHandleColour(m_handles[i], m_isReference);
    }
}

void GraphicsMultiPathItem::moveHandle(const int& k, const QPointF& p)
{
    // p is a scene point, and an index without a handle is ignored.
    if (k >= 0 && k < m_handles.size() && m_handles[k])
        m_handles[k]->setRect(ZudDrawTackerRect::squareAt(p));
}

void GraphicsMultiPathItem::showControlLines(int segment, QGraphicsScene* scene)
{
    const QList<QPolygonF> polygons = controlPolygons();
    // Straight segments have no control point and so no lines to show; segment 0, the result of a
    // missed hit test, ends here too.
    if (!scene || segment < 1 || segment > polygons.size() || polygons.at(segment - 1).size() < 3)
        return;
    // The three pointers are overwritten below, so the former items must be deleted first.
    removeHelperItems(scene);
    const QPolygonF s = mapToScene(polygons.at(segment - 1));
    m_helperLine1 = new ZudDrawLineEx(QLineF(s.at(0), s.at(1)));
    m_helperLine2 = new ZudDrawLineEx(QLineF(s.at(1), s.at(2)));
    m_controlMarker = new ZudDrawLineTackerRect(s.at(1));
    addHelperItem(m_helperLine1, scene);
    addHelperItem(m_helperLine2, scene);
    addHelperItem(m_controlMarker, scene);
}

void GraphicsMultiPathItem::addHelperItem(QGraphicsItem* item, QGraphicsScene* scene)
{
    // Only an editing scene shows the markers; a preview or render scene does not.
    if (!item || !scene || !scene->inherits("ZudDrawScene"))
        return;
    if (item->type() != ZudDrawTackerRect::Type && item->type() != ZudDrawLockRect::Type) {
        // On top of every item of the scene; the markers keep their own place.
        double top = 0;
        const auto items = scene->items();
        for (const QGraphicsItem* other : items) {
            // Helper lines and control markers count as well, so each one added lands above the
            // last. If the highest item has z 4, the two lines get 5 and 6 and the marker 7.
            if (!isEditorMarker(other) || other->type() == ZudDrawLineEx::Type
                || other->type() == ZudDrawLineTackerRect::Type)
                top = qMax(top, other->zValue());
        }
        item->setZValue(top + 1.0);
    }
    scene->addItem(item);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
}

void GraphicsMultiPathItem::removeHelperItems(QGraphicsScene* scene)
{
    if (!scene)
        return;
    auto drop = [scene](QGraphicsItem*& item) {
        if (!item)
            return;
        // An item that addHelperItem did not put into the scene has no scene and is only deleted.
        if (item->scene() == scene)
            scene->removeItem(item);
        delete item;
        item = nullptr;
    };
    // drop takes a reference to a QGraphicsItem pointer, which the members' own types cannot bind
    // to. It clears just these copies, so the members are reset below; otherwise the next call
    // would delete the same items twice.
    QGraphicsItem* line1 = m_helperLine1;
    QGraphicsItem* line2 = m_helperLine2;
    QGraphicsItem* marker = m_controlMarker;
    drop(line1);
    drop(line2);
    drop(marker);
    m_helperLine1 = nullptr;
    m_helperLine2 = nullptr;
    m_controlMarker = nullptr;
}
