#pragma once

#include "base/filewrite.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QLockFile;

// The compile folder under the workspace and the one writer of its files.
//
// Every compile file goes through writeFile(): it replaces or appends and
// succeeds only when every byte reached the disk. The first failure is kept
// (lastError) so that the compile can fail with a message naming the file.
// The folder is private to the user (0700); another designer instance that
// compiles into the same workspace is kept out by a lock file beside it.
class CompileFolder
{
public:
    // root: the workspace folder; "compile", "Fonts" and "resource" live in it.
    explicit CompileFolder(const QString& root);
    ~CompileFolder();
    CompileFolder(const CompileFolder&) = delete;
    CompileFolder& operator=(const CompileFolder&) = delete;

    QString root() const { return m_root; }
    QString compileDir() const;
    // The "script" folder: the compile's macro build leaves one "<name>.bin"
    // per script here and the macro files read them back from here.
    QString scriptDir() const;
    // Absolute path of a compile file; accepts "compile/X.dat", "compile\X.dat" or "X.dat".
    QString path(const QString& name) const;

    // Creates "compile" (mode 0700); false when it cannot be made.
    bool ensure();
    // Removes every file below "compile", "Fonts" and "resource"; folders stay.
    void clearAll();

    // Replaces (rewrite) or extends a compile file. Never creates folders.
    bool writeFile(const QString& name, const QByteArray& data, bool rewrite);
    bool writeFile(const QString& name, const char* data, qint64 length, bool rewrite);
    QString lastError() const { return m_lastError; }
    // The first failed write: its file and why.
    FileWrite::Failure lastFailure() const { return m_failure; }
    bool failed() const { return !m_lastError.isEmpty(); }
    void clearError()
    {
        m_lastError.clear();
        m_failure = {};
    }

    // The "compile folder in use" lock of the workspace. tryLock() fails when
    // a live process holds it; a stale lock of a dead process is taken over.
    bool tryLock();
    void unlock();
    bool isLocked() const;

private:
    QString m_root;
    QString m_lastError;
    FileWrite::Failure m_failure;
    std::unique_ptr<QLockFile> m_lock;
};

// Removes every file below a folder (or the file itself); folders stay.
// Files that cannot be removed are left alone.
void clearFolderFiles(const QString& path);
