/*
 * Paints a filled, outlined rectangle whose size, style and rotation can be changed, copied and
 * stored. Geometry is set in two ways: setRect takes outer bounds and insets them by the pen,
 * while the base class setter takes the outline as it is. Resizing, copying and loading use the
 * second, so that the inset is not applied twice. The brush is built from the colour and pattern
 * fields over the current rectangle.
 */
#include "items/qrectitem.h"

#include "items/recordparts.h"
#include "items/shapestyle.h"
#include "items/streamguard.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

void initRect(QRectItem* item)
{
    item->m_backColor = QColor(255, 255, 255, 255);
    item->m_frontColor = QColor(0, 0, 0, 255);
    item->m_pattern = 1;
    item->m_lineType = 1;
    // This replaces the whole pen, so line type and join are set after it.
    item->setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    item->setLineType(1);
    item->setPattern(1);
    item->setJoinType(0);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
}

} // namespace

QRectItem::QRectItem()
    : GraphicsRectItemTelExt(QRectF(0, 0, 100, 100), nullptr)
{
    initRect(this);
}

QRectItem::QRectItem(const QRectF& rect, QGraphicsItem* parent)
    : GraphicsRectItemTelExt(rect, parent)
{
    initRect(this);
}

void QRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRect(rect());
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

void QRectItem::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    setPattern(m_pattern);
}

void QRectItem::setFrontColor(const QColor& colour)
{
    m_frontColor = colour;
    setPattern(m_pattern);
}

void QRectItem::setPattern(int code)
{
    m_pattern = code;
    ShapeStyle::setPatternBrush(this, code, rect(), m_frontColor, m_backColor);
}

void QRectItem::setLineType(int code)
{
    m_lineType = code;
    ShapeStyle::setPenLineType(this, code);
}

void QRectItem::setLineColor(const QColor& colour)
{
    ShapeStyle::setPenColor(this, colour);
}

int QRectItem::lineWidth() const
{
    return ShapeStyle::penWidth(this);
}

void QRectItem::setLineWidth(int width)
{
    ShapeStyle::setPenWidth(this, width);
}

int QRectItem::joinType() const
{
    // No field holds the join; the code is derived from the pen each time.
    return ShapeStyle::joinTypeCodeOf(pen().joinStyle());
}

void QRectItem::setJoinType(int code)
{
    QPen p = pen();
    p.setJoinStyle(ShapeStyle::joinStyleOf(code));
    setPen(p);
}

void QRectItem::setAlpha(int alpha)
{
    ShapeStyle::setFillAndPenAlpha(this, &m_frontColor, &m_backColor, alpha);
    setPattern(m_pattern);
}

QString QRectItem::name() const
{
    return data(ItemIds::NameKey).toString();
}

void QRectItem::setName(const QString& name)
{
    setData(ItemIds::NameKey, name);
}

QStringList QRectItem::attributeList() const
{
    return data(ItemIds::AttributesKey).toStringList();
}

void QRectItem::setAttributeList(const QStringList& list)
{
    setData(ItemIds::AttributesKey, list);
}

void QRectItem::setWidth(double w)
{
    QRectF r = rect();
    r.setWidth(w);
    // setRect would take the pen width off again: with a pen of 4, asking for 100 would give 96.
    // The brush is then laid over the new size.
    QGraphicsRectItem::setRect(r);
    setPattern(m_pattern);
}

void QRectItem::setHeight(double h)
{
    QRectF r = rect();
    r.setHeight(h);
    QGraphicsRectItem::setRect(r);
    setPattern(m_pattern);
}

void QRectItem::setLeft(double x)
{
    QRectF r = rect();
    // The right edge stays put: moving the left edge from 0 to 10 turns a width of 100 into 90.
    r.setLeft(x);
    QGraphicsRectItem::setRect(r);
}

void QRectItem::setTop(double y)
{
    QRectF r = rect();
    r.setTop(y);
    QGraphicsRectItem::setRect(r);
}

