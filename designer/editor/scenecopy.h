#pragma once

#include <functional>

class QGraphicsItem;
class ZudDrawScene;

namespace SceneCopy {

// Copies every top-level item of `source` into `copy`, bottom first with the
// source's exact z values, so the stacking order stays the same. Every named
// item (group members included) gets a new unique name and `named` is
// called with it (for its tree node).
void copyItems(
    ZudDrawScene* source, ZudDrawScene* copy, const std::function<void(QGraphicsItem*)>& named);

} // namespace SceneCopy
