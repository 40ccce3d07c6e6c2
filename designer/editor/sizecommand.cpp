/*
 * Makes a finished resize undoable. The constructor reads the new geometry from the item itself,
 * so it must run after the resize; redo and undo then share apply.
 */
#include "editor/sizecommand.h"

#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

SizeCommand::SizeCommand(ZudDrawScene* scene, QGraphicsItem* item, const QSizeF& oldSize,
    const QPointF& oldTopLeft, const ItemRecord& before)
    : m_item(item)
    , m_oldSize(oldSize)
    , m_oldTopLeft(oldTopLeft)
    , m_scene(scene)
{
    if (item) {
        m_newSize = item->boundingRect().size();
        m_newTopLeft = item->sceneBoundingRect().topLeft();
    }
    // A record of another item is ignored, and apply then works from size and position.
    if (item && before.item() == item) {
        m_before = before;
        m_after = ItemRecord::of(item);
    }
}

void SizeCommand::apply(const QSizeF& size, const QPointF& topLeft, const ItemRecord& record)
{
    if (m_item && !(record.isValid() && record.restore()))
        CommandSupport::applyGeometry(m_item, size, topLeft);
    CommandSupport::present(m_scene, true, true);
}

void SizeCommand::redo()
{
    // A scene deletes its items with it, so m_item must not be touched once the scene is gone.
    if (m_scene.gone())
        return;
    apply(m_newSize, m_newTopLeft, m_after);
}

void SizeCommand::undo()
{
    if (m_scene.gone())
        return;
    apply(m_oldSize, m_oldTopLeft, m_before);
}
