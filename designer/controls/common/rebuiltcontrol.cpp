#include "controls/common/rebuiltcontrol.h"

#include "base/projectstream.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"

#include <QDataStream>
#include <memory>
#include <vector>

namespace {
// The record of a copy of `item` without its children, named as `namedAs`.
QByteArray childlessRecord(QGraphicsItem* item, QGraphicsItem* namedAs)
{
    QGraphicsItem* made = nullptr;
    copyItem(made, item);
    std::unique_ptr<QGraphicsItem> copy(made);
    auto* group = dynamic_cast<QItemGroup*>(copy.get());
    auto* named = dynamic_cast<QItemGroup*>(namedAs);
    if (!group || !named)
        return QByteArray();
    // Taken out, not deleted, while the record is written: a kind may keep
    // pointers to its children.
    std::vector<std::unique_ptr<QGraphicsItem>> children;
    for (QGraphicsItem* child : group->childItems()) {
        group->removeFromGroup(child);
        children.emplace_back(child);
    }
    for (int key : { ItemIds::CodeKey, ItemIds::NameKey })
        group->setData(key, namedAs->data(key));
    group->m_itemId = named->m_itemId;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    if (!ItemStream::writeItem(out, group))
        return QByteArray();
    return bytes;
}

} // namespace

bool RebuiltControl::sameSettings(QGraphicsItem* built, QGraphicsItem* edited)
{
    if (!built || !edited)
        return false;
    const QByteArray mine = childlessRecord(built, edited);
    return !mine.isEmpty() && mine == childlessRecord(edited, edited);
}
