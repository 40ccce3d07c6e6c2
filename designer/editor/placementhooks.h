#pragma once

#include <QMap>
#include <QRectF>
#include <functional>

class QGraphicsItem;

// What placement asks of control kinds that arrive with their own
// subsystems: whether a chart keeps its proportion, and the kinds that
// rebuild their children for the placed rectangle (at 0, 0).
// keepsProportion(chart, placing): placing is true when a new chart is
// placed (meter, donut, or a bar with the proportional bar setting) and
// false when an edited chart replaces one (meter and donut only).
struct PlacementHooks
{
    std::function<bool(const QGraphicsItem*, bool placing)> keepsProportion;
    QMap<int, std::function<void(QGraphicsItem*, const QRectF&)>> shapeBuilders;

    static PlacementHooks& instance();
};
