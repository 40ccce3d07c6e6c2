/*
 * Sets a polygon item's outline to the one before or after a drag. Each step stores the whole
 * polygon, not a difference, so repeating it gives the same result. Once the scene is gone, the
 * item is not touched.
 */
#include "editor/polygonitemcommand.h"

#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"

#include <QGraphicsPolygonItem>

PolygonItemCommand::PolygonItemCommand(ZudDrawScene* scene, QGraphicsItem* item,
    const QPolygonF& oldPolygon, const QPolygonF& newPolygon)
    : m_scene(scene)
    , m_item(item)
    , m_oldPolygon(oldPolygon)
    , m_newPolygon(newPolygon)
{
}

// The type check is what makes the cast below valid; other kinds keep their shape.
void PolygonItemCommand::apply(const QPolygonF& polygon)
{
    if (m_item
        && (m_item->type() == ItemIds::PolygonType || m_item->type() == ItemIds::PolygonBasicType))
        static_cast<QGraphicsPolygonItem*>(m_item)->setPolygon(polygon);
    CommandSupport::presentShapeEdit(m_scene, m_item);
}

void PolygonItemCommand::redo()
{
    if (m_scene.gone())
        return;
    apply(m_newPolygon);
}

void PolygonItemCommand::undo()
{
    if (m_scene.gone())
        return;
    apply(m_oldPolygon);
}
