#pragma once

#include "project/piclibinfo.h"

#include <QHash>
#include <QMap>
#include <QString>

class QImage;

// What items ask of whoever holds the open project: its picture library and
// the pictures in use. The holder installs itself; without one, items keep
// no picture references and read no library pictures.
class ItemHost
{
public:
    virtual ~ItemHost() = default;

    static ItemHost* current();
    // Makes `host` the one that items ask; null removes it.
    static void install(ItemHost* host);

    // The project picture library, by generated name.
    virtual QMap<QString, PicLibInfo>& projectPictures() = 0;
    // The pictures the project's items use, with their use counts.
    virtual QMap<QString, PictureResource>& pictureUses() = 0;
    // Adds one use of a library picture; false for an empty or unknown name.
    virtual bool addPictureReference(const QString& name) = 0;
    // What a stored picture text stands for in this installation and
    // interface language (GalleryPaths::resolvePicture): a file inside the
    // gallery folders, the text itself (resources, library names), or a
    // stand-in for a picture this installation lacks. `sourceFlag` may
    // become 0.
    virtual QString resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const = 0;
    // Takes a picture file that a project of an old version names by path
    // into the project picture library, once per path, and answers its
    // library name with `sourceFlag` 0; an empty path is the default
    // picture. A path that names no picture file inside a gallery folder or
    // the program's resources answers an empty text.
    virtual QString importPictureFile(const QString& storedPath, int& sourceFlag) = 0;
    // Each old picture path imported so far with its library name.
    virtual QMap<QString, QString>& importedPicturePaths() = 0;
    // Takes a picture that a record of an old version holds itself, not by
    // name, into the project picture library (once for the same pixels) and
    // answers its library name; an empty text when nothing was taken. A
    // holder without a library takes nothing.
    virtual QString importPicturePixels(const QImage& picture);
    // The file that a gallery picture (source 1) shows: the stand-in when
    // this installation lacks it.
    static QString galleryFile(const QString& stored);
    // A stored gallery picture text brought to this installation and
    // interface language (a project read, a language switch). A stand-in
    // does not replace the text: a save keeps it for a machine that has the
    // file, and the control shows the stand-in meanwhile.
    static void followGallery(QString& stored, int& source);
    // The picture of a record of an old version, named by its file path: a
    // file of the project picture gallery ("Picture/") or any other with
    // source 0 is taken into the project's library with one use counted (an
    // empty path as the default picture; a bitmap or a "Picture/" file this
    // installation lacks as the missing-picture image; another path that
    // names no file inside the galleries stays as stored); a gallery file
    // stays a gallery picture. Asks the installed host; without one no file
    // is imported.
    static void takeOldPicture(QString& picture, int& source);
    // The record of a library picture as items draw it (an empty record for
    // a name the project does not know, or without a host).
    static PicLibInfo libraryPicture(const QString& name);

    // Set while items are written for the clipboard: writers add the
    // project pictures they use to collectedPictures() (empty otherwise).
    virtual bool& collectPictures() = 0;
    virtual QMap<QString, PicLibInfo>& collectedPictures() = 0;
    // Set while a paste reads items: their loads count no picture uses.
    virtual bool& pasteLoading() = 0;

    // A paste gives a picture whose name the project holds with other bytes
    // a new name; while it reads, readers pass every stored library name
    // through pastedName() so that its items show the picture they brought.
    static QString pastedName(const QString& name);
    static void setPastedNames(const QHash<QString, QString>& renames);
};
