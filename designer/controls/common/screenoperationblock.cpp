/*
 * Ties the operation number of a switch or button to the scenes it can name. The operation selects
 * a scene kind, the kind filters the editor host's scene list, and positions refer to that whole
 * list, not the filtered one. Without an editor host the lists are empty and the position is -1.
 */
#include "controls/common/screenoperationblock.h"

#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "editor/zuddrawscene.h"

#include <QComboBox>

namespace ScreenOperationBlock {

void fillOperations(QComboBox* operations, const FormTools::FormText& form)
{
    FormTools::fill(
        operations, form({ "跳转到指定画面", "返回上一个画面", "打开窗口", "关闭窗口" }));
}

void showScenesFor(int operation, QComboBox* scenes, QWidget* caption)
{
    const bool named = operation != 1 && operation != 3;
    if (caption)
        caption->setVisible(named);
    scenes->setVisible(named);
    if (operation == 0 || operation == 2) {
        scenes->clear();
        // Operation 0 lists scenes of kind 0, operation 2 those of kind 1.
        scenes->addItems(sceneNames(operation == 0 ? 0 : 1));
    }
}

QStringList sceneNames(int kind)
{
    QStringList names;
    if (!editorHost())
        return names;
    for (const ZudDrawScene* scene : editorHost()->scenes()) {
        if (scene && scene->m_sceneKind == kind)
            names.append(scene->m_name);
    }
    return names;
}

QStringList allSceneNames()
{
    QStringList names;
    if (!editorHost())
        return names;
    // A null scene still takes an empty entry, so index i here matches index i in the project's
    // list.
    for (const ZudDrawScene* scene : editorHost()->scenes())
        names.append(scene ? scene->m_name : QString());
    return names;
}

int scenePosition(const QString& name)
{
    if (!editorHost())
        return -1;
    const auto& scenes = editorHost()->scenes();
    for (int i = 0; i < scenes.size(); ++i) {
        if (scenes.at(i) && scenes.at(i)->m_name == name)
            return i;
    }
    return -1;
}

QList<SceneReference> references(int operation, QString* name, qint32* position)
{
    if (operation != 0 && operation != 2)
        return {};
    SceneReference r;
    // The reference keeps the caller's pointers rather than copies, so both targets must outlive
    // it.
    r.name = name;
    r.position = position;
    r.target = operation == 0 ? SceneReference::Target::Screen : SceneReference::Target::Window;
    return { r };
}

} // namespace ScreenOperationBlock
