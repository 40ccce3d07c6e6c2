#pragma once

#include "items/zuddrawitembase.h"

#include <QGraphicsPathItem>

// Path joint of the open line shapes (line, polyline, free line). Subpath 0
// of the path is the line; after a rebuild with a line-end mark one more
// subpath holds the mark. Each point of the line has a handle.
class GraphicsPathItemExt : public QGraphicsPathItem, public ZudDrawItemBase
{
public:
    GraphicsPathItemExt();
    GraphicsPathItemExt(const QPainterPath& path, QGraphicsItem* parent);

    // One handle per point of the line; a mark adds none.
    int handleCount() const override;
    QPointF handlePos(int n, const QRectF& frame) const override;
    QCursor handleCursor(int n) const override;
    // Moves point n of the line; numbers outside the line are ignored.
    virtual QRectF setPointAt(int n, const QPointF& scenePos);

    void createHandles(QGraphicsScene* scene);
    void showHandles(QGraphicsScene* scene);
    void moveHandle(const int& n, const QPointF& p);

    void setEndType(int code);
    // The line followed by the mark of the current end type.
    void rebuildPath();
    // The mark alone; empty without a mark or with fewer than two points.
    QPainterPath endMarkPath() const;

protected:
    // The points of the line (subpath 0).
    QPolygonF linePoints() const;
};

// Line-end mark codes: 0 none, 1 filled arrow, 2 open arrow, 3 notched
// arrow, 4 diamond, 5 dot; 6 only as an argument: keep the current code.
namespace LineEndMark {

constexpr int kKeepCurrent = 6;

// Direction signs of a line that runs from `behind` into `tip`.
void signsOf(const QPointF& tip, const QPointF& behind, double* sx, double* sy);
// The mark of `code` at `tip`, the slope taken from `behind`; empty for
// codes outside 1..5.
QPainterPath build(
    const QPointF& tip, const QPointF& behind, double sx, double sy, int code, int penWidth);

} // namespace LineEndMark
