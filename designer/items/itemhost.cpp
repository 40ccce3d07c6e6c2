#include "items/itemhost.h"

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

void ItemHost::takeOldPicture(QString& picture, int& source)
{
    ItemHost* host = current();
    int flag = source;
    const QString file
        = host ? host->resolveLibraryPicture(picture, flag) : GalleryPaths::resolve(picture);
    if (file.isEmpty())
        return;
    if (file.contains(QLatin1String("Picture/")))
        flag = 0;
    // A built-in picture stays one.
    if (flag != 0 || file.startsWith(QLatin1Char(':'))) {
        source = flag == 0 ? 1 : flag;
        picture = file;
        return;
    }
    const QString name = host ? host->importPictureFile(picture, flag) : QString();
    if (name.isEmpty())
        return;
    source = 0;
    picture = name;
    host->addPictureReference(name);
}

PicLibInfo ItemHost::libraryPicture(const QString& name)
{
    ItemHost* host = current();
    if (!host || name.isEmpty())
        return PicLibInfo();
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
