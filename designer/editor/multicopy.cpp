/*
 * Lays out copies of one item in a grid and gives them names and addresses of their own. offsets()
 * is plain geometry: it lists where the copies go and stops at the scene's far edges. copyInGrid()
 * makes one copy per offset, places and names it, and then, for a group, spreads the advanced
 * address records over the copies. The advance is the function stored in addressAdvance(); while
 * none is stored, that last step is skipped.
 */
#include "editor/multicopy.h"

#include "editor/zuddrawscene.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "plc/addresscheck.h"
#include "plc/addrinfo.h"

#include <QGraphicsItem>

namespace MultiCopy {

// Example: a 100 x 50 seed at (0, 0), gaps of 10, 5 x 5 cells row by row, scene 320 x 240. The
// steps are 110 and 60. A row takes x offsets 110 and 220 (right edge exactly 320) and stops at
// 330; rows start at y 60, 120 and 180 (bottom 230) and stop at 240. That gives 11 copies.
QList<QPointF> offsets(const QRectF& seed, const QSizeF& cell, const Grid& g, const QSizeF& scene)
{
    QList<QPointF> out;
    const double stepX = cell.width() + g.columnGap;
    const double stepY = cell.height() + g.rowGap;
    const int outer = g.rowByRow ? g.rows : g.columns;
    const int inner = g.rowByRow ? g.columns : g.rows;
    for (int o = 0; o < outer; ++o) {
        // The first cell of this line, then the rest of it.
        const QPointF origin = g.rowByRow ? QPointF(0, o * stepY) : QPointF(o * stepX, 0);
        for (int i = 1; i < inner; ++i) {
            const QPointF d = origin + (g.rowByRow ? QPointF(i * stepX, 0) : QPointF(0, i * stepY));
            const bool past = g.rowByRow ? seed.right() + i * stepX > scene.width()
                                         : seed.bottom() + i * stepY > scene.height();
            // Only the direction of the line is tested here; the other one was tested when the
            // line's first cell was added.
            if (past)
                break;
            out.append(d);
        }
        if (o == outer - 1)
            break;
        const QPointF next = g.rowByRow ? QPointF(0, (o + 1) * stepY) : QPointF((o + 1) * stepX, 0);
        const bool past = g.rowByRow ? seed.bottom() + next.y() > scene.height()
                                     : seed.right() + next.x() > scene.width();
        if (past)
            break;
        out.append(next);
    }
    return out;
}

// Returned by reference so that a caller can store its function here; it is empty until then.
AddressAdvance& addressAdvance()
{
    static AddressAdvance advance;
    return advance;
}

namespace {

// These kinds keep a position of their own after copying, so the offset is added to it instead of
// replacing it.
bool keepsOwnPosition(const QGraphicsItem* item)
{
    return item->type() == ItemIds::RoundedRectBasicType || item->type() == ItemIds::ArcBasicType;
}

// A user group gets no name itself; its members do, at any depth. The callback runs after the name
// is made unique, so it sees the final one.
void nameAll(
    ZudDrawScene* scene, QGraphicsItem* item, const std::function<void(QGraphicsItem*)>& named)
{
    if (ItemIds::isUserGroup(item)) {
        const auto children = item->childItems();
        for (QGraphicsItem* child : children)
            nameAll(scene, child, named);
        return;
    }
    scene->ensureUniqueItemName(item);
    if (named)
        named(item);
}

} // namespace

QList<QGraphicsItem*> copyInGrid(ZudDrawScene* scene, QGraphicsItem* item, const Grid& grid,
    int step, const std::function<void(QGraphicsItem*)>& named, AddressStop* stop)
{
    QList<QGraphicsItem*> copies;
    if (!scene || !item)
        return copies;
    const bool own = keepsOwnPosition(item);
    // A copy holds its geometry in scene coordinates at position 0.
    const QRectF seed = item->sceneBoundingRect();
    const QList<QPointF> list
        = offsets(seed, item->boundingRect().size(), grid, scene->m_sceneRect.size());
    for (const QPointF& d : list) {
        QGraphicsItem* copy = nullptr;
        copyItem(copy, item);
        // An item that yields no copy leaves its grid place empty, but no gap in the addresses:
        // they are counted by the copies made.
        if (!copy)
            continue;
        scene->addSceneItem(copy, -1);
        copy->setPos(own ? copy->sceneBoundingRect().topLeft() + d : d);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        // Each copy is an item of its own: its own name and tree node.
        nameAll(scene, copy, named);
        copies.append(copy);
    }
    if (step > 0 && addressAdvance() && item->type() == ItemIds::GroupType) {
        auto* source = static_cast<QItemGroup*>(item);
        const QList<AddrInfo> records = source->addressRecords();
        QList<QList<AddrInfo>> advanced;
        for (const AddrInfo& record : records) {
            advanced.append(addressAdvance()(record, step, copies.size()));
            // A series that reaches the end of its area repeats its last
            // address, and one past the panel's range gives addresses the
            // checks refuse: the copies from there on have none of their own.
            const QList<AddrInfo>& list = advanced.last();
            // The stop is only ever lowered, so the caller passes it in with copy 0. If one record
            // runs out at copy 4 and another at copy 2, it ends at 2.
            if (!stop || record.sText.isEmpty())
                continue;
            const int kind = record.bWord ? 1 : 0;
            AddrInfo scratch = record;
            // When the source's own address is refused, the check says nothing about the copies,
            // and only a repeated address counts as the end.
            const bool sourceValid
                = checkAddressText(scratch, record.sText, kind) == AddrCheckValid;
            for (int i = 0; i < list.size(); ++i) {
                const QString& before = i == 0 ? record.sText : list.at(i - 1).sText;
                scratch = list.at(i);
                const bool fits = list.at(i).sText != before
                    && (!sourceValid
                        || checkAddressText(scratch, list.at(i).sText, kind) == AddrCheckValid);
                if (fits)
                    continue;
                if (stop->copy == 0 || i + 1 < stop->copy)
                    *stop = AddressStop { i + 1, list.at(i).sText };
                break;
            }
        }
        for (int i = 0; i < copies.size(); ++i) {
            if (copies.at(i)->type() != ItemIds::GroupType)
                continue;
            QList<AddrInfo> mine;
            // The lists are per source record, the copies need them per copy: copy i takes entry i
            // of each list. A list that is too short adds nothing.
            for (const QList<AddrInfo>& list : std::as_const(advanced)) {
                if (i < list.size())
                    mine.append(list.at(i));
            }
            static_cast<QItemGroup*>(copies.at(i))->setAddressRecords(mine);
        }
    }
    return copies;
}

} // namespace MultiCopy
