// The canvas keyboard: arrow nudges reported like mouse moves, Shift+arrow
// resizes, Tab and End step through the items, Escape and Ctrl+Z end a
// drawing or a placement wait.
#include "editor/zuddrawscene.h"

#include "editor/aligncommand.h"
#include "editor/editorhost.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawtool.h"
#include "items/itemhandle.h"
#include "items/itemids.h"

#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainterPath>
#include <QUndoStack>
#include <cmath>

namespace {

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Lists of different length count as different, which also lets the loop index both. Offsets up to
// the tolerance count as no move.
bool differs(const QList<QPointF>& a, const QList<QPointF>& b)
{
    if (a.size() != b.size())
        return true;
    for (int i = 0; i < a.size(); ++i) {
        if (std::fabs(a.at(i).x() - b.at(i).x()) > 1e-12
            || std::fabs(a.at(i).y() - b.at(i).y()) > 1e-12)
            return true;
    }
    return false;
}

// The scene rectangle of the main editing view, or the scene's own.
QRectF editingViewRect(const QRectF& fallback)
{
    if (editorHost() && editorHost()->mainView())
        return editorHost()->mainView()->sceneRect();
    return fallback;
}

} // namespace

void ZudDrawScene::cancelDrawingByKey()
{
    // Place mode is ended here only when findTool has no tool for it. The mode then has to be
    // reset together with the cursor, since no tool does it.
    if (ZudDrawTool* tool = ZudDrawTool::findTool(ZudDrawTool::s_drawMode)) {
        tool->cancel(this);
    } else if (ZudDrawTool::s_drawMode == ZudDrawTool::kPlaceMode) {
        ZudDrawTool::s_drawMode = ZudDrawTool::kSelectMode;
        const auto list = views();
        if (!list.isEmpty())
            list.first()->setCursor(Qt::ArrowCursor);
    }
}

// Qt offers a key as ShortcutOverride before it looks for a shortcut; accepting that event makes
// the key arrive as an ordinary press instead.
bool ZudDrawScene::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(e);
        // The modifiers must match exactly, so Ctrl+Shift+Z passes through.
        if (key->key() != Qt::Key_Z || key->modifiers() != Qt::ControlModifier)
            break;
        // A Ctrl+Z that ends a drawing or a placement wait is spent on it:
        // accepted here, the main window's Undo shortcut does not also take
        // back the edit before.
        const bool underWay
            = ZudDrawTool::s_drawMode != ZudDrawTool::kSelectMode || ZudDrawTool::s_drawing != 0;
        // underWay has to be read before this call, which can reset the very mode it tests.
        cancelDrawingByKey();
        if (underWay && e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    if (isActive() && !(editorHost() && editorHost()->editFieldHasFocus()))
        showSelectionInfo();
    // The base class spends Tab on focus stepping between items, which the
    // canvas has none of; here Tab steps the selection.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QGraphicsScene::event(e);
}

void ZudDrawScene::keyPressEvent(QKeyEvent* e)
{
    if (!isActive())
        return;
    const int key = e->key();
    if (e->modifiers() == Qt::ShiftModifier && isArrow(key)) {
        resizeSelectionByKey(key);
        return;
    }
    if (isArrow(key)) {
        // Selection and positions are kept index by index. keyReleaseEvent compares them with the
        // positions at the release to tell whether the arrows moved anything.
        m_pressSelection = orderedSelectedItems();
        m_pressPositions.clear();
        for (QGraphicsItem* item : std::as_const(m_pressSelection))
            m_pressPositions.append(item->pos());
    }

    // Bounds of the whole selection, locked items included.
    double left = 0, top = 0, right = 0, bottom = 0;
    const QList<QGraphicsItem*> selected = orderedSelectedItems();
    for (int i = 0; i < selected.size(); ++i) {
        const QRectF r = selected.at(i)->sceneBoundingRect();
        // The first item sets the bounds outright. Starting from the zeros, an item from 50 to 80
        // would give a left bound of 0.
        if (i == 0) {
            left = r.left();
            top = r.top();
            right = r.right();
            bottom = r.bottom();
            continue;
        }
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }

    switch (key) {
    case Qt::Key_Escape:
        cancelDrawingByKey();
        break;
    case Qt::Key_Up:
        // The outer edge of the whole selection decides, so the movable items stop together and
        // keep their distances. At the border the key goes on to the base class instead.
        if (top > m_sceneRect.top()) {
            moveSelectionBy(0, -1);
            return;
        }
        break;
    case Qt::Key_Down:
        // Down and Right are bounded by the main view's scene rectangle, Up and Left by
        // m_sceneRect. With the view ending at 600, a selection whose bottom is at 599 still moves
        // and one at 600 does not.
        if (editingViewRect(m_sceneRect).bottom() > bottom) {
            moveSelectionBy(0, 1);
            return;
        }
        break;
    case Qt::Key_Left:
        if (left > m_sceneRect.left()) {
            moveSelectionBy(-1, 0);
            return;
        }
        break;
    case Qt::Key_Right:
        if (editingViewRect(m_sceneRect).right() > right) {
            moveSelectionBy(1, 0);
            return;
        }
        break;
    case Qt::Key_End:
    case Qt::Key_Tab:
        stepToNextItem(e);
        return;
    case Qt::Key_A:
        if (e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
            const QRectF r = QGraphicsScene::sceneRect();
            QPainterPath area;
            area.addRect(QRectF(0, 0, r.width(), r.height()));
            // This replaces the present selection with the items the area touches.
            setSelectionArea(area);
        }
        break;
    default:
        break;
    }
    QGraphicsScene::keyPressEvent(e);
}

