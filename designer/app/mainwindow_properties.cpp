// Property editing of placed items lives in the editor controller; these are
// the window's entry points to it.
#include "app/mainwindow.h"

#include "app/editorcontroller.h"

void MainWindow::SlotItemDBClick(QGraphicsItem* item)
{
    m_editor->openItemProperties(item);
}

void MainWindow::OnOpenPropertyDlg()
{
    m_editor->openSelectionProperties();
}

void MainWindow::openSceneProperties(int sceneKind)
{
    switch (sceneKind) {
    case 0:
        newscreen_property();
        break;
    case 1:
        newswindow_property();
        break;
    case 2:
        treeKeyboard_property();
        break;
    default:
        break;
    }
}
