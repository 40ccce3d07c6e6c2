/*
 * Carries a rename in the data log over to the controls that refer to it. followEdit walks the
 * items of each scene, reads every reference a control's kind exposes and writes the new name
 * through the pointer in that reference.
 */
#include "editor/datalogrules.h"

#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "project/systemparameters.h"

#include <QGraphicsItem>

namespace DataLogRules {

namespace {

// The place of the first item of that name, as the compile finds it; -1 none.
int placeOf(const DataLogRecord& log, const QString& name)
{
    // With duplicate names the lowest place wins.
    for (int i = 0; i < log.items.size(); ++i) {
        if (log.items.at(i).sAddrName == name)
            return i;
    }
    return -1;
}

} // namespace

int followEdit(
    const QVector<ZudDrawScene*>& scenes, const DataLogRecord& before, const DataLogRecord& after)
{
    int changed = 0;
    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        // Nested controls too: one taken out of its group later shows the
        // same item.
        const auto items = scene->items();
        for (QGraphicsItem* item : items) {
            const ControlKind* kind = ControlKinds::of(item);
            if (!kind || !kind->dataLogReferences)
                continue;
            for (const DataLogReference& r : kind->dataLogReferences(item)) {
                if (!r.name)
                    continue;
                QString renamed = *r.name;
                if (r.target == DataLogReference::Target::Log) {
                    if (*r.name == before.sHisdatalogName)
                        renamed = after.sHisdatalogName;
                } else {
                    // Matching goes by place: if items A, B become B, A, a control showing A finds
                    // place 0 and now names B. Each reference is looked up once, in the old log,
                    // so the swap does not undo itself.
                    const int at = placeOf(before, *r.name);
                    if (at >= 0 && at < after.items.size())
                        renamed = after.items.at(at).sAddrName;
                }
                if (renamed == *r.name)
                    continue;
                *r.name = renamed;
                ++changed;
            }
        }
    }
    return changed;
}

} // namespace DataLogRules
