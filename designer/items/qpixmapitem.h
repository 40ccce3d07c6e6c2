#pragma once

#include "items/itemids.h"
#include "project/piclibinfo.h"

#include <QDataStream>
#include <QGraphicsPixmapItem>

// One raster picture of the project picture library at a chosen size. The
// item keeps the library name and a copy of the library record and renders
// the bytes again at every size change. Projects of format version 114 and
// older carried the pixmap itself; that form is still read and written for
// them.
class QPixmapItem : public QGraphicsPixmapItem
{
public:
    enum { Type = ItemIds::PixmapType };

    QPixmapItem();
    QPixmapItem(const QPixmap& pixmap, const QSize& size);
    ~QPixmapItem() override;

    int type() const override { return Type; }
    // The picture's own rectangle. Qt widens a selectable pixmap item's by
    // half a pixel on every side for its selection outline; the editor takes
    // this rectangle as the picture's place and size (a copy, a save, a
    // resize), so on a screen the widening would grow the picture each time.
    QRectF boundingRect() const override;

    QString pictureName() const { return m_strPicName; }
    // Binds the item to a library picture (one more use of it); a name the
    // library does not know clears the binding.
    void setPictureName(const QString& name);
    QString name() const;
    void setName(const QString& name);
    QPixmap basePixmap() const { return *m_pBase; }
    void setBasePixmap(const QPixmap& pixmap);

    // Stores the size and renders the picture at it; the item stays put.
    void setPictureSize(const QRectF& rect);
    // Renders at the rectangle's size and moves the item to its corner.
    void renderPicture(const QRectF& rect);
    void initRender(const QRectF& rect);
    // Same picture at the same place; the copy has no parent.
    QPixmapItem* copyPixmapItem();

    void reportInfo(int screenIndex, int* shared, int position);

    // The picture of the library bytes at a size, for any reader: GIF bytes by
    // their first frame. Bytes that do not decode give a transparent picture.
    static QPixmap decodePicture(
        const PicLibInfo& info, const QSize& size, bool useTypeName, bool* frameless = nullptr);
    // Size in whole pixels, halves rounded up.
    static QSize roundedSize(const QRectF& rect);

    QRectF m_rcPicture;
    // The editor's name for the same rectangle: the one a resize of the
    // parent scales the picture from. One storage, so the saved record and
    // the resize never disagree.
    QRectF& m_baseRect = m_rcPicture;
    PicLibInfo m_picInfo;
    QPixmap* m_pBase = nullptr;
    QString m_strPicName;

private:
    QPixmap placeholder(const QSize& size) const;
};

QDataStream& savePixmapItem(QDataStream& stream, QPixmapItem* item);
QDataStream& loadPixmapItem(QDataStream& stream, QPixmapItem* item);
