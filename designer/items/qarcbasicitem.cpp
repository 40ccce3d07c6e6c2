#include "items/qarcbasicitem.h"

#include "items/streamguard.h"

QArcBasicItem::QArcBasicItem() = default;

QArcBasicItem* QArcBasicItem::Clone()
{
    auto* copy = new QArcBasicItem;
    copyInto(copy);
    copy->setSecurityProperty(m_security);
    return copy;
}

void QArcBasicItem::reportInfo(int screenIndex, int* shared, int position)
{
    QArcItem::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveArcBasicItem(QDataStream& s, QArcBasicItem* item)
{
    writeArcFields(s, item);
    item->saveSecurity(s);
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadArcBasicItem(QDataStream& s, QArcBasicItem* item)
{
    if (!readArcFields(s, item))
        return s;
    item->loadSecurity(s);
    qint32 id = 0;
    s >> id;
    if (StreamGuard::ok(s))
        item->m_itemId = id;
    return s;
}
