#pragma once

#include "items/itemids.h"
#include "items/zuddrawitembase.h"

#include <QDataStream>
#include <QGraphicsPathItem>

// Rectangle with rounded corners: a path item with the shared fill patterns
// and line types.
class QRoundedRect : public QGraphicsPathItem, public ZudDrawItemBase
{
public:
    enum { Type = ItemIds::RoundedRectType };

    QRoundedRect();

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QRoundedRect* Clone() override;
    virtual void reportInfo(int screenIndex, int* shared, int position);

    double width() const { return m_width; }
    double height() const { return m_height; }
    double xRadius() const { return m_xRadius; }
    double yRadius() const { return m_yRadius; }
    // These four rebuild the path at (0, 0), whatever setRect placed.
    void setWidth(double w);
    void setHeight(double h);
    void setXRadius(double r);
    void setYRadius(double r);
    // The given outer rectangle, inset by half the pen width.
    void setRect(const QRectF& rect);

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
    int alpha() const { return m_frontColor.alpha(); }
    void setAlpha(int alpha);
    QString name() const;
    void setName(const QString& name);

    QPainterPath m_lastPath;
    double m_xRadius = 10;
    double m_yRadius = 10;
    double m_width = 100;
    double m_height = 100;
    double m_originX = 0;
    double m_originY = 0;
    QColor m_backColor;
    QColor m_frontColor;
    qint32 m_pattern = 1;
    qint32 m_lineType = 1;

protected:
    void buildPath(const QRectF& rect);
    // Copies this shape into a new one made with the argument-free
    // constructor, starting from the given path.
    void copyInto(QRoundedRect* copy, const QPainterPath& start) const;
};

QDataStream& writeRoundedRect(QDataStream& stream, QRoundedRect* item);
QDataStream& readRoundedRect(QDataStream& stream, QRoundedRect* item);
void writeRoundedRectFields(QDataStream& stream, QRoundedRect* item);
bool readRoundedRectFields(QDataStream& stream, QRoundedRect* item);
