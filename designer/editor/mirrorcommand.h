#pragma once

#include "editor/commandsupport.h"

#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// A line, fold line, free line, polygon or curve mirrored about its own box.
// Mirroring again in the same direction restores it, which is how undo works.
class mirrorCommand : public QUndoCommand
{
public:
    mirrorCommand(ZudDrawScene* scene, int direction, bool done);

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    // The item that was mirrored: undo flips this one, whatever is selected then.
    QGraphicsItem* m_item = nullptr;
    int m_direction = 1;
    bool m_done = false;
};
