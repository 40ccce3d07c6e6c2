#pragma once

#include "editor/commandsupport.h"

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// Pasted items placed in a scene; pushed right after the placement with
// alreadyAdded set.
class pasteCommand : public QUndoCommand
{
public:
    pasteCommand(ZudDrawScene* scene, const QList<QGraphicsItem*>& items, bool alreadyAdded);

    ~pasteCommand() override;

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QList<QGraphicsItem*> m_items;
    bool m_alreadyAdded = false;
    // The stacking values the items were placed with, kept for each redo.
    QList<qreal> m_placedZ;

protected:
    // The redo: the items back on top of everything with their handles and
    // tree nodes, selected when `select`.
    void placeAgain(bool select);
};
