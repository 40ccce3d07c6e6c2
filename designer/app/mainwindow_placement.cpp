// Control placement: the palette's create commands (app/controlpalette.h) run
// the create command of their kind in the editor controller, which places
// the control at the next click.
#include "app/mainwindow.h"

#include "app/buildcontroller.h"
#include "app/editorcontroller.h"

bool MainWindow::isCompiling() const
{
    return m_build->isCompiling();
}

void MainWindow::AddItemToScene()
{
    m_editor->placePendingItem();
}
