// Arrange, lock, group, select and delete commands on the current scene, and
// the position and size fields of the status bar.
#include "app/mainwindow.h"

#include "app/mainwindowproject.h"
#include "editor/aligncommand.h"
#include "editor/bringbottomcommand.h"
#include "editor/bringtopcommand.h"
#include "editor/commandsupport.h"
#include "editor/deletecommand.h"
#include "editor/disgroupcommand.h"
#include "editor/groupcommand.h"
#include "editor/movescommand.h"
#include "editor/sizecommand.h"
#include "editor/zuddrawscene.h"
#include "editor/zvaluedownchangecommand.h"
#include "editor/zvalueupchangecommand.h"
#include "items/itemids.h"
#include "items/qroundedrect.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QLocale>
#include <QUndoStack>

namespace {

// The number in a status field; the validator lets only numbers through.
double fieldValue(const QLineEdit* edit)
{
    bool ok = false;
    const double v = QLocale().toDouble(edit->text(), &ok);
    return ok ? v : edit->text().toDouble();
}

// The one selected item of a scene, or none.
QGraphicsItem* soleSelected(ZudDrawScene* scene)
{
    if (!scene)
        return nullptr;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    return selected.size() == 1 ? selected.first() : nullptr;
}

// The screen area from (0, 0) with the size of the scene rectangle.
QPainterPath screenArea(const ZudDrawScene* scene)
{
    QPainterPath area;
    area.addRect(QRectF(QPointF(0, 0), scene->sceneRect().size()));
    return area;
}

} // namespace

// ---- align, spacing, same size, mirror ----------------------------------------

void MainWindow::OnSetLeft()
{
    if (ZudDrawScene* scene = currentScene())
        scene->alignLeft();
}

void MainWindow::OnSetRight()
{
    if (ZudDrawScene* scene = currentScene())
        scene->alignRight();
}

void MainWindow::OnSetTop()
{
    if (ZudDrawScene* scene = currentScene())
        scene->alignTop();
}

void MainWindow::OnSetButtom()
{
    if (ZudDrawScene* scene = currentScene())
        scene->alignBottom();
}

void MainWindow::OnSetHCenter()
{
    if (ZudDrawScene* scene = currentScene())
        scene->alignHCenter();
}

void MainWindow::OnSetVCenter()
{
    if (ZudDrawScene* scene = currentScene())
        scene->alignVCenter();
}

void MainWindow::OnSetHSpacingAlign()
{
    if (ZudDrawScene* scene = currentScene())
        scene->spaceHorizontally();
}

void MainWindow::OnSetVSpacingAlign()
{
    if (ZudDrawScene* scene = currentScene())
        scene->spaceVertically();
}

namespace {

// Records the selection's geometry, runs one same-size operation and pushes
// the command that undoes it.
void sameSizeCommand(MainWindow* w, void (ZudDrawScene::*operation)())
{
    ZudDrawScene* scene = w->currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> items = scene->selectedItems();
    if (items.size() < 2)
        return;
    QList<QPointF> topLefts;
    QList<QSizeF> sizes;
    for (QGraphicsItem* item : items) {
        const QRectF r = item->sceneBoundingRect();
        topLefts.append(r.topLeft());
        sizes.append(r.size());
    }
    (scene->*operation)();
    w->editor().undoStack()->push(new AlignCommand(scene, items, sizes, topLefts));
}

} // namespace

void MainWindow::onWidthSame()
{
    sameSizeCommand(this, &ZudDrawScene::sameWidth);
}

void MainWindow::onHeightSame()
{
    sameSizeCommand(this, &ZudDrawScene::sameHeight);
}

void MainWindow::onWidthHeightSame()
{
    sameSizeCommand(this, &ZudDrawScene::sameSize);
}

void MainWindow::OnSetHMirror()
{
    if (ZudDrawScene* scene = currentScene())
        scene->mirrorItems(1);
}

void MainWindow::OnSetVMirror()
{
    if (ZudDrawScene* scene = currentScene())
        scene->mirrorItems(2);
}

// ---- stacking order --------------------------------------------------------------

void MainWindow::on_action_bringtop_triggered()
{
    if (ZudDrawScene* scene = currentScene())
        m_editor->undoStack()->push(new bringtopCommand(scene));
}

void MainWindow::on_action_sengtoback_triggered()
{
    if (ZudDrawScene* scene = currentScene())
        m_editor->undoStack()->push(new bringBottomCommand(scene));
}

