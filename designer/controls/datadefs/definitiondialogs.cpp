/*
 * Gathers what the definition dialogs read of the open project and runs each dialog on its own
 * list inside the system parameters. The edit functions need a non-null system and return false
 * without opening anything when there is none, the same answer as for a cancelled dialog.
 */
#include "controls/datadefs/definitiondialogs.h"

#include "base/prompter.h"
#include "controls/datadefs/bitalarmdialog.h"
#include "controls/datadefs/condalarmdialog.h"
#include "controls/datadefs/datatransdialog.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

namespace DefinitionDialogs {

DefinitionProject projectOf(SystemParameters* system, const ProjectSettings* settings,
    const QVector<ZudDrawScene*>& scenes, const PanelModelInfo& model)
{
    // The names and the model are copied, while the system stays a pointer, so edits reach the
    // project itself. Null scenes are skipped, and without settings the language list stays empty,
    // which languageCount() still counts as one.
    DefinitionProject p;
    p.system = system;
    if (settings)
        p.languageNames = settings->languageNames;
    for (const ZudDrawScene* scene : scenes)
        if (scene)
            p.sceneNames.append(scene->m_name);
    p.model = model;
    return p;
}

bool editBitAlarms(QWidget* parent, const DefinitionProject& project)
{
    if (!project.system)
        return false;
    BitAlarmDialog dialog(parent, &project.system->bitAlarms, project);
    return Prompter::execDialog(dialog) == QDialog::Accepted;
}

bool editCondAlarms(QWidget* parent, const DefinitionProject& project)
{
    if (!project.system)
        return false;
    CondAlarmDialog dialog(parent, &project.system->condAlarms, project);
    return Prompter::execDialog(dialog) == QDialog::Accepted;
}

bool editDataTransfers(QWidget* parent, const DefinitionProject& project)
{
    if (!project.system)
        return false;
    DataTransDialog dialog(parent, &project.system->dataTransfers);
    return Prompter::execDialog(dialog) == QDialog::Accepted;
}

} // namespace DefinitionDialogs
