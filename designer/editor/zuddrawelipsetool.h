#pragma once

#include "editor/zuddrawtool.h"

class QElipseBasicItem;

// Ellipse: press, drag, release; a click gives a 100 x 100 ellipse.
class ZudDrawElipseTool : public ZudDrawTool
{
public:
    ZudDrawElipseTool();

    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    // Only the left button's release draws.
    void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;

    // Makes and registers the shape; none without a scene.
    QElipseBasicItem* createEllipse(const QPointF& corner, ZudDrawScene* scene);
};
