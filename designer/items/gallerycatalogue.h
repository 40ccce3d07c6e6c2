#pragma once

#include <QString>
#include <QVector>

// The built-in galleries' categories: fixed tables of the designer in their
// order and both languages. The disk only supplies each category's folder.
namespace GalleryCatalogue {

struct GalleryCategory
{
    QString englishName;
    QString chineseName;
};

// The external gallery's 27 categories and the extended gallery's 44.
const QVector<GalleryCategory>& externalGalleryCategories();
const QVector<GalleryCategory>& extendedGalleryCategories();

// One category as the browser's tree shows it.
struct BoundCategory
{
    QString displayName;
    QString folder; // absolute, "/" separators; empty when no folder is bound
};

// Binds every category of `table` to a sub-folder of `galleryFolder` named
// with its display name or its other name (exact, letter case included). The
// folders are taken in name order, letter case ignored, and the last that
// qualifies wins. A missing gallery folder binds nothing.
QVector<BoundCategory> bindCategories(
    const QString& galleryFolder, const QVector<GalleryCategory>& table, bool english);

// The folder of a built-in gallery in the interface language.
QString externalFolder(bool english);
QString extendedFolder(bool english);

} // namespace GalleryCatalogue
