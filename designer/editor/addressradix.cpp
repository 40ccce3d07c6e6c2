#include "editor/addressradix.h"

#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "plc/addrinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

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

QList<AddrInfo*> projectAddresses(
    SystemParameters* s, ProjectSettings* settings, const QVector<ZudDrawScene*>& scenes)
{
    QList<AddrInfo*> out;
    if (s) {
        for (ClockTransferSettings* t : { &s->clock.write, &s->clock.read })
            out << &t->dataAddr << &t->triggerAddr;
        out << &s->panelStatus.sCurSceneAddr << &s->panelStatus.sCurRecipeAddr
            << &s->panelStatus.sCurUserLevelAddr;
        out << &s->plcControl.sSwitchSceneAddr << &s->plcControl.sChangeRecipeAddr
            << &s->plcControl.sWriteRecipeAddr << &s->plcControl.sCtlUserIdAddr;
        for (DataLogRecord& log : s->dataLogs)
            out << &log.triggerAddr << &log.sampleAddr << &log.fullNoticeAddr;
        out << &s->bitAlarms.sReadAddr << &s->condAlarms.sReadAddr;
        for (DataTransferRecord& t : s->dataTransfers)
            out << &t.triggerAddr << &t.sourceAddr << &t.targetAddr;
        for (RecipeRecord& r : s->recipes)
            out << &r.writeAddr << &r.readAddr;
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
