#pragma once

#include <QBrush>
#include <QPen>
#include <QRectF>
#include <QString>

// The style codes every shape shares: fill patterns, line types, the pen
// width rule, pen caps and joins.
class QAbstractGraphicsShapeItem;

namespace ShapeStyle {

// The brush of fill pattern `code` over `r` (item coordinates) with the
// front colour F and the back colour B:
//   0 no fill, 1 solid B, 2..11 linear gradients, 12 and 13 radial gradients
//   (centre of r, radius w/2; focal point at the centre or on the left edge).
// Codes outside 0..13 leave the brush: the result is `current`, and `known`
// (when given) is set false.
QBrush fillBrush(int code, const QRectF& r, const QColor& front, const QColor& back,
    const QBrush& current, bool* known = nullptr);
// Sets the item's brush to fillBrush(...); codes outside 0..13 leave it.
void setPatternBrush(QAbstractGraphicsShapeItem* item, int code, const QRectF& r,
    const QColor& front, const QColor& back);
// Alpha of both fill colours and of the pen; the caller refreshes the fill.
void setFillAndPenAlpha(QAbstractGraphicsShapeItem* item, QColor* front, QColor* back, int alpha);

// Line type codes 0..6 are the Qt pen styles of the same number; other codes
// keep the pen's style. Returns whether the code was applied.
bool applyLineType(QPen& pen, int code);
// The picture of line type `code` in every line type list: 0 no line,
// 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, as the pen of that
// code draws it, and the panel (its kit's line styles have the same codes).
QString lineTypeIcon(int code);

// Line widths: 1 is kept as the cosmetic width 0; a stored 0 reads as 1.
inline int storedWidth(int width)
{
    return width == 1 ? 0 : width;
}
inline int shownWidth(const QPen& pen)
{
    return pen.width() == 0 ? 1 : pen.width();
}

// Pen cap codes: 1 round, 2 square, anything else flat. The free line also
// sets the join: round, bevel or miter.
void applyCapCode(QPen& pen, int code, bool withJoin);
// The code of a pen's cap (1 round, 2 square, 0 flat), or of its join (1
// round, 2 bevel, 0 miter).
int capCodeOf(const QPen& pen);
int joinCodeOf(const QPen& pen);

// Join type codes of the rectangle: 0 miter, 1 bevel, 2 round.
Qt::PenJoinStyle joinStyleOf(int code);
int joinTypeCodeOf(Qt::PenJoinStyle style);

// The pen of a shape item, by those rules.
void setPenColor(QAbstractGraphicsShapeItem* item, const QColor& colour);
int penAlpha(const QAbstractGraphicsShapeItem* item);
void setPenAlpha(QAbstractGraphicsShapeItem* item, int alpha);
int penWidth(const QAbstractGraphicsShapeItem* item);
void setPenWidth(QAbstractGraphicsShapeItem* item, int width);
void setPenLineType(QAbstractGraphicsShapeItem* item, int code);
void setPenCap(QAbstractGraphicsShapeItem* item, int code, bool withJoin);

// Sets the alpha of a colour.
inline QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(qBound(0, alpha, 255));
    return colour;
}

} // namespace ShapeStyle
