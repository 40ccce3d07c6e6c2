/*
 * Takes cut items out of their scene and puts the same objects back on undo. The constructor keeps
 * the items that are not editor-only and holds each through ItemCustody until the destructor
 * releases it, so they outlive their time outside the scene. QUndoStack calls redo() on push, and
 * m_alreadyDone lets that first call skip a removal that has already been made.
 */
#include "editor/cutitemcommand.h"

#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/itemcustody.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

cutItemCommand::cutItemCommand(
    ZudDrawScene* scene, const QList<QGraphicsItem*>& items, bool alreadyDone)
    : m_scene(scene)
    , m_alreadyDone(alreadyDone)
{
    for (QGraphicsItem* item : items) {
        if (!CommandSupport::isEditorOnly(item))
            m_items.append(item);
    }
    for (QGraphicsItem* item : std::as_const(m_items))
        ItemCustody::hold(item);
}

cutItemCommand::~cutItemCommand()
{
    // What is then in no scene goes with the last command that holds it.
    for (QGraphicsItem* item : std::as_const(m_items))
        ItemCustody::release(item);
}

void cutItemCommand::redo()
{
    if (m_scene.gone())
        return;
    // Used up by the first redo; a later redo, after an undo, has to remove the items itself.
    if (m_alreadyDone) {
        m_alreadyDone = false;
    } else if (m_scene) {
        CommandSupport::takeOutItems(m_scene, m_items);
        m_scene->update(QRectF());
    }
    if (editorHost())
        editorHost()->updatePreview();
    CommandSupport::present(m_scene, false, true);
}

void cutItemCommand::undo()
{
    if (m_scene.gone())
        return;
    if (!m_scene)
        return;
    // The cut items come back selected; a locked one stays locked.
    m_scene->clearSelection();
    for (QGraphicsItem* item : std::as_const(m_items)) {
        // The item keeps its own zValue while it is out, so it returns at its old depth.
        m_scene->addSceneItem(item, item->zValue());
        CommandSupport::addItemHandles(m_scene, item);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
        CommandSupport::addTreeNodes(item);
    }
    if (editorHost()) {
        editorHost()->updateScreenTree();
        editorHost()->updatePreview();
    }
    m_scene->update(QRectF());
    CommandSupport::present(m_scene, false, true);
}
