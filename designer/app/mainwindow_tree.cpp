// The project tree and the current scene: the window wires the tree class,
// the screen selector and tabs, and the next, previous and move commands.
#include "app/mainwindow.h"
#include "app/propertyhelpers.h"

#include "app/buildcontroller.h"
#include "app/mainwindowproject.h"
#include "app/projecttreecontroller.h"
#include "app/scenedialogs.h"
#include "app/startup.h"
#include "controls/common/colourswatch.h"
#include "controls/common/picturechooser.h"
#include "editor/mygraphicsview.h"
#include "editor/projecttree.h"
#include "editor/scenelistedit.h"
#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Keeps the dialogs' view of the project for the window's life.
class DialogContextHolder : public QObject
{
public:
    explicit DialogContextHolder(QObject* parent)
        : QObject(parent)
    {
    }
    SceneDialogContext context;
};

bool english()
{
    return bEnglishUi != 0;
}

} // namespace

// Brings the view, title, tree and selector in line after the scene list has changed. `window`
// chooses the branch searched for selectName; an empty name leaves the selection as
// rebuildScreenList set it.
void MainWindow::followSceneList(bool window, const QString& selectName)
{
    if (ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex())) {
        showSceneInView(current);
        setWindowTitle(updateWindowTitle(current->m_name));
    }
    // The visible copies are refreshed first because rebuildScreenList reads its names from them.
    upDatetreeScreenItem();
    rebuildScreenList();
    if (selectName.isEmpty() || !m_tree)
        return;
    QTreeWidgetItem* copy = window ? m_tree->visibleWindows() : m_tree->visibleScreens();
    for (int i = 0; i < copy->childCount(); ++i) {
        // Compared by the name part alone, so the caller need not know the number shown in the
        // node's text.
        if (SceneListRules::namePart(copy->child(i)->text(0)) == selectName)
            m_parts.projectTree->setCurrentItem(copy->child(i));
    }
}

// ---- building ------------------------------------------------------------------

