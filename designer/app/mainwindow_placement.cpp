// Control creation and placement: a creation dialog's item waits as the
// pending control (draw mode 32) until the next left press-and-release on
// the current scene puts it down; pasted copies wait in the scene and are
// put down by the next press.
#include "app/mainwindow.h"

#include "app/buildcontroller.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "editor/additemtoscence.h"
#include "editor/commandsupport.h"
#include "editor/mygraphicsview.h"
#include "editor/pastecommand.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/controlkind.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/zuddrawitembase.h"
#include "project/systemparameters.h"
#include "ui_mainwindow.h"

#include <QDialog>
#include <QGraphicsView>
#include <QUndoStack>
#include <cmath>
#include <memory>

namespace {

using ItemIds::countRecipeTables;
using ItemIds::kindOf;

// Item data: the layout rectangle that composite figures of code 100 keep.
constexpr int kLayoutRectKey = QGraphicsItem::UserType + 1006;

using UiLanguage::pick;

void warn(MainWindow* w, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    PromptRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttonTexts[QMessageBox::Ok] = pick("OK", "确定");
    Prompter::ask(w, request);
}

int itemCode(const QGraphicsItem* item)
{
    return item->data(ItemIds::CodeKey).toInt();
}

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

} // namespace

bool MainWindow::isCompiling() const
{
    return m_build->isCompiling();
}

// ---- creation ------------------------------------------------------------------

bool MainWindow::creationBlocked() const
{
    return ZudDrawTool::s_drawing || isCompiling();
}

void MainWindow::setPendingItem(QGraphicsItem* dialogResult)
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
bool applyCreateAnswer(MainWindow* w, bool accepted, QGraphicsItem* item, bool keepModeOnCancel)
{
    if (accepted && item) {
        w->setPendingItem(item);
        return true;
    }
    if (!keepModeOnCancel)
        ZudDrawTool::s_drawMode = ZudDrawTool::kSelectMode;
    return false;
}

} // namespace

bool MainWindow::runCreateDialog(
    QDialog* dialog, const std::function<QGraphicsItem*()>& result, bool keepModeOnCancel)
{
    if (!dialog)
        return false;
    const bool accepted = Prompter::execDialog(*dialog) == QDialog::Accepted;
    QGraphicsItem* item = accepted && result ? result() : nullptr;
    const bool placed = applyCreateAnswer(this, accepted, item, keepModeOnCancel);
    dialog->deleteLater();
    return placed;
}

bool MainWindow::createControl(int kind)
{
    if (creationBlocked())
        return false;
    const ControlKind* registered = ControlKinds::find(kind);
    if (!registered || !registered->propertyDialog) {
        warn(this, QMessageBox::Information, QStringLiteral("PanelWeft"),
            pick("This control is not available in this version yet.", "此版本尚未提供该控件。"));
        return false;
    }
    const CreateCommand& command = registered->createCommand;
    if (command.precondition && !command.precondition())
        return false;
    QGraphicsItem* answer = nullptr;
    const bool accepted = registered->propertyDialog(nullptr, &answer);
    const std::unique_ptr<QGraphicsItem> result(answer);
    const bool placed = applyCreateAnswer(this, accepted, result.get(), command.keepsModeOnCancel);
    if (command.activatesView && mainView)
        mainView->activateWindow();
    return placed;
}

bool MainWindow::createControlOf(const QObject* formItem)
{
    bool ok = false;
    const int kind = formItem ? formItem->property(kKindProperty).toInt(&ok) : 0;
    return ok && createControl(kind);
}

// The creation commands the menus and palette name. Each runs the create
// command of what its form action creates.

void MainWindow::createbitbtndlg()
{
    createControlOf(ui->action_bitbutton);
}

void MainWindow::createMFbtndlg()
{
    createControlOf(ui->action_MFbtn);
}

void MainWindow::createvalue()
{
    createControlOf(ui->action_value);
}

void MainWindow::onDrawText()
{
    createControlOf(ui->action_text);
}

void MainWindow::createmsgdisplay()
{
    createControlOf(ui->action_messagedisplay);
}

void MainWindow::createchart()
{
    createControlOf(ui->action_chart);
}

void MainWindow::createtrendchartdlg()
{
    createControlOf(ui->action_trendchart);
}

void MainWindow::createXYtrend()
{
    createControlOf(ui->action_X_Y);
}

void MainWindow::createHisTrenddlg()
{
    createControlOf(ui->action_DatagroupDisplay);
}

