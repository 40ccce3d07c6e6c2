#include "items/qfreelinebasicitem.h"

#include "items/pathshaperecord.h"
#include "items/streamguard.h"

QFreeLineBasicItem::QFreeLineBasicItem() = default;

QFreeLineBasicItem::QFreeLineBasicItem(const QPainterPath& path, QGraphicsItem* parent)
    : QFreeLineItem(path, parent)
{
}

QFreeLineBasicItem* QFreeLineBasicItem::Clone()
{
    auto* copy = new QFreeLineBasicItem;
    copyInto(copy);
    copy->setSecurityProperty(m_security);
    return copy;
}

void QFreeLineBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    QFreeLineItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveFreeLineBasicItem(QDataStream& s, QFreeLineBasicItem* item)
{
    PathShape::writeFields(s, item, item->m_lineType, item->m_endType, item->joinType());
    item->saveSecurity(s);
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadFreeLineBasicItem(QDataStream& s, QFreeLineBasicItem* item)
{
    if (!PathShape::readAndApply(s, item))
        return s;
    item->loadSecurity(s);
    qint32 id = 0;
    s >> id;
    if (StreamGuard::ok(s))
        item->m_itemId = id;
    return s;
}
