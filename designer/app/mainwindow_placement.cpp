// Control creation and placement: a creation dialog's item waits as the
// pending control (draw mode 32) until the next left press-and-release on
// the current scene puts it down; pasted copies wait in the scene and are
// put down by the next press.
#include "app/mainwindow.h"

#include "app/kinddialogs.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "compiler/compilethrd.h"
#include "editor/additemtoscence.h"
#include "editor/commandsupport.h"
#include "editor/kindplacement.h"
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

#include <QDialog>
#include <QGraphicsView>
#include <QUndoStack>
#include <cmath>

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
    return m_compiling || (compileThread && compileThread->isRunning());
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

bool MainWindow::runCreateRunner(int kind, bool keepModeOnCancel)
{
    const PropertyDialogs::Runner runner = controlDialog(kind);
    if (!runner)
        return false;
    QGraphicsItem* result = nullptr;
    const bool accepted = runner(nullptr, &result);
    return applyCreateAnswer(this, accepted, result, keepModeOnCancel);
}

// The creation commands. Each does nothing while a shape is being drawn or a
// compile runs, checks its precondition, and runs its control's dialog.

void MainWindow::createbitbtndlg()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindSwitch);
}

void MainWindow::createMFbtndlg()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindMfBtn);
}

void MainWindow::createvalue()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindDataDisplay);
}

void MainWindow::onDrawText()
{
    if (creationBlocked() || !controlDialog(ItemIds::KindStaticText))
        return;
    runCreateRunner(ItemIds::KindStaticText);
    if (mainView)
        mainView->activateWindow();
}

void MainWindow::createmsgdisplay()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindMessageShow);
}

void MainWindow::createchart()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindChart);
}

void MainWindow::createtrendchartdlg()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindTrend);
}

void MainWindow::createXYtrend()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindXYTrend);
}

void MainWindow::createHisTrenddlg()
{
    if (creationBlocked() || !checkHistoryLogs(true))
        return;
    runCreateRunner(ItemIds::KindHisTrend);
}

void MainWindow::on_btn_HisTrend_clicked()
{
    createHisTrenddlg();
}

void MainWindow::createhisrecord()
{
    if (creationBlocked() || !checkHistoryLogs(false))
        return;
    runCreateRunner(ItemIds::KindHistoryData);
}

void MainWindow::createalarmcontroldlg()
{
    if (creationBlocked() || !checkAlarms(pick("AlarmDisplay", "报警显示")))
        return;
    runCreateRunner(ItemIds::KindAlarm);
}

void MainWindow::createhisalarm()
{
    if (creationBlocked() || !checkAlarms(pick("History AlarmDisplay", "历史报警显示")))
        return;
    runCreateRunner(ItemIds::KindHisAlarm);
}

void MainWindow::createdynalarmbar()
{
    if (creationBlocked() || !checkAlarms(pick("DynamicAlarm List", "动态报警条")))
        return;
    runCreateRunner(ItemIds::KindAlarmBar);
}

void MainWindow::createDropListdlg()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindDropDownList);
}

void MainWindow::OnCreateSliderDlg()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindSlideSwitch);
}

void MainWindow::onDrawWheelView()
{
    if (creationBlocked() || !controlDialog(ItemIds::KindWheelView))
        return;
    runCreateRunner(ItemIds::KindWheelView);
    if (mainView)
        mainView->activateWindow();
}

void MainWindow::createDataGroupdlg()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindDataGroup);
}

void MainWindow::createMoveTrack()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindMoveTrack, true);
}

void MainWindow::createQRcode()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindQRcode, true);
}

void MainWindow::createrecipetable()
{
    if (creationBlocked() || !checkRecipeTable())
        return;
    runCreateRunner(ItemIds::KindRecipeTable, true);
}

void MainWindow::createflowblock()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindFlowBlock);
}

void MainWindow::OnCreateScales()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindCalibration);
}

void MainWindow::OnCreateTable()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindTable);
}

void MainWindow::createstaticpicturedlg()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindGif);
}

void MainWindow::createimage()
{
    if (!creationBlocked())
        runCreateRunner(ItemIds::KindImage);
}

bool MainWindow::checkHistoryLogs(bool warningBox)
{
    if (m_session->systemParameters() && !m_session->systemParameters()->dataLogs.isEmpty())
        return true;
    if (warningBox)
        warn(this, QMessageBox::Warning, QStringLiteral("PanelWeft"),
            pick("Data collection has not been established!", "未建立数据采集！"));
    else
        warn(this, QMessageBox::Information, QStringLiteral("PanelWeft"),
            pick("Haven't set up the data collection", "没有设置数据采集"));
    return false;
}

bool MainWindow::checkAlarms(const QString& title)
{
    if (m_session->systemParameters()
        && (!m_session->systemParameters()->bitAlarms.messages.isEmpty()
            || !m_session->systemParameters()->condAlarms.records.isEmpty()))
        return true;
    warn(this, QMessageBox::Warning, title,
        pick("Both bit alarm and condition alarm do not exist", "位报警和条件报警均不存在"));
    return false;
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

bool MainWindow::checkRecipeTable()
{
    const int count = recipeTableCount();
    if (!m_session->systemParameters() || m_session->systemParameters()->recipes.isEmpty()) {
        warn(this, QMessageBox::Warning, pick("Tips", "提示"),
            pick("Recipe does not exist, please create a formula first",
                "配方不存在，请先创建配方"));
        return false;
    }
    if (count != 0) {
        warn(this, QMessageBox::Warning, pick("Tips", "提示"),
            pick("Recipe display already exists and can only create one of the configuration.",
                "配方显示已存在，一个组态只能创建一个。"));
        return false;
    }
    return true;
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
            const int kind = kindOf(item);
            if (KindPlacement::keepsProportion(kind, item, true)) {
                const QRectF own = item->boundingRect();
                if (own.height() > 0 && own.width() > 0) {
                    const qreal r = own.width() / own.height();
                    if (w > h)
                        h = w / r;
                    else
                        w = r * h;
                }
            }
            if (const auto builder = KindPlacement::builder(kind)) {
                builder(item, QRectF(0, 0, w, h));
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
