/*
 * Finds the picture a control shows, builds a graphics item for it and exchanges that item inside
 * the control's group. Gallery names go through a file check and project pictures through the
 * current host's tables; SVG content becomes an SVG item scaled by a transform, anything else a
 * bitmap item. Builders return null when the content cannot be drawn.
 */
#include "controls/common/picturechild.h"

#include "items/gallerypaths.h"
#include "items/itemhost.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace PictureChild {

QString galleryFile(const QString& stored)
{
    const QString file = GalleryPaths::resolve(stored);
    // An empty result and a resource path (leading colon) skip the disk checks below.
    if (file.isEmpty() || file.startsWith(QLatin1Char(':')))
        return file;
    const QFileInfo info(file);
    return info.isFile() && info.size() <= GalleryPaths::kMaxPictureBytes ? file : QString();
}

PicLibInfo libraryPicture(const QString& name)
{
    ItemHost* host = ItemHost::current();
    if (!host)
        return PicLibInfo();
    // The use table wins over the library when both hold the name.
    if (host->pictureUses().contains(name))
        return host->pictureUses().value(name).info;
    return host->projectPictures().value(name);
}

QGraphicsItem* fromFile(const QString& file, const QSizeF& size)
{
    // SVG is tried first; a file its renderer rejects is read again as a bitmap.
    auto* svg = new QGraphicsSvgItem(file);
    if (svg->renderer()->isValid()) {
        fitTo(svg, size);
        return svg;
    }
    delete svg;
    const QPixmap pixmap(file);
    if (pixmap.isNull())
        return nullptr;
    return new QPixmapItem(pixmap, size.toSize());
}

QGraphicsSvgItem* svgFromBytes(const QByteArray& data, const QSizeF& size)
{
    auto renderer = std::make_unique<QSvgRenderer>(data);
    if (!renderer->isValid())
        return nullptr;
    auto* svg = new QGraphicsSvgItem;
    // setSharedRenderer() does not take ownership, so the renderer becomes a child of the item and
    // dies with it.
    renderer->setParent(svg);
    svg->setSharedRenderer(renderer.release());
    fitTo(svg, size);
    return svg;
}

QGraphicsItem* missingFrame(const QRectF& r, int alpha)
{
    // Inset by half a pixel on each side: a 100 x 40 rect gives a 99 x 39 frame at (0.5, 0.5).
    // Only the size of `r` counts, not its position.
    auto* frame = new QRectItem(QRectF(0.5, 0.5, r.width() - 1, r.height() - 1), nullptr);
    frame->setBackColor(QColor(0, 0, 0, 0));
    frame->setLineType(1);
    frame->setLineColor(QColor(255, 255, 255, 255));
    frame->setAlpha(alpha);
    return frame;
}

void fitTo(QGraphicsItem* item, const QSizeF& size)
{
    const QRectF b = item->boundingRect();
    if (b.width() <= 0 || b.height() <= 0)
        return;
    // Each axis has its own factor, so proportions may change: bounds of 50 x 20 shown at 100 x 60
    // scale by 2 and 3. The transform is replaced, not multiplied, so repeated calls do not add
    // up.
    item->setTransform(QTransform::fromScale(size.width() / b.width(), size.height() / b.height()));
}

void mark(QGraphicsItem* picture)
{
    picture->setData(ItemIds::NameKey, QString::number(ItemIds::kPictureChildMark));
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);
}

void swap(QItemGroup* control, QGraphicsItem* old, QGraphicsItem* made, QGraphicsItem* text,
    const QPointF& at)
{
    mark(made);
    made->setPos(at);
    // The text is taken out and put back so that it stays above the picture.
    control->removeFromGroup(old);
    control->removeFromGroup(text);
    if (old->scene())
        old->scene()->removeItem(old);
    // The caller's pointer to `old` is invalid from here on.
    delete old;
    control->addToGroup(made);
    control->addToGroup(text);
}

} // namespace PictureChild
