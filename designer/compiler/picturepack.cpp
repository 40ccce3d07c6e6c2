#include "compiler/picturepack.h"

#include <QBuffer>
#include <QImage>
#include <pw_minilzo.h>

namespace PicturePack {

void imageToRgb565(const QImage& image, unsigned char* out)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width();
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            const quint16 v
                = quint16(((qRed(p) >> 3) << 11) | ((qGreen(p) >> 2) << 5) | (qBlue(p) >> 3));
            *out++ = uchar(v & 0xFF);
            *out++ = uchar(v >> 8);
        }
    }
}

QByteArray imageToRgb565(const QImage& image)
{
    QByteArray out(qsizetype(image.width()) * image.height() * 2, '\0');
    if (!out.isEmpty())
        imageToRgb565(image, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

QByteArray lzo(const QByteArray& raw)
{
    static const bool ready = MiniLZO_init() == 0;
    if (!ready)
        return {};
    QByteArray out(qsizetype(MiniLZO_Bound(static_cast<unsigned long>(raw.size()))), '\0');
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
