#include "project/projectdefaults.h"

#include "base/apppaths.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

namespace {

QString& overridePath()
{
    static QString path;
    return path;
}

} // namespace

// The file is read once and kept: new projects are made often (every open
// starts from one), the installation's defaults do not change while running.
static QStringList& cache()
{
    static QStringList passwords;
    return passwords;
}

void ProjectDefaults::setFileOverride(const QString& path)
{
    overridePath() = path;
    cache().clear();
}

QStringList ProjectDefaults::userPasswords()
{
    if (!cache().isEmpty())
        return cache();
    const QString path = overridePath().isEmpty()
        ? AppPaths::programFile(QStringLiteral("settings/project_defaults.ini"))
        : overridePath();
    if (!QFileInfo::exists(path))
        qDebug() << "project defaults missing:" << path;
    QSettings settings(path, QSettings::IniFormat);
    QStringList passwords;
    for (int level = 1; level <= 8; ++level)
        passwords.append(settings.value(QStringLiteral("users/password%1").arg(level)).toString());
    cache() = passwords;
    return passwords;
}
