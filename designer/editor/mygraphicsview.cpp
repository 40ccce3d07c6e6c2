#include "editor/mygraphicsview.h"

#include <QGraphicsScene>
#include <QScrollBar>

myGraphicsView::myGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
    setDragMode(QGraphicsView::RubberBandDrag);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse events reach the scene through the viewport: only a viewport
    // that tracks the mouse passes on moves with no button held, which the
    // polygon, fold line and curve tools draw their rubber edge from.
    viewport()->setMouseTracking(true);
}

void myGraphicsView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    // Shown for the first time, Qt centres the view on its canvas, which is
    // larger than any screen: the screen starts at its top-left corner.
    if (m_shown)
        return;
    m_shown = true;
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void myGraphicsView::applyZoom(int percent)
{
    // The canvas point at the view's top-left corner stays there. Qt's own
    // anchor, the view's centre, lies beyond the canvas once a zoom out has
    // brought all of it into view, and the next zoom in would scroll there.
    const QPointF corner = mapToScene(QPoint(0, 0));
    const ViewportAnchor anchor = transformationAnchor();
    setTransformationAnchor(NoAnchor);
    const QTransform old = transform();
    resetTransform();
    translate(old.dx(), old.dy());
    const qreal factor = percent / 100.0;
    scale(factor, factor);
    setTransformationAnchor(anchor);
    const QPoint at = mapFromScene(corner);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + at.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + at.y());
}

int myGraphicsView::zoomedIn(int percent)
{
    return qMin(percent + kZoomStep, kMaxZoom);
}

int myGraphicsView::zoomedOut(int percent)
{
    return qMax(percent - kZoomStep, kMinZoom);
}

void myGraphicsView::applyGrid(QGraphicsScene* scene, bool shown)
{
    if (!scene)
        return;
    QBrush brush = scene->backgroundBrush();
    brush.setStyle(shown ? Qt::Dense7Pattern : Qt::NoBrush);
    scene->setBackgroundBrush(brush);
}
