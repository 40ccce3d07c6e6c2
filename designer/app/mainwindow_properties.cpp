// Property editing of placed items: the dialog of an item opens on the item,
// and an accepted dialog replaces the item through an undo command.
#include "app/mainwindow.h"

#include "editor/commandsupport.h"
#include "editor/modifybaseitemcommand.h"
#include "editor/modifyitemcommand.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/zuddrawitembase.h"

#include <QDebug>
#include <QUndoStack>
#include <memory>

namespace {

int codeOf(const QGraphicsItem* item)
{
    return item->data(ItemIds::CodeKey).toInt();
}

// Replacements that take the old item's top-left rather than the position
// their dialog gave them: those of these role codes and of the kinds that
// say so in their registration.
bool keepsOldTopLeft(const QGraphicsItem* old)
{
    static const QList<int> codes = { 30, 31, 32, 34, 36, 40, 100, 101, 102, 103, 105, 106, 108,
        109, 110, 111, 112, 114, 116, 119, 150, 152 };
    if (codes.contains(codeOf(old)))
        return true;
    const ControlKind* kind = ControlKinds::of(old);
    return kind && kind->keepsTopLeftOnEdit;
}

// The size the replacement gets from the old item's scene rectangle r;
// invalid when it keeps its own.
QSizeF replacementSize(const QGraphicsItem* old, QGraphicsItem* copy, const QRectF& r)
{
    const int code = codeOf(old);
    const QRectF own = copy->sceneBoundingRect();
    if (code == 120)
        return QSizeF(39, 39);
    if (code == 115)
        return QSizeF();
    if (code == 36 || code == 102) {
        if (own.width() == 0)
            return QSizeF();
        return QSizeF(r.width(), r.width() * own.height() / own.width());
    }
    if (const ControlKind* kind = ControlKinds::of(old);
        kind && kind->keepsProportion && kind->keepsProportion(copy, false)) {
        const QRectF b = copy->boundingRect();
        if (b.height() == 0 || b.width() == 0)
            return r.size();
        const qreal ratio = b.width() / b.height();
        if (r.width() > r.height())
            return QSizeF(qAbs(r.width()), qAbs(r.width() / ratio));
        return QSizeF(qAbs(ratio * r.height()), qAbs(r.height()));
    }
    if (old->type() == ItemIds::RoundedRectType)
        return QSizeF();
    return r.size();
}

} // namespace

void MainWindow::SlotItemDBClick(QGraphicsItem* item)
{
    if (isCompiling() || !item)
        return;
    if (item->type() == ItemIds::GroupType) {
        openControlDialog(item);
        return;
    }
    openItemDialog(item);
}

void MainWindow::OnOpenPropertyDlg()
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
        SlotItemDBClick(selected.first());
        return;
    }
    if (!selected.isEmpty())
        return;
    openSceneProperties(scene->m_sceneKind);
}

void MainWindow::openSceneProperties(int sceneKind)
{
    switch (sceneKind) {
    case 0:
        newscreen_property();
        break;
    case 1:
        newswindow_property();
        break;
    case 2:
        treeKeyboard_property();
        break;
    default:
        break;
    }
}

void MainWindow::openItemDialog(QGraphicsItem* item)
{
    if (!item)
        return;
    if (item->type() == ItemIds::GroupType)
        openControlDialog(item);
    else
        editShape(item);
}

void MainWindow::openControlDialog(QGraphicsItem* item)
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
    if (accepted)
        replaceEditedItem(item, result.get());
}

void MainWindow::modifyBitBtndlg(QGraphicsItem* item)
{
    qDebug() << "MainWindow::modifyBitBtndlg 000";
    openControlDialog(item);
    qDebug() << "MainWindow::modifyBitBtndlg aaa";
    qDebug() << "MainWindow::modifyBitBtndlg bbb";
}

// A shape's dialog edits a copy. A dialog that hands back an item of its
// own has that item replace the shape; else OK exchanges the edited copy
// for the shape.
void MainWindow::editShape(QGraphicsItem* item)
{
    ZudDrawScene* scene = currentScene();
    const ControlKind* kind = ControlKinds::of(item);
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
    if (result)
        replaceEditedItem(item, result.get());
    else
        undoStack->push(new ModifyBaseItemCommand(scene, item, edited.release()));
}

void MainWindow::editRectShape(QGraphicsItem* item)
{
    editShape(item);
}

void MainWindow::editLineShape(QGraphicsItem* item)
{
    editShape(item);
}

void MainWindow::replaceEditedItem(QGraphicsItem* old, QGraphicsItem* result)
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

    const QSizeF size = replacementSize(old, copy, r);
    if (size.isValid()) {
        CommandSupport::setItemWidth(copy, size.width());
        CommandSupport::setItemHeight(copy, size.height());
    }
    copy->setFlag(QGraphicsItem::ItemIsMovable, old->flags() & QGraphicsItem::ItemIsMovable);
    scene->removeSceneItem(old);
    copy->setFlag(QGraphicsItem::ItemIsSelectable, true);

    if (keepsOldTopLeft(old)) {
        copy->setPos(r.topLeft() - copy->boundingRect().topLeft());
    } else if (codeOf(copy) == 120) {
        if (ZudDrawItemBase* base = ZudDrawScene::drawBase(copy))
            base->m_resizable = false;
    }
    copy->setSelected(true);
    undoStack->push(new ModifyItemCommand(old, copy, scene, QString()));
}
