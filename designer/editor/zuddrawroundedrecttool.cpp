/*
 * Turns a press, drag and release into a rounded rectangle with a white background. The item is
 * created at its own default size at the upper left corner of the drag, and a real drag then sets
 * width and height.
 */
#include "editor/zuddrawroundedrecttool.h"

#include "editor/zuddrawscene.h"
#include "items/qroundedrectbasic.h"

#include <QGraphicsSceneMouseEvent>
#include <algorithm>
#include <cmath>

namespace {
ZudDrawRoundedRectTool roundedRectTool;
}

ZudDrawRoundedRectTool::ZudDrawRoundedRectTool()
    : ZudDrawTool(16)
{
}

void ZudDrawRoundedRectTool::mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    pressDragPress(scene, event);
}

void ZudDrawRoundedRectTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    pressDragMove(scene, event);
}

void ZudDrawRoundedRectTool::mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (!pressDragRelease(scene, event))
        return;
    const QPointF p = scene->m_pressPos;
    const QPointF r = scene->m_releasePos;
    QRoundedRectBasic* shape
        = createRoundedRect(QPointF(std::min(p.x(), r.x()), std::min(p.y(), r.y())), scene);
    // The extents are taken without sign, so dragging up or to the left gives the same size as
    // dragging down or to the right.
    if (shape && isDrag(scene)) {
        shape->setWidth(std::fabs(r.x() - p.x()));
        shape->setHeight(std::fabs(r.y() - p.y()));
    }
    finishPressDrag(scene, shape);
}

QRoundedRectBasic* ZudDrawRoundedRectTool::createRoundedRect(
    const QPointF& corner, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    auto* shape = new QRoundedRectBasic;
    shape->setPos(corner);
    shape->setBackColor(QColor(255, 255, 255));
    registerShape(scene, shape, shape);
    // Uses scene coordinates, so the position has to be set before the handles are made.
    shape->createHandles(scene, shape->sceneBoundingRect());
    pushAddCommand(scene, shape);
    return shape;
}
