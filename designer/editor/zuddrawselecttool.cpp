/*
 * Turns mouse events on a draw scene into selecting, Ctrl-drag copying and handle resizing. A
 * press settles the mode and the handle number, moves act on what the press left there, and a
 * release returns the tool to idle. During a handle drag the single selected item is resized live:
 * rectangle shapes get a new rectangle worked out in scene coordinates and mapped back to their
 * own, lines and polygons move one point, and controls turn the drag into two scale factors for
 * their children. When a rectangle shape turns over, the held handle is renumbered so that the
 * next move continues from the matching corner.
 */
#include "editor/zuddrawselecttool.h"

#include "editor/additemtoscence.h"
#include "editor/editorhost.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qsimpletextitem.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QUndoStack>
#include <cmath>

namespace {

// Callers of instance() share this object together with its mode, handle and proportion flag. It
// has static storage, so no caller may delete it.
ZudDrawSelectTool s_selectTool;

// QGraphicsScene::itemAt() needs the view's transform to hit items that ignore transformations.
// Only the first view counts, and a scene without views gets the identity.
QTransform viewTransform(const QGraphicsScene* scene)
{
    const auto views = scene->views();
    return views.isEmpty() ? QTransform() : views.first()->transform();
}

void setCursorOfFirstView(QGraphicsScene* scene, const QCursor& cursor)
{
    const auto views = scene->views();
    if (!views.isEmpty())
        views.first()->setCursor(cursor);
}

bool isCurve(int type)
{
    return type == ItemIds::LineCircleType || type == ItemIds::LineCircleBasicType;
}

bool isArc(int type)
{
    return type == ItemIds::ArcType || type == ItemIds::ArcBasicType;
}

bool isOpenLine(int type)
{
    switch (type) {
    case ItemIds::LineType:
    case ItemIds::LineBasicType:
    case ItemIds::FoldLineType:
    case ItemIds::FoldLineBasicType:
    case ItemIds::FreeLineType:
    case ItemIds::FreeLineBasicType:
        return true;
    default:
        return false;
    }
}

// The corners of a scene rectangle in the item's coordinates, the
// orientation kept (mapRectFromScene would normalise a turned-over one).
QRectF mapRectKeepingSign(const QGraphicsItem* item, const QRectF& sceneRect)
{
    // Built from two corners, a width may come out negative: for an unrotated item, a scene
    // rectangle starting at x 50 with width -20 still has width -20 here. dragHandle() needs that
    // sign, because normalizeRect() derives the turn-over flags from it.
    return QRectF(
        item->mapFromScene(sceneRect.topLeft()), item->mapFromScene(sceneRect.bottomRight()));
}

// The frame whose handles a selected item shows, in scene coordinates.
QRectF handleFrame(QGraphicsItem* item)
{
    // An arc uses its whole rectangle instead of its scene bounds, since dragHandle() resizes this
    // frame and hands the result back to setRect(). Both must mean the same rectangle, or the arc
    // would jump at the first move.
    if (isArc(item->type())) {
        if (auto* arc = dynamic_cast<QArcItem*>(item))
            return arc->mapRectToScene(arc->rect());
    }
    return item->sceneBoundingRect();
}

} // namespace

ZudDrawSelectTool::ZudDrawSelectTool()
    : ZudDrawTool(kSelectMode)
{
}

ZudDrawSelectTool* ZudDrawSelectTool::instance()
{
    return &s_selectTool;
}

void ZudDrawSelectTool::resetGesture()
{
    m_mode = kIdle;
    m_handle = 0;
}

// A left press calls this before its hit test, so that itemAt() does not return a leftover helper
// in place of the item beneath it.
void ZudDrawSelectTool::removeCurveHelpers(ZudDrawScene* scene)
{
    const auto all = scene->items();
    QList<QGraphicsItem*> strays;
    for (QGraphicsItem* item : all) {
        const int t = item->type();
        if (isCurve(t)) {
            // The curve deletes the helpers it owns and forgets them.
            if (auto* curve = dynamic_cast<GraphicsMultiPathItem*>(item))
                curve->removeHelperItems(scene);
        }
    }
    // The item list is fetched again because the pass over the curves changes the scene's
    // contents. Strays are then whatever helpers no curve has claimed.
    const auto rest = scene->items();
    for (QGraphicsItem* item : rest) {
        const int t = item->type();
        if (t == ItemIds::LineTackerType || t == ItemIds::LineExType)
            strays.append(item);
    }
    for (QGraphicsItem* item : std::as_const(strays))
        scene->removeItem(item);
}

