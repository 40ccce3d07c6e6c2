/*
 * Draws ellipses, pie segments and rings, and keeps their fill in step with colours, pattern and
 * size. The colour, alpha and size setters end in setPattern, which builds either the ring
 * gradient or a shared pattern brush from the current rectangle. Angles are whole degrees in this
 * class's interface but sixteenths inside Qt, and paint works with the latter. Clones and loaded
 * records are filled through the setters, in an order that gives the pattern its rectangle,
 * colours and ring value.
 */
#include "items/qelipseitem.h"

#include "items/recordparts.h"
#include "items/shapestyle.h"
#include "items/streamguard.h"

#include <QPainter>
#include <QRadialGradient>
#include <QStyleOptionGraphicsItem>
#include <cstdlib>

namespace {

void initElipse(QElipseItem* item)
{
    item->setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The colours must be in place before setPattern, which builds the brush from them.
    item->m_backColor = QColor(255, 255, 255, 255);
    item->m_frontColor = QColor(0, 0, 0, 255);
    item->setPattern(1);
    item->m_patternValue = 0;
    item->setLineType(1);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
}

} // namespace

QElipseItem::QElipseItem()
    : GraphicsEllipseItemTelExt(QRectF(0, 0, 100, 100), nullptr)
{
    initElipse(this);
}

QElipseItem::QElipseItem(const QRectF& rect, QGraphicsItem* parent)
    : GraphicsEllipseItemTelExt(rect, parent)
{
    initElipse(this);
}

void QElipseItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The qualified calls return Qt's sixteenths of a degree, not the whole degrees of this
    // class's own methods.
    const int span = QGraphicsEllipseItem::spanAngle();
    const int start = QGraphicsEllipseItem::startAngle();
    // Zero is tested first because 0 % 5760 is also 0 and would draw a full ellipse. 5760 is 360 *
    // 16, so a span of 720 degrees, 11520 sixteenths, also counts as full.
    if (span == 0)
        painter->drawPie(rect(), start, 0);
    else if (std::abs(span) % 5760 == 0)
        painter->drawEllipse(rect());
    else
        painter->drawPie(rect(), start, span);
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

void QElipseItem::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    setPattern(m_pattern);
}

void QElipseItem::setFrontColor(const QColor& colour)
{
    m_frontColor = colour;
    setPattern(m_pattern);
}

void QElipseItem::setPattern(int code)
{
    m_pattern = code;
    const QRectF r = rect();
    if (code == kRingPattern) {
        const QPointF centre(r.x() + r.width() / 2, r.y() + r.height() / 2);
        // The radius is half the width, and m_patternValue is the share of it that stays
        // transparent. At width 100 and value 0.5 the fill is clear up to radius 25 and reaches
        // the back colour at 25.5. The front colour plays no part.
        QRadialGradient ring(centre, r.width() / 2, centre);
        const QColor clear(255, 0, 0, 0);
        // Stops outside 0..1 would be dropped; keep the ring inside the shape.
        const double inner = qBound(0.0, double(m_patternValue), 0.99);
        ring.setColorAt(0, clear);
        ring.setColorAt(inner, clear);
        ring.setColorAt(inner + 0.01, m_backColor);
        ring.setColorAt(1, m_backColor);
        setBrush(QBrush(ring));
        return;
    }
    ShapeStyle::setPatternBrush(this, code, r, m_frontColor, m_backColor);
}

void QElipseItem::setPatternValue(float value, int code)
{
    // The value is stored first because setPattern reads it when it builds the ring.
    m_patternValue = value;
    setPattern(code);
}

void QElipseItem::setLineType(int code)
{
    m_lineType = code;
    ShapeStyle::setPenLineType(this, code);
}

void QElipseItem::setLineColor(const QColor& colour)
{
    ShapeStyle::setPenColor(this, colour);
}

int QElipseItem::lineWidth() const
{
    return ShapeStyle::penWidth(this);
}

void QElipseItem::setLineWidth(int width)
{
    ShapeStyle::setPenWidth(this, width);
}

void QElipseItem::setAlpha(int alpha)
{
    ShapeStyle::setFillAndPenAlpha(this, &m_frontColor, &m_backColor, alpha);
    setPattern(m_pattern);
}

void QElipseItem::setRect(const QRectF& r)
{
    QGraphicsEllipseItem::setRect(r);
    // The ring's centre and radius come from the rectangle, so a new size needs a new brush. Qt's
    // setRect is not virtual; only calls made through this class reach this version.
    setPattern(m_pattern);
}

void QElipseItem::setWidth(double w)
{
    QRectF r = rect();
    r.setWidth(w);
    setRect(r);
}

void QElipseItem::setHeight(double h)
{
    QRectF r = rect();
    r.setHeight(h);
    setRect(r);
}

void QElipseItem::setLeft(double x)
{
    QRectF r = rect();
    r.setLeft(x);
    QGraphicsEllipseItem::setRect(r);
}

void QElipseItem::setTop(double y)
{
    QRectF r = rect();
    r.setTop(y);
    QGraphicsEllipseItem::setRect(r);
}

void QElipseItem::rotateAroundCentre(double degrees)
{
    // The origin is taken from the rectangle as it is now, so the rectangle has to be set before
    // rotating.
    setTransformOriginPoint(rect().center());
    setRotation(degrees);
}

