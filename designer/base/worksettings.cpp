/*
 * Names the settings files by resolving fixed relative names through AppPaths::workFile(), without
 * opening them.
 */
#include "base/worksettings.h"

#include "base/apppaths.h"

namespace WorkSettings {

QString recentFilesPath()
{
    return AppPaths::workFile(QStringLiteral("PanelWeft/recent pro files.ini"));
}

QString saveAsFolderPath()
{
    return AppPaths::workFile(QStringLiteral("recentFileList.ini"));
}

} // namespace WorkSettings
