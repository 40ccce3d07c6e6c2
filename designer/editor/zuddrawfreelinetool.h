#pragma once

#include "editor/zuddrawtool.h"

#include <QPolygonF>

class QFreeLineBasicItem;

// Free line: records every 4th mouse move while the left button is dragged
// and ends on the release.
class ZudDrawFreeLineTool : public ZudDrawTool
{
public:
    ZudDrawFreeLineTool();

    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    // The left release ends the line.
    void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void cancel(ZudDrawScene* scene) override;

    // Starts a line at the point, registered with one handle; none without a scene.
    QFreeLineBasicItem* startFreeLine(const QPointF& first, ZudDrawScene* scene);

    QPolygonF m_points;
    QFreeLineBasicItem* m_item = nullptr;
    // Mouse moves since the last recorded point.
    int m_sampleCount = 0;

    static constexpr int kSampleEvery = 4;

protected:
    bool hasWork() const override;
    void forgetWork() override;
    QGraphicsItem* workItem() const override;

private:
    void finish();
};
