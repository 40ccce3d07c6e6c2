/*
 * Extends the free line with permission data and carries both parts through cloning, reporting and
 * the stream.
 */
#include "items/qfreelinebasicitem.h"

#include "items/pathshaperecord.h"
#include "items/recordparts.h"

QFreeLineBasicItem::QFreeLineBasicItem() = default;

QFreeLineBasicItem::QFreeLineBasicItem(const QPainterPath& path, QGraphicsItem* parent)
    : QFreeLineItem(path, parent)
{
}

QFreeLineBasicItem* QFreeLineBasicItem::Clone()
{
    auto* copy = new QFreeLineBasicItem;
    copyInto(copy);
    // The permissions belong to the second base, out of reach of copyInto, so a clone without this
    // call would keep its initial ones.
    copy->setSecurityProperty(m_security);
    return copy;
}

void QFreeLineBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    // Both bases offer reportInfo, so each call names its base; the shape part reports first.
    QFreeLineItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveFreeLineBasicItem(QDataStream& s, QFreeLineBasicItem* item)
{
    return RecordParts::writeWithPermissions(
        s, item, [](QDataStream& out, QFreeLineBasicItem* shape) {
            PathShape::writeFields(
                out, shape, shape->m_lineType, shape->m_endType, shape->joinType());
        });
}

QDataStream& loadFreeLineBasicItem(QDataStream& s, QFreeLineBasicItem* item)
{
    return RecordParts::readWithPermissions(
        s, item, [](QDataStream& in, QFreeLineBasicItem* shape) {
            return PathShape::readAndApply(in, shape);
        });
}
