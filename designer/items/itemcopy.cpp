/*
 * Copies one item for two entry points that differ in a single flag, with which hasCopy refuses
 * the basic shape types. Pixmaps have their own copy call; the other accepted types go through
 * Clone.
 */
#include "items/itemcopy.h"

#include "items/itemids.h"
#include "items/qpixmapitem.h"
#include "items/zuddrawitembase.h"

namespace {

bool hasCopy(int type, bool shapesOnly)
{
    if (ItemIds::isBasicShapeType(type))
        return !shapesOnly;
    return type == ItemIds::GroupType || type == ItemIds::PixmapType || ItemIds::isShapeType(type);
}

void copyWith(QGraphicsItem*& out, QGraphicsItem* source, bool shapesOnly)
{
    // Cleared first, so every early return leaves the caller with null.
    out = nullptr;
    if (!source || !hasCopy(source->type(), shapesOnly))
        return;
    if (source->type() == ItemIds::PixmapType) {
        out = static_cast<QPixmapItem*>(source)->copyPixmapItem();
    } else if (auto* drawable = dynamic_cast<ZudDrawItemBase*>(source)) {
        out = drawable->Clone();
    }
    if (!out)
        return;
    out->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // Set here for both ways of copying, so the three values do not depend on which one ran.
    out->setData(ItemIds::AttributesKey, source->data(ItemIds::AttributesKey));
    out->setData(ItemIds::CodeKey, source->data(ItemIds::CodeKey));
    out->setData(ItemIds::NameKey, source->data(ItemIds::NameKey));
}

} // namespace

void copyItem(QGraphicsItem*& out, QGraphicsItem* source)
{
    copyWith(out, source, false);
}

void copyShapeItem(QGraphicsItem*& out, QGraphicsItem* source)
{
    copyWith(out, source, true);
}
