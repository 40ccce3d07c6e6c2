#include "editor/mygraphicsview.h"

#include <QGraphicsScene>
#include <QScrollBar>

myGraphicsView::myGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
    setDragMode(QGraphicsView::RubberBandDrag);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    const QTransform old = transform();
    resetTransform();
    translate(old.dx(), old.dy());
    const qreal factor = percent / 100.0;
    scale(factor, factor);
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
