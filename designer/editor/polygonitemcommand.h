/*
 * Declares the undo step that switches a polygon item between two complete outlines.
 */
#pragma once

#include "editor/commandsupport.h"

#include <QPolygonF>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// A point of a polygon item dragged.
class PolygonItemCommand : public QUndoCommand
{
public:
    PolygonItemCommand(ZudDrawScene* scene, QGraphicsItem* item, const QPolygonF& oldPolygon,
        const QPolygonF& newPolygon);

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    // Not owned: the command never deletes it. With null, no outline is set.
    QGraphicsItem* m_item = nullptr;
    QPolygonF m_oldPolygon;
    QPolygonF m_newPolygon;

private:
    void apply(const QPolygonF& polygon);
};
