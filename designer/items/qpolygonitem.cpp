/*
 * Paints a filled, outlined polygon and copies, saves and loads it with its style. The colours and
 * pattern code are fields from which the brush is built, so a change of colour or alpha ends in
 * setPattern. Line colour and width are read back from the pen. Loading sets the points before the
 * pattern, because the fill is laid over the bounding rectangle.
 */
#include "items/qpolygonitem.h"

#include "items/recordparts.h"
#include "items/shapestyle.h"
#include "items/streamguard.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

void initPolygon(QPolygonItem* item)
{
    item->setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    item->m_lineType = 1;
    item->m_backColor = QColor(0, 0, 0, 255);
    item->m_frontColor = QColor(255, 255, 255, 255);
    // The colours must be set before this call, which builds the brush from them.
    item->setPattern(1);
    item->setLineType(1);
}

} // namespace

QPolygonItem::QPolygonItem()
{
    initPolygon(this);
}

QPolygonItem::QPolygonItem(const QPolygonF& polygon, QGraphicsItem* parent)
    : GraphicsPolygonItemTelExt(polygon, parent)
{
    initPolygon(this);
}

void QPolygonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawPolygon(polygon(), fillRule());
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

void QPolygonItem::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    // The brush does not follow the field by itself, so it is rebuilt with the pattern already in
    // force.
    setPattern(m_pattern);
}

void QPolygonItem::setFrontColor(const QColor& colour)
{
    m_frontColor = colour;
    setPattern(m_pattern);
}

void QPolygonItem::setPattern(int code)
{
    m_pattern = code;
    ShapeStyle::setPatternBrush(this, code, boundingRect(), m_frontColor, m_backColor);
}

void QPolygonItem::setLineType(int code)
{
    m_lineType = code;
    ShapeStyle::setPenLineType(this, code);
}

void QPolygonItem::setLineColor(const QColor& colour)
{
    ShapeStyle::setPenColor(this, colour);
}

int QPolygonItem::lineWidth() const
{
    return ShapeStyle::penWidth(this);
}

void QPolygonItem::setLineWidth(int width)
{
    ShapeStyle::setPenWidth(this, width);
}

void QPolygonItem::setAlpha(int alpha)
{
    // The helper gets both fill colours by address, so the brush is rebuilt from them afterwards.
    ShapeStyle::setFillAndPenAlpha(this, &m_frontColor, &m_backColor, alpha);
    setPattern(m_pattern);
}

QString QPolygonItem::name() const
{
    return data(ItemIds::NameKey).toString();
}

void QPolygonItem::setName(const QString& name)
{
    setData(ItemIds::NameKey, name);
}

void QPolygonItem::reportInfo(int, int*, int) { }

void QPolygonItem::copyInto(QPolygonItem* copy) const
{
    copy->setName(name());
    // The points go over in scene coordinates and the copy stays at (0, 0): corner (5, 5) of an
    // item at (10, 20) becomes (15, 25). They are set before the pattern, so that the fill spans
    // the real outline.
    copy->setPolygon(mapToScene(polygon()));
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setPattern(m_pattern);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->m_itemId = m_itemId;
}

QPolygonItem* QPolygonItem::Clone()
{
    auto* copy = new QPolygonItem;
    copyInto(copy);
    return copy;
}

void writePolygonFields(QDataStream& s, QPolygonItem* item)
{
    // Order and types here are the stored format: readPolygonFields takes the fields in the same
    // order, and a change on one side alone shifts the later fields.
    s << item->name() << item->polygon() << qint32(item->alpha()) << item->m_lineType
      << qint32(item->lineWidth()) << item->pen().color() << item->m_backColor << item->m_frontColor
      << item->m_pattern << item->scenePos() << item->isVisible()
      << qint32(item->data(ItemIds::CodeKey).toInt());
    StreamGuard::writeCountedTexts(s, item->data(ItemIds::AttributesKey).toStringList());
}

bool readPolygonFields(QDataStream& s, QPolygonItem* item)
{
    QString name;
    QPolygonF points;
    qint32 alpha = 255, lineType = 1, lineWidth = 1, code = 0;
    QColor lineColour;
    QPointF pos;
    bool visible = true;
    QStringList attributes;
    s >> name;
    if (!StreamGuard::ok(s) || !StreamGuard::readPolygon(s, points))
        return false;
    s >> alpha >> lineType >> lineWidth;
    StreamGuard::readColor(s, lineColour);
    // The fill colours and pattern go straight into the item, while the other values wait in
    // locals until the whole record has been read.
    StreamGuard::readColor(s, item->m_backColor);
    StreamGuard::readColor(s, item->m_frontColor);
    s >> item->m_pattern >> pos >> visible >> code;
    if (!StreamGuard::ok(s) || !StreamGuard::readCountedTexts(s, attributes))
        return false;
    item->setName(name);
    item->setPolygon(points);
    // setAlpha also works on the pen, so the saved line colour is applied after it.
    item->setAlpha(alpha);
    item->setLineType(lineType);
    item->setLineWidth(lineWidth);
    item->setLineColor(lineColour);
    // Applied again now that the points and pen width are in place, since both can affect the
    // bounding rectangle.
    item->setPattern(item->m_pattern);
    item->setPos(pos);
    item->setVisible(visible);
    item->setData(ItemIds::CodeKey, int(code));
    item->setData(ItemIds::AttributesKey, attributes);
    return true;
}

QDataStream& savePolygonItem(QDataStream& s, QPolygonItem* item)
{
    return RecordParts::write(s, item, writePolygonFields);
}

QDataStream& loadPolygonItem(QDataStream& s, QPolygonItem* item)
{
    return RecordParts::read(s, item, readPolygonFields);
}
