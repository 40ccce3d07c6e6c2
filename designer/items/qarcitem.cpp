/*
 * Draws and edits a sector of an ellipse held as a rectangle, a start angle and a span. The
 * setters for these values end in rebuildPath, which makes the painter path, keeps a copy in
 * m_lastPath and applies the fill again through setPattern. The two arc handles work the other way
 * round: arcPoints reads their positions back from m_lastPath, and resizedRect turns a dragged
 * point into new angles. Cloning and reading a record replay the stored values through the same
 * setters, so the order of those calls matters.
 */
#include "items/qarcitem.h"

#include "items/graphicspolygonitemtelext.h"
#include "items/recordparts.h"
#include "items/shapestyle.h"
#include "items/streamguard.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

QArcItem::QArcItem()
    : m_rect(0, 0, 100, 100)
{
    m_backColor = QColor(255, 255, 255, 255);
    m_frontColor = QColor(0, 0, 0, 255);
    setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // rebuildPath ends in setPattern, so both colours must be set before it and the red brush
    // after it.
    rebuildPath();
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
    // A new arc shows red until its style or geometry is set.
    setBrush(QBrush(QColor(255, 0, 0, 255), Qt::SolidPattern));
}

void QArcItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPath(path());
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

void QArcItem::reportInfo(int, int*, int) { }

void QArcItem::rebuildPath()
{
    const QPointF centre((m_rect.x() + (m_rect.x() + m_rect.width())) / 2,
        (m_rect.y() + (m_rect.y() + m_rect.height())) / 2);
    QPainterPath p;
    // The path starts at the centre, arcTo adds the line to the arc's start, and the subpath is
    // left open. arcPoints depends on this point order.
    p.moveTo(centre);
    p.arcTo(m_rect, m_startAngle, m_spanAngle);
    m_lastPath = p;
    prepareGeometryChange();
    setPath(p);
    // The fill is set up with the rectangle, so it is applied again whenever the geometry changes.
    setPattern(m_pattern);
}

// Flattens the last path and picks points by position: first is the centre, second the arc's
// start, last its end. A rectangle of zero width and height yields no polygon, so the result is
// false and the outputs stay untouched.
bool QArcItem::arcPoints(QPointF* centre, QPointF* start, QPointF* end) const
{
    const QList<QPolygonF> polygons = m_lastPath.toSubpathPolygons();
    if (polygons.size() != 1 || polygons.first().size() < 2)
        return false;
    const QPolygonF& p = polygons.first();
    *centre = p.first();
    *start = p.at(1);
    *end = p.last();
    return true;
}

QPointF QArcItem::handlePos(int n, const QRectF& frame) const
{
    if (n <= 8)
        return ZudDrawItemBase::handlePos(n, frame);
    QPointF centre, start, end;
    if ((n != 9 && n != 10) || !arcPoints(&centre, &start, &end))
        return { 0, 0 };
    // The handle sits halfway between the centre and the arc's end point. With the default 100 by
    // 100 rectangle and start angle 45, the arc starts near (85.4, 14.6), so handle 9 is near
    // (67.7, 32.3) in item coordinates.
    return mapToScene((centre + (n == 9 ? start : end)) / 2);
}

QCursor QArcItem::handleCursor(int n) const
{
    return n <= 8 ? ZudDrawItemBase::handleCursor(n) : pointHandleCursor();
}

double QArcItem::pointAngle(double dx, double dy)
{
    // Nearly vertical directions are settled first, which keeps the division below away from a
    // zero dx. A zero vector gives 0.
    if (dx > -0.01 && dx < 0.01)
        return dy > 0 ? 90 : (dy < 0 ? 270 : 0);
    if (dy > -0.01 && dy < 0.01)
        return dx > 0 ? 0 : 180;
    // atan covers only -90 to 90 degrees, so the quadrant is corrected afterwards: (-1, 1) gives
    // -45 and becomes 135, (1, -1) gives -45 and becomes 315.
    const double a = std::atan(dy / dx) * 57.29577951308232;
    if (dx < 0)
        return a + 180;
    return dy > 0 ? a : a + 360;
}

// Handles up to 8 resize the rectangle in the base class. Handles 9 and 10 change the angles of
// this item at once, although the method is const, and return an empty rectangle.
QRectF QArcItem::resizedRect(int n, const QPointF& p, const QRectF& frame, bool keepSquare) const
{
    if (n <= 8)
        return ZudDrawItemBase::resizedRect(n, p, frame, keepSquare);
    QPointF centre, start, end;
    if ((n != 9 && n != 10) || !arcPoints(&centre, &start, &end))
        return QRectF();
    const QPointF c = mapToScene(centre);
    if (std::fabs(p.x() - c.x()) <= 0.1)
        return QRectF(0, 0, 0, 0);
    // Scene y grows downwards while pointAngle counts dy upwards, hence the swapped y difference.
    const double a = pointAngle(p.x() - c.x(), c.y() - p.y());
    // The handles change the arc itself; the editor applies no rectangle.
    auto* self = const_cast<QArcItem*>(this);
    if (n == 9) {
        // Moving the start keeps the end in place. With start 45 and span 90, a drag to 60 gives d
        // 15 and span 75; a drag to 30 gives d 345, span -255 and, wrapped, 105. Both arcs still
        // end at 135.
        double d = a - m_startAngle;
        if (d < 0)
            d += 360;
        double span = m_spanAngle - d;
        if (span < 0)
            span += 360;
        self->m_spanAngle = span;
        self->m_startAngle = a;
        self->rebuildPath();
    } else if (m_spanAngle >= 0) {
        // The start stays and the span runs counter-clockwise to the pointer, across zero if
        // needed: start 300 and a pointer at 30 give 360 - 270 = 90. A negative span is left
        // unchanged.
        self->m_spanAngle = a >= m_startAngle ? a - m_startAngle : 360 - (m_startAngle - a);
        self->rebuildPath();
    }
    return QRectF(0, 0, 0, 0);
}