void MainWindow::createProjectTree()
{
    m_tree = new ProjectTree(english(), this);
    m_parts.projectTree = m_tree->widget();
    m_parts.projectTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The controller receives addresses, not copies, of the session's catalogues, so those objects
    // must stay where they are while it uses them.
    ProjectTreeController::Catalogues catalogues;
    catalogues.drivers = &m_session->catalogues().driverCatalogue;
    catalogues.makerNames = &m_session->catalogues().makerNameLines;
    catalogues.models = &m_session->catalogues().panelModelInfos;
    m_treeController = new ProjectTreeController(*m_tree, *m_session, catalogues, this, this);
    // A callback rather than a value: the compile state is looked up each time the controller
    // asks.
    m_treeController->setBusyCheck([this] { return m_build->isCompiling(); });
    connect(m_treeController, &ProjectTreeController::requested, this,
        [this](ProjectTreeController::Request request, QTreeWidgetItem* node, int position) {
            onTreeRequest(int(request), node, position);
        });
    connect(m_treeController, &ProjectTreeController::addressRadixChanged, this,
        [this] { collectAddressUse(); });
    connect(m_treeController, &ProjectTreeController::resolutionChanged, this,
        [this](const QString& resolution) {
            if (m_parts.resolutionEdit)
                m_parts.resolutionEdit->setText(resolution);
        });
    // The commands before hold items as they were (positions and sizes of the
    // former panel, addresses in the former base or of the former connection
    // name): undone or redone they would put items off the new screens, onto
    // other registers or onto no connection.
    connect(m_treeController, &ProjectTreeController::itemsRewritten, this, [this] {
        // The history is ended before followUndoStack, so that the window follows the state after
        // the rewrite.
        m_editor->endUndoHistory();
        followUndoStack();
    });
    connect(
        m_parts.projectTree, &QTreeWidget::itemDoubleClicked, this, &MainWindow::treeItemLDclick0);
    connect(m_parts.projectTree, &QTreeWidget::itemPressed, this, &MainWindow::SlotItemClicked0);
    connect(m_parts.projectTree, &QTreeWidget::customContextMenuRequested, this,
        &MainWindow::showTreeMenu);

    // The holder is a child of the window, which keeps this address valid for the scene dialogs
    // that share it. The entries are callbacks, so a dialog opened later sees the project of that
    // moment, not the one present when the tree was built.
    SceneDialogContext* c = &(new DialogContextHolder(this))->context;
    m_dialogContext = c;
    c->scenes = [this]() -> const QVector<ZudDrawScene*>& { return m_session->scenes(); };
    c->currentIndex = [this] { return m_editor->currentSceneIndex(); };
    c->panelSize = [this] {
        // Without settings the dialogs still get a usable size, 800 by 480, and the next callback
        // gives direction 1.
        return m_session->settings()
            ? QSize(m_session->settings()->nScreenWidth, m_session->settings()->nScreenHeight)
            : QSize(800, 480);
    };
    c->projectDirection
        = [this] { return m_session->settings() ? m_session->settings()->nOrientation : 1; };
    // False without system parameters, so a direction per screen is offered only when a project
    // has switched it on.
    c->perScreenDirection = [this] {
        return m_session->systemParameters() && m_session->systemParameters()->bSetScreen;
    };
    c->english = [] { return english(); };
    c->nameTaken = [this](const QString& name) { return m_sceneList->checkNameUnique(name); };
    c->fillPatterns = [](QComboBox* combo) { PropertyHelpers::fillPatternCombo(combo); };
    // A picture in use is looked up among the uses first, and only a name not found there goes to
    // the session's picture list.
    c->libraryPicture = [this](const QString& name) {
        return m_session->pictureUses().contains(name) ? m_session->pictureUses().value(name).info
                                                       : m_session->pictures().value(name);
    };
    // `name` is both input and output: its present value is passed to the chooser, which gets the
    // same string to write to. Source 0 means the project's pictures, another value the gallery.
    c->choosePicture = [](QWidget* parent, int source, QString* name) {
        return source == 0 ? PictureChooser::chooseProjectPicture(parent, *name, name)
                           : PictureChooser::chooseGalleryPicture(parent, *name, name);
    };
    // The controller is looked up at the time of the call; without one the result is false, as for
    // an edit that was not accepted.
    c->editScript = [this](QWidget* parent, ScreenScript& script, bool newBinding) {
        return m_treeController && m_treeController->editScreenScript(parent, script, newBinding);
    };
    c->chooseColor = ColourSwatch::chooseColour;
    m_parts.screenDialog->setContext(c);
    m_parts.windowDialog->setContext(c);
    m_parts.copyScreenDialog->setContext(c);
    m_parts.copyWindowDialog->setContext(c);
}

// Fills the tree from the loaded session. The order matters: master nodes, then their visible
// copies, then the selector and tabs, which are read from those copies.
void MainWindow::openPro_reTreeCtl()
{
    if (!m_tree)
        return;
    m_parts.projectTree->expandAll();
    // The old scene nodes are detached before buildScenes, so that the new ones do not join them
    // under the same parents.
    for (QTreeWidgetItem* master :
        { m_tree->node(ProjectTree::Screens), m_tree->node(ProjectTree::StartScreen) })
        master->takeChildren(); // held by the node table; the reset frees them
    // Also receives the two node tables. The scene table is later indexed by scene position, so it
    // has to match the order of the session's scenes.
    m_tree->buildScenes(m_session->scenes(), m_parts.sceneTreeNodes, m_parts.itemTreeNodes);
    upDatetreeScreenItem();
    buildRecordNodes();
    rebuildScreenList();
}

