#pragma once

#include "app/mainwindow.h"

// The property dialog of a control kind: a runner of MainWindow::propertyDialogs()
// first (a stand-in), else the kind's registration (items/controlkind.h). A
// shape's: its registration first, else the table.
MainWindow::PropertyDialogs::Runner controlDialog(int kind);
MainWindow::PropertyDialogs::Runner shapeDialog(const QGraphicsItem* item);
