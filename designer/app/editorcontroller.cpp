#include "app/editorcontroller.h"

#include "base/msgtype.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "document/projectsession.h"
#include "editor/additemtoscence.h"
#include "editor/commandsupport.h"
#include "editor/createpreconditions.h"
#include "editor/lineitemcommand.h"
#include "editor/modifybaseitemcommand.h"
#include "editor/modifyitemcommand.h"
#include "editor/movescommand.h"
#include "editor/pastecommand.h"
#include "editor/polygonitemcommand.h"
#include "editor/sizecommand.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/controlkind.h"
#include "items/gallerypaths.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"
#include "items/zuddrawitembase.h"
#include "project/picturelibrary.h"
#include "project/systemparameters.h"

#include <QDialog>
#include <QGraphicsView>
#include <QUndoStack>
#include <cmath>
#include <memory>

// ---- the shell's defaults ------------------------------------------------------

QString EditorShell::resolveLibraryPicture(const QString&, int&) const
{
    return QString();
}

void EditorShell::postMessage(const QString&, int) { }

PanelModelInfo EditorShell::panelModel(const QString&) const
{
    return PanelModelInfo();
}

const QVector<ZudDrawScene*>& EditorShell::shapeLibraryScenes()
{
    static const QVector<ZudDrawScene*> none;
    return none;
}

void EditorShell::addItemTreeNode(QGraphicsItem*) { }

void EditorShell::releaseItems(const QList<QGraphicsItem*>&) { }

void EditorShell::sceneShown(ZudDrawScene*, int) { }

void EditorShell::showSceneInView(ZudDrawScene*) { }

void EditorShell::showStatusMessage(const QString&) { }

QAction* EditorShell::formAction(const char*) const
{
    return nullptr;
}

QMenu* EditorShell::formMenu(const char*) const
{
    return nullptr;
}

void EditorShell::openSceneProperties(int) { }

void EditorShell::connectStateCombo(bool) { }

namespace {

using UiLanguage::pick;

void setMovableSelectable(QGraphicsItem* item)
{
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
}

// Puts the item's bounding rectangle's top-left at a scene point.
void placeTopLeftAt(QGraphicsItem* item, const QPointF& point)
{
    const QRectF b = item->boundingRect();
    item->setPos(point.x() - b.x(), point.y() - b.y());
}

// Replacements that take the old item's top-left rather than the position
// their dialog gave them: those of the kinds that say so in their
// registration and of the role codes that ask for it.
bool keepsOldTopLeft(const QGraphicsItem* old)
{
    if (ItemIds::roleKeepsTopLeftOnEdit(ItemIds::roleOf(old)))
        return true;
    const ControlKind* kind = ControlKinds::of(old);
    return kind && kind->keepsTopLeftOnEdit;
}

// The size the replacement gets from the old item's scene rectangle r;
// invalid when it keeps its own.
QSizeF replacementSize(const QGraphicsItem* old, QGraphicsItem* copy, const QRectF& r)
{
    const int code = ItemIds::roleOf(old);
    const QRectF own = copy->sceneBoundingRect();
    if (code == ItemIds::RoleFixedSize)
        return QSizeF(39, 39);
    if (code == ItemIds::RoleOwnSize)
        return QSizeF();
    if (code == ItemIds::RoleProportionalOld || code == ItemIds::RoleProportional) {
        if (own.width() == 0)
            return QSizeF();
        return QSizeF(r.width(), r.width() * own.height() / own.width());
    }
    const ControlKind* kind = ControlKinds::of(old);
    if (kind && kind->keepsProportion && kind->keepsProportion(copy, false)) {
        const QRectF b = copy->boundingRect();
        if (b.height() == 0 || b.width() == 0)
            return r.size();
        const qreal ratio = b.width() / b.height();
        if (r.width() > r.height())
            return QSizeF(qAbs(r.width()), qAbs(r.width() / ratio));
        return QSizeF(qAbs(ratio * r.height()), qAbs(r.height()));
    }
    if (kind && kind->keepsOwnSizeOnEdit)
        return QSizeF();
    return r.size();
}

QByteArray storedBytes(QGraphicsItem* item, bool rounded = false)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    if (rounded)
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    ItemStream::writeItem(out, item);
    return bytes;
}

