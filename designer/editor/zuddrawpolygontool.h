#pragma once

#include "editor/pointclickgesture.h"

class QPolygonBasicItem;

// Polygon: clicked together point by point, closed.
class ZudDrawPolygonTool : public PointClickGesture<ZudDrawPolygonTool, QPolygonBasicItem>
{
public:
    ZudDrawPolygonTool();

    // Starts a shape at the point, registered with one handle; none without a scene.
    QPolygonBasicItem* startPolygon(const QPointF& first, ZudDrawScene* scene);

private:
    friend class PointClickGesture<ZudDrawPolygonTool, QPolygonBasicItem>;
    bool start(const QPointF& first, ZudDrawScene* scene) { return startPolygon(first, scene); }
    // Gives the shape the points (item coordinates).
    void applyPoints(const QPolygonF& points);
};
