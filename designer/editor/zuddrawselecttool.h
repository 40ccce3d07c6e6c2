#pragma once

#include "editor/zuddrawtool.h"

#include <QPointF>
#include <QRectF>
#include <QtGlobal>

class QGraphicsItem;
class QGraphicsSceneMouseEvent;
class ZudDrawScene;

// The tool of draw mode 0. A press decides what the gesture is (grab a
// resize handle, copy the item by a Ctrl drag, move items, hit empty space,
// select on a right click); moves show the hover cursors and carry out
// handle drags live. Moving items is left to the toolkit's scene handling.
// It also holds the resize engine that scales a control's children.
class ZudDrawSelectTool : public ZudDrawTool
{
public:
    ZudDrawSelectTool();

    // The one object of the class.
    static ZudDrawSelectTool* instance();

    enum Mode : int { kIdle = 0, kPressEmpty = 1, kPressItem = 2, kPressHandle = 3 };

    void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event) override;

    // Renumbers m_handle after the dragged rectangle turned over (flags of
    // ZudDrawItemBase::normalizeRect).
    void flipHandle(int flags);
    // The widest line among the shape children of a control (a pen of 0
    // counts as 1); 0 without shape children.
    static double maxChildLineWidth(QGraphicsItem* group);
    // The selected item with the smallest left scene edge, the earlier in
    // selection order on a tie; none with fewer than two selected. The same
    // size reference falls back to it.
    static QGraphicsItem* leftmostSelectedItem(ZudDrawScene* scene);
    // Forgets the gesture; the scene calls it when a release does not reach
    // the tool.
    void resetGesture();

    // ---- resize engine ----
    // The corner of the reference rectangle that stays while handle n is
    // dragged (1, 3, 5 or 7); 0 for a number outside 1..8.
    static int anchorOfHandle(int handle);
    // point scaled by (sx, sy) away from the anchor corner of frame.
    static QPointF scaledHandlePoint(
        int anchor, const QPointF& point, const QRectF& frame, double sx, double sy);
    // Rebuilds a slide switch, recipe table or wheel view for its new
    // rectangle through the shape builder its control registered with the
    // main window's placement hooks.
    void resizeItem(QGraphicsItem* item, const QRectF& frame, double sx, double sy, int handle);
    // Scales every child of a control about the anchor corner of frame.
    void scaleItem(QGraphicsItem* item, const QRectF& frame, double sx, double sy, int handle);

    // ---- same size ----
    enum SameSizeMode : int { kSameWidth = 1, kSameHeight = 16 };
    // Every movable selected item takes the width and/or height (mode bits)
    // of the reference: the last flagged selected item, else the leftmost.
    void matchReferenceSize(int mode, ZudDrawScene* scene);
    // r (the item's scene bounding rectangle) scaled by the factors about
    // its top-left corner; controls through the resize engine.
    void resizeToFactors(QGraphicsItem* item, const QRectF& r, qreal fx, qreal fy);

    int m_mode = kIdle;
    int m_handle = 0;
    quint32 m_leadAxes = 0x12;
    int m_keepProportion = 0;

private:
    // Handle or control point of the single selected item under p, 0 for none.
    int handleUnder(QGraphicsItem* item, const QPointF& p) const;
    void copyOnCtrlDrag(ZudDrawScene* scene, QGraphicsItem* source);
    void dragHandle(ZudDrawScene* scene, QGraphicsItem* item, const QRectF& frame, const QPointF& p,
        bool ctrl, bool shift);
    void dragControlHandle(
        ZudDrawScene* scene, QGraphicsItem* item, const QRectF& frame, const QPointF& p, bool ctrl);
    static void removeCurveHelpers(ZudDrawScene* scene);
};
