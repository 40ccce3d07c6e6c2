#pragma once

#include "editor/zuddrawtool.h"

#include <QPolygonF>

class QPolygonBasicItem;

// Polygon: one vertex per left click, the last edge follows the mouse, the
// right click (or cancel) ends it. The shape is registered at the first click.
class ZudDrawPolygonTool : public ZudDrawTool
{
public:
    ZudDrawPolygonTool();

    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    // The shape stays as drawn; the last point gets its handle.
    void cancel(ZudDrawScene* scene) override;

    // Starts a shape at the point, registered with one handle; none without a scene.
    QPolygonBasicItem* startPolygon(const QPointF& first, ZudDrawScene* scene);

    // Scene points of the shape; the last one follows the mouse.
    QPolygonF m_points;
    QPolygonBasicItem* m_item = nullptr;
    // The last press of any button, so that a second press on the same
    // point adds nothing. Only compared while a shape is under way and
    // forgotten when it ends: the next shape may start anywhere.
    QPointF m_lastClick;

protected:
    bool hasWork() const override;
    void forgetWork() override;
    QGraphicsItem* workItem() const override;

private:
    template <class Tool> friend struct PointClickGesture;
    bool start(const QPointF& first, ZudDrawScene* scene) { return startPolygon(first, scene); }
    // Gives the shape the points (item coordinates).
    void applyPoints(const QPolygonF& points);
    void finish();
};