// Rebuilds the branches that do not come from the scene list. Without system parameters the recipe
// and data log lists are passed empty; without settings the ports are not rebuilt at all.
void MainWindow::buildRecordNodes()
{
    m_tree->setStartItem(m_session->logoScene() != nullptr, english());
    QStringList recipes;
    if (m_session->systemParameters()) {
        for (const RecipeRecord& r : std::as_const(m_session->systemParameters()->recipes))
            recipes.append(r.sRecipeName);
    }
    m_tree->buildRecipes(recipes);
    if (m_session->settings())
        m_tree->buildPorts(m_session->settings()->vLinkPorts, m_session->settings()->sComPorts);
    QStringList logs;
    if (m_session->systemParameters()) {
        for (const DataLogRecord& r : std::as_const(m_session->systemParameters()->dataLogs))
            logs.append(r.sHisdatalogName);
    }
    m_tree->buildDataLogs(logs);
}

// Call this after a change to the master nodes: what the user sees are copies, and they follow
// only when refreshed. The control count is brought up to date in the same step, with 0 when there
// is no current scene.
void MainWindow::upDatetreeScreenItem()
{
    if (!m_tree)
        return;
    m_tree->refreshCopies();
    ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex());
    if (m_parts.controlCountEdit)
        m_parts.controlCountEdit->setText(
            QString::number(current ? current->topLevelItems().size() : 0));
}

// Empties the project in order of dependence: gestures and undo commands that may refer to items
// go first, then the tree nodes, then the view's scene, and only then the scenes themselves.
// Deleting the scenes earlier would leave those holders with dangling pointers.
void MainWindow::reTree_ScreenAndWindow()
{
    if (!m_tree)
        return;
    // Ended before the undo stack is cleared, so that an unfinished gesture does not outlive the
    // items it works on.
    m_editor->cancelEditGestures(true);
    // Commands that hold removed m_session->scenes() free them; then the list goes.
    if (m_editor->undoStack())
        m_editor->undoStack()->clear();
    m_tree->reset(m_parts.sceneTreeNodes, m_parts.itemTreeNodes);
    if (m_session->systemParameters())
        m_session->systemParameters()->recipes.clear();
    // The view lets go of its scene before that scene is deleted.
    if (m_parts.mainView)
        m_parts.mainView->setScene(nullptr);
    // qDeleteAll frees the scenes but leaves their pointers in the list; the clear that follows
    // removes them.
    qDeleteAll(m_session->scenes());
    m_session->scenes().clear();
    // Index 0 is the resting value even for an empty list, so code that uses the index must still
    // check for a scene.
    m_editor->setCurrentSceneIndex(0);
    m_session->setLogoScene(nullptr);
    clearSelectionFields();
    for (QLineEdit* e :
        { m_parts.controlCountEdit, m_parts.pageMemoryEdit, m_parts.compressedSizeEdit }) {
        if (e)
            e->clear();
    }
}

// Resets the start item and the records only; the scenes and their nodes are left to
// reTree_ScreenAndWindow.
void MainWindow::clearTree()
{
    if (!m_tree)
        return;
    m_tree->setStartItem(false, english());
    m_tree->clearRecords();
}

// sceneIndex must be a valid position in the scene node table, as at() does not accept another. An
// item for which no node is made adds nothing to the item table.
void MainWindow::addControlNode(QGraphicsItem* item, int sceneIndex)
{
    if (QTreeWidgetItem* node
        = ProjectTree::addControlNode(item, m_parts.sceneTreeNodes.at(sceneIndex)))
        m_parts.itemTreeNodes.append(node);
}

// Expects exactly one colon: "3:Main" splits into "3" and "Main", and the scene named "Main" is
// sought while the number is ignored. Text with no colon or with two, or an unknown name, gives 0,
// which is also the index of the first scene.
int MainWindow::sceneIndexOfNodeText(const QString& text) const
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return 0;
    for (int i = 0; i < m_session->scenes().size(); ++i) {
        if (m_session->scenes().at(i) && m_session->scenes().at(i)->m_name == parts.at(1))
            return i;
    }
    return 0;
}

// ---- current scene -----------------------------------------------------------

