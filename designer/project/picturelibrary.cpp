/*
 * Converts the picture library between its stored list and its lookup by name, and turns picture
 * files into library records. An import checks the kind and size of the file first, then takes one
 * of three paths: vector bytes are kept, a GIF becomes a frame table, and other pictures are
 * decoded and encoded again. The functions share no state, and the caller gives an imported record
 * its name.
 */
#include "project/picturelibrary.h"

#include "project/gifframes.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

namespace PictureLibrary {

QVector<PicLibInfo> ordered(
    const QVector<PicLibInfo>& list, const QMap<QString, PicLibInfo>& byName)
{
    // With a list of A, B, C and a map of B, C, D the result is B, C, D. The records come from the
    // map, so changes made there by name replace what the list held.
    QVector<PicLibInfo> out;
    QSet<QString> placed;
    for (const PicLibInfo& p : list) {
        const auto it = byName.constFind(p.sName);
        if (it == byName.cend() || placed.contains(p.sName))
            continue;
        out.append(*it);
        placed.insert(p.sName);
    }
    // QMap iterates in key order, which puts the added pictures in name order.
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (!placed.contains(it.key()))
            out.append(*it);
    }
    return out;
}

QMap<QString, PicLibInfo> byName(const QVector<PicLibInfo>& list)
{
    QMap<QString, PicLibInfo> map;
    for (const PicLibInfo& p : list) {
        if (!p.sName.isEmpty() && !map.contains(p.sName))
            map.insert(p.sName, p);
    }
    return map;
}

} // namespace PictureLibrary

namespace PictureLibrary {

bool acceptableVector(const QByteArray& data)
{
    if (data.isEmpty() || data.size() > kMaxVectorFile)
        return false;
    // Links inside the document ("#id") and embedded data are its own;
    // anything else would be fetched from elsewhere when drawn.
    static const QRegularExpression outside(
        QStringLiteral("href\\s*=\\s*[\"'](?!\\s*(#|data:))|<!ENTITY|@import"),
        QRegularExpression::CaseInsensitiveOption);
    if (QString::fromUtf8(data).contains(outside))
        return false;
    QSvgRenderer renderer(data);
    return renderer.isValid();
}

FileError fromFile(const QString& path, PicLibInfo& record)
{
    const QFileInfo info(path);
    PicLibInfo p;
    // The suffix alone chooses the path and the size limit; the content is tested later on that
    // path.
    p.sType = info.suffix().toUpper();
    p.sFileName = info.fileName();
    if (!info.isFile())
        return FileError::Unreadable;
    const bool vector = p.sType == QLatin1String("SVG") || p.sType == QLatin1String("TPX");
    const bool gif = p.sType == QLatin1String("GIF");
    const qint64 limit = gif ? kMaxGifFile : vector ? kMaxVectorFile : kMaxRasterFile;
    // The size is tested before the file is read, so an oversized file is never loaded into
    // memory.
    if (info.size() > limit)
        return FileError::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError::Unreadable;
    const QByteArray bytes = file.readAll();
    if (vector) {
        if (!acceptableVector(bytes))
            return FileError::NotAPicture;
        p.data = bytes;
        const QSize size = QSvgRenderer(bytes).defaultSize();
        p.nWidth = size.width();
        p.nHeight = size.height();
    } else if (gif) {
        QSize first;
        p.data = GifFrames::build(bytes, &first);
        if (p.data.isEmpty())
            return FileError::NoFrames;
        p.nWidth = first.width();
        p.nHeight = first.height();
    } else {
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        // The reader gets no format name and detects it from the bytes. The suffix matters again
        // only when the picture is encoded.
        QImageReader reader(&in);
        const QImage image = reader.read();
        if (image.isNull())
            return FileError::NotAPicture;
        p.nWidth = image.width();
        p.nHeight = image.height();
        // A format Qt reads but cannot write is kept as PNG, never empty.
        const QByteArray format = p.sType.toLower().toLatin1();
        if (p.sType.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
            p.sType = QStringLiteral("PNG");
        QBuffer out(&p.data);
        out.open(QIODevice::WriteOnly);
        if (!image.save(&out, p.sType.toLatin1().constData(), 100)) {
            // A failed save may have left bytes behind, so the buffer is emptied and rewound
            // before PNG is tried. The type changes too, because it must name the encoding of the
            // data.
            p.data.clear();
            out.seek(0);
            p.sType = QStringLiteral("PNG");
            if (!image.save(&out, "PNG"))
                return FileError::NotAPicture;
        }
    }
    // The caller's record is assigned only here, so each error return leaves it as it was.
    record = p;
    return FileError::None;
}

} // namespace PictureLibrary
