/*
 * Shows a library picture, or a placeholder, at a requested size in whole pixels. Binding a name
 * fetches the library record through the item host, and each size change decodes that record's
 * bytes again instead of rescaling the shown pixmap. The stored form depends on the project's
 * format version, and writer and reader must choose alike. Loading binds the picture first, then
 * sizes and places it.
 */
#include "items/qpixmapitem.h"

#include "base/projectstream.h"
#include "items/itemhost.h"
#include "items/streamguard.h"

#include <QImage>
#include <QtEndian>
#include <cmath>

namespace {

constexpr int kOldPictureForm = 114;

// The bytes of the first frame of a GIF picture of the library, or nothing
// when the frame table does not fit the bytes. `empty` is set for a table
// without frames.
QByteArray firstGifFrame(const QByteArray& bytes, bool* empty)
{
    *empty = false;
    if (bytes.size() < 4)
        return {};
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    // The data opens with a little-endian frame count, followed by 4-byte start offsets. With
    // count 2 and offsets 12 and 500, the first frame is bytes 12 to 499.
    const quint32 count = qFromLittleEndian<quint32>(raw);
    if (count == 0) {
        *empty = true;
        return {};
    }
    const qint64 size = bytes.size();
    // Two offsets are enough: the second frame's start ends the first, and a lone frame runs to
    // the end of the data. The sums are 64-bit so that large offsets cannot wrap.
    const qint64 tableEnd = 4 + 4 * qint64(qMin<quint32>(count, 2));
    if (tableEnd > size)
        return {};
    const qint64 begin = qFromLittleEndian<quint32>(raw + 4);
    const qint64 end = count == 1 ? size : qint64(qFromLittleEndian<quint32>(raw + 8));
    // A frame must start after the offsets read, hold at least one byte and end inside the data.
    if (begin < tableEnd || begin >= end || end > size)
        return {};
    return bytes.mid(int(begin), int(end - begin));
}

} // namespace

QPixmapItem::QPixmapItem()
    : m_pBase(new QPixmap)
{
}

QPixmapItem::QPixmapItem(const QPixmap& pixmap, const QSize& size)
{
    const QPixmap scaled = pixmap.isNull()
        ? QPixmap()
        : pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    setPixmap(scaled);
    m_rcPicture = sceneBoundingRect();
    m_pBase = new QPixmap(scaled);
}

QPixmapItem::~QPixmapItem()
{
    delete m_pBase;
}

QRectF QPixmapItem::boundingRect() const
{
    if (pixmap().isNull())
        return QRectF();
    return QRectF(offset(), pixmap().deviceIndependentSize());
}

QString QPixmapItem::name() const
{
    return data(ItemIds::NameKey).toString();
}

void QPixmapItem::setName(const QString& name)
{
    setData(ItemIds::NameKey, name);
}

void QPixmapItem::setBasePixmap(const QPixmap& pixmap)
{
    *m_pBase = pixmap;
    setPixmap(pixmap);
}

void QPixmapItem::setPictureName(const QString& name)
{
    m_strPicName = name;
    ItemHost* host = ItemHost::current();
    // Without a host, or when the host refuses the name, the name is dropped but m_picInfo keeps
    // its former record. An empty m_strPicName is therefore the sign of an unbound item.
    if (!host || !host->addPictureReference(name)) {
        m_strPicName.clear();
        return;
    }
    m_picInfo = host->pictureUses().value(name).info;
}

QSize QPixmapItem::roundedSize(const QRectF& r)
{
    return QSize(int(std::floor(r.width() + 0.5)), int(std::floor(r.height() + 0.5)));
}