QString MainWindow::updateWindowTitle(const QString& sceneName) const
{
    // Works on the title now shown, replacing what follows the first ".pnw" in either case.
    // "demo.pnw--Main" with the scene "Alarm" is cut to "demo" and becomes "demo.pnw--Alarm", so
    // repeated calls do not pile up names. A title without ".pnw" is kept whole and extended.
    const QString title = windowTitle();
    const int end = title.indexOf(QLatin1String(".pnw"), 0, Qt::CaseInsensitive);
    return (end < 0 ? title : title.left(end)) + QStringLiteral(".pnw--") + sceneName;
}

// Updates the control count without refreshing the tree copies, for a change of scene that leaves
// the tree as it is.
void MainWindow::refreshStatusFields()
{
    ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex());
    if (m_parts.controlCountEdit)
        m_parts.controlCountEdit->setText(
            QString::number(current ? current->topLevelItems().size() : 0));
}

// Refills the combo box and the tabs together, entry for entry, so that one index means the same
// scene in both. Other methods here rely on that when they carry an index from one to the other.
void MainWindow::rebuildScreenList()
{
    if (!m_parts.screenCombo || !m_parts.screenTabs || !m_tree)
        return;
    // Remembered before the refill and limited to the new list below.
    const int keep = m_editor->currentSceneIndex();
    // Clearing and filling would otherwise emit index changes for half-built lists.
    m_parts.screenCombo->blockSignals(true);
    m_parts.screenTabs->blockSignals(true);
    m_parts.screenCombo->clear();
    // removeTab only takes the page out and does not free it, hence the delete.
    while (m_parts.screenTabs->count() > 0) {
        QWidget* page = m_parts.screenTabs->widget(0);
        m_parts.screenTabs->removeTab(0);
        delete page;
    }
    QStringList listed;
    for (QTreeWidgetItem* parent : { m_tree->visibleScreens(), m_tree->visibleWindows(),
             m_tree->node(ProjectTree::Keyboards) }) {
        for (int i = 0; i < parent->childCount(); ++i) {
            const QString name = SceneListRules::namePart(parent->child(i)->text(0));
            // The first entry of a name wins. Combo box and tab are both skipped, so their indexes
            // stay equal.
            if (name.isEmpty() || listed.contains(name))
                continue;
            listed.append(name);
            m_parts.screenCombo->addItem(name);
            // The tabs serve only as a selector; the page is a blank label of one pixel because
            // the scene is shown in the main view.
            auto* page = new QLabel;
            page->setFixedSize(1, 1);
            m_parts.screenTabs->addTab(page, name);
        }
    }
    m_parts.screenCombo->blockSignals(false);
    m_parts.screenTabs->blockSignals(false);
    // The row is as high as its tabs, whatever the font: lower, it would
    // cut the names off; higher, it would show the empty pages.
    const int row = m_parts.screenTabs->tabBar()->sizeHint().height();
    // The height limit only grows here; a smaller tab row does not lower it again.
    if (m_parts.screenTabs->count() > 0 && row > m_parts.screenTabs->maximumHeight())
        m_parts.screenTabs->setMaximumHeight(row);
    // The scene list may have become shorter: with index 5 kept and 3 scenes left, the result is
    // 2. For an empty list the upper bound is raised from -1 to 0, so the range stays valid.
    m_editor->setCurrentSceneIndex(qBound(0, keep, qMax(0, int(m_session->scenes().size()) - 1)));
    ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex());
    // Searched by name because the entries run screens, windows, keyboards, which need not be the
    // order of the scene list.
    int entry = current
        ? m_parts.screenCombo->findText(current->m_name, Qt::MatchExactly | Qt::MatchCaseSensitive)
        : -1;
    if (entry < 0)
        entry = 0;
    // Signals are on again here, so a changed entry is announced in the normal way.
    m_parts.screenCombo->setCurrentIndex(entry);
    m_parts.screenTabs->setCurrentIndex(entry);
    // An unchanged entry emits nothing: the view follows the current scene here.
    if (current)
        showSceneInView(current);
    if (current)
        m_parts.projectTree->setCurrentItem(
            m_tree->findVisibleScene(SceneListRules::treeText(current->m_number, current->m_name)));
    refreshStatusFields();
}

