#include "transfer/uploadimage.h"

#include "base/filewrite.h"
#include "base/projectstream.h"

#include <QDataStream>
#include <QtEndian>

namespace UploadImage {

Result unpack(const QByteArray& image, QByteArray& project)
{
    project.clear();
    if (image.size() < 5)
        return Result::Damaged;
    // The declared size comes first: refuse before anything is allocated.
    const quint32 declared = qFromBigEndian<quint32>(image.constData());
    if (qint64(declared) > kMaxProject)
        return Result::TooLarge;
    QByteArray bytes = qUncompress(image);
    if (bytes.isEmpty() || bytes.size() != qint64(declared))
        return Result::Damaged;
    if (!looksLikeProject(bytes))
        return Result::NotAProject;
    project = bytes;
    return Result::Ok;
}

bool looksLikeProject(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(ProjectStream::kVersion);
    QString header;
    qint32 version = 0;
    in >> header >> version;
    return in.status() == QDataStream::Ok
        && (header == QLatin1String("VorlaneStudio-V1.0.2")
            || header == QLatin1String("VorlaneStudio-V1.0.0"))
        && version > 0 && version <= ProjectStream::kCurrentFormatVersion;
}

bool writeProject(const QString& path, const QByteArray& project, QString* error)
{
    FileWrite::Failure failure;
    if (!FileWrite::replace(FileWrite::Site::UploadedProject, path, project, &failure)) {
        if (error)
            *error = FileWrite::describe(failure);
        return false;
    }
    return true;
}

} // namespace UploadImage
