#pragma once

#include "editor/commandsupport.h"

#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// One item added to a scene: a drawn shape, a placed control or a Ctrl-drag
// copy. Pushed right after the item went in, with alreadyAdded set.
class addItemToScence : public QUndoCommand
{
public:
    addItemToScence(ZudDrawScene* scene, QGraphicsItem* item, bool alreadyAdded);

    ~addItemToScence() override;

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QGraphicsItem* m_item = nullptr;
    bool m_alreadyAdded = false;
};
