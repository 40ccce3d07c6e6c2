// Divider and corner drags of table-like controls: the press that starts
// one, the live re-layout while the pointer moves and the commit at release.
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"

#include "editor/editorhost.h"
#include "editor/tablemovedcommand.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"

#include <QGraphicsView>
#include <QUndoStack>

namespace {

using ItemIds::kindOf;

constexpr qreal kDividerTolerance = 2.0;
constexpr qreal kCornerTolerance = 4.0;
// Room in scene units that a dragged divider keeps from the control's edges and from its
// neighbouring dividers.
constexpr qreal kMargin = 10.0;
// A corner drag changes a width or height only if the new value is above this.
constexpr qreal kMinCorner = 20.0;
// Item data key of the divider mark; a release commits only a marked control.
constexpr int kDividerMarkKey = 142;
constexpr int kDividerMark = 100;

QString childName(const QGraphicsItem* item)
{
    return item->data(ItemIds::NameKey).toString();
}

bool isMovable(const QGraphicsItem* item)
{
    return item->flags() & QGraphicsItem::ItemIsMovable;
}

// The divider rules of a control's kind; none for a kind without dividers.
const DividerRules* dividerRules(const QGraphicsItem* control)
{
    // The result points into the kind itself, so callers must not delete it. A control without a
    // kind gives null as well.
    const ControlKind* kind = ControlKinds::of(control);
    return kind && kind->dividers.on ? &kind->dividers : nullptr;
}

// Each entry pairs a child's position in its parent with the size of its bounding rectangle. The
// list is taken at the press and again at the release and compared entry by entry, so both must
// come from the same item with its children in the same order.
QList<QRectF> childRects(const QGraphicsItem* item)
{
    QList<QRectF> rects;
    const auto children = item->childItems();
    for (const QGraphicsItem* child : children)
        rects.append(QRectF(child->pos(), child->boundingRect().size()));
    return rects;
}

void setCursorOfViews(ZudDrawScene* scene, Qt::CursorShape shape)
{
    const auto views = scene->views();
    for (QGraphicsView* view : views)
        view->viewport()->setCursor(shape);
}

// A null item is skipped, so callers can pass on what at() returns for a text the control does not
// have.
void setWidth(QGraphicsItem* item, qreal width)
{
    if (item)
        ItemHandle(item).setItemWidth(width);
}

void setHeight(QGraphicsItem* item, qreal height)
{
    if (item)
        ItemHandle(item).setItemHeight(height);
}

// Puts the left (or top) edge of the item's bounding rectangle at scene x (y).
void moveLeftEdge(QGraphicsItem* item, qreal x)
{
    if (!item)
        return;
    // setX works in parent coordinates, so both the target and the present edge are converted to
    // them. With a parent at scene x 50 and a target of 80, the edge has to reach 30; an item at
    // 10 whose rectangle starts at -2 has its edge at 8 and moves to 10 + 30 - 8 = 32.
    const QGraphicsItem* parent = item->parentItem();
    const QPointF target = parent ? parent->mapFromScene(QPointF(x, 0)) : QPointF(x, 0);
    const QPointF now = item->mapToParent(item->boundingRect().topLeft());
    item->setX(item->x() + target.x() - now.x());
}

void moveTopEdge(QGraphicsItem* item, qreal y)
{
    if (!item)
        return;
    const QGraphicsItem* parent = item->parentItem();
    const QPointF target = parent ? parent->mapFromScene(QPointF(0, y)) : QPointF(0, y);
    const QPointF now = item->mapToParent(item->boundingRect().topLeft());
    item->setY(item->y() + target.y() - now.y());
}

// An index outside the list gives null. The re-layouts rely on this when they count back from the
// end and reach -1 or -2 in a short list.
QGraphicsItem* at(const QList<QGraphicsItem*>& list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : nullptr;
}

// The text children of the pressed control, by role.
struct Texts
{
    QList<QGraphicsItem*> all; // T
    QList<QGraphicsItem*> titles; // A: "Text..."
    QList<QGraphicsItem*> leading; // N: "...NoText..."
    QList<QGraphicsItem*> dates; // D: "...DateText..."
};

Texts textsOf(const QVector<DividerRecord>& records)
{
    // The lists keep the order of the records, and the re-layouts pick texts by index, so that
    // order has to follow the columns and rows. A text whose name fits no role is still found in
    // all.
    Texts t;
    for (const DividerRecord& r : records) {
        if (!r.item)
            continue;
        t.all.append(r.item);
        const QString name = childName(r.item);
        if (name.left(4) == QLatin1String("Text"))
            t.titles.append(r.item);
        else if (name.contains(QLatin1String("NoText")))
            t.leading.append(r.item);
        else if (name.contains(QLatin1String("DateText")))
            t.dates.append(r.item);
    }
    return t;
}

// The layout the control's texts take now: by its leading-column flag.
DividerLayout layoutOf(const QGraphicsItem* control, const DividerRules& rules)
{
    // A kind without a leadingColumn test takes the plain layout.
    const bool leading = rules.leadingColumn && rules.leadingColumn(control);
    return leading ? rules.withLeadingColumn : rules.plain;
}

} // namespace

