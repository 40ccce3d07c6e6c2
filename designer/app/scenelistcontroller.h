#pragma once

#include "editor/keyboardimport.h"
#include "editor/scenelistedit.h"

#include <QObject>
#include <QString>

class EditorController;
class ProjectSession;
class QCopyScreenDlg;
class QCopyWindowDlg;
class QNewWindowDlg;
class QTreeCtrlNewScreenDlg;
class QTreeWidgetItem;
class QWidget;

// What the list controller asks of the window: the tree and the view. Every
// answer has a default, so a controller without a window still keeps the list.
class SceneListShell
{
public:
    virtual ~SceneListShell() = default;

    virtual QWidget* dialogParent() { return nullptr; }
    // The tree's node of each scene; null without a tree.
    virtual SceneNodeTable* nodeTable() { return nullptr; }
    // The master node of a scene kind (screens, windows, keyboards), or null.
    virtual QTreeWidgetItem* masterNode(int sceneKind);
    // A scene joined the project: its messages and edits reach the window.
    virtual void connectScene(ZudDrawScene* scene);
    // A new scene is shown for editing.
    virtual void showNewScene(ZudDrawScene* scene);
    // Shows a scene of the list in the editing view.
    virtual void showScene(ZudDrawScene* scene);
    // A scene that leaves the project is no longer shown.
    virtual void sceneLeft(ZudDrawScene* scene);
    // The screen nodes of the tree and the selector follow the list.
    virtual void listChanged() { }
    // After a change of the list: view, title, tree copies and selector.
    virtual void sceneListChanged(bool window, const QString& selectName);

    // The fixed screen, window and copy dialogs; none without a window, and
    // the commands that need them then do nothing.
    struct Dialogs
    {
        QTreeCtrlNewScreenDlg* screen = nullptr;
        QNewWindowDlg* window = nullptr;
        QCopyScreenDlg* copyScreen = nullptr;
        QCopyWindowDlg* copyWindow = nullptr;
    };
    virtual Dialogs sceneDialogs() { return {}; }
    enum DialogUse { NewScreen, ScreenProperties, NewWindow, WindowProperties };
    // Prepares the screen or window dialog for a use.
    virtual void prepareDialog(DialogUse) { }
    // The window's title names the scene being edited.
    virtual void showTitle(const QString&) { }
    // The hidden control nodes of the tree; null without a tree.
    virtual QList<QTreeWidgetItem*>* controlNodes() { return nullptr; }
    // The tree keeps which nodes are open after a scene node changed.
    virtual void keepTreeState() { }
};

// The screens, pop-up windows and custom keyboards of the open project: the
// list's limits and names, adding and removing through undo commands, the
// screen references and indices, and the keyboard file.
class SceneListController : public QObject, public SceneListHost
{
    Q_OBJECT

public:
    // `shell` may be null; it must outlive the controller otherwise.
    SceneListController(ProjectSession& session, EditorController& editor,
        SceneListShell* shell = nullptr, QObject* parent = nullptr);

    // ---- rules -------------------------------------------------------------------
    // Shows the limit message and answers true when no scene may be added.
    bool sceneLimitReached();
    // Warns and answers true when a screen, window or keyboard has the name.
    bool checkNameUnique(const QString& name);

    // ---- screens and windows -------------------------------------------------------
    // A scene of that size at the end of the list (orientation 1 turns it),
    // shown for editing.
    ZudDrawScene* newScene(int orientation, int width, int height);
    // The direction (1..4) the last screen dialog gave; screens made later
    // take it when the project lets screens choose their own.
    void setScreenDirection(int direction) { m_direction = direction; }
    // A screen of the panel's size; none (with a message) without a known
    // model.
    ZudDrawScene* newScreenForPanel();
    ZudDrawScene* newWindowScene(int width, int height);
    // The scene once named oldName has its new name and number: the controls
    // that act on it and the project data that names it follow. True when a
    // control was rewritten.
    bool renameScreenReferences(const QString& oldName, const ZudDrawScene& renamed);
    // After the user agrees: the current screen (or window) leaves the list
    // through an undo command. A scene others depend on is refused, saying why.
    void deleteCurrent(bool window);
    // One use per scene that shows a library picture: a use is added when a
    // scene takes the picture and given back when it leaves it, so applying
    // the same dialog again changes no count.
    void followBackgroundUse(int oldSource, const QString& oldName, const ZudDrawScene* scene);

    // ---- the tree's screen and window commands ------------------------------------------
    // Each runs its dialog: a cancelled dialog changes nothing; an accepted one
    // marks the project modified, and an added scene becomes current through an
    // undo command.
    void addScreen();
    void addWindow();
    void editScreenProperties();
    void editWindowProperties();
    // A copy of the current screen or window, controls included, under the
    // name the copy dialog gives.
    void copyCurrentScreen();
    void copyCurrentWindow();

    // ---- custom keyboards -------------------------------------------------------------
    // The folder the import lists and the export writes to.
    static QString keyboardFolder();
    // Writes every keyboard, in the order of the tree, with the pictures it
    // uses; the old file stays until the new one is whole.
    bool exportKeyboards(const QString& file, QString* error = nullptr);
    // Adds all the file's keyboards as the import window adds ticked ones,
    // without their scene scripts; a refused file changes nothing.
    bool importKeyboards(const QString& file, QString* error = nullptr);
    // What the import window needs of the project.
    KeyboardImport::Project keyboardImportProject() const;
    // Imported keyboards join the list with their tree nodes; the last one
    // becomes current.
    void addKeyboards(const QVector<ZudDrawScene*>& keyboards);
    // After the user agrees: the current keyboard leaves the project, for
    // good. The controls that open it keep its name, which the compile
    // reports; what names screens by their place follows the list.
    void deleteCurrentKeyboard();

    // ---- SceneListHost -------------------------------------------------------------------
    QVector<ZudDrawScene*>& sceneList() override;
    int& currentIndex() override;
    SceneNodeTable& nodeTable() override;
    QTreeWidgetItem* masterNode(bool window) override;
    void screenIndices(quint8* indices[3]) override;
    SystemParameters* systemParameters() override;
    void sceneListChanged(bool window, const QString& selectName) override;
    void setModified() override;
    void refuse(const QString& message) override;

private:
    SceneListShell& shell() const;
    // The project's panel size for the direction rules; empty for an unknown model.
    QSizeF panelSize() const;
    // The scene's node under the master node of its kind; none without a tree.
    QTreeWidgetItem* addSceneNode(ZudDrawScene* scene, int sceneKind);
    void renameSceneNode(const ZudDrawScene* scene);
    // The tree follows the new current scene, and the addition is pushed.
    void finishAddition(bool window);
    // Adds a copy of `source`, its settings and controls, as the current scene.
    void copyScene(ZudDrawScene* source, bool window, const QString& name);

    ProjectSession& m_session;
    EditorController& m_editor;
    SceneListShell* m_shell = nullptr;
    // Stands in for the tree's table without a window.
    SceneNodeTable m_noTree;
    int m_direction = 1;
};
