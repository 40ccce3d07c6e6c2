/*
 * Adds permission data to the polyline shape: copying, reporting and streaming each combine the
 * QFoldLineItem part with the QBasicGraphicsItem part.
 */
#include "items/qfoldlinebasicitem.h"

#include "items/pathshaperecord.h"
#include "items/recordparts.h"

QFoldLineBasicItem::QFoldLineBasicItem() = default;

QFoldLineBasicItem::QFoldLineBasicItem(const QPainterPath& path, QGraphicsItem* parent)
    : QFoldLineItem(path, parent)
{
}

QFoldLineBasicItem* QFoldLineBasicItem::Clone()
{
    auto* copy = new QFoldLineBasicItem;
    // copyInto belongs to the plain shape and knows nothing of permissions, so m_security has to
    // be handed over separately.
    copyInto(copy);
    copy->setSecurityProperty(m_security);
    return copy;
}

void QFoldLineBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    QFoldLineItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveFoldLineBasicItem(QDataStream& s, QFoldLineBasicItem* item)
{
    return RecordParts::writeWithPermissions(
        s, item, [](QDataStream& out, QFoldLineBasicItem* shape) {
            // readAndApply takes these fields back, so their order here is part of the stored
            // format.
            PathShape::writeFields(
                out, shape, shape->m_lineType, shape->m_endType, shape->capType());
        });
}

QDataStream& loadFoldLineBasicItem(QDataStream& s, QFoldLineBasicItem* item)
{
    return RecordParts::readWithPermissions(
        s, item, [](QDataStream& in, QFoldLineBasicItem* shape) {
            return PathShape::readAndApply(in, shape);
        });
}
