#include "compiler/compilefolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>

namespace {

const QString kCompile = QStringLiteral("compile");

QString baseName(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.startsWith(kCompile + QLatin1Char('/')))
        n = n.mid(kCompile.size() + 1);
    return n;
}

} // namespace

void clearFolderFiles(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile() || info.isSymLink()) {
        QFile::remove(path);
        return;
    }
    if (!info.isDir())
        return;
    // Plain files only: hidden and system files (pipes, sockets, devices) are
    // no compile files and stay.
    QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
}

CompileFolder::CompileFolder(const QString& root)
    : m_root(QDir::cleanPath(root))
{
}

CompileFolder::~CompileFolder()
{
    unlock();
}

QString CompileFolder::compileDir() const
{
    return QDir(m_root).filePath(kCompile);
}

QString CompileFolder::scriptDir() const
{
    return QDir(m_root).filePath(QStringLiteral("script"));
}

QString CompileFolder::path(const QString& name) const
{
    return QDir(compileDir()).filePath(baseName(name));
}

bool CompileFolder::ensure()
{
    const QString dir = compileDir();
    if (!QDir().mkpath(dir)) {
        m_lastError = dir;
        return false;
    }
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

void CompileFolder::clearAll()
{
    for (const char* sub : { "compile", "Fonts", "resource" })
        clearFolderFiles(QDir(m_root).filePath(QLatin1String(sub)));
}

bool CompileFolder::writeFile(const QString& name, const QByteArray& data, bool rewrite)
{
    return writeFile(name, data.constData(), data.size(), rewrite);
}

bool CompileFolder::writeFile(const QString& name, const char* data, qint64 length, bool rewrite)
{
    const QString full = path(name);
    FileWrite::Failure failure;
    bool ok = false;
    // No folder is made here: a vanished compile folder fails the write.
    // The compile empties its folder first, so a file is rewritten in place.
    QFile file(full);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered
        | (rewrite ? QIODevice::Truncate : QIODevice::Append);
    errno = 0;
    if (length < 0)
        failure = { full, EINVAL, false };
    else if (!file.open(mode))
        failure = { full, errno != 0 ? errno : EIO, true };
    else
        ok = FileWrite::writeAll(FileWrite::Site::CompileFile, file, data, length, &failure);
    if (!ok && m_lastError.isEmpty()) {
        m_lastError = full;
        m_failure = failure;
    }
    return ok;
}

bool CompileFolder::tryLock()
{
    if (m_lock && m_lock->isLocked())
        return true;
    QDir().mkpath(m_root);
    m_lock = std::make_unique<QLockFile>(QDir(m_root).filePath(QStringLiteral("gEKip")));
    // A compile never holds the lock for long without updating the folder;
    // a lock older than an hour belongs to a crashed designer.
    m_lock->setStaleLockTime(60 * 60 * 1000);
    if (m_lock->tryLock(0))
        return true;
    m_lock.reset();
    return false;
}

void CompileFolder::unlock()
{
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

bool CompileFolder::isLocked() const
{
    return m_lock && m_lock->isLocked();
}
