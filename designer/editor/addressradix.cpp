#include "editor/addressradix.h"

#include "editor/zuddrawscene.h"
#include "items/itemaddressentry.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "plc/addrinfo.h"

#include <QSet>

namespace AddressRadix {

int convertAll(const QVector<ZudDrawScene*>& scenes, const AddrUseList& uses, bool toHex)
{
    // An address read twice in the new numbering would be read wrongly.
    QSet<AddrInfo*> converted;
    auto convert = [&converted, toHex](AddrInfo* address) {
        if (address && !converted.contains(address)) {
            converted.insert(address);
            address->convertLwRadix(toHex);
        }
    };
    for (const AddrUseRecord& record : uses) {
        for (const AddrUseEntry& use : record.vUses)
            convert(use.pAddr);
    }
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
            // The list leaves the keys of custom keyboards out.
            for (const ItemAddressEntry& entry : control->addressList())
                convert(entry.pAddr);
            // Taken back as they are now, so that a shown address follows.
            const QList<AddrInfo> records = control->addressRecords();
            if (records.isEmpty())
                continue;
            control->setAddressRecords(records);
            ++visited;
        }
    }
    return visited;
}

} // namespace AddressRadix