// Returns 0 when nothing is hit or the item has no draw base. Curves do their own hit test on p,
// while the others compare p with the handles around their frame; both work in scene coordinates.
int ZudDrawSelectTool::handleUnder(QGraphicsItem* item, const QPointF& p) const
{
    const int t = item->type();
    if (isCurve(t)) {
        auto* curve = dynamic_cast<GraphicsMultiPathItem*>(item);
        return curve ? curve->selectAt(p) : 0;
    }
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    if (!base)
        return 0;
    return base->hitHandle(p, handleFrame(item));
}

void ZudDrawSelectTool::mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    m_keepProportion = 0;
    m_handle = 0;
    m_mode = kIdle;
    const QPointF p = scene->m_dragOrigin;
    const QTransform transform = viewTransform(scene);
    // The comparison is for equality, so Ctrl and Shift held together count as neither.
    const bool shift = event->modifiers() == Qt::ShiftModifier;
    const bool ctrl = event->modifiers() == Qt::ControlModifier;

    if (event->button() != Qt::LeftButton) {
        // Right click: select what the context menu is to work on.
        QGraphicsItem* item = scene->itemAt(p, transform);
        if (!item)
            return;
        // Selection works on top-level items, so a click on a control's child selects the control.
        // A right click inside an existing selection keeps all of it, and one on an unselected
        // item replaces it.
        QGraphicsItem* top = item->topLevelItem();
        if (!top->isSelected())
            scene->clearSelection();
        top->setSelected(true);
        event->accept();
        return;
    }

    removeCurveHelpers(scene);

    QGraphicsItem* under = scene->itemAt(p, transform);
    // Shift adds the item to the selection and sets the mode at once. The handle test below still
    // runs, and a hit there replaces kPressItem with kPressHandle.
    if (shift && under) {
        under->topLevelItem()->setSelected(true);
        event->accept();
        m_mode = kPressItem;
    }

    const QList<QGraphicsItem*> selected = scene->orderedSelectedItems();
    if (selected.size() == 1) {
        QGraphicsItem* single = selected.first();
        // Handles are tested before the item under the pointer, because a handle can lie outside
        // its item's shape or over a neighbour. They count only while exactly one item is
        // selected.
        m_handle = handleUnder(single, p);
        // The proportion flag is settled once per press and holds for the whole drag, whatever
        // happens to the Ctrl key meanwhile.
        if (m_handle != 0 && single->type() == ItemIds::GroupType) {
            const ControlKind* kind = ControlKinds::of(single);
            if (kind && kind->keepsProportion && kind->keepsProportion(single, false))
                m_keepProportion = 1;
        }
        if (m_handle != 0) {
            m_mode = kPressHandle;
            event->accept();
            return;
        }
        // The copy is made at the press, not at the first move, and only if the pointer is on the
        // one selected item. A plain Ctrl click therefore leaves a copy too.
        if (ctrl && scene->m_editable && under && under->topLevelItem() == single)
            copyOnCtrlDrag(scene, single);
    } else if (selected.size() >= 2) {
        if (under && selected.contains(under->topLevelItem()))
            event->accept();
    }
    if (m_mode != kIdle)
        return;

    // Looked up again: a Ctrl drag copy now lies on top under the pointer.
    under = scene->itemAt(p, transform);
    if (under) {
        m_mode = kPressItem;
        if (shift && !under->isSelected())
            under->setSelected(true);
    } else {
        m_mode = kPressEmpty;
        if (!shift)
            scene->clearSelection();
    }
}

