#pragma once

#include "editor/itemcustody.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"

#include <QGraphicsSceneMouseEvent>
#include <QPolygonF>

// The click-together tools (polygon, fold line): one vertex per left click,
// the last edge follows the mouse, the right click (or cancel) ends it. The
// shape is registered at the first click. Tool gives start(point, scene),
// which makes the shape through startShape, and applyPoints(item points).
template <class Tool, class Item> class PointClickGesture : public ZudDrawTool
{
public:
    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override
    {
        if (dropStaleWork(scene))
            return;
        const QPointF q = event->scenePos();
        const Qt::MouseButton button = event->button();
        if (m_item && samePoint(m_lastClick, q)) {
            if (button == Qt::LeftButton) {
                m_item->setSelected(true);
                event->accept();
                return;
            }
            if (button == Qt::RightButton) {
                m_item->setSelected(true);
                event->accept();
                finish();
                return;
            }
        }
        m_lastClick = q;
        if (button == Qt::LeftButton) {
            if (!m_item) {
                if (!static_cast<Tool*>(this)->start(q, scene))
                    return;
                scene->clearSelection();
                m_item->setSelected(true);
                event->accept();
                s_drawing = 1;
            } else {
                m_points.append(q);
                m_item->setSelected(true);
                event->accept();
                addPointHandle(scene, m_item, q);
            }
        } else if (button == Qt::RightButton) {
            if (m_item) {
                addPointHandle(scene, m_item, q);
                scene->clearSelection();
                m_item->setSelected(true);
                event->accept();
            }
            finish();
        }
    }

    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override
    {
        if (!dropStaleWork(scene) && m_item) {
            const QPointF q = event->scenePos();
            if (m_points.size() < 2)
                m_points.append(q);
            else
                m_points.last() = q;
            QPolygonF mapped = m_points;
            for (QPointF& point : mapped)
                point = m_item->mapFromScene(point);
            static_cast<Tool*>(this)->applyPoints(mapped);
            m_item->setSelected(true);
            event->accept();
        }
        ZudDrawTool::mouseMoveEvent(scene, event);
    }

    // The shape is ended by clicks, not by a release.
    void mouseReleaseEvent(ZudDrawScene*, QGraphicsSceneMouseEvent*) override { }

    // The shape stays as drawn; the last point gets its handle.
    void cancel(ZudDrawScene* scene) override
    {
        if (m_item && !workIsStale() && !withdrawPointShape(m_item, m_points)
            && m_item->m_handles.size() < m_points.size()) {
            // The rubber point becomes the last vertex.
            addPointHandle(m_workScene, m_item, m_points.last());
        }
        forgetShape();
        s_drawing = 0;
        ZudDrawTool::cancel(scene);
    }

    // Scene points of the shape; the last one follows the mouse.
    QPolygonF m_points;
    Item* m_item = nullptr;
    // The last press of any button, so that a second press on the same
    // point adds nothing. Only compared while a shape is under way and
    // forgotten when it ends: the next shape may start anywhere.
    QPointF m_lastClick;

protected:
    explicit PointClickGesture(int kind)
        : ZudDrawTool(kind)
    {
    }
    ~PointClickGesture() = default;

    // Registers a shape made at the first point, with one handle there.
    Item* startShape(Item* shape, const QPointF& first, ZudDrawScene* scene)
    {
        registerShape(scene, shape, shape);
        addPointHandle(scene, shape, first);
        pushAddCommand(scene, shape);
        m_item = shape;
        m_workScene = scene;
        return shape;
    }

    bool hasWork() const override { return m_item || ZudDrawTool::hasWork(); }
    void forgetWork() override
    {
        // A shape taken out of its scene (an undo) belongs to the command that
        // holds it; one that nothing holds any more would be lost. With its
        // scene gone the shape went with it and is not touched.
        if (m_item && m_workScene && !m_item->scene() && !m_item->parentItem()
            && ItemCustody::holders(m_item) == 0)
            delete m_item;
        forgetShape();
        ZudDrawTool::forgetWork();
    }
    QGraphicsItem* workItem() const override { return m_item; }

private:
    void forgetShape()
    {
        m_item = nullptr;
        m_points.clear();
        m_lastClick = QPointF();
    }
    void finish()
    {
        withdrawPointShape(m_item, m_points);
        forgetShape();
        s_drawMode = kSelectMode;
        s_drawing = 0;
    }
};
