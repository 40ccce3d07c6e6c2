#include "editor/movescommand.h"

#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"

#include <QGraphicsItem>

MovesCommand::MovesCommand(ZudDrawScene* scene, const QList<QGraphicsItem*>& items,
    const QList<QPointF>& oldPositions, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    if (!scene)
        return;
    m_scene = scene;
    // The drag frame of a multi-selection is gone after the release, and the
    // part of a control that a press hit moves with its control, which may
    // build its parts anew (a chart does for each state the compile draws):
    // a command that kept either would move a deleted item.
    for (int i = 0; i < items.size(); ++i) {
        QGraphicsItem* item = items.at(i);
        if (CommandSupport::isEditorOnly(item) || item->parentItem())
            continue;
        m_items.append(item);
        if (i < oldPositions.size())
            m_oldPositions.append(oldPositions.at(i));
        m_newPositions.append(item->pos());
    }
}

void MovesCommand::redo()
{
    if (m_scene.gone())
        return;
    bool moved = false;
    for (int i = 0; i < m_items.size() && i < m_newPositions.size(); ++i) {
        QGraphicsItem* item = m_items.at(i);
        if (!CommandSupport::samePoint(item->pos(), m_newPositions.at(i))) {
            item->setPos(m_newPositions.at(i));
            moved = true;
        }
    }
    // The push finds the items in place already: nothing to refresh then.
    CommandSupport::present(m_scene, moved, true);
}

void MovesCommand::undo()
{
    if (m_scene.gone())
        return;
    if (m_oldPositions.isEmpty())
        return;
    for (int i = 0; i < m_items.size() && i < m_oldPositions.size(); ++i)
        m_items.at(i)->setPos(m_oldPositions.at(i));
    CommandSupport::present(m_scene, true, true);
}
