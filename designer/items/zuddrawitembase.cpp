#include "items/zuddrawitembase.h"

#include "items/zuddrawmarkers.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

ZudDrawItemBase::ZudDrawItemBase()
    : m_endType(0)
{
}

ZudDrawItemBase::~ZudDrawItemBase()
{
    delete m_lockMarker;
    m_lockMarker = nullptr;
    m_handles.clear();
}

namespace {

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
    for (int n = 1; n <= count; ++n) {
        const QRectF s = handleRect(n, frame);
        if (s.left() <= p.x() && p.x() <= s.left() + s.width() && s.top() <= p.y()
            && p.y() <= s.top() + s.height())
            return n;
    }
    return 0;
}

QRectF ZudDrawItemBase::resizedRect(int n, const QPointF& p, const QRectF& r, bool keepSquare) const
{
    double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (n) {
    case 1:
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
        if (keepSquare)
            w = h;
        break;
    case 3:
        w = p.x() - x;
        h -= p.y() - y;
        y = p.y();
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
    return QRectF(x, y, w, h);
}

void ZudDrawItemBase::paintHandles(
    const QGraphicsItem* item, QPainter* painter, const QStyleOptionGraphicsItem* option)
{
    if (!item || !painter)
        return;
    QColor colour;
    if (const auto* shape = dynamic_cast<const QAbstractGraphicsShapeItem*>(item))
        colour = shape->pen().color();
    if (!colour.isValid() || colour.alpha() == 0) {
        // Contrast with the window colour of the view.
        const QColor window = option ? option->palette.window().color() : QColor(Qt::white);
        colour = QColor(window.red() > 127 ? 0 : 255, window.green() > 127 ? 0 : 255,
            window.blue() > 127 ? 0 : 255);
    }
    colour.setAlpha(255);
    const QRectF frame = item->boundingRect();
    painter->save();
    QPen pen(colour, 0, Qt::DashLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    painter->setBrush(colour);
    for (int n = 1; n <= 8; ++n)
        painter->drawRect(ZudDrawTackerRect::squareAt(framePoint(n, frame)));
    painter->restore();
}

void ZudDrawItemBase::applyHandleColour(ZudDrawTackerRect* handle, bool reference)
{
    if (!handle)
        return;
    QBrush brush = handle->brush();
    QPen pen = handle->pen();
    const QColor fill = reference ? QColor(Qt::black) : QColor(Qt::green);
    const QColor outline = reference ? QColor(Qt::white) : QColor(Qt::black);
    if (brush.color() == fill && brush.style() != Qt::NoBrush)
        return;
    brush.setStyle(Qt::SolidPattern);
    brush.setColor(fill);
    pen.setColor(outline);
    handle->setPen(pen);
    handle->setBrush(brush);
}

void lineEquation(const QPointF& p1, const QPointF& p2, double* slope, double* intercept,
    double* xSign, double* ySign)
{
    *xSign = p2.x() >= p1.x() ? 1.0 : -1.0;
    *ySign = p2.y() >= p1.y() ? 1.0 : -1.0;
    const double dx = p1.x() - p2.x();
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

void arrowHeadPoints(
    const double* slope, const QPointF* tip, QPointF out[6], double xSign, double ySign)
{
    const double k = *slope;
    const double theta = std::atan(k);
    const QPointF b(tip->x() - 12 * xSign * std::fabs(std::cos(theta)),
        tip->y() - 12 * ySign * std::fabs(std::sin(theta)));
    QPointF n(1, 0);
    if (std::fabs(k) > 0.01) {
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
