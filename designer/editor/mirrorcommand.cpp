/*
 * Flips the item picked at construction with the same mirrorItem() call in redo() and undo(), then
 * presents the scene.
 */
#include "editor/mirrorcommand.h"

#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

mirrorCommand::mirrorCommand(ZudDrawScene* scene, int direction, bool done)
    : m_scene(scene)
    , m_direction(direction)
    , m_done(done)
{
    // The mirror acts on the one selected item; it is still selected at the push.
    if (scene)
        m_item = scene->singleSelectedItem();
}

void mirrorCommand::redo()
{
    if (m_scene.gone())
        return;
    if (m_done) {
        // QUndoStack::push() calls redo() at once. If the item was flipped beforehand, that first
        // call must not flip it back; clearing the flag lets later redos mirror.
        m_done = false;
        if (editorHost())
            editorHost()->setProjectModified();
        return;
    }
    ZudDrawScene::mirrorItem(m_item, m_direction);
    CommandSupport::present(m_scene, true, true);
}

void mirrorCommand::undo()
{
    if (m_scene.gone())
        return;
    ZudDrawScene::mirrorItem(m_item, m_direction);
    CommandSupport::present(m_scene, true, false);
}
