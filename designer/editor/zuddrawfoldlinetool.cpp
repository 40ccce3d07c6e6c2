#include "editor/zuddrawfoldlinetool.h"

#include "editor/pointclickgesture.h"
#include "items/qfoldlinebasicitem.h"

#include <QPainterPath>

namespace {
ZudDrawFoldLineTool foldLineTool;
}

ZudDrawFoldLineTool::ZudDrawFoldLineTool()
    : ZudDrawTool(5)
{
}

void ZudDrawFoldLineTool::mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    PointClickGesture<ZudDrawFoldLineTool>::press(*this, scene, event);
}

void ZudDrawFoldLineTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    PointClickGesture<ZudDrawFoldLineTool>::move(*this, scene, event);
}

void ZudDrawFoldLineTool::mouseReleaseEvent(ZudDrawScene*, QGraphicsSceneMouseEvent*) { }

void ZudDrawFoldLineTool::cancel(ZudDrawScene* scene)
{
    PointClickGesture<ZudDrawFoldLineTool>::cancel(*this, scene);
}

QFoldLineBasicItem* ZudDrawFoldLineTool::startFoldLine(const QPointF& first, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    m_points.clear();
    m_points.append(first);
    auto* shape = new QFoldLineBasicItem(QPainterPath(first), nullptr);
    registerShape(scene, shape, shape);
    addPointHandle(scene, shape, first);
    pushAddCommand(scene, shape);
    m_item = shape;
    m_workScene = scene;
    return shape;
}

void ZudDrawFoldLineTool::applyPoints(const QPolygonF& points)
{
    // An open path: no edge back to the first point.
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    m_item->setPath(path);
}

void ZudDrawFoldLineTool::finish()
{
    m_item = nullptr;
    m_points.clear();
    m_lastClick = QPointF();
    s_drawMode = kSelectMode;
    s_drawing = 0;
}

bool ZudDrawFoldLineTool::hasWork() const
{
    return m_item || ZudDrawTool::hasWork();
}

void ZudDrawFoldLineTool::forgetWork()
{
    m_item = nullptr;
    m_points.clear();
    m_lastClick = QPointF();
    ZudDrawTool::forgetWork();
}

QGraphicsItem* ZudDrawFoldLineTool::workItem() const
{
    return m_item;
}
