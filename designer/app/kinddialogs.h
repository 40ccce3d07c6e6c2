#pragma once

#include "app/mainwindow.h"

// The property dialog of a control kind and of a shape: the kind's
// registration (items/controlkind.h) first, else MainWindow::propertyDialogs().
MainWindow::PropertyDialogs::Runner controlDialog(int kind);
MainWindow::PropertyDialogs::Runner shapeDialog(const QGraphicsItem* item);
