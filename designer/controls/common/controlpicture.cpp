/*
 * Stores picture records in a stream and turns a record into a graphics item for a control. `make`
 * picks a project picture, a gallery file or a plain rectangle by the source number and reports
 * why it made nothing. `replace` then puts the made item into the control's group and destroys the
 * child it had before. Until that call the made item belongs to the caller.
 */
#include "controls/common/controlpicture.h"

#include "controls/common/picturechild.h"
#include "items/itemhost.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/streamguard.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>

// The order of the fields is the stored format. readControlPicture takes them in the same order,
// so a change has to be made in both.
void writeControlPicture(QDataStream& s, const ControlPicture& p)
{
    s << p.nPicSource << p.sPicName << p.nSpare1 << p.nSpare2 << p.spareColor;
}

bool readControlPicture(QDataStream& s, ControlPicture& p)
{
    // The fields go into a local record first, so a failed read leaves the caller's picture as it
    // was.
    ControlPicture read;
    s >> read.nPicSource >> read.sPicName >> read.nSpare1 >> read.nSpare2;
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
    return ItemHost::galleryFile(stored);
}

QGraphicsItem* make(const ControlPicture& picture, const QSizeF& size, int alpha,
    const QColor& colour, Made* result)
{
    *result = Made::Ok;
    if (picture.nPicSource == 0 || picture.nPicSource == 2) {
        const PicLibInfo info = PictureChild::libraryPicture(picture.sPicName);
        const QString type = info.sType.toUpper();
        if (type.isEmpty()) {
            *result = Made::Missing;
            return nullptr;
        }
        // These two types are drawn as vectors; the bytes of other types go to QPixmap, which
        // finds the format from the data itself.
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
        item->setPictureName(picture.sPicName);
        return item;
    }
    if (picture.nPicSource == 1) {
        // A picture this installation lacks gives its stand-in.
        const QString file = galleryFile(picture.sPicName);
        if (file.isEmpty()) {
            *result = Made::Missing;
            return nullptr;
        }
        QGraphicsItem* made = PictureChild::fromFile(file, size);
        if (!made)
            *result = Made::Unreadable;
        return made;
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
    // Puts the corner of the bounding rectangle, not the item's origin, on `at`. With `at` (50,
    // 40), a position of (0, 0) and bounds starting at (-1, -1), the new position is (51, 41).
    made->setPos(at - made->mapToScene(made->boundingRect().topLeft()) + made->pos());
    control->addToGroup(made);
    control->m_pictureChild = made;
}

} // namespace ControlPictures
