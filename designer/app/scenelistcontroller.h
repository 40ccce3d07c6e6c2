#pragma once

#include "editor/keyboardimport.h"
#include "editor/scenelistedit.h"

#include <QObject>
#include <QString>

class EditorController;
class ProjectSession;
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
    void renameScreenReferences(const QString& oldName, const QString& newName);
    // After the user agrees: the current screen (or window) leaves the list
    // through an undo command. A scene others depend on is refused, saying why.
    void deleteCurrent(bool window);
    // One use per scene that shows a library picture: a use is added when a
    // scene takes the picture and given back when it leaves it, so applying
    // the same dialog again changes no count.
    void followBackgroundUse(int oldSource, const QString& oldName, const ZudDrawScene* scene);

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
    // After the user agrees: the current keyboard leaves the project.
    void deleteCurrentKeyboard();

    // ---- SceneListHost -------------------------------------------------------------------
    QVector<ZudDrawScene*>& sceneList() override;
    int& currentIndex() override;
    SceneNodeTable& nodeTable() override;
    QTreeWidgetItem* masterNode(bool window) override;
    void screenIndices(quint8* indices[3]) override;
    QString* firstScreenName() override;
    void sceneListChanged(bool window, const QString& selectName) override;
    void setModified() override;
    void refuse(const QString& message) override;

private:
    SceneListShell& shell() const;

    ProjectSession& m_session;
    EditorController& m_editor;
    SceneListShell* m_shell = nullptr;
    // Stands in for the tree's table without a window.
    SceneNodeTable m_noTree;
    int m_direction = 1;
};
