#include "editor/groupcommand.h"

#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/itemcustody.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"

groupCommand::groupCommand(ZudDrawScene* scene)
    : m_scene(scene)
{
    if (!scene)
        return;
    const auto selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (CommandSupport::isEditorOnly(item) || item->parentItem())
            continue;
        m_items.append(item);
        m_zValues.append(item->zValue());
        m_movable.append(bool(item->flags() & QGraphicsItem::ItemIsMovable));
    }
    m_group = new QItemGroup;
    m_group->setData(ItemIds::CodeKey, int(ItemIds::RoleUserGroup));
    for (QGraphicsItem* item : std::as_const(m_items))
        ItemCustody::hold(item);
    ItemCustody::hold(m_group);
}

groupCommand::~groupCommand()
{
    // What is then in no scene goes with the last command that holds it.
    for (QGraphicsItem* item : std::as_const(m_items))
        ItemCustody::release(item);
    ItemCustody::release(m_group);
}

void groupCommand::redo()
{
    if (m_scene.gone())
        return;
    if (!m_scene || !m_group)
        return;
    // Fewer than two items make no group.
    if (m_items.size() < 2) {
        if (editorHost())
            editorHost()->setProjectModified();
        return;
    }
    m_scene->clearSelection();
    for (QGraphicsItem* item : std::as_const(m_items))
        m_scene->removeSceneItem(item);
    m_scene->addSceneItem(m_group, m_groupZ);
    m_groupZ = m_group->zValue();
    // After an undo the group keeps its handle squares out of the scene;
    // they come back with it, or the scene never deletes them.
    CommandSupport::addItemHandles(m_scene, m_group);
    for (QGraphicsItem* item : std::as_const(m_items)) {
        item->setSelected(false);
        CommandSupport::dropItemHandles(item);
        m_group->addToGroup(item);
    }
    // A group of which a member is locked is locked too.
    m_group->setFlag(QGraphicsItem::ItemIsMovable, !m_movable.contains(false));
    m_group->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_group->setSelected(true);
    m_scene->updateSelectionHandles(false);
    CommandSupport::present(m_scene, true, true);
    // The selected group can be ungrouped at once.
    if (editorHost())
        editorHost()->itemClicked();
}

void groupCommand::undo()
{
    if (m_scene.gone())
        return;
    if (!m_scene || !m_group)
        return;
    if (m_items.size() >= 2) {
        m_group->setSelected(false);
        for (QGraphicsItem* item : std::as_const(m_items))
            m_group->removeFromGroup(item);
        m_scene->removeSceneItem(m_group);
        for (int i = 0; i < m_items.size(); ++i) {
            QGraphicsItem* item = m_items.at(i);
            m_scene->addSceneItem(item, m_zValues.at(i));
            CommandSupport::addItemHandles(m_scene, item);
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setFlag(QGraphicsItem::ItemIsMovable, m_movable.value(i, true));
            item->setSelected(true);
        }
        m_scene->updateSelectionHandles(false);
    }
    CommandSupport::present(m_scene, true, true);
}
