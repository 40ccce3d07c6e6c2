/*
 * Fills a copied scene with duplicates of another scene's items. Each duplicate is added to the
 * target first and given its z value, then its leaves are named by walking down through user
 * groups.
 */
#include "editor/scenecopy.h"

#include "editor/zuddrawscene.h"
#include "items/itemcopy.h"
#include "items/itemids.h"

#include <QGraphicsItem>
#include <cmath>

namespace SceneCopy {

namespace {

// A user group gets no name itself; only the items inside it do, at any depth.
void nameLeaves(
    ZudDrawScene* copy, QGraphicsItem* item, const std::function<void(QGraphicsItem*)>& named)
{
    if (ItemIds::isUserGroup(item)) {
        const auto children = item->childItems();
        for (QGraphicsItem* child : children)
            nameLeaves(copy, child, named);
        return;
    }
    copy->ensureUniqueItemName(item);
    if (named)
        named(item);
}

} // namespace

void copyItems(
    ZudDrawScene* source, ZudDrawScene* copy, const std::function<void(QGraphicsItem*)>& named)
{
    if (!source || !copy)
        return;
    const QList<QGraphicsItem*> items = source->topLevelItems();
    // Read backwards because the list has the topmost item first. Items at 2.7 and 2.3 both end at
    // 2, and the upper one stays on top because it is added later.
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        QGraphicsItem* item = *it;
        QGraphicsItem* made = nullptr;
        copyItem(made, item);
        if (!made)
            continue;
        copy->addSceneItem(made, -1);
        // Whole z values; added bottom first, items whose z values now tie
        // keep their order.
        made->setZValue(std::trunc(item->zValue()));
        nameLeaves(copy, made, named);
        made->setFlag(QGraphicsItem::ItemIsMovable, true);
        made->setFlag(QGraphicsItem::ItemIsSelectable, true);
    }
}

} // namespace SceneCopy
