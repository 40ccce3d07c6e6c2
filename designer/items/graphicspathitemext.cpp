/*
 * Builds the line-end marks and keeps a polyline item whose first subpath is the line and whose
 * next one, if there, is such a mark. signsOf gives the direction in which the line arrives at its
 * tip, and build turns tip, direction and code into a closed outline that is appended to the path.
 * The item's methods read the line from the first subpath, so the mark gets no handles and can be
 * replaced without touching the line. Points and handles are numbered from 1.
 */
#include "items/graphicspathitemext.h"

#include "items/graphicspolygonitemtelext.h"
#include "items/zuddrawmarkers.h"

#include <QGraphicsScene>
#include <QPen>
#include <cmath>

namespace LineEndMark {

// Equal coordinates count as positive, so a sign is never 0: tip (10, 5) with behind (10, 20)
// gives 1 and -1.
void signsOf(const QPointF& tip, const QPointF& behind, double* sx, double* sy)
{
    *sx = tip.x() >= behind.x() ? 1.0 : -1.0;
    *sy = tip.y() >= behind.y() ? 1.0 : -1.0;
}

QPainterPath build(const QPointF& t, const QPointF& p, double sx, double sy, int code, int penWidth)
{
    QPainterPath mark;
    if (code < 1 || code > 5)
        return mark;
    double k = 0, intercept = 0, ignoreX = 0, ignoreY = 0;
    lineEquation(p, t, &k, &intercept, &ignoreX, &ignoreY);
    QPointF b, w1, w2;
    // Nearly horizontal lines get a level mark. Tip (100, 50) with sx 1 gives the base b at (88,
    // 50) and the corners (88, 44) and (88, 56).
    if (k == 0 || std::fabs(k) < 0.01) {
        b = QPointF(t.x() - 12 * sx, t.y());
        w1 = QPointF(b.x(), t.y() - 6);
        w2 = QPointF(b.x(), t.y() + 6);
    } else if (k >= 99999) {
        b = QPointF(t.x(), t.y() - 12 * sy);
        w1 = QPointF(t.x() + 6, b.y());
        w2 = QPointF(t.x() - 6, b.y());
    } else {
        QPointF out[6];
        arrowHeadPoints(&k, &t, out, sx, sy);
        b = out[0];
        w1 = out[1];
        w2 = out[2];
    }
    // A quarter of the way from the base to the tip: (91, 50) for base (88, 50) and tip (100, 50).
    const QPointF notch = (b + (b + t) / 2) / 2;
    switch (code) {
    case 1:
        mark.addPolygon(QPolygonF({ t, w1, w2, t }));
        break;
    case 2:
        // Goes back through the tip between the corners, so the outline is two open strokes with
        // no area to fill.
        mark.addPolygon(QPolygonF({ t, w1, t, w2, t }));
        break;
    case 3:
        mark.addPolygon(QPolygonF({ w1, t, w2, notch, w1 }));
        break;
    case 4:
        // The fourth corner mirrors the tip across the base: with corners (88, 44) and (88, 56)
        // and tip (100, 50) it is (76, 50).
        mark.addPolygon(QPolygonF({ t, w1, w1 + w2 - t, w2, t }));
        break;
    case 5: {
        // The circle is centred on the tip and grows with the pen: width 4 gives radius 8. The
        // direction has no effect on it.
        const double r = penWidth * 0.5 + 6;
        mark.addEllipse(QRectF(t.x() - r, t.y() - r, 2 * r, 2 * r));
        break;
    }
    default:
        break;
    }
    return mark;
}

} // namespace LineEndMark

