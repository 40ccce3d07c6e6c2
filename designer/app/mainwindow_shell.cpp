// Builders of the window's shell that the constructor runs in order. The
// menus' code-built actions, the selector and status bars, the project and
// tool-box docks and the enabling pass fill these in.
#include "app/mainwindow.h"

void MainWindow::createEditActions() {}
void MainWindow::createSelectorBar() {}
void MainWindow::createStatusBar() {}
void MainWindow::createDocks() {}
void MainWindow::setupToolBars() {}
