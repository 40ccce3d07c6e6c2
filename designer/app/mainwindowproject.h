#pragma once

#include "document/projectdocument.h"
#include "document/projectsession.h"

#include <QString>

class MainWindow;
struct ProtocolInfo;
struct SerialDriverCatalogue;

// State of the project commands that the main window keeps besides its
// records: whether the project changed, which file it came from, and the
// transient flags of an open.
struct ProjectCommandState
{
    bool bModified = false;
    bool bOpenedFile = false;
    QString sOpenedFile;
    bool bRecentRequest = false;
    QString sRecentPath;
    bool bFromRecent = false;
    QString sLastOpenFolder;
    bool bDialog = false;
    bool bOpenComplete = false;
    bool bPreview = false;
};

// The main window's project document and the steps its project commands
// share with the new project dialog.
namespace ProjectCommands {

ProjectCommandState& state(MainWindow& window);

// Enables or disables the main window's action of that object name.
void setActionEnabled(MainWindow& window, const char* name, bool enabled);

// Done of the new project dialog: the window takes the new project for
// editing and gets its first screen.
void startEditing(MainWindow& window, const QString& firstScreen);
// After a new or opened project: the message pane hidden, the tool box shown,
// their View entries checked to match.
void showEditingDocks(MainWindow& window);
// Makes the start-up logo scene from the project settings.
ZudDrawScene* makeLogoScene(MainWindow& window);

// The first protocol of a new project from the texts the dialog left.
ProtocolInfo firstProtocol(const QString& name, const QString& makerText, const QString& driver,
    const SerialDriverCatalogue& catalogue);
// A port's serial settings from the driver of its first protocol.
void applyDriverDefaultsToPort(MainWindow& window, int port);

// A project file's path: the path itself when it ends in ".pnw" (in any
// case, as a file copied from elsewhere may), else the path with ".pnw".
QString withProjectSuffix(const QString& path);
// The file that the first save of a new project writes: the project name in
// its folder, with the suffix as above.
QString projectFilePath(const QString& folder, const QString& projectName);

// The recent-file list: stored entries, and the list after adding a path.
QStringList recentFiles();
QStringList withRecentFile(QStringList list, const QString& path);
QString normalisedPath(const QString& path);

} // namespace ProjectCommands