// Puts a copy of source into the scene and moves the selection over to it, so that the drag that
// follows carries the copy while source stays where it was.
void ZudDrawSelectTool::copyOnCtrlDrag(ZudDrawScene* scene, QGraphicsItem* source)
{
    const int t = source->type();
    QGraphicsItem* copy = nullptr;
    bool selectCopy = true;
    bool viaCopyItem = false;
    switch (t) {
    case ItemIds::SimpleTextType:
    case ItemIds::GroupType:
        copyItem(copy, source);
        viaCopyItem = true;
        break;
    case ItemIds::FreeLineType:
    case ItemIds::FreeLineBasicType:
        // Free lines are copied like the other shapes, but their copy is not selected. As source
        // is deselected further down, nothing stays selected after such a copy.
        selectCopy = false;
        [[fallthrough]];
    default:
        if (ZudDrawItemBase* base = ZudDrawScene::drawBase(source))
            copy = base->Clone();
        break;
    }
    if (!copy)
        return;
    // A shape's own copy leaves the item code and the attribute list behind.
    for (int key : { int(ItemIds::CodeKey), int(ItemIds::AttributesKey) }) {
        // A value the copy already has wins; only keys it lacks are filled in from source.
        if (!copy->data(key).isValid() && source->data(key).isValid())
            copy->setData(key, source->data(key));
    }

    scene->addSceneItem(copy, -1.0);
    if (viaCopyItem) {
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
    } else {
        scene->clearSelection();
    }
    source->setSelected(false);
    if (selectCopy)
        copy->setSelected(true);

    // A copy is a new item of the project: its own name, id and tree node,
    // and the undo step that takes it out again.
    scene->ensureUniqueItemName(copy);
    // Without an editor host the copy stays in the scene under its unique name, but gets no new
    // id, tree node or undo step.
    if (!editorHost())
        return;
    if (ZudDrawItemBase* base = ZudDrawScene::drawBase(copy)) {
        base->m_itemId = editorHost()->nextItemId();
        editorHost()->registerItemId(base->m_itemId, false);
    }
    editorHost()->addItemTreeNode(copy);
    // QUndoStack::push() calls the command's redo() at once, at a moment when the copy is already
    // in the scene.
    if (editorHost()->undoStack())
        editorHost()->undoStack()->push(new addItemToScence(scene, copy, true));
}

void ZudDrawSelectTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    const QPointF p = event->scenePos();
    const bool shift = event->modifiers() == Qt::ShiftModifier;
    const bool ctrl = event->modifiers() == Qt::ControlModifier;

    // Idle moves only track the hover state; with kPressHandle the same block carries out the
    // drag. Modes kPressItem and kPressEmpty skip it, so no handle work disturbs a move.
    if (m_mode == kIdle || m_mode == kPressHandle) {
        const QList<QGraphicsItem*> selected = scene->selectedItems();
        QGraphicsItem* item = selected.size() == 1 ? selected.first() : nullptr;
        // A locked item gets neither handle cursors nor handle drags.
        if (item && (item->flags() & QGraphicsItem::ItemIsMovable)) {
            const QRectF frame = handleFrame(item);
            // Handles run clockwise from the top-left corner, 1 to 8, so odd numbers are corners.
            // Bit 0x01 lets the height lead and bit 0x10 the width when dragControlHandle() keeps
            // a proportion: dragging the bottom edge, handle 6, gives 0x01. Other numbers leave
            // the last value in place.
            switch (m_handle) {
            case 1:
            case 3:
            case 5:
            case 7:
                m_leadAxes = 0x11;
                break;
            case 2:
            case 6:
                m_leadAxes = 0x01;
                break;
            case 4:
            case 8:
                m_leadAxes = 0x10;
                break;
            default:
                break;
            }
            // Curves track the pointer themselves, in idle moves as well as in drags, and never
            // reach dragHandle().
            if (isCurve(item->type())) {
                if (auto* curve = dynamic_cast<GraphicsMultiPathItem*>(item)) {
                    curve->trackPointer(scene, p);
                    scene->update();
                    scene->selItemsChanged();
                }
            } else if (ZudDrawItemBase* base = ZudDrawScene::drawBase(item)) {
                if (m_mode == kIdle) {
                    const int n = base->hitHandle(p, frame);
                    setCursorOfFirstView(
                        scene, n >= 1 ? base->handleCursor(n) : QCursor(Qt::ArrowCursor));
                } else if (m_handle != 0) {
                    dragHandle(scene, item, frame, p, ctrl, shift);
                }
            }
        }
    }

    // Runs after the handle test and overrules its cursor, except when the topmost item is one of
    // the two tacker types. Over empty space the cursor goes back to the arrow.
    if (m_handle == 0 && m_mode == kIdle) {
        const auto views = scene->views();
        if (!views.isEmpty()) {
            QGraphicsItem* under = scene->itemAt(p, views.first()->transform());
            if (!under) {
                views.first()->setCursor(Qt::ArrowCursor);
            } else if (under->type() != ItemIds::TackerType
                && under->type() != ItemIds::LineTackerType) {
                views.first()->setCursor(Qt::SizeAllCursor);
            }
        }
    }
    if (m_mode == kPressItem)
        scene->update();
}

