#pragma once

#include "editor/commandsupport.h"

#include <QString>
#include <QUndoCommand>

class QGraphicsItem;
class QUndoStack;
class ZudDrawScene;

// Replaces an item by its edited copy after its property dialog. Both items
// live as long as the command; one of them is in the scene at any time.
class ModifyItemCommand : public QUndoCommand
{
public:
    ModifyItemCommand(
        QGraphicsItem* oldItem, QGraphicsItem* newItem, ZudDrawScene* scene, const QString& text);

    ~ModifyItemCommand() override;

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QGraphicsItem* m_oldItem = nullptr;
    QGraphicsItem* m_newItem = nullptr;

private:
    void exchange(QGraphicsItem* in, QGraphicsItem* out);
};

// Swaps an item of a scene for another through the undo stack; the new item
// takes the old one's position.
void replaceItemUndoable(
    QGraphicsItem* oldItem, QGraphicsItem* newItem, ZudDrawScene* scene, QUndoStack* stack);
