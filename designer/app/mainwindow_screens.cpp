// Screens and pop-up windows: the window wires the tree's commands to the
// dialogs, the scene-list controller and the undo commands.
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

// ---- new scenes ----------------------------------------------------------------

void MainWindow::showNewScene(ZudDrawScene* scene)
{
    showSceneInView(scene);
    if (m_parts.mainView) {
        m_parts.mainView->setDragMode(QGraphicsView::RubberBandDrag);
        m_parts.mainView->setMouseTracking(true);
        m_parts.mainView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    applySceneGrid();
}

// ---- screens ---------------------------------------------------------------------

void MainWindow::OnAddNewScreen()
{
    tree_newscreen();
}

namespace {

QTreeWidgetItem* makeSceneNode(MainWindow* w, ZudDrawScene* scene, bool window)
{
    auto* node = new QTreeWidgetItem(
        QStringList(SceneListRules::treeText(scene->m_number, scene->m_name)));
    (window ? w->parts().windowsNode : w->parts().screensNode)->addChild(node);
    w->parts().sceneTreeNodes[w->session().scenes().indexOf(scene)] = node;
    return node;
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

// After a screen or window was made: the node of the current scene becomes
// the tree's current item; the command is pushed.
void MainWindow::finishAddition(MainWindow* w, bool window)
{
    ZudDrawScene* scene = w->sceneAt(w->editor().currentSceneIndex());
    w->upDatetreeScreenItem();
    w->rebuildScreenList();
    if (w->tree() && scene) {
        QTreeWidgetItem* copy = window ? w->tree()->visibleWindows() : w->tree()->visibleScreens();
        for (int i = 0; i < copy->childCount(); ++i) {
            if (SceneListRules::namePart(copy->child(i)->text(0)) == scene->m_name)
                w->parts().projectTree->setCurrentItem(copy->child(i));
        }
    }
    if (!scene)
        return;
    if (window)
        w->editor().undoStack()->push(new AddWindowCommand(w->sceneList(), scene));
    else
        w->editor().undoStack()->push(new AddSceneCommand(w->sceneList(), scene));
}

void MainWindow::tree_newscreen()
{
    if (!m_session->isOpen() || m_sceneList->sceneLimitReached())
        return;
    emit InitScreenDlg();
    m_parts.screenDialog->setWindowTitle(pick("NewScreen", "新建画面"));
    if (Prompter::execDialog(*m_parts.screenDialog) != QDialog::Accepted)
        return;
    const SceneForm form = m_parts.screenDialog->form();
    m_sceneList->setScreenDirection(form.direction);
    ZudDrawScene* scene = m_sceneList->newScreenForPanel();
    if (!scene)
        return;
    setProjectModified();
    m_editor->setCurrentSceneIndex(m_session->scenes().size() - 1);
    writeScreenForm(scene, form);
    m_sceneList->followBackgroundUse(3, QString(), scene);
    makeSceneNode(this, scene, false);
    setWindowTitle(updateWindowTitle(scene->m_name));
    finishAddition(this, false);
}

void MainWindow::newscreen_open()
{
    ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex());
    if (!current)
        return;
    showSceneInView(current);
    setWindowTitle(updateWindowTitle(current->m_name));
}

void MainWindow::newscreen_property()
{
    ZudDrawScene* scene = sceneAt(m_editor->currentSceneIndex());
    if (!scene)
        return;
    setWindowTitle(updateWindowTitle(scene->m_name));
    emit InitScreenPropertyDlg();
    if (Prompter::execDialog(*m_parts.screenDialog) == QDialog::Accepted) {
        const SceneForm form = m_parts.screenDialog->form();
        setProjectModified();
        m_sceneList->setScreenDirection(form.direction);
        const int reference = m_session->systemParameters() && m_session->systemParameters()->bSetScreen
            ? form.direction
            : (m_session->settings() ? m_session->settings()->nOrientation : 1);
        const QSizeF panel = panelSize(this);
        if (!panel.isEmpty()) {
            m_sceneList->renameScreenReferences(scene->m_name, form.name);
            const QSizeF target = SceneListRules::directionSize(form.direction, reference, panel);
            if (!target.isEmpty()) {
                const QPointF f = SceneListRules::rescaleFactors(scene->m_sceneRect.size(), target);
                scene->setSceneRect(0, 0, target.width(), target.height());
                ScreenRescale::rescaleItems(scene, f, target);
            }
            const int oldSource = scene->m_backPictureSource;
            const QString oldPicture = scene->m_backPicture;
            writeScreenForm(scene, form);
            m_sceneList->followBackgroundUse(oldSource, oldPicture, scene);
            if (QTreeWidgetItem* node = m_parts.sceneTreeNodes.at(m_editor->currentSceneIndex()))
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
    ZudDrawScene* source = sceneAt(m_editor->currentSceneIndex());
    if (!source || m_sceneList->sceneLimitReached())
        return;
    m_parts.copyScreenDialog->lineEdit->clear();
    if (Prompter::execDialog(*m_parts.copyScreenDialog) != QDialog::Accepted)
        return;
    // Numbered before the copy joins the list.
    const QString number = SceneListRules::numberText(
        SceneListRules::proposeNumber(SceneListRules::screenAndWindowNumbers(m_session->scenes())));
    ZudDrawScene* copy = source->m_sceneKind == SceneListRules::Window
        ? m_sceneList->newWindowScene(int(source->m_sceneRect.width()), int(source->m_sceneRect.height()))
        : m_sceneList->newScreenForPanel();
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
    copy->m_name = m_parts.copyScreenDialog->lineEdit->text();
    copy->m_number = number;
    m_editor->setCurrentSceneIndex(m_session->scenes().indexOf(copy));
    QTreeWidgetItem* node = makeSceneNode(this, copy, window);
    SceneCopy::copyItems(source, copy, [this, node](QGraphicsItem* item) {
        if (QTreeWidgetItem* n = ProjectTree::addControlNode(item, node))
            m_parts.itemTreeNodes.append(n);
    });
    showSceneInView(copy);
    copy->clearSelection();
    setWindowTitle(updateWindowTitle(copy->m_name));
    finishAddition(this, window);
}

void MainWindow::newscreen_delete()
{
    m_sceneList->deleteCurrent(false);
}

// ---- windows ---------------------------------------------------------------------

void MainWindow::tree_newWindow()
{
    if (!m_session->isOpen() || m_sceneList->sceneLimitReached())
        return;
    emit InitWindowDlg();
    if (Prompter::execDialog(*m_parts.windowDialog) != QDialog::Accepted)
        return;
    const SceneForm form = m_parts.windowDialog->form();
    ZudDrawScene* scene = m_sceneList->newWindowScene(form.size.width(), form.size.height());
    setProjectModified();
    m_editor->setCurrentSceneIndex(m_session->scenes().size() - 1);
    writeWindowForm(scene, form);
    m_sceneList->followBackgroundUse(3, QString(), scene);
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
    ZudDrawScene* scene = sceneAt(m_editor->currentSceneIndex());
    if (!scene)
        return;
    setWindowTitle(updateWindowTitle(scene->m_name));
    emit InitWindowPropertyDlg();
    if (Prompter::execDialog(*m_parts.windowDialog) == QDialog::Accepted) {
        const SceneForm form = m_parts.windowDialog->form();
        m_sceneList->renameScreenReferences(scene->m_name, form.name);
        setProjectModified();
        scene->setSceneRect(0, 0, form.size.width(), form.size.height());
        const int oldSource = scene->m_backPictureSource;
        const QString oldPicture = scene->m_backPicture;
        writeWindowForm(scene, form);
        m_sceneList->followBackgroundUse(oldSource, oldPicture, scene);
        if (QTreeWidgetItem* node = m_parts.sceneTreeNodes.at(m_editor->currentSceneIndex()))
            node->setText(0, SceneListRules::treeText(scene->m_number, scene->m_name));
        if (m_tree)
            m_tree->saveState();
        upDatetreeScreenItem();
    }
    rebuildScreenList();
}

void MainWindow::newswindow_copy()
{
    ZudDrawScene* source = sceneAt(m_editor->currentSceneIndex());
    if (!source || m_sceneList->sceneLimitReached())
        return;
    m_parts.copyWindowDialog->lineEdit->clear();
    if (Prompter::execDialog(*m_parts.copyWindowDialog) != QDialog::Accepted)
        return;
    const QString number = SceneListRules::numberText(
        SceneListRules::proposeNumber(SceneListRules::screenAndWindowNumbers(m_session->scenes())));
    m_parts.windowDialog->spinBox_w->setValue(int(source->m_sceneRect.width()));
    m_parts.windowDialog->spinBox_h->setValue(int(source->m_sceneRect.height()));
    ZudDrawScene* copy
        = m_sceneList->newWindowScene(int(source->m_sceneRect.width()), int(source->m_sceneRect.height()));
    setProjectModified();
    copy->setSceneRect(source->m_sceneRect);
    copyWindowSettings(*source, copy);
    copy->m_name = m_parts.copyWindowDialog->lineEdit->text();
    copy->m_number = number;
    m_editor->setCurrentSceneIndex(m_session->scenes().indexOf(copy));
    QTreeWidgetItem* node = makeSceneNode(this, copy, true);
    SceneCopy::copyItems(source, copy, [this, node](QGraphicsItem* item) {
        if (QTreeWidgetItem* n = ProjectTree::addControlNode(item, node))
            m_parts.itemTreeNodes.append(n);
    });
    showSceneInView(copy);
    copy->clearSelection();
    setWindowTitle(updateWindowTitle(copy->m_name));
    finishAddition(this, true);
}

void MainWindow::newswindow_delete()
{
    m_sceneList->deleteCurrent(true);
}
