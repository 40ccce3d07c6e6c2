#include "items/qlinecircleitem.h"

#include "items/pathshaperecord.h"
#include "items/recordparts.h"
#include "items/streamguard.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

QLineCircleItem::QLineCircleItem()
{
    setLineType(1);
    setLineWidth(1);
}

QLineCircleItem::QLineCircleItem(const QPainterPath& path, QGraphicsItem* parent)
    : GraphicsMultiPathItem(path, parent)
{
    setLineType(1);
    setLineWidth(1);
}

void QLineCircleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    QList<QPolygonF> polygons = path().toSubpathPolygons();
    QPainterPath mark;
    if (hasMarkSubpath())
        mark.addPolygon(polygons.takeLast());
    QPainterPath line;
    for (const QPolygonF& polygon : std::as_const(polygons)) {
        if (polygon.isEmpty())
            continue;
        line.moveTo(polygon.first());
        for (int i = 1; i < polygon.size(); ++i)
            line.lineTo(polygon.at(i));
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    PathShape::drawLineAndMark(painter, this, line, mark);
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

void QLineCircleItem::reportInfo(int, int*, int) { }

void QLineCircleItem::setLineColor(const QColor& colour)
{
    ShapeStyle::setPenColor(this, colour);
}

int QLineCircleItem::lineAlpha() const
{
    return ShapeStyle::penAlpha(this);
}

void QLineCircleItem::setLineAlpha(int alpha)
{
    ShapeStyle::setPenAlpha(this, alpha);
}

int QLineCircleItem::lineWidth() const
{
    return ShapeStyle::penWidth(this);
}

void QLineCircleItem::setLineWidth(int width)
{
    ShapeStyle::setPenWidth(this, width);
}

void QLineCircleItem::setLineType(int code)
{
    m_lineType = code;
    ShapeStyle::setPenLineType(this, code);
}

int QLineCircleItem::capType() const
{
    m_capType = ShapeStyle::capCodeOf(pen());
    return m_capType;
}

void QLineCircleItem::setCapType(int code)
{
    m_capType = code;
    ShapeStyle::setPenCap(this, code, false);
}

QString QLineCircleItem::name() const
{
    return data(ItemIds::NameKey).toString();
}

void QLineCircleItem::setName(const QString& name)
{
    setData(ItemIds::NameKey, name);
}

void QLineCircleItem::copyInto(QLineCircleItem* copy) const
{
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->m_endType = m_endType;
    copy->m_itemId = m_itemId;
}

QLineCircleItem* QLineCircleItem::Clone()
{
    auto* copy = new QLineCircleItem(mapToScene(path()), nullptr);
    copyInto(copy);
    return copy;
}

QDataStream& saveLineCircleItem(QDataStream& s, QLineCircleItem* item)
{
    PathShape::writeFields(s, item, item->m_lineType, item->m_endType, item->capType());
    s << qint32(item->m_itemId);
    return s;
}

bool readLineCircleFields(QDataStream& s, QLineCircleItem* item)
{
    PathShape::Record record;
    if (!PathShape::readFields(s, record))
        return false;
    // The stored path already ends in its mark: the rebuild must know it
    // and replace that mark instead of adding another one behind it.
    item->m_endType = record.endType;
    PathShape::apply(item, record);
    return true;
}

QDataStream& loadLineCircleItem(QDataStream& s, QLineCircleItem* item)
{
    return RecordParts::read(s, item, readLineCircleFields);
}
