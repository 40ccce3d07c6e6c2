/*
 * Paints, copies and streams a free-hand line, storing its join type where a polyline stores its
 * cap type.
 */
#include "items/qfreelineitem.h"

#include "items/pathshaperecord.h"
#include "items/recordparts.h"
#include "items/streamguard.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

QFreeLineItem::QFreeLineItem()
{
    setLineType(1);
}

QFreeLineItem::QFreeLineItem(const QPainterPath& path, QGraphicsItem* parent)
    : LineProperties(path, parent)
{
    setLineType(1);
}

void QFreeLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    PathShape::drawLineAndMark(painter, this, path(), endMarkPath());
    // A missing option counts as not selected, so the line is still drawn but without handles.
    if (option && (option->state & QStyle::State_Selected))
        paintHandles(this, painter, option);
}

void QFreeLineItem::copyInto(QFreeLineItem* copy) const
{
    copyPathInto(copy);
}

QFreeLineItem* QFreeLineItem::Clone()
{
    auto* copy = new QFreeLineItem;
    copyInto(copy);
    return copy;
}

QDataStream& saveFreeLineItem(QDataStream& s, QFreeLineItem* item)
{
    // The cap code also decides the join, so this one value is enough to restore both.
    return PathShape::writeRecord(s, item, item->joinType());
}

QDataStream& loadFreeLineItem(QDataStream& s, QFreeLineItem* item)
{
    return RecordParts::read(s, item, PathShape::readAndApply<QFreeLineItem>);
}
