/*
 * Draws, copies and streams a curve whose end mark is the last subpath of its own path, which
 * painting splits off again and loading must announce before the record is applied.
 */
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
    : LineProperties(path, parent)
{
    setLineType(1);
    setLineWidth(1);
}

void QLineCircleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // Each subpath comes back as a flattened polygon. With a mark present the last one is taken
    // off, so three subpaths give two line pieces and one mark.
    QList<QPolygonF> polygons = path().toSubpathPolygons();
    QPainterPath mark;
    if (hasMarkSubpath())
        mark.addPolygon(polygons.takeLast());
    QPainterPath line;
    for (const QPolygonF& polygon : std::as_const(polygons)) {
        // first() needs at least one point.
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

void QLineCircleItem::copyInto(QLineCircleItem* copy) const
{
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    // The path given to the copy already holds the mark, so the end type is just noted in the
    // field.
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
    return PathShape::writeRecord(s, item, item->capType());
}

bool readLineCircleFields(QDataStream& s, QLineCircleItem* item)
{
    PathShape::Record record;
    // A failed read leaves the item untouched, since nothing is applied before this check.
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
