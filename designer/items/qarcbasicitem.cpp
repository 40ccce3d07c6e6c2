/*
 * Adds a permission record to the plain arc. Cloning and streaming leave the shape to the QArcItem
 * code and carry the permissions alongside it.
 */
#include "items/qarcbasicitem.h"

#include "items/recordparts.h"

QArcBasicItem::QArcBasicItem() = default;

QArcBasicItem* QArcBasicItem::Clone()
{
    auto* copy = new QArcBasicItem;
    // copyInto knows only the arc's own fields, so the permissions need the separate call that
    // follows.
    copyInto(copy);
    copy->setSecurityProperty(m_security);
    return copy;
}

void QArcBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    QArcItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveArcBasicItem(QDataStream& s, QArcBasicItem* item)
{
    return RecordParts::writeWithPermissions(
        s, item, [](QDataStream& out, QArcBasicItem* shape) { writeArcFields(out, shape); });
}

QDataStream& loadArcBasicItem(QDataStream& s, QArcBasicItem* item)
{
    return RecordParts::readWithPermissions(
        s, item, [](QDataStream& in, QArcBasicItem* shape) { return readArcFields(in, shape); });
}
