#pragma once

#include <functional>

class QGraphicsItem;
class ZudDrawScene;

namespace SceneCopy {

// Copies every top-level item of `source` into `copy`, bottom first, each
// with its z value cut to a whole number; the stacking order stays the same
// (ties keep the order they are added in). Groups keep their inner groups.
// Every named item (group members included) gets a new unique name and
// `named` is called with it (for its tree node).
void copyItems(
    ZudDrawScene* source, ZudDrawScene* copy, const std::function<void(QGraphicsItem*)>& named);

} // namespace SceneCopy
