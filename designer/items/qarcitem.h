#pragma once

#include "items/itemids.h"
#include "items/zuddrawitembase.h"

#include <QDataStream>
#include <QGraphicsPathItem>

// Sector of an ellipse: the ellipse's rectangle, a start angle and a span
// angle (degrees, counter-clockwise). Handles 9 and 10 drag the start and
// the end of the arc.
class QArcItem : public QGraphicsPathItem, public ZudDrawItemBase
{
public:
    enum { Type = ItemIds::ArcType };

    QArcItem();

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QArcItem* Clone() override;
    virtual void reportInfo(int screenIndex, int* shared, int position);

    int handleCount() const override { return 10; }
    QPointF handlePos(int n, const QRectF& frame) const override;
    QCursor handleCursor(int n) const override;
    QRectF resizedRect(
        int n, const QPointF& point, const QRectF& frame, bool keepSquare) const override;

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect);
    double width() const { return m_rect.width(); }
    double height() const { return m_rect.height(); }
    void setWidth(double w);
    void setHeight(double h);
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double degrees);
    double spanAngle() const { return m_spanAngle; }
    void setSpanAngle(double degrees);
    void setSegmentMark(int mark) { m_segmentMark = mark; }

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

    // The sector from the rectangle and the two angles.
    void rebuildPath();
    // Direction of (dx, dy), dy counted upwards, in 0..360 degrees.
    static double pointAngle(double dx, double dy);

    QPainterPath m_lastPath;
    double m_startAngle = 45;
    double m_spanAngle = 90;
    QColor m_backColor;
    QColor m_frontColor;
    qint32 m_pattern = 1;
    qint32 m_lineType = 1;
    QRectF m_rect;
    int m_segmentMark = 0;

protected:
    void copyInto(QArcItem* copy) const;

private:
    // Centre, start and end of the arc from the last built path.
    bool arcPoints(QPointF* centre, QPointF* start, QPointF* end) const;
};

QDataStream& writeArcItem(QDataStream& stream, QArcItem* item);
QDataStream& readArcItem(QDataStream& stream, QArcItem* item);
void writeArcFields(QDataStream& stream, QArcItem* item);
bool readArcFields(QDataStream& stream, QArcItem* item);
