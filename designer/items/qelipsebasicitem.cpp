/*
 * Combines the ellipse with a permission record, so that cloning, reporting and streaming each
 * cover both parts.
 */
#include "items/qelipsebasicitem.h"

#include "items/recordparts.h"

QElipseBasicItem::QElipseBasicItem() = default;

QElipseBasicItem::QElipseBasicItem(const QRectF& rect)
    : QElipseItem(rect, nullptr)
{
}

QElipseBasicItem* QElipseBasicItem::Clone()
{
    // cloneRect and finishClone belong together: the first picks the coordinates the copy is built
    // in, the second moves the copy only if they were item coordinates.
    auto* copy = new QElipseBasicItem(cloneRect());
    finishClone(copy);
    // finishClone copies just the ellipse's fields.
    copy->setSecurityProperty(m_security);
    return copy;
}

void QElipseBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    QElipseItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveElipseBasicItem(QDataStream& s, QElipseBasicItem* item)
{
    return RecordParts::writeWithPermissions(
        s, item, [](QDataStream& out, QElipseBasicItem* shape) { writeElipseFields(out, shape); });
}

QDataStream& loadElipseBasicItem(QDataStream& s, QElipseBasicItem* item)
{
    return RecordParts::readWithPermissions(s, item,
        [](QDataStream& in, QElipseBasicItem* shape) { return readElipseFields(in, shape); });
}
