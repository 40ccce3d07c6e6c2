/*
 * Places, hit-tests and colours the resize handles of an item, manages its lock marker and
 * computes the frame that a handle drag produces. Handle positions come from the virtual
 * handlePos, so a class that overrides it moves the drawn squares and the hit areas together. The
 * squares are left to the scene, while the lock marker is deleted here. A dragged frame may have
 * negative sizes until normalizeRect flips it. Two free functions at the end compute the line and
 * arrow head geometry.
 */
#include "items/zuddrawitembase.h"

#include "items/zuddrawmarkers.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

ZudDrawItemBase::ZudDrawItemBase()
    : m_endType(0)
{
}

ZudDrawItemBase::~ZudDrawItemBase()
{
    // Deleting a QGraphicsItem also takes it out of its scene, so no removeItem is needed first.
    delete m_lockMarker;
    m_lockMarker = nullptr;
    m_handles.clear();
}

namespace {

// For the frame (10, 20, 100, 40), point 2 is (60, 20), point 4 is (110, 40) and point 5 is (110,
// 60). Other numbers give the origin, which need not lie on the frame.
QPointF framePoint(int n, const QRectF& r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (n) {
    case 1:
        return { x, y };
    case 2:
        return { x + w / 2, y };
    case 3:
        return { x + w, y };
    case 4:
        return { x + w, y + h / 2 };
    case 5:
        return { x + w, y + h };
    case 6:
        return { x + w / 2, y + h };
    case 7:
        return { x, y + h };
    case 8:
        return { x, y + h / 2 };
    default:
        return { 0, 0 };
    }
}

} // namespace

int ZudDrawItemBase::handleCount() const
{
    return 8;
}

QPointF ZudDrawItemBase::handlePos(int n, const QRectF& r) const
{
    return framePoint(n, r);
}

