// The project tree's clicks, double clicks and context menus, and the
// keyboard, start-screen, recipe and data-log entries behind them.
#include "app/buildcontroller.h"
#include "app/mainwindow.h"

#include "app/mainwindowproject.h"
#include "app/midifylogo.h"
#include "app/projecttreecontroller.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "controls/datadefs/datalogdialog.h"
#include "controls/datadefs/recipedialog.h"
#include "editor/addressradix.h"
#include "editor/datalogrules.h"
#include "editor/keyboardfile.h"
#include "editor/mygraphicsview.h"
#include "editor/projecttree.h"
#include "editor/recipecommand.h"
#include "editor/scenelistrules.h"
#include "editor/shapelibrary.h"
#include "editor/userkeyboard.h"
#include "editor/userkeyboardproperty.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "project/panelmodelinfo.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollBar>
#include <QTabWidget>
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

// The recipe and data log dialogs on a record of the open project.
// `changed`, when given, tells whether an accepted OK wrote the record.
bool editRecipe(MainWindow* w, RecipeRecord& recipe, int index, bool* changed = nullptr)
{
    RecipePropertyDialog dialog(w, &recipe, index, w->treeController()->definitionProject());
    const bool accepted = Prompter::execDialog(dialog) == QDialog::Accepted;
    if (changed)
        *changed = accepted && dialog.recordChanged();
    return accepted;
}

bool editDataLog(MainWindow* w, DataLogRecord& log, int index)
{
    HisdatalogPropertyDialog dialog(w, &log, index, w->treeController()->definitionProject());
    return Prompter::execDialog(dialog) == QDialog::Accepted;
}

// The project settings as the file stores them.
QByteArray settingsBytes(const ProjectSettings* settings)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    writeProjectSettings(out, settings);
    return bytes;
}

} // namespace

// Makes the scene of a scene entry current and shows it.
ZudDrawScene* MainWindow::selectEntryScene(MainWindow* w, const QString& text, bool tabs)
{
    w->editor().setCurrentSceneIndex(w->sceneIndexOfNodeText(text));
    ZudDrawScene* scene = w->sceneAt(w->editor().currentSceneIndex());
    if (!scene)
        return nullptr;
    w->showSceneInView(scene);
    const int entry = w->parts().screenCombo
        ? w->parts().screenCombo->findText(scene->m_name, Qt::MatchExactly | Qt::MatchCaseSensitive)
        : -1;
    if (w->parts().screenCombo) {
        w->parts().screenCombo->blockSignals(true);
        w->parts().screenCombo->setCurrentIndex(entry);
        w->parts().screenCombo->blockSignals(false);
    }
    if (tabs && w->parts().screenTabs) {
        w->parts().screenTabs->blockSignals(true);
        w->parts().screenTabs->setCurrentIndex(entry);
        w->parts().screenTabs->blockSignals(false);
    }
    return scene;
}

// ---- clicks ----------------------------------------------------------------------

void MainWindow::SlotItemClicked0(QTreeWidgetItem* node, int)
{
    if (!node || !m_tree || m_build->isCompiling()
        || QApplication::mouseButtons() != Qt::LeftButton)
        return;
    const ProjectTree::Node parent = m_tree->parentNode(node);
    if (parent == ProjectTree::Screens || parent == ProjectTree::Windows
        || parent == ProjectTree::Keyboards)
        selectEntryScene(this, node->text(0), true);
}

void MainWindow::treeItemLDclick0(QTreeWidgetItem* node, int)
{
    if (!m_treeController)
        return;
    m_treeController->doubleClicked(node);
}

void MainWindow::showTreeMenu(const QPoint& pos)
{
    QTreeWidgetItem* node = m_parts.projectTree ? m_parts.projectTree->itemAt(pos) : nullptr;
    if (!node || !node->parent() || !m_treeController || !m_session->isOpen())
        return;
    m_parts.projectTree->setCurrentItem(node);
    m_treeController->showMenu(node, m_parts.projectTree->viewport()->mapToGlobal(pos));
}