QString QElipseItem::name() const
{
    return data(ItemIds::NameKey).toString();
}

void QElipseItem::setName(const QString& name)
{
    setData(ItemIds::NameKey, name);
}

QStringList QElipseItem::attributeList() const
{
    return data(ItemIds::AttributesKey).toStringList();
}

void QElipseItem::setAttributeList(const QStringList& list)
{
    setData(ItemIds::AttributesKey, list);
}

void QElipseItem::reportInfo(int, int*, int) { }

QRectF QElipseItem::cloneRect() const
{
    // Take an unrotated item at (100, 0) with its rectangle at (10, 20). A full ellipse gives a
    // copy with its rectangle at (110, 20) and position (0, 0); a segment keeps (10, 20) and
    // finishClone moves the copy to (100, 0).
    return spanAngle() == 360 ? mapRectToScene(rect()) : rect();
}

void QElipseItem::finishClone(QElipseItem* copy) const
{
    if (spanAngle() != 360) {
        copy->setSpanAngle(spanAngle());
        copy->setStartAngle(startAngle());
        copy->setPos(mapToScene(rect().topLeft()) - copy->boundingRect().topLeft());
    }
    copy->setPen(pen());
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setPattern(m_pattern);
    copy->setName(name());
    copy->setLineType(m_lineType);
    // setPattern above ran while the copy still had its initial ring value, so the pattern is
    // applied again with the real one.
    copy->setPatternValue(m_patternValue, m_pattern);
    copy->m_itemId = m_itemId;
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
}

QElipseItem* QElipseItem::Clone()
{
    auto* copy = new QElipseItem(cloneRect(), nullptr);
    finishClone(copy);
    return copy;
}

void writeElipseFields(QDataStream& s, QElipseItem* item)
{
    const QRectF r = item->rect();
    const QStringList attributes = item->attributeList();
    // The order and the integer widths are the record format that readElipseFields expects. Angles
    // are stored in whole degrees.
    s << item->pen().color() << qint32(item->pen().width()) << r.topLeft() << r.bottomRight()
      << item->name() << qint32(item->tagValue()) << item->m_pattern << item->m_lineType
      << double(item->rotation()) << item->m_backColor << item->m_frontColor
      << qint32(item->spanAngle()) << qint32(item->startAngle());
    StreamGuard::writeCountedTexts(s, attributes);
    s << item->scenePos() << item->isVisible() << qint32(item->data(ItemIds::CodeKey).toInt());
    // The attribute list is part of the record twice, before and after the position group, and the
    // reader consumes both.
    StreamGuard::writeCountedTexts(s, attributes);
    s << item->m_patternValue;
}

bool readElipseFields(QDataStream& s, QElipseItem* item)
{
    QColor penColour;
    qint32 penWidth = 0, tag = 0, span = 0, start = 0, code = 0;
    QPointF topLeft, bottomRight, pos;
    QString name;
    double rotation = 0;
    bool visible = true;
    QStringList first, second;
    float value = 0;
    // Values are gathered in locals and applied after the last check, except the pattern, line
    // type and fill colours, which are read straight into the item.
    StreamGuard::readColor(s, penColour);
    s >> penWidth >> topLeft >> bottomRight >> name >> tag >> item->m_pattern >> item->m_lineType
        >> rotation;
    StreamGuard::readColor(s, item->m_backColor);
    StreamGuard::readColor(s, item->m_frontColor);
    s >> span >> start;
    if (!StreamGuard::ok(s) || !StreamGuard::readCountedTexts(s, first))
        return false;
    s >> pos >> visible >> code;
    if (!StreamGuard::ok(s) || !StreamGuard::readCountedTexts(s, second))
        return false;
    s >> value;
    if (!StreamGuard::ok(s))
        return false;
    const QPen pen(QBrush(penColour), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // Qt's own setter leaves the brush alone; setPattern below builds it once the rectangle is in
    // place.
    item->QGraphicsEllipseItem::setRect(QRectF(topLeft, bottomRight));
    item->setName(name);
    item->setTagValue(tag);
    item->setPattern(item->m_pattern);
    item->setPen(pen);
    // The new pen is always solid, so the line type has to be applied after setPen.
    item->setLineType(item->m_lineType);
    item->rotateAroundCentre(rotation);
    item->setSpanAngle(span);
    item->setStartAngle(start);
    item->setData(ItemIds::AttributesKey, first);
    item->setPos(pos);
    item->setVisible(visible);
    item->setData(ItemIds::CodeKey, int(code));
    // This replaces the first list, so the second copy in the record is the one that counts.
    item->setData(ItemIds::AttributesKey, second);
    // Comes last so that a ring is rebuilt with the stored value; the earlier setPattern still
    // used the item's previous one.
    item->setPatternValue(value, item->m_pattern);
    return true;
}

QDataStream& saveElipseItem(QDataStream& s, QElipseItem* item)
{
    return RecordParts::write(s, item, writeElipseFields);
}

QDataStream& loadElipseItem(QDataStream& s, QElipseItem* item)
{
    return RecordParts::read(s, item, readElipseFields);
}
