#pragma once

#include "items/qbasicgraphicsitem.h"
#include "items/qlinecircleitem.h"

// The line-circle curve the drawing tool places: the plain shape with the permission
// fields of a drawn shape.
class QLineCircleBasicItem : public QLineCircleItem, public QBasicGraphicsItem
{
public:
    enum { Type = ItemIds::LineCircleBasicType };

    QLineCircleBasicItem();
    QLineCircleBasicItem(const QPainterPath& path, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QLineCircleBasicItem* Clone() override;
    void reportInfo(int screenIndex, int* shared, int position) override;
};

QDataStream& saveLineCircleBasicItem(QDataStream& stream, QLineCircleBasicItem* item);
QDataStream& loadLineCircleBasicItem(QDataStream& stream, QLineCircleBasicItem* item);