void MainWindow::onTreeRequest(int request, QTreeWidgetItem* node, int position)
{
    using R = ProjectTreeController::Request;
    switch (R(request)) {
    case R::OpenEntry: {
        const ProjectTree::Node parent = m_tree->parentNode(node);
        if (ZudDrawScene* scene = selectEntryScene(this, node->text(0), true)) {
            setWindowTitle(updateWindowTitle(scene->m_name));
            showSceneInView(scene);
            if (parent == ProjectTree::Screens && m_parts.mainView) {
                m_parts.mainView->horizontalScrollBar()->setValue(0);
                m_parts.mainView->verticalScrollBar()->setValue(0);
            }
        }
        return;
    }
    case R::SelectEntry:
        if (ZudDrawScene* scene = selectEntryScene(this, node->text(0), false))
            setWindowTitle(updateWindowTitle(scene->m_name));
        return;
    case R::ShowStartScreen: {
        ZudDrawScene* logo = m_session->logoScene();
        if (!m_session->settings() || m_session->settings()->startImages.isEmpty() || !logo) {
            Prompter::warning(this,
                pick("The startup screen is abnormal. Please reset the startup screen!",
                    "启动画面异常,请重新设置启动画面!"));
            return;
        }
        showSceneInView(logo);
        return;
    }
    case R::NewScreen:
        tree_newscreen();
        return;
    case R::OpenScreen:
        newscreen_open();
        return;
    case R::DeleteScreen:
        newscreen_delete();
        return;
    case R::ScreenProperty:
        newscreen_property();
        return;
    case R::CopyScreen:
        newscreen_copy();
        return;
    case R::LastScreen:
        newscreen_last();
        return;
    case R::NextScreen:
        newscreen_next();
        return;
    case R::NewWindow:
        tree_newWindow();
        return;
    case R::OpenWindow:
        newswindow_open();
        return;
    case R::DeleteWindow:
        newswindow_delete();
        return;
    case R::WindowProperty:
        newswindow_property();
        return;
    case R::CopyWindow:
        newswindow_copy();
        return;
    case R::ImportKeyboards:
        tree_ImportKeyb();
        return;
    case R::ExportKeyboards:
        tree_EmportKeyb();
        return;
    case R::OpenKeyboard:
        treeKeyboard_open();
        return;
    case R::DeleteKeyboard:
        tree_deleteuserKeyboard();
        return;
    case R::KeyboardProperty:
        treeKeyboard_property();
        return;
    case R::StartScreen:
        tree_modifylogoscreen();
        return;
    case R::NewRecipe:
        handleCreateRecipe();
        return;
    case R::OpenRecipe:
        m_openIndex = position;
        tree_openrecipe();
        return;
    case R::DeleteRecipe:
        m_openIndex = position;
        tree_deleterecipe();
        return;
    case R::NewDataLog:
        handleCreateHisdatalog();
        return;
    case R::OpenDataLog:
        m_openIndex = position;
        tree_openhisdata();
        return;
    case R::DeleteDataLog:
        m_openIndex = position;
        tree_deletehisdata();
        return;
    case R::AddAlarm:
        tree_digitAlarm();
        return;
    }
}

// ---- keyboards ----------------------------------------------------------------------

void MainWindow::tree_EmportKeyb()
{
    const QString file
        = QDir(SceneListController::keyboardFolder()).filePath(QStringLiteral("KeyBoardFile.dat"));
    QString error;
    if (!m_sceneList->exportKeyboards(file, &error)) {
        Prompter::warning(
            this, tr("KeyBoardFile.dat打开失败") + "\n" + error, tr("导出自定义键盘"));
        return;
    }
    Prompter::information(this, tr("导出成功"), tr("导出自定义键盘"));
}

void MainWindow::tree_ImportKeyb()
{
    UserKeyboard window(m_sceneList->keyboardImportProject(),
        { SceneListController::keyboardFolder(),
            AppPaths::programFile(QStringLiteral("KeyBoardFile")) },
        this);
    if (Prompter::execDialog(window) != QDialog::Accepted)
        return;
    m_sceneList->addKeyboards(window.takeKeyboards());
    setProjectModified();
}

void MainWindow::treeKeyboard_open()
{
    setProjectModified();
    newscreen_open();
}

void MainWindow::treeKeyboard_property()
{
    if (ZudDrawScene* scene = sceneAt(m_editor->currentSceneIndex()))
        setWindowTitle(updateWindowTitle(scene->m_name));
    const int index = m_editor->currentSceneIndex();
    ZudDrawScene* keyboard = sceneAt(index);
    if (!keyboard || keyboard->m_sceneKind != SceneListRules::Keyboard)
        return;
    const QString oldName = keyboard->m_name;
    const QSizeF oldSize = keyboard->sceneRect().size();
    UserKeyboardProperty dialog(
        keyboard, m_session->scenes(), m_parts.sceneTreeNodes.at(index), this);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    // A new size scales the keys, which no undo takes back: the steps before
    // hold them where they were.
    const bool rescaled = keyboard->sceneRect().size() != oldSize;
    if (m_sceneList->renameScreenReferences(oldName, *keyboard) || rescaled)
        m_editor->endUndoHistory();
    rebuildScreenList();
    setProjectModified();
}

void MainWindow::tree_deleteuserKeyboard()
{
    m_sceneList->deleteCurrentKeyboard();
}

void MainWindow::tree_newuserkeyboard()
{
    tree_ImportKeyb();
}

