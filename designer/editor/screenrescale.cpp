/*
 * Fits the items of a screen to a new screen size. The factors are old size over new, so positions
 * and sizes are divided by them and a factor above 1 shrinks. rescaleItems works in passes: it
 * moves the top-level items, refreshes the picture rectangles, then resizes the items one by one
 * and pulls them back inside the target.
 */
#include "editor/screenrescale.h"

#include "editor/zuddrawscene.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qlinecircleitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/zuddrawitembase.h"

#include <QGraphicsItem>

namespace ScreenRescale {

namespace {

// The cast is unchecked and rests on the type code alone: add a code here only if its items really
// are QRectItem objects.
QRectItem* outlinedRect(QGraphicsItem* item)
{
    const int type = item->type();
    return type == ItemIds::RectType || type == ItemIds::RectBasicType
        ? static_cast<QRectItem*>(item)
        : nullptr;
}

QLineCircleItem* markedCurve(QGraphicsItem* item)
{
    const int type = item->type();
    return type == ItemIds::LineCircleType || type == ItemIds::LineCircleBasicType
        ? static_cast<QLineCircleItem*>(item)
        : nullptr;
}

} // namespace

void placeLockMarker(QGraphicsItem* item, ZudDrawScene* scene)
{
    if (!item || !scene)
        return;
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    if (!base)
        return;
    // Locked means not movable. The state is passed on with the corner, so an unlocked item may be
    // given too.
    const bool locked = !(item->flags() & QGraphicsItem::ItemIsMovable);
    QPointF corner = item->sceneBoundingRect().topLeft();
    // An arc's corner is that of its whole ellipse.
    if (item->type() == ItemIds::ArcType || item->type() == ItemIds::ArcBasicType)
        corner = item->mapToScene(static_cast<QArcItem*>(item)->rect().topLeft());
    base->updateLockMarker(corner, scene, locked);
}

void rescaleItems(ZudDrawScene* scene, const QPointF& factors, const QSizeF& target)
{
    const double sx = factors.x();
    const double sy = factors.y();
    // A factor of zero would divide by zero and a negative one would mirror the positions. The
    // pair (1, 1) means there is nothing to change.
    if (!scene || sx <= 0 || sy <= 0 || (sx == 1.0 && sy == 1.0))
        return;
    const QList<QGraphicsItem*> items = scene->topLevelItems();
    for (QGraphicsItem* item : items)
        item->setSelected(false);
    for (QGraphicsItem* item : items) {
        const QRectF b = item->boundingRect();
        // The item's visible edge is scaled, not its origin, and the local offset is then taken
        // off again. With b.x() 10, position 90 and sx 2, the edge goes from 100 to 50 and the
        // position becomes 40.
        item->setPos(
            (b.x() + item->pos().x()) / sx - b.x(), (b.y() + item->pos().y()) / sy - b.y());
    }
    // Unlike the top-level list, this one also reaches pictures inside groups. The rectangle
    // stored is the one after the move and before the resize below.
    const auto all = scene->items();
    for (QGraphicsItem* item : all) {
        if (item->type() == ItemIds::PixmapType)
            static_cast<QPixmapItem*>(item)->m_rcPicture = item->sceneBoundingRect();
    }
    for (QGraphicsItem* item : items) {
        if (ItemIds::roleOf(item) == ItemIds::RoleFixedSize)
            continue;
        // Out of the resize's way: a thick outline would count into the
        // size being set, and a curve's end mark would be stretched with it.
        QRectItem* rect = outlinedRect(item);
        const int penWidth = rect ? rect->lineWidth() : 1;
        if (rect && penWidth != 1)
            rect->setLineWidth(1);
        QLineCircleItem* curve = markedCurve(item);
        const int endType = curve ? curve->endType() : 0;
        if (curve && endType != 0)
            curve->setEndType(0);
        // Measured only now, with the thin outline and without the end mark, so that neither
        // counts in the size to be scaled.
        const QRectF r0 = item->sceneBoundingRect();
        ItemHandle handle(item);
        handle.setItemWidth(r0.width() / sx);
        handle.setItemHeight(r0.height() / sy);
        // Outline and end mark come back before the edge tests, which therefore see the item's
        // full extent.
        if (rect && penWidth != 1)
            rect->setLineWidth(penWidth);
        if (curve && endType != 0)
            curve->setEndType(endType);
        QRectF r = item->sceneBoundingRect();
        const QRectF b = item->boundingRect();
        // The bottom edge is set on the target's. With target height 480, item height 60 and b.y()
        // -5, y becomes 425. An item taller than the target sticks out at the top instead.
        if (r.y() + r.height() > target.height())
            item->setY(target.height() - r.height() - b.y());
        r = item->sceneBoundingRect();
        if (r.x() + r.width() > target.width())
            item->setX(target.width() - r.width() - b.x());
        // Done last, because the marker needs the item's final corner.
        if (!(item->flags() & QGraphicsItem::ItemIsMovable))
            placeLockMarker(item, scene);
    }
}

} // namespace ScreenRescale
