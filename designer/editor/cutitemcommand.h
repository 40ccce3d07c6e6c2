#pragma once

#include "editor/commandsupport.h"

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// Items cut to the clipboard. The cut has taken them out already when the
// command is pushed with alreadyDone set.
class cutItemCommand : public QUndoCommand
{
public:
    cutItemCommand(ZudDrawScene* scene, const QList<QGraphicsItem*>& items, bool alreadyDone);

    ~cutItemCommand() override;

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QList<QGraphicsItem*> m_items;
    bool m_alreadyDone = false;
};