void QArcItem::setRect(const QRectF& rect)
{
    m_rect = rect;
    rebuildPath();
}

void QArcItem::setWidth(double w)
{
    m_rect.setWidth(w);
    rebuildPath();
}

void QArcItem::setHeight(double h)
{
    m_rect.setHeight(h);
    rebuildPath();
}

void QArcItem::setStartAngle(double degrees)
{
    m_startAngle = degrees;
    rebuildPath();
}

void QArcItem::setSpanAngle(double degrees)
{
    m_spanAngle = degrees;
    rebuildPath();
}

void QArcItem::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    setPattern(m_pattern);
}

void QArcItem::setFrontColor(const QColor& colour)
{
    m_frontColor = colour;
    setPattern(m_pattern);
}

void QArcItem::setPattern(int code)
{
    m_pattern = code;
    ShapeStyle::setPatternBrush(this, code, m_rect, m_frontColor, m_backColor);
}

void QArcItem::setLineType(int code)
{
    m_lineType = code;
    ShapeStyle::setPenLineType(this, code);
}

void QArcItem::setLineColor(const QColor& colour)
{
    ShapeStyle::setPenColor(this, colour);
}

int QArcItem::lineWidth() const
{
    return ShapeStyle::penWidth(this);
}

void QArcItem::setLineWidth(int width)
{
    ShapeStyle::setPenWidth(this, width);
}

void QArcItem::setAlpha(int alpha)
{
    // The helper gets pointers to both colours, and setPattern then applies the fill with them.
    ShapeStyle::setFillAndPenAlpha(this, &m_frontColor, &m_backColor, alpha);
    setPattern(m_pattern);
}

QString QArcItem::name() const
{
    return data(ItemIds::NameKey).toString();
}

void QArcItem::setName(const QString& name)
{
    setData(ItemIds::NameKey, name);
}

void QArcItem::copyInto(QArcItem* copy) const
{
    const QRectF sceneRect = mapRectToScene(m_rect);
    copy->setPath(m_lastPath);
    copy->setRect(m_rect);
    copy->setStartAngle(m_startAngle);
    copy->setSpanAngle(m_spanAngle);
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setPattern(m_pattern);
    copy->setLineType(m_lineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(name());
    copy->setLineColor(lineColor());
    copy->setLineWidth(lineWidth());
    // boundingRect is the copy's m_rect, so this must follow setRect. For an unrotated item at (5,
    // 5) whose rectangle starts at (10, 10), the scene corner (15, 15) minus (10, 10) puts the
    // copy at (5, 5) too.
    copy->setPos(sceneRect.topLeft() - copy->boundingRect().topLeft());
    copy->m_itemId = m_itemId;
}

QArcItem* QArcItem::Clone()
{
    auto* copy = new QArcItem;
    copyInto(copy);
    return copy;
}

void writeArcFields(QDataStream& s, QArcItem* item)
{
    // This order is the record format and readArcFields must match it field by field. The qint32
    // casts fix the stored width, and an item without a code stores 0.
    s << item->path() << item->m_rect << item->m_startAngle << item->m_spanAngle
      << item->pen().color() << qint32(item->pen().width()) << item->m_backColor
      << item->m_frontColor << item->m_pattern << item->scenePos() << item->m_lineType
      << qint32(item->alpha()) << item->name() << item->isVisible()
      << qint32(item->data(ItemIds::CodeKey).toInt());
    StreamGuard::writeCountedTexts(s, item->data(ItemIds::AttributesKey).toStringList());
}

bool readArcFields(QDataStream& s, QArcItem* item)
{
    QPainterPath path;
    QRectF rect;
    double start = 0, span = 0;
    QColor lineColour;
    qint32 lineWidth = 0, pattern = 1, alpha = 255, code = 0;
    QPointF pos;
    QString name;
    bool visible = true;
    QStringList attributes;
    // Most values wait in locals until the stream has passed its checks; both fill colours and the
    // line type go straight into the item.
    if (!StreamGuard::readPath(s, path))
        return false;
    s >> rect >> start >> span;
    StreamGuard::readColor(s, lineColour);
    s >> lineWidth;
    StreamGuard::readColor(s, item->m_backColor);
    StreamGuard::readColor(s, item->m_frontColor);
    s >> pattern >> pos >> item->m_lineType >> alpha >> name >> visible >> code;
    if (!StreamGuard::ok(s) || !StreamGuard::readCountedTexts(s, attributes))
        return false;
    item->setRect(rect);
    item->setPath(path);
    // Each angle setter rebuilds the path, so the sector finally shown comes from the rectangle
    // and angles and replaces the stored path set just above.
    item->setSpanAngle(span);
    item->setStartAngle(start);
    // The stored alpha is the fill's; the line colour keeps its own (a
    // donut's line is see-through over an opaque fill).
    item->setAlpha(alpha);
    item->setLineColor(lineColour);
    item->setLineWidth(lineWidth);
    item->setLineType(item->m_lineType);
    item->setPos(pos);
    item->setName(name);
    item->setVisible(visible);
    // The setters above applied the item's previous pattern code; the stored one takes effect
    // here.
    item->setPattern(pattern);
    item->setData(ItemIds::CodeKey, int(code));
    item->setData(ItemIds::AttributesKey, attributes);
    return true;
}

QDataStream& writeArcItem(QDataStream& s, QArcItem* item)
{
    return RecordParts::write(s, item, writeArcFields);
}

QDataStream& readArcItem(QDataStream& s, QArcItem* item)
{
    return RecordParts::read(s, item, readArcFields);
}
