#include "editor/mygraphicsview.h"

#include <QGraphicsScene>

myGraphicsView::myGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
    setDragMode(QGraphicsView::RubberBandDrag);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
