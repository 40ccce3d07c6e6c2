#pragma once

#include "items/qbasicgraphicsitem.h"
#include "items/qpolygonitem.h"

// The polygon the drawing tool places: the plain shape with the permission
// fields of a drawn shape.
class QPolygonBasicItem : public QPolygonItem, public QBasicGraphicsItem
{
public:
    enum { Type = ItemIds::PolygonBasicType };

    QPolygonBasicItem();
    explicit QPolygonBasicItem(const QPolygonF& polygon);

    int type() const override { return Type; }
    QPolygonBasicItem* Clone() override;
    void reportInfo(int screenIndex, int* shared, int position) override;
};

QDataStream& savePolygonBasicItem(QDataStream& stream, QPolygonBasicItem* item);
QDataStream& loadPolygonBasicItem(QDataStream& stream, QPolygonBasicItem* item);
