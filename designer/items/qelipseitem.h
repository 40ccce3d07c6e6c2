#pragma once

#include "items/drawablebases.h"
#include "items/itemids.h"

#include <QDataStream>
#include <limits>

// Ellipse, circle and pie segment of the drawings. Besides the shared fill
// patterns it has the ring (pattern 27) with a transparent centre.
class QElipseItem : public GraphicsEllipseItemTelExt
{
public:
    enum { Type = ItemIds::ElipseType };
    static constexpr int kRingPattern = 27;

    QElipseItem();
    explicit QElipseItem(const QRectF& rect, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override { return rect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QElipseItem* Clone() override;

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    QColor frontColor() const { return m_frontColor; }
    void setFrontColor(const QColor& colour);
    int pattern() const { return m_pattern; }
    void setPattern(int code);
    float patternValue() const { return m_patternValue; }
    void setPatternValue(float value, int code);
    int lineType() const { return m_lineType; }
    void setLineType(int code);
    QColor lineColor() const { return pen().color(); }
    void setLineColor(const QColor& colour);
    int lineWidth() const;
    void setLineWidth(int width);
    int alpha() const { return m_frontColor.alpha(); }
    void setAlpha(int alpha);
    // Whole degrees; Qt keeps sixteenths.
    int startAngle() const { return QGraphicsEllipseItem::startAngle() / 16; }
    // Angles from a damaged file may be too large for sixteenths in an int:
    // such a start is the same direction taken modulo 360, such a span the
    // same full ellipse. Every other angle is kept as given.
    void setStartAngle(int degrees)
    {
        QGraphicsEllipseItem::setStartAngle(
            (fitsSixteenths(degrees) ? degrees : degrees % 360) * 16);
    }
    int spanAngle() const { return QGraphicsEllipseItem::spanAngle() / 16; }
    void setSpanAngle(int degrees)
    {
        QGraphicsEllipseItem::setSpanAngle((fitsSixteenths(degrees) ? degrees
                                                   : degrees < 0    ? -360
                                                                    : 360)
            * 16);
    }

    void setRect(const QRectF& rect);
    double width() const { return rect().width(); }
    double height() const { return rect().height(); }
    void setWidth(double w);
    void setHeight(double h);
    double left() const { return rect().x(); }
    double top() const { return rect().y(); }
    void setLeft(double x);
    void setTop(double y);
    double rotation() const { return QGraphicsItem::rotation(); }
    void rotateAroundCentre(double degrees);

    QString name() const;
    void setName(const QString& name);
    QStringList attributeList() const;
    void setAttributeList(const QStringList& list);
    int tagValue() const { return data(ItemIds::TagKey).toInt(); }
    void setTagValue(int value) { setData(ItemIds::TagKey, value); }

    virtual void reportInfo(int screenIndex, int* shared, int position);

    QColor m_backColor;
    QColor m_frontColor;
    qint32 m_pattern = 1;
    qint32 m_lineType = 1;
    float m_patternValue = 0;

protected:
    static constexpr bool fitsSixteenths(int degrees)
    {
        return degrees >= std::numeric_limits<int>::min() / 16
            && degrees <= std::numeric_limits<int>::max() / 16;
    }
    // The rectangle a copy is built with: in scene coordinates for a full
    // ellipse, else in item coordinates (the copy is then moved).
    QRectF cloneRect() const;
    void finishClone(QElipseItem* copy) const;
};

QDataStream& saveElipseItem(QDataStream& stream, QElipseItem* item);
QDataStream& loadElipseItem(QDataStream& stream, QElipseItem* item);
void writeElipseFields(QDataStream& stream, QElipseItem* item);
bool readElipseFields(QDataStream& stream, QElipseItem* item);
