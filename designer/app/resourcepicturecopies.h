#pragma once

#include <QMap>
#include <QSizeF>
#include <QString>

// Copies of pictures in the work folder's "resource" folder, one per source,
// each kept at the largest size at which a screen shows it.
class ResourcePictureCopies
{
public:
    // A copy of a picture in the work folder's "resource", made for the size
    // at which it is shown; returns its path relative to the work folder, or
    // an empty text when there is no source or no copy can be made.
    QString copyPictureToResource(const QString& source, QSizeF requested);

    // Source path (as given) to the relative path of its copy.
    QMap<QString, QString> resourcePictureCopies;
    // 1: ".tpx" pictures are redrawn into a new SVG document instead of copied.
    quint8 flattenVectorPictures = 0;
};
