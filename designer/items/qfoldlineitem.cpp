/*
 * Paints, copies and streams a polyline whose path and end mark are drawn together.
 */
#include "items/qfoldlineitem.h"

#include "items/pathshaperecord.h"
#include "items/recordparts.h"
#include "items/streamguard.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

QFoldLineItem::QFoldLineItem()
{
    // Both constructors set line type 1, so an item has a type before a loaded record is applied.
    setLineType(1);
}

QFoldLineItem::QFoldLineItem(const QPainterPath& path, QGraphicsItem* parent)
    : LineProperties(path, parent)
{
    setLineType(1);
}

void QFoldLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    PathShape::drawLineAndMark(painter, this, path(), endMarkPath());
    // Handles come last so that they lie over the line; option may be null, and then none are
    // drawn.
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

void QFoldLineItem::copyInto(QFoldLineItem* copy) const
{
    copy->setName(name());
    copyPathInto(copy);
}

QFoldLineItem* QFoldLineItem::Clone()
{
    auto* copy = new QFoldLineItem;
    copyInto(copy);
    return copy;
}

QDataStream& saveFoldLineItem(QDataStream& s, QFoldLineItem* item)
{
    return PathShape::writeRecord(s, item, item->capType());
}

QDataStream& loadFoldLineItem(QDataStream& s, QFoldLineItem* item)
{
    return RecordParts::read(s, item, PathShape::readAndApply<QFoldLineItem>);
}
