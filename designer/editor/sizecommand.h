#pragma once

#include "editor/commandsupport.h"
#include "editor/itemrecord.h"

#include <QPointF>
#include <QSizeF>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// One item resized. Built after the resize with the size and scene top-left
// from before; redo and undo re-apply size and position. Given the item's
// record from before as well, they put the item back exactly as it was
// (and as it is now), where the records allow.
class SizeCommand : public QUndoCommand
{
public:
    SizeCommand(ZudDrawScene* scene, QGraphicsItem* item, const QSizeF& oldSize,
        const QPointF& oldTopLeft, const ItemRecord& before = ItemRecord());

    void undo() override;
    void redo() override;

    QGraphicsItem* m_item = nullptr;
    QSizeF m_oldSize;
    QSizeF m_newSize;
    QPointF m_oldTopLeft;
    QPointF m_newTopLeft;
    SceneRef m_scene;
    ItemRecord m_before;
    ItemRecord m_after;

private:
    void apply(const QSizeF& size, const QPointF& topLeft, const ItemRecord& record);
};
