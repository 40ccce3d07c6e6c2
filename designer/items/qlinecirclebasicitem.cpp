/*
 * Joins the line-circle curve with permission data, and clones it with its path in scene
 * coordinates.
 */
#include "items/qlinecirclebasicitem.h"

#include "items/pathshaperecord.h"
#include "items/recordparts.h"

QLineCircleBasicItem::QLineCircleBasicItem() = default;

QLineCircleBasicItem::QLineCircleBasicItem(const QPainterPath& path, QGraphicsItem* parent)
    : QLineCircleItem(path, parent)
{
}

QLineCircleBasicItem* QLineCircleBasicItem::Clone()
{
    // The clone has no parent and sits at position 0,0, so its path must be in scene coordinates
    // to appear in the same place: a point 5,5 of an item moved by 10,0 becomes 15,5.
    auto* copy = new QLineCircleBasicItem(mapToScene(path()), nullptr);
    copyInto(copy);
    copy->setFlag(ItemIsSelectable, true);
    copy->setFlag(ItemIsMovable, true);
    copy->setSecurityProperty(m_security);
    return copy;
}

void QLineCircleBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    QLineCircleItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveLineCircleBasicItem(QDataStream& s, QLineCircleBasicItem* item)
{
    return RecordParts::writeWithPermissions(
        s, item, [](QDataStream& out, QLineCircleBasicItem* shape) {
            PathShape::writeFields(
                out, shape, shape->m_lineType, shape->m_endType, shape->capType());
        });
}

QDataStream& loadLineCircleBasicItem(QDataStream& s, QLineCircleBasicItem* item)
{
    return RecordParts::readWithPermissions(
        s, item, [](QDataStream& in, QLineCircleBasicItem* shape) {
            // Goes through readLineCircleFields because the stored path already contains its end
            // mark.
            return readLineCircleFields(in, shape);
        });
}
