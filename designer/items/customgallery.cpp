/*
 * Keeps the user's own picture folder: it lists the entries, imports pictures as .tpx files,
 * writes the layout file and deletes entries. A .tpx made here holds SVG data, either the bytes of
 * an imported SVG or a drawing generated around a raster image. Layout and pictures are written
 * through FileWrite::replace, which receives the caller's failure record. Nothing is cached, so
 * each call reads the folder afresh, and importing or deleting does not rewrite the layout; that
 * takes a separate call to writeLayoutFile().
 */
#include "items/customgallery.h"

#include "base/filewrite.h"
#include "items/gallerylayout.h"
#include "items/gallerypaths.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace CustomGallery {

namespace {

// Shared by both listings, so entries and the file names handed to the layout follow the same
// case-blind name order.
const QDir::SortFlags kOrder = QDir::Name | QDir::IgnoreCase;

QString tpxTarget(const QString& destination)
{
    const QFileInfo info(destination);
    const QString name = info.fileName();
    // Cuts at the last dot alone: "a.b.png" becomes "a.b.tpx", and a name without a dot simply
    // gains the extension.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? name.left(dot) : name;
    return QDir(info.absolutePath()).filePath(base + QStringLiteral(".tpx"));
}

// A direct entry of the custom folder, reached without a link.
bool isEntry(const QString& path)
{
    const QFileInfo info(path);
    // The link test is needed beside exists(), which follows a link and answers for its target.
    if (info.isSymLink() || !info.exists())
        return false;
    const QString root = QFileInfo(GalleryPaths::customRoot()).canonicalFilePath();
    // A canonical path is empty when the folder does not exist; without the first test two missing
    // folders would compare as equal.
    return !root.isEmpty() && QFileInfo(info.absolutePath()).canonicalFilePath() == root
        && info.fileName() != QLatin1String("layout.xml");
}

bool isTpx(const QFileInfo& info)
{
    return info.isFile() && !info.isSymLink()
        && info.suffix().compare(QLatin1String("tpx"), Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList entries()
{
    QStringList out;
    const QFileInfoList list
        = QDir(GalleryPaths::customRoot())
              .entryInfoList(
                  QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, kOrder);
    for (const QFileInfo& info : list) {
        if (info.fileName() != QLatin1String("layout.xml"))
            out << info.absoluteFilePath();
    }
    return out;
}

QStringList fileNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, kOrder);
}

QString galleryFolderOf(const QString& entry)
{
    // A path that is a file, or does not exist, belongs to the custom root itself.
    return QFileInfo(entry).isDir() ? QDir::cleanPath(entry) : GalleryPaths::customRoot();
}

bool writeLayoutFile(const QString& layoutFile, const QString& entry, FileWrite::Failure* failure)
{
    const QStringList files = fileNames(galleryFolderOf(entry));
    // Stays empty for a folder entry; for a single picture it names that file among all the files
    // of the root.
    const QString single = QFileInfo(entry).isFile() ? QFileInfo(entry).fileName() : QString();
    return FileWrite::replace(FileWrite::Site::GalleryLayout, layoutFile,
        GalleryLayout::write(files, single, files.size()), failure);
}

bool isAcceptableSvg(const QByteArray& data)
{
    if (data.isEmpty() || data.size() > kMaxImportBytes)
        return false;
    // Every reference must stay inside the document.
    static const QRegularExpression reference(
        QStringLiteral(R"re((?:href|src)\s*=\s*["']\s*([^"'\s]*))re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cssUrl(QStringLiteral(R"re(url\(\s*["']?\s*([^)"'\s]*))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(data);
    // Entities and includes are turned down before the scan, because both can bring in content
    // that the two patterns would not see in this text.
    if (text.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("<xi:include"), Qt::CaseInsensitive))
        return false;
    for (const QRegularExpression* re : { &reference, &cssUrl }) {
        auto it = re->globalMatch(text);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            // A reference passes as a fragment such as "#a" or as inline data. "pic.png" fails,
            // and so does an empty target.
            if (!target.startsWith(QLatin1Char('#'))
                && !target.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                return false;
        }
    }
    QSvgRenderer renderer(data);
    return renderer.isValid();
}

// Never overwrites: an existing target makes the import fail. The failure record is handed on just
// to the file write, so a false result from an earlier check leaves it untouched, and written is
// set on success alone.
bool importPicture(const QString& source, const QString& destination, ImportMode mode,
    QString* written, FileWrite::Failure* failure)
{
    const QFileInfo from(source);
    const QString target = tpxTarget(destination);
    if (!from.isFile() || QFileInfo::exists(target) || from.size() > kMaxImportBytes)
        return false;
    if (from.suffix().toUpper() == QLatin1String("SVG")) {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        // Asks for one byte more than the limit, so that a file that has grown since the size
        // check is seen as too large and not silently cut.
        const QByteArray data = in.read(kMaxImportBytes + 1);
        if (!isAcceptableSvg(data))
            return false;
        if (!FileWrite::replace(FileWrite::Site::GalleryPicture, target, data, failure))
            return false;
    } else {
        QImageReader reader(source);
        const QImage image = reader.read();
        if (image.isNull())
            return false;
        // The picture is stretched to fill this box whatever its proportions: 1920 x 1080 is drawn
        // into 640 x 480.
        const QSize box = mode == ImportMode::Thumbnail ? QSize(80, 60) : QSize(640, 480);
        // Drawn in memory and written whole, so that a full disk leaves no
        // part of a picture behind and is named.
        QBuffer drawing;
        QSvgGenerator generator;
        generator.setOutputDevice(&drawing);
        generator.setTitle(target);
        generator.setDescription(QCoreApplication::translate("ImageLibraryDialog",
            "An SVG drawing created by the SVG Generator Example provided with Qt."));
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        painter.drawImage(QRect(QPoint(0, 0), box), image);
        // Must come before the buffer is read, since the generator writes out its document when
        // painting ends.
        painter.end();
        if (!FileWrite::replace(FileWrite::Site::GalleryPicture, target, drawing.data(), failure))
            return false;
    }
    if (written)
        *written = target;
    return true;
}

// Accepts just a direct entry of the custom root. A folder loses its .tpx files and its layout
// file; a single file must itself be a .tpx. Afterwards the root goes too if no picture or other
// entry is left in it.
bool deleteEntry(const QString& entry)
{
    if (!isEntry(entry))
        return false;
    const QFileInfo info(entry);
    if (info.isDir()) {
        // Subfolders are not listed, so nothing below the entry's first level is touched.
        const QFileInfoList files = QDir(entry).entryInfoList(
            QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& file : files) {
            if (isTpx(file)
                || (file.fileName() == QLatin1String("layout.xml") && file.isFile()
                    && !file.isSymLink()))
                QFile::remove(file.absoluteFilePath());
        }
        // Anything else the user put there stays, and so does its folder.
        QDir(info.absolutePath()).rmdir(info.fileName());
    } else {
        if (!isTpx(info) || !QFile::remove(entry))
            return false;
    }
    const QString root = GalleryPaths::customRoot();
    if (QDir(root).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
        || QDir(root).entryList(
               QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
            == QStringList { QStringLiteral("layout.xml") }) {
        // The layout file has to go first, as the folder cannot be removed while it holds
        // anything.
        QFile::remove(QDir(root).filePath(QStringLiteral("layout.xml")));
        QDir().rmdir(root);
    }
    return true;
}

} // namespace CustomGallery
