/*
 * Builds a curve segment by segment in the manner of a pen tool. A press adds a point, a move
 * redraws the preview on the rubber line, and the left release appends the finished segment to
 * m_path and gives the whole path to the item. The item stays locked against selecting and moving
 * until finish or cancel unlocks it. The preview line is a separate item that the tool must remove
 * itself.
 */
#include "editor/zuddrawlinecircletool.h"

#include "editor/zuddrawscene.h"
#include "items/qlinecirclebasicitem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>

namespace {
ZudDrawLineCircleTool lineCircleTool;

// A path that only marks one point.
QPainterPath pointPath(const QPointF& point)
{
    QPainterPath path(point);
    path.lineTo(point);
    return path;
}
}

ZudDrawLineCircleTool::ZudDrawLineCircleTool()
    : ZudDrawTool(7)
{
}

ZudDrawLineCircleTool::~ZudDrawLineCircleTool() = default;

void ZudDrawLineCircleTool::mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (dropStaleWork(scene))
        return;
    if (event->button() == Qt::RightButton) {
        finish(scene);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF q = event->scenePos();
    m_buttonDown = true;
    m_lastPress = q;
    // Added before the curve is started, because startCurve does not touch the list; the first
    // press is therefore point 0.
    m_points.append(q);
    if (!m_item) {
        if (!startCurve(q, scene))
            return;
        scene->clearSelection();
        s_drawing = 1;
    }
    if (!m_rubberLine) {
        m_rubberLine = new QLineCircleBasicItem(QPainterPath(q), nullptr);
        scene->addItem(m_rubberLine);
    }
    addPointHandle(scene, m_item, q);
    event->accept();
}

void ZudDrawLineCircleTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    ZudDrawTool::mouseMoveEvent(scene, event);
    if (dropStaleWork(scene) || m_points.isEmpty())
        return;
    const QPointF q = event->scenePos();
    // The distance is the sum of both axes: 15 across and 10 down is 25 and still ignored, 15 and
    // 11 is enough.
    if ((m_lastPress - q).manhattanLength() <= kWobble || !m_rubberLine)
        return;
    QPainterPath path;
    const QPointF last = m_points.last();
    if (m_buttonDown) {
        // The first point has no segment before it that could be bent.
        if (m_points.size() < 2)
            return;
        m_bendSegment = true;
        const QPointF before = m_points.at(m_points.size() - 2);
        path.moveTo(before);
        // The second control point is the mouse position mirrored at the pressed point. With that
        // point at (100, 0) and the mouse at (120, 30) it is (80, -30), so the curve arrives
        // heading towards the mouse. The first control point equals the start.
        path.cubicTo(before, 2 * last - q, last);
    } else {
        path.moveTo(last);
        path.lineTo(q);
    }
    m_rubberLine->setPath(path);
}

void ZudDrawLineCircleTool::mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || dropStaleWork(scene))
        return;
    m_buttonDown = false;
    // The release of the first press ends here, as one point makes no segment yet.
    if (m_points.size() <= 1 || !m_path || !m_item)
        return;
    const QPointF r = event->scenePos();
    QPainterPath segment;
    if (m_bendSegment) {
        m_bendSegment = false;
        const QPointF last = m_points.last();
        const QPointF control = 2 * last - r;
        // The control point goes in front of the newest point: A, B becomes A, C, B, which puts
        // the start of the segment third from the end. The last entry stays a pressed point, so
        // the next segment can start from it.
        m_points.insert(m_points.size() - 1, control);
        const QPointF start = m_points.at(m_points.size() - 3);
        segment.moveTo(start);
        segment.cubicTo(start, control, last);
        if (m_rubberLine)
            m_rubberLine->setPath(pointPath(last));
    } else {
        if (m_rubberLine)
            m_rubberLine->setPath(pointPath(r));
        segment.moveTo(m_points.at(m_points.size() - 2));
        segment.lineTo(m_points.last());
    }
    // m_path collects the finished segments; the item is given the complete path again after each
    // one.
    m_path->addPath(segment);
    m_item->setPath(*m_path);
}

void ZudDrawLineCircleTool::cancel(ZudDrawScene* scene)
{
    // Read first, before the steps below change the state it may depend on.
    const bool live = !workIsStale();
    removeRubberLine();
    m_path.reset();
    // A withdrawn shape must not be touched again, so the pointer is dropped before the flags are
    // set.
    if (live && withdrawPointShape(m_item, m_points))
        m_item = nullptr;
    if (m_item && live) {
        m_item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        m_item->setFlag(QGraphicsItem::ItemIsMovable, true);
        m_item->setSelected(true);
    }
    m_item = nullptr;
    m_points.clear();
    m_buttonDown = false;
    m_bendSegment = false;
    s_drawing = 0;
    ZudDrawTool::cancel(scene);
}

QLineCircleBasicItem* ZudDrawLineCircleTool::startCurve(const QPointF& first, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    m_path = std::make_unique<QPainterPath>(first);
    auto* shape = new QLineCircleBasicItem(*m_path, nullptr);
    // The last argument keeps the shape from being selectable and movable while it is drawn.
    registerShape(scene, shape, shape, false);
    pushAddCommand(scene, shape);
    m_item = shape;
    m_workScene = scene;
    return shape;
}

void ZudDrawLineCircleTool::finish(ZudDrawScene* scene)
{
    s_drawMode = kSelectMode;
    if (withdrawPointShape(m_item, m_points))
        m_item = nullptr;
    if (m_item) {
        m_item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        m_item->setFlag(QGraphicsItem::ItemIsMovable, true);
        m_item->setSelected(true);
    }
    m_points.clear();
    removeRubberLine();
    m_item = nullptr;
    m_path.reset();
    m_buttonDown = false;
    m_bendSegment = false;
    s_drawing = 0;
    setViewCursor(scene, Qt::ArrowCursor);
}

void ZudDrawLineCircleTool::removeRubberLine()
{
    if (!m_rubberLine)
        return;
    // Without its scene the line was deleted with it.
    if (m_workScene) {
        // Taking the line out of its scene first leaves the tool as its sole owner for the delete.
        if (m_rubberLine->scene())
            m_rubberLine->scene()->removeItem(m_rubberLine);
        delete m_rubberLine;
    }
    m_rubberLine = nullptr;
}

bool ZudDrawLineCircleTool::hasWork() const
{
    return m_item || m_rubberLine || ZudDrawTool::hasWork();
}

void ZudDrawLineCircleTool::forgetWork()
{
    m_item = nullptr;
    // Reads m_workScene to decide about the delete, so it runs before the base forgets its own
    // part.
    removeRubberLine();
    m_path.reset();
    m_points.clear();
    m_buttonDown = false;
    m_bendSegment = false;
    ZudDrawTool::forgetWork();
}

QGraphicsItem* ZudDrawLineCircleTool::workItem() const
{
    return m_item;
}
