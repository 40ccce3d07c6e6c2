#pragma once

#include "base/filewrite.h"

#include <QString>
#include <QStringList>

// The user's own galleries under "Mycustom" in the work folder: every
// sub-folder is a gallery of the pictures in it, every file a gallery of one
// picture. Pictures are SVG documents stored with the extension ".tpx".
namespace CustomGallery {

// Imported pictures larger than this are refused.
constexpr qint64 kMaxImportBytes = 16 * 1024 * 1024;

// The entries of the custom folder (files and folders, "layout.xml" left
// out), absolute paths in name order, letter case ignored.
QStringList entries();

// The plain files directly in `folder`, by name, letter case ignored.
QStringList fileNames(const QString& folder);

// The folder whose layout file places an entry's pictures: the entry itself
// for a folder, the custom folder for a single picture.
QString galleryFolderOf(const QString& entry);

// Writes the layout file of `entry` into `layoutFile` from the files of its
// gallery folder. False when the file cannot be written, `failure` then
// saying why.
bool writeLayoutFile(
    const QString& layoutFile, const QString& entry, FileWrite::Failure* failure = nullptr);

// True when `data` is an SVG document Qt SVG draws, within the size limit,
// naming no outside resource (only "#" fragments and embedded "data:").
bool isAcceptableSvg(const QByteArray& data);

enum class ImportMode { Single = 0, Thumbnail = 1 };

// Imports one picture as `destination` with its suffix made ".tpx": an SVG
// file is copied when acceptable; any raster picture the image reader reads
// is drawn into a new SVG document (640 x 480, or 80 x 60 as a thumbnail).
// Never overwrites; false when the source is unreadable or no picture.
// `written` receives the file created; `failure`, when the picture could not
// be written (a full or read-only disk), the file and why.
bool importPicture(const QString& source, const QString& destination, ImportMode mode,
    QString* written = nullptr, FileWrite::Failure* failure = nullptr);

// Deletes a custom gallery entry. Refused (false, nothing removed) for a path
// that is no direct entry of the custom folder or is a symbolic link. A
// folder loses its ".tpx" files and "layout.xml" and is removed when that
// empties it; a single picture is removed when it is a ".tpx" file. The
// custom folder itself goes with its last entry.
bool deleteEntry(const QString& entry);

} // namespace CustomGallery
