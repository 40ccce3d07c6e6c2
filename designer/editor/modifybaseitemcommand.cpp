#include "editor/modifybaseitemcommand.h"

#include "editor/commandsupport.h"
#include "editor/itemcustody.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

ModifyBaseItemCommand::ModifyBaseItemCommand(
    ZudDrawScene* scene, QGraphicsItem* oldItem, QGraphicsItem* newItem)
    : m_scene(scene)
    , m_oldItem(oldItem)
    , m_newItem(newItem)
{
    if (oldItem)
        m_z = oldItem->zValue();
    ItemCustody::hold(m_oldItem);
    ItemCustody::hold(m_newItem);
}

ModifyBaseItemCommand::~ModifyBaseItemCommand()
{
    // What is then in no scene goes with the last command that holds it.
    ItemCustody::release(m_oldItem);
    ItemCustody::release(m_newItem);
}

void ModifyBaseItemCommand::exchange(QGraphicsItem* in, QGraphicsItem* out)
{
    if (!m_scene || !in || !out)
        return;
    // A locked shape stays locked through its dialog.
    in->setFlag(QGraphicsItem::ItemIsMovable, out->flags() & QGraphicsItem::ItemIsMovable);
    out->setSelected(false);
    m_scene->addSceneItem(in, m_z);
    // Among items of the same height it takes the place of the one it
    // replaces, so the screen is stored in the same order.
    if (out->scene() == m_scene && !in->parentItem() && !out->parentItem())
        in->stackBefore(out);
    m_scene->removeSceneItem(out);
    CommandSupport::addItemHandles(m_scene, in);
    in->setFlag(QGraphicsItem::ItemIsSelectable, true);
    in->setSelected(true);
    m_scene->updateSelectionHandles(false);
    CommandSupport::present(m_scene, false, true);
}

void ModifyBaseItemCommand::redo()
{
    if (m_scene.gone())
        return;
    exchange(m_newItem, m_oldItem);
}

void ModifyBaseItemCommand::undo()
{
    if (m_scene.gone())
        return;
    exchange(m_oldItem, m_newItem);
}
