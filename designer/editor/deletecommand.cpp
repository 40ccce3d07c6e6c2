#include "editor/deletecommand.h"

#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/itemcustody.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"

#include <QGraphicsItem>

DeleteCommand::DeleteCommand(ZudDrawScene* scene, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    if (!scene)
        return;
    m_scene = scene;
    const auto selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        // The drag frame belongs to the scene's mouse handling, not to the screen.
        if (!CommandSupport::isEditorOnly(item))
            m_items.append(item);
    }
    for (QGraphicsItem* item : std::as_const(m_items))
        scene->removeSceneItem(item);
    for (QGraphicsItem* item : std::as_const(m_items))
        ItemCustody::hold(item);
}

DeleteCommand::~DeleteCommand()
{
    // What is then in no scene goes with the last command that holds it.
    for (QGraphicsItem* item : std::as_const(m_items))
        ItemCustody::release(item);
}

void DeleteCommand::redo()
{
    if (m_scene.gone())
        return;
    if (m_scene) {
        for (QGraphicsItem* item : std::as_const(m_items))
            m_scene->removeSceneItem(item);
        m_scene->update(QRectF());
    }
    if (editorHost()) {
        editorHost()->releaseItems(m_items);
        editorHost()->updatePreview();
    }
    CommandSupport::present(m_scene, false, true);
}

void DeleteCommand::undo()
{
    if (m_scene.gone())
        return;
    if (!m_scene)
        return;
    for (QGraphicsItem* item : std::as_const(m_items)) {
        m_scene->addSceneItem(item, item->zValue());
        // A group made by grouping has a node per member; the tree and the
        // preview follow each node.
        QList<QGraphicsItem*> nodeItems { item };
        if (ItemIds::isUserGroup(item))
            nodeItems = item->childItems();
        if (editorHost()) {
            for (QGraphicsItem* nodeItem : std::as_const(nodeItems)) {
                editorHost()->addItemTreeNode(nodeItem);
                editorHost()->updateScreenTree();
                editorHost()->updatePreview();
            }
        }
        CommandSupport::addItemHandles(m_scene, item);
    }
    m_scene->update(QRectF());
    CommandSupport::present(m_scene, false, true);
}