// Finds what the press at m_pressPos grabs and prepares the drag: dividerDrag works from the
// records and pointers set here, and dividerCommit gives back the movable flag. Nothing starts
// unless exactly one item is selected.
void ZudDrawScene::dividerPress()
{
    m_pressChildRects.clear();
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.size() != 1)
        return;
    QGraphicsItem* control = selection.first();
    const ControlKind* kind = ControlKinds::of(control);
    // A locked control keeps its geometry: no divider or corner of it moves.
    if (kindOf(control) < 0 || !kind || !isMovable(control))
        return;
    const QPointF p = m_pressPos;

    if (kind->dividers.on) {
        const QRectF frame = control->sceneBoundingRect();
        // A hit on a handle of the control wins over a divider under the same point.
        const ZudDrawItemBase* base = drawBase(control);
        if (base && base->hitHandle(p, frame, true) > 0)
            return;
        if (!frame.contains(p))
            return;
        m_dividerControlRect = frame;
        // The records describe one press of one control. Entries left from an earlier press would
        // shift the indexes that the drag uses to find neighbours.
        m_verticalDividers.clear();
        m_horizontalDividers.clear();
        m_dividerTexts.clear();
        auto startDrag = [&](int direction, QGraphicsItem* child) {
            // Only the first line hit saves the movable flag and the child rectangles. A second
            // hit in the same press would find the flag already switched off and save that as the
            // control's own state.
            if (!m_dividerControl) {
                m_dividerControlMovable = isMovable(control);
                // While the flag is off, Qt's own item dragging cannot carry the control along
                // with the divider.
                control->setFlag(QGraphicsItem::ItemIsMovable, false);
                control->setData(kDividerMarkKey, kDividerMark);
                m_dividerControl = control;
                m_pressChildRects = childRects(control);
            }
            setCursorOfViews(this, direction == 1 ? Qt::SplitHCursor : Qt::SplitVCursor);
            m_dividerMode = direction;
            // For a child that is no QLineItem this stays null; dividerDrag then moves nothing,
            // while dividerCommit still restores the control through m_dividerControl.
            m_dividerLine = dynamic_cast<QLineItem*>(child) ? child : nullptr;
        };
        const auto children = control->childItems();
        for (QGraphicsItem* child : children) {
            const QString name = childName(child);
            const QPointF q = child->boundingRect().topLeft() + child->scenePos();
            if (name.contains(QLatin1String("VLine"))) {
                // The band is closed on the left and open on the right: a press at x 100 takes a
                // line at 98 but not one at 102.
                const bool hit
                    = p.x() - kDividerTolerance <= q.x() && q.x() < p.x() + kDividerTolerance;
                m_verticalDividers.append({ child, q, hit });
                if (hit)
                    startDrag(1, child);
            }
            if (name.contains(QLatin1String("HLine"))) {
                const bool hit
                    = p.y() - kDividerTolerance <= q.y() && q.y() < p.y() + kDividerTolerance;
                m_horizontalDividers.append({ child, q, hit });
                if (hit)
                    startDrag(2, child);
            }
            if (name.contains(QLatin1String("mTitleRect")))
                m_titleRect = child;
            if (name.contains(QLatin1String("mCloumRect")))
                m_columnRect = child;
            // The hit value has no meaning for a text; textsOf reads just the item.
            if (child->type() == ItemIds::SimpleTextType)
                m_dividerTexts.append({ child, q, true });
        }
        return;
    }

    if (kind->cornerDrag) {
        const auto children = control->childItems();
        for (QGraphicsItem* child : children) {
            if (childName(child) != QLatin1String("mMain"))
                continue;
            // The grip is the bottom right corner of the mMain child, in scene coordinates. The
            // press may be off by the tolerance on each axis: with the corner at (200, 150), a
            // press at (204, 146) takes it and one at (205, 150) does not.
            const QRectF b = child->boundingRect();
            const QPointF s = child->scenePos();
            const QPointF k(b.x() + b.width() + s.x(), b.y() + b.height() + s.y());
            if (qAbs(k.x() - p.x()) > kCornerTolerance || qAbs(k.y() - p.y()) > kCornerTolerance)
                continue;
            setCursorOfViews(this, Qt::SizeFDiagCursor);
            m_dividerControlMovable = isMovable(control);
            control->setFlag(QGraphicsItem::ItemIsMovable, false);
            m_cornerItem = child;
            // The snapshot covers the children of the corner item, not those of the control,
            // because dividerCommit compares the same level.
            m_pressChildRects = childRects(child);
        }
    }
}

