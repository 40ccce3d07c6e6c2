/*
 * Supplies the polygon shape for the point-by-point gesture of the base.
 */
#include "editor/zuddrawpolygontool.h"

#include "items/qpolygonbasicitem.h"

namespace {
ZudDrawPolygonTool polygonTool;
}

ZudDrawPolygonTool::ZudDrawPolygonTool()
    : PointClickGesture(4)
{
}

QPolygonBasicItem* ZudDrawPolygonTool::startPolygon(const QPointF& first, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    // Points of an earlier polygon must go first, because the new item is built from this list.
    m_points.clear();
    m_points.append(first);
    return startShape(new QPolygonBasicItem(m_points), first, scene);
}

void ZudDrawPolygonTool::applyPoints(const QPolygonF& points)
{
    m_item->setPolygon(points);
}
