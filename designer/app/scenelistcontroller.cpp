/*
 * Carries out the commands that add, edit, copy and delete screens and pop-up windows, and
 * imports, exports and deletes custom keyboards. A command runs its dialog, reads the returned
 * form, changes the session's scene list and the tree, then refreshes the shell. Scene list,
 * current index and node table are tied together by position, so a scene joins the list before its
 * node is made, and the current index is set before finishAddition() reads it. Added, copied and
 * deleted screens and windows go on the undo stack with this object as the commands' host;
 * property edits and keyboard changes push no command.
 */
#include "app/scenelistcontroller.h"

#include "app/editorcontroller.h"
#include "app/scenedialogs.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "document/projectsession.h"
#include "editor/createpreconditions.h"
#include "editor/keyboardfile.h"
#include "editor/projecttree.h"
#include "editor/scenecommands.h"
#include "editor/scenecopy.h"
#include "editor/sceneproperties.h"
#include "editor/screenrescale.h"
#include "editor/zuddrawscene.h"
#include "macros/scriptrecord.h"
#include "project/panelmodelinfo.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <QUndoStack>
#include <algorithm>

// ---- the shell's defaults ------------------------------------------------------

QTreeWidgetItem* SceneListShell::masterNode(int)
{
    // Without a tree there is no master node; addSceneNode() and the keyboard functions test for
    // null and go on without nodes.
    return nullptr;
}

void SceneListShell::connectScene(ZudDrawScene*) { }

void SceneListShell::showNewScene(ZudDrawScene*) { }

void SceneListShell::showScene(ZudDrawScene*) { }

void SceneListShell::sceneLeft(ZudDrawScene*) { }

void SceneListShell::sceneListChanged(bool, const QString&) { }

namespace {

using UiLanguage::pick;

} // namespace

