#pragma once

#include "items/itemhost.h"
#include "project/panelmodelinfo.h"

#include <QList>
#include <QVector>

class ProjectSettings;
class SystemParameters;
class QAction;
class QComboBox;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QMenu;
class QUndoStack;
class QWidget;
class ZudDrawScene;

// What the editor asks of the window that holds the open project. The
// window installs itself once; while none is installed the scenes, tools and
// commands do only what they can on their own.
class EditorHost : public ItemHost
{
public:
    static EditorHost* current();
    // Makes `host` the one that the editor and the items ask; null removes it.
    static void install(EditorHost* host);

    // ---- the project -----------------------------------------------------
    virtual const QVector<ZudDrawScene*>& scenes() const = 0;
    // The scene shown in the editing view, or none.
    virtual ZudDrawScene* currentScene() const = 0;
    // The settings of the open project; while a project file is read, those
    // of that file (ProjectRead), so that what the items being read ask of
    // their project is answered by the project they belong to.
    ProjectSettings* projectSettings() const;
    virtual PanelModelInfo panelModel(const QString& model) const = 0;
    // The scenes of the built-in shape library, in file order (loaded on
    // first use); empty without one.
    virtual const QVector<ZudDrawScene*>& shapeLibraryScenes();
    // The project picture library in the order its window shows it (the
    // system parameters' list); null without a project.
    virtual QVector<PicLibInfo>* pictureList();
    virtual QUndoStack* undoStack() const = 0;
    // The project differs from its file and from its last compile.
    virtual void setProjectModified() = 0;
    virtual const SystemParameters* systemParameters() const = 0;
    // Recipe tables over every scene, those inside groups included.
    virtual int recipeTableCount() const = 0;

    // ---- item ids and the project tree -----------------------------------
    virtual int nextItemId() = 0;
    virtual bool registerItemId(int id, bool keepList) = 0;
    virtual void addItemTreeNode(QGraphicsItem* item) = 0;
    // Takes the tree nodes of items that left their scene.
    virtual void releaseItems(const QList<QGraphicsItem*>& items) = 0;
    // The screen nodes of the tree follow the scenes' items.
    virtual void updateScreenTree() = 0;
    // The preview of the current screen follows its items.
    virtual void updatePreview() = 0;

    // ---- placing a control ------------------------------------------------
    // The control that waits for its placing click; the holder owns it.
    virtual QGraphicsItem*& pendingItem() = 0;
    // A click on a scene: places the pending control, if any.
    virtual void placePendingItem() = 0;
    // A click on a scene selected or unselected items.
    virtual void itemClicked() = 0;
    // The property dialog of a placed item.
    virtual void openItemProperties(QGraphicsItem* item) = 0;

    // ---- the window around the scenes ----------------------------------------
    // Brings a scene to the front: current scene, selector and tree follow.
    virtual void showScene(QGraphicsScene* scene) = 0;
    virtual void showSceneInView(ZudDrawScene* scene) = 0;
    virtual QGraphicsView* mainView() const = 0;
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;
    virtual bool editFieldHasFocus() const = 0;
    // Parent of the questions the editor asks.
    virtual QWidget* dialogParent() = 0;
    virtual void showStatusMessage(const QString& text) = 0;
    // The window's form actions and menus, by object name; null when none.
    virtual QAction* formAction(const char* name) const = 0;
    virtual QMenu* formMenu(const char* name) const = 0;
    // The property dialog of the current screen (scene kind 0), pop-up
    // window (1) or custom keyboard (2).
    virtual void openSceneProperties(int sceneKind) = 0;

    // The fields that show the selected item; any may be null.
    struct SelectionFields
    {
        QLabel* kindLabel = nullptr;
        QLineEdit* x = nullptr;
        QLineEdit* y = nullptr;
        QLineEdit* width = nullptr;
        QLineEdit* height = nullptr;
        QLineEdit* itemCount = nullptr;
    };
    virtual SelectionFields selectionFields() const = 0;
    // The state selector; its changes reach the window only while connected.
    virtual QComboBox* stateCombo() const = 0;
    virtual void connectStateCombo(bool connected) = 0;

    // Held for as long as a project file is read into records of their own,
    // before they replace the open project's: projectSettings() then answers
    // the settings being read. Reads nest; each thread has its own.
    class ProjectRead
    {
    public:
        explicit ProjectRead(ProjectSettings* settings);
        ~ProjectRead();
        ProjectRead(const ProjectRead&) = delete;
        ProjectRead& operator=(const ProjectRead&) = delete;

        // The settings of the innermost read on this thread; null outside.
        static ProjectSettings* settings();

    private:
        ProjectSettings* m_settings;
        ProjectRead* m_outer;
    };

protected:
    // The settings of the project the host holds.
    virtual ProjectSettings* openProjectSettings() const = 0;
};

// The installed host, or null.
inline EditorHost* editorHost()
{
    return EditorHost::current();
}
