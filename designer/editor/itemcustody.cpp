#include "editor/itemcustody.h"

#include "editor/editorhost.h"
#include "editor/zuddrawscene.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"

#include <QGraphicsItem>
#include <QHash>

namespace {

QHash<const QGraphicsItem*, int>& counts()
{
    static QHash<const QGraphicsItem*, int> table;
    return table;
}

// Someone other than the commands still uses the item: the control waiting
// for its placing click, or a paste waiting for its click.
bool usedElsewhere(const QGraphicsItem* item)
{
    if (!editorHost())
        return false;
    if (editorHost()->pendingItem() == item)
        return true;
    for (const ZudDrawScene* scene : std::as_const(editorHost()->scenes())) {
        if (scene
            && (scene->m_pasteClones.contains(const_cast<QGraphicsItem*>(item))
                || scene->m_pasteSources.contains(const_cast<QGraphicsItem*>(item))))
            return true;
    }
    return false;
}

// The item and its children are about to be deleted: later releases of any
// of them must not touch them.
void forget(const QGraphicsItem* item)
{
    counts().remove(item);
    const auto children = item->childItems();
    for (const QGraphicsItem* child : children)
        forget(child);
}

// Handle squares are top-level items of their own that leave the scene with
// their item; the item does not delete them.
void dropHandles(QGraphicsItem* item)
{
    if (ZudDrawItemBase* base = ZudDrawScene::drawBase(item)) {
        for (ZudDrawTackerRect* handle : std::as_const(base->m_handles)) {
            if (handle && !handle->scene())
                delete handle;
        }
        base->m_handles.clear();
    }
    const auto children = item->childItems();
    for (QGraphicsItem* child : children)
        dropHandles(child);
}

} // namespace

void ItemCustody::hold(QGraphicsItem* item)
{
    if (item)
        ++counts()[item];
}

void ItemCustody::release(QGraphicsItem* item)
{
    auto it = counts().find(item);
    // Not held (any more): deleted with its parent or its scene.
    if (it == counts().end())
        return;
    if (--it.value() > 0)
        return;
    counts().erase(it);
    if (item->scene() || item->parentItem() || usedElsewhere(item))
        return;
    forget(item);
    dropHandles(item);
    delete item;
}

void ItemCustody::sceneClosing(QGraphicsScene* scene)
{
    if (!scene || counts().isEmpty())
        return;
    const auto items = scene->items();
    for (const QGraphicsItem* item : items)
        counts().remove(item);
}

int ItemCustody::holders(const QGraphicsItem* item)
{
    return counts().value(item);
}
