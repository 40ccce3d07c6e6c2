#pragma once

#include "editor/editorhost.h"

#include <QGraphicsItem>
#include <QMap>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <functional>

class ProjectSession;
class QDialog;

// What the editor controller asks of the window around the scenes. Every
// answer has a default, so a controller without a window still edits.
class EditorShell
{
public:
    virtual ~EditorShell() = default;

    virtual QString resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const;
    // A line for the message pane.
    virtual void postMessage(const QString& text, int type);
    virtual PanelModelInfo panelModel(const QString& model) const;
    virtual const QVector<ZudDrawScene*>& shapeLibraryScenes();
    virtual bool isCompiling() const { return false; }
    virtual void addItemTreeNode(QGraphicsItem* item);
    virtual void releaseItems(const QList<QGraphicsItem*>& items);
    virtual void updateScreenTree() { }
    virtual void updatePreview() { }
    // A click on a scene: the selection fields follow.
    virtual void itemClicked() { }
    // The scene at `index` became current: the selector and tree follow.
    virtual void sceneShown(ZudDrawScene* scene, int index);
    virtual void showSceneInView(ZudDrawScene* scene);
    virtual QGraphicsView* mainView() const { return nullptr; }
    virtual void zoomIn() { }
    virtual void zoomOut() { }
    virtual bool editFieldHasFocus() const { return false; }
    virtual QWidget* dialogParent() { return nullptr; }
    virtual void showStatusMessage(const QString& text);
    virtual QAction* formAction(const char* name) const;
    virtual QMenu* formMenu(const char* name) const;
    virtual void openSceneProperties(int sceneKind);
    virtual EditorHost::SelectionFields selectionFields() const { return {}; }
    virtual QComboBox* stateCombo() const { return nullptr; }
    virtual void connectStateCombo(bool connected);
    // The project language the Language selector shows.
    virtual int selectedLanguage() const { return 0; }
};

// The editing of the open project: the undo stack, the current scene, the
// control that waits for its placing click, property editing of placed items
// and the clipboard's picture flags. The editor and the items reach it as
// their EditorHost; the window only shows what it does.
class EditorController : public QObject, public EditorHost
{
    Q_OBJECT

public:
    // `shell` may be null; it must outlive the controller otherwise.
    explicit EditorController(
        ProjectSession& session, EditorShell* shell = nullptr, QObject* parent = nullptr);
    ~EditorController() override;

    ProjectSession& session() const { return m_session; }

    // ---- current scene ------------------------------------------------------
    int currentSceneIndex() const { return m_currentScene; }
    void setCurrentSceneIndex(int index) { m_currentScene = index; }
    // The index itself, for the scene-list edits that move it.
    int& currentSceneIndexRef() { return m_currentScene; }
    // The scene at an index of the session's scenes, or null.
    ZudDrawScene* sceneAt(int index) const;

    // ---- placing a control ----------------------------------------------------
    bool isCompiling() const;
    // A drawing under way or a compile: no control is created.
    bool creationBlocked() const;
    // Makes a copy of the dialog's result the pending control (mode 32).
    void setPendingItem(QGraphicsItem* dialogResult);
    // Runs a new-control dialog modally; on OK with a result item that item's
    // copy becomes the pending control. Otherwise the draw mode returns to 0
    // unless keepModeOnCancel. The dialog is released with deleteLater.
    bool runCreateDialog(QDialog* dialog, const std::function<QGraphicsItem*()>& result,
        bool keepModeOnCancel = false);
    // The create command of a control kind (items/controlkind.h): nothing
    // while blocked; a kind that is not built yet says so in a message box;
    // else its precondition, then its dialog in new mode, whose accepted
    // result becomes the pending control. True when a control waits.
    bool createControl(int kind);
    // Ends the wait of a control or a paste for its placing click (the
    // pending control stays held). True when something was waiting; the
    // caller then takes the key (Escape, Ctrl+Z) as used.
    bool cancelPendingPlacement();
    // Before another scene is shown or the project goes: ends a drawing under
    // way. With the project closing a placement wait ends too and the
    // pending control is dropped.
    void cancelEditGestures(bool projectClosing);
    // Items were rewritten in place (rescaled to another panel, their words
    // to another number base, their connection or screen references
    // renamed), which no undo takes back: the commands before, and a drawing
    // or a pending control begun before, hold items as they were, and go.
    void endUndoHistory();
    // Puts a control (or, for null, the pasted copies) down on the current
    // scene at the last press, through an undo command.
    void placeItem(QGraphicsItem* item);
    QGraphicsItem* placePastedItems();
    void completePaste();
    QRectF itemLayoutRect(QGraphicsItem* item) const;