// Brings a dialog's result to the size the replacement of `old` takes, and
// to its top-left where the kind keeps the old one's.
void fitToOld(const QGraphicsItem* old, QGraphicsItem* copy, const QRectF& r)
{
    const ControlKind* kind = ControlKinds::of(old);
    if (kind && kind->ownFrame && kind->keepsTopLeftOnEdit) {
        const QRectF was = kind->ownFrame(old);
        const QRectF now = kind->ownFrame(copy);
        if (!was.isEmpty() && !now.isEmpty()) {
            const QRectF painted = copy->sceneBoundingRect();
            CommandSupport::setItemWidth(copy, painted.width() * was.width() / now.width());
            CommandSupport::setItemHeight(
                copy, copy->sceneBoundingRect().height() * was.height() / now.height());
            copy->setPos(copy->pos() + was.topLeft() - kind->ownFrame(copy).topLeft());
            return;
        }
    }
    const QSizeF size = replacementSize(old, copy, r);
    if (size.isValid()) {
        CommandSupport::setItemWidth(copy, size.width());
        CommandSupport::setItemHeight(copy, size.height());
    }
    if (keepsOldTopLeft(old))
        copy->setPos(r.topLeft() - copy->boundingRect().topLeft());
}

// Whether two items store alike, `b` also with its origin moved onto `a`'s
// and its children the other way (the same control at the same place).
bool storeAlike(QGraphicsItem* a, QGraphicsItem* b, bool rounded)
{
    if (storedBytes(a, rounded) == storedBytes(b, rounded))
        return true;
    QGraphicsItem* moved = nullptr;
    copyItem(moved, b);
    const std::unique_ptr<QGraphicsItem> rebased(moved);
    if (!rebased)
        return false;
    const QPointF shift = rebased->pos() - a->pos();
    rebased->setPos(a->pos());
    for (QGraphicsItem* child : rebased->childItems())
        child->setPos(child->pos() + shift);
    rebased->setZValue(b->zValue());
    return storedBytes(a, rounded) == storedBytes(rebased.get(), rounded);
}

// Whether a dialog handed back the control it was opened on, unchanged: a
// copy of the control brought to the result's size and place, as the dialog
// brings its own copy into its preview, is stored the same. Taken back to the
// control's rectangle, the result would look the same but be stored
// otherwise (rounded, its children placed anew). A size or place of the
// result that the replacement would keep counts as a change.
bool unchangedBy(QGraphicsItem* old, QGraphicsItem* result)
{
    if (!old || !result)
        return false;
    const QRectF r = old->sceneBoundingRect();
    const QRectF wanted = result->sceneBoundingRect();
    if (!keepsOldTopLeft(old) && wanted.topLeft() != r.topLeft())
        return false;
    if (wanted.size() != r.size()) {
        // A kind that keeps its proportion is asked once, by the replacement.
        const ControlKind* kind = ControlKinds::of(old);
        if ((kind && kind->keepsProportion) || !replacementSize(old, result, r).isValid())
            return false;
    }
    QGraphicsItem* copy = nullptr;
    copyItem(copy, old);
    const std::unique_ptr<QGraphicsItem> baseline(copy);
    if (!baseline)
        return false;
    if (baseline->sceneBoundingRect().width() != wanted.width())
        CommandSupport::setItemWidth(baseline.get(), wanted.width());
    if (baseline->sceneBoundingRect().height() != wanted.height())
        CommandSupport::setItemHeight(baseline.get(), wanted.height());
    baseline->setPos(baseline->pos() + wanted.topLeft() - baseline->sceneBoundingRect().topLeft());
    baseline->setZValue(result->zValue());
    // The dialog may hand back its copy at another origin, its children
    // moved the other way: the same control at the same place.
    if (storeAlike(baseline.get(), result, false))
        return true;
    // A dialog that brought its copy to its preview's size, or built it anew
    // there, hands back what the replacement brings to the control's size
    // again: scaled there and back, the control differs from itself by the
    // rounding of the two scalings alone, in the last digits of its places
    // and sizes. Such a result, fitted to the control as its replacement
    // would be, stores as the control does at single precision.
    QGraphicsItem* fitted = nullptr;
    copyItem(fitted, result);
    const std::unique_ptr<QGraphicsItem> replacement(fitted);
    QGraphicsItem* kept = nullptr;
    copyItem(kept, old);
    const std::unique_ptr<QGraphicsItem> control(kept);
    if (!replacement || !control)
        return false;
    fitToOld(old, replacement.get(), r);
    control->setZValue(result->zValue());
    return storeAlike(control.get(), replacement.get(), true);
}

