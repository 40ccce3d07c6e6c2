#pragma once

#include "items/graphicsmultipathitem.h"
#include "items/itemids.h"
#include "items/pathshaperecord.h"

#include <QDataStream>

// The line-circle curve: a chain of segments drawn as open polylines, with
// an optional line-end mark kept as the path's last subpath.
class QLineCircleItem : public PathShape::LineProperties<GraphicsMultiPathItem>
{
public:
    enum { Type = ItemIds::LineCircleType };

    QLineCircleItem();
    QLineCircleItem(const QPainterPath& path, QGraphicsItem* parent);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QLineCircleItem* Clone() override;
    int capType() const { return readCapCode(false); }
    void setCapType(int code) { storeCapCode(code, false); }

protected:
    void copyInto(QLineCircleItem* copy) const;
};

QDataStream& saveLineCircleItem(QDataStream& stream, QLineCircleItem* item);
QDataStream& loadLineCircleItem(QDataStream& stream, QLineCircleItem* item);
// Reads the record's fields before the item id and applies them.
bool readLineCircleFields(QDataStream& stream, QLineCircleItem* item);
