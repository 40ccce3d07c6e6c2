#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// "layout.xml": where the pictures of a gallery folder lie in its grid.
namespace GalleryLayout {

struct Item
{
    QString src; // file name inside the gallery folder
    double x = 0;
    double y = 0;
};

struct Layout
{
    double width = 0;
    double height = 0;
    QVector<Item> items;
};

// Larger layout files and more items are no gallery of ours.
constexpr qint64 kMaxLayoutBytes = 4 * 1024 * 1024;
constexpr int kMaxItems = 20000;

// Reads a layout document: the document element's "width" and "height",
// then every "item" element at any depth, in document order. A missing
// attribute reads as empty, a malformed number as 0. Items whose "src" is no
// plain file name (holds "/", "\" or "..", or is empty) are left out. False
// for a document that does not parse or is too large.
bool read(const QByteArray& data, Layout* layout);
bool readFile(const QString& file, Layout* layout);

// The pitch of a written layout: five pictures a row, 120 x 90 apart,
// starting at 10, 10; the grid is 700 wide and grows below 800 with its rows.
constexpr int kColumns = 5;
constexpr int kWidth = 700;
constexpr int kMinHeight = 800;

// The layout text of a folder gallery holding `files` (a name listing; any
// "layout.xml" in it gets no item), or of a single picture when `single` is
// not empty. `indent` blanks indent each level (the listing's length).
QByteArray write(const QStringList& files, const QString& single, int indent);

} // namespace GalleryLayout
