/*
 * Renders the project's startup pictures to screen size and packs them into one file: a
 * little-endian count, a table of offsets, then the picture data. build makes the bytes and write
 * stores them as LogoPixel.dat. An empty result alone is ambiguous, so the none flag tells a
 * project without a startup screen from a failed build.
 */
#include "compiler/logopictures.h"

#include "compiler/compilecontext.h"
#include "compiler/picturepack.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

namespace LogoPictures {

QByteArray build(CompileContext& ctx, bool* none)
{
    const ProjectSettings& ps = *ctx.settings;
    const QVector<PicLibInfo>& list = ps.startImages;
    if (none)
        *none = false;
    // A mode other than 0 needs at least one picture; past this check list.at(0) exists when mode
    // 1 asks for it.
    if (ps.nStartMode != 0 && list.isEmpty()) {
        ctx.fail(ctx.tr("The startup screen image cannot be empty", "启动画面图片不能为空"));
        return {};
    }
    const int w = ps.nScreenWidth, h = ps.nScreenHeight;
    if (ps.nStartMode == 0 || w <= 0 || h <= 0) {
        if (none)
            *none = true;
        return {};
    }
    // Mode 1 takes just the first picture, the other modes left here the whole list.
    const int n = ps.nStartMode == 1 ? 1 : int(list.size());
    QImage image(w, h, QImage::Format_ARGB32);
    QVector<QByteArray> packed;
    for (int i = 0; i < n; ++i) {
        const PicLibInfo& info = list.at(i);
        const QString type = info.sType.toUpper();
        if (type == QLatin1String("GIF"))
            continue;
        if (type.isEmpty()) {
            ctx.fail(
                ctx.tr("The %1 image in the startup screen is abnormal", "启动画面第%1个图片异常")
                    .arg(i));
            return {};
        }
        // One image is reused for all pictures, so the fill wipes the one before. The value 19 has
        // alpha 0, which makes the background fully transparent.
        image.fill(QColor::fromRgba(19));
        QPainter painter(&image);
        if (type == QLatin1String("TPX") || type == QLatin1String("SVG")) {
            QSvgRenderer svg(info.data);
            if (svg.isValid())
                svg.render(&painter, QRectF(0, 0, w, h));
        } else {
            const QImage picture = QImage::fromData(info.data, type.toLatin1().constData());
            if (!picture.isNull())
                painter.drawImage(QRectF(0, 0, w, h), picture);
        }
        painter.end();
        packed.append(ctx.sys->nRenderMode == 0
                ? PicturePack::lzo(PicturePack::imageToRgb565(image))
                : PicturePack::jpeg(image, ctx.sys->nJpgRatio));
    }
    // The table counts the pictures stored, so the panel never reads an
    // offset of a picture that is not there.
    const int stored = int(packed.size());
    // Offsets count from the start of the file. Two pictures of 100 and 50 bytes give a 12-byte
    // head, offsets 12 and 112, and 162 bytes in all.
    QByteArray file(4 + 4 * stored, '\0');
    qToLittleEndian<quint32>(quint32(stored), file.data());
    quint32 offset = quint32(file.size());
    for (int i = 0; i < stored; ++i) {
        qToLittleEndian<quint32>(offset, file.data() + 4 + 4 * i);
        offset += quint32(packed.at(i).size());
    }
    for (const QByteArray& p : std::as_const(packed))
        file += p;
    const qint32 limit = sizeLimit(ctx.model.LogoSize);
    if (file.size() > limit) {
        ctx.fail(ctx.tr("The total memory of the startup screen is  %1KB(%2Byte), which cannot "
                        "exceed %3KB(%4Byte)",
                        "启动画面总内存为 %1KB（%2字节），不能超过 %3KB（%4字节）")
                     .arg(file.size() / 1024)
                     .arg(file.size())
                     .arg(limit / 1024)
                     .arg(limit));
        return {};
    }
    return file;
}

bool write(CompileContext& ctx)
{
    bool none = false;
    const QByteArray file = build(ctx, &none);
    if (none)
        return true;
    // A successful build holds at least the 4-byte count, so an empty array means failure, which
    // build has already reported through ctx.fail.
    if (file.isEmpty())
        return false;
    return ctx.write(QStringLiteral("compile/LogoPixel.dat"), file, true);
}

} // namespace LogoPictures
