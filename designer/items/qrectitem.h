#pragma once

#include "items/drawablebases.h"
#include "items/itemids.h"

#include <QDataStream>

// The rectangle of the drawings: a fill pattern inside, an outline by line
// type. Basic rectangle on a screen and child shape of controls.
class QRectItem : public GraphicsRectItemTelExt
{
public:
    enum { Type = ItemIds::RectType };

    QRectItem();
    QRectItem(const QRectF& rect, QGraphicsItem* parent);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QRectItem* Clone() override;

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    QColor frontColor() const { return m_frontColor; }
    void setFrontColor(const QColor& colour);
    int pattern() const { return m_pattern; }
    void setPattern(int code);
    int lineType() const { return m_lineType; }
    void setLineType(int code);
    QColor lineColor() const { return pen().color(); }
    void setLineColor(const QColor& colour);
    int lineWidth() const;
    void setLineWidth(int width);
    int joinType() const;
    void setJoinType(int code);
    int alpha() const { return m_frontColor.alpha(); }
    void setAlpha(int alpha);
    QString name() const;
    void setName(const QString& name);
    QStringList attributeList() const;
    void setAttributeList(const QStringList& list);

    double left() const { return rect().x(); }
    double top() const { return rect().y(); }
    double width() const { return rect().width(); }
    double height() const { return rect().height(); }
    void setWidth(double w);
    void setHeight(double h);
    void setLeft(double x);
    void setTop(double y);
    // Insets the rectangle by half the pen width so that the outline's
    // outer edge lies on the given rectangle.
    void setRect(const QRectF& rect);
    using QGraphicsRectItem::setRect;
    double rotation() const { return QGraphicsItem::rotation(); }
    void rotateAroundCentre(double degrees);

    // Per-shape hook of the screen compile; nothing to do for a shape.
    virtual void reportInfo(int screenIndex, int* shared, int position);

    // Fields of the record, shared with the basic rectangle's reader.
    QColor m_backColor;
    QColor m_frontColor;
    qint32 m_pattern = 1;
    qint32 m_lineType = 1;

protected:
    void copyInto(QRectItem* copy) const;
};

QDataStream& saveRectItem(QDataStream& stream, QRectItem* item);
QDataStream& loadRectItem(QDataStream& stream, QRectItem* item);

// The two halves of the record around the point where the basic rectangle
// inserts its permission fields; the item id follows.
void writeRectFields(QDataStream& stream, QRectItem* item);
bool readRectFields(QDataStream& stream, QRectItem* item);
