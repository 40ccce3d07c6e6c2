#pragma once

#include "editor/commandsupport.h"

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// Moves the one selected item in the stacking order; undo restores the
// stacking value of every top-level item.
class ZOrderCommand : public QUndoCommand
{
public:
    ZOrderCommand(ZudDrawScene* scene, int mode);

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QGraphicsItem* m_item = nullptr;
    QList<QGraphicsItem*> m_items;
    QList<qreal> m_zValues;
    int m_mode = 0;
};
