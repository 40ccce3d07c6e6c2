/*
 * Turns a press, drag and release into an ellipse item. The release creates it at the default
 * size, already registered and with its add command pushed, and only a real drag then replaces the
 * width and height.
 */
#include "editor/zuddrawelipsetool.h"

#include "editor/zuddrawscene.h"
#include "items/qelipsebasicitem.h"

#include <QGraphicsSceneMouseEvent>
#include <algorithm>
#include <cmath>

namespace {
ZudDrawElipseTool elipseTool;
}

ZudDrawElipseTool::ZudDrawElipseTool()
    : ZudDrawTool(1)
{
}

void ZudDrawElipseTool::mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    pressDragPress(scene, event);
}

void ZudDrawElipseTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    pressDragMove(scene, event);
}

void ZudDrawElipseTool::mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (!pressDragRelease(scene, event))
        return;
    // The smaller x and y make the corner, so the drag may run in any direction: a press at (50,
    // 80) and a release at (20, 120) give the corner (20, 80) and a size of 30 by 40.
    const QPointF p = scene->m_pressPos;
    const QPointF r = scene->m_releasePos;
    QElipseBasicItem* shape
        = createEllipse(QPointF(std::min(p.x(), r.x()), std::min(p.y(), r.y())), scene);
    // The handles were made for the default size; selecting re-places them.
    if (shape && isDrag(scene)) {
        shape->setWidth(std::fabs(r.x() - p.x()));
        shape->setHeight(std::fabs(r.y() - p.y()));
    }
    finishPressDrag(scene, shape);
}

QElipseBasicItem* ZudDrawElipseTool::createEllipse(const QPointF& corner, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    auto* shape = new QElipseBasicItem(QRectF(corner, QSizeF(kDefaultSize, kDefaultSize)));
    registerShape(scene, shape, shape);
    shape->createHandles(scene, shape->mapRectToScene(shape->rect()));
    pushAddCommand(scene, shape);
    return shape;
}
