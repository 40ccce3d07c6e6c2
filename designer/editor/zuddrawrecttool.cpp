/*
 * Turns a press, drag and release into a rectangle item. Unlike a tool that resizes afterwards, it
 * works out the final frame first, so the item and its handles are made once at the right size.
 */
#include "editor/zuddrawrecttool.h"

#include "editor/zuddrawscene.h"
#include "items/qrectbasicitem.h"

#include <QGraphicsSceneMouseEvent>
#include <algorithm>
#include <cmath>

namespace {
ZudDrawRectTool rectTool;
}

ZudDrawRectTool::ZudDrawRectTool()
    : ZudDrawTool(2)
{
}

void ZudDrawRectTool::mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    pressDragPress(scene, event);
}

void ZudDrawRectTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    pressDragMove(scene, event);
}

void ZudDrawRectTool::mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (!pressDragRelease(scene, event))
        return;
    finishPressDrag(scene, createRect(scene->m_pressPos, scene));
}

QRectBasicItem* ZudDrawRectTool::createRect(const QPointF& press, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    const QPointF p = press;
    // Comes from the scene and not from an argument, so the release must be stored there before
    // this is called.
    const QPointF r = scene->m_releasePos;
    const QPointF c(std::min(p.x(), r.x()), std::min(p.y(), r.y()));
    QRectF frame;
    // One axis over the threshold is enough to make it a drag. For a click whose release slipped 2
    // to the left of a press at x = 50, the frame starts at 48 and is 102 wide, so its right edge
    // is still at 150.
    if (std::fabs(r.x() - p.x()) > kDragThreshold || std::fabs(r.y() - p.y()) > kDragThreshold)
        frame = QRectF(c.x(), c.y(), std::fabs(r.x() - p.x()), std::fabs(r.y() - p.y()));
    else // a click: the default size, right and bottom edges from the press point
        frame
            = QRectF(c.x(), c.y(), kDefaultSize + (p.x() - c.x()), kDefaultSize + (p.y() - c.y()));
    auto* shape = new QRectBasicItem(frame, nullptr);
    registerShape(scene, shape, shape);
    shape->createHandles(scene, shape->sceneBoundingRect());
    pushAddCommand(scene, shape);
    return shape;
}
