#pragma once

#include <QString>

// What the designer remembers between pickers and file dialogs for one run
// (never saved): the picture path chosen last anywhere, and the start folder
// of several file dialogs (ending with "/").
namespace BrowseState {

QString& libraryPicturePath();
QString& lastBrowseFolder();

// The folder of a chosen file or folder, up to and including its last "/".
QString folderOf(const QString& chosen);

} // namespace BrowseState
