// The release snap: a dragged selection is pulled onto a like edge of a
// neighbour that lies within a few units, toward where the pointer went.
#include "editor/zuddrawscene.h"

#include <QSet>

namespace {

// Both limits are exclusive: a gap of 15 does not snap, and a gap of 0 is already aligned.
constexpr double kSnapDistance = 15.0;

} // namespace

// Makes at most one vertical and one horizontal shift. Only like edges are compared: top with top,
// bottom with bottom, left with left, right with right.
void ZudDrawScene::snapSelection(const QList<QGraphicsItem*>& tops)
{
    const QList<QGraphicsItem*> selected = orderedSelectedItems();
    if (selected.isEmpty() || tops.isEmpty())
        return;
    const QRectF g = selectionBounds(true);
    const QSet<QGraphicsItem*> chosen(selected.cbegin(), selected.cend());
    QList<QRectF> others;
    for (QGraphicsItem* item : tops) {
        // The selection must not snap to itself or to its own frame, and items that are not in
        // this scene have no comparable coordinates.
        if (chosen.contains(item) || item == s_selectionFrame || item->scene() != this)
            continue;
        others.append(item->sceneBoundingRect());
    }
    if (others.isEmpty())
        return;

    // The smallest qualifying distance; on a tie the earlier candidate stays.
    auto search = [&others](auto distance, double* shift) {
        bool found = false;
        double best = 0;
        for (const QRectF& r : std::as_const(others)) {
            // The distance is signed, so a neighbour's edge on the wrong side of the movement
            // comes out negative and is rejected.
            const double d = distance(r);
            if (d > 0 && d < kSnapDistance && (!found || d < best)) {
                best = d;
                found = true;
            }
        }
        *shift = best;
        return found;
    };
    auto shiftSelection = [this, &selected](double dx, double dy) {
        for (QGraphicsItem* item : selected) {
            // Locked items stay put even when the rest of the selection shifts.
            if (!(item->flags() & QGraphicsItem::ItemIsMovable))
                continue;
            const QRectF s = item->sceneBoundingRect();
            const QRectF br = item->boundingRect();
            // Converts the wanted edge into a position: with s.top() = 112, dy = -12 and br.top()
            // = -2, y becomes 102 and the visible top lands on 100.
            if (dy != 0)
                item->setY(s.top() + dy - br.top());
            if (dx != 0)
                item->setX(s.left() + dx - br.left());
        }
        updateSelectionHandles(false);
    };

    // A positive dy pulls upward, a negative one downward, and zero skips the vertical snap. Top
    // edges take precedence; bottom edges are tried only when no top edge qualifies.
    const double dy = m_lastMovePos.y() - m_movePos.y();
    double d = 0;
    if (dy > 0 && search([&](const QRectF& r) { return g.top() - r.top(); }, &d))
        shiftSelection(0, -d);
    else if (dy < 0 && search([&](const QRectF& r) { return r.top() - g.top(); }, &d))
        shiftSelection(0, d);
    else if (dy > 0 && search([&](const QRectF& r) { return g.bottom() - r.bottom(); }, &d))
        shiftSelection(0, -d);
    else if (dy < 0 && search([&](const QRectF& r) { return r.bottom() - g.bottom(); }, &d))
        shiftSelection(0, d);

    // The bounds in g still serve here, because the vertical shift left the horizontal edges
    // unchanged. Left edges go before right ones.
    const double dx = m_lastMovePos.x() - m_movePos.x();
    if (dx > 0 && search([&](const QRectF& r) { return g.left() - r.left(); }, &d))
        shiftSelection(-d, 0);
    else if (dx > 0 && search([&](const QRectF& r) { return g.right() - r.right(); }, &d))
        shiftSelection(-d, 0);
    else if (dx < 0 && search([&](const QRectF& r) { return r.left() - g.left(); }, &d))
        shiftSelection(d, 0);
    else if (dx < 0 && search([&](const QRectF& r) { return r.right() - g.right(); }, &d))
        shiftSelection(d, 0);
}
