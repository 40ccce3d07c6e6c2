#include "items/gallerypaths.h"

#include "base/apppaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace GalleryPaths {

const QStringList& folders()
{
    static const QStringList names { QStringLiteral("Extern"), QStringLiteral("Extern_En"),
        QStringLiteral("ExternAdd"), QStringLiteral("ExternAdd_En"), QStringLiteral("Mycustom"),
        QStringLiteral("Picture") };
    return names;
}

QString resolve(const QString& stored)
{
    if (stored.startsWith(QLatin1String(":/")))
        return stored;
    // Stored texts come from other installations and may use either separator.
    QStringList parts = QString(stored)
                            .replace(QLatin1Char('\\'), QLatin1Char('/'))
                            .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int folderIndex = -1;
    for (int i = parts.size() - 1; i >= 0 && folderIndex < 0; --i) {
        for (const QString& folder : folders()) {
            if (parts.at(i).compare(folder, Qt::CaseInsensitive) == 0) {
                parts[i] = folder;
                folderIndex = i;
                break;
            }
        }
    }
    if (folderIndex < 0 || folderIndex == parts.size() - 1)
        return QString();
    const QStringList relative = parts.mid(folderIndex + 1);
    for (const QString& part : relative) {
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return QString();
    }
    const QString root = QDir(AppPaths::programDir()).filePath(parts.at(folderIndex));
    const QString file = QDir(root).filePath(relative.join(QLatin1Char('/')));
    const QFileInfo info(file);
    if (!info.isFile())
        return QString();
    // A link inside a gallery must not lead out of it.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonicalFile = info.canonicalFilePath();
    if (canonicalRoot.isEmpty() || !canonicalFile.startsWith(canonicalRoot + QLatin1Char('/')))
        return QString();
    return canonicalFile;
}

} // namespace GalleryPaths
