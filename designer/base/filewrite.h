#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QFileDevice;

// The one way the designer puts a file on disk. A whole file is written
// beside the old one and put in its place only once every byte went down,
// so a failed write keeps the old file; a part appended to a file built in
// steps is written in full or the write fails. A failure keeps the system's
// reason (a full or read-only disk, a folder the user may not write), which
// the messages name in the user's words.
namespace FileWrite {

// Every kind of file the designer writes. The stores walk runs each onto a
// full and a read-only disk.
enum class Site {
    ProjectFile, // the project, by Save and Save As
    ProjectBackup, // the copy of an older project file made when it is opened
    CompileFile, // a file of the compile folder
    CompilePackage, // the archive of the compiled project that a download sends
    KeyboardFile, // the custom keyboards' export
    AddressCsv, // the address use list's export
    RecipeCsv, // a recipe's export
    TextCsv, // the text list's export
    MacroText, // a macro's code, exported
    MacroVariables, // the variable table exported beside a macro's code
    GalleryLayout, // the layout file of a custom picture gallery
    GalleryPicture, // a picture added to a custom gallery
    LanguageSetting, // language.ini in the work folder
    UploadedProject, // a project taken from a panel, written where the user chose
    PanelFolder, // the compiled files exported to a folder for a panel (a USB disk)
};
constexpr int kSiteCount = int(Site::PanelFolder) + 1;

// The file and why it could not be written.
struct Failure
{
    QString path;
    int error = 0; // the system's error number
    bool atOpen = false; // the file could not even be made
};

// Writes `bytes` as the whole file at `path`. On failure the old file stays
// as it was and `failure`, when given, says why.
bool replace(Site site, const QString& path, const QByteArray& bytes, Failure* failure = nullptr);
// Appends `bytes` to the file at `path`, which is made when it is not there.
bool append(Site site, const QString& path, const QByteArray& bytes, Failure* failure = nullptr);
// Writes to a file the caller keeps open (opened unbuffered), all of it.
bool writeAll(Site site, QFileDevice& file, const char* data, qint64 length, Failure* failure);
// Copies a file whole to `to`, which must not be there yet.
bool copy(Site site, const QString& from, const QString& to, Failure* failure = nullptr);

// The reason in the interface language ("no space is left on the disk",
// "the disk is read-only", ...), else the system's own text.
QString reason(int error);
// The same in the given language (a compile has its own).
QString reason(int error, bool english);
// The file in the system's form and the reason: "/home/u/a.pnw: ...".
QString describe(const Failure& failure);

// For tests: each write of a site fails with the error number the hook
// gives for it (0: it goes ahead), as on a full or read-only disk; the old
// file stays. An empty hook ends this.
using FailureHook = std::function<int(Site site, const QString& path)>;
void setFailureHook(FailureHook hook);

} // namespace FileWrite
