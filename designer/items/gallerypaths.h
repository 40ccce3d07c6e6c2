#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// Where gallery pictures come from. A picture text read from a project file
// or the clipboard is a name inside a gallery folder of the program folder,
// never a path of its own: the part after the gallery folder is resolved
// inside that folder and nowhere else.
namespace GalleryPaths {

// The gallery folders directly under the program folder.
const QStringList& folders();

// The file of a stored gallery picture text in this installation, or an
// empty text when the text names no file inside a gallery folder (absolute
// paths elsewhere, "..", missing files, files over kMaxPictureBytes).
// Program resources (":/...") are returned as they are.
QString resolve(const QString& stored);

// Stand-ins: a gallery or custom picture that is not found, and a picture of
// the "Picture" store or a bitmap file that is not found.
inline const QString kDefaultSwitchPicture = QStringLiteral(":/btn/images/switch_ON.tpx");
inline const QString kMissingPicture
    = QStringLiteral(":/standardtool/images/standardtool/LossImage.jpg");

// Whether a resolved picture is one of the two stand-ins.
inline bool isStandIn(const QString& file)
{
    return file == kDefaultSwitchPicture || file == kMissingPicture;
}

// A stand-in that took the place of the stored text `stored`.
inline bool standsIn(const QString& file, const QString& stored)
{
    return file != stored && isStandIn(file);
}

// Larger files are no picture a panel could show.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

// One row of a category translation table. A row translates a path
// component that equals one of its pairs' texts in the source language (a
// trailing number is kept: "空调2" is "air conditioner2").
struct CategoryTranslation
{
    QString englishName;
    QString chineseName;
    QVector<QPair<QString, QString>> replacements; // (English, Chinese)
    QStringList englishException;
    QStringList chineseException;
};

// The external gallery's 28 rows and the extended gallery's 44, in order.
const QVector<CategoryTranslation>& externalCategoryTranslations();
const QVector<CategoryTranslation>& extendedCategoryTranslations();

// A gallery path with the gallery folder and the category and file names of
// the other language. Only the components after the last gallery folder are
// compared and changed, each as a whole; a path that names no built-in
// gallery comes back unchanged.
QString toEnglish(const QString& path);
QString toChinese(const QString& path);

// What a stored picture text became.
enum class Outcome {
    Found, // `file` is a file under a gallery, custom or "Picture" folder
    Unchanged, // `file` is the text as stored (resources, library names, old
               // file paths of flag 0 outside the galleries)
    DefaultSwitch, // not found: the default switch picture stands in
    Missing, // not found: the missing-picture image stands in
};

struct Resolution
{
    QString file;
    Outcome outcome = Outcome::Unchanged;
};

// Maps a stored picture text and its source flag (1 gallery path, 0 library
// name or old file path, other values as the caller keeps them) to the file
// this installation provides in the interface language. Every file is
// accepted only as a regular file below the gallery folders, the custom
// galleries or "Picture", within the size limit; a text of flag 0 found
// nowhere there comes back as it is (only the old-file import takes it, and
// it reads nothing outside them). `sourceFlag` may become 0.
Resolution resolvePicture(const QString& stored, int& sourceFlag, bool english);

// The absolute folder of a gallery word ("Extern", "externadd_En",
// "Mycustom", "Picture", ...) in this installation: the first of its
// candidate folders that exists, else the first candidate. Custom galleries
// and the picture store live in the work folder, before the program folder.
QString galleryRoot(const QString& word);

// The custom galleries the user's imports go to (in the work folder).
QString customRoot();

// True when `file` is a regular file, no larger than the limit, whose
// canonical path lies below one of the gallery, custom or picture folders.
bool isAcceptedFile(const QString& file);

} // namespace GalleryPaths
