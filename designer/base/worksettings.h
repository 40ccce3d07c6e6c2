#pragma once

#include <QString>

// The designer's own settings: INI files under the work folder, kept
// beside everything else it writes there, under the organisation and
// application names Qt would file them by. Designers that share a work
// folder share them; nothing else does.
namespace WorkSettings {

// The recent-file list under the key "recentFileList": organisation
// "PanelWeft", application "recent pro files".
QString recentFilesPath();
// The Save As folder under the key "recentFileList": organisation
// "recentFileList", no application name.
QString saveAsFolderPath();

} // namespace WorkSettings
