#pragma once

#include "project/piclibinfo.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

class ZudDrawScene;

// The custom keyboard file: the format version, the project pictures the
// keyboards use (by name, each once) and the keyboard scenes. A file read
// from disk is outside input: every count is bounded, the stream is checked
// after each record, and a damaged file gives an error and nothing else.
namespace KeyboardFile {

constexpr int kMaxPictures = 4096;
constexpr int kMaxKeyboards = 200;

// `keyboards` are written first into their own buffer; `collected` is asked
// afterwards for the pictures that writing them referred to.
QByteArray encode(int version, const QVector<ZudDrawScene*>& keyboards,
    const std::function<QVector<PicLibInfo>()>& collected);

struct Contents
{
    int version = 0;
    QVector<PicLibInfo> pictures;
    QVector<ZudDrawScene*> keyboards; // owned by the caller after a read
};

// Reads a whole file; false with a message for a damaged or newer one, and
// then `out` is left empty (no scene made survives).
bool decode(const QByteArray& data, int maxVersion, Contents* out, QString* error);

} // namespace KeyboardFile
