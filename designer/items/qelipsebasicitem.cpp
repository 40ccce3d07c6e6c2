#include "items/qelipsebasicitem.h"

#include "items/streamguard.h"

QElipseBasicItem::QElipseBasicItem() = default;

QElipseBasicItem::QElipseBasicItem(const QRectF& rect)
    : QElipseItem(rect, nullptr)
{
}

QElipseBasicItem* QElipseBasicItem::Clone()
{
    auto* copy = new QElipseBasicItem(cloneRect());
    finishClone(copy);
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
    writeElipseFields(s, item);
    item->saveSecurity(s);
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadElipseBasicItem(QDataStream& s, QElipseBasicItem* item)
{
    if (!readElipseFields(s, item))
        return s;
    item->loadSecurity(s);
    qint32 id = 0;
    s >> id;
    if (StreamGuard::ok(s))
        item->m_itemId = id;
    return s;
}
