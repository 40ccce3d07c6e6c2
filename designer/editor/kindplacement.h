#pragma once

#include <QRectF>
#include <functional>

class QGraphicsItem;

// What placement and resizing ask of a control kind: its registration
// (items/controlkind.h) answers first, else the placement hooks.
namespace KindPlacement {

// Whether a control of the kind keeps its proportion (placing: a new one is
// placed, else an edited one replaces the old). Without a registration only
// a chart asks the keepsProportion hook.
bool keepsProportion(int kind, const QGraphicsItem* item, bool placing);

// The builder of the kind's children for a placed rectangle; empty when none.
std::function<void(QGraphicsItem*, const QRectF&)> builder(int kind);

// Whether resizing a control of the kind rebuilds its children.
bool rebuildsOnResize(int kind);

} // namespace KindPlacement
