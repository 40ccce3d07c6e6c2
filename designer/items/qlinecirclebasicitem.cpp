#include "items/qlinecirclebasicitem.h"

#include "items/pathshaperecord.h"
#include "items/streamguard.h"

QLineCircleBasicItem::QLineCircleBasicItem() = default;

QLineCircleBasicItem::QLineCircleBasicItem(const QPainterPath& path, QGraphicsItem* parent)
    : QLineCircleItem(path, parent)
{
}

QLineCircleBasicItem* QLineCircleBasicItem::Clone()
{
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
    PathShape::writeFields(s, item, item->m_lineType, item->m_endType, item->capType());
    item->saveSecurity(s);
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadLineCircleBasicItem(QDataStream& s, QLineCircleBasicItem* item)
{
    if (!readLineCircleFields(s, item))
        return s;
    item->loadSecurity(s);
    qint32 id = 0;
    s >> id;
    if (StreamGuard::ok(s))
        item->m_itemId = id;
    return s;
}
