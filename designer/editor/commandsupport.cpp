/*
 * Gives undo commands their weak scene reference and the steps they share. Commands such as the
 * align and arc ones ask gone() first, apply their change, then end in present() or
 * presentShapeEdit(), which refresh the scene and hand it to the editor host. The host is
 * optional: without one the scene itself is still changed, but the view, the modified mark and the
 * item tree are left alone.
 */
#include "editor/commandsupport.h"

#include "editor/editorhost.h"
#include "editor/zuddrawscene.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"

#include <QtMath>

SceneRef::SceneRef(ZudDrawScene* scene)
    : m_scene(scene)
    , m_given(scene != nullptr)
{
}

SceneRef& SceneRef::operator=(ZudDrawScene* scene)
{
    m_scene = scene;
    m_given = scene != nullptr;
    return *this;
}

SceneRef::operator ZudDrawScene*() const
{
    return m_scene.data();
}

ZudDrawScene* SceneRef::operator->() const
{
    return m_scene.data();
}

bool SceneRef::gone() const
{
    // QPointer turns null when the scene is deleted; m_given tells that from a reference that was
    // null from the start, which does not count as gone.
    return m_given && m_scene.isNull();
}

namespace CommandSupport {

void present(ZudDrawScene* scene, bool refresh, bool modified)
{
    if (refresh && scene) {
        scene->updateSelectionHandles(true);
        scene->update(QRectF());
    }
    if (!editorHost())
        return;
    if (modified)
        editorHost()->setProjectModified();
    if (scene)
        editorHost()->showSceneInView(scene);
    editorHost()->showScene(scene);
}

void presentShapeEdit(ZudDrawScene* scene, QGraphicsItem* item)
{
    if (scene)
        scene->updateSelectionHandles(true);
    if (item)
        item->setSelected(true);
    if (scene)
        scene->update(QRectF());
    // Refresh is false because the handles and the repaint were just done here.
    present(scene, false, true);
}

void takeOutItems(ZudDrawScene* scene, const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        item->setSelected(false);
        scene->removeSceneItem(item);
    }
    if (editorHost())
        editorHost()->releaseItems(items);
}

void addTreeNodes(QGraphicsItem* item)
{
    if (!editorHost() || !item)
        return;
    if (ItemIds::isUserGroup(item)) {
        const auto members = item->childItems();
        for (QGraphicsItem* member : members)
            editorHost()->addItemTreeNode(member);
    } else {
        editorHost()->addItemTreeNode(item);
    }
}

bool samePoint(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) <= 1e-12 && qAbs(a.y() - b.y()) <= 1e-12;
}

bool sameSize(const QSizeF& a, const QSizeF& b)
{
    // The tolerance is relative: 100 and 100.00000000005 count as equal (limit 1e-10), while 0
    // matches only an exact 0.
    auto same = [](qreal p, qreal q) { return qAbs(p - q) <= 1e-12 * qMin(qAbs(p), qAbs(q)); };
    return same(a.width(), b.width()) && same(a.height(), b.height());
}

bool isEditorOnly(const QGraphicsItem* item)
{
    if (!item)
        return true;
    switch (item->type()) {
    case ItemIds::TackerType:
    case ItemIds::LockType:
    case ItemIds::LineTackerType:
    case ItemIds::LineExType:
        return true;
    case ItemIds::RectType:
    case ItemIds::RectBasicType:
        // A rectangle of these types is editor-only just when it carries this name; others are
        // recorded.
        return item->data(ItemIds::NameKey).toString() == QLatin1String("BOUNDRECT");
    default:
        return false;
    }
}

void setItemWidth(QGraphicsItem* item, qreal width)
{
    ItemHandle(item).setItemWidth(width);
}

void setItemHeight(QGraphicsItem* item, qreal height)
{
    ItemHandle(item).setItemHeight(height);
}

void applyGeometry(QGraphicsItem* item, const QSizeF& size, const QPointF& topLeft)
{
    if (!item)
        return;
    setItemWidth(item, size.width());
    setItemHeight(item, size.height());
    // Read after resizing, and subtracted because the bounding rectangle need not start at the
    // item's origin: with its corner at (-5, -5) and a target of (100, 50), the position becomes
    // (105, 55).
    item->setPos(topLeft - item->boundingRect().topLeft());
}

void addItemHandles(ZudDrawScene* scene, QGraphicsItem* item)
{
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    if (!scene || !base)
        return;
    for (ZudDrawTackerRect* square : std::as_const(base->m_handles)) {
        if (square)
            scene->addSceneItem(square, -1);
    }
}

void dropItemHandles(QGraphicsItem* item)
{
    ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    if (!base)
        return;
    for (ZudDrawTackerRect* square : std::as_const(base->m_handles)) {
        if (!square)
            continue;
        if (square->scene())
            square->scene()->removeItem(square);
        delete square;
    }
    // The deleted squares must not stay listed, or addItemHandles() would add dangling pointers to
    // the scene.
    base->m_handles.clear();
}

} // namespace CommandSupport
