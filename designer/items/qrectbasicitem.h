#pragma once

#include "items/qbasicgraphicsitem.h"
#include "items/qrectitem.h"

// The rectangle the drawing tool places: the plain shape with the permission
// fields of a drawn shape.
class QRectBasicItem : public QRectItem, public QBasicGraphicsItem
{
public:
    enum { Type = ItemIds::RectBasicType };

    QRectBasicItem();
    QRectBasicItem(const QRectF& rect, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QRectBasicItem* Clone() override;
    void reportInfo(int screenIndex, int* shared, int position) override;
};

QDataStream& saveRectBasicItem(QDataStream& stream, QRectBasicItem* item);
QDataStream& loadRectBasicItem(QDataStream& stream, QRectBasicItem* item);
