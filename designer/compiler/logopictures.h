#pragma once

#include <QByteArray>

struct CompileContext;

// "compile/LogoPixel.dat": the start-up pictures at the panel's size, packed
// like the screen pictures, with a table of their offsets.
namespace LogoPictures {

// The bytes of the file the panel reads at start, whatever a panel model allows.
constexpr qint32 kFileCapacity = 0xC0000;
// The largest file on a panel model.
inline qint32 sizeLimit(qint32 logoSize)
{
    return qMin(logoSize, kFileCapacity);
}

// The file's bytes, or empty (with a message and a failed compile when the
// pictures are wrong); `none` is set when no start-up screen is configured.
QByteArray build(CompileContext& ctx, bool* none = nullptr);
// Builds and writes; true unless the compile must fail.
bool write(CompileContext& ctx);

} // namespace LogoPictures