// Whether a shape's dialog left its copy as the shape is stored.
bool sameShape(QGraphicsItem* shape, QGraphicsItem* edited)
{
    QGraphicsItem* copy = nullptr;
    copyItem(copy, shape);
    const std::unique_ptr<QGraphicsItem> baseline(copy);
    return baseline && edited && baseline->pos() == edited->pos()
        && storedBytes(baseline.get()) == storedBytes(edited);
}

// A control put on the canvas by a dialog shows the language of the
// editor's Language selector, whichever language its dialog showed last.
void showLanguage(QGraphicsItem* item, int language)
{
    auto* control
        = item && item->type() == ItemIds::GroupType ? dynamic_cast<QItemGroup*>(item) : nullptr;
    if (control && control->currentLanguage() >= 0 && control->currentLanguage() != language)
        control->setLanguage(language);
}

} // namespace

EditorController::EditorController(ProjectSession& session, EditorShell* shell, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_shell(shell)
    , m_undoStack(new QUndoStack(this))
{
}

EditorController::~EditorController()
{
    // A control still waiting for its placing click is held here, not by a scene.
    if (m_pendingItem && !m_pendingItem->scene())
        delete m_pendingItem;
    m_pendingItem = nullptr;
    if (EditorHost::current() == this)
        EditorHost::install(nullptr);
}

EditorShell& EditorController::shell() const
{
    static EditorShell none;
    return m_shell ? *m_shell : none;
}

ZudDrawScene* EditorController::sceneAt(int index) const
{
    const QVector<ZudDrawScene*>& all = m_session.scenes();
    return index >= 0 && index < all.size() ? all.at(index) : nullptr;
}

// ---- creation ------------------------------------------------------------------

bool EditorController::isCompiling() const
{
    return shell().isCompiling();
}

bool EditorController::creationBlocked() const
{
    return ZudDrawTool::s_drawing || isCompiling();
}

void EditorController::setPendingItem(QGraphicsItem* dialogResult)
{
    QGraphicsItem* copy = nullptr;
    if (dialogResult)
        copyItem(copy, dialogResult);
    if (!copy)
        return;
    delete m_pendingItem;
    m_pendingItem = copy;
    ZudDrawTool::s_drawMode = ZudDrawTool::kPlaceMode;
}

namespace {

// An accepted dialog with an item makes its copy the pending control; any
// other answer counts as a cancel.
bool applyCreateAnswer(
    EditorController& editor, bool accepted, QGraphicsItem* item, bool keepModeOnCancel)
{
    if (accepted && item) {
        editor.setPendingItem(item);
        return true;
    }
    if (!keepModeOnCancel)
        ZudDrawTool::s_drawMode = ZudDrawTool::kSelectMode;
    return false;
}

} // namespace

bool EditorController::runCreateDialog(
    QDialog* dialog, const std::function<QGraphicsItem*()>& result, bool keepModeOnCancel)
{
    if (!dialog)
        return false;
    const bool accepted = Prompter::execDialog(*dialog) == QDialog::Accepted;
    QGraphicsItem* item = accepted && result ? result() : nullptr;
    const bool placed = applyCreateAnswer(*this, accepted, item, keepModeOnCancel);
    dialog->deleteLater();
    return placed;
}

bool EditorController::createControl(int kind)
{
    if (creationBlocked())
        return false;
    const ControlKind* registered = ControlKinds::find(kind);
    if (!registered || !registered->propertyDialog) {
        PromptRequest request;
        request.icon = QMessageBox::Information;
        request.title = QStringLiteral("PanelWeft");
        request.text
            = pick("This control is not available in this version yet.", "此版本尚未提供该控件。");
        request.buttonTexts[QMessageBox::Ok] = pick("OK", "确定");
        Prompter::ask(dialogParent(), request);
        return false;
    }
    const CreateCommand& command = registered->createCommand;
    if (command.precondition && !command.precondition())
        return false;
    // A control the panel counts needs room on the scene, said before its
    // dialog rather than at the compile.
    if (registered->compileRecord && !CreatePreconditions::roomForControls(currentScene(), 1))
        return false;
    QGraphicsItem* answer = nullptr;
    const bool accepted = registered->propertyDialog(nullptr, &answer);
    const std::unique_ptr<QGraphicsItem> result(answer);
    const bool placed = applyCreateAnswer(*this, accepted, result.get(), command.keepsModeOnCancel);
    if (command.activatesView && mainView())
        mainView()->activateWindow();
    return placed;
}

int EditorController::recipeTableCount() const
{
    int n = 0;
    for (const ZudDrawScene* scene : m_session.scenes()) {
        if (scene)
            n += ItemIds::countRecipeTables(scene->topLevelItems());
    }
    return n;
}

// ---- placement -----------------------------------------------------------------

QRectF EditorController::itemLayoutRect(QGraphicsItem* item) const
{
    if (ItemIds::roleOf(item) == ItemIds::RoleLayoutGroup)
        return item->data(ItemIds::LayoutRectKey).toRectF();
    return item->sceneBoundingRect();
}

void EditorController::placePendingItem()
{
    if (m_pendingItem && ZudDrawTool::s_drawMode == ZudDrawTool::kPlaceMode)
        placeItem(m_pendingItem);
    completePaste();
}

void EditorController::completePaste()
{
    ZudDrawScene* scene = currentScene();
    if (!scene)
        return;
    if (!scene->m_pasteClones.isEmpty() && !m_pendingItem
        && ZudDrawTool::s_drawMode == ZudDrawTool::kPlaceMode)
        placeItem(nullptr);
    scene->m_pastePending = false;
    // Copies that a click outside the placement left unplaced belong to no one else.
    for (QGraphicsItem* clone : std::as_const(scene->m_pasteClones)) {
        if (!clone->scene())
            delete clone;
    }
    scene->m_pasteClones.clear();
}

void EditorController::placeItem(QGraphicsItem* item)
{
    ZudDrawScene* scene = currentScene();
    if (!scene)
        return;
    if (!item) {
        item = placePastedItems();
        if (!item)
            return;
    } else {
        const QPointF a = scene->m_dragOrigin;
        const QPointF b = scene->m_releasePos;
        qreal w = std::abs(b.x() - a.x());
        qreal h = std::abs(b.y() - a.y());
        const qreal left = qMin(a.x(), b.x());
        const qreal top = qMin(a.y(), b.y());
        // A click, not a drag.
        if (w < 10 && h < 10)
            w = h = 40;
        scene->clearSelection();

        if (ItemIds::roleOf(item) == ItemIds::RolePictureGroup) {
            CommandSupport::setItemWidth(item, w);
            CommandSupport::setItemHeight(item, h);
            scene->addSceneItem(item, -1);
            placeTopLeftAt(item, scene->m_pressPos);
            setMovableSelectable(item);
            item->setSelected(true);
            m_pendingItem = nullptr;
            m_undoStack->push(new addItemToScence(scene, item, true));
            return;
        }

        if (item->type() == ItemIds::GroupType) {
            const ControlKind* kind = ControlKinds::of(item);
            if (kind && kind->keepsProportion && kind->keepsProportion(item, true)) {
                const QRectF own = item->boundingRect();
                if (own.height() > 0 && own.width() > 0) {
                    const qreal r = own.width() / own.height();
                    if (w > h)
                        h = w / r;
                    else
                        w = r * h;
                }
            }
            if (kind && kind->shapeBuilder) {
                kind->shapeBuilder(item, QRectF(0, 0, w, h));
            } else {
                CommandSupport::setItemWidth(item, w);
                CommandSupport::setItemHeight(item, h);
            }
        }
        showLanguage(item, shell().selectedLanguage());
        scene->addSceneItem(item, -1);
        placeTopLeftAt(item, QPointF(left, top));
        addItemTreeNode(item);
        if (ItemIds::roleOf(item) == ItemIds::RoleFixedSize) {
            if (ZudDrawItemBase* base = ZudDrawScene::drawBase(item))
                base->m_resizable = false;
        }
        m_undoStack->push(new addItemToScence(scene, item, true));
    }
    setMovableSelectable(item);
    item->setSelected(true);
    m_pendingItem = nullptr;
}

QGraphicsItem* EditorController::placePastedItems()
{
    ZudDrawScene* scene = currentScene();
    if (!scene || scene->m_pasteClones.isEmpty())
        return nullptr;
    const QPointF p = scene->m_pressPos;
    const QList<QGraphicsItem*> clones = scene->m_pasteClones;
    // Only the copies are selected, so that the release's keeping them on
    // the canvas moves nothing else.
    scene->clearSelection();

    if (clones.size() == 1) {
        QGraphicsItem* item = clones.first();
        scene->ensureUniqueItemName(item);
        scene->addSceneItem(item, -1);
        addItemTreeNode(item);
        placeTopLeftAt(item, p);
        item->setSelected(true);
        m_undoStack->push(new pasteCommand(scene, clones, true));
        return item;
    }

    for (QGraphicsItem* clone : clones) {
        scene->ensureUniqueItemName(clone);
        scene->addSceneItem(clone, -1);
        addItemTreeNode(clone);
    }
    // The sources' common top-left lands on the click; their layout is kept.
    const QList<QGraphicsItem*>& sources = scene->m_pasteSources;
    const int n = qMin(sources.size(), clones.size());
    int leftmost = 0;
    int topmost = 0;
    for (int i = 1; i < n; ++i) {
        if (itemLayoutRect(sources.at(i)).x() < itemLayoutRect(sources.at(leftmost)).x())
            leftmost = i;
        if (itemLayoutRect(sources.at(i)).y() < itemLayoutRect(sources.at(topmost)).y())
            topmost = i;
    }
    if (n > 0) {
        const QPointF reference(
            itemLayoutRect(sources.at(leftmost)).x(), itemLayoutRect(sources.at(topmost)).y());
        for (int i = 0; i < n; ++i) {
            QGraphicsItem* clone = clones.at(i);
            const QPointF offset = itemLayoutRect(sources.at(i)).topLeft() - reference;
            clone->setPos(p + offset - clone->boundingRect().topLeft());
        }
    }
    for (QGraphicsItem* clone : clones)
        clone->setSelected(true);
    m_undoStack->push(new pasteCommand(scene, clones, true));
    return nullptr;
}

bool EditorController::cancelPendingPlacement()
{
    if (ZudDrawTool::s_drawMode != ZudDrawTool::kPlaceMode)
        return false;
    ZudDrawTool::s_drawMode = ZudDrawTool::kSelectMode;
    if (ZudDrawTool* rect = ZudDrawTool::findTool(2))
        rect->removeRubberBand();
    if (ZudDrawScene* scene = currentScene()) {
        const QList<QGraphicsView*> views = scene->views();
        if (!views.isEmpty())
            views.first()->setCursor(Qt::ArrowCursor);
    }
    return true;
}

void EditorController::cancelEditGestures(bool projectClosing)
{
    ZudDrawTool::cancelDrawing();
    if (projectClosing) {
        cancelPendingPlacement();
        delete m_pendingItem;
        m_pendingItem = nullptr;
    }
}

void EditorController::endUndoHistory()
{
    cancelEditGestures(true);
    if (undoStack())
        undoStack()->clear();
}

bool EditorController::showAndSelect(ZudDrawScene* scene, QGraphicsItem* item)
{
    const int index = m_session.scenes().indexOf(scene);
    if (index < 0 || !item || item->scene() != scene)
        return false;
    // A click on a part of a control, or on a control in a group, selects
    // what is on top.
    QGraphicsItem* top = item->topLevelItem();
    m_currentScene = index;
    shell().showSceneInView(scene);
    shell().sceneShown(scene, index);
    scene->clearSelection();
    top->setSelected(true);
    scene->selItemsChanged();
    itemClicked();
    scene->update();
    // The keys (Delete, the arrows) go to the shown screen.
    if (QGraphicsView* view = mainView()) {
        view->ensureVisible(top);
        view->activateWindow();
        view->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// ---- property editing ------------------------------------------------------------

void EditorController::openItemProperties(QGraphicsItem* item)
{
    if (isCompiling() || !item)
        return;
    openItemDialog(item);
}

void EditorController::openSelectionProperties()
{
    ZudDrawScene* scene = currentScene();
    if (!scene)
        return;
    QList<QGraphicsItem*> selected;
    const auto all = scene->selectedItems();
    for (QGraphicsItem* item : all) {
        if (!CommandSupport::isEditorOnly(item))
            selected.append(item);
    }
    if (selected.size() == 1) {
        openItemProperties(selected.first());
        return;
    }
    if (!selected.isEmpty())
        return;
    openSceneProperties(scene->m_sceneKind);
}

void EditorController::openItemDialog(QGraphicsItem* item)
{
    if (!item)
        return;
    if (item->type() == ItemIds::GroupType)
        openControlDialog(item);
    else
        editShape(item);
}

void EditorController::openControlDialog(QGraphicsItem* item)
{
    if (!item || item->type() != ItemIds::GroupType)
        return;
    const ControlKind* kind = ControlKinds::of(item);
    if (!kind || !kind->propertyDialog)
        return;
    if (kind->editPrecondition && !kind->editPrecondition())
        return;
    QGraphicsItem* answer = nullptr;
    const bool accepted = kind->propertyDialog(item, &answer);
    const std::unique_ptr<QGraphicsItem> result(answer);
    if (!accepted)
        return;
    // An OK that changed nothing still makes its step, but the control that
    // comes back is stored as the one it replaces.
    if (!unchangedBy(item, result.get()) || !replaceUnchanged(item, false))
        replaceEditedItem(item, result.get());
}

// A dialog that hands back an item of its own has that item replace the
// shape; else OK exchanges the edited copy for the shape.
void EditorController::editShape(QGraphicsItem* item)
{
    ZudDrawScene* scene = currentScene();
    const ControlKind* kind = item ? ControlKinds::of(item) : nullptr;
    if (!item || !scene || !kind || !kind->propertyDialog)
        return;
    QGraphicsItem* copy = nullptr;
    copyItem(copy, item);
    std::unique_ptr<QGraphicsItem> edited(copy);
    if (!edited)
        return;
    QGraphicsItem* answer = nullptr;
    const bool accepted = kind->propertyDialog(edited.get(), &answer);
    const std::unique_ptr<QGraphicsItem> result(answer);
    if (!accepted)
        return;
    if (result) {
        if (!unchangedBy(item, result.get()) || !replaceUnchanged(item, false))
            replaceEditedItem(item, result.get());
    } else if (!sameShape(item, edited.get()) || !replaceUnchanged(item, true)) {
        m_undoStack->push(new ModifyBaseItemCommand(scene, item, edited.release()));
    }
}

void EditorController::replaceEditedItem(QGraphicsItem* old, QGraphicsItem* result)
{
    ZudDrawScene* scene = currentScene();
    // A dialog that hands back nothing leaves the old item where it is.
    if (!old || !result || !scene)
        return;
    const QRectF r = old->sceneBoundingRect();
    QGraphicsItem* copy = nullptr;
    copyItem(copy, result);
    if (!copy)
        return;

    showLanguage(copy, shell().selectedLanguage());
    copy->setFlag(QGraphicsItem::ItemIsMovable, old->flags() & QGraphicsItem::ItemIsMovable);
    // The old item stays in the scene until the step takes it out, so that
    // its replacement takes its place in the stacking order.
    copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
    fitToOld(old, copy, r);
    if (!keepsOldTopLeft(old) && ItemIds::roleOf(copy) == ItemIds::RoleFixedSize) {
        if (ZudDrawItemBase* base = ZudDrawScene::drawBase(copy))
            base->m_resizable = false;
    }
    copy->setSelected(true);
    m_undoStack->push(new ModifyItemCommand(old, copy, scene, QString()));
}

// The step of an OK that changed nothing: the item is exchanged for a copy
// stored as it is, in its place in the stacking order. False, and no step,
// when the item has no such copy.
bool EditorController::replaceUnchanged(QGraphicsItem* old, bool shape)
{
    ZudDrawScene* scene = currentScene();
    if (!old || !scene)
        return false;
    QGraphicsItem* copy = storedCopy(old);
    if (!copy)
        return false;
    for (int key : { ItemIds::AttributesKey, ItemIds::CodeKey, ItemIds::NameKey })
        copy->setData(key, old->data(key));
    showLanguage(copy, shell().selectedLanguage());
    if (shape)
        m_undoStack->push(new ModifyBaseItemCommand(scene, old, copy));
    else
        m_undoStack->push(new ModifyItemCommand(old, copy, scene, QString()));
    return true;
}

// ---- undo ------------------------------------------------------------------------

void EditorController::undoOrCancelPlacement()
{
    // Ctrl+Z while a control or a paste waits for its click ends the wait
    // only; the last edit stays.
    if (cancelPendingPlacement())
        return;
    m_undoStack->undo();
}

void EditorController::connectSceneEdits(ZudDrawScene* scene)
{
    if (!scene)
        return;
    const auto unique = Qt::UniqueConnection;
    connect(
        scene, &ZudDrawScene::DoubleClickItem, this, &EditorController::openItemProperties, unique);
    connect(scene, &ZudDrawScene::SingleClickItem, this, &EditorController::sceneClicked, unique);
    connect(scene, &ZudDrawScene::itemsMoved, this, &EditorController::itemsMoved, unique);
    connect(scene, &ZudDrawScene::itemResize, this, &EditorController::itemResize, unique);
    connect(scene, &ZudDrawScene::lineItemDrag, this, &EditorController::lineItemChanged, unique);
    connect(scene, &ZudDrawScene::polygonDrag, this, &EditorController::polygonChanged, unique);
}

void EditorController::sceneClicked()
{
    itemClicked();
    placePendingItem();
}

void EditorController::itemsMoved(
    ZudDrawScene* scene, QList<QGraphicsItem*> items, QList<QPointF> oldPositions)
{
    m_undoStack->push(new MovesCommand(scene, items, oldPositions, nullptr));
}

void EditorController::itemResize(
    ZudDrawScene* scene, QGraphicsItem* item, QSizeF oldSize, QPointF oldTopLeft)
{
    // (-1, -1) follows a rubber-band selection: nothing was resized.
    if (!(oldSize.width() >= 0) || !(oldSize.height() >= 0))
        return;
    // The record the scene took at the press puts the item back exactly.
    const ItemRecord before
        = scene && scene->m_pressRecord.item() == item ? scene->m_pressRecord : ItemRecord();
    m_undoStack->push(new SizeCommand(scene, item, oldSize, oldTopLeft, before));
}

void EditorController::lineItemChanged(
    ZudDrawScene* scene, QGraphicsItem* item, QPainterPath oldPath, QPainterPath newPath)
{
    m_undoStack->push(new LineItemCommand(scene, item, oldPath, newPath));
}

void EditorController::polygonChanged(
    ZudDrawScene* scene, QGraphicsItem* item, QPolygonF oldPolygon, QPolygonF newPolygon)
{
    m_undoStack->push(new PolygonItemCommand(scene, item, oldPolygon, newPolygon));
}

// ---- EditorHost ------------------------------------------------------------------

QMap<QString, PicLibInfo>& EditorController::projectPictures()
{
    return m_session.pictures();
}

QMap<QString, PictureResource>& EditorController::pictureUses()
{
    return m_session.pictureUses();
}

bool EditorController::addPictureReference(const QString& name)
{
    return m_session.addPictureReference(name);
}

QString EditorController::resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const
{
    return GalleryPaths::resolvePicture(storedPath, sourceFlag, bEnglishUi != 0).file;
}

QString EditorController::importPictureFile(const QString& storedPath, int& sourceFlag)
{
    PictureLibrary::FileError error = PictureLibrary::FileError::None;
    const QString name = m_session.importPictureFile(storedPath, sourceFlag, &error);
    if (error == PictureLibrary::FileError::TooLarge
        && storedPath.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        shell().postMessage(QStringLiteral("GIF大小超过1M，添加失败"), MSG_ERROR);
    return name;
}

QMap<QString, QString>& EditorController::importedPicturePaths()
{
    return m_session.importedPicturePaths();
}

QString EditorController::importPicturePixels(const QImage& picture)
{
    return m_session.importPicturePixels(picture);
}

const QVector<ZudDrawScene*>& EditorController::scenes() const
{
    return m_session.scenes();
}

ZudDrawScene* EditorController::currentScene() const
{
    return sceneAt(m_currentScene);
}

ProjectSettings* EditorController::openProjectSettings() const
{
    return m_session.settings();
}

PanelModelInfo EditorController::panelModel(const QString& model) const
{
    return shell().panelModel(model);
}

const QVector<ZudDrawScene*>& EditorController::shapeLibraryScenes()
{
    return shell().shapeLibraryScenes();
}

QVector<PicLibInfo>* EditorController::pictureList()
{
    return m_session.systemParameters() ? &m_session.systemParameters()->pictures : nullptr;
}

void EditorController::setProjectModified()
{
    m_session.setModified();
}

const SystemParameters* EditorController::systemParameters() const
{
    return m_session.systemParameters();
}

int EditorController::nextItemId()
{
    return m_session.nextItemId();
}

bool EditorController::registerItemId(int id, bool keepList)
{
    return m_session.registerItemId(id, keepList);
}

void EditorController::addItemTreeNode(QGraphicsItem* item)
{
    shell().addItemTreeNode(item);
}

void EditorController::releaseItems(const QList<QGraphicsItem*>& items)
{
    shell().releaseItems(items);
}

void EditorController::updateScreenTree()
{
    shell().updateScreenTree();
}

void EditorController::updatePreview()
{
    shell().updatePreview();
}

void EditorController::itemClicked()
{
    shell().itemClicked();
}

void EditorController::showScene(QGraphicsScene* target)
{
    auto* scene = qobject_cast<ZudDrawScene*>(target);
    if (!scene)
        return;
    // By identity: two screens may carry the same name.
    const int index = m_session.scenes().indexOf(scene);
    if (index >= 0)
        m_currentScene = index;
    scene->selItemsChanged();
    if (index >= 0)
        shell().sceneShown(scene, index);
}

void EditorController::showSceneInView(ZudDrawScene* scene)
{
    shell().showSceneInView(scene);
}

QGraphicsView* EditorController::mainView() const
{
    return shell().mainView();
}

void EditorController::zoomIn()
{
    shell().zoomIn();
}

void EditorController::zoomOut()
{
    shell().zoomOut();
}

bool EditorController::editFieldHasFocus() const
{
    return shell().editFieldHasFocus();
}

QWidget* EditorController::dialogParent()
{
    return shell().dialogParent();
}

void EditorController::showStatusMessage(const QString& text)
{
    shell().showStatusMessage(text);
}

QAction* EditorController::formAction(const char* name) const
{
    return shell().formAction(name);
}

QMenu* EditorController::formMenu(const char* name) const
{
    return shell().formMenu(name);
}

void EditorController::openSceneProperties(int sceneKind)
{
    shell().openSceneProperties(sceneKind);
}

EditorHost::SelectionFields EditorController::selectionFields() const
{
    return shell().selectionFields();
}

QComboBox* EditorController::stateCombo() const
{
    return shell().stateCombo();
}

void EditorController::connectStateCombo(bool connected)
{
    shell().connectStateCombo(connected);
}
