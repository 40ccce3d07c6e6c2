#pragma once

#include "editor/zuddrawtool.h"

class QArcBasicItem;

// Arc (pie sector): press, drag, release; the drag's larger extent sets the size and the
// default sector's proportions are kept.
class ZudDrawArcTool : public ZudDrawTool
{
public:
    ZudDrawArcTool();

    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    // Only the left button's release draws.
    void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;

    // Makes and registers the shape; none without a scene.
    QArcBasicItem* createArc(const QPointF& corner, ZudDrawScene* scene);
};
