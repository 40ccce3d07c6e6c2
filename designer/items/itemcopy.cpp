#include "items/itemcopy.h"

#include "items/itemids.h"
#include "items/qpixmapitem.h"
#include "items/zuddrawitembase.h"

namespace {

bool hasCopy(int type, bool shapesOnly)
{
    using namespace ItemIds;
    switch (type) {
    case RectType:
    case ElipseType:
    case LineType:
    case PolygonType:
    case FoldLineType:
    case FreeLineType:
    case SimpleTextType:
    case GroupType:
    case PixmapType:
    case LineCircleType:
    case RoundedRectType:
    case ArcType:
        return true;
    case RectBasicType:
    case ElipseBasicType:
    case LineBasicType:
    case PolygonBasicType:
    case FoldLineBasicType:
    case FreeLineBasicType:
    case LineCircleBasicType:
    case RoundedRectBasicType:
    case ArcBasicType:
        return !shapesOnly;
    default:
        return false;
    }
}

void copyWith(QGraphicsItem*& out, QGraphicsItem* source, bool shapesOnly)
{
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
