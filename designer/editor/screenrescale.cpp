#include "editor/screenrescale.h"

#include "editor/zuddrawscene.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/zuddrawitembase.h"

#include <QGraphicsItem>

namespace ScreenRescale {

void placeLockMarker(QGraphicsItem* item, ZudDrawScene* scene)
{
    if (!item || !scene)
        return;
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    if (!base)
        return;
    const bool locked = !(item->flags() & QGraphicsItem::ItemIsMovable);
    QPointF corner = item->sceneBoundingRect().topLeft();
    if (item->type() == ItemIds::ArcType || item->type() == ItemIds::ArcBasicType) {
        if (item->type() == ItemIds::ArcType)
            corner = item->mapToScene(static_cast<QArcItem*>(item)->rect().topLeft());
    }
    base->updateLockMarker(corner, scene, locked);
}

void rescaleItems(ZudDrawScene* scene, const QPointF& factors, const QSizeF& target)
{
    const double sx = factors.x();
    const double sy = factors.y();
    if (!scene || sx <= 0 || sy <= 0 || (sx == 1.0 && sy == 1.0))
        return;
    const QList<QGraphicsItem*> items = scene->topLevelItems();
    for (QGraphicsItem* item : items)
        item->setSelected(false);
    for (QGraphicsItem* item : items) {
        const QRectF b = item->boundingRect();
        item->setPos(
            (b.x() + item->pos().x()) / sx - b.x(), (b.y() + item->pos().y()) / sy - b.y());
    }
    const auto all = scene->items();
    for (QGraphicsItem* item : all) {
        if (item->type() == ItemIds::PixmapType)
            static_cast<QPixmapItem*>(item)->m_rcPicture = item->sceneBoundingRect();
    }
    for (QGraphicsItem* item : items) {
        if (ItemIds::roleOf(item) == ItemIds::RoleFixedSize)
            continue;
        // A thick outline would count into the size being set.
        auto* rect = item->type() == ItemIds::RectType ? static_cast<QRectItem*>(item) : nullptr;
        const int penWidth = rect ? rect->lineWidth() : 1;
        if (rect && penWidth != 1)
            rect->setLineWidth(1);
        const QRectF r0 = item->sceneBoundingRect();
        ItemHandle handle(item);
        handle.setItemWidth(r0.width() / sx);
        handle.setItemHeight(r0.height() / sy);
        if (rect && penWidth != 1)
            rect->setLineWidth(penWidth);
        QRectF r = item->sceneBoundingRect();
        const QRectF b = item->boundingRect();
        if (r.y() + r.height() > target.height())
            item->setY(target.height() - r.height() - b.y());
        r = item->sceneBoundingRect();
        if (r.x() + r.width() > target.width())
            item->setX(target.width() - r.width() - b.x());
        if (!(item->flags() & QGraphicsItem::ItemIsMovable))
            placeLockMarker(item, scene);
    }
}

} // namespace ScreenRescale
