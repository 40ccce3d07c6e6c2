#include "editor/addressradix.h"

#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "plc/addressuse.h"
#include "plc/addrinfo.h"

namespace AddressRadix {

int convertAll(const QVector<ZudDrawScene*>& scenes, bool toHex)
{
    int visited = 0;
    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        // items() reaches grouped controls as well as top-level ones.
        const auto items = scene->items();
        for (QGraphicsItem* item : items) {
            if (item->type() != ItemIds::GroupType || ItemIds::isUserGroup(item))
                continue;
            auto* control = dynamic_cast<QItemGroup*>(item);
            if (!control)
                continue;
            QList<AddrInfo> records = control->addressRecords();
            if (records.isEmpty())
                continue;
            for (AddrInfo& record : records)
                record.convertLwRadix(toHex);
            control->setAddressRecords(records);
            ++visited;
        }
    }
    return visited;
}

int convertUses(const AddrUseRecord& uses, bool toHex)
{
    QVector<AddrInfo*> done;
    for (const AddrUseEntry& use : uses.vUses) {
        if (!use.pAddr || done.contains(use.pAddr))
            continue;
        use.pAddr->convertLwRadix(toHex);
        done.append(use.pAddr);
    }
    return int(done.size());
}

} // namespace AddressRadix
