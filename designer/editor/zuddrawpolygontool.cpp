#include "editor/zuddrawpolygontool.h"

#include "editor/pointclickgesture.h"
#include "items/qpolygonbasicitem.h"

namespace {
ZudDrawPolygonTool polygonTool;
}

ZudDrawPolygonTool::ZudDrawPolygonTool()
    : ZudDrawTool(4)
{
}

void ZudDrawPolygonTool::mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    PointClickGesture<ZudDrawPolygonTool>::press(*this, scene, event);
}

void ZudDrawPolygonTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    PointClickGesture<ZudDrawPolygonTool>::move(*this, scene, event);
}

void ZudDrawPolygonTool::mouseReleaseEvent(ZudDrawScene*, QGraphicsSceneMouseEvent*) { }

void ZudDrawPolygonTool::cancel(ZudDrawScene* scene)
{
    PointClickGesture<ZudDrawPolygonTool>::cancel(*this, scene);
}

QPolygonBasicItem* ZudDrawPolygonTool::startPolygon(const QPointF& first, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    m_points.clear();
    m_points.append(first);
    auto* shape = new QPolygonBasicItem(m_points);
    registerShape(scene, shape, shape);
    addPointHandle(scene, shape, first);
    pushAddCommand(scene, shape);
    m_item = shape;
    m_workScene = scene;
    return shape;
}

void ZudDrawPolygonTool::applyPoints(const QPolygonF& points)
{
    m_item->setPolygon(points);
}

void ZudDrawPolygonTool::finish()
{
    m_item = nullptr;
    m_points.clear();
    m_lastClick = QPointF();
    s_drawMode = kSelectMode;
    s_drawing = 0;
}

bool ZudDrawPolygonTool::hasWork() const
{
    return m_item || ZudDrawTool::hasWork();
}

void ZudDrawPolygonTool::forgetWork()
{
    m_item = nullptr;
    m_points.clear();
    m_lastClick = QPointF();
    ZudDrawTool::forgetWork();
}

QGraphicsItem* ZudDrawPolygonTool::workItem() const
{
    return m_item;
}
