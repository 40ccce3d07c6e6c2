#pragma once

#include "editor/commandsupport.h"

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QItemGroup;
class ZudDrawScene;

// Puts the items selected at construction into one new group (ItemIds::RoleUserGroup).
class groupCommand : public QUndoCommand
{
public:
    explicit groupCommand(ZudDrawScene* scene);

    ~groupCommand() override;

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QList<QGraphicsItem*> m_items;
    QList<qreal> m_zValues;
    // Each member's movable flag: a locked member stays locked after ungrouping.
    QList<bool> m_movable;
    QItemGroup* m_group = nullptr;
    // The group's stacking value from its first redo, so a redo after an
    // undo puts it back at the same place (-1: not placed yet).
    qreal m_groupZ = -1;
};
