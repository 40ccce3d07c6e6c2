/*
 * Supplies the open-path shape for the point-by-point gesture of the base: the first point starts
 * the item, and later point lists replace its whole path.
 */
#include "editor/zuddrawfoldlinetool.h"

#include "items/qfoldlinebasicitem.h"

#include <QPainterPath>

namespace {
ZudDrawFoldLineTool foldLineTool;
}

ZudDrawFoldLineTool::ZudDrawFoldLineTool()
    : PointClickGesture(5)
{
}

QFoldLineBasicItem* ZudDrawFoldLineTool::startFoldLine(const QPointF& first, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    m_points.clear();
    m_points.append(first);
    return startShape(new QFoldLineBasicItem(QPainterPath(first), nullptr), first, scene);
}

void ZudDrawFoldLineTool::applyPoints(const QPolygonF& points)
{
    // An open path: no edge back to the first point.
    QPainterPath path(points.first());
    // Starts at 1 because the path already begins at point 0; the list must hold at least one
    // point.
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    m_item->setPath(path);
}
