#pragma once

#include <QDataStream>
#include <QMap>
#include <QString>
#include <QStringList>

class ProjectSettings;
struct PanelModelInfo;

// What the project settings reader needs besides the stream.
struct SettingsReadContext
{
    int version = 123; // format version of the file being read
    // Panel model information, for the default start picture of old files.
    const QMap<QString, PanelModelInfo>* modelInfos = nullptr;
    // Folders from which an old file's start picture may be imported: the
    // project's own folder and the program's picture folders.
    QStringList pictureFolders;
};

// Block 4 of the project file. `version` is the format version in force.
QDataStream& writeProjectSettings(
    QDataStream& out, const ProjectSettings* settings, int version = 123);
QDataStream& readProjectSettings(
    QDataStream& in, ProjectSettings* settings, const SettingsReadContext& context);

// Renames panel model names of older projects to today's names.
void mapModelName(QString& name);
// Turns a picture file into the only entry of the start-up image list and
// returns the entry's name, or an empty text. Only files inside one of
// `allowedFolders` are taken.
QString importStartPicture(
    ProjectSettings& settings, const QString& path, const QStringList& allowedFolders);
// Builds a start-up picture record from a file; false when the file cannot be
// used (no suffix, GIF, unreadable or undecodable).
struct PicLibInfo;
bool loadPictureFile(const QString& path, PicLibInfo& picture);
// A text of n characters (at most 37) from
// "1234567890_abcdefghijklmnopqrstuvwxyz", the k-th (k > 1) from its first
// 39 - k; callers keep their own names unique.
QString makeRandomName(int n);
