/*
 * Records a hand-drawn line as a chain of sampled mouse positions. The press creates and registers
 * the item, moves add points to it, and the left release or a right press ends it and returns to
 * select mode. The points are kept in scene coordinates and mapped to the item each time the path
 * is rebuilt.
 */
#include "editor/zuddrawfreelinetool.h"

#include "editor/zuddrawscene.h"
#include "items/qfreelinebasicitem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>

namespace {
ZudDrawFreeLineTool freeLineTool;
}

ZudDrawFreeLineTool::ZudDrawFreeLineTool()
    : ZudDrawTool(6)
{
}

void ZudDrawFreeLineTool::mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    if (dropStaleWork(scene))
        return;
    if (event->button() == Qt::LeftButton) {
        if (!m_item) {
            if (!startFreeLine(event->scenePos(), scene))
                return;
            // Clearing first leaves the new line as the one selected item.
            scene->clearSelection();
            m_item->setSelected(true);
            event->accept();
            return;
        }
        // The release of the line was missed: this press ends it.
        scene->clearSelection();
        m_item->setSelected(true);
        event->accept();
        finish();
    } else if (event->button() == Qt::RightButton) {
        if (m_item) {
            scene->clearSelection();
            m_item->setSelected(true);
            event->accept();
        }
        finish();
    }
}

void ZudDrawFreeLineTool::mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    // The count goes up only while a line is being drawn, as the earlier tests cut the expression
    // short. Moves 1 to 3 are skipped, move 4 is recorded and resets the count, and the next point
    // comes with move 8.
    if (!dropStaleWork(scene) && m_item && ++m_sampleCount >= kSampleEvery) {
        const QPointF q = event->scenePos();
        m_sampleCount = 0;
        addPointHandle(scene, m_item, q);
        m_points.append(q);
        // The path is rebuilt from all points, not extended, so a long line costs more with each
        // sample.
        QPainterPath path(m_item->mapFromScene(m_points.first()));
        for (int i = 1; i < m_points.size(); ++i)
            path.lineTo(m_item->mapFromScene(m_points.at(i)));
        m_item->setPath(path);
        m_item->setSelected(true);
        event->accept();
    }
    ZudDrawTool::mouseMoveEvent(scene, event);
}

void ZudDrawFreeLineTool::mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event)
{
    // Releases of the other buttons reach the tool outside the canvas and
    // must not end a line that the left button is still drawing.
    if (event->button() != Qt::LeftButton || dropStaleWork(scene))
        return;
    scene->clearSelection();
    if (m_item)
        m_item->setSelected(true);
    event->accept();
    finish();
}

void ZudDrawFreeLineTool::cancel(ZudDrawScene* scene)
{
    // A stale item must not be touched, so it is withdrawn only while the work is current; the
    // fields are cleared in both cases.
    if (!workIsStale())
        withdrawPointShape(m_item, m_points);
    m_item = nullptr;
    m_points.clear();
    m_sampleCount = 0;
    ZudDrawTool::cancel(scene);
}

QFreeLineBasicItem* ZudDrawFreeLineTool::startFreeLine(const QPointF& first, ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    m_points.clear();
    m_points.append(first);
    m_sampleCount = 0;
    auto* shape = new QFreeLineBasicItem(QPainterPath(first), nullptr);
    registerShape(scene, shape, shape);
    addPointHandle(scene, shape, first);
    pushAddCommand(scene, shape);
    m_item = shape;
    m_workScene = scene;
    return shape;
}

void ZudDrawFreeLineTool::finish()
{
    // Has to come before the fields are cleared, since it works on the item and its points.
    withdrawPointShape(m_item, m_points);
    m_item = nullptr;
    m_points.clear();
    m_sampleCount = 0;
    s_drawMode = kSelectMode;
}

bool ZudDrawFreeLineTool::hasWork() const
{
    return m_item || ZudDrawTool::hasWork();
}

void ZudDrawFreeLineTool::forgetWork()
{
    // Only lets go of the pointer and never calls into the item.
    m_item = nullptr;
    m_points.clear();
    m_sampleCount = 0;
    ZudDrawTool::forgetWork();
}

QGraphicsItem* ZudDrawFreeLineTool::workItem() const
{
    return m_item;
}
