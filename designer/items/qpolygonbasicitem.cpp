#include "items/qpolygonbasicitem.h"

#include "items/streamguard.h"

QPolygonBasicItem::QPolygonBasicItem() = default;

QPolygonBasicItem::QPolygonBasicItem(const QPolygonF& polygon)
    : QPolygonItem(polygon, nullptr)
{
}

QPolygonBasicItem* QPolygonBasicItem::Clone()
{
    auto* copy = new QPolygonBasicItem;
    copyInto(copy);
    copy->setSecurityProperty(m_security);
    return copy;
}

void QPolygonBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    QPolygonItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& savePolygonBasicItem(QDataStream& s, QPolygonBasicItem* item)
{
    writePolygonFields(s, item);
    item->saveSecurity(s);
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadPolygonBasicItem(QDataStream& s, QPolygonBasicItem* item)
{
    if (!readPolygonFields(s, item))
        return s;
    item->loadSecurity(s);
    qint32 id = 0;
    s >> id;
    if (StreamGuard::ok(s))
        item->m_itemId = id;
    return s;
}
