#pragma once

#include "editor/commandsupport.h"

#include <QList>
#include <QRectF>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// A divider or corner drag of a table-like control: one rectangle per child
// (its position and the size of its own bounding rectangle), after and before.
class tableMovedCommand : public QUndoCommand
{
public:
    tableMovedCommand(ZudDrawScene* scene, QGraphicsItem* item, const QList<QRectF>& after,
        const QList<QRectF>& before, int kind);

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QGraphicsItem* m_item = nullptr;
    QList<QRectF> m_after;
    QList<QRectF> m_before;
    int m_kind = 0;

private:
    void apply(const QList<QRectF>& rects);
};
