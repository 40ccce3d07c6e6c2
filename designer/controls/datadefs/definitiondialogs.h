#pragma once

#include "controls/datadefs/definitionproject.h"

#include <QVector>

class ProjectSettings;
class QWidget;
class ZudDrawScene;

// Runs the definition dialogs on the open project, for the project tree.
namespace DefinitionDialogs {

// The project as the dialogs read it.
DefinitionProject projectOf(SystemParameters* system, const ProjectSettings* settings,
    const QVector<ZudDrawScene*>& scenes, const PanelModelInfo& model);

// The bit alarm, condition alarm and data transfer dialogs on the records
// of `project.system`; true when accepted.
bool editBitAlarms(QWidget* parent, const DefinitionProject& project);
bool editCondAlarms(QWidget* parent, const DefinitionProject& project);
bool editDataTransfers(QWidget* parent, const DefinitionProject& project);

} // namespace DefinitionDialogs
