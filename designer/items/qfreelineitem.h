#pragma once

#include "items/graphicspathitemext.h"
#include "items/itemids.h"

#include <QDataStream>

// The free-hand line drawn by dragging. Its cap code also sets the join.
class QFreeLineItem : public GraphicsPathItemExt
{
public:
    enum { Type = ItemIds::FreeLineType };

    QFreeLineItem();
    QFreeLineItem(const QPainterPath& path, QGraphicsItem* parent);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QFreeLineItem* Clone() override;
    virtual void reportInfo(int screenIndex, int* shared, int position);

    QColor lineColor() const { return pen().color(); }
    void setLineColor(const QColor& colour);
    int lineAlpha() const;
    void setLineAlpha(int alpha);
    int lineWidth() const;
    void setLineWidth(int width);
    int lineType() const { return m_lineType; }
    void setLineType(int code);
    // 1 for a round join, else 0; kept as the cap code.
    int joinType() const;
    void setCapType(int code);
    int endType() const { return m_endType; }
    void setEndType(int code) { GraphicsPathItemExt::setEndType(code); }
    QString name() const;
    void setName(const QString& name);

    qint32 m_lineType = 1;
    mutable qint32 m_capType = 0;

protected:
    void copyInto(QFreeLineItem* copy) const;
};

QDataStream& saveFreeLineItem(QDataStream& stream, QFreeLineItem* item);
QDataStream& loadFreeLineItem(QDataStream& stream, QFreeLineItem* item);
