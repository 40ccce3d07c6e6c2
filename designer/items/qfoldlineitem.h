#pragma once

#include "items/graphicspathitemext.h"
#include "items/itemids.h"
#include "items/pathshaperecord.h"

#include <QDataStream>

// The polyline drawn point by point, with an optional line-end mark.
class QFoldLineItem : public PathShape::LineProperties<GraphicsPathItemExt>
{
public:
    enum { Type = ItemIds::FoldLineType };

    QFoldLineItem();
    QFoldLineItem(const QPainterPath& path, QGraphicsItem* parent);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QFoldLineItem* Clone() override;
    // 1 for a round cap, else 0; kept as the cap code.
    int capType() const { return readCapCode(false); }
    void setCapType(int code) { storeCapCode(code, false); }

protected:
    void copyInto(QFoldLineItem* copy) const;
};

QDataStream& saveFoldLineItem(QDataStream& stream, QFoldLineItem* item);
QDataStream& loadFoldLineItem(QDataStream& stream, QFoldLineItem* item);
