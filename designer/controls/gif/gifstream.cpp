// The GIF display's record in the project file, the clipboard and keyboard files.
#include "controls/gif/gifitem.h"

#include "base/projectstream.h"
#include "items/gallerypaths.h"
#include "items/itemhost.h"
#include "items/streamguard.h"

namespace {

// Files of this version and older name the GIF by its file path.
constexpr int kLastPathVersion = 114;

} // namespace

void QStaticPictureItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    // The height comes before the width.
    s << bitControlled << validState << controlBitText << controlBit << pictureName << pictureHeight
      << pictureWidth << reservedValue;
    ItemHost* host = ItemHost::current();
    if (host && host->collectPictures() && !host->collectedPictures().contains(pictureName))
        host->collectedPictures().insert(pictureName, ItemHost::libraryPicture(pictureName));
}

void QStaticPictureItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    s >> bitControlled >> validState >> controlBitText >> controlBit >> pictureName >> pictureHeight
        >> pictureWidth >> reservedValue;
    if (!StreamGuard::ok(s))
        return;
    if (ProjectStream::formatVersion() > kLastPathVersion) {
        pictureName = ItemHost::pastedName(pictureName);
        return;
    }
    // An old file names the GIF by path: it joins the project's library. No
    // path, or a file this installation lacks, has no GIF to stand in for it.
    int source = 0;
    if (ItemHost* host = ItemHost::current(); pictureName.isEmpty()
        || (host && GalleryPaths::isStandIn(host->resolveLibraryPicture(pictureName, source)))) {
        pictureName.clear();
        return;
    }
    source = 0;
    ItemHost::takeOldPicture(pictureName, source);
    if (source != 0 || ItemHost::libraryPicture(pictureName).sType.isEmpty()) {
        // Nothing the library could take: the display shows no GIF.
        pictureName.clear();
        return;
    }
    setSecondName(pictureName);
}
