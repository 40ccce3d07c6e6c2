#include "controls/common/controlpicture.h"

#include "base/uilanguage.h"
#include "controls/common/picturechild.h"
#include "items/gallerypaths.h"
#include "items/itemhost.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/streamguard.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>

void writeControlPicture(QDataStream& s, const ControlPicture& p)
{
    s << p.source << p.name << p.spare1 << p.spare2 << p.spareColor;
}

bool readControlPicture(QDataStream& s, ControlPicture& p)
{
    ControlPicture read;
    s >> read.source >> read.name >> read.spare1 >> read.spare2;
    if (!StreamGuard::ok(s) || !StreamGuard::readColor(s, read.spareColor))
        return false;
    p = read;
    return true;
}

namespace ControlPictures {

QString galleryFile(const QString& stored)
{
    if (stored.startsWith(QLatin1Char(':')))
        return stored;
    if (ItemHost* host = ItemHost::current()) {
        int source = 1;
        return host->resolveLibraryPicture(stored, source);
    }
    return GalleryPaths::resolve(stored);
}

QString shownGalleryFile(const QString& stored)
{
    int source = 1;
    return GalleryPaths::resolvePicture(stored, source, bEnglishUi != 0).file;
}

QString translatedGalleryFile(const QString& stored)
{
    int source = 1;
    const GalleryPaths::Resolution r
        = GalleryPaths::resolvePicture(stored, source, bEnglishUi != 0);
    return r.outcome == GalleryPaths::Outcome::Found
            || r.outcome == GalleryPaths::Outcome::Unchanged
        ? r.file
        : QString();
}

QGraphicsItem* make(const ControlPicture& picture, const QSizeF& size, int alpha,
    const QColor& colour, Made* result)
{
    *result = Made::Ok;
    if (picture.source == 0 || picture.source == 2) {
        const PicLibInfo info = PictureChild::libraryPicture(picture.name);
        const QString type = info.sType.toUpper();
        if (type.isEmpty()) {
            *result = Made::Missing;
            return nullptr;
        }
        if (type == QLatin1String("TPX") || type == QLatin1String("SVG")) {
            QGraphicsItem* svg = PictureChild::svgFromBytes(info.data, size);
            if (!svg)
                *result = Made::Unreadable;
            return svg;
        }
        QPixmap pixmap;
        if (!pixmap.loadFromData(info.data) || pixmap.isNull()) {
            *result = Made::Unreadable;
            return nullptr;
        }
        auto* item = new QPixmapItem(pixmap, size.toSize());
        item->setPictureName(picture.name);
        return item;
    }
    if (picture.source == 1) {
        // A path outside the galleries is never opened.
        const QString file = shownGalleryFile(picture.name);
        if (file.isEmpty()) {
            *result = Made::Missing;
            return nullptr;
        }
        auto* svg = new QGraphicsSvgItem(file);
        if (svg->renderer()->isValid()) {
            PictureChild::fitTo(svg, size);
            return svg;
        }
        delete svg;
        // Built-in stand-ins may be bitmaps.
        const QPixmap pixmap(file);
        if (pixmap.isNull()) {
            *result = Made::Unreadable;
            return nullptr;
        }
        return new QPixmapItem(pixmap, size.toSize());
    }
    auto* rect = new QRectItem(QRectF(QPointF(0, 0), size), nullptr);
    rect->setAlpha(alpha);
    rect->setBackColor(colour);
    if (alpha == 0) {
        rect->setPattern(0);
        rect->setBackColor(colour);
    }
    rect->setLineType(alpha != 0 ? 1 : 0);
    return rect;
}

void replace(QItemGroup* control, QGraphicsItem* made, const QPointF& at)
{
    PictureChild::mark(made);
    made->setFlag(QGraphicsItem::ItemIsMovable, true);
    if (QGraphicsItem* old = control->pictureItem()) {
        control->removeFromGroup(old);
        if (old->scene())
            old->scene()->removeItem(old);
        delete old;
    }
    made->setPos(at - made->mapToScene(made->boundingRect().topLeft()) + made->pos());
    control->addToGroup(made);
    control->m_pictureChild = made;
}

} // namespace ControlPictures
