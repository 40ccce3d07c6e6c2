/*
 * Sets a line-like item's path to the one after or before a drag: redo() and undo() pass apply()
 * the new or old path, and apply() chooses the setter by item type and then presents the edit.
 */
#include "editor/lineitemcommand.h"

#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"
#include "items/graphicsmultipathitem.h"
#include "items/itemids.h"

#include <QGraphicsPathItem>

LineItemCommand::LineItemCommand(ZudDrawScene* scene, QGraphicsItem* item,
    const QPainterPath& oldPath, const QPainterPath& newPath)
    : m_scene(scene)
    , m_item(item)
    , m_oldPath(oldPath)
    , m_newPath(newPath)
{
}

void LineItemCommand::apply(const QPainterPath& path)
{
    if (m_item) {
        // Other types keep their path, though the edit is still presented afterwards.
        switch (m_item->type()) {
        case ItemIds::LineType:
        case ItemIds::FoldLineType:
        case ItemIds::FreeLineType:
        case ItemIds::LineBasicType:
        case ItemIds::FoldLineBasicType:
        case ItemIds::FreeLineBasicType:
        case ItemIds::LineCircleBasicType:
            static_cast<QGraphicsPathItem*>(m_item)->setPath(path);
            break;
        case ItemIds::LineCircleType: {
            // The cast is checked, so an item with this type number but another class is left
            // alone.
            if (auto* curve = dynamic_cast<GraphicsMultiPathItem*>(m_item)) {
                curve->setPath(path);
                // The control point marker and guide lines belong to the old path.
                curve->removeHelperItems(m_scene);
            }
            break;
        }
        default:
            break;
        }
    }
    CommandSupport::presentShapeEdit(m_scene, m_item);
}

void LineItemCommand::redo()
{
    // Once the scene is gone, m_item must not be touched.
    if (m_scene.gone())
        return;
    apply(m_newPath);
}

void LineItemCommand::undo()
{
    if (m_scene.gone())
        return;
    apply(m_oldPath);
}
