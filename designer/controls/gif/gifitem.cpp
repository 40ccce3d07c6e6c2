/*
 * Holds the GIF display's behaviour in the editor: which addresses it reports, how many frames it
 * has, how one frame is shown and how it is copied. The GIF itself stays in the project library
 * and is fetched by pictureName each time a frame is needed; the item keeps only one decoded frame
 * as its pixmap child. setStateAndLanguage swaps that child for another frame and needs the old
 * one for place and size. limitFrameCount stores the count that the compiled record later carries,
 * so it has to run before the record is made.
 */
#include "controls/gif/gifitem.h"

#include "base/uilanguage.h"
#include "editor/formtools.h"
#include "items/groupcopy.h"
#include "items/itemhost.h"
#include "items/qpixmapitem.h"
#include "project/gifframes.h"

#include <QGraphicsScene>
#include <QImage>
#include <memory>

QStaticPictureItem::QStaticPictureItem(QGraphicsItem* parent)
    : QVisableItem(parent)
{
}

QString QStaticPictureItem::displayName() const
{
    return UiLanguage::pick("GIF-display", "GIF显示器");
}

QList<AddrInfo> QStaticPictureItem::addressRecords()
{
    return { controlBit };
}

// Takes back the list that addressRecords gives out, which holds one address. An empty list
// changes nothing.
void QStaticPictureItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (records.isEmpty())
        return;
    controlBit = records.first();
    // The text is stored apart from the address, so both have to change together.
    controlBitText = controlBit.sText;
}

QVector<ItemAddressEntry> QStaticPictureItem::addressList()
{
    QVector<ItemAddressEntry> list;
    // The bit is listed only while it is in use, unlike in addressRecords and keptAddresses, which
    // hand it out whatever the flag says.
    if (bitControlled == 1) {
        ItemAddressEntry e;
        // Points into this item, so the entry must not outlive it.
        e.pAddr = &controlBit;
        e.sText = UiLanguage::pick("GIF-display bit-monitor addr", "GIF显示器位控制地址");
        e.nWord = 0;
        list << e;
    }
    const QString prefix = UiLanguage::pick("GIF-Display", "GIF显示器");
    for (ItemAddressEntry e : QVisableItem::addressList()) {
        e.sText.prepend(prefix);
        list << e;
    }
    m_addressList = list;
    return list;
}

// Cuts the count to a positive limit: 40 frames with a limit of 25 give 25, with a limit of 0 they
// stay 40. The limit is remembered too, for setStateAndLanguage to fall back on.
int QStaticPictureItem::limitFrameCount(const PicLibInfo& gif, int limit)
{
    m_frameLimit = limit;
    const quint32 count = GifFrames::count(gif.data);
    quint32 n = count;
    if (limit > 0 && count > quint32(limit))
        n = quint32(limit);
    // A count no panel could hold is no count at all.
    frameCount = n > quint32(std::numeric_limits<qint32>::max()) ? 0 : qint32(n);
    return frameCount;
}

// Looks by type because the group has other children as well, such as the outline the dialog adds.
QGraphicsItem* QStaticPictureItem::frameChild() const
{
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == ItemIds::PixmapType)
            return child;
    }
    return nullptr;
}

void QStaticPictureItem::setStateAndLanguage(int frame, int)
{
    QGraphicsItem* old = frameChild();
    if (pictureName.isEmpty() || !old)
        return;
    // Taken while the old frame is still in place. All checks that can fail come before it is
    // removed, so a missing GIF or a bad frame number leaves the present picture standing.
    const QRectF target = old->sceneBoundingRect();
    const PicLibInfo gif = ItemHost::libraryPicture(pictureName);
    // The editor shows the frames the project's panel shows.
    const int modelLimit = FormTools::gifFrameLimit();
    const int n = limitFrameCount(gif, modelLimit > 0 ? modelLimit : m_frameLimit);
    if (n <= 0 || frame < 0 || frame >= n)
        return;
    const QByteArray bytes = GifFrames::frame(gif.data, frame, n);
    if (bytes.isEmpty())
        return;
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return;
    auto* made = new QPixmapItem(QPixmap::fromImage(image), QPixmapItem::roundedSize(target));
    // The frame's pixels are whole, rounded as the placed picture's are; the
    // place and size the display keeps are the old frame's, fractions and
    // all, or each frame shown would cut the display to whole pixels.
    if (old->type() == ItemIds::PixmapType)
        made->m_rcPicture = static_cast<QPixmapItem*>(old)->m_rcPicture;
    made->setPictureName(pictureName);
    made->setFlag(ItemIsSelectable, false);
    made->setPos(target.topLeft());
    removeFromGroup(old);
    // Taken out of the scene before it is deleted, so the scene no longer holds it. An item that
    // is in no scene skips this.
    if (old->scene())
        old->scene()->removeItem(old);
    delete old;
    addToGroup(made);
    // The old frame is deleted, so the pointer must move on to the new one.
    m_pictureChild = made;
}

QGraphicsItem* QStaticPictureItem::Clone()
{
    // Held by a unique_ptr so that the return of null below frees the unfinished copy.
    auto copy = std::make_unique<QStaticPictureItem>();
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->m_itemId = m_itemId;
    copy->reservedValue = reservedValue;
    copy->bitControlled = bitControlled;
    copy->validState = validState;
    copy->controlBitText = controlBitText;
    copy->controlBit = controlBit;
    copy->pictureName = pictureName;
    copy->reservedByte = reservedByte;
    copy->pictureWidth = pictureWidth;
    copy->pictureHeight = pictureHeight;
    copy->m_frameLimit = m_frameLimit;
    copy->setSecondName(pictureName);
    copy->setSecurityProperty(m_security);
    // A display without children has nothing to show and gives no copy; callers must expect null.
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}

QList<AddrInfo*> QStaticPictureItem::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    // Added whether or not the bit is in use, so the address is not lost while the control is
    // switched off.
    keepAddresses(out, { &controlBit });
    return out;
}
