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

void MoveTrackItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << attr.writeText << attr.writeAddr << attr.moveDistance << attr.direction << attr.rangeType
      << attr.minText << attr.minAddr << attr.maxText << attr.maxAddr;
    writeControlPicture(s, attr.picture);
    ItemHost* host = ItemHost::current();
    if (host && host->collectPictures() && attr.picture.source == 0
        && !host->collectedPictures().contains(attr.picture.name))
        host->collectedPictures().insert(
            attr.picture.name, ItemHost::libraryPicture(attr.picture.name));
}

void MoveTrackItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    MoveTrackAttr read;
    s >> read.writeText >> read.writeAddr >> read.moveDistance >> read.direction >> read.rangeType
        >> read.minText >> read.minAddr >> read.maxText >> read.maxAddr;
    if (!StreamGuard::ok(s) || !readControlPicture(s, read.picture))
        return;
    ControlPicture& p = read.picture;
    ItemHost* host = ItemHost::current();
    if (ProjectStream::formatVersion() <= kLastPathVersion) {
        int source = p.source;
        ItemHost::takeOldPicture(p.name, source);
        p.source = source;
    } else if (p.source == 0) {
        if (host && !host->pasteLoading())
            host->addPictureReference(p.name);
    } else if (p.source == 1) {
        ItemHost::followGallery(p.name, p.source);
    }
    m_pictureChild = pictureItem();
    if (m_pictureChild && m_pictureChild->type() == ItemIds::SvgType && svgPictureKind() == 1
        && p.source == 0) {
        p.source = 1;
        p.name = svgPictureName();
    }
    attr = read;
}
