/*
 * Checks pictures that arrive from outside and merges them into the project's library. The order
 * is: valid() on each record, since addToLibrary() does not check them; then addToLibrary(), which
 * fills the renames; then a RenamedWhileReading around the reading of the items that refer to the
 * pictures, so that they find the new names.
 */
#include "editor/pictureadoption.h"

#include "editor/editorhost.h"
#include "items/itemhost.h"
#include "project/projectsettingsstream.h"

#include <QImage>
#include <QSet>
#include <QSvgRenderer>
#include <QtEndian>

namespace PictureAdoption {

namespace {

constexpr quint32 kMaxGifFrames = 10000;
constexpr int kMaxPictureName = 64;

// 1 to 64 characters, ASCII only: letters and digits of other scripts are refused.
bool validName(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaxPictureName)
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z')
            || (u >= 'A' && u <= 'Z') || u == '_' || u == '-';
        if (!allowed)
            return false;
    }
    return true;
}

// A GIF of the library: a little-endian frame count, the frame offsets,
// then the frames; every frame must decode.
bool validGif(const QByteArray& bytes)
{
    if (bytes.size() < 4)
        return false;
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 count = qFromLittleEndian<quint32>(raw);
    const qint64 size = bytes.size();
    // The offset table must fit before any offset is read. The sum is 64-bit, so a large count
    // cannot wrap round.
    if (count == 0 || count > kMaxGifFrames || 4 + 4 * qint64(count) > size)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        const qint64 begin = qFromLittleEndian<quint32>(raw + 4 + 4 * i);
        // A frame ends where the next one begins, the last at the end of the data. With 2 frames
        // the table ends at byte 12: frame 0 runs from the offset at byte 4 to the one at byte 8.
        // Empty or descending ranges are refused.
        const qint64 end
            = i + 1 < count ? qint64(qFromLittleEndian<quint32>(raw + 8 + 4 * i)) : size;
        if (begin < 4 + 4 * qint64(count) || begin >= end || end > size)
            return false;
        if (QImage::fromData(bytes.mid(int(begin), int(end - begin))).isNull())
            return false;
    }
    return true;
}

} // namespace

bool valid(const PicLibInfo& p)
{
    if (!validName(p.sName) || p.nWidth < 0 || p.nHeight < 0 || p.nWidth > kMaxPictureSide
        || p.nHeight > kMaxPictureSide || p.data.isEmpty() || p.data.size() > kMaxPictureBytes)
        return false;
    // The comparison is case-sensitive: "png" is an unknown kind here.
    const QString type = p.sType;
    if (type == QLatin1String("SVG") || type == QLatin1String("TPX"))
        return QSvgRenderer(p.data).isValid();
    if (type == QLatin1String("GIF"))
        return validGif(p.data);
    if (type == QLatin1String("PNG") || type == QLatin1String("JPG")
        || type == QLatin1String("JPEG") || type == QLatin1String("BMP"))
        return !QImage::fromData(p.data, type.toLatin1().constData()).isNull();
    return false;
}

QStringList addToLibrary(QList<PicLibInfo>& pictures, QHash<QString, QString>& renames)
{
    if (!editorHost())
        return {};
    QMap<QString, PicLibInfo>& library = editorHost()->projectPictures();
    // All arriving names are reserved first, so a newly drawn name cannot collide with a picture
    // later in the list.
    QSet<QString> taken;
    for (const PicLibInfo& picture : std::as_const(pictures))
        taken.insert(picture.sName);
    QStringList added;
    for (PicLibInfo& picture : pictures) {
        const auto held = library.constFind(picture.sName);
        // The same name, bytes and kind: the library's picture serves, with no rename and no entry
        // in the result.
        if (held != library.cend() && held->data == picture.data && held->sType == picture.sType)
            continue;
        if (held != library.cend()) {
            QString name;
            // A name that is still counted in the uses is avoided too, even if the library does
            // not hold it.
            do {
                name = makeRandomName(16);
            } while (library.contains(name) || taken.contains(name)
                || editorHost()->pictureUses().contains(name));
            taken.insert(name);
            renames.insert(picture.sName, name);
            picture.sName = name;
        }
        library.insert(picture.sName, picture);
        added.append(picture.sName);
    }
    return added;
}

RenamedWhileReading::RenamedWhileReading(const QHash<QString, QString>& renames)
{
    ItemHost::setPastedNames(renames);
}

// Sets an empty map, not the previous one, so these objects must not be nested.
RenamedWhileReading::~RenamedWhileReading()
{
    ItemHost::setPastedNames({});
}

} // namespace PictureAdoption
