// The slide switch's children: frame, rail, fill and slider for a rectangle.
#include "controls/slideswitch/slideswitchitem.h"

#include "items/itemids.h"
#include "items/qelipseitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"

#include <QGraphicsScene>
#include <cmath>

namespace {

// Works on a copy, so the setting keeps its real colour and shows it again once the flag is
// cleared.
QColor seen(QColor c, bool transparent)
{
    if (transparent)
        c.setAlpha(0);
    return c;
}

// The item is made without a parent; buildShape owns it until addToGroup takes it over.
QRectItem* rect(double x, double y, double w, double h, const QColor& back, const QColor& line,
    const char* name)
{
    auto* r = new QRectItem(QRectF(x, y, w, h), nullptr);
    r->setBackColor(back);
    r->setLineColor(line);
    r->setName(QLatin1String(name));
    return r;
}

// Drops the fraction towards zero, so a pointer's corners sit on whole pixels: 12.7 becomes 12.
QPointF whole(double x, double y)
{
    return QPointF(std::trunc(x), std::trunc(y));
}

// The pointer's points in polygon order (one-way: five, two-way: six).
QPolygonF pointer(bool horizontal, int pointTo, bool oneWay, double rx, double ry, double L,
    double x2, double y2, int m, int s, int t)
{
    // L is the rail's length, s the slider's size along the rail and t its size across; m is the
    // thickness of the band that holds both. Tips lie t/2 from the band's middle and shoulders
    // t/4.
    QPolygonF p;
    const double t2 = t / 2.0, t4 = t / 4.0, s2 = s / 2.0;
    if (horizontal) {
        const double cx = rx + L / 2, left = rx + (L - s) / 2, right = rx + (L + s) / 2;
        // c keeps the half pixel of an odd m and y3 drops it, so the two are not interchangeable.
        // With y2 = 2 and m = t = 51, c + t4 is 40.25 and y3 + t4 is 39.75, which whole() turns
        // into 40 and 39.
        const double c = y2 + m / 2.0, y3 = y2 + m / 2;
        if (pointTo == 0 && oneWay)
            p << whole(cx, c - t2) << whole(left, y3 - t4) << whole(left, y3 + t4)
              << whole(right, y3 + t4) << whole(right, y3 - t4);
        else if (pointTo == 0)
            p << whole(cx, c - t2) << whole(left, c - t4) << whole(left, y3 + t4)
              << whole(cx, y3 + t2) << whole(right, y3 + t4) << whole(right, y3 - t4);
        else if (oneWay)
            p << whole(left, c - t4) << whole(left, c + t4) << whole(cx, c + t2)
              << whole(right, c + t4) << whole(right, c - t4);
        else
            p << whole(cx, c - t2) << whole(left, c - t4) << whole(left, c + t4)
              << whole(cx, c + t2) << whole(right, c + t4) << whole(right, c - t4);
        return p;
    }
    const double cy = ry + L / 2, c = x2 + m / 2.0;
    // The tip points right for 3 and left for 2. A two-way pointer has both tips, so the direction
    // makes no difference to it.
    if (pointTo == 3 && oneWay)
        p << whole(c + t2, cy) << whole(c + t4, cy + s2) << whole(c - t4, cy + s2)
          << whole(c - t4, cy - s2) << whole(c + t4, cy - s2);
    else if (oneWay)
        p << whole(c - t2, cy) << whole(c - t4, cy + s2) << whole(c + t4, cy + s2)
          << whole(c + t4, cy - s2) << whole(c - t4, cy - s2);
    else
        p << whole(c - t2, cy) << whole(c - t4, cy + s2) << whole(c + t4, cy + s2)
          << whole(c + t2, cy) << whole(c + t4, cy - s2) << whole(c - t4, cy - s2);
    return p;
}

} // namespace

QRectF SlideSwitchItem::railRect(const QRectF& area) const
{
    if (nPointTo > 3)
        return QRectF();
    const int s = nSliderWidth, t = nSliderHeight, k = nSlideHeight, m = qMax(k, t);
    // The rail is inset by half a slider at each end, so a slider centred on the rail's end stays
    // inside the frame. A width of 1 counts as 2, since 1 / 2 would be 0 in whole numbers and give
    // no inset.
    const int g = s == 1 ? 2 : s;
    const double x = area.x(), y = area.y();
    if (horizontal()) {
        const double w = area.width() < s ? s : area.width();
        // For an area of 200 wide at 0,0 with the default sizes (slider 10 by 50, rail 10), m is
        // 50 and the rail is x 5, y 22, width 190, height 10. The 2 is the frame's margin.
        return QRectF(x + g / 2, y + 2 + (m - k) / 2, w - g, k);
    }
    return QRectF(x + 2 + (m - k) / 2, y + g / 2, k, area.height() - g);
}