void QRectItem::setRect(const QRectF& rectangle)
{
    const int p = pen().width();
    QRectF r = rectangle;
    // Half of the stroke lies outside the outline, so the outline moves in by that much on each
    // side. Bounds (0, 0, 100, 50) with a pen of 4 become (2, 2, 96, 46), and the stroke ends at
    // the bounds.
    if (p > 0)
        r = QRectF(r.x() + p / 2.0, r.y() + p / 2.0, r.width() - p, r.height() - p);
    QGraphicsRectItem::setRect(r);
    setPattern(m_pattern);
}

void QRectItem::rotateAroundCentre(double degrees)
{
    const QPointF c = rect().center();
    // The steps act on a point from right to left: centre to origin, turn, move back. The
    // transform is replaced, not added to, so 30 degrees given twice is still 30.
    setTransform(QTransform().translate(c.x(), c.y()).rotate(degrees).translate(-c.x(), -c.y()));
}

void QRectItem::reportInfo(int, int*, int) { }

void QRectItem::copyInto(QRectItem* copy) const
{
    // The scene rectangle becomes the copy's own, at position (0, 0): (2, 2, 96, 46) in an item at
    // (10, 20) gives (12, 22, 96, 46). For a turned item this is the upright box around it.
    copy->QGraphicsRectItem::setRect(mapRectToScene(rect()));
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    // The colour setters above rebuilt the brush with the copy's default pattern; this puts in the
    // real one.
    copy->setPattern(m_pattern);
    copy->setLineType(m_lineType);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setName(name());
    copy->setLineColor(lineColor());
    copy->setLineWidth(lineWidth());
    copy->setJoinType(joinType());
    copy->m_itemId = m_itemId;
}

QRectItem* QRectItem::Clone()
{
    auto* copy = new QRectItem;
    copyInto(copy);
    return copy;
}

void writeRectFields(QDataStream& s, QRectItem* item)
{
    const QRectF r = item->rect();
    // readRectFields relies on this order and these types, so both functions have to change
    // together.
    s << r.topLeft() << r.bottomRight() << item->pen().color() << qint32(item->pen().width())
      << item->m_backColor << item->m_frontColor << item->m_pattern << item->scenePos()
      << item->m_lineType << item->isVisible() << item->name() << qint32(item->joinType())
      << qint32(item->data(ItemIds::CodeKey).toInt());
    StreamGuard::writeCountedTexts(s, item->attributeList());
}

bool readRectFields(QDataStream& s, QRectItem* item)
{
    QPointF topLeft, bottomRight, pos;
    QColor penColour;
    qint32 penWidth = 0, joinType = 0, code = 0;
    bool visible = true;
    QString name;
    QStringList attributes;
    s >> topLeft >> bottomRight;
    StreamGuard::readColor(s, penColour);
    s >> penWidth;
    StreamGuard::readColor(s, item->m_backColor);
    StreamGuard::readColor(s, item->m_frontColor);
    s >> item->m_pattern >> pos >> item->m_lineType >> visible >> name >> joinType >> code;
    // Pen, geometry and item data are applied only after the whole record has been read.
    if (!StreamGuard::ok(s) || !StreamGuard::readCountedTexts(s, attributes))
        return false;
    // The new pen starts solid and bevelled; the stored line type and join are put back further
    // down.
    item->setPen(QPen(QBrush(penColour), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The stored corners are already inset. With a pen of 4, setRect would shrink 96 by 46 to 92
    // by 42 at each load.
    item->QGraphicsRectItem::setRect(QRectF(topLeft, bottomRight));
    // The fill is laid over rect(), so the corners have to be in place first.
    item->setPattern(item->m_pattern);
    item->setPos(pos);
    item->setLineType(item->m_lineType);
    item->setName(name);
    item->setVisible(visible);
    item->setJoinType(joinType);
    item->setData(ItemIds::CodeKey, int(code));
    item->setData(ItemIds::AttributesKey, attributes);
    return true;
}

QDataStream& saveRectItem(QDataStream& s, QRectItem* item)
{
    return RecordParts::write(s, item, writeRectFields);
}

QDataStream& loadRectItem(QDataStream& s, QRectItem* item)
{
    return RecordParts::read(s, item, readRectFields);
}
