#pragma once
// Shapes put on a scene by hand, as the undo tests build their screens.
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>
#include <QList>
#include <QPainterPath>
#include <QPointF>

inline QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

// The item at pos, movable and selectable, added on top of the scene.
inline QGraphicsItem* addShape(ZudDrawScene* scene, QGraphicsItem* item, const QPointF& pos)
{
    item->setPos(pos);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addSceneItem(item, -1);
    return item;
}