    // Shows the scene and selects the control that `item` is or lies in, as
    // a click on it does: its handles, the position and size fields and the
    // commands of a selection follow. False when the item is not one of the
    // project's scene.
    bool showAndSelect(ZudDrawScene* scene, QGraphicsItem* item);

    // ---- property editing -----------------------------------------------------
    // The dialog of the one selected item, or the scene's own properties when
    // nothing is selected.
    void openSelectionProperties();
    void openItemDialog(QGraphicsItem* item);
    void openControlDialog(QGraphicsItem* item);
    // A shape's dialog edits a copy; OK exchanges it through an undo command.
    void editShape(QGraphicsItem* item);
    void replaceEditedItem(QGraphicsItem* oldItem, QGraphicsItem* result);
    bool replaceUnchanged(QGraphicsItem* oldItem, bool shape);

    // ---- undo -------------------------------------------------------------------
    // Undo, unless a control or paste waits for its placing click: then the
    // key only ends that wait.
    void undoOrCancelPlacement();
    // Turns a scene's double clicks, clicks and edit reports into property
    // dialogs, placements and undo commands.
    void connectSceneEdits(ZudDrawScene* scene);

    // ---- EditorHost ---------------------------------------------------------------
    QMap<QString, PicLibInfo>& projectPictures() override;
    QMap<QString, PictureResource>& pictureUses() override;
    bool addPictureReference(const QString& name) override;
    QString resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const override;
    QString importPictureFile(const QString& storedPath, int& sourceFlag) override;
    QMap<QString, QString>& importedPicturePaths() override;
    QString importPicturePixels(const QImage& picture) override;
    bool& collectPictures() override { return m_collectPictures; }
    QMap<QString, PicLibInfo>& collectedPictures() override { return m_collectedPictures; }
    bool& pasteLoading() override { return m_pasteLoading; }

    const QVector<ZudDrawScene*>& scenes() const override;
    ZudDrawScene* currentScene() const override;
    ProjectSettings* openProjectSettings() const override;
    PanelModelInfo panelModel(const QString& model) const override;
    const QVector<ZudDrawScene*>& shapeLibraryScenes() override;
    QVector<PicLibInfo>* pictureList() override;
    QUndoStack* undoStack() const override { return m_undoStack; }
    void setProjectModified() override;
    const SystemParameters* systemParameters() const override;
    int recipeTableCount() const override;
    int nextItemId() override;
    bool registerItemId(int id, bool keepList) override;
    void addItemTreeNode(QGraphicsItem* item) override;
    void releaseItems(const QList<QGraphicsItem*>& items) override;
    void updateScreenTree() override;
    void updatePreview() override;
    QGraphicsItem*& pendingItem() override { return m_pendingItem; }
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

public slots:
    // Scene reports that become undo commands.
    void itemsMoved(ZudDrawScene* scene, QList<QGraphicsItem*> items, QList<QPointF> oldPositions);
    void itemResize(ZudDrawScene* scene, QGraphicsItem* item, QSizeF oldSize, QPointF oldTopLeft);
    void lineItemChanged(
        ZudDrawScene* scene, QGraphicsItem* item, QPainterPath oldPath, QPainterPath newPath);
    void polygonChanged(
        ZudDrawScene* scene, QGraphicsItem* item, QPolygonF oldPolygon, QPolygonF newPolygon);

private slots:
    void sceneClicked();

private:
    EditorShell& shell() const;

    ProjectSession& m_session;
    EditorShell* m_shell = nullptr;
    QUndoStack* m_undoStack = nullptr;
    int m_currentScene = 0;
    // Owned here until the placement hands it to the scene.
    QGraphicsItem* m_pendingItem = nullptr;
    bool m_collectPictures = false;
    QMap<QString, PicLibInfo> m_collectedPictures;
    bool m_pasteLoading = false;
};
