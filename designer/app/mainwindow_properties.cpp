// Property editing of placed items: the dialog of an item opens on the item,
// and an accepted dialog replaces the item through an undo command.
#include "app/mainwindow.h"

#include "app/kinddialogs.h"
#include "editor/commandsupport.h"
#include "editor/kindplacement.h"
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

namespace {

using ItemIds::kindOf;

int codeOf(const QGraphicsItem* item)
{
    return item->data(ItemIds::CodeKey).toInt();
}

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Control kinds whose double click opens a dialog: those registered with one,
// and these kinds whose dialogs arrive through the table.
bool hasPropertyDialog(int kind)
{
    if (const ControlKind* registered = ControlKinds::find(kind);
        registered && registered->propertyDialog)
        return true;
    return kind == 10 || kind == 11 || kind == 12 || inRange(kind, 14, 25) || inRange(kind, 27, 43)
        || kind == 45 || kind == 46 || kind == 47 || kind == 50 || kind == 51 || kind == 52
        || kind == 113;
}

// Replacements that take the old item's top-left rather than the position
// their dialog gave them.
bool keepsOldTopLeft(const QGraphicsItem* old)
{
    static const QList<int> codes = { 30, 31, 32, 34, 36, 40, 100, 101, 102, 103, 105, 106, 108,
        109, 110, 111, 112, 114, 116, 119, 150, 152 };
    const int type = old->type();
    if (codes.contains(codeOf(old)) || type == ItemIds::SimpleTextType
        || type == ItemIds::RoundedRectType || type == ItemIds::ArcType)
        return true;
    const int kind = kindOf(old);
    return kind == 11 || kind == 12 || inRange(kind, 14, 18) || kind == 20 || kind == 21
        || kind == 24 || kind == 25 || inRange(kind, 27, 37) || kind == 39 || kind == 40
        || inRange(kind, 42, 47) || kind == 50 || kind == 51 || kind == 52 || kind == 113;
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
    if (KindPlacement::keepsProportion(kindOf(old), copy, false)) {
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

MainWindow::PropertyDialogs& MainWindow::propertyDialogs()
{
    static PropertyDialogs dialogs;
    return dialogs;
}

MainWindow::PropertyDialogs::Runner controlDialog(int kind)
{
    // A runner set in the window's table stands in for the kind's own dialog.
    if (const auto runner = MainWindow::propertyDialogs().controls.value(kind))
        return runner;
    if (const ControlKind* registered = ControlKinds::find(kind);
        registered && registered->propertyDialog)
        return registered->propertyDialog;
    return {};
}

MainWindow::PropertyDialogs::Runner shapeDialog(const QGraphicsItem* item)
{
    if (const ControlKind* registered = ControlKinds::of(item);
        registered && registered->propertyDialog)
        return registered->propertyDialog;
    const MainWindow::PropertyDialogs& table = MainWindow::propertyDialogs();
    switch (item ? item->type() : 0) {
    case ItemIds::RectType:
    case ItemIds::ElipseType:
    case ItemIds::PolygonType:
    case ItemIds::RectBasicType:
    case ItemIds::ElipseBasicType:
    case ItemIds::PolygonBasicType:
        return table.rectShape;
    case ItemIds::LineType:
    case ItemIds::FoldLineType:
    case ItemIds::FreeLineType:
    case ItemIds::LineCircleType:
    case ItemIds::LineBasicType:
    case ItemIds::FoldLineBasicType:
    case ItemIds::FreeLineBasicType:
    case ItemIds::LineCircleBasicType:
        return table.lineShape;
    case ItemIds::RoundedRectType:
    case ItemIds::RoundedRectBasicType:
        return table.roundedRect;
    case ItemIds::ArcType:
    case ItemIds::ArcBasicType:
        return table.arc;
    default:
        return {};
    }
}

void MainWindow::SlotItemDBClick(QGraphicsItem* item)
{
    if (isCompiling() || !item)
        return;
    if (item->type() == ItemIds::GroupType) {
        if (hasPropertyDialog(kindOf(item)))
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
    QGraphicsItem* result = nullptr;
    switch (item->type()) {
    case ItemIds::RectType:
    case ItemIds::ElipseType:
    case ItemIds::PolygonType:
    case ItemIds::RectBasicType:
    case ItemIds::ElipseBasicType:
    case ItemIds::PolygonBasicType:
        editRectShape(item);
        break;
    case ItemIds::LineType:
    case ItemIds::FoldLineType:
    case ItemIds::FreeLineType:
    case ItemIds::LineCircleType:
    case ItemIds::LineBasicType:
    case ItemIds::FoldLineBasicType:
    case ItemIds::FreeLineBasicType:
    case ItemIds::LineCircleBasicType:
        editLineShape(item);
        break;
    case ItemIds::RoundedRectType:
    case ItemIds::RoundedRectBasicType:
        if (const PropertyDialogs::Runner run = shapeDialog(item); run && run(item, &result))
            replaceEditedItem(item, result);
        break;
    case ItemIds::ArcType:
    case ItemIds::ArcBasicType:
        if (const PropertyDialogs::Runner run = shapeDialog(item); run && run(item, &result))
            replaceEditedItem(item, result);
        break;
    default:
        openControlDialog(item);
        break;
    }
}

void MainWindow::openControlDialog(QGraphicsItem* item)
{
    if (!item || item->type() != ItemIds::GroupType)
        return;
    const int kind = kindOf(item);
    if (kind == ItemIds::KindSwitch) {
        modifyBitBtndlg(item);
        return;
    }
    const PropertyDialogs::Runner runner = controlDialog(kind);
    if (!runner)
        return;
    if ((kind == ItemIds::KindHistoryData || kind == ItemIds::KindHisTrend)
        && !checkHistoryLogs(false))
        return;
    QGraphicsItem* result = nullptr;
    if (runner(item, &result))
        replaceEditedItem(item, result);
}

void MainWindow::modifyBitBtndlg(QGraphicsItem* item)
{
    const PropertyDialogs::Runner runner = controlDialog(ItemIds::KindSwitch);
    QGraphicsItem* result = nullptr;
    if (!item || !runner || !runner(item, &result))
        return;
    qDebug() << "MainWindow::modifyBitBtndlg 000";
    replaceEditedItem(item, result);
    qDebug() << "MainWindow::modifyBitBtndlg aaa";
    qDebug() << "MainWindow::modifyBitBtndlg bbb";
}

namespace {

// A shape dialog edits a copy; OK exchanges the copy for the shape.
void editShapeCopy(
    MainWindow* w, QGraphicsItem* item, const MainWindow::PropertyDialogs::Runner& run)
{
    ZudDrawScene* scene = w->currentScene();
    if (!item || !run || !scene)
        return;
    QGraphicsItem* copy = nullptr;
    copyItem(copy, item);
    if (!copy)
        return;
    if (!run(copy, nullptr)) {
        delete copy;
        return;
    }
    w->undoStack->push(new ModifyBaseItemCommand(scene, item, copy));
}

} // namespace

void MainWindow::editRectShape(QGraphicsItem* item)
{
    editShapeCopy(this, item, shapeDialog(item));
}

void MainWindow::editLineShape(QGraphicsItem* item)
{
    editShapeCopy(this, item, shapeDialog(item));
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
