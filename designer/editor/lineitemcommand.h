#pragma once

#include "editor/commandsupport.h"

#include <QPainterPath>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// A point of a line, fold line, free line or curve item dragged.
class LineItemCommand : public QUndoCommand
{
public:
    LineItemCommand(ZudDrawScene* scene, QGraphicsItem* item, const QPainterPath& oldPath,
        const QPainterPath& newPath);

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QGraphicsItem* m_item = nullptr;
    QPainterPath m_oldPath;
    QPainterPath m_newPath;

private:
    void apply(const QPainterPath& path);
};
