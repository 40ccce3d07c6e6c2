#include "items/qroundedrectbasic.h"

#include "items/streamguard.h"

QRoundedRectBasic::QRoundedRectBasic() = default;

QRoundedRectBasic* QRoundedRectBasic::Clone()
{
    auto* copy = new QRoundedRectBasic;
    copyInto(copy, path());
    copy->setSecurityProperty(m_security);
    return copy;
}

void QRoundedRectBasic::reportInfo(int screenIndex, int* shared, int position)
{
    QRoundedRect::reportInfo(screenIndex, shared, position);
    QBasicGraphicsItem::reportInfo(screenIndex, shared, position);
}

QDataStream& saveRoundedRectBasic(QDataStream& s, QRoundedRectBasic* item)
{
    writeRoundedRectFields(s, item);
    item->saveSecurity(s);
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadRoundedRectBasic(QDataStream& s, QRoundedRectBasic* item)
{
    if (!readRoundedRectFields(s, item))
        return s;
    item->loadSecurity(s);
    qint32 id = 0;
    s >> id;
    if (StreamGuard::ok(s))
        item->m_itemId = id;
    return s;
}
