#pragma once

#include "items/qarcitem.h"
#include "items/qbasicgraphicsitem.h"

// The arc the drawing tool places: the plain shape with the permission
// fields of a drawn shape.
class QArcBasicItem : public QArcItem, public QBasicGraphicsItem
{
public:
    enum { Type = ItemIds::ArcBasicType };

    QArcBasicItem();

    int type() const override { return Type; }
    QArcBasicItem* Clone() override;
    void reportInfo(int screenIndex, int* shared, int position) override;
};

QDataStream& saveArcBasicItem(QDataStream& stream, QArcBasicItem* item);
QDataStream& loadArcBasicItem(QDataStream& stream, QArcBasicItem* item);
