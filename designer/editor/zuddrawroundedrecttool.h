#pragma once

#include "editor/zuddrawtool.h"

class QRoundedRectBasic;

// Rounded rectangle: press, drag, release; a click gives the 100 x 100 default.
class ZudDrawRoundedRectTool : public ZudDrawTool
{
public:
    ZudDrawRoundedRectTool();

    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    // Only the left button's release draws.
    void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;

    // Makes and registers the shape; none without a scene.
    QRoundedRectBasic* createRoundedRect(const QPointF& corner, ZudDrawScene* scene);
};