// Called for each move while a handle is held. frame is measured anew every time, so each step
// starts from the size the previous one left.
void ZudDrawSelectTool::dragHandle(ZudDrawScene* scene, QGraphicsItem* item, const QRectF& frame,
    const QPointF& p, bool ctrl, bool shift)
{
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    if (!base)
        return;
    const int n = m_handle;
    const int t = item->type();

    // The rectangle families: a new rectangle, turned over when a handle
    // crosses the opposite edge.
    auto applyRect = [&](auto* shape, const QRectF& sceneRect) {
        // The mapping must come before setRect(), and flipHandle() last, since the resize above
        // still belongs to the old handle number. updateHandles() gets the scene rectangle, not
        // the local one.
        QRectF local = mapRectKeepingSign(item, sceneRect);
        const int flipped = ZudDrawItemBase::normalizeRect(local);
        shape->setRect(local);
        scene->update();
        base->updateHandles(sceneRect, scene);
        flipHandle(flipped);
    };
    // Ellipses and rounded rectangles keep their size rather than shrink
    // below their outline.
    auto tooThin = [](const QRectF& r, int lineWidth) {
        // With a line width of 3, a rectangle whose width or height is 6 or less is refused and
        // the shape keeps its last size. A line width of 0 sets no limit.
        return lineWidth > 0
            && (std::fabs(r.width()) <= 2.0 * lineWidth
                || std::fabs(r.height()) <= 2.0 * lineWidth);
    };

    switch (t) {
    case ItemIds::RectType:
    case ItemIds::RectBasicType:
        if (auto* rect = dynamic_cast<QRectItem*>(item))
            applyRect(rect, base->resizedRect(n, p, frame, ctrl));
        break;
    case ItemIds::SimpleTextType:
        if (auto* text = dynamic_cast<QSimpleTextItem*>(item))
            applyRect(text, base->resizedRect(n, p, frame, ctrl));
        break;
    case ItemIds::ElipseType:
    case ItemIds::ElipseBasicType:
        if (auto* ellipse = dynamic_cast<QElipseItem*>(item)) {
            const QRectF r = base->resizedRect(n, p, frame, ctrl);
            if (!tooThin(r, ellipse->lineWidth()))
                applyRect(ellipse, r);
        }
        break;
    case ItemIds::RoundedRectType:
    case ItemIds::RoundedRectBasicType:
        if (auto* rounded = dynamic_cast<QRoundedRect*>(item)) {
            const QRectF r = base->resizedRect(n, p, frame, ctrl);
            if (!tooThin(r, rounded->lineWidth()))
                applyRect(rounded, r);
        }
        break;
    case ItemIds::ArcType:
    case ItemIds::ArcBasicType:
        if (auto* arc = dynamic_cast<QArcItem*>(item)) {
            // The last argument is fixed to true here, where the other shapes pass the state of
            // the Ctrl key.
            const QRectF r = arc->resizedRect(n, p, frame, true);
            // The angle handles change the arc itself and report no
            // resize, so nothing else tells the project it changed.
            if (n > 8 && editorHost())
                editorHost()->setProjectModified();
            // A rectangle this thin is not applied, so the arc keeps its last one; the repaint
            // still shows a change made through an angle handle.
            if (std::fabs(r.width()) <= 0.5 || std::fabs(r.height()) <= 0.5) {
                scene->update();
                break;
            }
            QRectF local = mapRectKeepingSign(item, r);
            const int flipped = ZudDrawItemBase::normalizeRect(local);
            arc->setRect(local);
            base->updateHandles(r, scene);
            scene->update();
            flipHandle(flipped);
        }
        break;
    case ItemIds::LineType:
    case ItemIds::LineBasicType:
    case ItemIds::FoldLineType:
    case ItemIds::FoldLineBasicType:
    case ItemIds::FreeLineType:
    case ItemIds::FreeLineBasicType:
        if (auto* line = dynamic_cast<GraphicsPathItemExt*>(item)) {
            auto* straight
                = isOpenLine(t) && (t == ItemIds::LineType || t == ItemIds::LineBasicType)
                ? dynamic_cast<QLineItem*>(item)
                : nullptr;
            // Snapping is switched on for this one setPointAt() call and off again after it, so
            // that Shift affects only the point being dragged.
            if (straight)
                straight->m_snap = shift;
            line->setPointAt(n, p);
            if (straight)
                straight->m_snap = false;
            line->moveHandle(n, p);
            line->rebuildPath();
            scene->update();
        }
        break;
    case ItemIds::PolygonType:
    case ItemIds::PolygonBasicType:
        if (auto* polygon = dynamic_cast<QPolygonItem*>(item)) {
            polygon->setPointAt(n, p);
            polygon->moveHandle(n, p);
            polygon->setPattern(polygon->pattern());
            scene->update();
        }
        break;
    case ItemIds::GroupType:
        dragControlHandle(scene, item, frame, p, ctrl);
        break;
    default:
        break;
    }
}

