#pragma once

#include "project/piclibinfo.h"

#include <QMap>
#include <QVector>

// The project picture library as the project file stores it: a list in the
// order the library window shows it. While the project is open the pictures
// are looked up by name; this brings the two forms together.
namespace PictureLibrary {

// The list for the file: the pictures of `byName` that `list` holds keep
// their place, those it lacks follow in name order, and those `byName` no
// longer has are left out.
QVector<PicLibInfo> ordered(
    const QVector<PicLibInfo>& list, const QMap<QString, PicLibInfo>& byName);

// The pictures of a list by name (a repeated name: the first record holds;
// a record without a name is skipped).
QMap<QString, PicLibInfo> byName(const QVector<PicLibInfo>& list);

// Largest files taken into the library, by kind: a GIF, a vector picture
// (".svg", ".tpx"), any other picture.
constexpr qint64 kMaxGifFile = 1024 * 1024;
constexpr qint64 kMaxVectorFile = 16 * 1024 * 1024;
constexpr qint64 kMaxRasterFile = 64 * 1024 * 1024;

enum class FileError { None, Unreadable, TooLarge, NotAPicture, NoFrames };

// The library record of a picture file (its name left empty): vector data
// as it is when Qt SVG renders it and it names nothing outside itself; a
// GIF as its frame table; any other picture decoded and encoded again in
// its own format, or as PNG when that format cannot be written.
FileError fromFile(const QString& path, PicLibInfo& record);

// Vector data fit for the library: Qt SVG renders it, and it refers to no
// file or address outside itself.
bool acceptableVector(const QByteArray& data);

} // namespace PictureLibrary
