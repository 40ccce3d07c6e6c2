#pragma once

#include "items/graphicspathitemext.h"
#include "items/itemids.h"
#include "items/pathshaperecord.h"

#include <QDataStream>

// The straight line: a path of points drawn with one pen, with an optional
// line-end mark. Shift snaps a moved point to the horizontal or vertical of
// the first point.
class QLineItem : public PathShape::LineProperties<GraphicsPathItemExt>
{
public:
    enum { Type = ItemIds::LineType };

    QLineItem();
    QLineItem(const QPainterPath& path, QGraphicsItem* parent);

    int type() const override { return Type; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QRectF setPointAt(int n, const QPointF& scenePos) override;
    QLineItem* Clone() override;
    // 1 for a round cap, else 0; the read value is kept as the cap code.
    int capType() const { return readCapCode(false); }
    void setCapType(int code) { storeCapCode(code, false); }

    // Set by the select tool only while Shift alone is held during a drag.
    bool m_snap = false;

protected:
    void copyInto(QLineItem* copy) const;
};

QDataStream& saveLineItem(QDataStream& stream, QLineItem* item);
QDataStream& loadLineItem(QDataStream& stream, QLineItem* item);
