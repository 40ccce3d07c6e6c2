/*
 * Holds the items of one drawing and keeps their helpers and the editor's fields in step with
 * them. A change of selection runs through selItemsChanged, which refreshes the handles, the state
 * combo and the selection fields in turn. Adding and removing go through addSceneItem and
 * removeSceneItem, because they also care for stacking values, handles, padlocks and stored
 * pointers. The main window can plug in behaviour through one set of hooks shared by all scenes;
 * most other contact with the editor goes through editorHost(), which may be null.
 */
#include "editor/zuddrawscene.h"

#include "base/uilanguage.h"
#include "editor/editorhost.h"
#include "editor/itemcustody.h"
#include "items/controlkind.h"
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/graphicspolygonitemtelext.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qitemgroup.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"

#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <cmath>
#include <functional>

ZudDrawScene::ZudDrawScene(QObject* parent)
    : QGraphicsScene(parent)
{
    m_pressTimer = new QTimer(this);
    m_pressTimer->setSingleShot(true);
    connect(m_pressTimer, &QTimer::timeout, m_pressTimer, &QTimer::stop);
    connect(this, &QGraphicsScene::selectionChanged, this, &ZudDrawScene::selItemsChanged);
    connect(this, &ZudDrawScene::key_paste, this, &ZudDrawScene::Onkey_paste);
}

ZudDrawScene::~ZudDrawScene()
{
    // Undo commands may still hold items of this scene; they go with it.
    ItemCustody::sceneClosing(this);
    // A paste still waiting for its click: what it read is in no scene.
    for (QGraphicsItem* item : std::as_const(m_pasteSources) + m_pasteClones) {
        // Deleted only if nobody else will do it: a scene or a parent deletes its own items, and a
        // holder in the custody list still needs them.
        if (!item->scene() && !item->parentItem() && !ItemCustody::holders(item))
            delete item;
    }
    m_pasteSources.clear();
    m_pasteClones.clear();
    // Guide lines of a drag in progress are the scene's own; items removed
    // with removeSceneItem belong to whoever took them out.
    for (QGraphicsItem* item : std::as_const(m_dragPreviewItems)) {
        // The scene check matters because a line may already have been taken out; the delete
        // follows either way.
        if (item && item->scene() == this)
            removeItem(item);
        delete item;
    }
    m_dragPreviewItems.clear();
    // The base deletes the remaining items; padlocks are deleted by their
    // items, so take them out first to keep them from being deleted twice.
    const auto all = items();
    // The loop runs over a copy of the list, so removing items from the scene does not disturb it.
    for (QGraphicsItem* item : all) {
        if (item->type() == ItemIds::LockType)
            removeItem(item);
    }
}

ZudDrawScene::Hooks& ZudDrawScene::hooks()
{
    // Created on first use and then the same object for every scene.
    static Hooks h;
    return h;
}

bool ZudDrawScene::compileRunning()
{
    // Without a hook nothing is taken to be compiling.
    return hooks().compiling && hooks().compiling();
}

bool ZudDrawScene::isDrawableType(int type)
{
    return type == ItemIds::GroupType || ItemIds::isShapeType(type);
}

ZudDrawItemBase* ZudDrawScene::drawBase(QGraphicsItem* item)
{
    if (!item || !isDrawableType(item->type()))
        return nullptr;
    return dynamic_cast<ZudDrawItemBase*>(item);
}

void ZudDrawScene::setSceneRect(const QRectF& rect)
{
    // The base method is not virtual, so a call through a QGraphicsScene pointer would leave this
    // copy unchanged.
    m_sceneRect = rect;
    QGraphicsScene::setSceneRect(rect);
}

void ZudDrawScene::addSceneItem(QGraphicsItem* item, qreal z)
{
    if (!item)
        return;
    if (item->scene() != this)
        addItem(item);
    const int t = item->type();
    // Handles and padlocks keep the stacking value they came with and do not count towards the
    // top.
    if (t == ItemIds::TackerType || t == ItemIds::LockType)
        return;
    // The value -1 means "on top of everything", so no item can be placed at exactly -1 through
    // this method.
    if (z != -1.0) {
        item->setZValue(z);
        return;
    }
    // The item is in the scene by now and counts too: in a scene whose top is 7 a new item at 0
    // gets 8, and adding that item once more gives 9. In an otherwise empty scene a new item at 0
    // gets 1.
    const qreal top = topZValue() + 1.0;
    item->setZValue(top);
    m_topZ = top;
}

