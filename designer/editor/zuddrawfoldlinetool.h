#pragma once

#include "editor/zuddrawtool.h"

#include <QPolygonF>

class QFoldLineBasicItem;

// Fold line (open polyline): clicked together like a polygon, but the path
// is not closed.
class ZudDrawFoldLineTool : public ZudDrawTool
{
public:
    ZudDrawFoldLineTool();

    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    // The shape stays as drawn; the last point gets its handle.
    void cancel(ZudDrawScene* scene) override;

    // Starts a shape at the point, registered with one handle; none without a scene.
    QFoldLineBasicItem* startFoldLine(const QPointF& first, ZudDrawScene* scene);

    QPolygonF m_points;
    QFoldLineBasicItem* m_item = nullptr;
    // As the polygon tool's: compared only while a shape is under way.
    QPointF m_lastClick;

protected:
    bool hasWork() const override;
    void forgetWork() override;
    QGraphicsItem* workItem() const override;

private:
    template <class Tool> friend struct PointClickGesture;
    bool start(const QPointF& first, ZudDrawScene* scene) { return startFoldLine(first, scene); }
    // Gives the shape the points (item coordinates).
    void applyPoints(const QPolygonF& points);
    void finish();
};
