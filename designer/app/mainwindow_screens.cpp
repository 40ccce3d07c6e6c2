// Screens and pop-up windows: the window wires the tree's commands to the
// dialogs, the scene-list rules and the undo commands.
#include "app/mainwindow.h"

#include "base/prompter.h"
#include "document/projectsession.h"
#include "app/startup.h"
#include "editor/mygraphicsview.h"
#include "editor/scenecommands.h"
#include "editor/scenecopy.h"
#include "editor/screenrescale.h"
#include "editor/zuddrawscene.h"
#include "project/panelmodelinfo.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "editor/projecttree.h"
#include "editor/scenelistedit.h"
#include "editor/sceneproperties.h"
#include "app/scenedialogs.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

bool english()
{
    return bEnglishUi != 0;
}

QString pick(const char* en, const char* zh)
{
    return english() ? QString::fromUtf8(en) : QString::fromUtf8(zh);
}

} // namespace

// ---- scene-list rules -------------------------------------------------------

bool MainWindow::sceneLimitReached()
{
    if (!SceneListRules::atLimit(m_session->scenes().size()))
        return false;
    PromptRequest r;
    r.title = pick("Prompt", "提示");
    r.text
        = pick("Only 200 screens and windows are supported at most.", "最多只支持200个画面和窗口");
    Prompter::ask(this, r);
    return true;
}

bool MainWindow::checkNameUnique(const QString& name)
{
    if (!SceneListRules::allNames(m_session->scenes()).contains(name))
        return false;
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = pick("Name already exists, please re-enter", "名字已经存在，请重新输入");
    r.buttonTexts.insert(QMessageBox::Ok, pick("OK", "确定"));
    Prompter::ask(this, r);
    return true;
}