qreal ZudDrawScene::topZValue() const
{
    // The topmost top-level item; items() sorts the whole scene, so the
    // maximum is taken directly.
    bool any = false;
    qreal top = 0;
    const auto all = items(Qt::DescendingOrder);
    for (QGraphicsItem* item : all) {
        if (item->parentItem())
            continue;
        const int t = item->type();
        if (t == ItemIds::TackerType || t == ItemIds::LockType)
            continue;
        // The flag lets the first item set the maximum even below zero: values of -3 and -5 give
        // -3, where starting from 0 would hide both.
        if (!any || item->zValue() > top) {
            top = item->zValue();
            any = true;
        }
    }
    return any ? top : 0;
}

void ZudDrawScene::removeSceneItem(QGraphicsItem* item)
{
    if (!item)
        return;
    if (ZudDrawItemBase* base = drawBase(item)) {
        // The handles only leave the scene and stay in the item's list, so they can be shown again
        // when the item returns. The padlock is deleted, and its pointer has to be cleared with
        // it.
        for (ZudDrawTackerRect* square : std::as_const(base->m_handles)) {
            if (square && square->scene())
                square->scene()->removeItem(square);
        }
        if (base->m_lockMarker) {
            if (base->m_lockMarker->scene())
                base->m_lockMarker->scene()->removeItem(base->m_lockMarker);
            delete base->m_lockMarker;
            base->m_lockMarker = nullptr;
        }
    }
    // Pointers to the item are dropped before the scene check below, so they go even when the item
    // is no longer in this scene.
    if (item == m_referenceItem)
        m_referenceItem = nullptr;
    if (item == m_pressItem)
        m_pressItem = nullptr;
    m_pressSelection.removeAll(item);
    if (item->scene() != this)
        return;
    // From here on the item belongs to the caller; the scene will not delete it.
    removeItem(item);
    // What a delete, a cut or an undone paste took away shows no more. As
    // the fields are written, only while the scene is active: the item a
    // dialog's OK swaps in is selected while the dialog still holds the
    // focus, and keeps the fields of the item it replaces.
    EditorHost* host = editorHost();
    if (!host || !isActive() || host->currentScene() != this || !selectedItems().isEmpty())
        return;
    const EditorHost::SelectionFields f = host->selectionFields();
    if (!f.kindLabel || !f.x || !f.y || !f.width || !f.height)
        return;
    f.kindLabel->clear();
    f.kindLabel->setEnabled(false);
    for (QLineEdit* edit : { f.x, f.y, f.width, f.height }) {
        edit->clear();
        edit->setEnabled(false);
    }
}

QList<QGraphicsItem*> ZudDrawScene::topLevelItems() const
{
    QList<QGraphicsItem*> result;
    const auto all = items();
    for (QGraphicsItem* item : all) {
        if (item->parentItem())
            continue;
        const int t = item->type();
        if (t == ItemIds::TackerType || t == ItemIds::LockType)
            continue;
        result.append(item);
    }
    return result;
}

QGraphicsItem* ZudDrawScene::singleSelectedItem() const
{
    const auto selected = selectedItems();
    // Several selected items give null just as none does.
    return selected.size() == 1 ? selected.first() : nullptr;
}

bool ZudDrawScene::isReferenceItem(QGraphicsItem* item) const
{
    const ZudDrawItemBase* base = drawBase(item);
    return base && base->m_isReference;
}

void ZudDrawScene::setReferenceItem(QGraphicsItem* item, bool reference)
{
    // Items without a draw base are passed over silently.
    if (ZudDrawItemBase* base = drawBase(item))
        base->m_isReference = reference;
}

