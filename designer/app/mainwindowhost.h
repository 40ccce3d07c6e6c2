#pragma once

#include "editor/editorhost.h"

class MainWindow;

// The main window as the host of the editor and the items.
class MainWindowHost final : public EditorHost
{
public:
    explicit MainWindowHost(MainWindow& window)
        : w(window)
    {
    }

    QMap<QString, PicLibInfo>& projectPictures() override;
    QMap<QString, PictureResource>& pictureUses() override;
    bool addPictureReference(const QString& name) override;
    QString resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const override;
    QString importPictureFile(const QString& storedPath, int& sourceFlag) override;
    bool& collectPictures() override;
    QMap<QString, PicLibInfo>& collectedPictures() override;
    bool& pasteLoading() override;

    const QVector<ZudDrawScene*>& scenes() const override;
    ZudDrawScene* currentScene() const override;
    ProjectSettings* projectSettings() const override;
    PanelModelInfo panelModel(const QString& model) const override;
    const QVector<ZudDrawScene*>& shapeLibraryScenes() override;
    QVector<PicLibInfo>* pictureList() override;
    QUndoStack* undoStack() const override;
    void setProjectModified() override;
    const SystemParameters* systemParameters() const override;
    int recipeTableCount() const override;
    int nextItemId() override;
    bool registerItemId(int id, bool keepList) override;
    void addItemTreeNode(QGraphicsItem* item) override;
    void releaseItems(const QList<QGraphicsItem*>& items) override;
    void updateScreenTree() override;
    void updatePreview() override;
    QGraphicsItem*& pendingItem() override;
    void placePendingItem() override;
    void itemClicked() override;
    void openItemProperties(QGraphicsItem* item) override;
    void showScene(QGraphicsScene* scene) override;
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
    SelectionFields selectionFields() const override;
    QComboBox* stateCombo() const override;
    void connectStateCombo(bool connected) override;

private:
    MainWindow& w;
};
