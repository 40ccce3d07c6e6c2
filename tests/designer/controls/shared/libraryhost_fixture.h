#pragma once

// A holder of a project picture library for item tests without a window:
// library pictures by name, their uses, gallery paths confined to the
// gallery folders with their stand-ins, and old file paths taken in once
// under numbered names.
#include "items/itemhost.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>

namespace LibraryHost {

class Host : public ItemHost
{
public:
    Host() { ItemHost::install(this); }
    ~Host() override { ItemHost::install(nullptr); }

    QMap<QString, PicLibInfo>& projectPictures() override { return pictures; }
    QMap<QString, PictureResource>& pictureUses() override { return uses; }
    bool addPictureReference(const QString& name) override;
    QString resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const override;
    QString importPictureFile(const QString& storedPath, int& sourceFlag) override;
    QMap<QString, QString>& importedPicturePaths() override { return importedPaths; }
    bool& collectPictures() override { return collecting; }
    QMap<QString, PicLibInfo>& collectedPictures() override { return collected; }
    bool& pasteLoading() override { return pasting; }

    // Adds a picture under the name and answers its record.
    PicLibInfo add(const QString& name, const QString& type, const QByteArray& data, QSize size);

    QMap<QString, PicLibInfo> pictures;
    QMap<QString, PictureResource> uses;
    QMap<QString, PicLibInfo> collected;
    QStringList imported;
    QMap<QString, QString> importedPaths;
    bool collecting = false;
    bool pasting = false;
};

// PNG bytes of a plain picture of one colour.
QByteArray png(QSize size, QColor colour);
// GIF frame table bytes of plain frames, one colour each.
QByteArray frames(QSize size, const QList<QColor>& colours);
// The pictures a project library of the control tests holds: a 32 x 24 PNG
// "png1111111111111", then a GIF "gif1111111111111" of three 16 x 12 frames.
QList<PicLibInfo> samplePictures();

} // namespace LibraryHost