void ZudDrawScene::updateSelectionHandles(bool force)
{
    // Forced (every mouse move of a drag) only the selected items change:
    // their unordered set spares sorting the whole scene each time.
    const auto list = force ? selectedItems() : topLevelItems();
    for (QGraphicsItem* item : list) {
        // topLevelItems() has already left these out, but the list of selected items has not been
        // filtered.
        if (force
            && (item->parentItem() || item->type() == ItemIds::TackerType
                || item->type() == ItemIds::LockType))
            continue;
        const int t = item->type();
        ZudDrawItemBase* base = drawBase(item);
        if (!base)
            continue;
        QRectF r = item->sceneBoundingRect();
        const bool s = item->isSelected();
        // There is no separate lock state here: an item that cannot be moved counts as locked and
        // gets the padlock.
        const bool locked = !(item->flags() & QGraphicsItem::ItemIsMovable);
        // Skipped before any handle is touched, so a rectangle with this name never shows handles
        // or a padlock from here.
        if ((t == ItemIds::RectType || t == ItemIds::RectBasicType)
            && item->data(ItemIds::NameKey).toString() == QLatin1String("BOUNDRECT"))
            continue;
        if (s) {
            switch (t) {
            case ItemIds::ArcType:
            case ItemIds::ArcBasicType:
                // The handles of an arc sit on its full rectangle, not on the bounding box, and
                // the padlock below uses the same corner.
                if (auto* arc = dynamic_cast<QArcItem*>(item))
                    r = arc->mapRectToScene(arc->rect());
                base->updateHandles(r, this);
                base->updateLockMarker(r.topLeft(), this, locked);
                break;
            case ItemIds::LineType:
            case ItemIds::FoldLineType:
            case ItemIds::FreeLineType:
            case ItemIds::LineBasicType:
            case ItemIds::FoldLineBasicType:
            case ItemIds::FreeLineBasicType:
                // Line shapes have a handle at their points instead of eight around a box, so they
                // place them themselves.
                if (auto* path = dynamic_cast<GraphicsPathItemExt*>(item))
                    path->showHandles(this);
                base->updateLockMarker(r.topLeft(), this, locked);
                break;
            case ItemIds::PolygonType:
            case ItemIds::PolygonBasicType:
                if (auto* polygon = dynamic_cast<GraphicsPolygonItemTelExt*>(item))
                    polygon->showHandles(this);
                base->updateLockMarker(r.topLeft(), this, locked);
                break;
            case ItemIds::LineCircleType:
            case ItemIds::LineCircleBasicType:
                if (auto* curve = dynamic_cast<GraphicsMultiPathItem*>(item))
                    curve->showHandles(this);
                base->updateLockMarker(r.topLeft(), this, locked);
                break;
            default:
                base->updateHandles(r, this);
                base->updateLockMarker(r.topLeft(), this, locked);
                break;
            }
        }
        // Only the full pass sees unselected items, so only here can their handles be hidden and
        // their reference mark be taken away.
        if (!force) {
            if (!s)
                base->m_isReference = false;
            base->setHandlesVisible(s);
        }
    }
}

void ZudDrawScene::selItemsChanged()
{
    m_pressSelection = orderedSelectedItems();
    updateSelectionHandles(false);
    multiStatus();
    showSelectionInfo();
}

void ZudDrawScene::multiStatus()
{
    if (!editorHost() || !editorHost()->stateCombo())
        return;
    QComboBox* combo = editorHost()->stateCombo();
    // Has to be read before the combo is cleared, which loses the current entry.
    const int current = combo->currentIndex();
    const bool compiling = compileRunning();
    const auto selected = selectedItems();
    int index = current;
    int n = 0;
    // With nothing selected, or during a compile, the list starts with 256 entries and none of
    // them chosen.
    if (compiling || selected.isEmpty()) {
        index = -1;
        n = 256;
    }
    combo->clear();
    const auto all = items();
    // With several selected groups the longest state list decides the number of entries, while the
    // last group visited decides the current one. Groups with 3 and 5 states give 5 entries. A
    // negative state is shown as entry 0.
    for (QGraphicsItem* item : all) {
        if (item->type() != ItemIds::GroupType || !item->isSelected() || item->parentItem())
            continue;
        auto* group = dynamic_cast<QItemGroup*>(item);
        if (!group)
            continue;
        const QStringList names = group->stateNames();
        const int state = group->currentState();
        index = state < 0 ? 0 : state;
        n = qMax(n, int(names.size()));
    }
    // Catches a choice left over from a longer list: entry 7 with only 5 entries falls back to 0.
    if (index >= n && index > 0)
        index = 0;
    editorHost()->connectStateCombo(false);
    combo->setEnabled(true);
    if (n > 0) {
        QStringList entries;
        entries.reserve(n);
        const QString word = bEnglishUi ? QStringLiteral("St") : QStringLiteral("状态");
        // Numbers start at 0, so three states read St0, St1 and St2 in English.
        for (int i = 0; i < n; ++i)
            entries.append(word + QString::number(i));
        combo->addItems(entries);
    }
    combo->setCurrentIndex(index);
    editorHost()->connectStateCombo(true);
}

