#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

class QGraphicsItem;
class ZudDrawScene;

// The scene an undo command edits, held weakly. A custom keyboard leaves the
// project without an undo step, and its items go with it: a command made on
// it then finds it gone and touches nothing.
class SceneRef
{
public:
    SceneRef() = default;
    SceneRef(ZudDrawScene* scene);
    SceneRef& operator=(ZudDrawScene* scene);
    operator ZudDrawScene*() const;
    ZudDrawScene* operator->() const;
    // Given a scene that has been deleted since.
    bool gone() const;

private:
    QPointer<ZudDrawScene> m_scene;
    bool m_given = false;
};

// Steps that every undo command of the editor shares: bringing its scene to
// the front, fuzzy geometry comparison, resizing and the handle squares.
namespace CommandSupport {

// The ending of an undo or redo. refresh: re-place the selection handles and
// repaint (only when the scene is set); modified: mark the project changed;
// then the scene goes into the editing view and becomes the current one.
void present(ZudDrawScene* scene, bool refresh, bool modified);
// The ending of a command that changed the points of one shape: handles
// re-placed, the shape selected, repaint, then present() as modified.
void presentShapeEdit(ZudDrawScene* scene, QGraphicsItem* item);
// Deselects the items, takes them out of the scene and drops their item tree nodes.
void takeOutItems(ZudDrawScene* scene, const QList<QGraphicsItem*>& items);
// The item's nodes in the main window's item tree; a group made by grouping
// has one per member. Nothing without a main window.
void addTreeNodes(QGraphicsItem* item);

// Points equal within 1e-12 per coordinate; sizes within 1e-12 times the
// smaller magnitude per dimension.
bool samePoint(const QPointF& a, const QPointF& b);
bool sameSize(const QSizeF& a, const QSizeF& b);

// The frame drawn around a dragged multi-selection, or one of the editor's
// own marker items: never part of what a command records.
bool isEditorOnly(const QGraphicsItem* item);

// Width and height in scene units, top-left of the scene bounding rectangle kept.
void setItemWidth(QGraphicsItem* item, qreal width);
void setItemHeight(QGraphicsItem* item, qreal height);
// Resizes an item to a size and puts its scene bounding rectangle's top-left at a point.
void applyGeometry(QGraphicsItem* item, const QSizeF& size, const QPointF& topLeft);

// Puts the resize handles of a drawable item back into the scene.
void addItemHandles(ZudDrawScene* scene, QGraphicsItem* item);
// Deletes the resize handles of an item that joins a group: a member has
// none of its own, and the group's deletion would not reach them. Handles
// are made anew when the item is selected on its own again.
void dropItemHandles(QGraphicsItem* item);

} // namespace CommandSupport
