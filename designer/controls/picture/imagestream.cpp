// The picture display's record in the project file, the clipboard and keyboard files.
#include "controls/picture/imageitem.h"

#include "base/projectstream.h"
#include "items/itemhost.h"
#include "items/streamguard.h"

namespace {

// More states than any panel switches through.
constexpr qint32 kMaxStates = 1024;
// Files of this version and older name every picture by its file path.
constexpr int kLastPathVersion = 114;

} // namespace

void ImageItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    s << m_currentState << multiPicture << switchEnabled << switchMode << monitorText
      << monitorAddress << stateCount << interval << reservedFlag << reservedValue;
    s << qint32(states.size());
    for (const PictureState& p : std::as_const(states))
        s << p.displayName << p.picture << p.source << p.value;
    collectPictures();
}

void ImageItem::collectPictures() const
{
    ItemHost* host = ItemHost::current();
    if (!host || !host->collectPictures())
        return;
    for (const PictureState& p : states) {
        if (p.source != 0 || host->collectedPictures().contains(p.picture))
            continue;
        const PicLibInfo info = ItemHost::libraryPicture(p.picture);
        // A name the project lacks travels as an empty record, which a
        // paste then refuses.
        host->collectedPictures().insert(p.picture, info);
    }
}

void ImageItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    qint16 current = 0;
    s >> current >> multiPicture >> switchEnabled >> switchMode >> monitorText >> monitorAddress
        >> stateCount >> interval >> reservedFlag >> reservedValue;
    qint32 n = 0;
    if (!StreamGuard::readCount(s, n, kMaxStates))
        return;
    const bool byPath = ProjectStream::formatVersion() <= kLastPathVersion;
    ItemHost* host = ItemHost::current();
    QVector<PictureState> read(n);
    for (PictureState& p : read) {
        s >> p.displayName >> p.picture >> p.source >> p.value;
        if (!StreamGuard::ok(s))
            return;
        if (byPath) {
            int source = p.source;
            ItemHost::takeOldPicture(p.picture, source);
            p.source = source;
        } else if (p.source == 1) {
            ItemHost::followGallery(p.picture, p.source);
        } else if (p.source == 0) {
            p.picture = ItemHost::pastedName(p.picture);
            if (host && !host->pasteLoading())
                host->addPictureReference(p.picture);
        }
    }
    states = read;
    m_currentState = current;
}
