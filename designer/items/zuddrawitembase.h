#pragma once

#include <QBrush>
#include <QCursor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVector>

class QGraphicsItem;
class QGraphicsScene;
class QPainter;
class QStyleOptionGraphicsItem;
class ZudDrawLockRect;
class ZudDrawTackerRect;

// The editor's side of every drawable item: resize handles, lock marker,
// item id and the handle geometry. Always the second base of an item, after
// its Qt graphics item class; the item is deleted through its Qt side.
class ZudDrawItemBase
{
public:
    ZudDrawItemBase();
    // Deletes the lock marker; the handle squares are scene items and stay.
    virtual ~ZudDrawItemBase();

    ZudDrawItemBase(const ZudDrawItemBase&) = delete;
    ZudDrawItemBase& operator=(const ZudDrawItemBase&) = delete;

    // Handle numbers count from 1, clockwise from the top-left corner.
    virtual int handleCount() const;
    virtual QPointF handlePos(int n, const QRectF& frame) const;
    virtual QCursor handleCursor(int n) const;
    // The first handle whose square holds pos, 0 for none; with handles false,
    // 1 when pos lies in the frame. Always 0 while the item is not resizable.
    virtual int hitHandle(const QPointF& pos, const QRectF& frame, bool handles = true) const;
    // The frame after handle n was dragged to point; not normalised.
    virtual QRectF resizedRect(
        int n, const QPointF& point, const QRectF& frame, bool keepSquare) const;
    // A new, independent copy of the item without parent; none when the item
    // cannot be copied.
    virtual QGraphicsItem* Clone() = 0;
    virtual double aspectRatio() const { return 1.0; }

    // The 5 x 5 square of handle n.
    QRectF handleRect(int n, const QRectF& frame) const;

    // Builds the handle squares of a frame in the scene (for items that have
    // none yet: squares held before are forgotten, not deleted).
    void createHandles(QGraphicsScene* scene, const QRectF& frame);
    // Places the squares on the frame and colours them: black with a white
    // outline on the reference item, white with a black outline otherwise.
    void updateHandles(const QRectF& frame, QGraphicsScene* scene);
    void setHandlesVisible(bool visible);
    // Shows the padlock at topLeft while locked, removes it otherwise.
    void updateLockMarker(const QPointF& topLeft, QGraphicsScene* scene, bool locked);
    void setLockMarkerEnabled(bool enabled) { m_lockMarkerEnabled = enabled; }
    // Flips a negative width or height; answers 0x01 for a flipped width
    // plus 0x10 for a flipped height.
    static int normalizeRect(QRectF& rect);
    // Stands in for the toolkit's selection highlight of a selected shape:
    // the handle squares mark the selection, so nothing visible is painted.
    static void drawSelectionFrame(QPainter* painter, const QStyleOptionGraphicsItem* option);

    // The shapes' selection painting; the same as drawSelectionFrame.
    static void paintHandles(
        const QGraphicsItem* item, QPainter* painter, const QStyleOptionGraphicsItem* option);
    // Colours a point handle: black with a white outline on the reference
    // item of a selection, green with a black outline otherwise.
    static void applyHandleColour(ZudDrawTackerRect* handle, bool reference);

    QVector<ZudDrawTackerRect*> m_handles;
    // Line-end mark code of the path items; they set it in their constructors.
    int m_endType;
    ZudDrawLockRect* m_lockMarker = nullptr;
    bool m_resizable = true;
    bool m_isReference = false;
    bool m_lockMarkerEnabled = true;
    int m_itemId = 0;
};

// The line from p1 to p2 (p2 is the end that carries a mark): its slope
// (99999 for a vertical line, 0 for a horizontal one), intercept and the
// signs of its direction.
void lineEquation(const QPointF& p1, const QPointF& p2, double* slope, double* intercept,
    double* xSign, double* ySign);

// The six construction points of an arrow head at tip for a slanted line;
// horizontal and vertical lines are handled by the callers.
void arrowHeadPoints(
    const double* slope, const QPointF* tip, QPointF out[6], double xSign, double ySign);
