#pragma once

#include "editor/commandsupport.h"

#include <QPointF>
#include <QSizeF>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// One item resized. Built after the resize with the size and scene top-left
// from before; redo and undo always re-apply size and position.
class SizeCommand : public QUndoCommand
{
public:
    SizeCommand(
        ZudDrawScene* scene, QGraphicsItem* item, const QSizeF& oldSize, const QPointF& oldTopLeft);

    void undo() override;
    void redo() override;

    QGraphicsItem* m_item = nullptr;
    QSizeF m_oldSize;
    QSizeF m_newSize;
    QPointF m_oldTopLeft;
    QPointF m_newTopLeft;
    SceneRef m_scene;

private:
    void apply(const QSizeF& size, const QPointF& topLeft);
};
