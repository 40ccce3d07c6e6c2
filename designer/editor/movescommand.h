#pragma once

#include "editor/commandsupport.h"

#include <QList>
#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// One or more items moved. Built after the move: the caller passes the
// positions from before, the command reads the ones after from the items.
class MovesCommand : public QUndoCommand
{
public:
    MovesCommand(ZudDrawScene* scene, const QList<QGraphicsItem*>& items,
        const QList<QPointF>& oldPositions, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 12345; }

    QList<QGraphicsItem*> m_items;
    QList<QPointF> m_oldPositions;
    QList<QPointF> m_newPositions;
    SceneRef m_scene;
};
