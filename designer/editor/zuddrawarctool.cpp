/*
 * Turns a press, drag and release into an arc item. The press and move handlers feed the shared
 * press-drag steps of the base; the release reads both end points from the scene, creates the item
 * at its default size and then resizes it if the mouse was really dragged.
 */
#include "editor/zuddrawarctool.h"

#include "editor/zuddrawscene.h"
#include "items/qarcbasicitem.h"

#include <QGraphicsSceneMouseEvent>
#include <algorithm>
#include <cmath>

namespace {
ZudDrawArcTool arcTool;
}

ZudDrawArcTool::ZudDrawArcTool()
    : ZudDrawTool(17)
{
}

void ZudDrawArcTool::mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    pressDragPress(scene, event);
}

void ZudDrawArcTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    pressDragMove(scene, event);
}

void ZudDrawArcTool::mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (!pressDragRelease(scene, event))
        return;
    const QPointF p = scene->m_pressPos;
    const QPointF r = scene->m_releasePos;
    QArcBasicItem* shape
        = createArc(QPointF(std::min(p.x(), r.x()), std::min(p.y(), r.y())), scene);
    if (shape && isDrag(scene)) {
        const double w = std::fabs(r.x() - p.x());
        const double h = std::fabs(r.y() - p.y());
        const QRectF box = shape->boundingRect();
        double ratio = box.height() != 0 ? box.width() / box.height() : 0;
        // A flat or empty box has no usable proportion; keep the shape square.
        if (!std::isfinite(ratio) || ratio <= 0)
            ratio = 1.0;
        // The larger extent sets its own side and the ratio gives the other. With a ratio of 2, a
        // drag of 80 by 30 gives 80 by 40, and a drag of 30 by 80 gives 160 by 80.
        if (w > h) {
            shape->setWidth(w);
            shape->setHeight(w / ratio);
        } else {
            shape->setWidth(h * ratio);
            shape->setHeight(h);
        }
    }
    finishPressDrag(scene, shape);
}

QArcBasicItem* ZudDrawArcTool::createArc(const QPointF& corner, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    auto* shape = new QArcBasicItem;
    shape->setPos(corner);
    shape->setBackColor(QColor(255, 255, 255));
    shape->setLineType(0);
    registerShape(scene, shape, shape);
    // Needs the position set above, because the rectangle is mapped to scene coordinates here.
    shape->createHandles(scene, shape->mapRectToScene(shape->rect()));
    pushAddCommand(scene, shape);
    return shape;
}
