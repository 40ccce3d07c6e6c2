#include "editor/modifyitemcommand.h"

#include "editor/commandsupport.h"
#include "editor/itemcustody.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>
#include <QUndoStack>

ModifyItemCommand::ModifyItemCommand(
    QGraphicsItem* oldItem, QGraphicsItem* newItem, ZudDrawScene* scene, const QString&)
{
    if (!oldItem || !newItem || !scene)
        return;
    m_scene = scene;
    m_oldItem = oldItem;
    m_newItem = newItem;
    ItemCustody::hold(m_oldItem);
    ItemCustody::hold(m_newItem);
}

ModifyItemCommand::~ModifyItemCommand()
{
    // What is then in no scene goes with the last command that holds it.
    ItemCustody::release(m_oldItem);
    ItemCustody::release(m_newItem);
}

void ModifyItemCommand::exchange(QGraphicsItem* in, QGraphicsItem* out)
{
    if (!m_scene)
        return;
    // The item that comes in takes the old item's place in the stacking order.
    m_scene->addSceneItem(in, m_oldItem->zValue());
    // Among items of the same height it takes the place of the one it
    // replaces, so the screen is stored in the same order.
    if (out->scene() == m_scene && !in->parentItem() && !out->parentItem())
        in->stackBefore(out);
    m_scene->removeSceneItem(out);
    CommandSupport::addItemHandles(m_scene, in);
    in->setFlag(QGraphicsItem::ItemIsSelectable, true);
    in->setSelected(true);
    m_scene->update(QRectF());
    CommandSupport::present(m_scene, false, true);
}

void ModifyItemCommand::redo()
{
    if (m_scene.gone())
        return;
    exchange(m_newItem, m_oldItem);
}

void ModifyItemCommand::undo()
{
    if (m_scene.gone())
        return;
    exchange(m_oldItem, m_newItem);
}

void replaceItemUndoable(
    QGraphicsItem* oldItem, QGraphicsItem* newItem, ZudDrawScene* scene, QUndoStack* stack)
{
    if (!oldItem || !newItem || !scene || !stack)
        return;
    const QPointF at = oldItem->pos();
    scene->removeSceneItem(oldItem);
    stack->push(new ModifyItemCommand(oldItem, newItem, scene, QString()));
    newItem->setPos(at);
}
