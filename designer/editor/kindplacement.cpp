/*
 * Answers placement questions about a control kind from its registration where that has an answer,
 * and otherwise from the placement hooks or a fixed list of kinds.
 */
#include "editor/kindplacement.h"

#include "editor/placementhooks.h"
#include "items/controlkind.h"
#include "items/itemids.h"

namespace KindPlacement {

bool keepsProportion(int kind, const QGraphicsItem* item, bool placing)
{
    // A registered kind without a keepsProportion function ends here with false and does not reach
    // the chart hook.
    if (const ControlKind* registered = ControlKinds::find(kind))
        return registered->keepsProportion && registered->keepsProportion(item, placing);
    const auto& hook = PlacementHooks::instance().keepsProportion;
    return kind == ItemIds::KindChart && hook && hook(item, placing);
}

std::function<void(QGraphicsItem*, const QRectF&)> builder(int kind)
{
    // Here, unlike above, a registration without a builder falls through to the hooks.
    const ControlKind* registered = ControlKinds::find(kind);
    if (registered && registered->shapeBuilder)
        return registered->shapeBuilder;
    return PlacementHooks::instance().shapeBuilders.value(kind);
}

bool rebuildsOnResize(int kind)
{
    const ControlKind* registered = ControlKinds::find(kind);
    if (registered && registered->shapeBuilder)
        return true;
    return kind == ItemIds::KindSlideSwitch || kind == ItemIds::KindWheelView
        || kind == ItemIds::KindRecipeTable;
}

} // namespace KindPlacement
