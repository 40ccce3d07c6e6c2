#pragma once

#include "items/qbasicgraphicsitem.h"
#include "items/qfreelineitem.h"

// The free line the drawing tool places: the plain shape with the permission
// fields of a drawn shape.
class QFreeLineBasicItem : public QFreeLineItem, public QBasicGraphicsItem
{
public:
    enum { Type = ItemIds::FreeLineBasicType };

    QFreeLineBasicItem();
    QFreeLineBasicItem(const QPainterPath& path, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QFreeLineBasicItem* Clone() override;
    void reportInfo(int screenIndex, int* shared, int position) override;
};

QDataStream& saveFreeLineBasicItem(QDataStream& stream, QFreeLineBasicItem* item);
QDataStream& loadFreeLineBasicItem(QDataStream& stream, QFreeLineBasicItem* item);
