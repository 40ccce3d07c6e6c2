#pragma once

#include "items/graphicspathitemext.h"
#include "items/itemids.h"

#include <QDataStream>

// The polyline drawn point by point, with an optional line-end mark.
class QFoldLineItem : public GraphicsPathItemExt
{
public:
    enum { Type = ItemIds::FoldLineType };

    QFoldLineItem();
    QFoldLineItem(const QPainterPath& path, QGraphicsItem* parent);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QFoldLineItem* Clone() override;
    virtual void reportInfo(int screenIndex, int* shared, int position);

    QColor lineColor() const { return pen().color(); }
    void setLineColor(const QColor& colour);
    int lineAlpha() const;
    void setLineAlpha(int alpha);
    int lineWidth() const;
    void setLineWidth(int width);
    int lineType() const { return m_lineType; }
    void setLineType(int code);
    // 1 for a round cap, else 0; kept as the cap code.
    int capType() const;
    void setCapType(int code);
    int endType() const { return m_endType; }
    void setEndType(int code) { GraphicsPathItemExt::setEndType(code); }
    QString name() const;
    void setName(const QString& name);

    qint32 m_lineType = 1;
    mutable qint32 m_capType = 0;

protected:
    void copyInto(QFoldLineItem* copy) const;
};

QDataStream& saveFoldLineItem(QDataStream& stream, QFoldLineItem* item);
QDataStream& loadFoldLineItem(QDataStream& stream, QFoldLineItem* item);