// Ends whichever drag dividerPress began. The items already have their new geometry, so the
// commands receive the rectangles from after and before the drag. The undo stack owns a command
// once it is pushed.
void ZudDrawScene::dividerCommit()
{
    // Without an undo stack the drag still takes effect and the flags are still restored; just the
    // undo step is left out.
    QUndoStack* stack = editorHost() ? editorHost()->undoStack() : nullptr;
    if (QGraphicsItem* control = m_dividerControl) {
        m_dividerControlRect = control->sceneBoundingRect();
        // Restored whether or not an undo step follows, since dividerPress switched the flag off
        // for any divider it hit.
        control->setFlag(QGraphicsItem::ItemIsMovable, m_dividerControlMovable);
        const QList<QRectF> after = childRects(control);
        // A press that moved nothing leaves no undo step.
        if (control->data(kDividerMarkKey).toInt() == kDividerMark && after != m_pressChildRects
            && stack)
            stack->push(new tableMovedCommand(this, control, after, m_pressChildRects, 1));
        m_dividerControl = nullptr;
        m_dividerMode = -1;
    }
    if (m_dividerLine) {
        m_dividerLine = nullptr;
        m_dividerMode = -1;
    }
    if (QGraphicsItem* corner = m_cornerItem) {
        const QRectF frame = corner->sceneBoundingRect();
        const auto children = corner->childItems();
        // Pictures are fitted to the new frame once, at the release; during the drag only the
        // corner item itself changes size.
        for (QGraphicsItem* child : children) {
            if (child->type() == ItemIds::PixmapType) {
                auto* picture = static_cast<QPixmapItem*>(child);
                picture->renderPicture(frame);
                picture->setPictureSize(frame);
            } else if (child->type() == ItemIds::SvgType) {
                const QRectF own = child->sceneBoundingRect();
                // An empty picture is not scaled, as that would divide by zero. Otherwise the
                // scale is added to the present transform: a picture of 50 by 40 in a frame of 100
                // by 60 is scaled by 2 and 1.5.
                if (own.width() > 0 && own.height() > 0)
                    child->setTransform(QTransform::fromScale(frame.width() / own.width(),
                                            frame.height() / own.height()),
                        true);
                // Mapping the frame's corner into the child and back out to its parent gives that
                // corner in parent coordinates, which is what setPos expects.
                child->setPos(child->mapToParent(child->mapFromScene(frame.topLeft())));
            }
        }
        // Taken after the pictures are fitted, so the undo step holds their final rectangles.
        const QList<QRectF> after = childRects(corner);
        if (after != m_pressChildRects && stack)
            stack->push(new tableMovedCommand(this, corner, after, m_pressChildRects, 1));
        // The control gets back the movable flag it had at the press.
        corner->topLevelItem()->setFlag(QGraphicsItem::ItemIsMovable, m_dividerControlMovable);
        m_cornerItem = nullptr;
    }
    // These belong to the control just released. Left set, they would be resized by the next drag
    // on a control that has no such children.
    m_titleRect = nullptr;
    m_columnRect = nullptr;
}

