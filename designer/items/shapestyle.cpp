/*
 * Turns integer style codes into Qt brushes, pen styles, caps and joins, and reads cap and join
 * codes back from pens. The functions that take an item copy its pen or brush, change the copy and
 * set it again, because Qt hands these out by value or const reference. setPatternBrush gets its
 * brush from fillBrush, and the line type and cap setters go through applyLineType and
 * applyCapCode, so the code tables exist once. Nothing is remembered between calls.
 */
#include "items/shapestyle.h"

#include <QAbstractGraphicsShapeItem>
#include <QLinearGradient>
#include <QRadialGradient>

namespace ShapeStyle {

namespace {

QBrush linear(const QPointF& from, const QPointF& to, const QGradientStops& stops)
{
    QLinearGradient g(from, to);
    g.setSpread(QGradient::PadSpread);
    g.setStops(stops);
    return QBrush(g);
}

QBrush radial(const QPointF& centre, double radius, const QPointF& focal, const QColor& back,
    const QColor& front)
{
    QRadialGradient g(centre, radius, focal);
    g.setSpread(QGradient::PadSpread);
    g.setColorAt(0, back);
    g.setColorAt(1, front);
    return QBrush(g);
}

} // namespace

// Gradient end points are computed from r and fixed in the brush, so a resized shape needs a new
// brush. For r = (0, 0, 100, 50), code 2 runs from (0, 50) to (100, 50), F on the left and B on
// the right.
QBrush fillBrush(
    int code, const QRectF& r, const QColor& F, const QColor& B, const QBrush& current, bool* known)
{
    if (known)
        *known = true;
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const QGradientStops twoFB { { 0, F }, { 1, B } };
    const QGradientStops twoBF { { 0, B }, { 1, F } };
    const QGradientStops sym { { 0, F }, { 0.5, B }, { 1, F } };
    const QPointF centre(x + w / 2, y + h / 2);
    // Codes 0 and 1 edit a copy of the current brush and so keep its transform; the gradient codes
    // start from a fresh brush.
    QBrush brush = current;
    brush.setColor(F);
    switch (code) {
    case 0:
        brush.setStyle(Qt::NoBrush);
        return brush;
    case 1:
        brush.setColor(B);
        brush.setStyle(Qt::SolidPattern);
        return brush;
    case 2:
        return linear({ x, y + h }, { x + w, y + h }, twoFB);
    case 3:
        return linear({ x, y + h }, { x + w, y + h }, sym);
    case 4:
        return linear({ x + w, y }, { x + w, y + h }, twoFB);
    case 5:
        return linear({ x + w, y }, { x + w, y + h }, sym);
    case 6:
        return linear({ x, y }, { x + w, y + h }, twoFB);
    case 7:
        return linear({ x, y }, { x + w, y + h }, sym);
    case 8:
        return linear({ x, y + h }, { x + w, y }, twoBF);
    case 9:
        return linear({ x, y + h }, { x + w, y }, sym);
    // Same diagonal as code 8 walked from the other end, so the colours swap corners: B sits top
    // right here, bottom left there. Codes 6 and 11 form such a pair on the other diagonal.
    case 10:
        return linear({ x + w, y }, { x, y + h }, twoBF);
    case 11:
        return linear({ x, y }, { x + w, y + h }, twoBF);
    case 12:
        // The radius follows the width alone. In a 40 x 100 rectangle it is 20, and the pad spread
        // fills the area above and below the circle with F.
        return radial(centre, w / 2, centre, B, F);
    case 13:
        return radial(centre, w / 2, QPointF(x, y + h / 2), B, F);
    default:
        if (known)
            *known = false;
        // Returns current and not brush, whose colour has already been changed to F.
        return current;
    }
}

bool applyLineType(QPen& pen, int code)
{
    // The range check comes before the cast, so pen keeps its style on a refused code.
    if (code < 0 || code > 6)
        return false;
    pen.setStyle(Qt::PenStyle(code));
    return true;
}

QString lineTypeIcon(int code)
{
    // Zero and negative codes share one picture; code 3 gives L3.svg. There is no upper limit
    // here.
    return code <= 0 ? QStringLiteral(":/lineType/images/LineType/0.svg")
                     : QStringLiteral(":/lineType/images/LineType/L%1.svg").arg(code);
}

void applyCapCode(QPen& pen, int code, bool withJoin)
{
    switch (code) {
    case 1:
        pen.setCapStyle(Qt::RoundCap);
        if (withJoin)
            pen.setJoinStyle(Qt::RoundJoin);
        break;
    case 2:
        pen.setCapStyle(Qt::SquareCap);
        if (withJoin)
            pen.setJoinStyle(Qt::BevelJoin);
        break;
    default:
        pen.setCapStyle(Qt::FlatCap);
        if (withJoin)
            pen.setJoinStyle(Qt::MiterJoin);
        break;
    }
}

// A square cap (the pens' default) and the free line's bevel join keep their
// own code, so a line is drawn alike once saved and read back; files that
// stored them as 0 still read as flat.
int capCodeOf(const QPen& pen)
{
    switch (pen.capStyle()) {
    case Qt::RoundCap:
        return 1;
    case Qt::SquareCap:
        return 2;
    default:
        return 0;
    }
}

int joinCodeOf(const QPen& pen)
{
    switch (pen.joinStyle()) {
    case Qt::RoundJoin:
        return 1;
    case Qt::BevelJoin:
        return 2;
    default:
        return 0;
    }
}

// Bevel is 1 and round is 2 here, the reverse of joinCodeOf. Feeding a code from one scheme into
// the other swaps the two joins.
Qt::PenJoinStyle joinStyleOf(int code)
{
    switch (code) {
    case 1:
        return Qt::BevelJoin;
    case 2:
        return Qt::RoundJoin;
    default:
        return Qt::MiterJoin;
    }
}

int joinTypeCodeOf(Qt::PenJoinStyle style)
{
    switch (style) {
    case Qt::BevelJoin:
        return 1;
    case Qt::RoundJoin:
        return 2;
    default:
        return 0;
    }
}

void setPenColor(QAbstractGraphicsShapeItem* item, const QColor& colour)
{
    QPen p = item->pen();
    p.setColor(colour);
    item->setPen(p);
}

int penAlpha(const QAbstractGraphicsShapeItem* item)
{
    return item->pen().color().alpha();
}

void setPenAlpha(QAbstractGraphicsShapeItem* item, int alpha)
{
    QPen p = item->pen();
    QColor c = p.color();
    // QColor accepts alpha in 0..255 only, so 300 becomes 255 and -5 becomes 0.
    c.setAlpha(qBound(0, alpha, 255));
    p.setColor(c);
    item->setPen(p);
}

int penWidth(const QAbstractGraphicsShapeItem* item)
{
    return shownWidth(item->pen());
}

void setPenWidth(QAbstractGraphicsShapeItem* item, int width)
{
    QPen p = item->pen();
    // A width of 1 is stored as 0 and penWidth turns it back into 1; both directions must change
    // together.
    p.setWidth(storedWidth(width));
    item->setPen(p);
}

void setPenLineType(QAbstractGraphicsShapeItem* item, int code)
{
    QPen p = item->pen();
    if (applyLineType(p, code))
        item->setPen(p);
}

void setPenCap(QAbstractGraphicsShapeItem* item, int code, bool withJoin)
{
    QPen p = item->pen();
    applyCapCode(p, code, withJoin);
    item->setPen(p);
}

void setPatternBrush(QAbstractGraphicsShapeItem* item, int code, const QRectF& r,
    const QColor& front, const QColor& back)
{
    bool known = false;
    const QBrush b = fillBrush(code, r, front, back, item->brush(), &known);
    if (known)
        item->setBrush(b);
}

// Both colour pointers must be valid, as they are written without a check.
void setFillAndPenAlpha(QAbstractGraphicsShapeItem* item, QColor* front, QColor* back, int alpha)
{
    front->setAlpha(qBound(0, alpha, 255));
    back->setAlpha(qBound(0, alpha, 255));
    setPenAlpha(item, alpha);
}

} // namespace ShapeStyle
