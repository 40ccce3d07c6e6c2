#pragma once

#include <QString>
#include <QStringList>

// Where gallery pictures come from. A picture text read from a project file
// or the clipboard is a name inside a gallery folder of the program folder,
// never a path of its own: the part after the gallery folder is resolved
// inside that folder and nowhere else.
namespace GalleryPaths {

// The gallery folders directly under the program folder.
const QStringList& folders();

// The file of a stored gallery picture text in this installation, or an
// empty text when the text names no file inside a gallery folder (absolute
// paths elsewhere, "..", missing files). Program resources (":/...") are
// returned as they are.
QString resolve(const QString& stored);

} // namespace GalleryPaths
