#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <Qt>
#include <array>

class QGraphicsItem;
class QGraphicsSceneMouseEvent;
class QPolygonF;
class ZudDrawItemBase;
class ZudDrawScene;

// A drawing tool of the screen editor. One object per kind lives for the
// whole program; the scene hands its mouse and key events to the tool of the
// current draw mode (findTool(s_drawMode)). Every tool returns the mode to 0
// (selection) when its shape is finished or cancelled, so one drawing command
// draws one shape.
//
// Each tool class defines its one object as a static object in its own .cpp;
// the registry below is constant-initialised, so those objects may be built
// in any order at start-up.
class ZudDrawTool
{
public:
    explicit ZudDrawTool(int kind);
    ZudDrawTool(const ZudDrawTool&) = delete;
    ZudDrawTool& operator=(const ZudDrawTool&) = delete;

    // Draw modes besides the tool kinds.
    enum : int { kSelectMode = 0, kPlaceMode = 32 };

    virtual void mousePressEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event);
    // Sets the cross cursor on the scene's first view.
    virtual void mouseMoveEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event);
    // Returns to selection mode.
    virtual void mouseReleaseEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event);
    virtual void mouseDoubleClickEvent(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event);
    // Escape or Ctrl+Z: drops the rubber band, selection mode, arrow cursor.
    // What was drawn so far stays in the scene.
    virtual void cancel(ZudDrawScene* scene);

    // The tool serving a draw mode; none for 32 and for modes no tool has.
    static ZudDrawTool* findTool(int kind);

    // Ends whatever the current tool has under way, as Escape would, in the
    // scene the work belongs to, and returns to selection mode. Safe when the
    // scene has been deleted since (the tool then only forgets its work).
    // Mode 32 (a control or paste waiting to be placed) is left to its owner.
    // The main window calls it before it shows another scene and when a
    // project is created, opened or closed.
    static void cancelDrawing();

    // Replaces the rubber-band rectangle: from the scene's m_dragOrigin to
    // point, red, dotted, unfilled, above every item.
    void updateRubberBand(const QPointF& point, ZudDrawScene* scene);
    // Takes the rubber band out of its scene and deletes it, if shown.
    void removeRubberBand();

    // The draw mode this tool serves.
    const int m_kind;
    // Shown while a press-drag tool's left button is held; owned by the tool.
    QGraphicsItem* m_rubberBand = nullptr;

    // Every tool object; kinds are unique.
    static constexpr int kMaxTools = 16;
    static std::array<ZudDrawTool*, kMaxTools> s_tools;
    static int s_toolCount;
    // The current draw mode (0 select, 1 ellipse, 2 rectangle, 3 line,
    // 4 polygon, 5 fold line, 6 free line, 7 curve, 16 rounded rectangle,
    // 17 arc, 32 placing a control or a paste).
    static int s_drawMode;
    // 1 while a polygon, fold line or curve is being clicked together; the
    // main window then neither changes the mode nor starts a control.
    static int s_drawing;

protected:
    // The objects are static and never deleted through this base.
    ~ZudDrawTool() = default;

    // Whether the tool has anything under way; tools with work of their own
    // answer it.
    virtual bool hasWork() const;
    // Forgets the work without touching any scene (its scene is gone).
    virtual void forgetWork();
    // The shape being drawn, if the tool keeps one between events.
    virtual QGraphicsItem* workItem() const;
    // Call first in every event handler. When the work under way belongs to
    // a scene that has gone, or its shape has left the scene (an undo took
    // it out), forgets it; when it belongs to another live scene than this
    // one, cancels it there. Answers true when the event is to be dropped
    // (the tool is no longer drawing).
    bool dropStaleWork(ZudDrawScene* scene);
    // The work's scene has gone or its shape is no longer in it.
    bool workIsStale() const;
    // The scene holding the tool's work; tracked so that a deleted scene is noticed.
    QPointer<ZudDrawScene> m_workScene;

    // Registers a new shape: the next item id, added on top of the scene, the
    // id recorded, made selectable and movable when asked. The caller then
    // makes its handles and pushes the undo command.
    static void registerShape(ZudDrawScene* scene, QGraphicsItem* item, ZudDrawItemBase* base,
        bool selectableAndMovable = true);
    // One command that adds the shape, pushed with the already-added flag set.
    static void pushAddCommand(ZudDrawScene* scene, QGraphicsItem* item);
    // A point shape that ends on the one point it started at has no size:
    // its registration is taken back, so that neither the screen nor the
    // undo history keeps it (the shape is deleted). True when it was.
    static bool withdrawPointShape(QGraphicsItem* shape, const QPolygonF& points);
    // A point handle at a scene point, in the scene and in the shape's handles.
    static void addPointHandle(ZudDrawScene* scene, ZudDrawItemBase* base, const QPointF& point);
    static void setViewCursor(ZudDrawScene* scene, Qt::CursorShape shape);

    // The shared gesture of the press-drag tools.
    void pressDragPress(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event);
    void pressDragMove(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event);
    // The release's first step: false for a release that must not draw (not
    // the left button, or stale work); otherwise drops the rubber band.
    bool pressDragRelease(ZudDrawScene* scene, QGraphicsSceneMouseEvent* event);
    // Selects the new shape, arrow cursor, selection mode.
    static void finishPressDrag(ZudDrawScene* scene, QGraphicsItem* shape);
    // Whether the scene's press and release points make a drag.
    static bool isDrag(const ZudDrawScene* scene);
    // A press-drag counts as a drag when either extent exceeds this.
    static constexpr double kDragThreshold = 10.0;
    static constexpr double kDefaultSize = 100.0;
    // Two points closer than this in each coordinate are the same point.
    static constexpr double kSamePoint = 1e-12;
    static bool samePoint(const QPointF& a, const QPointF& b);
};
