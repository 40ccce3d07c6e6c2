#include "items/qlinebasicitem.h"

#include "items/pathshaperecord.h"
#include "items/streamguard.h"

QLineBasicItem::QLineBasicItem() = default;

QLineBasicItem::QLineBasicItem(const QPainterPath& path, QGraphicsItem* parent)
    : QLineItem(path, parent)
{
}

QLineBasicItem* QLineBasicItem::Clone()
{
    auto* copy = new QLineBasicItem;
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
    PathShape::writeFields(s, item, item->m_lineType, item->m_endType, item->capType());
    item->saveSecurity(s);
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadLineBasicItem(QDataStream& s, QLineBasicItem* item)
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
