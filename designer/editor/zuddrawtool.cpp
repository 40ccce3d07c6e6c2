#include "editor/zuddrawtool.h"

#include "editor/additemtoscence.h"
#include "editor/editorhost.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPolygonF>
#include <QUndoStack>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

std::array<ZudDrawTool*, ZudDrawTool::kMaxTools> ZudDrawTool::s_tools {};
int ZudDrawTool::s_toolCount = 0;
int ZudDrawTool::s_drawMode = 0;
int ZudDrawTool::s_drawing = 0;

ZudDrawTool::ZudDrawTool(int kind)
    : m_kind(kind)
{
    if (s_toolCount < kMaxTools)
        s_tools[s_toolCount++] = this;
    else
        qWarning("ZudDrawTool: no room for the tool of kind %d", kind);
}

ZudDrawTool* ZudDrawTool::findTool(int kind)
{
    for (int i = 0; i < s_toolCount; ++i) {
        if (s_tools[i]->m_kind == kind)
            return s_tools[i];
    }
    return nullptr;
}

void ZudDrawTool::cancelDrawing()
{
    const bool placing = s_drawMode == kPlaceMode;
    for (int i = 0; i < s_toolCount; ++i) {
        ZudDrawTool* tool = s_tools[i];
        if (!tool->hasWork())
            continue;
        if (tool->workIsStale())
            tool->forgetWork();
        else
            tool->cancel(tool->m_workScene);
    }
    // A waiting control keeps its mode; its owner ends that wait.
    s_drawMode = placing ? kPlaceMode : kSelectMode;
    s_drawing = 0;
}

void ZudDrawTool::mousePressEvent(ZudDrawScene*, QGraphicsSceneMouseEvent*) { }

void ZudDrawTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent*)
{
    setViewCursor(scene, Qt::CrossCursor);
}

void ZudDrawTool::mouseReleaseEvent(ZudDrawScene*, QGraphicsSceneMouseEvent*)
{
    s_drawMode = kSelectMode;
}

void ZudDrawTool::mouseDoubleClickEvent(ZudDrawScene*, QGraphicsSceneMouseEvent*) { }

void ZudDrawTool::cancel(ZudDrawScene* scene)
{
    removeRubberBand();
    s_drawMode = kSelectMode;
    setViewCursor(scene, Qt::ArrowCursor);
}

bool ZudDrawTool::hasWork() const
{
    return m_rubberBand != nullptr;
}

void ZudDrawTool::forgetWork()
{
    removeRubberBand();
}

bool ZudDrawTool::workIsStale() const
{
    if (!m_workScene)
        return true;
    QGraphicsItem* shape = workItem();
    return shape && shape->scene() != m_workScene;
}

QGraphicsItem* ZudDrawTool::workItem() const
{
    return nullptr;
}

bool ZudDrawTool::dropStaleWork(ZudDrawScene* scene)
{
    if (!hasWork())
        return false;
    if (workIsStale()) {
        forgetWork();
        s_drawing = 0;
        s_drawMode = kSelectMode;
        return true;
    }
    if (m_workScene != scene) {
        cancel(m_workScene);
        return true;
    }
    return false;
}

void ZudDrawTool::removeRubberBand()
{
    if (!m_rubberBand)
        return;
    if (m_workScene) {
        m_workScene->removeSceneItem(m_rubberBand);
        delete m_rubberBand;
    }
    // Without its scene the band was deleted with it.
    m_rubberBand = nullptr;
}

void ZudDrawTool::updateRubberBand(const QPointF& point, ZudDrawScene* scene)
{
    if (!scene)
        return;
    removeRubberBand();
    const QPointF origin = scene->m_dragOrigin;
    const QRectF frame(std::min(point.x(), origin.x()), std::min(point.y(), origin.y()),
        std::fabs(point.x() - origin.x()), std::fabs(point.y() - origin.y()));
    auto* band = new QRectItem(frame, nullptr);
    band->setPattern(0);
    band->setLineType(3);
    band->setLineColor(QColor(255, 0, 0, 255));
    scene->addSceneItem(band, -1.0);
    band->setFlag(QGraphicsItem::ItemIsSelectable, false);
    band->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_rubberBand = band;
    m_workScene = scene;
}