// Unlike a move, a resize tests the limits for each item alone, so one item can stop while the
// others still change. Fixed-size and locked items are passed over.
void ZudDrawScene::resizeSelectionByKey(int key)
{
    const QList<QGraphicsItem*> selected = orderedSelectedItems();
    const double sceneRight = m_sceneRect.left() + m_sceneRect.width();
    const double sceneBottom = m_sceneRect.top() + m_sceneRect.height();
    QList<QGraphicsItem*> resized;
    QList<QSizeF> oldSizes;
    QList<QPointF> oldTopLefts;
    for (QGraphicsItem* item : selected) {
        if (ItemIds::roleOf(item) == ItemIds::RoleFixedSize
            || !(item->flags() & QGraphicsItem::ItemIsMovable))
            continue;
        const QRectF r = item->sceneBoundingRect();
        // The three lists run in parallel and must be filled before the handle changes the item,
        // as the undo step needs the old geometry.
        resized.append(item);
        oldSizes.append(r.size());
        oldTopLefts.append(r.topLeft());
        ItemHandle handle(item);
        switch (key) {
        case Qt::Key_Left:
            // A size never reaches zero this way: a width of 2 shrinks to 1 and then stays.
            if (r.width() - 1 > 0)
                handle.setItemWidth(r.width() - 1);
            break;
        case Qt::Key_Right:
            if (r.right() < sceneRight)
                handle.setItemWidth(r.width() + 1);
            break;
        case Qt::Key_Up:
            if (r.height() - 1 > 0)
                handle.setItemHeight(r.height() - 1);
            break;
        case Qt::Key_Down:
            if (r.bottom() < sceneBottom)
                handle.setItemHeight(r.height() + 1);
            break;
        default:
            break;
        }
    }
    if (!selected.isEmpty()) {
        updateSelectionHandles(false);
        if (editorHost())
            editorHost()->setProjectModified();
    }
    // One undo step per key, as for the same-size commands; the command
    // finds the items at their new size and changes nothing at its push.
    bool changed = false;
    // One item with a new size is enough for an undo step, and that step covers all the items in
    // the list.
    for (int i = 0; i < resized.size(); ++i)
        changed = changed || resized.at(i)->sceneBoundingRect().size() != oldSizes.at(i);
    if (changed && editorHost() && editorHost()->undoStack())
        editorHost()->undoStack()->push(new AlignCommand(this, resized, oldSizes, oldTopLefts));
    // An empty rectangle makes Qt repaint the whole scene.
    update(QRectF());
}

// No undo step is made here; keyReleaseEvent reports the move when the key comes up. Locked items
// stay where they are, although they counted in the bounds tested before the call.
void ZudDrawScene::moveSelectionBy(qreal dx, qreal dy)
{
    const QList<QGraphicsItem*> selected = orderedSelectedItems();
    for (QGraphicsItem* item : selected) {
        if (!(item->flags() & QGraphicsItem::ItemIsMovable))
            continue;
        const QRectF r = item->sceneBoundingRect();
        const QRectF b = item->boundingRect();
        // Taking off the offset of the bounding rectangle turns the scene edge back into a
        // position. An item at 20 whose rectangle starts at -5 has its edge at 15, and a step of 1
        // gives 15 + 5 + 1 = 21.
        item->setPos(r.left() - b.left() + dx, r.top() - b.top() + dy);
    }
    if (!selected.isEmpty()) {
        updateSelectionHandles(false);
        if (editorHost())
            editorHost()->setProjectModified();
    }
    update(QRectF());
}

void ZudDrawScene::stepToNextItem(QKeyEvent* e)
{
    const QList<QGraphicsItem*> selected = orderedSelectedItems();
    const QList<QGraphicsItem*> tops = topLevelItems();
    if (selected.size() == 1) {
        QGraphicsItem* current = selected.first();
        // A selected item that is not at the top level is not found here and stays selected.
        const qsizetype i = tops.indexOf(current);
        if (i >= 0) {
            QGraphicsItem* next = tops.at(i + 1 < tops.size() ? i + 1 : 0);
            // The order matters when the scene holds a single item: next is then current itself,
            // and deselecting it last would leave nothing selected.
            current->setSelected(false);
            next->setSelected(true);
        }
        update(QRectF());
        QGraphicsScene::keyPressEvent(e);
        return;
    }
    if (!tops.isEmpty())
        tops.first()->setSelected(true);
}

void ZudDrawScene::keyReleaseEvent(QKeyEvent* e)
{
    QGraphicsScene::keyReleaseEvent(e);
    if (!isArrow(e->key()))
        return;
    // Read from the items of the press snapshot and not from the present selection, so the two
    // position lists match entry by entry.
    m_releasePositions.clear();
    for (QGraphicsItem* item : std::as_const(m_pressSelection))
        m_releasePositions.append(item->pos());
    // A Shift+arrow resize takes no snapshot; a list refilled by a selection
    // change without positions is no move either.
    if (!m_pressSelection.isEmpty() && m_pressPositions.size() == m_pressSelection.size()
        && differs(m_releasePositions, m_pressPositions))
        emit itemsMoved(this, m_pressSelection, m_pressPositions);
    // Emptied after each arrow release, so a further release without a new press reports nothing.
    m_pressPositions.clear();
    m_pressSelection.clear();
}
