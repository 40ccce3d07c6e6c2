#pragma once

#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"

#include <QGraphicsSceneMouseEvent>

// The click-together gesture that the polygon and fold line tools share.
// Tool gives m_points, m_item, m_lastClick, start(point, scene),
// applyPoints(item points), finish() and the ZudDrawTool helpers.
template <class Tool> struct PointClickGesture
{
    static void press(Tool& tool, ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
    {
        if (tool.dropStaleWork(scene))
            return;
        const QPointF q = event->scenePos();
        const Qt::MouseButton button = event->button();
        if (tool.m_item && Tool::samePoint(tool.m_lastClick, q)) {
            if (button == Qt::LeftButton) {
                tool.m_item->setSelected(true);
                event->accept();
                return;
            }
            if (button == Qt::RightButton) {
                tool.m_item->setSelected(true);
                event->accept();
                tool.finish();
                return;
            }
        }
        tool.m_lastClick = q;
        if (button == Qt::LeftButton) {
            if (!tool.m_item) {
                if (!tool.start(q, scene))
                    return;
                scene->clearSelection();
                tool.m_item->setSelected(true);
                event->accept();
                ZudDrawTool::s_drawing = 1;
            } else {
                tool.m_points.append(q);
                tool.m_item->setSelected(true);
                event->accept();
                Tool::addPointHandle(scene, tool.m_item, q);
            }
        } else if (button == Qt::RightButton) {
            if (tool.m_item) {
                Tool::addPointHandle(scene, tool.m_item, q);
                scene->clearSelection();
                tool.m_item->setSelected(true);
                event->accept();
            }
            tool.finish();
        }
    }

    static void move(Tool& tool, ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
    {
        if (!tool.dropStaleWork(scene) && tool.m_item) {
            const QPointF q = event->scenePos();
            if (tool.m_points.size() < 2)
                tool.m_points.append(q);
            else
                tool.m_points.last() = q;
            QPolygonF mapped = tool.m_points;
            for (QPointF& point : mapped)
                point = tool.m_item->mapFromScene(point);
            tool.applyPoints(mapped);
            tool.m_item->setSelected(true);
            event->accept();
        }
        tool.ZudDrawTool::mouseMoveEvent(scene, event);
    }

    static void cancel(Tool& tool, ZudDrawScene* scene)
    {
        if (tool.m_item && !tool.workIsStale()
            && tool.m_item->m_handles.size() < tool.m_points.size()) {
            // The rubber point becomes the last vertex.
            Tool::addPointHandle(tool.m_workScene, tool.m_item, tool.m_points.last());
        }
        tool.m_item = nullptr;
        tool.m_points.clear();
        tool.m_lastClick = QPointF();
        ZudDrawTool::s_drawing = 0;
        tool.ZudDrawTool::cancel(scene);
    }
};
