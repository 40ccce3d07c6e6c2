#pragma once

#include "editor/commandsupport.h"

#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// Exchanges a basic shape for its copy edited in the shape dialog.
class ModifyBaseItemCommand : public QUndoCommand
{
public:
    ModifyBaseItemCommand(ZudDrawScene* scene, QGraphicsItem* oldItem, QGraphicsItem* newItem);

    ~ModifyBaseItemCommand() override;

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QGraphicsItem* m_oldItem = nullptr;
    QGraphicsItem* m_newItem = nullptr;
    qreal m_z = 0;

private:
    void exchange(QGraphicsItem* in, QGraphicsItem* out);
};
