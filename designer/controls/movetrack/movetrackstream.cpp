// The move track's record in the project file, the clipboard and keyboard files.
#include "controls/movetrack/movetrackitem.h"

#include "base/projectstream.h"
#include "items/itemhost.h"
#include "items/streamguard.h"

#include <QGraphicsSvgItem>

namespace {

// Files of this version and older name their pictures by file path.
constexpr int kLastPathVersion = 114;

} // namespace

// The order of the fields is the file format and must match load.
void moveTrackItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << attr.sWriteAddr << attr.writeAddr << attr.nMoveDistance << attr.nDirection
      << attr.nRangeType << attr.sMinValue << attr.minAddr << attr.sMaxValue << attr.maxAddr;
    writeControlPicture(s, attr.picture);
    // While pictures are being collected, a project picture travels along with the record. The
    // name is the key, so two tracks with the same picture store it once.
    ItemHost* host = ItemHost::current();
    if (host && host->collectPictures() && attr.picture.nPicSource == 0
        && !host->collectedPictures().contains(attr.picture.sPicName))
        host->collectedPictures().insert(
            attr.picture.sPicName, ItemHost::libraryPicture(attr.picture.sPicName));
}

void moveTrackItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Everything is read into a local record and assigned at the end, so a broken stream leaves
    // attr as it was, although the base class part is already loaded.
    MoveTrackAttr read;
    s >> read.sWriteAddr >> read.writeAddr >> read.nMoveDistance >> read.nDirection
        >> read.nRangeType >> read.sMinValue >> read.minAddr >> read.sMaxValue >> read.maxAddr;
    if (!StreamGuard::ok(s) || !readControlPicture(s, read.picture))
        return;
    ControlPicture& p = read.picture;
    ItemHost* host = ItemHost::current();
    if (ProjectStream::formatVersion() <= kLastPathVersion) {
        int source = p.nPicSource;
        ItemHost::takeOldPicture(p.sPicName, source);
        p.nPicSource = source;
    } else if (p.nPicSource == 0) {
        if (host && !host->pasteLoading())
            host->addPictureReference(p.sPicName);
    } else if (p.nPicSource == 1) {
        ItemHost::followGallery(p.sPicName, p.nPicSource);
    }
    m_pictureChild = pictureItem();
    // When the loaded vector child is marked as a gallery picture but the record says project
    // picture, the child wins, so the record names what is shown.
    if (m_pictureChild && m_pictureChild->type() == ItemIds::SvgType && svgPictureKind() == 1
        && p.nPicSource == 0) {
        p.nPicSource = 1;
        p.sPicName = svgPictureName();
    }
    attr = read;
}
