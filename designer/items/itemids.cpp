#include "items/itemids.h"

#include "items/controlkind.h"
#include "items/qitemgroup.h"

namespace ItemIds {

int kindOf(const QGraphicsItem* item)
{
    if (!item || item->type() != GroupType)
        return -1;
    const auto* group = dynamic_cast<const QItemGroup*>(item);
    return group ? group->kindId() : -1;
}

int countRecipeTables(const QList<QGraphicsItem*>& items)
{
    int n = 0;
    for (const QGraphicsItem* item : items) {
        // The recipe table: the kind whose controls need the project's
        // recipes and are one per project.
        const ControlKind* kind = kindOf(item) >= 0 ? ControlKinds::of(item) : nullptr;
        if (kind && kind->projectNeed == ProjectNeed::OneRecipeTable)
            ++n;
        else
            n += countRecipeTables(item->childItems());
    }
    return n;
}

} // namespace ItemIds
