#include "transfer/projectrestore.h"

#include "base/filewrite.h"
#include "base/projectstream.h"
#include "transfer/uploadimage.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

bool writeWhole(const QString& path, const QByteArray& bytes, FileWrite::Failure* failure = nullptr)
{
    return FileWrite::replace(FileWrite::Site::UploadedProject, path, bytes, failure);
}

// The file name an entry may be written under: the last part of a relative
// path without "..". Empty for a name that is refused.
QString entryFileName(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char(':')))
        return QString();
    const QStringList parts = name.split(QLatin1Char('/'));
    if (parts.contains(QStringLiteral("..")))
        return QString();
    const QString last = parts.last();
    return last.isEmpty() || last == QLatin1String(".") ? QString() : last;
}

} // namespace

ProjectRestore::Result ProjectRestore::run(const QString& uploadFile, const QString& projectFile,
    const QString& pictureFolder, bool english, const std::function<void(int)>& progress)
{
    auto tr = [english](
                  const char* en, const char* zh) { return QString::fromUtf8(english ? en : zh); };
    auto report = [&progress](int v) {
        if (progress)
            progress(v);
    };
    Result r;
    report(0);
    QFile in(uploadFile);
    if (!in.open(QIODevice::ReadOnly)) {
        r.error = tr("The upload file cannot be read: %1", "无法读取上载文件：%1")
                      .arg(in.errorString());
        return r;
    }
    const QByteArray packed = in.readAll();
    in.close();
    const auto notUpload = [&]() {
        r.error = tr("The file is not an upload file of a known layout; nothing was written",
            "该文件不是可识别的上载文件，未写入任何文件");
        return r;
    };
    if (packed.size() < 5)
        return notUpload();
    QByteArray data;
    if (UploadImage::unpack(packed, data) == UploadImage::Result::Ok) {
        // The current layout: the compressed project file itself.
        FileWrite::Failure failure;
        if (!writeWhole(projectFile, data, &failure)) {
            r.error = tr("The project file could not be written", "工程文件写入失败")
                + QStringLiteral(" (") + FileWrite::describe(failure) + QLatin1Char(')');
            return r;
        }
        r.ok = r.projectWritten = true;
        report(100);
        return r;
    }
    if (qint64(qFromBigEndian<quint32>(packed.constData())) > UploadImage::kMaxProject)
        return notUpload();
    data = qUncompress(packed);
    if (data.isEmpty())
        return notUpload();

    QDataStream s(data);
    s.setVersion(ProjectStream::kVersion);
    QString start, end, folder;
    QByteArray project;
    s >> start;
    if (s.status() != QDataStream::Ok
        || (!start.isEmpty() && start != QLatin1String("begin save project")))
        return notUpload();
    if (!start.isEmpty()) {
        s >> project >> end;
        if (s.status() != QDataStream::Ok || end != QLatin1String("end save project")
            || !UploadImage::looksLikeProject(project))
            return notUpload();
    } else {
        s >> end;
    }
    qint32 count = 0;
    s >> folder >> count;
    if (s.status() != QDataStream::Ok || count < 0)
        return notUpload();

    // Everything that is read is checked; now the files.
    const QDir pictures(pictureFolder);
    if (count > 0 && !pictures.exists() && !QDir().mkpath(pictureFolder)) {
        r.error = tr("The folder %1 cannot be created", "无法创建文件夹 %1")
                      .arg(QDir::toNativeSeparators(pictureFolder));
        return r;
    }
    if (!project.isEmpty()) {
        FileWrite::Failure failure;
        if (!writeWhole(projectFile, project, &failure)) {
            r.error = tr("The project file could not be written", "工程文件写入失败")
                + QStringLiteral(" (") + FileWrite::describe(failure) + QLatin1Char(')');
            return r;
        }
        r.projectWritten = true;
    }
    const int entries = qMin(count, kMaxEntries);
    r.refused += count - entries;
    const int step = entries > 0 ? 90 / entries : 0;
    qint64 total = 0;
    for (int i = 0; i < entries; ++i) {
        QString name;
        s >> name;
        if (s.status() != QDataStream::Ok)
            break;
        if (!name.isEmpty()) {
            // Only the size is read first, so that a huge entry is never allocated.
            quint32 size = 0;
            s >> size;
            if (s.status() != QDataStream::Ok)
                break;
            if (size == 0xFFFFFFFFu)
                size = 0;
            const bool fits = qint64(size) <= kMaxEntryBytes && total + size <= kMaxTotalBytes
                && qint64(size) <= s.device()->bytesAvailable();
            if (!fits) {
                ++r.refused;
                break;
            }
            QByteArray content(int(size), '\0');
            if (size && s.readRawData(content.data(), int(size)) != int(size))
                break;
            total += size;
            const QString file = entryFileName(name);
            if (!file.isEmpty() && writeWhole(pictures.filePath(file), content))
                ++r.pictures;
            else
                ++r.refused;
        }
        report(step * i);
    }
    r.ok = true;
    report(100);
    return r;
}
