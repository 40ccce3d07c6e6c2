// Same width, height or size: every selected item takes the reference's
// extent, its top-left corner fixed.
#include "editor/zuddrawselecttool.h"

#include "editor/zuddrawscene.h"
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qpolygonitem.h"

namespace {

// The reference of same size: the last selected item that carries the
// reference flag, else the leftmost selected item of two or more.
QGraphicsItem* sizeReference(ZudDrawScene* scene, const QList<QGraphicsItem*>& selection)
{
    QGraphicsItem* flagged = nullptr;
    for (QGraphicsItem* item : selection) {
        if (scene->isReferenceItem(item))
            flagged = item;
    }
    return flagged ? flagged : ZudDrawSelectTool::leftmostSelectedItem(scene);
}

// p scaled about the top-left corner of r, in item coordinates.
QPointF scaledPoint(
    const QGraphicsItem* item, const QPointF& p, const QRectF& r, qreal fx, qreal fy)
{
    const QPointF s = item->mapToScene(p);
    return item->mapFromScene(QPointF(r.x() + fx * (s.x() - r.x()), r.y() + fy * (s.y() - r.y())));
}

void resizeLine(QGraphicsItem* item, const QRectF& r, qreal fx, qreal fy)
{
    auto* line = static_cast<GraphicsPathItemExt*>(static_cast<QGraphicsPathItem*>(item));
    QPainterPath path = line->path();
    const QList<QPolygonF> subpaths = path.toSubpathPolygons();
    if (subpaths.isEmpty())
        return;
    const QPolygonF points = subpaths.first();
    for (int i = 0; i < points.size() && i < path.elementCount(); ++i) {
        const QPointF p = scaledPoint(item, points.at(i), r, fx, fy);
        path.setElementPositionAt(i, p.x(), p.y());
    }
    line->setPath(path);
    line->rebuildPath();
}

void resizeCurve(QGraphicsItem* item, const QRectF& r, qreal fx, qreal fy)
{
    auto* curve = static_cast<GraphicsMultiPathItem*>(static_cast<QGraphicsPathItem*>(item));
    QList<QPolygonF> subpaths = curve->path().toSubpathPolygons();
    // The end mark is built again for the new ends, not scaled with them.
    if (curve->hasMarkSubpath())
        subpaths.removeLast();
    QPainterPath rebuilt;
    for (QPolygonF& polygon : subpaths) {
        for (QPointF& p : polygon)
            p = scaledPoint(item, p, r, fx, fy);
        QPainterPath part;
        part.addPolygon(polygon);
        rebuilt.addPath(part);
    }
    curve->setPath(rebuilt);
    curve->rebuildPath(LineEndMark::kKeepCurrent);
}

} // namespace

void ZudDrawSelectTool::resizeToFactors(QGraphicsItem* item, const QRectF& r, qreal fx, qreal fy)
{
    const QRectF local
        = item->mapRectFromScene(QRectF(r.x(), r.y(), r.width() * fx, r.height() * fy));
    if (ItemHandle::setShapeRect(item, local))
        return;
    switch (item->type()) {
    case ItemIds::ArcType:
    case ItemIds::ArcBasicType: {
        auto* arc = static_cast<QArcItem*>(item);
        const QRectF own = arc->rect();
        arc->setRect(QRectF(own.x(), own.y(), own.width() * fx, own.height() * fy));
        break;
    }
    case ItemIds::LineType:
    case ItemIds::FoldLineType:
    case ItemIds::FreeLineType:
    case ItemIds::LineBasicType:
    case ItemIds::FoldLineBasicType:
    case ItemIds::FreeLineBasicType:
        resizeLine(item, r, fx, fy);
        break;
    case ItemIds::PolygonType:
    case ItemIds::PolygonBasicType: {
        auto* shape = static_cast<QPolygonItem*>(item);
        QPolygonF polygon = shape->polygon();
        for (QPointF& p : polygon)
            p = scaledPoint(item, p, r, fx, fy);
        shape->setPolygon(polygon);
        break;
    }
    case ItemIds::LineCircleType:
    case ItemIds::LineCircleBasicType:
        resizeCurve(item, r, fx, fy);
        break;
    case ItemIds::GroupType:
        // One step in both directions; the bottom-right handle keeps the
        // top-left corner where it is.
        scaleItem(item, r, fx, fy, 5);
        break;
    default:
        break;
    }
}

void ZudDrawSelectTool::matchReferenceSize(int mode, ZudDrawScene* scene)
{
    if (!scene)
        return;
    QGraphicsItem* reference = sizeReference(scene, scene->arrangeSelection());
    if (!reference)
        return;
    const QRectF ref = reference->sceneBoundingRect();
    const int count = scene->arrangeSelection().size();
    for (int i = 0; i < count; ++i) {
        // Read again for every index: a resize may change what is selected.
        const QList<QGraphicsItem*> selection = scene->arrangeSelection();
        if (i >= selection.size())
            break;
        QGraphicsItem* item = selection.at(i);
        if (!(item->flags() & QGraphicsItem::ItemIsMovable))
            continue;
        const QRectF r = item->sceneBoundingRect();
        if (!(r.width() > 0 && r.height() > 0))
            continue;
        qreal fx = (mode & kSameWidth) ? ref.width() / r.width() : 1.0;
        qreal fy = (mode & kSameHeight) ? ref.height() / r.height() : 1.0;
        if (item == reference || !(fx > 0))
            fx = 1.0;
        if (item == reference || !(fy > 0))
            fy = 1.0;
        if (fx == 1.0 && fy == 1.0)
            continue;
        resizeToFactors(item, r, fx, fy);
    }
}
