#pragma once

#include "items/graphicspolygonitemtelext.h"
#include "items/itemids.h"

#include <QDataStream>

// Closed polygon of the drawings, edited by its vertex handles. A new
// polygon is filled solid black.
class QPolygonItem : public GraphicsPolygonItemTelExt
{
public:
    enum { Type = ItemIds::PolygonType };

    QPolygonItem();
    explicit QPolygonItem(const QPolygonF& polygon, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QPolygonItem* Clone() override;

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    QColor frontColor() const { return m_frontColor; }
    void setFrontColor(const QColor& colour);
    int pattern() const { return m_pattern; }
    // The gradient is laid over the bounding rectangle as it is now; points
    // moved later keep it until the pattern is applied again.
    void setPattern(int code);
    int lineType() const { return m_lineType; }
    void setLineType(int code);
    QColor lineColor() const { return pen().color(); }
    void setLineColor(const QColor& colour);
    int lineWidth() const;
    void setLineWidth(int width);
    int alpha() const { return m_frontColor.alpha(); }
    void setAlpha(int alpha);
    QString name() const;
    void setName(const QString& name);

    virtual void reportInfo(int screenIndex, int* shared, int position);

    qint32 m_lineType = 1;
    QColor m_backColor;
    QColor m_frontColor;
    qint32 m_pattern = 1;

protected:
    void copyInto(QPolygonItem* copy) const;
};

QDataStream& savePolygonItem(QDataStream& stream, QPolygonItem* item);
QDataStream& loadPolygonItem(QDataStream& stream, QPolygonItem* item);
void writePolygonFields(QDataStream& stream, QPolygonItem* item);
bool readPolygonFields(QDataStream& stream, QPolygonItem* item);
