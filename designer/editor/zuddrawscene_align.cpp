// Align, equal spacing and same size of the selected items.
#include "editor/zuddrawscene.h"

#include "editor/zuddrawselecttool.h"

#include <algorithm>

namespace {

// Spacing takes in at most the first 200 items of the selection; items past that keep their place.
constexpr int kMaxSpaced = 200;

// An item without the movable flag stays where it is, yet it can still be the reference or hold a
// slot in the spacing.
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

// The order counts: the first item is the reference when no other is valid, and items with equal
// starts are spaced in this order.
QList<QGraphicsItem*> ZudDrawScene::arrangeSelection()
{
    return orderedSelectedItems();
}

// Brings one edge or centre line of each movable item onto that of the reference. The target is a
// scene coordinate while setX and setY take parent coordinates, which are the same for items
// without a parent.
static void alignSelection(ZudDrawScene* scene, Edge edge)
{
    const QList<QGraphicsItem*> selection = scene->arrangeSelection();
    if (selection.size() < 2)
        return;
    // Taken before the first move and for unmovable items too, so that each entry matches the
    // selected item of the same index.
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
            // The bounding rectangle need not start at the item's origin: with left at 50 and
            // r.x() at -5 the item goes to 55, and its edge to 50.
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
            // The centres come to lie on one horizontal line, so y changes: a reference from 100
            // with height 40 puts an item of height 20 and r.y() 0 at 110.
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

// The item that starts first and the one that starts last stay; those between are moved so that
// all gaps are equal.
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
    // With the first item from 0 to 10, one inner item of 20 and the last starting at 100, the gap
    // is (100 - 10 - 20) / 2 = 35 and the inner item starts at 45. Where the extents do not fit,
    // the gap is negative and the items overlap evenly.
    const qreal gap = (last.start - (first.start + first.extent) - inner) / (m - 1);
    qreal running = first.start + first.extent;
    for (int i = 1; i < m - 1; ++i) {
        const Entry& e = entries.at(i);
        const qreal start = running + gap;
        // Advanced before the movable test: an unmovable item keeps its place, but its computed
        // slot still counts for the items after it.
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

void ZudDrawScene::sameWidth()
{
    ZudDrawSelectTool::instance()->matchReferenceSize(ZudDrawSelectTool::kSameWidth, this);
    updateSelectionHandles(false);
    // A null rectangle repaints the whole scene.
    update(QRectF());
}

void ZudDrawScene::sameHeight()
{
    ZudDrawSelectTool::instance()->matchReferenceSize(ZudDrawSelectTool::kSameHeight, this);
    updateSelectionHandles(false);
    update(QRectF());
}

void ZudDrawScene::sameSize()
{
    ZudDrawSelectTool::instance()->matchReferenceSize(
        ZudDrawSelectTool::kSameWidth | ZudDrawSelectTool::kSameHeight, this);
    updateSelectionHandles(false);
    update(QRectF());
}
