// The QR code's record in the project file, the clipboard and keyboard files.
#include "controls/qrcode/qrcodeitem.h"

#include "base/projectstream.h"
#include "items/itemhost.h"
#include "items/streamguard.h"

namespace {

// Files after this version carry the byte swap flag and the encoding.
constexpr int kLastWithoutEncoding = 117;

} // namespace

void QRcodeItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << sMonitorAddr << sDescription << nCharLength << monitorAddr;
    shownPicture = picture;
    writeControlPicture(s, picture);
    if (ProjectStream::formatVersion() > kLastWithoutEncoding)
        s << bSwapBytes << nEncoding;
    // Copies carry the project picture they show along.
    ItemHost* host = ItemHost::current();
    if (host && host->collectPictures() && picture.nPicSource == 0
        && !host->collectedPictures().contains(picture.sPicName))
        host->collectedPictures().insert(
            picture.sPicName, ItemHost::libraryPicture(picture.sPicName));
}

void QRcodeItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    QRcodeAttr read;
    s >> read.sMonitorAddr >> read.sDescription >> read.nCharLength >> read.monitorAddr;
    if (!StreamGuard::ok(s) || !readControlPicture(s, read.picture))
        return;
    if (ProjectStream::formatVersion() > kLastWithoutEncoding)
        s >> read.bSwapBytes >> read.nEncoding;
    if (!StreamGuard::ok(s))
        return;
    // A gallery picture follows this installation; anything else stays as
    // stored (a path outside the galleries is never opened).
    if (read.picture.nPicSource == 1)
        ItemHost::followGallery(read.picture.sPicName, read.picture.nPicSource);
    // The panel reads at most 255 characters; a larger length is no text.
    read.nCharLength = qBound(0, read.nCharLength, kMaxLength);
    setAttributes(read);
    m_pictureChild = pictureItem();
}
