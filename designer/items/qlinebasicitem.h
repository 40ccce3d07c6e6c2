#pragma once

#include "items/qbasicgraphicsitem.h"
#include "items/qlineitem.h"

// The line the drawing tool places: the plain shape with the permission
// fields of a drawn shape.
class QLineBasicItem : public QLineItem, public QBasicGraphicsItem
{
public:
    enum { Type = ItemIds::LineBasicType };

    QLineBasicItem();
    QLineBasicItem(const QPainterPath& path, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QLineBasicItem* Clone() override;
    void reportInfo(int screenIndex, int* shared, int position) override;
};

QDataStream& saveLineBasicItem(QDataStream& stream, QLineBasicItem* item);
QDataStream& loadLineBasicItem(QDataStream& stream, QLineBasicItem* item);