ZudDrawScene* MainWindow::OnNewGraphicsScene(int orientation, int width, int height)
{
    auto* scene = new ZudDrawScene;
    m_session->scenes().append(scene);
    if (orientation == 0)
        scene->setSceneRect(0, 0, width, height);
    else if (orientation == 1)
        scene->setSceneRect(0, 0, height, width);
    connectSceneMessages(scene);
    showSceneInView(scene);
    if (mainView) {
        mainView->setDragMode(QGraphicsView::RubberBandDrag);
        mainView->setMouseTracking(true);
        mainView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    applySceneGrid();
    return scene;
}

ZudDrawScene* MainWindow::newSceneForPanelSize()
{
    const QString model = m_session->settings() ? m_session->settings()->sPanelModel : QString();
    const auto& models = ZUDModelProvide::models()->modelMap();
    const QSizeF size = models.contains(model)
        ? SceneListRules::pixelsSize(models.value(model).pixelsText())
        : QSizeF();
    if (size.isEmpty()) {
        // Without a known model there is no screen size to make a screen of.
        Prompter::warning(this,
            pick("The panel model %1 is unknown: no screen can be made.",
                "未知的HMI型号 %1：无法新建画面。")
                .arg(model));
        return nullptr;
    }
    int direction = m_session->settings()->nOrientation;
    if (m_session->systemParameters() && m_session->systemParameters()->bSetScreen)
        direction = m_direction;
    const int orientation = direction == 2 || direction == 4 ? 1 : 0;
    return OnNewGraphicsScene(orientation, int(size.width()), int(size.height()));
}

ZudDrawScene* MainWindow::newWindowScene(int width, int height)
{
    const bool vertical = m_session->info() && m_session->info()->isVertical();
    return OnNewGraphicsScene(vertical ? 1 : 0, width, height);
}

int MainWindow::adjustScreenIndicesAfterDelete()
{
    quint8* indices[3] = {};
    m_sceneHost->screenIndices(indices);
    if (indices[0])
        SceneListRules::adjustIndicesAfterRemoval(
            indices, currentSceneIndex, SceneListRules::firstScreenIndex(m_session->scenes()));
    if (currentSceneIndex >= m_session->scenes().size())
        currentSceneIndex = qMax(0, int(m_session->scenes().size()) - 1);
    if (ZudDrawScene* current = sceneAt(currentSceneIndex))
        showSceneInView(current);
    return 0;
}

void MainWindow::renameScreenReferences(const QString& oldName, const QString& newName)
{
    if (oldName != newName)
        SceneListRules::renameReferences(m_session->scenes(), oldName, newName);
}

// ---- screens ---------------------------------------------------------------------

void MainWindow::OnAddNewScreen()
{
    tree_newscreen();
}

namespace {

// After a screen or window was made: the node of the current scene becomes
// the tree's current item; the command is pushed.
void finishAddition(MainWindow* w, bool window)
{
    ZudDrawScene* scene = w->sceneAt(w->currentSceneIndex);
    w->upDatetreeScreenItem();
    w->rebuildScreenList();
    if (w->m_tree && scene) {
        QTreeWidgetItem* copy = window ? w->m_tree->visibleWindows() : w->m_tree->visibleScreens();
        for (int i = 0; i < copy->childCount(); ++i) {
            if (SceneListRules::namePart(copy->child(i)->text(0)) == scene->m_name)
                w->projectTree->setCurrentItem(copy->child(i));
        }
    }
    if (!scene)
        return;
    if (window)
        w->undoStack->push(new AddWindowCommand(*w->m_sceneHost, scene));
    else
        w->undoStack->push(new AddSceneCommand(*w->m_sceneHost, scene));
}

QTreeWidgetItem* makeSceneNode(MainWindow* w, ZudDrawScene* scene, bool window)
{
    auto* node = new QTreeWidgetItem(
        QStringList(SceneListRules::treeText(scene->m_number, scene->m_name)));
    (window ? w->windowsNode : w->screensNode)->addChild(node);
    w->sceneTreeNodes[w->session().scenes().indexOf(scene)] = node;
    return node;
}

// One use per scene that shows a library picture: a use is added when a
// scene takes the picture and given back when it leaves it, so applying the
// same dialog again changes no count.
void followBackgroundUse(
    MainWindow* w, int oldSource, const QString& oldName, const ZudDrawScene* scene)
{
    const bool had = oldSource == 0 && !oldName.isEmpty();
    const bool has = scene->m_backPictureSource == 0 && !scene->m_backPicture.isEmpty();
    if (had && has && oldName == scene->m_backPicture)
        return;
    if (had)
        w->session().releasePictureReference(oldName);
    if (has)
        w->session().addPictureReference(scene->m_backPicture);
}

// The project's panel size for the direction rules.
QSizeF panelSize(MainWindow* w)
{
    const QString model = w->session().settings() ? w->session().settings()->sPanelModel : QString();
    const auto& models = ZUDModelProvide::models()->modelMap();
    return models.contains(model) ? SceneListRules::pixelsSize(models.value(model).pixelsText())
                                  : QSizeF();
}

} // namespace

void MainWindow::tree_newscreen()
{
    if (!m_session->isOpen() || sceneLimitReached())
        return;
    emit InitScreenDlg();
    screenDialog->setWindowTitle(pick("NewScreen", "新建画面"));
    if (Prompter::execDialog(*screenDialog) != QDialog::Accepted)
        return;
    const SceneForm form = screenDialog->form();
    m_direction = form.direction;
    ZudDrawScene* scene = newSceneForPanelSize();
    if (!scene)
        return;
    setProjectModified();
    currentSceneIndex = m_session->scenes().size() - 1;
    writeScreenForm(scene, form);
    followBackgroundUse(this, 3, QString(), scene);
    makeSceneNode(this, scene, false);
    setWindowTitle(updateWindowTitle(scene->m_name));
    finishAddition(this, false);
}

void MainWindow::newscreen_open()
{
    ZudDrawScene* current = sceneAt(currentSceneIndex);
    if (!current)
        return;
    showSceneInView(current);
    setWindowTitle(updateWindowTitle(current->m_name));
}

void MainWindow::newscreen_property()
{
    ZudDrawScene* scene = sceneAt(currentSceneIndex);
    if (!scene)
        return;
    setWindowTitle(updateWindowTitle(scene->m_name));
    emit InitScreenPropertyDlg();
    if (Prompter::execDialog(*screenDialog) == QDialog::Accepted) {
        const SceneForm form = screenDialog->form();
        setProjectModified();
        m_direction = form.direction;
        const int reference = m_session->systemParameters() && m_session->systemParameters()->bSetScreen
            ? form.direction
            : (m_session->settings() ? m_session->settings()->nOrientation : 1);
        const QSizeF panel = panelSize(this);
        if (!panel.isEmpty()) {
            renameScreenReferences(scene->m_name, form.name);
            const QSizeF target = SceneListRules::directionSize(form.direction, reference, panel);
            if (!target.isEmpty()) {
                const QPointF f = SceneListRules::rescaleFactors(scene->m_sceneRect.size(), target);
                scene->setSceneRect(0, 0, target.width(), target.height());
                ScreenRescale::rescaleItems(scene, f, target);
            }
            const int oldSource = scene->m_backPictureSource;
            const QString oldPicture = scene->m_backPicture;
            writeScreenForm(scene, form);
            followBackgroundUse(this, oldSource, oldPicture, scene);
            if (QTreeWidgetItem* node = sceneTreeNodes.at(currentSceneIndex))
                node->setText(0, SceneListRules::treeText(scene->m_number, scene->m_name));
            if (m_tree)
                m_tree->saveState();
        } else {
            Prompter::warning(this,
                pick("The panel model is unknown: the screen keeps its properties.",
                    "未知的HMI型号：画面属性未改变。"));
        }
        upDatetreeScreenItem();
        update();
    }
    rebuildScreenList();
}

void MainWindow::newscreen_copy()
{
    ZudDrawScene* source = sceneAt(currentSceneIndex);
    if (!source || sceneLimitReached())
        return;
    copyScreenDialog->lineEdit->clear();
    if (Prompter::execDialog(*copyScreenDialog) != QDialog::Accepted)
        return;
    // Numbered before the copy joins the list.
    const QString number = SceneListRules::numberText(
        SceneListRules::proposeNumber(SceneListRules::screenAndWindowNumbers(m_session->scenes())));
    ZudDrawScene* copy = source->m_sceneKind == SceneListRules::Window
        ? newWindowScene(int(source->m_sceneRect.width()), int(source->m_sceneRect.height()))
        : newSceneForPanelSize();
    if (!copy)
        return;
    setProjectModified();
    const bool window = source->m_sceneKind == SceneListRules::Window;
    // The copy has the source's scene rectangle, whatever size a new one gets.
    copy->setSceneRect(source->m_sceneRect);
    if (window)
        copyWindowSettings(*source, copy);
    else
        copyScreenSettings(*source, copy);
    copy->m_name = copyScreenDialog->lineEdit->text();
    copy->m_number = number;
    currentSceneIndex = m_session->scenes().indexOf(copy);
    QTreeWidgetItem* node = makeSceneNode(this, copy, window);
    SceneCopy::copyItems(source, copy, [this, node](QGraphicsItem* item) {
        if (QTreeWidgetItem* n = ProjectTree::addControlNode(item, node))
            itemTreeNodes.append(n);
    });
    showSceneInView(copy);
    copy->clearSelection();
    setWindowTitle(updateWindowTitle(copy->m_name));
    finishAddition(this, window);
}

namespace {

void deleteScene(MainWindow* w, bool window)
{
    const int index = w->currentSceneIndex;
    const QString refusal = SceneListEdit::removalRefusal(*w->m_sceneHost, index, window);
    if (!refusal.isEmpty()) {
        PromptRequest r;
        r.title = pick("refer", "提示");
        r.text = refusal;
        r.buttonTexts.insert(QMessageBox::Ok, pick("Yes", "是"));
        Prompter::ask(w, r);
        return;
    }
    PromptRequest ask;
    ask.text = pick("Whether delete choose screen?", "是否删除所选画面？");
    ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    ask.buttonTexts.insert(QMessageBox::Ok, pick("Yes", "是"));
    ask.buttonTexts.insert(QMessageBox::Cancel, pick("No", "否"));
    if (Prompter::ask(w, ask) != QMessageBox::Ok)
        return;
    w->setProjectModified();
    SceneRemoval removal = SceneListEdit::remove(*w->m_sceneHost, index, window);
    if (window)
        w->undoStack->push(new DeleteWindowCommand(*w->m_sceneHost, std::move(removal)));
    else
        w->undoStack->push(new DeleteSceneCommand(*w->m_sceneHost, std::move(removal)));
}

} // namespace

void MainWindow::newscreen_delete()
{
    deleteScene(this, false);
}

// ---- windows ---------------------------------------------------------------------

void MainWindow::tree_newWindow()
{
    if (!m_session->isOpen() || sceneLimitReached())
        return;
    emit InitWindowDlg();
    if (Prompter::execDialog(*windowDialog) != QDialog::Accepted)
        return;
    const SceneForm form = windowDialog->form();
    ZudDrawScene* scene = newWindowScene(form.size.width(), form.size.height());
    setProjectModified();
    currentSceneIndex = m_session->scenes().size() - 1;
    writeWindowForm(scene, form);
    followBackgroundUse(this, 3, QString(), scene);
    // A new window is never turned.
    scene->setSceneRect(0, 0, form.size.width(), form.size.height());
    makeSceneNode(this, scene, true);
    setWindowTitle(updateWindowTitle(scene->m_name));
    finishAddition(this, true);
}

void MainWindow::newswindow_open()
{
    newscreen_open();
}

void MainWindow::newswindow_property()
{
    ZudDrawScene* scene = sceneAt(currentSceneIndex);
    if (!scene)
        return;
    setWindowTitle(updateWindowTitle(scene->m_name));
    emit InitWindowPropertyDlg();
    if (Prompter::execDialog(*windowDialog) == QDialog::Accepted) {
        const SceneForm form = windowDialog->form();
        renameScreenReferences(scene->m_name, form.name);
        setProjectModified();
        scene->setSceneRect(0, 0, form.size.width(), form.size.height());
        const int oldSource = scene->m_backPictureSource;
        const QString oldPicture = scene->m_backPicture;
        writeWindowForm(scene, form);
        followBackgroundUse(this, oldSource, oldPicture, scene);
        if (QTreeWidgetItem* node = sceneTreeNodes.at(currentSceneIndex))
            node->setText(0, SceneListRules::treeText(scene->m_number, scene->m_name));
        if (m_tree)
            m_tree->saveState();
        upDatetreeScreenItem();
    }
    rebuildScreenList();
}

void MainWindow::newswindow_copy()
{
    ZudDrawScene* source = sceneAt(currentSceneIndex);
    if (!source || sceneLimitReached())
        return;
    copyWindowDialog->lineEdit->clear();
    if (Prompter::execDialog(*copyWindowDialog) != QDialog::Accepted)
        return;
    const QString number = SceneListRules::numberText(
        SceneListRules::proposeNumber(SceneListRules::screenAndWindowNumbers(m_session->scenes())));
    windowDialog->spinBox_w->setValue(int(source->m_sceneRect.width()));
    windowDialog->spinBox_h->setValue(int(source->m_sceneRect.height()));
    ZudDrawScene* copy
        = newWindowScene(int(source->m_sceneRect.width()), int(source->m_sceneRect.height()));
    setProjectModified();
    copy->setSceneRect(source->m_sceneRect);
    copyWindowSettings(*source, copy);
    copy->m_name = copyWindowDialog->lineEdit->text();
    copy->m_number = number;
    currentSceneIndex = m_session->scenes().indexOf(copy);
    QTreeWidgetItem* node = makeSceneNode(this, copy, true);
    SceneCopy::copyItems(source, copy, [this, node](QGraphicsItem* item) {
        if (QTreeWidgetItem* n = ProjectTree::addControlNode(item, node))
            itemTreeNodes.append(n);
    });
    showSceneInView(copy);
    copy->clearSelection();
    setWindowTitle(updateWindowTitle(copy->m_name));
    finishAddition(this, true);
}

void MainWindow::newswindow_delete()
{
    deleteScene(this, true);
}
