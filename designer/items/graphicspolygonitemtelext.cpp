/*
 * Gives a polygon item one handle per vertex, numbered from 1, with positions passed in scene
 * coordinates while the polygon keeps item coordinates. showHandles creates the handles when there
 * are none and otherwise repositions them. m_handles keeps vertex order, so handle n belongs to
 * vertex n - 1. setPointAt changes the polygon alone; the handle follows through moveHandle or the
 * next showHandles.
 */
#include "items/graphicspolygonitemtelext.h"

#include "items/zuddrawmarkers.h"

#include <QGraphicsScene>
#include <QPixmap>

QCursor pointHandleCursor()
{
    // Loaded once: QPixmap keeps files it loaded in its cache.
    const QPixmap pixmap(QStringLiteral(":/cursor/images/cursor/sizeall.svg"));
    if (pixmap.isNull())
        return QCursor(Qt::SizeAllCursor);
    // A hot spot of -1, -1 makes Qt use the centre of the pixmap.
    return QCursor(pixmap, -1, -1);
}

int GraphicsPolygonItemTelExt::handleCount() const
{
    return polygon().size();
}

QPointF GraphicsPolygonItemTelExt::handlePos(int n, const QRectF&) const
{
    const QPolygonF points = polygon();
    if (n < 1 || n > points.size())
        return { 0, 0 };
    return mapToScene(points.at(n - 1));
}

QCursor GraphicsPolygonItemTelExt::handleCursor(int) const
{
    return pointHandleCursor();
}

QRectF GraphicsPolygonItemTelExt::setPointAt(int n, const QPointF& scenePos)
{
    QPolygonF points = polygon();
    if (n >= 1 && n <= points.size()) {
        points[n - 1] = mapFromScene(scenePos);
        setPolygon(points);
    }
    return QRectF(0, 0, 0, 0);
}

void GraphicsPolygonItemTelExt::createHandles(QGraphicsScene* scene)
{
    // Existing handles are not looked for: a second call would append another full set, so
    // showHandles calls this only while the list is empty.
    if (!scene)
        return;
    const QPolygonF points = polygon();
    for (const QPointF& p : points) {
        auto* handle = new ZudDrawTackerRect(mapToScene(p));
        scene->addItem(handle);
        m_handles.append(handle);
    }
}

void GraphicsPolygonItemTelExt::showHandles(QGraphicsScene* scene)
{
    if (!scene)
        return;
    const QPolygonF points = polygon();
    const int v = points.size();
    if (v == 0)
        return;
    if (m_handles.isEmpty()) {
        createHandles(scene);
        return;
    }
    // The loop below indexes one handle per vertex, so a shorter list must not reach it.
    if (m_handles.size() < v)
        return;
    for (int i = 0; i < v; ++i) {
        m_handles[i]->setRect(mapRectToScene(ZudDrawTackerRect::squareAt(points.at(i))));
        applyHandleColour(m_handles[i], m_isReference);
    }
}

void GraphicsPolygonItemTelExt::moveHandle(const int& n, const QPointF& p)
{
    if (n >= 1 && n <= m_handles.size() && m_handles[n - 1])
        m_handles[n - 1]->setRect(ZudDrawTackerRect::squareAt(p));
}