// Follows the pointer while the button is down. The limits of a divider come from the positions
// recorded at the press, so they stay the same for the whole drag.
void ZudDrawScene::dividerDrag()
{
    if (m_dividerLine && m_mousePressed && (m_dividerMode == 1 || m_dividerMode == 2)) {
        const bool vertical = m_dividerMode == 1;
        const QVector<DividerRecord>& dividers
            = vertical ? m_verticalDividers : m_horizontalDividers;
        // One axis function lets the same limit code serve both directions: x for vertical
        // dividers, y for horizontal ones.
        auto axis = [vertical](const QPointF& p) { return vertical ? p.x() : p.y(); };
        const QRectF& r = m_dividerControlRect;
        const qreal start = vertical ? r.left() : r.top();
        const qreal end = vertical ? r.right() : r.bottom();
        qreal c = axis(m_movePos);
        // The sign of the last pointer step tells whether the pointer is heading further out or
        // coming back.
        const qreal d = c - axis(m_lastMovePos);
        const int n = dividers.size();
        // The neighbours are taken as b - 1 and b + 1, which presumes that the dividers were
        // recorded in the order of their positions.
        int b = -1;
        for (int i = 0; i < n && b < 0; ++i) {
            if (dividers.at(i).hit)
                b = i;
        }
        if (b >= 0) {
            auto P = [&](int i) { return axis(dividers.at(i).pos); };
            // With dividers at 100, 200 and 300 in a control from 0 to 400, the first may move
            // from 10 to 190, the second from 110 to 290 and the last from 210 to 390.
            qreal lo = start + kMargin;
            qreal hi = end - kMargin;
            if (n >= 2) {
                if (b == 0) {
                    hi = P(1) - kMargin;
                } else if (b == n - 1) {
                    lo = P(n - 2) + kMargin;
                } else {
                    lo = P(b - 1) + kMargin;
                    hi = P(b + 1) - kMargin;
                }
            }
            bool still = false;
            if (n == 1)
                still = vertical ? (c > hi && c < lo) : (P(b) > hi && P(b) < lo);
            else if (b == 0)
                still = P(0) < lo && P(0) > P(1) - kMargin;
            else if (b == n - 1 || vertical)
                still = P(b) > hi && P(b) < lo;
            else
                still = P(b) < lo || P(b) > hi;
            if (n == 1) {
                // A control too narrow for its margins has no place for the
                // line: it stays inside the control.
                if (lo > hi) {
                    still = true;
                } else if (vertical) {
                    if (c >= hi)
                        c = hi;
                    if (c <= lo)
                        c = lo;
                } else {
                    if (c <= lo)
                        c = lo;
                    if (c >= hi)
                        c = hi;
                }
            } else if (c >= hi) {
                // Being at or beyond both limits means the gap has no room for two margins, so
                // nothing moves. Beyond one limit, a pointer heading further out changes nothing,
                // while one coming back puts the line on the limit: with hi at 190 and the pointer
                // at 195, a step of -3 places it at 190.
                if (c <= lo || d > 0)
                    still = true;
                else
                    c = hi;
            } else if (c <= lo) {
                if (d < 0)
                    still = true;
                else
                    c = lo;
            }
            if (!still) {
                if (vertical) {
                    relayoutColumns(c, b, n);
                    moveLeftEdge(m_dividerLine, c);
                    // The move position takes the limited value, so it names the place of the line
                    // and not that of the pointer.
                    m_movePos.setX(c);
                } else {
                    relayoutRows(c, b, n);
                    moveTopEdge(m_dividerLine, c);
                    m_movePos.setY(c);
                }
            }
        }
    }

    if (m_cornerItem && m_mousePressed) {
        // The outer control bounds the drag: an axis follows only while the pointer is short of
        // the control's far edge on it. The two axes are judged separately, so the width can still
        // follow when the height has stopped.
        const QRectF top = m_cornerItem->topLevelItem()->sceneBoundingRect();
        const QRectF r = m_cornerItem->sceneBoundingRect();
        const qreal h = m_movePos.y() - r.top();
        // With the top at 50, a pointer at 70 gives exactly 20 and changes nothing; at 71 the
        // height becomes 21.
        if (h > kMinCorner && m_movePos.y() < top.bottom())
            setHeight(m_cornerItem, h);
        const qreal w = m_movePos.x() - r.left();
        if (w > kMinCorner && m_movePos.x() < top.right())
            setWidth(m_cornerItem, w);
    }
}

