#include "items/qrectbasicitem.h"

#include "items/streamguard.h"

QRectBasicItem::QRectBasicItem() = default;

QRectBasicItem::QRectBasicItem(const QRectF& rect, QGraphicsItem* parent)
    : QRectItem(rect, parent)
{
}

QRectBasicItem* QRectBasicItem::Clone()
{
    auto* copy = new QRectBasicItem;
    copyInto(copy);
    copy->setSecurityProperty(m_security);
    return copy;
}

void QRectBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    QRectItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveRectBasicItem(QDataStream& s, QRectBasicItem* item)
{
    writeRectFields(s, item);
    item->saveSecurity(s);
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadRectBasicItem(QDataStream& s, QRectBasicItem* item)
{
    if (!readRectFields(s, item))
        return s;
    item->loadSecurity(s);
    qint32 id = 0;
    s >> id;
    if (StreamGuard::ok(s))
        item->m_itemId = id;
    return s;
}
