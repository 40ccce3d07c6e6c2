#include "editor/addressradix.h"

#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "plc/addrinfo.h"
#include "project/projectsettings.h"
#include "project/systemaddressfields.h"
#include "project/systemparameters.h"

#include <QSet>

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
            // Every address the control keeps, listed or not, as it reads
            // before the switch.
            QList<QPair<AddrInfo*, QString>> named;
            for (AddrInfo* address : control->keptAddresses())
                named.append({ address, address->sText });
            // Those a multiple copy advances, through the control, which
            // also shows a new address in its text.
            QList<AddrInfo> records = control->addressRecords();
            if (!records.isEmpty()) {
                for (AddrInfo& record : records)
                    record.convertLwRadix(toHex);
                control->setAddressRecords(records);
                ++visited;
            }
            // Then the others, each once: one the records have rewritten
            // reads otherwise now (a conversion that keeps the text may run
            // again and keeps it still).
            QSet<AddrInfo*> done;
            for (const auto& [address, before] : std::as_const(named)) {
                if (address->sText != before || done.contains(address))
                    continue;
                done.insert(address);
                address->convertLwRadix(toHex);
            }
        }
    }
    return visited;
}

QList<AddrInfo*> projectAddresses(SystemParameters* s, ProjectSettings* settings,
    const QVector<ZudDrawScene*>& scenes, const AddressUseCollector::MacroSources& macros)
{
    QList<AddrInfo*> out;
    if (s) {
        for (const SystemAddressFields::Field& f : SystemAddressFields::fields(*s))
            out << f.address;
    }
    if (settings) {
        for (GlobalMacroInfo& macro : settings->globalMacros)
            out << &macro.addr;
        for (VarInfo& v : settings->variables)
            out << &v.addr;
    }
    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        for (ScreenScript& script : scene->m_scripts)
            out << &script.triggerAddress;
    }
    for (const AddressUseCollector::MacroVariableUse& v : macros.variables)
        out << v.address;
    return out;
}

int convert(const QList<AddrInfo*>& addresses, bool toHex)
{
    int n = 0;
    for (AddrInfo* a : addresses) {
        if (a) {
            a->convertLwRadix(toHex);
            ++n;
        }
    }
    return n;
}

} // namespace AddressRadix
