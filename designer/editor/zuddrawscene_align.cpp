// Align, equal spacing and same size of the selected items.
#include "editor/zuddrawscene.h"

#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qpolygonitem.h"

#include <algorithm>

namespace {

constexpr int kMaxSpaced = 200;

bool movable(const QGraphicsItem* item)
{
    return item->flags() & QGraphicsItem::ItemIsMovable;
}

QList<QPointF> positionsOf(const QList<QGraphicsItem*>& items)
{
    QList<QPointF> positions;
    positions.reserve(items.size());
    for (const QGraphicsItem* item : items)
        positions.append(item->pos());
    return positions;
}

enum class Edge { Left, Right, Top, Bottom, HCenter, VCenter };

} // namespace

QList<QGraphicsItem*> ZudDrawScene::arrangeSelection()
{
    return orderedSelectedItems();
}

static void alignSelection(ZudDrawScene* scene, Edge edge)
{
    const QList<QGraphicsItem*> selection = scene->arrangeSelection();
    if (selection.size() < 2)
        return;
    const QList<QPointF> before = positionsOf(selection);
    // The reference may have left the selection, but it must still be one of
    // this scene's items: a pointer kept past its item is never followed.
    QGraphicsItem* reference = scene->m_referenceItem;
    if (!reference || !scene->items().contains(reference))
        reference = selection.first();
    const QRectF b = reference->boundingRect();
    const QPointF s = reference->scenePos();
    const qreal left = b.x() + s.x();
    const qreal right = b.x() + b.width() + s.x();
    const qreal top = b.y() + s.y();
    const qreal bottom = b.y() + b.height() + s.y();
    const qreal width = right - left;
    const qreal height = bottom - top;
    for (QGraphicsItem* item : selection) {
        if (!movable(item))
            continue;
        const QRectF r = item->boundingRect();
        switch (edge) {
        case Edge::Left:
            item->setX(left - r.x());
            break;
        case Edge::Right:
            item->setX(right - (r.x() + r.width()));
            break;
        case Edge::Top:
            item->setY(top - r.y());
            break;
        case Edge::Bottom:
            item->setY(bottom - (r.y() + r.height()));
            break;
        case Edge::HCenter:
            item->setY(top + (height - r.height()) * 0.5 - r.y());
            break;
        case Edge::VCenter:
            item->setX(left + (width - r.width()) * 0.5 - r.x());
            break;
        }
    }
    scene->updateSelectionHandles(false);
    emit scene->itemsMoved(scene, selection, before);
}

void ZudDrawScene::alignLeft()
{
    alignSelection(this, Edge::Left);
}

void ZudDrawScene::alignRight()
{
    alignSelection(this, Edge::Right);
}

void ZudDrawScene::alignTop()
{
    alignSelection(this, Edge::Top);
}

void ZudDrawScene::alignBottom()
{
    alignSelection(this, Edge::Bottom);
}

void ZudDrawScene::alignHCenter()
{
    alignSelection(this, Edge::HCenter);
}

void ZudDrawScene::alignVCenter()
{
    alignSelection(this, Edge::VCenter);
}

static void spaceSelection(ZudDrawScene* scene, bool horizontal)
{
    const QList<QGraphicsItem*> selection = scene->arrangeSelection();
    if (selection.size() <= 2)
        return;
    const QList<QPointF> before = positionsOf(selection);
    struct Entry
    {
        qreal start;
        qreal extent;
        QGraphicsItem* item;
    };
    QList<Entry> entries;
    const int count = qMin(int(selection.size()), kMaxSpaced);
    for (int i = 0; i < count; ++i) {
        QGraphicsItem* item = selection.at(i);
        const QRectF b = item->boundingRect();
        const QPointF s = item->scenePos();
        entries.append(horizontal ? Entry { b.x() + s.x(), b.width(), item }
                                  : Entry { b.y() + s.y(), b.height(), item });
    }
    // Equal starts keep the selection order.
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.start < b.start; });
    const int m = entries.size();
    const Entry& first = entries.first();
    const Entry& last = entries.last();
    qreal inner = 0;
    for (int i = 1; i < m - 1; ++i)
        inner += entries.at(i).extent;
    const qreal gap = (last.start - (first.start + first.extent) - inner) / (m - 1);
    qreal running = first.start + first.extent;
    for (int i = 1; i < m - 1; ++i) {
        const Entry& e = entries.at(i);
        const qreal start = running + gap;
        running = start + e.extent;
        if (!movable(e.item))
            continue;
        const QRectF b = e.item->boundingRect();
        if (horizontal)
            e.item->setX(start - b.x());
        else
            e.item->setY(start - b.y());
    }
    scene->updateSelectionHandles(false);
    emit scene->itemsMoved(scene, selection, before);
}

void ZudDrawScene::spaceHorizontally()
{
    spaceSelection(this, true);
}

void ZudDrawScene::spaceVertically()
{
    spaceSelection(this, false);
}

namespace {

constexpr int kWidthBit = 1;
constexpr int kHeightBit = 16;

// The reference of same size: the last selected item that carries the
// reference flag, else the leftmost selected item of two or more.
QGraphicsItem* sizeReference(ZudDrawScene* scene, const QList<QGraphicsItem*>& selection)
{
    QGraphicsItem* flagged = nullptr;
    for (QGraphicsItem* item : selection) {
        if (scene->isReferenceItem(item))
            flagged = item;
    }
    if (flagged || selection.size() < 2)
        return flagged;
    QGraphicsItem* leftmost = nullptr;
    qreal best = 0;
    for (QGraphicsItem* item : selection) {
        const qreal x = item->sceneBoundingRect().left() + item->scenePos().x();
        if (!leftmost || x < best) {
            leftmost = item;
            best = x;
        }
    }
    return leftmost;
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

void resizeToFactors(QGraphicsItem* item, const QRectF& r, qreal fx, qreal fy)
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
        // Every child scales about the control's top-left corner.
        if (fx != 1.0)
            ItemHandle(item).setItemWidth(r.width() * fx);
        if (fy != 1.0)
            ItemHandle(item).setItemHeight(r.height() * fy);
        break;
    default:
        break;
    }
}

void matchReferenceSize(int mode, ZudDrawScene* scene)
{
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
        if (!movable(item))
            continue;
        const QRectF r = item->sceneBoundingRect();
        if (!(r.width() > 0 && r.height() > 0))
            continue;
        qreal fx = (mode & kWidthBit) ? ref.width() / r.width() : 1.0;
        qreal fy = (mode & kHeightBit) ? ref.height() / r.height() : 1.0;
        if (item == reference || !(fx > 0))
            fx = 1.0;
        if (item == reference || !(fy > 0))
            fy = 1.0;
        if (fx == 1.0 && fy == 1.0)
            continue;
        resizeToFactors(item, r, fx, fy);
    }
}

} // namespace

void ZudDrawScene::sameWidth()
{
    matchReferenceSize(kWidthBit, this);
    updateSelectionHandles(false);
    update(QRectF());
}

void ZudDrawScene::sameHeight()
{
    matchReferenceSize(kHeightBit, this);
    updateSelectionHandles(false);
    update(QRectF());
}

void ZudDrawScene::sameSize()
{
    matchReferenceSize(kWidthBit | kHeightBit, this);
    updateSelectionHandles(false);
    update(QRectF());
}
