#pragma once

#include "project/piclibinfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>

class ZudDrawScene;

// The custom keyboard file: the format version, the project pictures the
// keyboards use (by name, each once) and the keyboard scenes. A file read
// from disk is outside input: every count and picture is bounded before it
// is decoded, the stream is checked after each record, and a damaged file
// gives an error and changes nothing.
namespace KeyboardFile {

constexpr int kMaxKeyboards = 200;
constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;

// `keyboards` are written first into their own buffer; `collected` is asked
// afterwards for the pictures that writing them referred to.
QByteArray encode(int version, const QVector<ZudDrawScene*>& keyboards,
    const std::function<QVector<PicLibInfo>()>& collected);

// Writes the keyboards, with the project pictures they use, to `file`. The
// old file stays until the new one is whole. The scenes are not changed.
bool write(const QString& file, int version, const QVector<ZudDrawScene*>& keyboards,
    QString* error = nullptr);

enum class Refusal { None, Damaged, Newer };

struct Contents
{
    int version = 0;
    // The file's pictures under the names the keyboards now use (a name the
    // project holds with other bytes is renamed).
    QList<PicLibInfo> pictures;
    // Those of them, and of old-version picture files, the library lacks.
    QList<PicLibInfo> newPictures;
    QVector<ZudDrawScene*> keyboards; // owned by the caller after a read
};

// Reads a whole file under its own version; false with a message for a
// damaged or newer one, and then `out` is left empty (no scene made
// survives). The project's pictures and their uses are as before either
// way: the keyboards are staged, `adopt` takes their pictures in.
bool decode(
    const QByteArray& data, int maxVersion, Contents* out, QString* error, Refusal* why = nullptr);

// The staged pictures that the keyboards of those indexes use enter the
// project: the library takes the new ones among them and each counts one
// use. Pictures only other keyboards of the file use stay out.
void adopt(const Contents& contents, const QList<int>& keyboards);

} // namespace KeyboardFile
