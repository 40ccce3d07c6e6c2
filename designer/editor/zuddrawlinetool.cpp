/*
 * Draws a straight line between the press and the release point. The release settles the end
 * point, then creates the item with a handle at both ends and passes it on to the shared end of
 * the gesture.
 */
#include "editor/zuddrawlinetool.h"

#include "editor/zuddrawscene.h"
#include "items/qlinebasicitem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>

namespace {
ZudDrawLineTool lineTool;
}

ZudDrawLineTool::ZudDrawLineTool()
    : ZudDrawTool(3)
{
}

void ZudDrawLineTool::mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    pressDragPress(scene, event);
}

void ZudDrawLineTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    pressDragMove(scene, event);
}

void ZudDrawLineTool::mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (!pressDragRelease(scene, event))
        return;
    const QPointF p = scene->m_pressPos;
    QPointF e = scene->m_releasePos;
    // A line without length could not be seen, so a click at (20, 30) gives a line to (120, 130).
    // Only an identical point counts; a short drag keeps its real end.
    if (samePoint(e, p))
        e = QPointF(p.x() + kDefaultSize, p.y() + kDefaultSize);
    QLineBasicItem* shape = createLine(p, e, scene);
    event->accept();
    finishPressDrag(scene, shape);
}

QLineBasicItem* ZudDrawLineTool::createLine(
    const QPointF& from, const QPointF& to, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    QPainterPath path(from);
    path.lineTo(to);
    auto* shape = new QLineBasicItem(path, nullptr);
    registerShape(scene, shape, shape);
    // The handles follow the order of the path's points, start before end.
    addPointHandle(scene, shape, from);
    addPointHandle(scene, shape, to);
    pushAddCommand(scene, shape);
    return shape;
}
