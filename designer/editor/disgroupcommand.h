#pragma once

#include "editor/commandsupport.h"

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// Dissolves the one selected group made by grouping (ItemIds::RoleUserGroup)
// into its members.
class disgroupCommand : public QUndoCommand
{
public:
    explicit disgroupCommand(ZudDrawScene* scene);

    ~disgroupCommand() override;

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QGraphicsItem* m_group = nullptr;
    QList<QGraphicsItem*> m_members;
    qreal m_z = 0;
    // The members' stacking values from the first ungrouping, for each redo.
    QList<qreal> m_memberZ;
};
