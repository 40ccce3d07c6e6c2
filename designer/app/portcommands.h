#pragma once

#include <QString>

class MainWindow;

// The project tree's port and protocol commands (its menus and double
// clicks call them): the port and protocol dialogs on the open project.
namespace PortCommands {

// Sets a port's serial settings from its first protocol's driver.
void applyDriverDefaultsToPort(MainWindow& w, int position);
// The port dialog for the named port.
void openLink(MainWindow& w, const QString& name);
// openLink for the tree's current entry.
void tree_Linkproperty(MainWindow& w);
// The protocol dialog for a new protocol of the tree's current port entry.
void addProtocol(MainWindow& w);
// The protocol dialog for the tree's current protocol entry.
void openCurProtocol(MainWindow& w);
// The protocol dialog for a named protocol; a rename reaches every address.
void openProtocol(MainWindow& w, const QString& portName, const QString& protocolName);
// Deletes the tree's current protocol after asking.
void delProtocol(MainWindow& w);

} // namespace PortCommands
