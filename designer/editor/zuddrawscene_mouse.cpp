// Mouse press, move and release of the scene: the scene's share of a gesture
// around the current drawing tool, and the one report of each finished edit.
#include "editor/zuddrawscene.h"

#include "base/uilanguage.h"
#include "editor/arcanglecommand.h"
#include "editor/editorhost.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawselecttool.h"
#include "editor/zuddrawtool.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"

#include <QComboBox>
#include <QCursor>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <cmath>

QGraphicsItem* ZudDrawScene::s_selectionFrame = nullptr;

namespace {

constexpr int kPressTimerMs = 200;
constexpr double kDragDistance = 1.0;
constexpr double kEdgeTolerance = 1.0;
constexpr double kGuideDistance = 15.0;

QTransform firstViewTransform(const QGraphicsScene* scene)
{
    const auto views = scene->views();
    return views.isEmpty() ? QTransform() : views.first()->transform();
}

void setFirstViewCursor(QGraphicsScene* scene, Qt::CursorShape shape)
{
    const auto views = scene->views();
    if (!views.isEmpty())
        views.first()->setCursor(shape);
}

bool isMovable(const QGraphicsItem* item)
{
    return item->flags() & QGraphicsItem::ItemIsMovable;
}

bool isLinePathType(int t)
{
    switch (t) {
    case ItemIds::LineType:
    case ItemIds::LineBasicType:
    case ItemIds::FoldLineType:
    case ItemIds::FoldLineBasicType:
    case ItemIds::FreeLineType:
    case ItemIds::FreeLineBasicType:
    case ItemIds::LineCircleType:
    case ItemIds::LineCircleBasicType:
        return true;
    default:
        return false;
    }
}

bool isPolygonType(int t)
{
    return t == ItemIds::PolygonType || t == ItemIds::PolygonBasicType;
}

// The path of a line item or the polygon of a polygon item, by type.
void recordShape(QGraphicsItem* item, QPainterPath& path, QPolygonF& polygon)
{
    path = QPainterPath();
    polygon = QPolygonF();
    if (!item)
        return;
    const int t = item->type();
    if (isLinePathType(t)) {
        if (auto* pathItem = dynamic_cast<QGraphicsPathItem*>(item))
            path = pathItem->path();
    } else if (isPolygonType(t)) {
        if (auto* polygonItem = dynamic_cast<QGraphicsPolygonItem*>(item))
            polygon = polygonItem->polygon();
    }
}

bool samePoint(const QPointF& a, const QPointF& b)
{
    return std::fabs(a.x() - b.x()) <= 1e-12 && std::fabs(a.y() - b.y()) <= 1e-12;
}

bool samePositions(const QList<QPointF>& a, const QList<QPointF>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!samePoint(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool samePolygon(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!samePoint(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool equalSize(const QSizeF& a, const QSizeF& b)
{
    auto same = [](double x, double y) {
        return std::fabs(x - y) <= 1e-12 * std::min(std::fabs(x), std::fabs(y));
    };
    return same(a.width(), b.width()) && same(a.height(), b.height());
}

bool isMainView(const QGraphicsView* view)
{
    return editorHost() && view && view == editorHost()->mainView();
}

// The main window's form actions and menus, by their object names.
QAction* formAction(const char* name)
{
    return editorHost() ? editorHost()->formAction(name) : nullptr;
}

QMenu* formMenu(const char* name)
{
    return editorHost() ? editorHost()->formMenu(name) : nullptr;
}

void setActionEnabled(const char* name, bool enabled)
{
    if (QAction* action = formAction(name))
        action->setEnabled(enabled);
}

} // namespace

ZudDrawScene::InteractionHooks& ZudDrawScene::interactionHooks()
{
    static InteractionHooks h;
    return h;
}

QRectF ZudDrawScene::canvasRect() const
{
    const auto list = views();
    if (m_sceneKind != 2 && !list.isEmpty())
        return list.first()->sceneRect();
    return m_sceneRect;
}

QRectF ZudDrawScene::selectionBounds(bool firstFromBoundingRect)
{
    const QList<QGraphicsItem*> selected = orderedSelectedItems();
    if (selected.isEmpty())
        return QRectF();
    QGraphicsItem* first = selected.first();
    QRectF r = first->sceneBoundingRect();
    if (firstFromBoundingRect) {
        const QRectF b = first->boundingRect();
        const QPointF at = first->scenePos();
        r = QRectF(b.x() + at.x(), b.y() + at.y(), b.width(), b.height());
    }
    double left = r.left(), top = r.top(), right = r.right(), bottom = r.bottom();
    for (QGraphicsItem* item : selected) {
        if (!isMovable(item))
            continue;
        const QRectF s = item->sceneBoundingRect();
        left = std::min(left, s.left());
        top = std::min(top, s.top());
        right = std::max(right, s.right());
        bottom = std::max(bottom, s.bottom());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void ZudDrawScene::clearDragPreviews()
{
    for (QGraphicsItem* item : std::as_const(m_dragPreviewItems)) {
        removeSceneItem(item);
        delete item;
    }
    m_dragPreviewItems.clear();
}

// ---- press ---------------------------------------------------------------------

namespace {

// Every picture takes the rectangle it shows now as the one a later resize
// of its control scales from.
void recordPictureBases(QGraphicsScene* scene)
{
    const auto all = scene->items();
    for (QGraphicsItem* item : all) {
        if (item->type() == ItemIds::PixmapType)
            static_cast<QPixmapItem*>(item)->m_baseRect = item->sceneBoundingRect();
    }
}

} // namespace

void ZudDrawScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = event->scenePos();
    m_lastMovePos = p;
    m_movePos = p;
    m_dragOrigin = p;
    const bool ctrl = event->modifiers() == Qt::ControlModifier;

    if (orderedSelectedItems().isEmpty()) {
        m_referenceItem = nullptr;
        if (editorHost() && editorHost()->stateCombo())
            editorHost()->stateCombo()->setCurrentIndex(-1);
    }
    recordPictureBases(this);

    if (event->button() == Qt::LeftButton) {
        m_pressTimer->start(kPressTimerMs);
        m_mousePressed = true;
        m_pressPos = p;
        dividerPress();
        m_pressOffsets.clear();
        if (QGraphicsItem* t = itemAt(p, firstViewTransform(this))) {
            QGraphicsItem* top = t->topLevelItem();
            const bool wasSelected = top->isSelected();
            if (ctrl)
                top->setSelected(true);
            if (!top->isSelected()) {
                const QRectF r = top->sceneBoundingRect();
                m_pressOffsets
                    = { p.x() - r.left(), p.y() - r.top(), p.x() - r.right(), p.y() - r.bottom() };
            } else {
                m_referenceItem = top;
                QRectF limit = m_sceneRect;
                const auto list = views();
                if (m_sceneKind != 2 && !list.isEmpty())
                    limit = QRectF(0, 0, list.first()->width(), list.first()->height());
                double left = limit.right(), topEdge = limit.bottom(), right = limit.left(),
                       bottom = limit.top();
                const QList<QGraphicsItem*> selected = orderedSelectedItems();
                for (QGraphicsItem* item : selected) {
                    setReferenceItem(item, false);
                    if (!isMovable(item))
                        continue;
                    const QRectF s = item->sceneBoundingRect();
                    left = std::min(left, s.left());
                    topEdge = std::min(topEdge, s.top());
                    right = std::max(right, s.right());
                    bottom = std::max(bottom, s.bottom());
                }
                m_pressOffsets = { p.x() - left, p.y() - topEdge, p.x() - right, p.y() - bottom };
                if (selected.size() >= 2 && !s_selectionFrame && left <= right && topEdge <= bottom)
                    makeSelectionFrame(QRectF(QPointF(left, topEdge), QPointF(right, bottom)));
            }
            if (top->isSelected() != wasSelected)
                top->setSelected(wasSelected);
        }
    }

    if (!isActive())
        return;

    ZudDrawTool* tool = ZudDrawTool::findTool(ZudDrawTool::s_drawMode);
    const bool wasDrawing = ZudDrawTool::s_drawing != 0;
    m_pressEndedShape = false;
    if (tool) {
        tool->mousePressEvent(this, event);
        // The right click that ends a polygon, fold line or curve is that
        // shape's last point, not a request for the menu.
        m_pressEndedShape
            = event->button() != Qt::LeftButton && wasDrawing && ZudDrawTool::s_drawing == 0;
        auto* select = dynamic_cast<ZudDrawSelectTool*>(tool);
        if (ZudDrawTool::s_drawMode == ZudDrawTool::kSelectMode && select
            && select->m_mode != ZudDrawSelectTool::kPressHandle
            && event->button() == Qt::LeftButton)
            QGraphicsScene::mousePressEvent(event);
    }

    const bool pending = editorHost() && editorHost()->pendingItem();
    if (pending && ZudDrawTool::s_drawMode == ZudDrawTool::kPlaceMode) {
        event->accept();
    } else {
        if (m_pastePending) {
            m_pressPos = p;
            m_mousePressed = true;
            setFirstViewCursor(this, Qt::ArrowCursor);
            event->accept();
        }
        emit SingleClickItem();
    }

    takePressSnapshot(event);
}

void ZudDrawScene::makeSelectionFrame(const QRectF& u)
{
    QColor c = m_backColor;
    c = QColor(255 - c.red(), 255 - c.green(), 255 - c.blue(), 255);
    auto* frame
        = new QRectItem(QRectF(u.left() - 1, u.top() - 1, u.width() + 1, u.height() + 1), nullptr);
    frame->setBrush(Qt::NoBrush);
    frame->setData(ItemIds::NameKey, QStringLiteral("BOUNDRECT"));
    // Not part of the selection: it would enter the move report and its undo.
    frame->setFlag(QGraphicsItem::ItemIsSelectable, false);
    frame->setFlag(QGraphicsItem::ItemIsMovable, false);
    addSceneItem(frame, -1.0);
    frame->setZValue(0);
    frame->setLineType(1);
    frame->setLineColor(c);
    s_selectionFrame = frame;

    // The frame follows the first movable item of the selection.
    m_frameAnchor = nullptr;
    for (QGraphicsItem* item : orderedSelectedItems()) {
        if (isMovable(item)) {
            m_frameAnchor = item;
            break;
        }
    }
    m_frameAnchorPos = m_frameAnchor ? m_frameAnchor->pos() : QPointF();
    m_frameStartPos = frame->pos();
}

void ZudDrawScene::removeSelectionFrame()
{
    if (!s_selectionFrame)
        return;
    QGraphicsItem* frame = s_selectionFrame;
    s_selectionFrame = nullptr;
    if (auto* owner = qobject_cast<ZudDrawScene*>(frame->scene()))
        owner->removeSceneItem(frame);
    delete frame;
    m_frameAnchor = nullptr;
}

void ZudDrawScene::takePressSnapshot(QGraphicsSceneMouseEvent* event)
{
    if (m_dividerControl)
        return;
    const QPointF p = event->scenePos();
    const bool left = event->button() == Qt::LeftButton;
    if (left)
        m_pressScreenPos = QPointF(event->screenPos());
    m_pressScenePos = p;
    m_pressItem = itemAt(p, firstViewTransform(this));
    if (m_pressItem && m_pressItem == s_selectionFrame)
        m_pressItem = nullptr;
    m_pressOnHandle = m_pressItem && m_pressItem->type() == ItemIds::TackerType;
    m_pressSelection = orderedSelectedItems();
    if (m_pressItem)
        m_pressSelection.append(m_pressItem);
    if (m_pressSelection.isEmpty() || !left)
        return;
    QGraphicsItem* first = m_pressSelection.first();
    m_pressSize = first->boundingRect().size();
    m_pressItemTopLeft = first->sceneBoundingRect().topLeft();
    m_pressArcAngles = QPointF(qQNaN(), qQNaN());
    if (const auto* arc = dynamic_cast<const QArcItem*>(first))
        m_pressArcAngles = QPointF(arc->startAngle(), arc->spanAngle());
    // Only a handle drags one item's size.
    m_pressRecord
        = m_pressOnHandle && m_pressSelection.size() == 2 ? ItemRecord::of(first) : ItemRecord();
    m_pressPositions.clear();
    if (m_pressSelection.size() == 2)
        recordShape(first, m_pressPath, m_pressPolygon);
    m_pressPositions.reserve(m_pressSelection.size());
    for (QGraphicsItem* item : std::as_const(m_pressSelection))
        m_pressPositions.append(item->pos());
}

// ---- move ----------------------------------------------------------------------

void ZudDrawScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!isActive())
        return;
    if (m_mousePressed && m_pressTimer->isActive()) {
        event->accept();
        return;
    }
    clearDragPreviews();
    const QPointF p = event->scenePos();
    m_lastMovePos = m_movePos;
    m_movePos = p;

    // Divider and corner drag of table-like controls; a no-op while none runs.
    dividerDrag();

    orderedSelectedItems(); // brings m_selectionOrder up to date
    const bool dragging = m_mousePressed && ZudDrawTool::s_drawMode == ZudDrawTool::kSelectMode
        && !m_selectionOrder.isEmpty();
    if (dragging) {
        keepDragInsideCanvas(p);
        showAlignmentGuides();
    }

    ZudDrawTool* tool = ZudDrawTool::findTool(ZudDrawTool::s_drawMode);
    if (tool) {
        tool->mouseMoveEvent(this, event);
        QGraphicsScene::mouseMoveEvent(event);
        if (ZudDrawTool::s_drawMode == ZudDrawTool::kSelectMode && m_mousePressed
            && !m_selectionOrder.isEmpty()) {
            if (s_selectionFrame && m_frameAnchor && s_selectionFrame->scene() == this)
                s_selectionFrame->setPos(m_frameStartPos + m_frameAnchor->pos() - m_frameAnchorPos);
            updateSelectionHandles(true);
        }
    } else if (ZudDrawTool::s_drawMode == ZudDrawTool::kPlaceMode) {
        ZudDrawTool* rect = ZudDrawTool::findTool(2);
        if (rect && m_mousePressed)
            rect->updateRubberBand(p, this);
        setFirstViewCursor(this, Qt::CrossCursor);
    }
    if (m_pastePending)
        setFirstViewCursor(this, Qt::CrossCursor);

    const QString text = QStringLiteral("x=%1,y=%2").arg(p.x()).arg(p.y());
    if (editorHost())
        editorHost()->showStatusMessage(text);
}

void ZudDrawScene::keepDragInsideCanvas(const QPointF& p)
{
    const QRectF b = selectionBounds(false);
    const QRectF c = canvasRect();
    const QVector<qreal>& o = m_pressOffsets;
    // Moving the pointer back makes the next move carry the selection back.
    if (b.left() < c.left() - kEdgeTolerance) {
        const QPoint q = QCursor::pos();
        int x = int(c.left() + q.x() - p.x());
        if (o.size() >= 1)
            x = int(x + o[0]);
        QCursor::setPos(x, q.y());
    }
    if (b.top() < c.top() - kEdgeTolerance) {
        const QPoint q = QCursor::pos();
        int y = int(c.top() + q.y() - p.y());
        if (o.size() >= 2)
            y = int(y + o[1]);
        QCursor::setPos(q.x(), y);
    }
    if (b.right() > c.right() + kEdgeTolerance) {
        const QPoint q = QCursor::pos();
        int x = int(c.right() + q.x() - p.x());
        if (o.size() >= 3)
            x = int(x + o[2]);
        QCursor::setPos(x, q.y());
    }
    if (b.bottom() > c.bottom() + kEdgeTolerance) {
        const QPoint q = QCursor::pos();
        int y = int(c.bottom() + q.y() - p.y());
        if (o.size() >= 4)
            y = int(y + o[3]);
        QCursor::setPos(q.x(), y);
    }
}

void ZudDrawScene::showAlignmentGuides()
{
    auto* select = dynamic_cast<ZudDrawSelectTool*>(ZudDrawTool::findTool(0));
    if (!select || select->m_mode != ZudDrawSelectTool::kPressItem)
        return;
    const QList<QGraphicsItem*> selected = orderedSelectedItems();
    if (selected.isEmpty() || !isMovable(selected.first()))
        return;
    if (std::fabs(m_movePos.x() - m_dragOrigin.x()) <= kDragDistance
        && std::fabs(m_movePos.y() - m_dragOrigin.y()) <= kDragDistance)
        return;

    const QRectF g = selectionBounds(true);
    const QRectF c = canvasRect();
    // Candidates: the unselected items of the screen.
    QList<QRectF> others;
    const auto tops = topLevelItems();
    for (QGraphicsItem* item : tops) {
        if (item->isSelected() || item == s_selectionFrame)
            continue;
        others.append(item->sceneBoundingRect());
    }
    // The nearest edge whose distance d(r) lies in (0, 15); the earlier wins a tie.
    auto nearest = [&others](auto distance, auto edge, double* found) {
        double best = kGuideDistance;
        bool any = false;
        for (const QRectF& r : std::as_const(others)) {
            const double d = distance(r);
            if (d > 0 && d < kGuideDistance && (!any || d < best)) {
                best = d;
                *found = edge(r);
                any = true;
            }
        }
        return any;
    };
    auto addGuide = [this](const QPointF& a, const QPointF& b) {
        QPainterPath path(a);
        path.lineTo(b);
        auto* guide = new QLineItem(path, nullptr);
        guide->setFlag(QGraphicsItem::ItemIsSelectable, false);
        guide->setFlag(QGraphicsItem::ItemIsMovable, false);
        guide->setLineType(3);
        guide->setLineWidth(2);
        m_dragPreviewItems.append(guide);
        addSceneItem(guide, -1.0);
    };
    auto top = [](const QRectF& r) { return r.top(); };
    auto bottom = [](const QRectF& r) { return r.bottom(); };
    auto left = [](const QRectF& r) { return r.left(); };
    auto right = [](const QRectF& r) { return r.right(); };

    const double dy = m_lastMovePos.y() - m_movePos.y();
    double edge = 0;
    bool found = false;
    if (dy > 0)
        found = nearest([&](const QRectF& r) { return g.top() - int(r.top()); }, top, &edge);
    if (!found && dy < 0)
        found = nearest([&](const QRectF& r) { return r.top() - g.top(); }, top, &edge);
    if (!found && dy > 0)
        found = nearest([&](const QRectF& r) { return g.bottom() - r.bottom(); }, bottom, &edge);
    if (!found && dy < 0)
        found = nearest([&](const QRectF& r) { return r.bottom() - g.bottom(); }, bottom, &edge);
    if (found)
        addGuide(QPointF(c.left(), edge), QPointF(c.right(), edge));

    const double dx = m_lastMovePos.x() - m_movePos.x();
    found = false;
    if (dx < 0)
        found = nearest([&](const QRectF& r) { return r.left() - g.left(); }, left, &edge);
    if (!found && dx < 0)
        found = nearest([&](const QRectF& r) { return r.right() - g.right(); }, right, &edge);
    if (!found && dx > 0)
        found = nearest([&](const QRectF& r) { return g.left() - r.left(); }, left, &edge);
    if (!found && dx > 0)
        found = nearest([&](const QRectF& r) { return g.right() - r.right(); }, right, &edge);
    if (found)
        addGuide(QPointF(edge, c.top()), QPointF(edge, c.bottom()));
}

// ---- release -------------------------------------------------------------------

void ZudDrawScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = event->scenePos();
    const bool left = event->button() == Qt::LeftButton;
    auto* select = ZudDrawSelectTool::instance();
    // Whatever path the release takes, the gesture ends here.
    auto endGesture = [this, select]() {
        m_mousePressed = false;
        m_pressTimer->stop();
        select->resetGesture();
    };

    dividerCommit();
    clearDragPreviews();
    m_releasePos = p;
    const int selectedCount = int(orderedSelectedItems().size());
    setActionEnabled("action_copym", selectedCount == 1);
    removeSelectionFrame();
    recordPictureBases(this);

    if (!isActive()) {
        endGesture();
        return;
    }

    if (!left) {
        const QRectF r = sceneRect();
        const auto list = views();
        if (p.x() <= r.width() && p.y() <= r.height() && !list.isEmpty()
            && isMainView(list.first())) {
            const bool endedShape = m_pressEndedShape;
            m_pressEndedShape = false;
            if (!endedShape) {
                if (QGraphicsItem* item = itemAt(p, firstViewTransform(this)))
                    item->topLevelItem()->setSelected(true);
                const QString start
                    = bEnglishUi ? QStringLiteral("Start") : QStringLiteral("起始画面");
                if (m_name != start)
                    showContextMenu();
            }
            endGesture();
            return;
        }
    }

    const QList<QGraphicsItem*> selectedNow = orderedSelectedItems();
    if (selectedNow.isEmpty()) {
        if (QLabel* label = editorHost() ? editorHost()->selectionFields().kindLabel : nullptr)
            label->setText(tr("          "));
    } else if (selectedNow.size() == 1 && ItemIds::isUserGroup(selectedNow.first())) {
        setActionEnabled("action_split", true);
    }

    if (m_mousePressed && !selectedNow.isEmpty()) {
        m_mousePressed = false;
        keepDropInsideCanvas();
    }

    const QList<QGraphicsItem*> tops = topLevelItems();
    const QList<QGraphicsItem*> sel = orderedSelectedItems();
    ZudDrawTool* tool = ZudDrawTool::findTool(ZudDrawTool::s_drawMode);
    if (tool == select && select->m_mode == ZudDrawSelectTool::kPressItem && !sel.isEmpty()
        && (std::fabs(p.x() - m_dragOrigin.x()) > kDragDistance
            || std::fabs(p.y() - m_dragOrigin.y()) > kDragDistance)) {
        snapSelection(tops);
        tool->mouseReleaseEvent(this, event);
    } else if (tool) {
        // Another button's release here would make a drawing tool create a
        // shape from an old press; only the selection tool sees it.
        if (left || tool == select)
            tool->mouseReleaseEvent(this, event);
        // A drawn shape is its own undo step, as a placement is below.
        if (tool != select)
            m_pressSelection.clear();
    } else if (ZudDrawTool::s_drawMode == ZudDrawTool::kPlaceMode) {
        if (left) {
            if (editorHost())
                editorHost()->placePendingItem();
            // The placement is its own undo step. The selection it changed
            // (the new control) is not the one the press took the positions
            // and sizes of: compared with those it would make a move or a
            // resize of another item.
            m_pressSelection.clear();
        }
        setFirstViewCursor(this, Qt::ArrowCursor);
        ZudDrawTool::s_drawMode = ZudDrawTool::kSelectMode;
        if (ZudDrawTool* rect = ZudDrawTool::findTool(2))
            rect->removeRubberBand();
    }

    commitRelease(event);

    const QList<QGraphicsItem*> sel2 = orderedSelectedItems();
    QGraphicsScene::mouseReleaseEvent(event);
    QGraphicsItem* u = itemAt(m_pressPos, firstViewTransform(this));

    if (event->modifiers() == Qt::ControlModifier) {
        const QList<QGraphicsItem*> now = orderedSelectedItems();
        if (now.size() >= 2) {
            for (QGraphicsItem* item : now)
                setReferenceItem(item, false);
            if (m_referenceItem && now.contains(m_referenceItem)) {
                setReferenceItem(m_referenceItem, true);
            } else {
                m_referenceItem = now.first();
                setReferenceItem(m_referenceItem, true);
            }
        } else if (now.size() == 1) {
            setReferenceItem(now.first(), false);
        }
        updateSelectionHandles(true);
    } else if (u && sel2.size() >= 2 && sel2.contains(u->topLevelItem())) {
        QGraphicsItem* top = u->topLevelItem();
        for (QGraphicsItem* item : sel2) {
            item->setSelected(true);
            setReferenceItem(item, false);
        }
        setReferenceItem(top, true);
        m_referenceItem = top;
        updateSelectionHandles(true);
    }

    update(QRectF());
    if (editorHost())
        editorHost()->updatePreview();
    endGesture();
}

void ZudDrawScene::keepDropInsideCanvas()
{
    const QList<QGraphicsItem*> selected = orderedSelectedItems();
    if (selected.isEmpty())
        return;
    const QRectF u = selectionBounds(false);
    const QRectF c = canvasRect();
    QPointF shift;
    if (c.left() > u.left())
        shift.rx() += c.left() - u.left();
    if (c.top() > u.top())
        shift.ry() += c.top() - u.top();
    if (u.right() > c.right())
        shift.rx() += c.right() - u.right();
    if (u.bottom() > c.bottom())
        shift.ry() += c.bottom() - u.bottom();
    if (!shift.isNull()) {
        // A locked item stays where it is.
        for (QGraphicsItem* item : selected) {
            if (isMovable(item))
                item->setPos(item->pos() + shift);
        }
    }
    if (selected.size() >= 2) {
        bool hasReference = false;
        for (QGraphicsItem* item : selected)
            hasReference = hasReference || isReferenceItem(item);
        if (!hasReference)
            setReferenceItem(m_referenceItem ? m_referenceItem : selected.first(), true);
    }
    updateSelectionHandles(false);
}

void ZudDrawScene::commitRelease(QGraphicsSceneMouseEvent* event)
{
    m_releaseScenePos = event->scenePos();
    if (!m_pressSelection.isEmpty() && event->button() == Qt::LeftButton) {
        QGraphicsItem* first = m_pressSelection.first();
        if (m_pressSelection.size() == 2)
            recordShape(first, m_releasePath, m_releasePolygon);
        m_releasePositions.clear();
        m_releasePositions.reserve(m_pressSelection.size());
        for (QGraphicsItem* item : std::as_const(m_pressSelection))
            m_releasePositions.append(item->pos());

        if (!m_pressPath.isEmpty() && !m_releasePath.isEmpty() && m_pressPath != m_releasePath) {
            emit lineItemDrag(this, first, m_pressPath, m_releasePath);
        } else if (!m_pressPolygon.isEmpty() && !m_releasePolygon.isEmpty()
            && !samePolygon(m_pressPolygon, m_releasePolygon)) {
            emit polygonDrag(this, first, m_pressPolygon, m_releasePolygon);
        } else if (auto* arc = dynamic_cast<QArcItem*>(first); arc
                   && !std::isnan(m_pressArcAngles.x())
                   && !samePoint(QPointF(arc->startAngle(), arc->spanAngle()), m_pressArcAngles)) {
            // The angle handles change no size: the drag is its own undo step.
            if (editorHost() && editorHost()->undoStack())
                editorHost()->undoStack()->push(
                    new ArcAngleCommand(this, arc, m_pressArcAngles.x(), m_pressArcAngles.y()));
        } else if (!equalSize(first->boundingRect().size(), m_pressSize)) {
            emit itemResize(this, first, m_pressSize, m_pressItemTopLeft);
        } else if (m_pressOnHandle
            && (!samePositions(m_releasePositions, m_pressPositions)
                || !samePoint(first->sceneBoundingRect().topLeft(), m_pressItemTopLeft))) {
            // A handle dragged without a new size (a control of a fixed
            // height, which builds its children anew) still resizes: its
            // step puts the item back exactly, where a move would leave the
            // new children behind.
            emit itemResize(this, first, m_pressSize, m_pressItemTopLeft);
        } else if (!samePositions(m_releasePositions, m_pressPositions)) {
            emit itemsMoved(this, m_pressSelection, m_pressPositions);
        } else if (m_pressOnHandle && m_pressRecord.item() == first) {
            // A handle that changed nothing one sees may still have had the
            // children made anew: the item is as it was, records included.
            m_pressRecord.restore();
        }
    }
    m_pressPositions.clear();
    m_releasePositions.clear();
    m_pressSelection.clear();
    m_pressSize = QSizeF(-1, -1);
    m_pressArcAngles = QPointF(qQNaN(), qQNaN());
    m_pressPath = QPainterPath();
    m_releasePath = QPainterPath();
    m_pressPolygon = QPolygonF();
    m_releasePolygon = QPolygonF();
    m_pressRecord = ItemRecord();
}

void ZudDrawScene::showContextMenu()
{
    const auto& hooks = interactionHooks();
    if (hooks.contextMenu) {
        hooks.contextMenu(this);
        return;
    }
    if (!editorHost())
        return;
    const bool english = bEnglishUi;
    QMenu menu;
    QAction* property
        = menu.addAction(english ? QStringLiteral("property") : QStringLiteral("属性"));
    if (!selectedItems().isEmpty()) {
        connect(property, &QAction::triggered, this, &ZudDrawScene::Thing_property);
    } else {
        if (m_sceneKind >= 0 && m_sceneKind <= 2) {
            const int kind = m_sceneKind;
            connect(property, &QAction::triggered, property, [kind]() {
                if (editorHost())
                    editorHost()->openSceneProperties(kind);
            });
        }
    }
    auto addMenu = [&menu](const char* name) {
        if (QMenu* sub = formMenu(name))
            menu.addMenu(sub);
    };
    auto addAction = [&menu](const char* name) {
        if (QAction* action = formAction(name))
            menu.addAction(action);
    };
    menu.addSeparator();
    addMenu("menu_thing");
    menu.addSeparator();
    addAction("action_cut");
    addAction("action_copy");
    setActionEnabled("action_copym", selectedItems().size() == 1);
    addAction("action_copym");
    addAction("action_paste");
    addAction("action_delete");
    addAction("action_checkall");
    menu.addSeparator();
    addMenu("menu_subalign");
    addMenu("menu_sublayout");
    menu.addSeparator();
    addMenu("menu_subgroup");
    menu.addSeparator();
    addMenu("menu_subpictureratio");
    menu.addSeparator();
    addAction("action_grid");
    menu.addSeparator();
    QMenu* state = menu.addMenu(english ? QStringLiteral("State") : QStringLiteral("状态"));
    if (QAction* on = formAction("action_stateon"))
        state->addAction(on);
    if (QAction* off = formAction("action_state0"))
        state->addAction(off);
    menu.addSeparator();
    menu.exec(QCursor::pos());
}

void ZudDrawScene::toolDoubleClick(QGraphicsSceneMouseEvent* event)
{
    if (ZudDrawTool* tool = ZudDrawTool::findTool(ZudDrawTool::s_drawMode))
        tool->mouseDoubleClickEvent(this, event);
}
