/*
 * Adapts one main window to two interfaces, so an editor controller can use it as an EditorShell
 * and a scene list controller as a SceneListShell. Both sets of overrides work through the same
 * window reference, and the adapter holds no other state. MainWindow is only forward-declared
 * here, which is enough for the inline constructor because it merely binds a reference.
 */
#pragma once

#include "app/editorcontroller.h"
#include "app/scenelistcontroller.h"

class MainWindow;

// The main window around the scenes, as the editor and list controllers see it.
class MainWindowShell final : public EditorShell, public SceneListShell
{
public:
    // The window is borrowed, so it must outlive this object.
    explicit MainWindowShell(MainWindow& window)
        : w(window)
    {
    }

    QString resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const override;
    void postMessage(const QString& text, int type) override;
    PanelModelInfo panelModel(const QString& model) const override;
    // Returns a reference, so the vector behind it must live on after the call; a local list would
    // dangle.
    const QVector<ZudDrawScene*>& shapeLibraryScenes() override;
    bool isCompiling() const override;
    void addItemTreeNode(QGraphicsItem* item) override;
    void releaseItems(const QList<QGraphicsItem*>& items) override;
    void updateScreenTree() override;
    void updatePreview() override;
    void itemClicked() override;
    void sceneShown(ZudDrawScene* scene, int index) override;
    void showSceneInView(ZudDrawScene* scene) override;
    QGraphicsView* mainView() const override;
    void zoomIn() override;
    void zoomOut() override;
    bool editFieldHasFocus() const override;
    QWidget* dialogParent() override;
    void showStatusMessage(const QString& text) override;
    QAction* formAction(const char* name) const override;
    QMenu* formMenu(const char* name) const override;
    void openSceneProperties(int sceneKind) override;
    EditorHost::SelectionFields selectionFields() const override;
    QComboBox* stateCombo() const override;
    int selectedLanguage() const override;
    void connectStateCombo(bool connected) override;

    SceneNodeTable* nodeTable() override;
    QTreeWidgetItem* masterNode(int sceneKind) override;
    void connectScene(ZudDrawScene* scene) override;
    void showNewScene(ZudDrawScene* scene) override;
    void showScene(ZudDrawScene* scene) override;
    void sceneLeft(ZudDrawScene* scene) override;
    void listChanged() override;
    void sceneListChanged(bool window, const QString& selectName) override;
    Dialogs sceneDialogs() override;
    void prepareDialog(DialogUse use) override;
    void showTitle(const QString& sceneName) override;
    QList<QTreeWidgetItem*>* controlNodes() override;
    void keepTreeState() override;

private:
    // Constness does not pass through a reference, so the const overrides can still change the
    // window.
    MainWindow& w;
};
