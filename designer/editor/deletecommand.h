#pragma once

#include "editor/commandsupport.h"

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// Deletes the selected items of a scene. The constructor takes them out at
// once; the command keeps them alive so that undo can put the very same
// objects back.
class DeleteCommand : public QUndoCommand
{
public:
    explicit DeleteCommand(ZudDrawScene* scene, QUndoCommand* parent = nullptr);

    ~DeleteCommand() override;

    void undo() override;
    void redo() override;

    QList<QGraphicsItem*> m_items;
    SceneRef m_scene;
};