// Makes the scene behind a selector entry current and brings tabs, view, tree, title and figures
// after it. A negative index, as Qt reports for an emptied combo box, is ignored.
void MainWindow::onScreenChange(int index)
{
    if (index < 0 || !m_parts.screenCombo)
        return;
    if (m_parts.stateCombo)
        m_parts.stateCombo->setCurrentIndex(-1);
    if (m_parts.screenTabs) {
        // Blocked so that moving the tab does not come back as a second screen change.
        m_parts.screenTabs->blockSignals(true);
        m_parts.screenTabs->setCurrentIndex(index);
        m_parts.screenTabs->blockSignals(false);
    }
    // By name; two m_session->scenes() never share one.
    const QString name = m_parts.screenCombo->itemText(index);
    // The entry's index cannot serve as the scene index, since the selector is grouped by kind and
    // leaves out repeated names.
    int sceneIndex = -1;
    for (int i = 0; sceneIndex < 0 && i < m_session->scenes().size(); ++i) {
        if (m_session->scenes().at(i) && m_session->scenes().at(i)->m_name == name)
            sceneIndex = i;
    }
    // A name with no scene leaves the current scene, the view and the title as they were.
    if (sceneIndex < 0)
        return;
    m_editor->setCurrentSceneIndex(sceneIndex);
    ZudDrawScene* current = m_session->scenes().at(sceneIndex);
    showSceneInView(current);
    if (m_tree)
        m_parts.projectTree->setCurrentItem(
            m_tree->findVisibleScene(SceneListRules::treeText(current->m_number, current->m_name)));
    // The new scene is shown from the scroll value 0 in both directions, not at the place left by
    // the former one.
    if (m_parts.mainView) {
        m_parts.mainView->horizontalScrollBar()->setValue(0);
        m_parts.mainView->verticalScrollBar()->setValue(0);
    }
    setWindowTitle(updateWindowTitle(current->m_name));
    refreshStatusFields();
    if (m_build)
        m_build->showSceneFigures(sceneIndex);
    if (m_tree)
        m_tree->restoreState();
}

// The combo box leads. Setting an index it already has would emit nothing, so in that case the
// change is carried out directly; this also lets a click on the present tab show its scene again.
void MainWindow::pTabScreenChange(int index)
{
    if (index < 0 || !m_parts.screenCombo)
        return;
    if (m_parts.screenCombo->currentIndex() != index)
        m_parts.screenCombo->setCurrentIndex(index);
    else
        onScreenChange(index);
}

namespace {

// The next scene from `from` in direction `step` that is not a keyboard, or
// `from` itself when there is none.
int nextScene(const QVector<ZudDrawScene*>& scenes, int from, int step)
{
    // Empty slots are skipped like keyboards. From 2 with step 1, where 3 is a keyboard and 4 a
    // screen, the result is 4; were 4 a keyboard too and the last scene, the loop would run out
    // and give back 2. The step must not be 0.
    for (int i = from + step; i >= 0 && i < scenes.size(); i += step) {
        if (scenes.at(i) && scenes.at(i)->m_sceneKind != SceneListRules::Keyboard)
            return i;
    }
    return from;
}

} // namespace

void MainWindow::OnSetTheNextScreen()
{
    // The size is tested before the subtraction and the at() below; at the last scene there is
    // nothing to go to, and the command does not wrap round to the first.
    if (m_session->scenes().isEmpty()
        || m_editor->currentSceneIndex() >= m_session->scenes().size() - 1)
        return;
    // When only keyboards follow, the index comes back unchanged and the same scene is shown
    // again.
    m_editor->setCurrentSceneIndex(
        nextScene(m_session->scenes(), m_editor->currentSceneIndex(), 1));
    ZudDrawScene* current = m_session->scenes().at(m_editor->currentSceneIndex());
    showSceneInView(current);
    // The stored project path stays as it is; only the title follows.
    setWindowTitle(updateWindowTitle(current->m_name));
}

