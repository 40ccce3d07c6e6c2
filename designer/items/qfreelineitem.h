#pragma once

#include "items/graphicspathitemext.h"
#include "items/itemids.h"
#include "items/pathshaperecord.h"

#include <QDataStream>

// The free-hand line drawn by dragging. Its cap code also sets the join.
class QFreeLineItem : public PathShape::LineProperties<GraphicsPathItemExt>
{
public:
    enum { Type = ItemIds::FreeLineType };

    QFreeLineItem();
    QFreeLineItem(const QPainterPath& path, QGraphicsItem* parent);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QFreeLineItem* Clone() override;
    // 1 for a round join, else 0; kept as the cap code.
    int joinType() const { return readCapCode(true); }
    void setCapType(int code) { storeCapCode(code, true); }

protected:
    void copyInto(QFreeLineItem* copy) const;
};

QDataStream& saveFreeLineItem(QDataStream& stream, QFreeLineItem* item);
QDataStream& loadFreeLineItem(QDataStream& stream, QFreeLineItem* item);
