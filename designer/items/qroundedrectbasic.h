#pragma once

#include "items/qbasicgraphicsitem.h"
#include "items/qroundedrect.h"

// The rounded rectangle the drawing tool places: the plain shape with the permission
// fields of a drawn shape.
class QRoundedRectBasic : public QRoundedRect, public QBasicGraphicsItem
{
public:
    enum { Type = ItemIds::RoundedRectBasicType };

    QRoundedRectBasic();

    int type() const override { return Type; }
    QRoundedRectBasic* Clone() override;
    void reportInfo(int screenIndex, int* shared, int position) override;
};

QDataStream& saveRoundedRectBasic(QDataStream& stream, QRoundedRectBasic* item);
QDataStream& loadRoundedRectBasic(QDataStream& stream, QRoundedRectBasic* item);
