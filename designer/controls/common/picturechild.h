#pragma once

#include "project/piclibinfo.h"

#include <QRectF>

class QGraphicsItem;
class QGraphicsSvgItem;
class QItemGroup;

// The picture child of a control: the picture shown under the control's
// text child, and the pieces its pictures are made of.
namespace PictureChild {

// The record of a project picture: the use table's, else the library's;
// empty when neither has the name.
PicLibInfo libraryPicture(const QString& name);
// The file of a stored gallery picture text: a regular file inside the
// gallery folders (or a program resource) under the size limit; else empty.
QString galleryFile(const QString& stored);
// The picture of a gallery file or resource at `size`: SVG, else a bitmap
// (the missing-picture stand-in is one); none when it draws nothing.
QGraphicsItem* fromFile(const QString& file, const QSizeF& size);
// An SVG picture drawn from picture bytes at `size`; none when the bytes are
// no SVG.
QGraphicsSvgItem* svgFromBytes(const QByteArray& data, const QSizeF& size);
// The white frame shown in the place of a picture that cannot be found.
QGraphicsItem* missingFrame(const QRectF& rect, int alpha);
// Scales an item so that it shows at `size`.
void fitTo(QGraphicsItem* item, const QSizeF& size);
// Marks an item as a control's picture child; it cannot be picked alone.
void mark(QGraphicsItem* picture);
// Puts `made` in the place of the picture child `old` of `control`: marked,
// at `at`, below the text child `text`. `old` is destroyed.
void swap(QItemGroup* control, QGraphicsItem* old, QGraphicsItem* made, QGraphicsItem* text,
    const QPointF& at);

} // namespace PictureChild
