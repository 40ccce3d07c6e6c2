#pragma once

#include "editor/zuddrawtool.h"

class QRectBasicItem;

// Rectangle: press, drag, release; a click gives a 100 x 100 rectangle at the press point.
class ZudDrawRectTool : public ZudDrawTool
{
public:
    ZudDrawRectTool();

    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    // Only the left button's release draws.
    void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;

    // Makes and registers the shape; none without a scene.
    QRectBasicItem* createRect(const QPointF& press, ZudDrawScene* scene);
};
