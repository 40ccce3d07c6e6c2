#pragma once

#include "editor/pointclickgesture.h"

class QFoldLineBasicItem;

// Fold line (open polyline): clicked together like a polygon, but the path
// is not closed.
class ZudDrawFoldLineTool : public PointClickGesture<ZudDrawFoldLineTool, QFoldLineBasicItem>
{
public:
    ZudDrawFoldLineTool();

    // Starts a shape at the point, registered with one handle; none without a scene.
    QFoldLineBasicItem* startFoldLine(const QPointF& first, ZudDrawScene* scene);

private:
    friend class PointClickGesture<ZudDrawFoldLineTool, QFoldLineBasicItem>;
    bool start(const QPointF& first, ZudDrawScene* scene) { return startFoldLine(first, scene); }
    // Gives the shape the points (item coordinates).
    void applyPoints(const QPolygonF& points);
};
