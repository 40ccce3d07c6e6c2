#pragma once

#include <QByteArray>
#include <QString>

// The project image that a panel returns on upload: Qt's compressed form of
// a project file. Its checks run before anything is written.
namespace UploadImage {

// Largest project that an upload unpacks (the size of the designer's large
// work buffer).
constexpr qint64 kMaxProject = 65539000;

enum class Result { Ok, Damaged, NotAProject, TooLarge, WriteFailed };

// Unpacks the image; Damaged, TooLarge or NotAProject leave `project` empty.
Result unpack(const QByteArray& image, QByteArray& project);
// Whether the bytes start like a project file of this designer.
bool looksLikeProject(const QByteArray& bytes);
// Writes through a temporary file and a rename: an old file stays whole
// until the new one is complete.
bool writeProject(const QString& path, const QByteArray& project, QString* error = nullptr);

} // namespace UploadImage