// The session and the editor are held by reference and must outlive this object. The shell may be
// null.
SceneListController::SceneListController(
    ProjectSession& session, EditorController& editor, SceneListShell* shell, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_editor(editor)
    , m_shell(shell)
{
}

SceneListShell& SceneListController::shell() const
{
    // Stands in when no shell was given, so callers use the result without testing m_shell. One
    // instance is shared by every controller that has no shell.
    static SceneListShell none;
    return m_shell ? *m_shell : none;
}

// ---- rules -----------------------------------------------------------------------

bool SceneListController::sceneLimitReached()
{
    // The test is on the count before an addition. A true result means the user has already been
    // told, so callers just return.
    if (!SceneListRules::atLimit(m_session.scenes().size()))
        return false;
    PromptRequest r;
    r.title = pick("Prompt", "提示");
    r.text = SceneListRules::sceneLimitMessage(bEnglishUi != 0);
    Prompter::ask(shell().dialogParent(), r);
    return true;
}

bool SceneListController::checkNameUnique(const QString& name)
{
    // True means the name is taken and the warning has been shown; false lets the caller go on.
    // The comparison is with the names of the whole scene list, whatever kind the scenes are.
    if (!SceneListRules::allNames(m_session.scenes()).contains(name))
        return false;
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = pick("Name already exists, please re-enter", "名字已经存在，请重新输入");
    r.buttonTexts.insert(QMessageBox::Ok, pick("OK", "确定"));
    Prompter::ask(shell().dialogParent(), r);
    return true;
}

// ---- screens and windows -----------------------------------------------------------

ZudDrawScene* SceneListController::newScene(int orientation, int width, int height)
{
    auto* scene = new ZudDrawScene;
    // Appending comes first, and callers rely on the new scene being the last one in the list. The
    // scene is not yet named or numbered when the shell connects and shows it; callers write those
    // afterwards.
    m_session.scenes().append(scene);
    // Orientation 1 swaps the sides: 800 by 480 becomes a rectangle 480 wide and 800 high. A value
    // other than 0 or 1 leaves the scene's initial rectangle as it is.
    if (orientation == 0)
        scene->setSceneRect(0, 0, width, height);
    else if (orientation == 1)
        scene->setSceneRect(0, 0, height, width);
    shell().connectScene(scene);
    shell().showNewScene(scene);
    return scene;
}

ZudDrawScene* SceneListController::newScreenForPanel()
{
    const QString model = m_session.settings() ? m_session.settings()->sPanelModel : QString();
    const auto& models = ZUDModelProvide::models()->modelMap();
    // An unknown model yields a default QSizeF, which counts as empty, so the one isEmpty() test
    // below covers both a missing model and an unusable pixel text.
    const QSizeF size = models.contains(model)
        ? SceneListRules::pixelsSize(models.value(model).pixelsText())
        : QSizeF();
    if (size.isEmpty()) {
        // Without a known model there is no screen size to make a screen of.
        Prompter::warning(shell().dialogParent(),
            pick("The panel model %1 is unknown: no screen can be made.",
                "未知的HMI型号 %1：无法新建画面。")
                .arg(model));
        return nullptr;
    }
    // The project's orientation decides unless the system parameters have bSetScreen on; then the
    // direction held in m_direction wins.
    int direction = m_session.settings()->nOrientation;
    if (m_session.systemParameters() && m_session.systemParameters()->bSetScreen)
        direction = m_direction;
    // Directions 2 and 4 are the turned ones. For a panel of 800 by 480, direction 2 gives 480 by
    // 800, while 1 and 3 keep 800 by 480.
    const int orientation = direction == 2 || direction == 4 ? 1 : 0;
    return newScene(orientation, int(size.width()), int(size.height()));
}

ZudDrawScene* SceneListController::newWindowScene(int width, int height)
{
    // A vertical project swaps the two sides here. Callers that need the exact size they asked for
    // set the scene rectangle again afterwards, as addWindow() and copyScene() do.
    const bool vertical = m_session.info() && m_session.info()->isVertical();
    return newScene(vertical ? 1 : 0, width, height);
}

// Makes the rest of the project follow a renamed scene. Call it once the new name and number are
// in the scene, with the old name saved beforehand. A true result means that other scenes'
// references were rewritten, and the property editors then end the undo history.
bool SceneListController::renameScreenReferences(
    const QString& oldName, const ZudDrawScene& renamed)
{
    QVector<ZudDrawScene*>& scenes = m_session.scenes();
    const QString& newName = renamed.m_name;
    bool rewritten = false;
    if (renamed.m_sceneKind == SceneListRules::Keyboard) {
        // Keyboard targets are rewritten to the tree text, which holds number and name. This
        // branch therefore runs without comparing names, as a new number alone changes that text.
        rewritten = !SceneListRules::renameKeyboardTargets(
            scenes, oldName, SceneListRules::treeText(renamed.m_number, newName))
                         .isEmpty();
    } else if (oldName != newName) {
        rewritten = !SceneListRules::renameReferences(scenes, oldName, newName).isEmpty();
        // The call stands to the left of the "or" on purpose: with rewritten first, a true value
        // from the line above would skip renameTargets() altogether.
        rewritten = !SceneListRules::renameTargets(scenes, oldName, newName).isEmpty() || rewritten;
    }
    // Runs even when the name is unchanged, because it also passes on the number. What it changes
    // does not count towards the result.
    SceneListRules::renamePlaces(
        scenes, m_session.systemParameters(), oldName, newName, renamed.m_number);
    return rewritten;
}

void SceneListController::deleteCurrent(bool window)
{
    const int index = m_editor.currentSceneIndex();
    // The refusal is asked for before the confirmation, so the user is not asked to confirm a
    // deletion that cannot happen. An empty text means the removal may go ahead.
    const QString refusal = SceneListEdit::removalRefusal(*this, index, window);
    if (!refusal.isEmpty()) {
        PromptRequest r;
        r.title = pick("refer", "提示");
        r.text = refusal;
        r.buttonTexts.insert(QMessageBox::Ok, pick("Yes", "是"));
        Prompter::ask(shell().dialogParent(), r);
        return;
    }
    PromptRequest ask;
    ask.icon = QMessageBox::Information;
    ask.text = window ? pick("Is delete the select window?", "是否删除所选窗口?")
                      : pick("Whether delete choose screen?", "是否删除所选画面？");
    ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    ask.buttonTexts.insert(QMessageBox::Ok, window ? pick("OK", "确定") : pick("Yes", "是"));
    ask.buttonTexts.insert(QMessageBox::Cancel, pick("No", "否"));
    if (Prompter::ask(shell().dialogParent(), ask) != QMessageBox::Ok)
        return;
    setModified();
    // The removal is carried out here, before the command exists; the command receives its record
    // by move. QUndoStack::push() calls redo() at once, so the command's first redo() runs after
    // the removal was already made.
    SceneRemoval removal = SceneListEdit::remove(*this, index, window);
    if (window)
        m_editor.undoStack()->push(new DeleteWindowCommand(*this, std::move(removal)));
    else
        m_editor.undoStack()->push(new DeleteSceneCommand(*this, std::move(removal)));
}

// Keeps the session's picture references in step with a scene's background. Call it after the form
// is written, with the source and name from before. Source 0 is the project library, the one
// source that is counted. Going from library picture "a" to a gallery picture releases "a" and
// adds nothing; going from "a" to "b" releases "a" and adds "b".
void SceneListController::followBackgroundUse(
    int oldSource, const QString& oldName, const ZudDrawScene* scene)
{
    const bool had = oldSource == 0 && !oldName.isEmpty();
    const bool has = scene->m_backPictureSource == 0 && !scene->m_backPicture.isEmpty();
    if (had && has && oldName == scene->m_backPicture)
        return;
    if (had)
        m_session.releasePictureReference(oldName);
    if (has)
        m_session.addPictureReference(scene->m_backPicture);
}

// ---- the tree's screen and window commands ----------------------------------------

QSizeF SceneListController::panelSize() const
{
    // The result is empty when there are no settings to name a known model; editScreenProperties()
    // tests for that before it changes the scene.
    const QString model = m_session.settings() ? m_session.settings()->sPanelModel : QString();
    const auto& models = ZUDModelProvide::models()->modelMap();
    return models.contains(model) ? SceneListRules::pixelsSize(models.value(model).pixelsText())
                                  : QSizeF();
}

QTreeWidgetItem* SceneListController::addSceneNode(ZudDrawScene* scene, int sceneKind)
{
    QTreeWidgetItem* master = shell().masterNode(sceneKind);
    if (!master)
        return nullptr;
    auto* node = new QTreeWidgetItem(
        QStringList(SceneListRules::treeText(scene->m_number, scene->m_name)));
    master->addChild(node);
    // The table is keyed by the scene's position in the list, so the scene must have been appended
    // already; otherwise indexOf() gives -1 as the key.
    nodeTable()[int(m_session.scenes().indexOf(scene))] = node;
    return node;
}

void SceneListController::renameSceneNode(const ZudDrawScene* scene)
{
    // A scene without a node is passed over, but the tree state is still kept.
    if (QTreeWidgetItem* node = nodeTable().at(int(m_session.scenes().indexOf(scene))))
        node->setText(0, SceneListRules::treeText(scene->m_number, scene->m_name));
    shell().keepTreeState();
}

void SceneListController::finishAddition(bool window)
{
    // Works on the current scene, not on an argument, so each caller has to make the new scene
    // current first. With no current scene the list is just refreshed and nothing can be undone.
    ZudDrawScene* scene = m_editor.sceneAt(m_editor.currentSceneIndex());
    if (!scene) {
        shell().listChanged();
        return;
    }
    shell().sceneListChanged(window, scene->m_name);
    if (window)
        m_editor.undoStack()->push(new AddWindowCommand(*this, scene));
    else
        m_editor.undoStack()->push(new AddSceneCommand(*this, scene));
}

void SceneListController::addScreen()
{
    QTreeCtrlNewScreenDlg* dialog = shell().sceneDialogs().screen;
    // The limit is tested last because that test shows a message; without an open project or a
    // dialog the command ends silently.
    if (!m_session.isOpen() || !dialog || sceneLimitReached())
        return;
    shell().prepareDialog(SceneListShell::NewScreen);
    dialog->setWindowTitle(pick("New Screen", "新建画面"));
    if (Prompter::execDialog(*dialog) != QDialog::Accepted)
        return;
    const SceneForm form = dialog->form();
    // Has to come before newScreenForPanel(), which takes the direction from m_direction when
    // bSetScreen is on.
    setScreenDirection(form.direction);
    ZudDrawScene* scene = newScreenForPanel();
    if (!scene)
        return;
    setModified();
    m_editor.setCurrentSceneIndex(int(m_session.scenes().size()) - 1);
    writeScreenForm(scene, form);
    // Source 3 with an empty name says that there was no library picture before, so nothing is
    // released and at most the form's picture is added.
    followBackgroundUse(3, QString(), scene);
    addSceneNode(scene, SceneListRules::Screen);
    shell().showTitle(scene->m_name);
    finishAddition(false);
}

void SceneListController::addWindow()
{
    QNewWindowDlg* dialog = shell().sceneDialogs().window;
    if (!m_session.isOpen() || !dialog || sceneLimitReached())
        return;
    shell().prepareDialog(SceneListShell::NewWindow);
    if (Prompter::execDialog(*dialog) != QDialog::Accepted)
        return;
    const SceneForm form = dialog->form();
    ZudDrawScene* scene = newWindowScene(form.size.width(), form.size.height());
    setModified();
    m_editor.setCurrentSceneIndex(int(m_session.scenes().size()) - 1);
    writeWindowForm(scene, form);
    followBackgroundUse(3, QString(), scene);
    // A new window is never turned.
    scene->setSceneRect(0, 0, form.size.width(), form.size.height());
    addSceneNode(scene, SceneListRules::Window);
    shell().showTitle(scene->m_name);
    finishAddition(true);
}

void SceneListController::editScreenProperties()
{
    ZudDrawScene* scene = m_editor.sceneAt(m_editor.currentSceneIndex());
    QTreeCtrlNewScreenDlg* dialog = shell().sceneDialogs().screen;
    if (!scene || !dialog)
        return;
    shell().showTitle(scene->m_name);
    shell().prepareDialog(SceneListShell::ScreenProperties);
    if (Prompter::execDialog(*dialog) == QDialog::Accepted) {
        const SceneForm form = dialog->form();
        setScreenDirection(form.direction);
        // The direction the panel size is measured against: the form's own when bSetScreen is on,
        // otherwise the project's orientation, or 1 without settings.
        const int reference
            = m_session.systemParameters() && m_session.systemParameters()->bSetScreen
            ? form.direction
            : (m_session.settings() ? m_session.settings()->nOrientation : 1);
        const QSizeF panel = panelSize();
        if (!panel.isEmpty()) {
            setModified();
            const QString oldName = scene->m_name;
            const QSizeF target = SceneListRules::directionSize(form.direction, reference, panel);
            bool rewritten = false;
            if (!target.isEmpty()) {
                // The factors compare the old rectangle with the target, so they are taken before
                // setSceneRect() replaces it.
                const QPointF f = SceneListRules::rescaleFactors(scene->m_sceneRect.size(), target);
                scene->setSceneRect(0, 0, target.width(), target.height());
                ScreenRescale::rescaleItems(scene, f, target);
                // QPointF compares with a tolerance, so a rounding difference does not count as a
                // rescale. A real one moves the items outside the undo stack, and the history is
                // ended further down.
                rewritten = f != QPointF(1.0, 1.0);
            }
            // Source and name are saved before writeScreenForm() overwrites them;
            // followBackgroundUse() needs both to release the former picture.
            const int oldSource = scene->m_backPictureSource;
            const QString oldPicture = scene->m_backPicture;
            writeScreenForm(scene, form);
            // The rename stands first so that it runs even if the items were rescaled; the other
            // way round, a true rewritten would skip it and leave references to the old name.
            if (renameScreenReferences(oldName, *scene) || rewritten)
                m_editor.endUndoHistory();
            followBackgroundUse(oldSource, oldPicture, scene);
            renameSceneNode(scene);
        } else {
            Prompter::warning(shell().dialogParent(),
                pick("The panel model is unknown: the screen keeps its properties.",
                    "未知的HMI型号：画面属性未改变。"));
        }
    }
    // Reached after a cancel and after the unknown-model warning too, so the list is refreshed in
    // each of these cases.
    shell().listChanged();
}

void SceneListController::editWindowProperties()
{
    ZudDrawScene* scene = m_editor.sceneAt(m_editor.currentSceneIndex());
    QNewWindowDlg* dialog = shell().sceneDialogs().window;
    if (!scene || !dialog)
        return;
    shell().showTitle(scene->m_name);
    shell().prepareDialog(SceneListShell::WindowProperties);
    if (Prompter::execDialog(*dialog) == QDialog::Accepted) {
        const SceneForm form = dialog->form();
        const QString oldName = scene->m_name;
        setModified();
        // Only the rectangle takes the new size; unlike a screen whose direction changes, a
        // window's items are not rescaled here.
        scene->setSceneRect(0, 0, form.size.width(), form.size.height());
        const int oldSource = scene->m_backPictureSource;
        const QString oldPicture = scene->m_backPicture;
        writeWindowForm(scene, form);
        // The history ends only if references were rewritten; a change of size or background alone
        // leaves earlier commands in place.
        if (renameScreenReferences(oldName, *scene))
            m_editor.endUndoHistory();
        followBackgroundUse(oldSource, oldPicture, scene);
        renameSceneNode(scene);
    }
    shell().listChanged();
}

void SceneListController::copyCurrentScreen()
{
    ZudDrawScene* source = m_editor.sceneAt(m_editor.currentSceneIndex());
    QCopyScreenDlg* dialog = shell().sceneDialogs().copyScreen;
    // The limit message can appear only when there is a scene to copy and a dialog to show. The
    // recipe table check comes last and looks at the source's top-level items.
    if (!source || !dialog || sceneLimitReached()
        || !CreatePreconditions::copiesNoRecipeTable(source->topLevelItems()))
        return;
    dialog->lineEdit->clear();
    if (Prompter::execDialog(*dialog) != QDialog::Accepted)
        return;
    // The screen copy makes a screen, whatever the current scene is.
    copyScene(source, false, dialog->lineEdit->text());
}

void SceneListController::copyCurrentWindow()
{
    ZudDrawScene* source = m_editor.sceneAt(m_editor.currentSceneIndex());
    const SceneListShell::Dialogs dialogs = shell().sceneDialogs();
    if (!source || !dialogs.copyWindow || sceneLimitReached()
        || !CreatePreconditions::copiesNoRecipeTable(source->topLevelItems()))
        return;
    dialogs.copyWindow->lineEdit->clear();
    if (Prompter::execDialog(*dialogs.copyWindow) != QDialog::Accepted)
        return;
    // The window dialog offers the copy's size next time.
    if (dialogs.window) {
        dialogs.window->spinBox_w->setValue(int(source->m_sceneRect.width()));
        dialogs.window->spinBox_h->setValue(int(source->m_sceneRect.height()));
    }
    copyScene(source, true, dialogs.copyWindow->lineEdit->text());
}

void SceneListController::copyScene(ZudDrawScene* source, bool window, const QString& name)
{
    // Numbered before the copy joins the list.
    const QString number = SceneListRules::numberText(
        SceneListRules::proposeNumber(SceneListRules::screenAndWindowNumbers(m_session.scenes())));
    // Only the screen branch can yield null, when the panel model is unknown; the warning has then
    // been shown and the list is unchanged.
    ZudDrawScene* copy = window
        ? newWindowScene(int(source->m_sceneRect.width()), int(source->m_sceneRect.height()))
        : newScreenForPanel();
    if (!copy)
        return;
    setModified();
    // A copy has its source's rectangle (a screen's fits the direction it
    // copies); a window copied as a screen keeps the panel's size.
    if (window || source->m_sceneKind == SceneListRules::Screen)
        copy->setSceneRect(source->m_sceneRect);
    if (window)
        copyWindowSettings(*source, copy);
    else
        copyScreenSettings(*source, copy);
    // Name and number are set after the settings are copied, so the copy ends up with its own
    // whatever the settings carry over.
    copy->m_name = name;
    copy->m_number = number;
    m_editor.setCurrentSceneIndex(int(m_session.scenes().indexOf(copy)));
    QTreeWidgetItem* node
        = addSceneNode(copy, window ? SceneListRules::Window : SceneListRules::Screen);
    QList<QTreeWidgetItem*>* controlNodes = shell().controlNodes();
    // Runs for the copied items: each gets a tree node under the copy's node, and a node that was
    // really made is also entered in the shell's list, if there is one.
    SceneCopy::copyItems(source, copy, [node, controlNodes](QGraphicsItem* item) {
        QTreeWidgetItem* n = ProjectTree::addControlNode(item, node);
        if (n && controlNodes)
            controlNodes->append(n);
    });
    shell().showScene(copy);
    copy->clearSelection();
    shell().showTitle(copy->m_name);
    finishAddition(window);
}

// ---- custom keyboards ------------------------------------------------------------------

QString SceneListController::keyboardFolder()
{
    return AppPaths::workFile(QStringLiteral("KeyBoardFile"));
}

bool SceneListController::exportKeyboards(const QString& file, QString* error)
{
    // The keyboards in the order of their tree nodes, taken by identity
    // (any without a node after them).
    QVector<ZudDrawScene*> keyboards;
    // Without a master node this loop does not run, and the second one collects the keyboards in
    // list order.
    const QTreeWidgetItem* master = shell().masterNode(SceneListRules::Keyboard);
    for (int i = 0; master && i < master->childCount(); ++i) {
        ZudDrawScene* scene = m_editor.sceneAt(nodeTable().indexOf(master->child(i)));
        if (scene && scene->m_sceneKind == SceneListRules::Keyboard && !keyboards.contains(scene))
            keyboards.append(scene);
    }
    // Adds the keyboards that the tree pass did not find. With A, B and C in the list and the tree
    // showing B, A, the file gets B, A, C.
    for (ZudDrawScene* scene : std::as_const(m_session.scenes())) {
        if (scene && scene->m_sceneKind == SceneListRules::Keyboard && !keyboards.contains(scene))
            keyboards.append(scene);
    }
    return KeyboardFile::write(file, m_session.formatVersion(), keyboards, error);
}

// Takes in the whole file or nothing: reading and the refusal check over every keyboard come
// before the first scene is built, so a false result leaves the project as it was.
bool SceneListController::importKeyboards(const QString& file, QString* error)
{
    KeyboardImport import;
    if (import.read(file, m_session.formatVersion(), error) != KeyboardImport::ReadResult::Read)
        return false;
    QList<int> all;
    for (int i = 0; i < import.keyboards().size(); ++i)
        all << i;
    const KeyboardImport::Project project = keyboardImportProject();
    const KeyboardImport::Refusal refusal = import.refusal(all, project);
    if (!refusal.text.isEmpty()) {
        // The error text is optional; a caller that passes null still gets false.
        if (error)
            *error = refusal.text;
        return false;
    }
    addKeyboards(import.build(all, project, false));
    return true;
}

// Gathers what an import is checked against. Without settings, orientation, screen size and model
// stay as the structure initialises them.
KeyboardImport::Project SceneListController::keyboardImportProject() const
{
    KeyboardImport::Project project;
    project.scenes = m_session.scenes();
    if (const QTreeWidgetItem* master = shell().masterNode(SceneListRules::Keyboard)) {
        for (int i = 0; i < master->childCount(); ++i)
            project.keyboardNodes << master->child(i)->text(0);
    }
    if (const ProjectSettings* settings = m_session.settings()) {
        project.orientation = settings->nOrientation;
        project.screen = QSize(settings->nScreenWidth, settings->nScreenHeight);
        project.model = m_editor.panelModel(settings->sPanelModel);
    }
    project.formatVersion = m_session.formatVersion();
    const QVector<ScriptRecord> scripts = m_session.scripts();
    // The scripts are captured by value because the function object outlives this call; a
    // reference to the local list would dangle.
    project.macroExists = [scripts](const QString& name) {
        return std::any_of(scripts.cbegin(), scripts.cend(),
            [&name](const ScriptRecord& s) { return s.name == name; });
    };
    return project;
}

void SceneListController::addKeyboards(const QVector<ZudDrawScene*>& keyboards)
{
    if (keyboards.isEmpty())
        return;
    // Each keyboard is appended before its node is made, since the node table needs its position.
    // The last one added ends up as the current scene, and no undo command is pushed.
    for (ZudDrawScene* keyboard : keyboards) {
        m_session.scenes().append(keyboard);
        shell().connectScene(keyboard);
        addSceneNode(keyboard, SceneListRules::Keyboard);
        m_editor.currentSceneIndexRef() = int(m_session.scenes().size()) - 1;
    }
    shell().listChanged();
}

void SceneListController::deleteCurrentKeyboard()
{
    const int index = m_editor.currentSceneIndex();
    ZudDrawScene* scene = m_editor.sceneAt(index);
    if (!scene || scene->m_sceneKind != SceneListRules::Keyboard)
        return;
    const auto answer = Prompter::question(shell().dialogParent(),
        pick("Is delete the select window?", "是否删除所选自定义键盘窗口?"));
    if (answer == QMessageBox::No)
        return;
    setModified();
    // Node and list entry go while the index still means this scene. The entry leaves the node
    // table before the node is deleted, so the table keeps no dangling pointer.
    delete nodeTable().take(index);
    m_session.scenes().removeAt(index);
    // For good: what the removal changed is not kept.
    SceneRemoval followed;
    SceneListEdit::followRemoval(*this, scene->m_name, index, followed);
    // The shell is told while the scene still exists, so that it can let go of it; the scene is
    // deleted only afterwards.
    shell().sceneLeft(scene);
    // No command holds it: the screen commands find their scenes by identity.
    delete scene;
    int& current = m_editor.currentSceneIndexRef();
    // Deleting the last of three scenes leaves index 2 in a list of two, so it drops to 1. An
    // emptied list gives 0, not -1, and the null test below then decides whether there is a scene
    // to show.
    if (current >= m_session.scenes().size())
        current = qMax(0, int(m_session.scenes().size()) - 1);
    if (ZudDrawScene* shown = m_editor.sceneAt(current)) {
        shell().showScene(shown);
        shell().showTitle(shown->m_name);
    }
    shell().listChanged();
}

// ---- SceneListHost ----------------------------------------------------------------------

QVector<ZudDrawScene*>& SceneListController::sceneList()
{
    return m_session.scenes();
}

int& SceneListController::currentIndex()
{
    // A reference, so that code working through the host can move the current index directly.
    return m_editor.currentSceneIndexRef();
}

SceneNodeTable& SceneListController::nodeTable()
{
    SceneNodeTable* table = shell().nodeTable();
    // m_noTree takes the place of a missing table, so the lookups elsewhere need no null test.
    return table ? *table : m_noTree;
}

QTreeWidgetItem* SceneListController::masterNode(bool window)
{
    // Tells apart windows and screens only; keyboard code asks the shell for its master node by
    // kind.
    return shell().masterNode(window ? SceneListRules::Window : SceneListRules::Screen);
}

void SceneListController::screenIndices(quint8* indices[3])
{
    ProjectSettings* s = m_session.settings();
    // Hands out pointers into the settings, so a caller writing through them changes the project
    // itself. The order 9, 10, 2 is part of the contract with callers, and all three are null
    // without settings.
    indices[0] = s ? &s->option(9) : nullptr;
    indices[1] = s ? &s->option(10) : nullptr;
    indices[2] = s ? &s->option(2) : nullptr;
}

SystemParameters* SceneListController::systemParameters()
{
    return m_session.systemParameters();
}

void SceneListController::sceneListChanged(bool window, const QString& selectName)
{
    shell().sceneListChanged(window, selectName);
}

void SceneListController::setModified()
{
    m_session.setModified();
}

void SceneListController::refuse(const QString& message)
{
    Prompter::information(shell().dialogParent(), message);
}
