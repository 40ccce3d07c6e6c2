/*
 * Keeps two run-wide texts as function-local statics, handed out by reference so that callers
 * assign to them directly.
 */
#include "base/browsestate.h"

namespace BrowseState {

QString& libraryPicturePath()
{
    static QString path;
    return path;
}

QString& lastBrowseFolder()
{
    static QString folder;
    return folder;
}

QString folderOf(const QString& chosen)
{
    const QString path = QString(chosen).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a slash, -1 + 1 = 0 gives an empty text.
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace BrowseState