void MainWindow::OnSetTheFrontScreen()
{
    // At index 0 the command stops instead of going round to the last scene.
    if (m_session->scenes().isEmpty() || m_editor->currentSceneIndex() <= 0)
        return;
    m_editor->setCurrentSceneIndex(
        nextScene(m_session->scenes(), m_editor->currentSceneIndex(), -1));
    ZudDrawScene* current = m_session->scenes().at(m_editor->currentSceneIndex());
    showSceneInView(current);
    setWindowTitle(updateWindowTitle(current->m_name));
}

namespace {

} // namespace

// Moves the screen of the tree's current node one place down (+1) or up
// (-1) among the screens: tree positions and list positions apart.
void MainWindow::moveScreen(MainWindow* w, int step)
{
    QTreeWidgetItem* node
        = w->parts().projectTree ? w->parts().projectTree->currentItem() : nullptr;
    if (!node || !w->tree())
        return;
    QTreeWidgetItem* parent = node->parent();
    // The node may be in the visible copy or in the master branch; a window, a keyboard or another
    // kind of node is not moved.
    if (parent != w->tree()->visibleScreens() && parent != w->tree()->node(ProjectTree::Screens))
        return;
    const int position = parent->indexOfChild(node);
    const int neighbourPosition = position + step;
    // The first screen cannot go up nor the last one down.
    if (position < 0 || neighbourPosition < 0 || neighbourPosition >= parent->childCount())
        return;
    const QString name = SceneListRules::namePart(node->text(0));
    const QString neighbour = SceneListRules::namePart(parent->child(neighbourPosition)->text(0));
    // The places in the scene list are found by name, because windows may lie between screens.
    // With the list A, W, B and W a window, moving A down gives a = 0 and b = 2, although the tree
    // positions are 0 and 1.
    int a = -1;
    int b = -1;
    for (int i = 0; i < w->session().scenes().size() && (a < 0 || b < 0); ++i) {
        if (a < 0 && w->session().scenes().at(i)->m_name == name)
            a = i;
        else if (b < 0 && w->session().scenes().at(i)->m_name == neighbour)
            b = i;
    }
    if (a < 0 || b < 0)
        return;
    // Held as a pointer, since the move below can change the index of the current scene.
    ZudDrawScene* current = w->sceneAt(w->editor().currentSceneIndex());
    // In that example the list becomes W, B, A: the screens swap order and the window keeps its
    // place relative to neither.
    w->session().scenes().move(a, b);
    // The node table is indexed like the scene list, so it has to make the same move or later
    // lookups by scene index would find the wrong node.
    w->m_parts.sceneTreeNodes.move(a, b);
    // The move is made on the master branch, with the position taken from the user's branch; this
    // needs both to hold the screens in the same order. takeChild hands over the node without
    // freeing it, and insertChild gives it back to the branch.
    QTreeWidgetItem* master = w->tree()->node(ProjectTree::Screens);
    QTreeWidgetItem* moved = master->takeChild(position);
    master->insertChild(neighbourPosition, moved);
    // The same scene stays current, wherever it went.
    const int index = w->session().scenes().indexOf(current);
    // Set before the rebuild, which reads this index to choose the entry and the scene to show.
    w->editor().setCurrentSceneIndex(index >= 0 ? index : 0);
    w->upDatetreeScreenItem();
    w->rebuildScreenList();
    // Looked up anew after the copies were refreshed, and selected after rebuildScreenList, which
    // puts the selection on the current scene. The moved screen thus stays selected, and the
    // command can be repeated to move it further.
    QTreeWidgetItem* visible = w->tree()->visibleScreens()->child(neighbourPosition);
    if (visible)
        w->parts().projectTree->setCurrentItem(visible);
    w->setProjectModified();
}

void MainWindow::newscreen_next()
{
    moveScreen(this, 1);
}

void MainWindow::newscreen_last()
{
    moveScreen(this, -1);
}
