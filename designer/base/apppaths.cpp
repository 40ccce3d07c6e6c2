/*
 * Derives paths from two roots that are worked out again on each call, so a changed override or
 * environment variable takes effect at once. File paths are joined to a root and cleaned without
 * being checked on disk, while the work folders pass through ensureWorkSubdir(), which creates
 * them.
 */
#include "base/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString& programDirOverride()
{
    static QString dir;
    return dir;
}

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

void AppPaths::setProgramDirOverride(const QString& dir)
{
    // An empty text has to stay empty, because cleanAbsolute() would turn it into the current
    // directory and the override would count as set.
    programDirOverride() = dir.isEmpty() ? QString() : cleanAbsolute(dir);
}

QString AppPaths::programDir()
{
    if (!programDirOverride().isEmpty())
        return programDirOverride();
    // Tests run from their own build folders and point at the staged program folder.
    const QString fromEnv = qEnvironmentVariable("PANELWEFT_PROGRAM_DIR");
    if (!fromEnv.isEmpty())
        return cleanAbsolute(fromEnv);
    // applicationDirPath() needs an application object; before there is one, the current directory
    // stands in.
    if (QCoreApplication::instance())
        return cleanAbsolute(QCoreApplication::applicationDirPath());
    return cleanAbsolute(QDir::currentPath());
}

QString AppPaths::workDir()
{
    const QString fromEnv = qEnvironmentVariable("PANELWEFT_HOME");
    if (!fromEnv.isEmpty())
        return cleanAbsolute(fromEnv);
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::home().filePath(QStringLiteral(".local/share"));
    return cleanAbsolute(QDir(dataHome).filePath(QStringLiteral("PanelWeft")));
}

QString AppPaths::programFile(const QString& relative)
{
    // filePath() returns an absolute argument unchanged, so only a relative one lands under the
    // root.
    return QDir::cleanPath(QDir(programDir()).filePath(relative));
}

QString AppPaths::workFile(const QString& relative)
{
    return QDir::cleanPath(QDir(workDir()).filePath(relative));
}

QString AppPaths::ensureWorkSubdir(const QString& relative)
{
    const QString path = workFile(relative);
    // mkpath() also creates missing parents and succeeds when the folder already exists.
    if (!QDir().mkpath(path))
        return QString();
    return path;
}

QString AppPaths::compileDir()
{
    return ensureWorkSubdir(QStringLiteral("compile"));
}

QString AppPaths::resourceDir()
{
    return ensureWorkSubdir(QStringLiteral("resource"));
}

QString AppPaths::scriptDir()
{
    return ensureWorkSubdir(QStringLiteral("script"));
}

QString AppPaths::scriptKitDir()
{
    return programFile(QStringLiteral("script"));
}
