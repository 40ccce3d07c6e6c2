#pragma once

#include "items/qbasicgraphicsitem.h"
#include "items/qfoldlineitem.h"

// The polyline the drawing tool places: the plain shape with the permission
// fields of a drawn shape.
class QFoldLineBasicItem : public QFoldLineItem, public QBasicGraphicsItem
{
public:
    enum { Type = ItemIds::FoldLineBasicType };

    QFoldLineBasicItem();
    QFoldLineBasicItem(const QPainterPath& path, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QFoldLineBasicItem* Clone() override;
    void reportInfo(int screenIndex, int* shared, int position) override;
};

QDataStream& saveFoldLineBasicItem(QDataStream& stream, QFoldLineBasicItem* item);
QDataStream& loadFoldLineBasicItem(QDataStream& stream, QFoldLineBasicItem* item);
