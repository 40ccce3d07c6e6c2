#include "items/qfoldlinebasicitem.h"

#include "items/pathshaperecord.h"
#include "items/streamguard.h"

QFoldLineBasicItem::QFoldLineBasicItem() = default;

QFoldLineBasicItem::QFoldLineBasicItem(const QPainterPath& path, QGraphicsItem* parent)
    : QFoldLineItem(path, parent)
{
}

QFoldLineBasicItem* QFoldLineBasicItem::Clone()
{
    auto* copy = new QFoldLineBasicItem;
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
    PathShape::writeFields(s, item, item->m_lineType, item->m_endType, item->capType());
    item->saveSecurity(s);
    s << qint32(item->m_itemId);
    return s;
}

QDataStream& loadFoldLineBasicItem(QDataStream& s, QFoldLineBasicItem* item)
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