void ZudDrawScene::Thing_property()
{
    QGraphicsItem* item = singleSelectedItem();
    if (!item)
        return;
    // The hook replaces the editor's own dialog; only one of the two is opened.
    if (hooks().openProperties)
        hooks().openProperties(item);
    else if (editorHost())
        editorHost()->openItemProperties(item);
}

namespace {

// A name with the prefix and a four-digit number that no item of the open
// project uses; the fallback while the main window sets no hook.
QString uniqueNameOverProject(const QString& prefix)
{
    // Names are gathered once from all scenes, children of groups included, so trying a number is
    // only a set lookup.
    QSet<QString> used;
    if (editorHost()) {
        for (ZudDrawScene* scene : std::as_const(editorHost()->scenes())) {
            if (!scene)
                continue;
            const auto all = scene->items();
            for (QGraphicsItem* item : all) {
                const QStringList attrs = item->data(ItemIds::AttributesKey).toStringList();
                // Items whose attribute list is too short have no name to reserve.
                if (attrs.size() > ItemIds::kUniqueNameIndex)
                    used.insert(attrs.at(ItemIds::kUniqueNameIndex));
            }
        }
    }
    // Takes the lowest free number: with Lamp0000 and Lamp0002 in use the result is Lamp0001. The
    // padding never cuts digits, so after 9999 the name simply grows to five.
    for (int n = 0;; ++n) {
        const QString name = prefix + QString::number(n).rightJustified(4, QLatin1Char('0'));
        if (!used.contains(name))
            return name;
    }
}

} // namespace

void ZudDrawScene::ensureUniqueItemName(QGraphicsItem* item)
{
    if (!item)
        return;
    QStringList attrs = item->data(ItemIds::AttributesKey).toStringList();
    // An item without a name stays without one.
    if (attrs.size() < ItemIds::kUniqueNameIndex + 1
        || attrs.at(ItemIds::kUniqueNameIndex).isEmpty())
        return;
    // The last four characters are cut whatever they are: Lamp0012 gives Lamp, but Valve gives V.
    const QString old = attrs.at(ItemIds::kUniqueNameIndex);
    // A name shorter than four characters is its own prefix.
    const QString prefix = old.size() < 4 ? old : old.left(old.size() - 4);
    // In the fallback the item's own name counts as used if it is already in an open scene, so
    // such an item always gets a new name.
    const QString name = hooks().makeUniqueItemName ? hooks().makeUniqueItemName(prefix)
                                                    : uniqueNameOverProject(prefix);
    attrs[ItemIds::kUniqueNameIndex] = name;
    // The list above is a copy, so it must be written back to take effect.
    item->setData(ItemIds::AttributesKey, attrs);
}

