#pragma once

#include "items/zuddrawitembase.h"

#include <QGraphicsPathItem>
#include <QList>
#include <QPolygonF>

class ZudDrawLineEx;
class ZudDrawLineTackerRect;

// Path joint of the line-circle curve: a chain of straight or curved
// segments (each one subpath) followed by an optional line-end mark. A
// segment is described by its control polygon: [start, end] for a straight
// one, [start, control, end] for a curve drawn as the cubic from start with
// the control points start and control to end. The joints have handles,
// counted from 0; the end and control points can be dragged.
class GraphicsMultiPathItem : public QGraphicsPathItem, public ZudDrawItemBase
{
public:
    GraphicsMultiPathItem();
    GraphicsMultiPathItem(const QPainterPath& path, QGraphicsItem* parent);
    ~GraphicsMultiPathItem() override;

    // Rebuilds with the new mark first, then stores the code: while
    // rebuilding, the stored code still says whether the path ends in a mark.
    void setEndType(int code);
    // code 6 keeps the stored end type.
    void rebuildPath(int code);
    // True when the path's last subpath is the line-end mark.
    bool hasMarkSubpath() const;

    QList<QPolygonF> controlPolygons() const;
    // The control point of a curve: where the tangents at its two ends
    // meet, or the midpoint of the ends when they are parallel. False when the
    // path has no segment to measure.
    static bool tangentIntersection(
        QPointF first, QPointF last, const QPainterPath& path, QPointF* result);

    int segmentAt(QPointF scenePos) const;
    int pointIndexAt(QPointF scenePos) const;
    QCursor cursorAt(QPointF scenePos) const;
    int selectAt(QPointF scenePos);
    void trackPointer(QGraphicsScene* scene, QPointF scenePos);
    void finishDrag();
    void dragPoint(int segment, QPointF scenePos, QGraphicsScene* scene, int point);

    void createHandles(int mode, QGraphicsScene* scene);
    void showHandles(QGraphicsScene* scene);
    void moveHandle(const int& k, const QPointF& p);

    void showControlLines(int segment, QGraphicsScene* scene);
    void addHelperItem(QGraphicsItem* item, QGraphicsScene* scene);
    void removeHelperItems(QGraphicsScene* scene);

    QList<QPolygonF> m_controlPolygons;
    int m_selectedSegment = -1;
    int m_selectedPoint = -1;
    ZudDrawLineEx* m_helperLine1 = nullptr;
    ZudDrawLineEx* m_helperLine2 = nullptr;
    ZudDrawLineTackerRect* m_controlMarker = nullptr;

protected:
    // The subpaths that are segments (the mark left out).
    QList<QPolygonF> segmentPolygons() const;
};