// Turns the drag into factors sx and sy and passes them to the resize engine. Only the size of
// target enters the factors; which corner stays follows from frame and the handle number.
void ZudDrawSelectTool::dragControlHandle(
    ZudDrawScene* scene, QGraphicsItem* item, const QRectF& frame, const QPointF& p, bool ctrl)
{
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    if (!base)
        return;
    const int n = m_handle;
    QRectF target = base->resizedRect(n, p, frame, false);
    // A picture of no width or no height has no usable proportion.
    double a = base->aspectRatio();
    if (!std::isfinite(a) || a <= 0.0)
        a = 1.0;

    bool keep = false;
    double q = 1.0;
    if (m_keepProportion) {
        keep = true;
        // q is the present height over width. With the flag set and a equal to 1, a 200 by 100
        // control has q 0.5, and dragging its height to 150 gives a width of 300. With Ctrl alone
        // q stays 1, so the width becomes the height times a.
        q = frame.width() > 0.05 ? frame.height() / frame.width() : 1.0;
    } else if (ctrl) {
        keep = true;
    }
    if (keep) {
        // Corner handles carry both bits, and this test comes first, so for them the height leads
        // and the width follows.
        if (m_leadAxes & 0x01) {
            target.setWidth(q > 0.05 ? (target.height() / q) * a : 0.0);
        } else if (m_leadAxes & 0x10) {
            target.setHeight(q * target.width() / a);
        } else {
            target.setWidth(0.0);
            target.setHeight(0.0);
        }
    }
    // Written as !(x > 1.0) so that NaN is refused too. Negative sizes also fail, so a control
    // cannot be turned over and needs no flipHandle().
    if (frame.width() == 0.0 || frame.height() == 0.0 || !(target.width() > 1.0)
        || !(target.height() > 1.0))
        return;
    const double sx = target.width() / frame.width();
    const double sy = target.height() / frame.height();
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return;
    base->updateHandles(target, scene);

    const double m = maxChildLineWidth(item);
    // The children are left alone once their outlines would fill the control: with a widest line
    // of 4, both sides must exceed 8. A result of 0, meaning no shape children, skips the test.
    if (m > 0 && !(2 * m < std::fabs(target.width()) && 2 * m < std::fabs(target.height())))
        return;
    // A kind with a shape builder is rebuilt for its new rectangle.
    const ControlKind* kind = ControlKinds::of(item);
    if (kind && kind->shapeBuilder && item->type() == ItemIds::GroupType)
        resizeItem(item, frame, sx, sy, n);
    else
        scaleItem(item, frame, sx, sy, n);
    scene->update();
}