// ---- start screen -----------------------------------------------------------------

void MainWindow::tree_modifylogoscreen()
{
    if (!m_session->settings())
        return;
    emit ModifyLogoScreenDlg();
    const bool on
        = m_session->settings()->nStartMode != 0 && !m_session->settings()->startImages.isEmpty();
    m_parts.logoDialog->setWindowTitle(on
            ? tr(english() ? "Modify/Delete start screen" : "修改/删除启动画面")
            : tr(english() ? "Add start screen" : "添加启动画面"));
    const QByteArray before = settingsBytes(m_session->settings());
    if (Prompter::execDialog(*m_parts.logoDialog) != QDialog::Accepted)
        return;
    ProjectSession& doc = *m_session;
    // An OK that changed none of the start settings leaves the start screen
    // as the user set it up, unless it is missing or left over.
    if (settingsBytes(m_session->settings()) == before && on == (doc.logoScene() != nullptr))
        return;
    setProjectModified();
    if (m_session->settings()->nStartMode != 0 && !m_session->settings()->sStartPicture.isEmpty()) {
        // The start screen the user set up stays as it is, with what was drawn
        // on it; it follows only the start picture. A missing one is made.
        ZudDrawScene* logo = doc.logoScene();
        if (!logo) {
            logo = ProjectCommands::makeLogoScene(*this);
            if (!logo) {
                Prompter::warning(this,
                    pick("The panel model is unknown: no start screen can be made.",
                        "未知的HMI型号：无法新建启动画面。"));
                return;
            }
        }
        logo->m_backPictureSource = 4;
        logo->m_backPicture = m_session->settings()->sStartPicture;
        m_tree->setStartItem(true, english());
        showSceneInView(logo);
        if (m_parts.mainView) {
            m_parts.mainView->setDragMode(QGraphicsView::RubberBandDrag);
            m_parts.mainView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    } else {
        m_tree->setStartItem(false, english());
        if (m_parts.mainView && m_parts.mainView->scene() == doc.logoScene())
            m_parts.mainView->setScene(nullptr);
        doc.setLogoScene(nullptr);
        if (ZudDrawScene* current = sceneAt(m_editor->currentSceneIndex()))
            showSceneInView(current);
        setProjectModified();
    }
}

// ---- recipes, data logs, alarms ---------------------------------------------------

void MainWindow::recipeLimitMessage()
{
    Prompter::warning(this,
        tr(english() ? "Has reached its maximum number formula, please delete after another"
                     : "已经达到最大配方数量，请删除后再新建。"));
}

void MainWindow::handleCreateRecipe()
{
    if (!m_session->isOpen() || !m_session->systemParameters())
        return;
    if (!m_session->systemParameters()->recipes.isEmpty()) {
        recipeLimitMessage();
        return;
    }
    RecipeRecord recipe;
    if (editRecipe(this, recipe, -1)) {
        m_session->systemParameters()->recipes.append(recipe);
        QTreeWidgetItem* recipes = m_tree->node(ProjectTree::Recipes);
        auto* node = new QTreeWidgetItem(QStringList(recipe.sRecipeName));
        node->setIcon(0, recipes->icon(0));
        recipes->addChild(node);
        setProjectModified();
    }
}

void MainWindow::tree_openrecipe()
{
    const int i = m_openIndex;
    if (!m_session->systemParameters() || i < 0
        || i >= m_session->systemParameters()->recipes.size())
        return;
    bool changed = false;
    // An OK with nothing edited leaves the recipe, and the recipe displays
    // drawn from it, as they were.
    if (!editRecipe(this, m_session->systemParameters()->recipes[i], i, &changed) || !changed)
        return;
    QTreeWidgetItem* recipes = m_tree->node(ProjectTree::Recipes);
    if (i < recipes->childCount())
        recipes->child(i)->setText(0, m_session->systemParameters()->recipes.at(i).sRecipeName);
    scan_ControlData(1);
    setProjectModified();
}

void MainWindow::tree_deleterecipe()
{
    const int i = m_openIndex;
    QTreeWidgetItem* recipes = m_tree->node(ProjectTree::Recipes);
    if (!m_session->systemParameters() || i < 0
        || i >= m_session->systemParameters()->recipes.size())
        return;
    if (i < recipes->childCount())
        delete recipes->takeChild(i);
    RecipeRecord removed = m_session->systemParameters()->recipes.takeAt(i);
    setProjectModified();
    m_editor->undoStack()->push(new DeleteRecipeCommand(
        m_session->systemParameters()->recipes, recipes, i, std::move(removed),
        [this] { setProjectModified(); }, [this] { recipeLimitMessage(); }));
}

void MainWindow::tree_recipe()
{
    handleCreateRecipe();
}

void MainWindow::handleCreateHisdatalog()
{
    if (!m_session->isOpen() || !m_session->systemParameters())
        return;
    if (!m_session->systemParameters()->dataLogs.isEmpty()) {
        Prompter::warning(this,
            tr(english() ? "No more data logs can be added; please delete one before adding another"
                         : "已经达到最大数据采集数量，请删除后再新建。"));
        return;
    }
    DataLogRecord log;
    DataLogItem item;
    item.sAddrName = QStringLiteral("data_0");
    log.items.append(item);
    if (editDataLog(this, log, -1)) {
        m_session->systemParameters()->dataLogs.append(log);
        QTreeWidgetItem* logs = m_tree->node(ProjectTree::DataCollection);
        auto* node = new QTreeWidgetItem(QStringList(log.sHisdatalogName));
        node->setIcon(0, logs->icon(0));
        logs->addChild(node);
        setProjectModified();
    }
}

void MainWindow::tree_addhisdatalogger()
{
    handleCreateHisdatalog();
}

void MainWindow::AddHisDataMenu()
{
    handleCreateHisdatalog();
}

void MainWindow::tree_openhisdata()
{
    const int i = m_openIndex;
    if (!m_session->systemParameters() || i < 0
        || i >= m_session->systemParameters()->dataLogs.size())
        return;
    const DataLogRecord before = m_session->systemParameters()->dataLogs.at(i);
    if (!editDataLog(this, m_session->systemParameters()->dataLogs[i], i))
        return;
    DataLogRules::followEdit(
        m_session->scenes(), before, m_session->systemParameters()->dataLogs.at(i));
    QTreeWidgetItem* logs = m_tree->node(ProjectTree::DataCollection);
    if (i < logs->childCount())
        logs->child(i)->setText(0, m_session->systemParameters()->dataLogs.at(i).sHisdatalogName);
    scan_ControlData(0);
    setProjectModified();
}

void MainWindow::tree_deletehisdata()
{
    const int i = m_openIndex;
    QTreeWidgetItem* logs = m_tree->node(ProjectTree::DataCollection);
    if (!m_session->systemParameters() || i < 0
        || i >= m_session->systemParameters()->dataLogs.size())
        return;
    if (i < logs->childCount())
        delete logs->takeChild(i);
    m_session->systemParameters()->dataLogs.removeAt(i);
    setProjectModified();
}

void MainWindow::tree_digitAlarm()
{
    if (m_treeController)
        m_treeController->openNodeDialog(ProjectTree::BitAlarms);
}

void MainWindow::handleCondAlarm()
{
    if (m_treeController)
        m_treeController->openNodeDialog(ProjectTree::ConditionAlarms);
}

void MainWindow::digitAlarm_open()
{
    tree_digitAlarm();
}

void MainWindow::showNumDlg_ScreenAndWindow(QString, QTreeWidgetItem* node)
{
    if (!node || !m_tree)
        return;
    const ProjectTree::Node parent = m_tree->parentNode(node);
    if (parent != ProjectTree::Screens && parent != ProjectTree::Windows)
        return;
    selectEntryScene(this, node->text(0), true);
    parent == ProjectTree::Windows ? newswindow_property() : newscreen_property();
}

// ---- shape library -----------------------------------------------------------------

void MainWindow::loadShapeLibrary()
{
    if (!m_parts.libraryScenes.isEmpty())
        return;
    loadShapeLibraryFrom(AppPaths::programFile(QStringLiteral("android_new.sk")));
}

bool MainWindow::loadShapeLibraryFrom(const QString& path)
{
    if (!m_parts.libraryScenes.isEmpty())
        return false;
    QFile file(path);
    constexpr qint64 kMaxFile = 64 * 1024 * 1024;
    if (file.size() > kMaxFile || !file.open(QIODevice::ReadOnly))
        return false;
    QVector<ZudDrawScene*> loaded;
    QString error;
    if (!ShapeLibrary::decode(file.readAll(), &loaded, &error)) {
        qWarning("Shape library %s not loaded: %s", qPrintable(path), qPrintable(error));
        return false;
    }
    m_parts.libraryScenes = loaded;
    return true;
}

// ---- control data scan -------------------------------------------------------------

void MainWindow::scan_ControlData(int mode)
{
    // The controls as the compile takes them: one in a group made by the
    // Group command is compiled as the control it is, so it follows too.
    for (ZudDrawScene* scene : std::as_const(m_session->scenes())) {
        if (!scene)
            continue;
        for (QGraphicsItem* item : scene->compileItems()) {
            const ControlKind* kind
                = item->type() == ItemIds::GroupType ? ControlKinds::of(item) : nullptr;
            if (kind && kind->refreshProjectData)
                kind->refreshProjectData(item, mode);
        }
    }
}