// Fits the texts on both sides of vertical divider b, one of n, to its new scene position x. The
// line itself is moved afterwards by dividerDrag.
void ZudDrawScene::relayoutColumns(qreal x, int b, int n)
{
    QGraphicsItem* control = m_dividerControl;
    const DividerRules* rules = dividerRules(control);
    // P() reads the records without a check of its own, so b and n must fit them before it is
    // used.
    if (!control || !rules || b < 0 || b >= n || n > m_verticalDividers.size())
        return;
    const DividerLayout layout = layoutOf(control, *rules);
    const Texts t = textsOf(m_dividerTexts);
    const QRectF& r = m_dividerControlRect;
    auto P = [this](int i) { return m_verticalDividers.at(i).pos.x(); };
    auto split
        = [&](QGraphicsItem* before, qreal beforeWidth, QGraphicsItem* after, qreal afterWidth) {
              setWidth(before, beforeWidth);
              // The width is set before the move, because moveLeftEdge measures the bounding
              // rectangle as it is at that moment.
              setWidth(after, afterWidth);
              moveLeftEdge(after, x);
          };

    if (n == 1 || b == 0) {
        const qreal right = n == 1 ? r.right() : P(1);
        if (layout == DividerLayout::Columns) {
            // In a control from 0 to 300 with dividers at 100 and 200, dragging the first to 120
            // makes the first text 120 wide and the second 80 wide, starting at 120.
            split(at(t.all, 0), x - r.left(), at(t.all, 1), right - x);
            const bool dates = n == 1 ? t.dates.size() == 2 : t.dates.size() >= 2;
            if (rules->dates && dates)
                split(at(t.dates, 0), x - r.left(), at(t.dates, 1), right - x);
        } else if (layout == DividerLayout::LeadingColumn) {
            for (QGraphicsItem* text : t.all) {
                const QString name = childName(text);
                // DateText1 is matched by name only when there are several dividers; with a single
                // one the first date is placed after the loop, and only if the kind has dates.
                const bool follows = name == QLatin1String("Text1")
                    || (n > 1 && name == QLatin1String("DateText1"));
                if (name.contains(QLatin1String("NoText"))) {
                    setWidth(text, x - r.left());
                } else if (follows) {
                    setWidth(text, right - x);
                    moveLeftEdge(text, x);
                }
            }
            if (n == 1 && rules->dates && !t.dates.isEmpty()) {
                setWidth(t.dates.first(), r.right() - x);
                moveLeftEdge(t.dates.first(), x);
            }
            setWidth(m_columnRect, x - r.left());
        }
        return;
    }

    // The first divider has moved its texts by now whatever this rule says; it decides only for
    // the later ones.
    if (!rules->textsFollow)
        return;
    // The last divider takes the last two texts of each list. Counting from the end gives the
    // right pair with or without a leading column.
    if (b == n - 1) {
        if (rules->dates)
            split(at(t.dates, t.dates.size() - 2), x - P(n - 2), at(t.dates, t.dates.size() - 1),
                r.right() - x);
        split(at(t.titles, t.titles.size() - 2), x - P(n - 2), at(t.titles, t.titles.size() - 1),
            r.right() - x);
        return;
    }
    // A divider between two others; behind a leading column the titles
    // start one divider later.
    const int j = layout == DividerLayout::LeadingColumn ? b - 1 : b;
    // For b = 2 in plain columns, titles 2 and 3 share the space between dividers 1 and 3. Behind
    // a leading column j is 1, so it is titles 1 and 2, since the first column holds a leading
    // text.
    if (rules->dates)
        split(at(t.dates, j), x - P(b - 1), at(t.dates, j + 1), P(b + 1) - x);
    split(at(t.titles, j), x - P(b - 1), at(t.titles, j + 1), P(b + 1) - x);
}

