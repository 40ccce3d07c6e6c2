#include "items/itemhost.h"

#include "base/uilanguage.h"
#include "items/gallerypaths.h"

namespace {

ItemHost* installed = nullptr;
QHash<QString, QString> pastedNames;

} // namespace

ItemHost* ItemHost::current()
{
    return installed;
}

void ItemHost::install(ItemHost* host)
{
    installed = host;
}

namespace {

QString resolved(const QString& stored, int& flag)
{
    if (ItemHost* host = ItemHost::current())
        return host->resolveLibraryPicture(stored, flag);
    return GalleryPaths::resolvePicture(stored, flag, bEnglishUi != 0).file;
}

} // namespace

QString ItemHost::galleryFile(const QString& stored)
{
    int flag = 1;
    return resolved(stored, flag);
}

void ItemHost::followGallery(QString& stored, int& source)
{
    int flag = source;
    const QString file = resolved(stored, flag);
    if (file.isEmpty() || GalleryPaths::standsIn(file, stored))
        return;
    stored = file;
    source = flag;
}

QString ItemHost::importPicturePixels(const QImage&)
{
    return QString();
}

void ItemHost::takeOldPicture(QString& picture, int& source)
{
    int flag = source;
    const QString file = resolved(picture, flag);
    const bool standIn = GalleryPaths::standsIn(file, picture);
    // A "Picture/" file is forced to flag 0 even when its source was 1, so it goes on to the
    // import below instead of returning as a gallery picture.
    if (file.contains(QLatin1String("Picture/")))
        flag = 0;
    if (flag != 0) {
        source = flag;
        if (!standIn)
            picture = file;
        return;
    }
    // A built-in picture stays one.
    if (file.startsWith(QLatin1Char(':')) && !standIn) {
        source = 1;
        picture = file;
        return;
    }
    ItemHost* host = current();
    const QString name = host ? host->importPictureFile(file, flag) : QString();
    if (name.isEmpty())
        return;
    source = 0;
    picture = name;
    // A name that is not empty came from the host, so the pointer is not null here.
    host->addPictureReference(name);
}

PicLibInfo ItemHost::libraryPicture(const QString& name)
{
    ItemHost* host = current();
    if (!host || name.isEmpty())
        return PicLibInfo();
    // The record of a picture in use goes before the library's record of the same name.
    const auto used = host->pictureUses().constFind(name);
    if (used != host->pictureUses().cend())
        return used->info;
    return host->projectPictures().value(name);
}

QString ItemHost::pastedName(const QString& name)
{
    return pastedNames.value(name, name);
}

void ItemHost::setPastedNames(const QHash<QString, QString>& renames)
{
    pastedNames = renames;
}
