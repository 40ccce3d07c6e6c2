#pragma once

#include <QByteArray>
#include <QSize>

// The library form of an animated GIF: a frame count N, N offsets from the
// start of the bytes, then the N frames as PNG, one after the other (all
// integers 32-bit little-endian). Every reader goes through here so that
// offsets from a file are checked against the bytes before use.
namespace GifFrames {

// The frame table of GIF file bytes, or empty bytes when no frame decodes.
// `firstFrameSize` gets the first frame's size.
QByteArray build(const QByteArray& gif, QSize* firstFrameSize = nullptr);

// The count in the first word (0 when the bytes are shorter than a word).
quint32 count(const QByteArray& frames);

// The bytes of frame `index` when `shown` frames of the table are used:
// the last frame used runs to the end of the bytes. Empty when the index is
// out of range or an offset falls outside the bytes or before the table.
QByteArray frame(const QByteArray& frames, int index, int shown);

} // namespace GifFrames
