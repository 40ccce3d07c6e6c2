#pragma once

#include "editor/zuddrawtool.h"

#include <QPolygonF>
#include <memory>

class QLineCircleBasicItem;
class QPainterPath;

// Curve through pressed points, pen-tool style: a click joins the new point
// by a straight segment, a press dragged more than 25 away bends the segment
// into a cubic. The right button or cancel ends the shape.
class ZudDrawLineCircleTool : public ZudDrawTool
{
public:
    ZudDrawLineCircleTool();
    ~ZudDrawLineCircleTool();

    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    // Only the left button's release adds a segment.
    void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    // The shape stays as drawn, selectable and selected.
    void cancel(ZudDrawScene* scene) override;

    // Starts m_path and the shape at the point and registers the shape
    // (neither selectable nor movable until the drawing ends); none without a scene.
    QLineCircleBasicItem* startCurve(const QPointF& first, ZudDrawScene* scene);

    QPointF m_lastPress;
    // Pressed points and the control points of bent segments, scene coordinates.
    QPolygonF m_points;
    std::unique_ptr<QPainterPath> m_path;
    QLineCircleBasicItem* m_item = nullptr;
    // Shows the segment under construction; owned by the tool, never registered.
    QLineCircleBasicItem* m_rubberLine = nullptr;
    bool m_buttonDown = false;
    bool m_bendSegment = false;

    // Moves within this Manhattan distance of the last press change nothing.
    static constexpr double kWobble = 25.0;

protected:
    bool hasWork() const override;
    void forgetWork() override;
    QGraphicsItem* workItem() const override;

private:
    void removeRubberLine();
    // Right button: the shape becomes selectable, movable and selected.
    void finish(ZudDrawScene* scene);
};
