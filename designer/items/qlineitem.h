#pragma once

#include "items/graphicspathitemext.h"
#include "items/itemids.h"

#include <QDataStream>

// The straight line: a path of points drawn with one pen, with an optional
// line-end mark. Shift snaps a moved point to the horizontal or vertical of
// the first point.
class QLineItem : public GraphicsPathItemExt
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
    // Per-shape hook of the screen compile.
    virtual void reportInfo(int screenIndex, int* shared, int position);

    QColor lineColor() const { return pen().color(); }
    void setLineColor(const QColor& colour);
    int lineAlpha() const;
    void setLineAlpha(int alpha);
    int lineWidth() const;
    void setLineWidth(int width);
    int lineType() const { return m_lineType; }
    void setLineType(int code);
    // 1 for a round cap, else 0; the read value is kept as the cap code.
    int capType() const;
    void setCapType(int code);
    int endType() const { return m_endType; }
    void setEndType(int code);
    QString name() const;
    void setName(const QString& name);

    // Set by the select tool only while Shift alone is held during a drag.
    bool m_snap = false;
    qint32 m_lineType = 1;
    mutable qint32 m_capType = 0;

protected:
    void copyInto(QLineItem* copy) const;
};

QDataStream& saveLineItem(QDataStream& stream, QLineItem* item);
QDataStream& loadLineItem(QDataStream& stream, QLineItem* item);
