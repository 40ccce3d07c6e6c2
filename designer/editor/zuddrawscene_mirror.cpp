// Mirror of one basic line, polygon or curve inside its own box.
#include "editor/zuddrawscene.h"

#include "editor/editorhost.h"
#include "editor/mirrorcommand.h"
#include "items/graphicsmultipathitem.h"
#include "items/itemids.h"
#include "items/zuddrawitembase.h"

#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QUndoStack>

namespace {

QPointF flipped(const QPointF& p, qreal cx, qreal cy, int direction)
{
    return direction == 1 ? QPointF(cx + (cx - p.x()), p.y()) : QPointF(p.x(), cy + (cy - p.y()));
}

bool samePoint(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) <= 1e-12 && qAbs(a.y() - b.y()) <= 1e-12;
}

} // namespace

bool ZudDrawScene::mirrorItem(QGraphicsItem* item, int direction)
{
    if (!item || (direction != 1 && direction != 2))
        return false;
    const int type = item->type();
    switch (type) {
    case ItemIds::LineBasicType:
    case ItemIds::FoldLineBasicType:
    case ItemIds::FreeLineBasicType:
    case ItemIds::LineCircleBasicType: {
        const ZudDrawItemBase* base = drawBase(item);
        if (!base || base->m_endType != 0)
            return false;
        break;
    }
    case ItemIds::PolygonBasicType:
        break;
    default:
        return false;
    }

    const QRectF box = item->sceneBoundingRect();
    const qreal cx = item->mapFromScene(QPointF(box.x() + 0.5 * box.width(), box.y())).x();
    const qreal cy = item->mapFromScene(QPointF(box.x(), box.y() + 0.5 * box.height())).y();
    bool changed = false;

    if (type == ItemIds::PolygonBasicType) {
        auto* shape = static_cast<QGraphicsPolygonItem*>(item);
        QPolygonF points = shape->polygon();
        for (QPointF& p : points) {
            const QPointF q = flipped(p, cx, cy, direction);
            changed = changed || !samePoint(p, q);
            p = q;
        }
        if (changed)
            shape->setPolygon(points);
        return changed;
    }

    // Every element of the path, whatever kind: a reflection keeps the
    // element kinds and the subpaths as they are, and a closed run (first
    // point equal to the last) loses no point.
    auto* shape = static_cast<QGraphicsPathItem*>(item);
    QPainterPath path = shape->path();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF q = flipped(QPointF(e.x, e.y), cx, cy, direction);
        changed = changed || !samePoint(QPointF(e.x, e.y), q);
        path.setElementPositionAt(i, q.x(), q.y());
    }
    if (!changed)
        return false;
    shape->setPath(path);
    // A curve measures its control points again from the new path.
    if (type == ItemIds::LineCircleBasicType)
        static_cast<GraphicsMultiPathItem*>(shape)->m_controlPolygons.clear();
    return true;
}

void ZudDrawScene::mirrorItems(int direction)
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.size() != 1)
        return;
    // Nothing mirrored, nothing to undo.
    if (!mirrorItem(selection.first(), direction))
        return;
    if (editorHost() && editorHost()->undoStack())
        editorHost()->undoStack()->push(new mirrorCommand(this, direction, true));
    updateSelectionHandles(false);
}
