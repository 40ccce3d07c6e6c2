#pragma once

#include <QString>
#include <memory>
#include <vector>

class ZudDrawScene;

// The shape library files that ship with the designer ("shape.sk",
// "android.sk"): a count and that many scene records in the library layout.
// They come from outside the project, so a file is read whole or not at all.
namespace ShapeLibrary {

// Bounds of a library file; anything beyond them is damage.
constexpr int kMaxScenes = 64;
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// The two libraries by the picker's choice: 1 the Android-style shapes, any
// other value the standard shapes.
QString fileName(int choice);

// Reads every scene of a library file into `scenes`. On a missing or
// damaged file (bad count, short or corrupt record, trailing bytes, file too
// large) `scenes` is left empty, `error` says why, and the project is not
// touched.
bool read(const QString& path, std::vector<std::unique_ptr<ZudDrawScene>>& scenes,
    QString* error = nullptr);

} // namespace ShapeLibrary
