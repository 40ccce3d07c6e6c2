#pragma once

#include "controls/datadefs/definitionproject.h"

#include <QVector>
#include <functional>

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

// Makes the tree's recipe and data-log entries open their dialogs; `project`
// answers the open project at each use.
void installTreeDialogs(std::function<DefinitionProject()> project);

} // namespace DefinitionDialogs
