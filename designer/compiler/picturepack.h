#pragma once

#include <QByteArray>

class QImage;

// The panel's picture forms: 16-bit RGB565 pixels (low byte first, rows from
// the top, no header), packed as one LZO1X block or saved as JPEG.
namespace PicturePack {

// width x height x 2 bytes; alpha is dropped.
QByteArray imageToRgb565(const QImage& image);
void imageToRgb565(const QImage& image, unsigned char* out);
// One LZO1X block of the bytes; empty on failure.
QByteArray lzo(const QByteArray& raw);
QByteArray jpeg(const QImage& image, int quality);
// The length rounded up to a multiple of 32.
inline qint64 stored32(qint64 length)
{
    return (length + 31) / 32 * 32;
}

} // namespace PicturePack
