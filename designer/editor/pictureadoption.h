#pragma once

#include "project/piclibinfo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Project pictures that arrive inside data from outside (the clipboard, a
// keyboard file): which records may enter the library, and how they enter
// it without replacing a picture the project already holds.
namespace PictureAdoption {

constexpr qint32 kMaxPictures = 4096;
constexpr int kMaxPictureBytes = 64 * 1024 * 1024;
constexpr qint32 kMaxPictureSide = 100000;

// A library name as the designer generates them, sizes within bounds and
// bytes of one of the library's kinds that decode. The sizes are checked
// before any decoding.
bool valid(const PicLibInfo& picture);

// Takes the pictures the installed host's library lacks into it. A name the
// library holds with other bytes is drawn anew and the library's picture is
// kept; `renames` maps the arriving name to the new one. `pictures` comes
// back with the names the library now uses; the result lists those added.
QStringList addToLibrary(QList<PicLibInfo>& pictures, QHash<QString, QString>& renames);

// While it lives, readers see every stored library name through the renames.
class RenamedWhileReading
{
public:
    explicit RenamedWhileReading(const QHash<QString, QString>& renames);
    ~RenamedWhileReading();
    RenamedWhileReading(const RenamedWhileReading&) = delete;
    RenamedWhileReading& operator=(const RenamedWhileReading&) = delete;
};

} // namespace PictureAdoption
