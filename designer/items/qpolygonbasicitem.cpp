/*
 * Adds the permission fields to the plain polygon when it is copied, saved and loaded; geometry
 * and style stay with QPolygonItem, whose field functions are reused for the record.
 */
#include "items/qpolygonbasicitem.h"

#include "items/recordparts.h"

QPolygonBasicItem::QPolygonBasicItem() = default;

QPolygonBasicItem::QPolygonBasicItem(const QPolygonF& polygon)
    : QPolygonItem(polygon, nullptr)
{
}

QPolygonBasicItem* QPolygonBasicItem::Clone()
{
    auto* copy = new QPolygonBasicItem;
    copyInto(copy);
    // The plain polygon's copyInto does not carry the permission fields, so they are copied here.
    copy->setSecurityProperty(m_security);
    return copy;
}

void QPolygonBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    // Both bases define reportInfo, so each is called by name.
    QPolygonItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& savePolygonBasicItem(QDataStream& s, QPolygonBasicItem* item)
{
    return RecordParts::writeWithPermissions(s, item,
        [](QDataStream& out, QPolygonBasicItem* shape) { writePolygonFields(out, shape); });
}

QDataStream& loadPolygonBasicItem(QDataStream& s, QPolygonBasicItem* item)
{
    return RecordParts::readWithPermissions(s, item,
        [](QDataStream& in, QPolygonBasicItem* shape) { return readPolygonFields(in, shape); });
}