QPixmap QPixmapItem::placeholder(const QSize& size) const
{
    // Newer projects show white for an unbound picture, older ones the base pixmap they carry. A
    // negative side is raised to 0 first.
    if (ProjectStream::formatVersion() > kOldPictureForm) {
        QPixmap white(size.expandedTo(QSize(0, 0)));
        white.fill(Qt::white);
        return white;
    }
    if (m_pBase->isNull() || size.isEmpty())
        return QPixmap();
    return m_pBase->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap QPixmapItem::decodePicture(
    const PicLibInfo& info, const QSize& size, bool useTypeName, bool* frameless)
{
    if (frameless)
        *frameless = false;
    // This transparent pixmap is the result for bytes that do not decode. A GIF table without
    // frames is reported apart through frameless, so that callers can keep what they show now.
    QPixmap result(size.expandedTo(QSize(0, 0)));
    result.fill(Qt::transparent);
    QImage image;
    if (info.sType.toUpper() == QLatin1String("GIF")) {
        bool empty = false;
        const QByteArray frame = firstGifFrame(info.data, &empty);
        if (empty) {
            if (frameless)
                *frameless = true;
            return result;
        }
        if (!frame.isEmpty())
            image = QImage::fromData(frame);
    } else {
        // Without a format name Qt detects the type from the bytes.
        const QByteArray format = useTypeName ? info.sType.toLatin1() : QByteArray();
        image = QImage::fromData(info.data, format.isEmpty() ? nullptr : format.constData());
    }
    if (image.isNull() || size.isEmpty())
        return result;
    return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void QPixmapItem::renderPicture(const QRectF& r)
{
    // setPos expects parent coordinates, so the scene corner is converted. Under an unrotated,
    // unscaled parent at scene position (100, 50), a corner at (130, 70) gives (30, 20).
    const QPointF target = mapToParent(mapFromScene(r.topLeft()));
    const QSize size = roundedSize(r);
    if (m_strPicName.isEmpty() || m_picInfo.sName.isEmpty()) {
        setPixmap(placeholder(size));
    } else {
        bool frameless = false;
        const QPixmap picture = decodePicture(m_picInfo, size, true, &frameless);
        // A picture without frames leaves both the pixmap and the position as they were.
        if (frameless)
            return;
        setPixmap(picture);
    }
    setPos(target);
}

void QPixmapItem::setPictureSize(const QRectF& r)
{
    m_rcPicture.setWidth(r.width());
    m_rcPicture.setHeight(r.height());
    const QSize size = roundedSize(r);
    if (m_strPicName.isEmpty()) {
        setPixmap(placeholder(size));
        return;
    }
    bool frameless = false;
    const QPixmap picture = decodePicture(m_picInfo, size, false, &frameless);
    if (!frameless)
        setPixmap(picture);
}

void QPixmapItem::initRender(const QRectF& r)
{
    m_rcPicture = r;
    renderPicture(r);
}

QPixmapItem* QPixmapItem::copyPixmapItem()
{
    const QRectF r = sceneBoundingRect();
    auto* copy = new QPixmapItem(basePixmap(), QSize(int(r.width()), int(r.height())));
    copy->setPos(r.topLeft());
    // The name is bound before initRender, which would otherwise draw the placeholder.
    copy->setPictureName(m_strPicName);
    copy->initRender(r);
    copy->setName(name());
    copy->setZValue(zValue());
    return copy;
}

void QPixmapItem::reportInfo(int, int*, int) { }

QDataStream& savePixmapItem(QDataStream& s, QPixmapItem* item)
{
    s << double(item->zValue()) << item->m_rcPicture;
    // Version 114 still writes pixels, 115 writes the name. loadPixmapItem makes the same test; if
    // the two differ, the later fields are misread.
    if (ProjectStream::formatVersion() > kOldPictureForm)
        s << item->m_strPicName;
    else
        s << item->basePixmap();
    s << item->scenePos() << item->isVisible() << item->name()
      << qint32(item->data(ItemIds::CodeKey).toInt());
    StreamGuard::writeCountedTexts(s, item->data(ItemIds::AttributesKey).toStringList());
    return s;
}

QDataStream& loadPixmapItem(QDataStream& s, QPixmapItem* item)
{
    double z = 0;
    QRectF rect;
    QString pictureName, name;
    QPixmap pixmap;
    QPointF pos;
    bool visible = true;
    qint32 code = 0;
    QStringList attributes;
    const bool newForm = ProjectStream::formatVersion() > kOldPictureForm;
    s >> z >> rect;
    if (newForm)
        s >> pictureName;
    else
        s >> pixmap;
    s >> pos >> visible >> name >> code;
    // Everything is read into locals first, so a broken record leaves the item as it was.
    if (!StreamGuard::ok(s) || !StreamGuard::readCountedTexts(s, attributes))
        return s;
    if (newForm) {
        item->setPictureName(ItemHost::pastedName(pictureName));
    } else {
        item->setBasePixmap(pixmap);
        // The current form names a library picture: the pixels go into the
        // library, so that the project saved in it keeps the picture.
        ItemHost* host = ItemHost::current();
        const QString taken = host ? host->importPicturePixels(pixmap.toImage()) : QString();
        // When no name comes back, nothing is bound and the pixels stay in the base pixmap.
        if (!taken.isEmpty())
            item->setPictureName(taken);
    }
    item->setZValue(z);
    // Sizing renders the picture, so it has to follow the binding above.
    item->setPictureSize(rect);
    item->setPos(pos);
    item->setVisible(visible);
    item->setName(name);
    item->setData(ItemIds::CodeKey, int(code));
    item->setData(ItemIds::AttributesKey, attributes);
    return s;
}
