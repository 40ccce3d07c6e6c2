#include "project/gifframes.h"

#include <QBuffer>
#include <QImage>
#include <QMovie>
#include <QtEndian>

namespace GifFrames {

QByteArray build(const QByteArray& gif, QSize* firstFrameSize)
{
    QByteArray source = gif;
    QBuffer device(&source);
    device.open(QIODevice::ReadOnly);
    QMovie movie(&device);
    movie.setCacheMode(QMovie::CacheAll);
    QList<QByteArray> pngs;
    QSize first;
    for (int i = 0; movie.isValid() && movie.jumpToFrame(i); ++i) {
        const QImage image = movie.currentImage();
        if (image.isNull())
            break;
        if (pngs.isEmpty())
            first = movie.frameRect().size();
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        if (!image.save(&out, "png"))
            return {};
        pngs << png;
    }
    if (pngs.isEmpty())
        return {};
    const qint32 n = qint32(pngs.size());
    QByteArray table(4 * (n + 1), '\0');
    qToLittleEndian<qint32>(n, table.data());
    qint64 at = table.size();
    for (qint32 k = 0; k < n; ++k) {
        qToLittleEndian<qint32>(qint32(at), table.data() + 4 + 4 * k);
        at += pngs.at(k).size();
    }
    for (const QByteArray& png : std::as_const(pngs))
        table += png;
    if (firstFrameSize)
        *firstFrameSize = first;
    return table;
}

quint32 count(const QByteArray& frames)
{
    if (frames.size() < 4)
        return 0;
    return qFromLittleEndian<quint32>(frames.constData());
}

QByteArray frame(const QByteArray& frames, int index, int shown)
{
    const qint64 size = frames.size();
    if (index < 0 || shown <= 0 || index >= shown || quint32(shown) > count(frames))
        return {};
    const qint64 tableEnd = 4 + 4 * qint64(shown);
    const qint64 at = 4 + 4 * qint64(index);
    if (at + 4 > size)
        return {};
    const qint64 begin = qFromLittleEndian<quint32>(frames.constData() + at);
    qint64 end = size;
    if (index + 1 < shown) {
        if (at + 8 > size)
            return {};
        end = qFromLittleEndian<quint32>(frames.constData() + at + 4);
    }
    if (begin < tableEnd || end < begin || end > size)
        return {};
    return frames.mid(begin, end - begin);
}

} // namespace GifFrames
