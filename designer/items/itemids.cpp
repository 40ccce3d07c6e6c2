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

int roleOf(const QGraphicsItem* item)
{
    return item ? item->data(CodeKey).toInt() : RoleNone;
}

bool isUserGroup(const QGraphicsItem* item)
{
    return roleOf(item) == RoleUserGroup;
}

bool roleKeepsTopLeftOnEdit(int code)
{
    // Codes of stored items whose edited replacement keeps the old place.
    static const int codes[] = { KindRecipeTable, KindCalibration, KindHistoryData, KindGif,
        RoleProportionalOld, KindXYTrend, RoleLayoutGroup, RoleRectGroup, RoleProportional,
        RoleOld103, RoleTable, RoleOld106, RoleOld108, RoleOld109, RoleOld110, RoleOld111,
        RoleOld112, RoleOld114, RoleOld116, RoleOld119, RoleOld150, RoleOld152 };
    for (int c : codes) {
        if (c == code)
            return true;
    }
    return false;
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
