#include "compiler/picturepack.h"

#include <QBuffer>
#include <QImage>
#include <pw_minilzo.h>

namespace PicturePack {

namespace {

inline quint16 rgb565(QRgb p)
{
    return quint16(((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x001F));
}

// A row without alpha to undo: simple enough for the compiler to vectorise.
void opaqueRow(const QRgb* line, int w, unsigned char* out)
{
    for (int x = 0; x < w; ++x) {
        const quint16 v = rgb565(line[x]);
        out[2 * x] = uchar(v);
        out[2 * x + 1] = uchar(v >> 8);
    }
}

bool rowOpaque(const QRgb* line, int w)
{
    QRgb all = 0xFF000000u;
    for (int x = 0; x < w; ++x)
        all &= line[x];
    return all >= 0xFF000000u;
}

} // namespace

void imageToRgb565(const QImage& image, unsigned char* out)
{
    // Opaque 32-bit pictures (every screen background) are read in place;
    // the rest go through Qt's conversion to RGB32 first, whose rounding of
    // premultiplied pixels the panel pictures have always had.
    const QImage::Format format = image.format();
    bool direct = format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
    if (format == QImage::Format_ARGB32_Premultiplied) {
        direct = true;
        for (int y = 0; y < image.height() && direct; ++y)
            direct = rowOpaque(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
    }
    const QImage converted = direct ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    const QImage& img = direct ? image : converted;
    const int w = img.width();
    for (int y = 0; y < img.height(); ++y, out += 2 * w)
        opaqueRow(reinterpret_cast<const QRgb*>(img.constScanLine(y)), w, out);
}

QByteArray imageToRgb565(const QImage& image)
{
    QByteArray out(qsizetype(image.width()) * image.height() * 2, Qt::Uninitialized);
    if (!out.isEmpty())
        imageToRgb565(image, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

QByteArray lzo(const QByteArray& raw)
{
    static const bool ready = MiniLZO_init() == 0;
    if (!ready)
        return {};
    QByteArray out(
        qsizetype(MiniLZO_Bound(static_cast<unsigned long>(raw.size()))), Qt::Uninitialized);
    unsigned long length = 0;
    if (MiniLZO_Compress(reinterpret_cast<const unsigned char*>(raw.constData()),
            static_cast<unsigned long>(raw.size()), reinterpret_cast<unsigned char*>(out.data()),
            &length)
        != 0)
        return {};
    out.truncate(qsizetype(length));
    return out;
}

QByteArray jpeg(const QImage& image, int quality)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", quality);
    return out;
}

} // namespace PicturePack
