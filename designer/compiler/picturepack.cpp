#include "compiler/picturepack.h"

#include <QBuffer>
#include <QImage>
#include <pw_minilzo.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace PicturePack {

namespace {

inline quint16 rgb565(QRgb p)
{
    return quint16(((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x001F));
}

#if defined(__SSE2__)
// Eight pixels at a time; the 16-bit results are sign-extended so that the
// signed pack keeps them exactly.
inline __m128i rgb565x4(__m128i p)
{
    const __m128i r = _mm_and_si128(_mm_srli_epi32(p, 8), _mm_set1_epi32(0xF800));
    const __m128i g = _mm_and_si128(_mm_srli_epi32(p, 5), _mm_set1_epi32(0x07E0));
    const __m128i b = _mm_and_si128(_mm_srli_epi32(p, 3), _mm_set1_epi32(0x001F));
    const __m128i v = _mm_or_si128(_mm_or_si128(r, g), b);
    return _mm_srai_epi32(_mm_slli_epi32(v, 16), 16);
}
#endif

// Converts a row and returns the AND of its pixels, whose top byte says
// whether every pixel is opaque. The panel takes the low byte first, as x86
// stores it.
QRgb convertRow(const QRgb* line, int w, unsigned char* out)
{
    QRgb all = 0xFFFFFFFFu;
    int x = 0;
#if defined(__SSE2__) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    __m128i every = _mm_set1_epi32(-1);
    for (; x + 8 <= w; x += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x + 4));
        every = _mm_and_si128(every, _mm_and_si128(a, b));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + 2 * x), _mm_packs_epi32(rgb565x4(a), rgb565x4(b)));
    }
    alignas(16) quint32 lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), every);
    all = lanes[0] & lanes[1] & lanes[2] & lanes[3];
#endif
    for (; x < w; ++x) {
        all &= line[x];
        const quint16 v = rgb565(line[x]);
        out[2 * x] = uchar(v);
        out[2 * x + 1] = uchar(v >> 8);
    }
    return all;
}

} // namespace

void imageToRgb565(const QImage& image, unsigned char* out)
{
    // Opaque 32-bit pictures (every screen background) are read in place,
    // converted while their opacity is checked; the rest go through Qt's
    // conversion to RGB32 first, whose rounding of premultiplied pixels the
    // panel pictures have always had.
    const QImage::Format format = image.format();
    const int w = image.width();
    const int h = image.height();
    if (format == QImage::Format_ARGB32 || format == QImage::Format_RGB32
        || format == QImage::Format_ARGB32_Premultiplied) {
        const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
        unsigned char* row = out;
        int y = 0;
        for (; y < h; ++y, row += 2 * w) {
            const QRgb all
                = convertRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), w, row);
            if (premultiplied && all < 0xFF000000u)
                break;
        }
        if (y == h)
            return;
    }
    const QImage converted = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < h; ++y, out += 2 * w)
        convertRow(reinterpret_cast<const QRgb*>(converted.constScanLine(y)), w, out);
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
