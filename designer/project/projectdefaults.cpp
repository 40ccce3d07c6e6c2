#include "project/projectdefaults.h"

#include "app/apppaths.h"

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

void ProjectDefaults::setFileOverride(const QString& path)
{
    overridePath() = path;
}

QStringList ProjectDefaults::userPasswords()
{
    const QString path = overridePath().isEmpty()
        ? AppPaths::programFile(QStringLiteral("settings/project_defaults.ini"))
        : overridePath();
    if (!QFileInfo::exists(path))
        qDebug() << "project defaults missing:" << path;
    QSettings settings(path, QSettings::IniFormat);
    QStringList passwords;
    for (int level = 1; level <= 8; ++level)
        passwords.append(
            settings.value(QStringLiteral("users/password%1").arg(level)).toString());
    return passwords;
}
