/*
 * Builds the child shapes of a bar or donut chart in a fresh item and gives that item the settings
 * it was built from. Each builder adds named shapes to the group, stores the settings and the
 * form, then fits the item to its starting size at the origin. The bar is drawn upright first and
 * turned afterwards. The returned item has no parent or scene yet, so the caller owns it until it
 * hands it on.
 */
#include "controls/chart/chartshapes.h"

#include "controls/chart/chartitem.h"
#include "items/itemhandle.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qrectitem.h"

#include <QTransform>

namespace ChartShapes {

// The upright bar fills the lower half, and Qt turns clockwise on screen for positive angles. Code
// 4 therefore gives 90: the filled half moves to the left side and the bar grows to the right.
int barRotation(int directionCode)
{
    switch (directionCode) {
    case 5:
        return 0;
    case 6:
        return 180;
    case 3:
        return 270;
    case 4:
        return 90;
    default:
        return -1;
    }
}

void fitItem(ChartItem* chart, double width, double height)
{
    const QRectF b = chart->sceneBoundingRect();
    // Subtracting the corner from the position works for an item without a parent. With the
    // position at (10, 20) and the corner at (8, 18), the item moves to (2, 2) and its corner to
    // (0, 0).
    chart->setPos(chart->pos() - b.topLeft());
    ItemHandle handle(chart);
    handle.setItemWidth(width);
    handle.setItemHeight(height);
}

ChartItem* buildBarItem(const ChartCommonAttr& bar)
{
    auto* chart = new ChartItem;
    auto* frame = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    frame->setBackColor(ItemHandle::colorFromText(bar.sBackColor));
    frame->setLineType(0);
    frame->setPattern(1);
    frame->setZValue(1);
    // The child names are part of the contract with the chart item, which looks its shapes up by
    // name.
    frame->setName(QStringLiteral("mFramRect"));
    frame->setFlag(QGraphicsItem::ItemIsSelectable, false);
    chart->addToGroup(frame);
    auto* shown = new QRectItem(QRectF(0, 50, 100, 50), nullptr);
    shown->setBackColor(ItemHandle::colorFromText(bar.sBarColor));
    shown->setLineType(0);
    shown->setZValue(2);
    shown->setName(QStringLiteral("mShowRect"));
    shown->setPattern(bar.nPattern);
    shown->setFrontColor(ItemHandle::colorFromText(bar.sPatternColor));
    shown->setFlag(QGraphicsItem::ItemIsSelectable, false);
    shown->setFlag(QGraphicsItem::ItemIsMovable, false);
    chart->addToGroup(shown);
    chart->setCommonAttr(bar);
    chart->chartKind = ChartItem::Bar;
    fitItem(chart, 100, 100);
    const int angle = barRotation(bar.nDirection);
    // Both 0 (up) and -1 (unknown code) leave the bar upright.
    if (angle > 0) {
        const QRectF b = chart->boundingRect();
        const QPointF c = b.center();
        // Turns about the centre, the last call acting first on a point. With the centre at (50,
        // 50) and 90 degrees, the bottom middle (50, 100) goes to the left middle (0, 50).
        chart->setTransform(
            QTransform().translate(c.x(), c.y()).rotate(angle).translate(-c.x(), -c.y()));
        // The turned outline may start elsewhere, so the corner is brought back to the origin.
        const QRectF turned = chart->sceneBoundingRect();
        chart->setPos(chart->pos() - turned.topLeft());
    }
    return chart;
}

ChartItem* buildDonutItem(const ChartDonutAttr& donut)
{
    auto* chart = new ChartItem;
    QColor line = donut.lineColor.isValid() ? donut.lineColor : QColor(255, 0, 0);
    // The alpha setting replaces whatever alpha the colour carries, held to the 0 to 255 that
    // QColor accepts.
    line.setAlpha(qBound(0, donut.nAlpha, 255));
    const int pen = donut.nLineWidthIndex + 1;
    QGraphicsItem* shape = nullptr;
    // A full ring is an ellipse and ignores the two angles. Both shapes bear the same name, so the
    // code that looks for the ring need not know which one was built.
    if (donut.bFullRing) {
        auto* ring = new QElipseItem(QRectF(0, 0, 60, 60));
        ring->setPattern(0);
        ring->setLineWidth(pen);
        ring->setLineType(donut.nLineType);
        ring->setLineColor(line);
        ring->setName(QStringLiteral("mDonut"));
        shape = ring;
    } else {
        auto* arc = new QArcItem;
        arc->setRect(QRectF(0, 0, 60, 60));
        arc->setSegmentMark(1);
        arc->setPattern(0);
        arc->setStartAngle(donut.nStartAngle);
        arc->setSpanAngle(donut.nSpanAngle);
        arc->setLineWidth(pen);
        arc->setLineType(donut.nLineType);
        arc->setLineColor(line);
        arc->setName(QStringLiteral("mDonut"));
        shape = arc;
    }
    shape->setZValue(1);
    chart->addToGroup(shape);
    chart->setDonutAttr(donut);
    chart->chartKind = ChartItem::Donut;
    fitItem(chart, 60, 60);
    return chart;
}

} // namespace ChartShapes