int ZudDrawScene::sceneIndexByName(const QString& name)
{
    if (name.isEmpty() || !editorHost())
        return -1;
    const auto& list = editorHost()->scenes();
    for (int i = 0; i < list.size(); ++i) {
        // Upper and lower case are treated alike and the first match wins. Null entries are passed
        // over but still count, so the result is a valid index into the host's list.
        if (list.at(i) && list.at(i)->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

namespace {

// In view pixels, from the line's middle.
constexpr qreal kAim = 3.5;

// The outline of a drawn line shape or polygon in scene coordinates; empty
// for any other item.
QPainterPath drawnOutline(QGraphicsItem* item)
{
    // Handles, padlocks and other foreign items are turned away here even if they are built on a
    // path.
    if (!ZudDrawScene::drawBase(item))
        return QPainterPath();
    if (auto* line = dynamic_cast<const QGraphicsPathItem*>(item))
        return line->mapToScene(line->path());
    if (auto* polygon = dynamic_cast<const QGraphicsPolygonItem*>(item)) {
        QPainterPath closed;
        closed.addPolygon(polygon->polygon());
        // Without this the edge from the last point back to the first would be missing from the
        // outline.
        closed.closeSubpath();
        return polygon->mapToScene(closed);
    }
    return QPainterPath();
}

} // namespace

QGraphicsItem* ZudDrawScene::itemUnder(const QPointF& p, const QTransform& view) const
{
    // The square root of the determinant is the zoom factor: at double size it is 4, the scale 2
    // and the aim 1.75 scene units. The reach on screen so stays the same at any zoom, and a zero
    // scale counts as 1.
    const qreal scale = std::sqrt(std::abs(view.determinant()));
    const qreal aim = kAim / (scale > 0 ? scale : 1);
    const QRectF around(p - QPointF(aim, aim), QSizeF(2 * aim, 2 * aim));
    QPainterPathStroker stroker;
    stroker.setWidth(2 * aim);
    // Every point within the aim, past a corner and an end too.
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    QGraphicsItem* exact = itemAt(p, view);
    const auto near = items(around, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, view);
    for (QGraphicsItem* item : near) {
        // The list runs from top to bottom, so only items lying above the exact hit can win by
        // nearness. Without an exact hit the whole list is tried.
        if (item == exact)
            break;
        if (item->parentItem())
            continue;
        const QPainterPath outline = drawnOutline(item);
        // The stroke is twice the aim wide, so it holds the point exactly when the outline passes
        // within the aim.
        if (!outline.isEmpty() && stroker.createStroke(outline).contains(p))
            return item;
    }
    return exact;
}

void ZudDrawScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (compileRunning()) {
        event->ignore();
        return;
    }
    toolDoubleClick(event);
    const auto list = views();
    // The zoom comes from the first view; without one no scaling is assumed.
    QGraphicsItem* item
        = itemUnder(event->scenePos(), list.isEmpty() ? QTransform() : list.first()->transform());
    if (item) {
        // Climbs to the outermost parent, so a double click on a part of a group is reported for
        // the whole group.
        while (item->parentItem())
            item = item->parentItem();
        showDoubleClickedItem(item);
        emit DoubleClickItem(item);
    }
    event->accept();
}

void ZudDrawScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Ctrl has to be the only modifier; Ctrl with Shift does not zoom. The base gets the event in
    // either case.
    if (event->modifiers() == Qt::ControlModifier && editorHost()) {
        if (event->delta() < 0)
            editorHost()->zoomOut();
        else if (event->delta() > 0)
            editorHost()->zoomIn();
    }
    QGraphicsScene::wheelEvent(event);
}

void ZudDrawScene::retranslateLibraryPictures()
{
    m_backFileKnown = false;
    // Only a background picture with source 1 follows the gallery; others stay as they are.
    if (m_backPictureSource == 1 && editorHost())
        ItemHost::followGallery(m_backPicture, m_backPictureSource);
    // Controls inside a composite figure follow the language too: left alone
    // they would keep the other language's gallery files.
    std::function<void(QGraphicsItem*)> visit = [&visit](QGraphicsItem* item) {
        if (item->type() != ItemIds::GroupType)
            return;
        if (const ControlKind* kind = ControlKinds::of(item); kind && kind->retranslatePictures) {
            // A group whose kind has its own handler is finished with that call, so its children
            // are not visited. Groups without one are searched to any depth.
            kind->retranslatePictures(item);
            return;
        }
        const auto children = item->childItems();
        for (QGraphicsItem* child : children)
            visit(child);
    };
    const auto items = topLevelItems();
    for (QGraphicsItem* item : items)
        visit(item);
}
