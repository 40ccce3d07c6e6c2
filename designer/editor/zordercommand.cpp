/*
 * Records the z value of each top-level item when the command is built, so redo only has to ask
 * the scene to move one item, while undo writes the whole recorded order back. Both directions do
 * nothing once the scene is gone.
 */
#include "editor/zordercommand.h"

#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

ZOrderCommand::ZOrderCommand(ZudDrawScene* scene, int mode)
    : m_scene(scene)
    , m_mode(mode)
{
    if (!scene)
        return;
    m_item = scene->singleSelectedItem();
    m_items = scene->topLevelItems();
    for (QGraphicsItem* item : std::as_const(m_items))
        m_zValues.append(item->zValue());
}

void ZOrderCommand::redo()
{
    if (m_scene.gone())
        return;
    if (!m_item || !m_scene) {
        if (editorHost())
            editorHost()->setProjectModified();
        return;
    }
    m_scene->moveItemZ(m_item, m_mode);
    CommandSupport::present(m_scene, false, true);
}

void ZOrderCommand::undo()
{
    if (m_scene.gone())
        return;
    if (!m_item || !m_scene) {
        if (editorHost())
            editorHost()->setProjectModified();
        return;
    }
    // Both lists were filled in the same order by the constructor, so index i pairs an item with
    // its own value.
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setZValue(m_zValues.at(i));
    m_scene->update(QRectF());
    CommandSupport::present(m_scene, false, true);
}