GraphicsPathItemExt::GraphicsPathItemExt()
{
    m_endType = 0;
    setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

GraphicsPathItemExt::GraphicsPathItemExt(const QPainterPath& path, QGraphicsItem* parent)
    : QGraphicsPathItem(path, parent)
{
    m_endType = 0;
    setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

QPolygonF GraphicsPathItemExt::linePoints() const
{
    const QList<QPolygonF> polygons = path().toSubpathPolygons();
    return polygons.isEmpty() ? QPolygonF() : polygons.first();
}

int GraphicsPathItemExt::handleCount() const
{
    return linePoints().size();
}

QPointF GraphicsPathItemExt::handlePos(int n, const QRectF&) const
{
    const QPolygonF points = linePoints();
    if (n < 1 || n > points.size())
        return { 0, 0 };
    return mapToScene(points.at(n - 1));
}

QCursor GraphicsPathItemExt::handleCursor(int) const
{
    return pointHandleCursor();
}

QRectF GraphicsPathItemExt::setPointAt(int n, const QPointF& scenePos)
{
    QPainterPath p = path();
    // The flattened line can have more points than the path has elements, hence both limits. The
    // mark stays where it is until rebuildPath sets it on the new tip.
    if (n >= 1 && n <= linePoints().size() && n <= p.elementCount()) {
        const QPointF q = mapFromScene(scenePos);
        p.setElementPositionAt(n - 1, q.x(), q.y());
        setPath(p);
    }
    return QRectF(0, 0, 0, 0);
}

void GraphicsPathItemExt::createHandles(QGraphicsScene* scene)
{
    if (!scene)
        return;
    const QPolygonF points = linePoints();
    for (const QPointF& p : points) {
        auto* handle = new ZudDrawTackerRect(mapToScene(p));
        scene->addItem(handle);
        m_handles.append(handle);
    }
}

void GraphicsPathItemExt::showHandles(QGraphicsScene* scene)
{
    if (!scene)
        return;
    const QPolygonF points = linePoints();
    if (points.isEmpty())
        return;
    if (m_handles.isEmpty()) {
        createHandles(scene);
        return;
    }
    // With differing counts a handle can no longer be matched to its point, so they are left as
    // they are.
    if (m_handles.size() != points.size())
        return;
    for (int i = 0; i < points.size(); ++i) {
        m_handles[i]->setRect(mapRectToScene(ZudDrawTackerRect::squareAt(points.at(i))));
        applyHandleColour(m_handles[i], m_isReference);
    }
}

void GraphicsPathItemExt::moveHandle(const int& n, const QPointF& p)
{
    // n counts from 1 here, unlike in GraphicsMultiPathItem, where the first handle is 0.
    if (n >= 1 && n <= m_handles.size() && m_handles[n - 1])
        m_handles[n - 1]->setRect(ZudDrawTackerRect::squareAt(p));
}

void GraphicsPathItemExt::setEndType(int code)
{
    // Stored first because rebuildPath reads it; the old code is not needed, since the line is
    // always the first subpath.
    m_endType = code;
    rebuildPath();
}

void GraphicsPathItemExt::rebuildPath()
{
    const QList<QPolygonF> polygons = path().toSubpathPolygons();
    if (polygons.isEmpty())
        return;
    const QPolygonF line = polygons.first();
    if (line.size() < 2)
        return;
    // Without a mark to draw or an old one to remove the path stays untouched. With code 0 and a
    // second subpath the rebuild goes on and leaves that subpath out.
    if (m_endType == 0 && polygons.size() < 2)
        return;
    QPainterPath rebuilt;
    rebuilt.addPolygon(line);
    if (m_endType >= 1 && m_endType <= 5) {
        const QPointF tip = line.last();
        const QPointF behind = line.at(line.size() - 2);
        double sx = 0, sy = 0;
        LineEndMark::signsOf(tip, behind, &sx, &sy);
        rebuilt.addPath(LineEndMark::build(tip, behind, sx, sy, m_endType, pen().width()));
    }
    setPath(rebuilt);
}

QPainterPath GraphicsPathItemExt::endMarkPath() const
{
    // Gives the mark alone, in item coordinates, and does not change the path. It is empty for a
    // line of fewer than two points or a code outside 1 to 5.
    const QPolygonF line = linePoints();
    if (line.size() < 2)
        return {};
    const QPointF tip = line.last();
    const QPointF behind = line.at(line.size() - 2);
    double sx = 0, sy = 0;
    LineEndMark::signsOf(tip, behind, &sx, &sy);
    return LineEndMark::build(tip, behind, sx, sy, m_endType, pen().width());
}