void SlideSwitchItem::buildShape(const QRectF& area)
{
    // childItems returns a list of its own, so children can be removed while looping. Leaving the
    // group does not take a child off the scene, hence the second removal before the delete.
    const auto old = childItems();
    for (QGraphicsItem* child : old) {
        removeFromGroup(child);
        if (child->scene())
            child->scene()->removeItem(child);
        delete child;
    }
    const QColor frameBack = seen(colorFrameBack, bFrameBackTrans);
    const QColor frameBorder = seen(colorFrameBorder, bFrameBorderTrans);
    const QColor railBack = seen(colorSlideBack, bSlideBackTrans);
    const QColor railBorder = seen(colorSlideBorder, bSlideBorderTrans);
    const int s = nSliderWidth, t = nSliderHeight, k = nSlideHeight, m = qMax(k, t);
    const bool flat = horizontal();
    double x = area.x(), y = area.y(), w = area.width(), h = area.height();
    // Across the rail the frame follows the settings, not the area: the default slider of 50 gives
    // 54 whatever height is asked for. Along the rail a horizontal switch is at least one slider
    // wide.
    if (flat) {
        h = m + 4;
        if (w < s)
            w = s;
    } else {
        w = m + 4;
    }
    QList<QGraphicsItem*> made;
    // Siblings are drawn in the order they are added, so the frame comes first and the slider
    // last; otherwise the frame would cover the rest.
    made << rect(x, y, w, h, frameBack, frameBorder, "sFramRect");
    if (nPointTo <= 3) {
        const QRectF railArea = railRect(area);
        const double rx = railArea.x(), ry = railArea.y();
        double L;
        const double x2 = x + 2, y2 = y + 2;
        QRectItem *rail, *fill;
        if (flat) {
            L = railArea.width();
            rail = rect(rx, ry, L, k, railBack, railBorder, "Slide1");
            // The fill covers the half on the minimum's side, matching a slider drawn at mid-rail.
            // With direction 0 values grow to the left, so the right half is filled; on a vertical
            // rail it is the lower half.
            fill = nDirection == 0
                ? rect(rx + L / 2, ry, L / 2, k, colorSlideFill, railBorder, "Slide2")
                : rect(rx, ry, L / 2, k, colorSlideFill, railBorder, "Slide2");
        } else {
            L = railArea.height();
            rail = rect(rx, ry, k, L, railBack, railBorder, "Slide1");
            fill = nDirection == 0
                ? rect(rx, ry + L / 2, k, L / 2, colorSlideFill, railBorder, "Slide2")
                : rect(rx, ry, k, L / 2, colorSlideFill, railBorder, "Slide2");
        }
        fill->setLineType(1);
        made << rail << fill;
        // Centred along the rail and across the band, with s and t changing places on a vertical
        // rail. A rail from 5 with length 190 and a slider 10 wide puts the knob at x 95.
        const QRectF knob = flat ? QRectF(rx + (L - s) / 2, y2 + (m - t) / 2, s, t)
                                 : QRectF(x2 + (m - t) / 2, ry + (L - s) / 2, t, s);
        if (nSliderStyle == 0 || nSliderStyle == 1) {
            if (nSliderStyle == 1) {
                QRectItem* r = rect(knob.x(), knob.y(), knob.width(), knob.height(),
                    colorSliderBack, colorSliderBorder, "Slider");
                r->setLineType(1);
                made << r;
            } else {
                auto* e = new QElipseItem(knob, nullptr);
                e->setBackColor(colorSliderBack);
                e->setLineColor(colorSliderBorder);
                e->setLineType(1);
                e->setName(QStringLiteral("Slider"));
                made << e;
            }
        } else {
            // Style 2 gives the one-way pointer; 3 and any higher value give the two-way one.
            auto* p = new QPolygonItem(
                pointer(flat, nPointTo, nSliderStyle == 2, rx, ry, L, x2, y2, m, s, t), nullptr);
            p->setBackColor(colorSliderBack);
            p->setLineColor(colorSliderBorder);
            p->setLineType(1);
            p->setName(QStringLiteral("Slider"));
            made << p;
        }
    }
    // With the flags off, a child cannot be selected or dragged out of the switch by itself.
    // addToGroup makes the switch the child's parent and owner.
    for (QGraphicsItem* child : std::as_const(made)) {
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
        child->setFlag(QGraphicsItem::ItemIsMovable, false);
        addToGroup(child);
    }
}
