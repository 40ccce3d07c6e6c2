/*
 * Extends copying, saving and loading of the plain rectangle with the permission fields; the
 * rectangle part of the record is written and read by the field functions of QRectItem.
 */
#include "items/qrectbasicitem.h"

#include "items/recordparts.h"

QRectBasicItem::QRectBasicItem() = default;

QRectBasicItem::QRectBasicItem(const QRectF& rect, QGraphicsItem* parent)
    : QRectItem(rect, parent)
{
}

QRectBasicItem* QRectBasicItem::Clone()
{
    auto* copy = new QRectBasicItem;
    copyInto(copy);
    // The rectangle's copyInto leaves the permission fields out.
    copy->setSecurityProperty(m_security);
    return copy;
}

void QRectBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    // Both bases define reportInfo, so each is called by name.
    QRectItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveRectBasicItem(QDataStream& s, QRectBasicItem* item)
{
    return RecordParts::writeWithPermissions(
        s, item, [](QDataStream& out, QRectBasicItem* shape) { writeRectFields(out, shape); });
}

QDataStream& loadRectBasicItem(QDataStream& s, QRectBasicItem* item)
{
    return RecordParts::readWithPermissions(
        s, item, [](QDataStream& in, QRectBasicItem* shape) { return readRectFields(in, shape); });
}
