/*
 * Puts bytes on disk and turns a failed write into a system error number and readable words. Whole
 * files go through replace, which copy also uses, while append hands its opened file to writeAll.
 * Both routes ask the failure hook first, then loop in writeEvery, and report errors through
 * failed. The hook is the state they share, guarded by a mutex.
 */
#include "base/filewrite.h"

#include "base/uilanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <cerrno>

namespace FileWrite {

namespace {

QMutex hookLock;
FailureHook failureHook;

// The hook runs with the lock held, and QMutex is not recursive: a hook that calls setFailureHook
// or writes through this namespace would deadlock.
int injected(Site site, const QString& path)
{
    QMutexLocker locker(&hookLock);
    return failureHook ? failureHook(site, path) : 0;
}

// Returns false in every case, so a caller can record the error and return in one statement.
bool failed(Failure* failure, const QString& path, int error, bool atOpen = false)
{
    if (failure) {
        failure->path = path;
        failure->atOpen = atOpen;
        // Qt reports a short write on a full disk without an error: the
        // system's number is the one thing that names the cause.
        failure->error = error != 0 ? error : EIO;
    }
    return false;
}

// Writes every byte; the system's error number of the first failure.
int writeEvery(QFileDevice& file, const char* data, qint64 length)
{
    // One write may take only part of the data: of 10 bytes with 4 taken, the next pass offers the
    // remaining 6. A length of 0 succeeds without a write.
    while (length > 0) {
        errno = 0;
        const qint64 written = file.write(data, length);
        // Zero counts as a failure too, since a write that makes no progress would keep the loop
        // going forever.
        if (written <= 0)
            return errno != 0 ? errno : EIO;
        data += written;
        length -= written;
    }
    return 0;
}

} // namespace

bool replace(Site site, const QString& path, const QByteArray& bytes, Failure* failure)
{
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, so a full disk shows in the write call itself, while errno still belongs to it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(failure, path, errno, true);
    int error = injected(site, path);
    if (error == 0)
        error = writeEvery(file, bytes.constData(), bytes.size());
    if (error != 0) {
        // Discards the temporary file, leaving the one at path untouched.
        file.cancelWriting();
        return failed(failure, path, error);
    }
    errno = 0;
    if (!file.commit())
        return failed(failure, path, errno);
    return true;
}

bool append(Site site, const QString& path, const QByteArray& bytes, Failure* failure)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return failed(failure, path, errno, true);
    return writeAll(site, file, bytes.constData(), bytes.size(), failure);
}

bool writeAll(Site site, QFileDevice& file, const char* data, qint64 length, Failure* failure)
{
    int error = injected(site, file.fileName());
    // writeEvery would skip its loop on a negative length and report success.
    if (error == 0 && length < 0)
        error = EINVAL;
    if (error == 0)
        error = writeEvery(file, data, length);
    return error == 0 || failed(failure, file.fileName(), error);
}

bool copy(Site site, const QString& from, const QString& to, Failure* failure)
{
    QFile source(from);
    errno = 0;
    if (!source.open(QIODevice::ReadOnly))
        return failed(failure, from, errno);
    const QByteArray bytes = source.readAll();
    // Checked here because replace would overwrite an existing file.
    if (QFileInfo::exists(to))
        return failed(failure, to, EEXIST);
    return replace(site, to, bytes, failure);
}

QString reason(int error)
{
    return reason(error, bEnglishUi != 0);
}

QString reason(int error, bool english)
{
    const auto pick
        = [english](const char* en, const char* zh) { return UiLanguage::pick(english, en, zh); };
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return pick("no space is left on the disk", "磁盘空间已满");
    case EROFS:
        return pick("the disk is read-only", "磁盘为只读");
    case EACCES:
    case EPERM:
        return pick("permission denied: the folder or the file may not be written",
            "没有权限：该文件夹或文件不可写入");
    case EFBIG:
        return pick("the file is too large for the disk", "文件超出磁盘允许的大小");
    case ENOENT:
    case ENOTDIR:
        return pick("the folder does not exist", "文件夹不存在");
    case EISDIR:
        return pick("a folder of that name is in the way", "存在同名文件夹");
    case EEXIST:
        return pick("a file of that name is already there", "同名文件已存在");
    default:
        // EIO, which failed() records when errno was 0, is worded here.
        return qt_error_string(error);
    }
}

QString describe(const Failure& failure)
{
    return QDir::toNativeSeparators(QFileInfo(failure.path).absoluteFilePath())
        + QStringLiteral(": ") + reason(failure.error);
}

void setFailureHook(FailureHook hook)
{
    QMutexLocker locker(&hookLock);
    failureHook = std::move(hook);
}

} // namespace FileWrite