void MainWindow::on_action_bringforward_triggered()
{
    if (ZudDrawScene* scene = currentScene())
        m_editor->undoStack()->push(new zValueUpChangeCommand(scene));
}

void MainWindow::on_action_bringback_triggered()
{
    if (ZudDrawScene* scene = currentScene())
        m_editor->undoStack()->push(new zValueDownChangeCommand(scene));
}

// ---- clipboard --------------------------------------------------------------------

void MainWindow::OnCopyItem()
{
    if (ZudDrawScene* scene = currentScene())
        scene->copyItems();
}

void MainWindow::OnCutItem()
{
    if (ZudDrawScene* scene = currentScene())
        scene->cutItems();
}

void MainWindow::OnPasteItem()
{
    if (ZudDrawScene* scene = currentScene())
        scene->pasteItems();
}

// ---- lock, group --------------------------------------------------------------------

namespace {

void setSelectionLocked(MainWindow* w, bool locked)
{
    ZudDrawScene* scene = w->currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected)
        item->setFlag(QGraphicsItem::ItemIsMovable, !locked);
    scene->updateSelectionHandles(false);
    // The lock is saved with the scene: without the mark a close would not
    // offer to save it. There is no undo step for it.
    if (!selected.isEmpty())
        w->setProjectModified();
}

} // namespace

void MainWindow::OnLockItem()
{
    setSelectionLocked(this, true);
}

void MainWindow::OnUnLockItem()
{
    setSelectionLocked(this, false);
}

void MainWindow::OnGroupItem()
{
    if (isCompiling())
        return;
    ZudDrawScene* scene = currentScene();
    if (scene && scene->selectedItems().size() > 1)
        m_editor->undoStack()->push(new groupCommand(scene));
    ui->action_copym->setEnabled(true);
}

void MainWindow::OnDisGroupItem()
{
    if (isCompiling())
        return;
    ZudDrawScene* scene = currentScene();
    QGraphicsItem* item = soleSelected(scene);
    if (!item || !ItemIds::isUserGroup(item))
        return;
    m_editor->undoStack()->push(new disgroupCommand(scene));
    ui->action_copym->setEnabled(false);
}

// ---- select, delete ---------------------------------------------------------------

void MainWindow::SlecetALL()
{
    ZudDrawScene* scene = currentScene();
    if (!scene)
        return;
    scene->setSelectionArea(screenArea(scene));
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected)
        item->setSelected(true);
    if (selected.isEmpty())
        return;
    // The leftmost item, the topmost among equally left ones, leads same size.
    QGraphicsItem* reference = selected.first();
    for (QGraphicsItem* item : selected) {
        const QRectF r = item->sceneBoundingRect();
        const QRectF best = reference->sceneBoundingRect();
        if (r.left() < best.left() || (r.left() == best.left() && r.top() < best.top()))
            reference = item;
    }
    // One reference only: an earlier mark on another item would stay.
    for (QGraphicsItem* item : selected)
        scene->setReferenceItem(item, item == reference);
    scene->updateSelectionHandles(true);
}

void MainWindow::Reverse_selection()
{
    ZudDrawScene* scene = currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> before = scene->selectedItems();
    for (QGraphicsItem* item : before)
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    scene->setSelectionArea(screenArea(scene));
    for (QGraphicsItem* item : before)
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
}

void MainWindow::OnDeleteItem()
{
    if (isCompiling())
        return;
    ZudDrawScene* scene = currentScene();
    if (!scene || scene->selectedItems().isEmpty())
        return;
    m_editor->undoStack()->push(new DeleteCommand(scene));
    m_parts.controlCountEdit->setText(QString::number(currentScene()->topLevelItems().size()));
}

// ---- position and size fields ---------------------------------------------------------

