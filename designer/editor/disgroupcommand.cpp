/*
 * Dissolves a group into its members on redo and rebuilds it from the same objects on undo. The
 * constructor records the group, its depth and its members while they are still joined, and holds
 * them all in ItemCustody until the destructor. Both directions leave what they brought back
 * selected, the members or the group.
 */
#include "editor/disgroupcommand.h"

#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/itemcustody.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"

#include <QGraphicsItemGroup>

disgroupCommand::disgroupCommand(ZudDrawScene* scene)
    : m_scene(scene)
{
    if (!scene)
        return;
    QGraphicsItem* item = scene->singleSelectedItem();
    // Without a single selected user group m_group stays null, and undo and redo then only call
    // present().
    if (!item || !ItemIds::isUserGroup(item))
        return;
    m_group = item;
    m_z = item->zValue();
    m_members = item->childItems();
    for (QGraphicsItem* item : std::as_const(m_members))
        ItemCustody::hold(item);
    ItemCustody::hold(m_group);
}

disgroupCommand::~disgroupCommand()
{
    // What is then in no scene goes with the last command that holds it.
    for (QGraphicsItem* item : std::as_const(m_members))
        ItemCustody::release(item);
    ItemCustody::release(m_group);
}

void disgroupCommand::redo()
{
    if (m_scene.gone())
        return;
    auto* group = dynamic_cast<QGraphicsItemGroup*>(m_group);
    if (!m_scene || !group) {
        CommandSupport::present(m_scene, false, true);
        return;
    }
    m_group->setSelected(false);
    // Members leave the group before it leaves the scene, since QGraphicsScene takes an item's
    // children out together with it.
    for (QGraphicsItem* member : std::as_const(m_members))
        group->removeFromGroup(member);
    m_scene->removeSceneItem(m_group);
    // Worked out before the loop because the loop fills m_memberZ. With three members the first
    // run compares 0 with 3 and passes -1.0, then records the depth each member got; later runs
    // compare 3 with 3 and pass those depths.
    const bool again = m_memberZ.size() == m_members.size();
    for (int i = 0; i < m_members.size(); ++i) {
        QGraphicsItem* member = m_members.at(i);
        m_scene->addSceneItem(member, again ? m_memberZ.at(i) : -1.0);
        if (!again)
            m_memberZ.append(member->zValue());
        CommandSupport::addItemHandles(m_scene, member);
        member->setFlag(QGraphicsItem::ItemIsSelectable, true);
        member->setFlag(QGraphicsItem::ItemIsMovable, true);
        member->setSelected(true);
    }
    m_scene->updateSelectionHandles(false);
    CommandSupport::present(m_scene, true, true);
}

void disgroupCommand::undo()
{
    if (m_scene.gone())
        return;
    auto* group = dynamic_cast<QGraphicsItemGroup*>(m_group);
    if (!m_scene || !group) {
        CommandSupport::present(m_scene, false, true);
        return;
    }
    // Members go out of the scene one by one, the group comes back at its recorded depth, and only
    // then are they joined to it.
    for (QGraphicsItem* member : std::as_const(m_members)) {
        member->setSelected(false);
        m_scene->removeSceneItem(member);
    }
    m_scene->addSceneItem(m_group, m_z);
    for (QGraphicsItem* member : std::as_const(m_members)) {
        CommandSupport::dropItemHandles(member);
        group->addToGroup(member);
    }
    CommandSupport::addItemHandles(m_scene, m_group);
    m_group->setSelected(true);
    m_scene->updateSelectionHandles(false);
    CommandSupport::present(m_scene, true, true);
    // The group is back, selected: it can be ungrouped again.
    if (editorHost())
        editorHost()->itemClicked();
}
