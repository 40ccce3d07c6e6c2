/*
 * Joins the line shape with permission data so that clones, reports and stored records carry both.
 */
#include "items/qlinebasicitem.h"

#include "items/pathshaperecord.h"
#include "items/recordparts.h"

QLineBasicItem::QLineBasicItem() = default;

QLineBasicItem::QLineBasicItem(const QPainterPath& path, QGraphicsItem* parent)
    : QLineItem(path, parent)
{
}

QLineBasicItem* QLineBasicItem::Clone()
{
    auto* copy = new QLineBasicItem;
    // The clone starts empty: copyInto fills the shape part, and the permissions follow by their
    // own call.
    copyInto(copy);
    copy->setSecurityProperty(m_security);
    return copy;
}

void QLineBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    QLineItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveLineBasicItem(QDataStream& s, QLineBasicItem* item)
{
    return RecordParts::writeWithPermissions(s, item, [](QDataStream& out, QLineBasicItem* shape) {
        // The lambda writes just the shape fields; writeWithPermissions wraps them, and
        // readWithPermissions must be used to read the result.
        PathShape::writeFields(out, shape, shape->m_lineType, shape->m_endType, shape->capType());
    });
}

QDataStream& loadLineBasicItem(QDataStream& s, QLineBasicItem* item)
{
    return RecordParts::readWithPermissions(s, item,
        [](QDataStream& in, QLineBasicItem* shape) { return PathShape::readAndApply(in, shape); });
}
