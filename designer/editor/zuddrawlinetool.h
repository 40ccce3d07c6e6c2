#pragma once

#include "editor/zuddrawtool.h"

class QLineBasicItem;

// Straight line from the press to the release point; a release on exactly the press point
// gives the diagonal to 100 further right and down.
class ZudDrawLineTool : public ZudDrawTool
{
public:
    ZudDrawLineTool();

    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    // Only the left button's release draws.
    void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;

    // Makes and registers the shape; none without a scene.
    QLineBasicItem* createLine(const QPointF& from, const QPointF& to, ZudDrawScene* scene);
};
