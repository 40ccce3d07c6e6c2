#pragma once

#include "items/zuddrawitembase.h"

#include <QGraphicsPolygonItem>

// Polygon joint: one handle per vertex instead of the frame handles.
class GraphicsPolygonItemTelExt : public QGraphicsPolygonItem, public ZudDrawItemBase
{
public:
    GraphicsPolygonItemTelExt() = default;
    GraphicsPolygonItemTelExt(const QPolygonF& polygon, QGraphicsItem* parent)
        : QGraphicsPolygonItem(polygon, parent)
    {
    }

    int handleCount() const override;
    // Scene position of vertex n - 1; (0, 0) for a number out of range.
    QPointF handlePos(int n, const QRectF& frame) const override;
    QCursor handleCursor(int n) const override;
    // Moves vertex n - 1 to the scene position; numbers out of range are
    // ignored. Always the null rectangle.
    virtual QRectF setPointAt(int n, const QPointF& scenePos);

    void createHandles(QGraphicsScene* scene);
    void showHandles(QGraphicsScene* scene);
    void moveHandle(const int& n, const QPointF& p);
};

// The cursor over a point handle.
QCursor pointHandleCursor();
