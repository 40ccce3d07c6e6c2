/*
 * Keeps a picture library in memory so that items can ask for pictures without an editor window. A
 * picture enters through add() or importPictureFile() and lands in `pictures`, and
 * addPictureReference() then counts its uses in `uses`. The free functions build the picture bytes
 * that tests feed in, from a single PNG up to a frame table.
 */
#include "libraryhost_fixture.h"

#include "base/uilanguage.h"
#include "items/gallerypaths.h"
#include "project/picturelibrary.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QtEndian>

namespace LibraryHost {

bool Host::addPictureReference(const QString& name)
{
    if (name.isEmpty())
        return false;
    // A name already in use is counted before the library is looked at, so it still counts when
    // `pictures` no longer holds it.
    if (uses.contains(name)) {
        ++uses[name].nUseCount;
        return true;
    }
    if (!pictures.contains(name))
        return false;
    uses.insert(name, PictureResource { pictures.value(name), 1 });
    return true;
}

QString Host::resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const
{
    return GalleryPaths::resolvePicture(storedPath, sourceFlag, bEnglishUi != 0).file;
}

QString Host::importPictureFile(const QString& storedPath, int& sourceFlag)
{
    // An empty path is replaced before the lookup, so it shares one import entry with the built-in
    // picture's own path.
    const QString path
        = storedPath.isEmpty() ? QStringLiteral(":/btn/images/switch_OFF.tpx") : storedPath;
    if (importedPaths.contains(path)) {
        sourceFlag = 0;
        return importedPaths.value(path);
    }
    // Both failures below return an empty name, leave sourceFlag as it was and store nothing.
    const QString file = GalleryPaths::resolve(path);
    if (file.isEmpty())
        return QString();
    PicLibInfo info;
    if (PictureLibrary::fromFile(file, info) != PictureLibrary::FileError::None)
        return QString();
    // Numbers follow the successful imports: the first is imported_0, and a failed file uses up no
    // number.
    info.sName = QStringLiteral("imported_%1").arg(imported.size());
    imported << path;
    importedPaths.insert(path, info.sName);
    pictures.insert(info.sName, info);
    sourceFlag = 0;
    return info.sName;
}

PicLibInfo Host::add(const QString& name, const QString& type, const QByteArray& data, QSize size)
{
    PicLibInfo p;
    p.sName = name;
    p.sFileName = name + QLatin1Char('.') + type.toLower();
    p.sType = type;
    p.nWidth = size.width();
    p.nHeight = size.height();
    p.data = data;
    pictures.insert(name, p);
    return p;
}

QByteArray png(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return bytes;
}

QByteArray frames(QSize size, const QList<QColor>& colours)
{
    const int n = int(colours.size());
    // The table is the frame count and then one offset for each frame, counted from the start of
    // the table. Three frames need 4 * (3 + 1) = 16 bytes, so the first PNG starts at 16.
    QByteArray table(4 * (n + 1), '\0');
    qToLittleEndian<qint32>(n, table.data());
    QByteArray body;
    for (int k = 0; k < n; ++k) {
        qToLittleEndian<qint32>(qint32(table.size() + body.size()), table.data() + 4 + 4 * k);
        body += png(size, colours.at(k));
    }
    return table + body;
}

QList<PicLibInfo> samplePictures()
{
    PicLibInfo png;
    png.sName = QStringLiteral("png1111111111111");
    png.sType = QStringLiteral("PNG");
    png.sFileName = QStringLiteral("lamp.png");
    png.nWidth = 32;
    png.nHeight = 24;
    png.data = LibraryHost::png({ 32, 24 }, QColor(200, 60, 20));
    PicLibInfo gif;
    gif.sName = QStringLiteral("gif1111111111111");
    gif.sType = QStringLiteral("GIF");
    gif.sFileName = QStringLiteral("run.gif");
    gif.nWidth = 16;
    gif.nHeight = 12;
    gif.data = LibraryHost::frames({ 16, 12 }, { Qt::red, Qt::green, Qt::blue });
    return { png, gif };
}

} // namespace LibraryHost