void MainWindow::on_btn_HisTrend_clicked()
{
    createHisTrenddlg();
}

void MainWindow::createhisrecord()
{
    createControlOf(ui->action_historyrecord);
}

void MainWindow::createalarmcontroldlg()
{
    createControlOf(ui->action_arlamcontrol);
}

void MainWindow::createhisalarm()
{
    createControlOf(ui->action_histotyarlarm);
}

void MainWindow::createdynalarmbar()
{
    createControlOf(ui->action_dynamicarlarm);
}

void MainWindow::createDropListdlg()
{
    createControlOf(ui->action_droplist);
}

void MainWindow::OnCreateSliderDlg()
{
    createControlOf(ui->action_Slider);
}

void MainWindow::onDrawWheelView()
{
    createControlOf(ui->action_wheelView);
}

void MainWindow::createDataGroupdlg()
{
    createControlOf(ui->action_dataGroup);
}

void MainWindow::createMoveTrack()
{
    createControlOf(ui->action_moveTrack);
}

void MainWindow::createQRcode()
{
    createControlOf(ui->action_qrcode);
}

void MainWindow::createrecipetable()
{
    createControlOf(ui->action_recipetable);
}

void MainWindow::createflowblock()
{
    createControlOf(ui->action_flow_block);
}

void MainWindow::OnCreateScales()
{
    createControlOf(ui->action_mark);
}

void MainWindow::OnCreateTable()
{
    createControlOf(ui->action_table);
}

void MainWindow::createstaticpicturedlg()
{
    createControlOf(ui->action_GIFoutput);
}

void MainWindow::createimage()
{
    createControlOf(ui->action_image);
}

int MainWindow::recipeTableCount() const
{
    int n = 0;
    for (const ZudDrawScene* scene : m_session->scenes()) {
        if (scene)
            n += countRecipeTables(scene->topLevelItems());
    }
    return n;
}

// ---- placement -----------------------------------------------------------------

QRectF MainWindow::itemLayoutRect(QGraphicsItem* item) const
{
    if (itemCode(item) == 100)
        return item->data(kLayoutRectKey).toRectF();
    return item->sceneBoundingRect();
}

void MainWindow::AddItemToScene()
{
    if (m_pendingItem && ZudDrawTool::s_drawMode == ZudDrawTool::kPlaceMode)
        placeItem(m_pendingItem);
    completePaste();
}

void MainWindow::completePaste()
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

void MainWindow::placeItem(QGraphicsItem* item)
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

        if (itemCode(item) == 198) {
            CommandSupport::setItemWidth(item, w);
            CommandSupport::setItemHeight(item, h);
            scene->addSceneItem(item, -1);
            placeTopLeftAt(item, scene->m_pressPos);
            setMovableSelectable(item);
            item->setSelected(true);
            m_pendingItem = nullptr;
            undoStack->push(new addItemToScence(scene, item, true));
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
        scene->addSceneItem(item, -1);
        placeTopLeftAt(item, QPointF(left, top));
        addItemTreeNode(item);
        if (itemCode(item) == 120) {
            if (ZudDrawItemBase* base = ZudDrawScene::drawBase(item))
                base->m_resizable = false;
        }
        undoStack->push(new addItemToScence(scene, item, true));
    }
    setMovableSelectable(item);
    item->setSelected(true);
    m_pendingItem = nullptr;
}

QGraphicsItem* MainWindow::placePastedItems()
{
    ZudDrawScene* scene = currentScene();
    if (!scene || scene->m_pasteClones.isEmpty())
        return nullptr;
    const QPointF p = scene->m_pressPos;
    const QList<QGraphicsItem*> clones = scene->m_pasteClones;

    if (clones.size() == 1) {
        QGraphicsItem* item = clones.first();
        scene->ensureUniqueItemName(item);
        scene->addSceneItem(item, -1);
        addItemTreeNode(item);
        placeTopLeftAt(item, p);
        item->setSelected(true);
        undoStack->push(new pasteCommand(scene, clones, true));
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
    undoStack->push(new pasteCommand(scene, clones, true));
    return nullptr;
}

// ---- cancelling ----------------------------------------------------------------

bool MainWindow::cancelPendingPlacement()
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

void MainWindow::cancelEditGestures(bool projectClosing)
{
    ZudDrawTool::cancelDrawing();
    if (projectClosing) {
        cancelPendingPlacement();
        delete m_pendingItem;
        m_pendingItem = nullptr;
    }
}
