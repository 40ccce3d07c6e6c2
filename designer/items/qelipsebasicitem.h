#pragma once

#include "items/qbasicgraphicsitem.h"
#include "items/qelipseitem.h"

// The ellipse the drawing tool places: the plain shape with the permission
// fields of a drawn shape.
class QElipseBasicItem : public QElipseItem, public QBasicGraphicsItem
{
public:
    enum { Type = ItemIds::ElipseBasicType };

    QElipseBasicItem();
    explicit QElipseBasicItem(const QRectF& rect);

    int type() const override { return Type; }
    QElipseBasicItem* Clone() override;
    void reportInfo(int screenIndex, int* shared, int position) override;
};

QDataStream& saveElipseBasicItem(QDataStream& stream, QElipseBasicItem* item);
QDataStream& loadElipseBasicItem(QDataStream& stream, QElipseBasicItem* item);