namespace {

// A locked item keeps its place and size, as against a drag, the arrow
// keys and the arrangement: the fields show its values again.
bool lockedShown(ZudDrawScene* scene, QGraphicsItem* item)
{
    if (item->flags() & QGraphicsItem::ItemIsMovable)
        return false;
    scene->showDoubleClickedItem(item);
    return true;
}

// Whether the field asks for a change of the item: typed into, or holding
// another value than it shows for the item. A field that only loses the
// focus ends its editing too, and must then change nothing.
bool fieldChanged(QLineEdit* edit, QGraphicsItem* item, int field)
{
    const bool typed = edit->isModified();
    edit->setModified(false);
    return typed || edit->text() != ZudDrawScene::geometryTexts(item).value(field);
}

// x (horizontal) or y of the one selected item from its field.
void moveFromField(MainWindow* w, QLineEdit* edit, bool horizontal)
{
    const double typed = fieldValue(edit);
    ZudDrawScene* scene = w->currentScene();
    QGraphicsItem* item = soleSelected(scene);
    if (!item || !fieldChanged(edit, item, horizontal ? 0 : 1) || lockedShown(scene, item))
        return;
    const QPointF old = item->pos();
    const QRectF s = scene->sceneRect();
    const QRectF b = item->boundingRect();
    const double limit = horizontal ? s.width() : s.height();
    double v = typed;
    if (v > limit)
        v = limit - (horizontal ? b.width() : b.height());
    else if (v < 0)
        v = 0;
    if (item->type() == ItemIds::RoundedRectType) {
        const int pen = static_cast<QRoundedRect*>(item)->lineWidth();
        if (horizontal)
            item->setX(v + pen / 1.958);
        else
            item->setY(v + pen / 1.98);
        scene->updateSelectionHandles(false);
    } else {
        if (horizontal)
            item->setX(v - b.x());
        else
            item->setY(v - b.y());
        scene->updateSelectionHandles(true);
    }
    if (!CommandSupport::samePoint(item->pos(), old))
        w->editor().undoStack()->push(new MovesCommand(scene, { item }, { old }));
}

// Width (horizontal) or height of the one selected item from its field.
void resizeFromField(MainWindow* w, QLineEdit* edit, bool horizontal)
{
    const double typed = fieldValue(edit);
    ZudDrawScene* scene = w->currentScene();
    QGraphicsItem* item = soleSelected(scene);
    if (!item || !fieldChanged(edit, item, horizontal ? 2 : 3) || lockedShown(scene, item))
        return;
    const QSizeF oldSize = item->boundingRect().size();
    const QPointF oldTopLeft = item->sceneBoundingRect().topLeft();
    const ItemRecord before = ItemRecord::of(item);
    const QRectF s = scene->sceneRect();
    const QRectF r = item->sceneBoundingRect();
    double v = horizontal ? qMin(typed, s.width() - r.left()) : qMin(typed, s.height() - r.top());
    if (v < 1)
        v = 1;
    if (horizontal)
        CommandSupport::setItemWidth(item, v);
    else
        CommandSupport::setItemHeight(item, v);
    scene->updateSelectionHandles(true);
    if (!CommandSupport::sameSize(item->boundingRect().size(), oldSize))
        w->editor().undoStack()->push(new SizeCommand(scene, item, oldSize, oldTopLeft, before));
}

} // namespace

void MainWindow::changeItem_x()
{
    moveFromField(this, m_parts.xEdit, true);
}

void MainWindow::changeItem_y()
{
    moveFromField(this, m_parts.yEdit, false);
}

void MainWindow::changeItem_w()
{
    resizeFromField(this, m_parts.wEdit, true);
}

void MainWindow::changeItem_h()
{
    resizeFromField(this, m_parts.hEdit, false);
}

void MainWindow::OnSingleClickItem()
{
    followSelection(currentScene());
}

void MainWindow::followSelection(ZudDrawScene* scene)
{
    m_parts.bSelectionFieldsIdle = 0;
    QGraphicsItem* item = soleSelected(scene);
    const QList<QLineEdit*> fields = { m_parts.xEdit, m_parts.yEdit, m_parts.wEdit, m_parts.hEdit };
    if (item) {
        ui->action_copym->setEnabled(true);
        for (QLineEdit* edit : fields)
            edit->setEnabled(true);
        ui->action_split->setEnabled(ItemIds::isUserGroup(item));
        static const int kMirrorable[]
            = { ItemIds::RectBasicType, ItemIds::ElipseBasicType, ItemIds::LineBasicType,
                  ItemIds::PolygonBasicType, ItemIds::FoldLineBasicType, ItemIds::FreeLineBasicType,
                  ItemIds::LineCircleBasicType, ItemIds::RoundedRectBasicType };
        const bool mirror = std::find(std::begin(kMirrorable), std::end(kMirrorable), item->type())
            != std::end(kMirrorable);
        ui->action_h->setEnabled(mirror);
        ui->action_v->setEnabled(mirror);
    } else {
        for (QAction* action : { ui->action_h, ui->action_v, ui->action_split, ui->action_copym })
            action->setEnabled(false);
        for (QLineEdit* edit : fields) {
            edit->setEnabled(false);
            edit->clear();
        }
    }
    m_parts.bSelectionFieldsIdle = 1;
}
