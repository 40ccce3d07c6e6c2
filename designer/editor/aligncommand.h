#pragma once

#include "editor/commandsupport.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QUndoCommand>

class QGraphicsItem;
class ZudDrawScene;

// Same width, height or size on a multi-selection. Touches only the items
// whose geometry differs from the stored one and leaves the project's
// modified state alone.
class AlignCommand : public QUndoCommand
{
public:
    AlignCommand(ZudDrawScene* scene, const QList<QGraphicsItem*>& items,
        const QList<QSizeF>& oldSizes, const QList<QPointF>& oldTopLefts);

    void undo() override;
    void redo() override;

    QList<QGraphicsItem*> m_items;
    QList<QPointF> m_oldTopLefts;
    QList<QPointF> m_newTopLefts;
    QList<QSizeF> m_oldSizes;
    QList<QSizeF> m_newSizes;
    SceneRef m_scene;

private:
    void apply(const QList<QPointF>& topLefts, const QList<QSizeF>& sizes);
};