void ZudDrawSelectTool::mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QList<QGraphicsItem*> selected = scene->selectedItems();
        // A curve is told that the drag is over whatever the mode was, because trackPointer() also
        // runs while the tool is idle.
        if (selected.size() == 1 && isCurve(selected.first()->type())) {
            if (auto* curve = dynamic_cast<GraphicsMultiPathItem*>(selected.first()))
                curve->finishDrag();
        }
    }
    resetGesture();
    setCursorOfFirstView(scene, QCursor(Qt::ArrowCursor));
}

void ZudDrawSelectTool::mouseDoubleClickEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    // Only Shift with the left button acts here, adding the top-level item to the selection; other
    // double clicks change nothing.
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::ShiftModifier)
        return;
    QGraphicsItem* item = scene->itemUnder(event->scenePos(), viewTransform(scene));
    if (item && !item->topLevelItem()->isSelected())
        item->topLevelItem()->setSelected(true);
}

void ZudDrawSelectTool::flipHandle(int flags)
{
    // Indexed by handle number; slot 0 is a filler, as the guard below lets only 1 to 8 through. A
    // turned-over width swaps left and right, so 4 becomes 8 and 1 becomes 3, while 2 and 6 stay.
    // Applying a table twice gives back the first number.
    static const int width[9] = { 0, 3, 2, 1, 8, 7, 6, 5, 4 };
    static const int height[9] = { 0, 7, 6, 5, 4, 3, 2, 1, 8 };
    static const int both[9] = { 0, 5, 6, 7, 8, 1, 2, 3, 4 };
    if (m_handle < 1 || m_handle > 8)
        return;
    switch (flags) {
    case 0x01:
        m_handle = width[m_handle];
        break;
    case 0x10:
        m_handle = height[m_handle];
        break;
    case 0x11:
        m_handle = both[m_handle];
        break;
    default:
        break;
    }
}

double ZudDrawSelectTool::maxChildLineWidth(QGraphicsItem* group)
{
    if (!group)
        return 0;
    double widest = 0;
    const auto children = group->childItems();
    // Looks at direct children only; the lines inside a nested group do not count.
    for (QGraphicsItem* child : children) {
        switch (child->type()) {
        case ItemIds::RectType:
        case ItemIds::RectBasicType:
        case ItemIds::ElipseType:
        case ItemIds::ElipseBasicType:
        case ItemIds::LineType:
        case ItemIds::LineBasicType:
        case ItemIds::PolygonType:
        case ItemIds::PolygonBasicType:
        case ItemIds::FoldLineType:
        case ItemIds::FoldLineBasicType:
        case ItemIds::FreeLineType:
        case ItemIds::FreeLineBasicType:
        case ItemIds::LineCircleType:
        case ItemIds::LineCircleBasicType:
        case ItemIds::RoundedRectType:
        case ItemIds::RoundedRectBasicType:
        case ItemIds::ArcType:
        case ItemIds::ArcBasicType:
            if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(child)) {
                const double w = shape->pen().widthF();
                widest = std::max(widest, w <= 0 ? 1.0 : w);
            }
            break;
        default:
            break;
        }
    }
    return widest;
}

QGraphicsItem* ZudDrawSelectTool::leftmostSelectedItem(ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    const QList<QGraphicsItem*> selected = scene->orderedSelectedItems();
    if (selected.size() < 2)
        return nullptr;
    QGraphicsItem* best = nullptr;
    double bestKey = 0;
    for (QGraphicsItem* item : selected) {
        // The scene rectangle already holds the position; adding pos().x()
        // again would rank a moved item by twice its offset.
        const double key = item->sceneBoundingRect().left();
        // The test on best accepts the first item whatever its position. Comparing with the
        // initial bestKey of 0 instead would lose items whose left edges are all positive, such as
        // 40 and 25.
        if (!best || key < bestKey) {
            best = item;
            bestKey = key;
        }
    }
    return best;
}
