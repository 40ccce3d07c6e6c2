#pragma once

#include "items/graphicsmultipathitem.h"
#include "items/itemids.h"

#include <QDataStream>

// The line-circle curve: a chain of segments drawn as open polylines, with
// an optional line-end mark kept as the path's last subpath.
class QLineCircleItem : public GraphicsMultiPathItem
{
public:
    enum { Type = ItemIds::LineCircleType };

    QLineCircleItem();
    QLineCircleItem(const QPainterPath& path, QGraphicsItem* parent);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QLineCircleItem* Clone() override;
    virtual void reportInfo(int screenIndex, int* shared, int position);

    QColor lineColor() const { return pen().color(); }
    void setLineColor(const QColor& colour);
    int lineAlpha() const;
    void setLineAlpha(int alpha);
    int lineWidth() const;
    void setLineWidth(int width);
    int lineType() const { return m_lineType; }
    void setLineType(int code);
    int capType() const;
    void setCapType(int code);
    int endType() const { return m_endType; }
    void setEndType(int code) { GraphicsMultiPathItem::setEndType(code); }
    QString name() const;
    void setName(const QString& name);

    qint32 m_lineType = 1;
    mutable qint32 m_capType = 0;

protected:
    void copyInto(QLineCircleItem* copy) const;
};

QDataStream& saveLineCircleItem(QDataStream& stream, QLineCircleItem* item);
QDataStream& loadLineCircleItem(QDataStream& stream, QLineCircleItem* item);
// Reads the record's fields before the item id and applies them.
bool readLineCircleFields(QDataStream& stream, QLineCircleItem* item);
