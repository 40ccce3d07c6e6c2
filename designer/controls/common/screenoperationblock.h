#pragma once

#include "items/controlkind.h"

#include <QStringList>

class QComboBox;
class QWidget;
namespace FormTools {
class FormText;
}

// The screen operation of a switch or a button: what a touch does to the
// screens (0 jump to a screen, 1 back to the last one, 2 open a window,
// 3 close it) and which scene it names. A dialog keeps its own widgets: the
// operation list, the scene list and the scene list's caption.
namespace ScreenOperationBlock {

// The four operations, in their order, as texts of the calling form.
void fillOperations(QComboBox* operations, const FormTools::FormText& form);
// Shows the scene list for an operation: the screens for 0, the windows
// for 2, no list (and no caption) for 1 and 3.
void showScenesFor(int operation, QComboBox* scenes, QWidget* caption);

// Names of the project's scenes of a kind (0 screen, 1 window), in list order.
QStringList sceneNames(int kind);
// Names of every scene (screens, windows, keyboards), in list order.
QStringList allSceneNames();
// Position of the first scene of that name in the project's list; -1 none.
int scenePosition(const QString& name);

// The scene an operation acts on: a screen for 0, a window for 2; the
// others name none (the list is empty).
QList<SceneReference> references(int operation, QString* name, qint32* position = nullptr);

} // namespace ScreenOperationBlock
