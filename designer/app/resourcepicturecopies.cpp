// Picture copies in the work folder's "resource" folder, made at the size at
// which a screen shows them.
#include "app/resourcepicturecopies.h"

#include "base/apppaths.h"
#include "items/gallerypaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QTemporaryFile>
#include <cmath>

namespace {

// The base size grown by the largest ratio of the two other sizes to it.
QSizeF scaledSizeToFit(const QSizeF& first, const QSizeF& second, const QSizeF& base)
{
    const double ratio = std::max({ first.width() / base.width(), first.height() / base.height(),
        second.width() / base.width(), second.height() / base.height() });
    return base * ratio;
}

bool sameFileContents(const QString& a, const QString& b)
{
    QFile fa(a);
    QFile fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    return fa.readAll() == fb.readAll();
}

bool copyWritable(const QString& from, const QString& to)
{
    if (!QFile::copy(from, to))
        return false;
    // Copies of built-in resources come out read-only.
    QFile(to).setPermissions(QFile(to).permissions() | QFileDevice::WriteOwner);
    return true;
}

// The file of a picture source. Sources come from project files and the
// clipboard, so only a gallery picture or built-in resource, or a file inside
// the work folder (a copy handed in again) is read; anything else is none.
QString confinedSource(const QString& workDir, const QString& source)
{
    const QString gallery = GalleryPaths::resolve(source);
    if (!gallery.isEmpty())
        return gallery;
    const QFileInfo info(QDir(workDir).filePath(source));
    const QString root = QFileInfo(workDir).canonicalFilePath();
    const QString file = info.canonicalFilePath();
    if (root.isEmpty() || !info.isFile() || !file.startsWith(root + QLatin1Char('/')))
        return QString();
    return file;
}

} // namespace

QString ResourcePictureCopies::copyPictureToResource(const QString& source, QSizeF requested)
{
    const QString workDir = AppPaths::workDir();
    const QString sourceFile = confinedSource(workDir, source);
    if (sourceFile.isEmpty() || !QFileInfo::exists(sourceFile))
        return QString();

    const auto known = resourcePictureCopies.constFind(source);
    if (known != resourcePictureCopies.constEnd()) {
        const QString copyPath = known.value();
        const QString copyFile = QDir(workDir).filePath(copyPath);
        const QByteArray format
            = copyPath.mid(copyPath.lastIndexOf(QLatin1Char('.')) + 1).toLatin1();
        const QImage copy(copyFile);
        const QSizeF copySize = copy.isNull() ? QSizeF(-1, -1) : QSizeF(copy.size());
        const QImage picture(sourceFile);
        // Nothing to scale from a source that cannot be read.
        if (picture.isNull())
            return copyPath;
        const QSizeF needed = scaledSizeToFit(copySize, requested, QSizeF(picture.size()));
        if (qFuzzyCompare(copySize.width(), needed.width())
            && qFuzzyCompare(copySize.height(), needed.height()))
            return copyPath;
        // A copy that cannot be rewritten stays as it was.
        picture
            .scaled(int(std::trunc(needed.width())), int(std::trunc(needed.height())),
                Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(copyFile, format.constData());
        return copyPath;
    }

    // A copy handed in again is its own copy.
    const QList<QString> copies = resourcePictureCopies.values();
    if (copies.contains(source))
        return source;

    const QString resourceDir = AppPaths::resourceDir();
    if (resourceDir.isEmpty())
        return QString();
    const QString base = QFileInfo(source).completeBaseName();
    const int dot = source.lastIndexOf(QLatin1Char('.'));
    const QString kind = (dot < 0 ? source : source.mid(dot + 1)).toUpper();

    // One copy per source: a name that another source's copy holds, or that
    // holds other bytes than a byte-for-byte copy would, is not reused.
    auto targetFor = [&](const QString& suffix, bool byteCopy) {
        for (int n = 0;; ++n) {
            const QString name = n == 0 ? base : base + QStringLiteral("_%1").arg(n);
            const QString relative = QStringLiteral("resource/") + name + QLatin1Char('.') + suffix;
            const QString file = QDir(workDir).filePath(relative);
            if (copies.contains(relative))
                continue;
            if (byteCopy && QFileInfo::exists(file) && !sameFileContents(sourceFile, file))
                continue;
            return relative;
        }
    };

    QString target;
    if (kind == QLatin1String("GIF")) {
        target = targetFor(QStringLiteral("gif"), true);
        const QString file = QDir(workDir).filePath(target);
        if (!QFileInfo::exists(file) && !copyWritable(sourceFile, file))
            return QString();
    } else if (kind == QLatin1String("TPX")) {
        if (source == QLatin1String(":/btn/images/switch_ON.tpx")
            || source == QLatin1String(":/btn/images/switch_OFF.tpx")) {
            // The built-in switch pictures are left in the folder for the
            // compile and never entered in the map.
            const QString file = QDir(resourceDir).filePath(base + QStringLiteral(".tpx"));
            if (!QFileInfo::exists(file))
                copyWritable(sourceFile, file);
            return QString();
        }
        if (flattenVectorPictures) {
            target = targetFor(QStringLiteral("tpx"), false);
            QTemporaryFile drawing(QDir(resourceDir).filePath(QStringLiteral("XXXXXX.svg")));
            if (!drawing.open())
                return QString();
            QFile in(sourceFile);
            if (!in.open(QIODevice::ReadOnly) || drawing.write(in.readAll()) < 0
                || !drawing.flush())
                return QString();
            QSvgGenerator generator;
            generator.setFileName(QDir(workDir).filePath(target));
            generator.setTitle(QStringLiteral("SVG Generator Example Drawing by PanelWeft"));
            generator.setDescription(QStringLiteral(
                "An SVG drawing created by the SVG Generator Example provided with Qt."));
            QPainter painter;
            if (painter.begin(&generator)) {
                const QPixmap pixmap(drawing.fileName());
                painter.drawPixmap(QRect(0, 0, pixmap.width(), pixmap.height()), pixmap);
                painter.end();
            }
        } else {
            target = targetFor(QStringLiteral("tpx"), true);
            const QString file = QDir(workDir).filePath(target);
            if (!QFileInfo::exists(file) && !copyWritable(sourceFile, file))
                return QString();
        }
    } else {
        if (requested.width() <= 0 || requested.height() <= 0)
            return QString();
        target = targetFor(QStringLiteral("PNG"), false);
        QImage picture(sourceFile);
        if (picture.isNull())
            return QString();
        const double r
            = std::max(picture.width() / requested.width(), picture.height() / requested.height());
        // A picture that fits already is not enlarged.
        if (r > 1)
            picture = picture.scaled(int(std::trunc(picture.width() / r)),
                int(std::trunc(picture.height() / r)), Qt::IgnoreAspectRatio,
                Qt::FastTransformation);
        if (!picture.save(QDir(workDir).filePath(target), "PNG"))
            return QString();
    }
    resourcePictureCopies.insert(source, target);
    return target;
}