// The row counterpart of relayoutColumns. Here a kind whose texts do not follow is left alone for
// the first divider too, so just the line moves.
void ZudDrawScene::relayoutRows(qreal y, int b, int n)
{
    QGraphicsItem* control = m_dividerControl;
    const DividerRules* rules = dividerRules(control);
    if (!control || !rules || !rules->textsFollow || b < 0 || b >= n
        || n > m_horizontalDividers.size())
        return;
    const DividerLayout layout = layoutOf(control, *rules);
    const bool leading = layout == DividerLayout::LeadingColumn;
    const bool plain = layout == DividerLayout::Columns;
    const Texts t = textsOf(m_dividerTexts);
    const QRectF& r = m_dividerControlRect;
    auto P = [this](int i) { return m_horizontalDividers.at(i).pos.y(); };
    auto below = [&](QGraphicsItem* item, qreal height) {
        // The height is set first, as moveTopEdge measures the rectangle the item then has.
        setHeight(item, height);
        moveTopEdge(item, y);
    };

    if (n == 1 || b == 0) {
        const qreal bottom = n == 1 ? r.bottom() : P(1);
        // The titles all stand in the first row and share its height. With the top at 0 and
        // dividers at 40 and 80, dragging the first to 50 makes them 50 high, and the second
        // leading text starts at 50 with a height of 30.
        for (QGraphicsItem* title : t.titles)
            setHeight(title, y - r.top());
        setHeight(m_titleRect, y - r.top());
        if (leading) {
            setHeight(at(t.leading, 0), y - r.top());
            if (QGraphicsItem* second = at(t.leading, 1))
                below(second, bottom - y);
        }
        // With one divider and a leading column, the dates follow only if there are exactly two
        // leading texts; in the plain layout singleRowMovesDates alone decides. With more dividers
        // the dates rule is enough.
        bool datesFollow = false;
        if (n == 1)
            datesFollow = leading ? rules->dates && t.leading.size() == 2
                                  : plain && rules->singleRowMovesDates;
        else
            datesFollow = rules->dates;
        if (datesFollow) {
            for (QGraphicsItem* date : t.dates)
                below(date, bottom - y);
        }
        return;
    }

    if (b == n - 1) {
        // last() must not be called on an empty list. With a single leading text the index below
        // is -1, at() gives null and setHeight skips it.
        if (leading && t.leading.size() >= 1) {
            setHeight(at(t.leading, t.leading.size() - 2), y - P(n - 2));
            below(t.leading.last(), r.bottom() - y);
        }
        if (rules->dates && n == 2) {
            for (QGraphicsItem* date : t.dates)
                setHeight(date, r.bottom() - y);
        }
        return;
    }

    // Leading text b fills the row between dividers b - 1 and b, and the next one the row beneath.
    // The titles belong to the first row and keep their size.
    if (leading) {
        setHeight(at(t.leading, b), y - P(b - 1));
        if (QGraphicsItem* next = at(t.leading, b + 1))
            below(next, P(b + 1) - y);
    }
    // The dates stand between dividers 0 and 1, so dragging divider 1 changes their height and
    // leaves their top edge in place.
    if (rules->dates && b == 1) {
        for (QGraphicsItem* date : t.dates)
            setHeight(date, y - P(0));
    }
}