void ZudDrawTool::addPointHandle(ZudDrawScene* scene, ZudDrawItemBase* base, const QPointF& point)
{
    if (!scene || !base)
        return;
    auto* handle = new ZudDrawTackerRect(point);
    scene->addItem(handle);
    base->m_handles.append(handle);
}

void ZudDrawTool::setViewCursor(ZudDrawScene* scene, Qt::CursorShape shape)
{
    if (!scene || scene->views().isEmpty())
        return;
    scene->views().first()->setCursor(shape);
}

void ZudDrawTool::pressDragPress(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (dropStaleWork(scene) || event->button() != Qt::LeftButton)
        return;
    scene->clearSelection();
    event->accept();
}

bool ZudDrawTool::pressDragRelease(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    // Releases of the other buttons reach the tool outside the canvas; they
    // belong to no drawing gesture.
    if (!scene || event->button() != Qt::LeftButton)
        return false;
    if (dropStaleWork(scene))
        return false;
    removeRubberBand();
    return true;
}

bool ZudDrawTool::isDrag(const ZudDrawScene* scene)
{
    const QPointF p = scene->m_pressPos;
    const QPointF r = scene->m_releasePos;
    return std::fabs(r.x() - p.x()) > kDragThreshold || std::fabs(r.y() - p.y()) > kDragThreshold;
}

void ZudDrawTool::pressDragMove(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (dropStaleWork(scene))
        return;
    if (scene->m_mousePressed)
        updateRubberBand(event->scenePos(), scene);
    ZudDrawTool::mouseMoveEvent(scene, event);
}

void ZudDrawTool::finishPressDrag(ZudDrawScene* scene, QGraphicsItem* shape)
{
    if (shape)
        shape->setSelected(true);
    setViewCursor(scene, Qt::ArrowCursor);
    s_drawMode = kSelectMode;
}

bool ZudDrawTool::samePoint(const QPointF& a, const QPointF& b)
{
    return std::fabs(a.x() - b.x()) <= kSamePoint && std::fabs(a.y() - b.y()) <= kSamePoint;
}

void ZudDrawTool::registerShape(
    ZudDrawScene* scene, QGraphicsItem* item, ZudDrawItemBase* base, bool selectableAndMovable)
{
    if (!scene || !item || !base)
        return;
    if (editorHost())
        base->m_itemId = editorHost()->nextItemId();
    scene->addSceneItem(item, -1.0);
    if (editorHost())
        editorHost()->registerItemId(base->m_itemId, false);
    if (selectableAndMovable) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
}

void ZudDrawTool::pushAddCommand(ZudDrawScene* scene, QGraphicsItem* item)
{
    if (!editorHost() || !editorHost()->undoStack())
        return;
    editorHost()->undoStack()->push(new addItemToScence(scene, item, true));
}

bool ZudDrawTool::withdrawPointShape(QGraphicsItem* shape, const QPolygonF& points)
{
    if (!shape || points.isEmpty())
        return false;
    for (const QPointF& p : points) {
        if (!samePoint(p, points.first()))
            return false;
    }
    // The shape's command is the last one pushed: nothing else is pushed
    // while a shape is being drawn.
    QUndoStack* stack = editorHost() ? editorHost()->undoStack() : nullptr;
    const int index = stack ? stack->index() : 0;
    const auto* add
        = index > 0 ? dynamic_cast<const addItemToScence*>(stack->command(index - 1)) : nullptr;
    if (!add || add->m_item != shape) {
        qWarning("ZudDrawTool: the shape of one point has no command on top of the stack");
        return false;
    }
    // The command takes the shape out of the scene; marked obsolete, the
    // stack's undo then drops it without undoing it again, and the command's
    // end deletes the shape.
    auto* command = const_cast<addItemToScence*>(add);
    command->undo();
    command->setObsolete(true);
    stack->undo();
    return true;
}