QCursor ZudDrawItemBase::handleCursor(int n) const
{
    // Handles n and n + 4 face each other and drag along the same axis, so they share a cursor.
    switch (n) {
    case 1:
    case 5:
        return QCursor(Qt::SizeFDiagCursor);
    case 2:
    case 6:
        return QCursor(Qt::SizeVerCursor);
    case 3:
    case 7:
        return QCursor(Qt::SizeBDiagCursor);
    case 4:
    case 8:
        return QCursor(Qt::SizeHorCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

QRectF ZudDrawItemBase::handleRect(int n, const QRectF& frame) const
{
    return ZudDrawTackerRect::squareAt(handlePos(n, frame)).normalized();
}

int ZudDrawItemBase::hitHandle(const QPointF& p, const QRectF& frame, bool handles) const
{
    if (!m_resizable)
        return 0;
    if (!handles)
        return frame.contains(p) ? 1 : 0;
    const int count = handleCount();
    // The edges of a square count as hits. Where squares overlap on a small frame, the lowest
    // handle number wins.
    for (int n = 1; n <= count; ++n) {
        const QRectF s = handleRect(n, frame);
        if (s.left() <= p.x() && p.x() <= s.left() + s.width() && s.top() <= p.y()
            && p.y() <= s.top() + s.height())
            return n;
    }
    return 0;
}

// The side or corner opposite the handle stays put. Dragging handle 1 of (10, 10, 100, 50) to (0,
// 0) gives (0, 0, 110, 60); with keepSquare the height grows to 110 and y drops to -50, so the
// bottom right corner remains at (110, 60).
QRectF ZudDrawItemBase::resizedRect(int n, const QPointF& p, const QRectF& r, bool keepSquare) const
{
    double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (n) {
    case 1:
        // The size is changed before the position, since it needs the old x and y.
        w -= p.x() - x;
        x = p.x();
        h -= p.y() - y;
        y = p.y();
        if (keepSquare) {
            if (w < h) {
                x -= h - w;
                w = h;
            } else if (w > h) {
                y -= w - h;
                h = w;
            }
        }
        break;
    case 2:
        h -= p.y() - y;
        y = p.y();
        // An edge handle sets the other side equal to the dragged one, with x unchanged, so the
        // width grows or shrinks at the right.
        if (keepSquare)
            w = h;
        break;
    case 3:
        w = p.x() - x;
        h -= p.y() - y;
        y = p.y();
        // The bottom left corner is the fixed one, so only a change of height has to move y.
        if (keepSquare) {
            if (w < h) {
                w = h;
            } else if (w > h) {
                y -= w - h;
                h = w;
            }
        }
        break;
    case 4:
        w = p.x() - x;
        if (keepSquare)
            h = w;
        break;
    case 5:
        w = p.x() - x;
        h = p.y() - y;
        if (keepSquare) {
            if (w < h)
                w = h;
            else if (w > h)
                h = w;
        }
        break;
    case 6:
        h = p.y() - y;
        if (keepSquare)
            w = h;
        break;
    case 7:
        w -= p.x() - x;
        x = p.x();
        h = p.y() - y;
        // The top right corner is fixed here: extra width moves x, while extra height simply
        // extends downwards.
        if (keepSquare) {
            if (w < h) {
                x -= h - w;
                w = h;
            } else if (w > h) {
                h = w;
            }
        }
        break;
    case 8:
        w -= p.x() - x;
        x = p.x();
        if (keepSquare)
            h = w;
        break;
    default:
        break;
    }
    // Dragging past the opposite side gives a negative size: handle 5 of (10, 10, 100, 50) moved
    // to (0, 40) returns width -10 and height 30.
    return QRectF(x, y, w, h);
}

void ZudDrawItemBase::paintHandles(
    const QGraphicsItem*, QPainter* painter, const QStyleOptionGraphicsItem* option)
{
    drawSelectionFrame(painter, option);
}

void ZudDrawItemBase::drawSelectionFrame(QPainter* painter, const QStyleOptionGraphicsItem* option)
{
    if (!painter || !option)
        return;
    // Both frames without pen and brush: the selection shows through the
    // handle squares, which are scene items of their own.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect);
    painter->drawRect(option->exposedRect);
    painter->restore();
}

void ZudDrawItemBase::createHandles(QGraphicsScene* scene, const QRectF& frame)
{
    if (!scene || !m_resizable)
        return;
    m_handles.clear();
    const int n = handleCount();
    m_handles.reserve(n);
    // Squares are appended in handle order, so handle n is at index n - 1; updateHandles relies on
    // this.
    for (int i = 1; i <= n; ++i) {
        auto* square = new ZudDrawTackerRect(handlePos(i, frame));
        scene->addItem(square);
        m_handles.append(square);
    }
}

void ZudDrawItemBase::updateHandles(const QRectF& frame, QGraphicsScene* scene)
{
    if (!m_resizable)
        return;
    if (m_handles.isEmpty()) {
        createHandles(scene, frame);
        return;
    }
    // handleCount is virtual and may differ from the number of squares built, so only handles that
    // have a square are placed.
    const int n = qMin(handleCount(), int(m_handles.size()));
    for (int i = 1; i <= n; ++i) {
        ZudDrawTackerRect* square = m_handles.at(i - 1);
        if (!square)
            continue;
        square->setRect(ZudDrawTackerRect::squareAt(handlePos(i, frame)));
        // The fill colour shows which role the square was last painted for, so pen and brush are
        // set only when the role changes.
        const QColor fill = square->brush().color();
        if (m_isReference && fill != QColor(Qt::black)) {
            square->setBrush(QBrush(Qt::black, Qt::SolidPattern));
            QPen pen = square->pen();
            pen.setColor(Qt::white);
            square->setPen(pen);
        } else if (!m_isReference && fill != QColor(Qt::white)) {
            QPen pen = square->pen();
            pen.setColor(Qt::black);
            square->setPen(pen);
            square->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        }
    }
}

void ZudDrawItemBase::setHandlesVisible(bool visible)
{
    // The const view keeps the range loop from detaching, and so copying, a shared vector.
    for (ZudDrawTackerRect* square : std::as_const(m_handles)) {
        if (square)
            square->setVisible(visible);
    }
}

void ZudDrawItemBase::updateLockMarker(const QPointF& topLeft, QGraphicsScene* scene, bool locked)
{
    if (!m_resizable || !m_lockMarkerEnabled)
        return;
    if (locked) {
        if (m_lockMarker) {
            m_lockMarker->setPos(topLeft);
            // Adding the marker moves it over from a previous scene. It also covers a marker
            // created while no scene was given, which joins one on a later call.
            if (scene && m_lockMarker->scene() != scene)
                scene->addItem(m_lockMarker);
        } else {
            m_lockMarker = new ZudDrawLockRect(topLeft);
            if (scene)
                scene->addItem(m_lockMarker);
        }
        return;
    }
    if (m_lockMarker) {
        // removeItem hands ownership back to the caller, so the delete that follows is the only
        // one.
        if (m_lockMarker->scene())
            m_lockMarker->scene()->removeItem(m_lockMarker);
        delete m_lockMarker;
        m_lockMarker = nullptr;
    }
}

// The rectangle (100, 50, -30, 20) becomes (70, 50, 30, 20) and the result is 0x01; with both
// sizes negative it is 0x11. A size of 0 is not flipped.
int ZudDrawItemBase::normalizeRect(QRectF& r)
{
    int flags = 0;
    double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (x > x + w) {
        x += w;
        w = -w;
        flags += 0x01;
    }
    if (y > y + h) {
        y += h;
        h = -h;
        flags += 0x10;
    }
    r = QRectF(x, y, w, h);
    return flags;
}

void ZudDrawItemBase::applyHandleColour(ZudDrawTackerRect* handle, bool reference)
{
    if (!handle)
        return;
    QBrush brush = handle->brush();
    QPen pen = handle->pen();
    const QColor fill = reference ? QColor(Qt::black) : QColor(Qt::green);
    const QColor outline = reference ? QColor(Qt::white) : QColor(Qt::black);
    // The style is tested as well because a default QBrush is black with no fill, and would
    // otherwise pass for a finished reference handle.
    if (brush.color() == fill && brush.style() != Qt::NoBrush)
        return;
    brush.setStyle(Qt::SolidPattern);
    brush.setColor(fill);
    pen.setColor(outline);
    handle->setPen(pen);
    handle->setBrush(brush);
}

// From (0, 5) to (10, 25) the slope is 2 and the intercept 5, with both signs 1. The signs are set
// before the early return, so they are valid for vertical lines too.
void lineEquation(const QPointF& p1, const QPointF& p2, double* slope, double* intercept,
    double* xSign, double* ySign)
{
    *xSign = p2.x() >= p1.x() ? 1.0 : -1.0;
    *ySign = p2.y() >= p1.y() ? 1.0 : -1.0;
    const double dx = p1.x() - p2.x();
    // Ends within half a unit in x count as vertical, which also keeps dx away from zero in the
    // divisions below. The intercept is a mere filler then.
    if (dx >= -0.5 && dx <= 0.5) {
        *slope = 99999.0;
        *intercept = 0;
        return;
    }
    *intercept = (p1.x() * p2.y() - p2.x() * p1.y()) / dx;
    const double dy = p1.y() - p2.y();
    if (dy >= -0.5 && dy <= 0.5)
        *slope = 0;
    else
        *slope = (p2.y() - p1.y()) / (p2.x() - p1.x());
}

// The slope cannot tell which way the line runs, so the signs decide on which side of the tip the
// head lies. For slope 0.75, tip (100, 100) and signs of 1, the base b is (90.4, 92.8), 12 units
// back along the line.
void arrowHeadPoints(
    const double* slope, const QPointF* tip, QPointF out[6], double xSign, double ySign)
{
    const double k = *slope;
    const double theta = std::atan(k);
    const QPointF b(tip->x() - 12 * xSign * std::fabs(std::cos(theta)),
        tip->y() - 12 * ySign * std::fabs(std::sin(theta)));
    QPointF n(1, 0);
    // Nearly flat lines keep the fixed vector, since -1 / k would divide by zero or grow very
    // large.
    if (std::fabs(k) > 0.01) {
        // Perpendicular slopes multiply to -1, so n is the unit vector across the line; slope 0.75
        // gives (0.6, -0.8).
        const double phi = std::atan(-1.0 / k);
        n = QPointF(std::cos(phi), std::sin(phi));
    }
    const QPointF m = (b + *tip) / 2;
    out[0] = b;
    out[1] = b - 6 * n;
    out[2] = b + 6 * n;
    out[3] = m - 12 * n;
    out[4] = m + 12 * n;
    out[5] = (b + m) / 2;
}
