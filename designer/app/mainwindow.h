#pragma once

#include "app/editorcontroller.h"
#include "app/mainwindowparts.h"
#include "app/messagetargets.h"
#include "app/resourcepicturecopies.h"
#include "app/scenelistcontroller.h"
#include "base/msgtype.h"
#include "compiler/compilebuffers.h"
#include "document/projectsession.h"
#include "items/itemaddressentry.h"
#include "items/qitemgroup.h"
#include "macros/macrovariable.h"
#include "macros/scriptrecord.h"
#include "project/piclibinfo.h"
#include "project/scenenodetable.h"
#include "project/systemparameters.h"

#include <QColor>
#include <QMainWindow>
#include <QMap>
#include <QPainterPath>
#include <QPolygonF>
#include <QSizeF>
#include <QVector>
#include <functional>
#include <memory>

class AddrInfo;
class BuildController;
class ControlPalette;
class EditorController;
class MessagePane;
class MainWindowShell;
class CompileThrd;
class downloadTrd;
class SerialDownLoadTrd;
class MidifyLogo;
class QNewWindowDlg;
class QTreeCtrlNewScreenDlg;
class QCopyScreenDlg;
class QCopyWindowDlg;
class ProjectSettings;
class ProjectTree;
class ProjectTreeController;
struct SceneDialogContext;
class ProjectInfo;
class ProjectSession;
class ZudDrawScene;
class myGraphicsView;
class myDockWidget;
class QAction;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProcess;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QUndoStack;

namespace Ui {
class MainWindow;
}

class MainWindow;

namespace ProjectCommands {
void startEditing(MainWindow& window, const QString& firstScreen);
}

// The designer's one main window: the form, docks, status bar, message pane
// and language. The project session holds the open project; the editor, scene
// list and build controllers act on it, and the window wires commands to them.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The open project.
    ProjectSession& session() const { return *m_session; }
    MessagePane& messages() const { return *m_messages; }
    BuildController& build() const { return *m_build; }
    // Undo, current scene, placement and property editing.
    EditorController& editor() const { return *m_editor; }
    // The screens, windows and keyboards.
    SceneListController& sceneList() const { return *m_sceneList; }
    // The project tree and its gestures.
    ProjectTreeController* treeController() const { return m_treeController; }
    ProjectTree* tree() const { return m_tree; }
    // The form's actions and menus.
    Ui::MainWindow& form() const { return *ui; }
    // The create commands of the registered kinds: buttons, menu entries and
    // tool bar buttons.
    ControlPalette& controlPalette() const { return *m_palette; }
    // Widgets, fixed dialogs and interface state.
    const MainWindowParts& parts() const { return m_parts; }

    void setAppDir(const QString& dir);
    // The scene at an index of `scenes`, or null.
    ZudDrawScene* sceneAt(int index) const;
    // The scene shown in the editing view, or none.
    ZudDrawScene* currentScene() const;
    // Shows a scene in the central view, making the view on first use.
    void showSceneInView(ZudDrawScene* scene);
    // The project differs from its file and from its last compile.
    void setProjectModified();
    // The language selector shows a language on the screens only while live:
    // once the project's languages stand, and not while they are edited.
    void setLanguageSelectorLive(bool live);
    // Fills parts().addressUseList from the controls of every screen and window.
    void collectAddressUse();
    // Fills an address record from its "#"-separated text; fewer than seven
    // fields leave it unchanged.
    static void splitHashFields(AddrInfo& record, const QString& text);

    // Keeps a Ctrl+wheel over the screen view's vertical scroll bar from
    // scrolling the screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // ---- project document --------------------------------------------------
    void createprodlg();
    void createopenprodlg();
    virtual void createopenprodlg(const QString& path);
    void createsavedlg();
    void closeProject();
    // ---- interface language --------------------------------------------------
    void ChangetoEnglish();
    void ChangetoChinese();
    // ---- scenes and controls -------------------------------------------------
    void OnAddNewScreen();
    void AddItemToScene();
    void SlotItemDBClick(QGraphicsItem* item);

signals:
    void ModifyLogoScreenDlg();
    void InitScreenDlg();
    void InitScreenPropertyDlg();
    void InitWindowDlg();
    void InitWindowPropertyDlg();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int kMaxScenes = 200;

    Ui::MainWindow* ui = nullptr;
    MainWindowParts m_parts;
    std::unique_ptr<ProjectSession> m_session;
    MessagePane* m_messages = nullptr;
    BuildController* m_build = nullptr;
    // What the editor controller asks of this window.
    std::unique_ptr<MainWindowShell> m_shell;
    std::unique_ptr<EditorController> m_editor;
    std::unique_ptr<SceneListController> m_sceneList;
    ProjectTree* m_tree = nullptr;
    ProjectTreeController* m_treeController = nullptr;
    ControlPalette* m_palette = nullptr;
    friend class MainWindowShell;

    // Commands and helpers the window runs itself; the tests reach the ones
    // they check through the meta-object.
    Q_INVOKABLE QMap<QString, QString> extraFileMap() const { return extraFiles; }
    // A copy of a picture in the work folder's "resource", made for the size
    // at which it is shown. A compile empties that folder, and the window
    // forgets its copies when the compile ends.
    Q_INVOKABLE QString copyPictureToResource(const QString& source, QSizeF requested)
    {
        return m_pictureCopies.copyPictureToResource(source, requested);
    }
    // Connects a screen, window or keyboard scene's messages to the pane.
    Q_INVOKABLE void connectSceneMessages(ZudDrawScene* scene);
    Q_INVOKABLE void setupToolBars();
    Q_INVOKABLE void installHoverMachine(QObject* parent, QPushButton* button);
    void loadShapeLibrary();
    // The file of a stored gallery picture in this installation, or an empty
    // text when it names no file inside a gallery folder.
    QString resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const;
    bool editFieldHasFocus() const;
    // A compile is running: the editing commands stand still.
    bool isCompiling() const;
    void addControlNode(QGraphicsItem* item, int sceneIndex);
    // Tree nodes and screen references.
    Q_INVOKABLE void addItemTreeNode(QGraphicsItem* item);
    Q_INVOKABLE void updateScreenReferences();
    // Takes the tree nodes of items that left their scene.
    Q_INVOKABLE void releaseItems(const QList<QGraphicsItem*>& items);
    Q_INVOKABLE void rebuildScreenList();
    Q_INVOKABLE QString updateWindowTitle(const QString& sceneName) const;
    int sceneIndexOfNodeText(const QString& text) const;
    // Brings the top-level recipe tables (mode 1) or history data displays
    // (mode 0) of every scene in line with the project's recipe or data log.
    Q_INVOKABLE void scan_ControlData(int mode);
    // The built-in shape library; false and nothing loaded for a damaged file.
    Q_INVOKABLE bool loadShapeLibraryFrom(const QString& file);

    // A message row leads to a scene and an item.
    void jumpToMessageTarget(ZudDrawScene* scene, QGraphicsItem* item);
    // The scene at `index` became current: the selector and the tree follow.
    void followShownScene(ZudDrawScene* scene, int index);
    // A new scene is shown for editing in the view's editing modes.
    void showNewScene(ZudDrawScene* scene);
    // After a change of the scene list: view, title, tree copies, selector.
    void followSceneList(bool window, const QString& selectName);

    void connectFormActions();
    void connectBuild();
    // Undo and redo enabled as the undo stack has something to undo or redo.
    void followUndoStack();
    void buildToolMenus();
    // Empties and disables the fields that show the selected control.
    void clearSelectionFields();
    // The fields and the actions that need one selected item follow the
    // selection of that scene (the one shown).
    void followSelection(ZudDrawScene* scene);
    // Brings the interface into one language and checks its menu item.
    void setInterfaceLanguage(bool english);
    void updateTitleForCurrentScene();
    // The tree's start item, recipe, port and data-log nodes from the records.
    void buildRecordNodes();
    // Carries out what the tree controller asks of the scene list.
    void onTreeRequest(int request, QTreeWidgetItem* node, int position);
    // The property dialog of a screen (0), window (1) or keyboard (2).
    void openSceneProperties(int sceneKind);
    // The window's side of ending the loaded project.
    static void closeLoaded(MainWindow* w);
    // Moves the screen of the tree's current node one place down (+1) or up
    // (-1) among the screens.
    static void moveScreen(MainWindow* w, int step);
    static ZudDrawScene* selectEntryScene(MainWindow* w, const QString& text, bool tabs);
    // Takes a new project for editing; the new project dialog's last step.
    friend void ProjectCommands::startEditing(MainWindow& window, const QString& firstScreen);

    QString sAppDir;
    QFrame* projectFrame = nullptr;
    QScrollArea* controlsArea = nullptr;
    QScrollArea* shapesArea = nullptr;
    QMap<QString, QString> extraFiles;
    ResourcePictureCopies m_pictureCopies;
    // The project context of the address checks and the address compile.
    void installAddressContext();
    void createEditActions();
    void setupRecentFileMenu();
    void createSelectorBar();
    void createStatusBar();
    void createProjectTree();
    void createMessageDock();
    void createDocks();
    // The create commands of the registered kinds, on the tool box pages,
    // in the Control menu and on the controls' tool bar.
    void buildControlPalette();
    void preparePaletteButtons();
    void applyInterfaceLanguage();
    bool m_gridShown = false;
    void applySceneGrid();
    // The Undo action ends a placement wait before it undoes.
    void connectUndoAction();
    void addGroupMembers(QGraphicsItem* group);
    SceneDialogContext* m_dialogContext = nullptr;
    // The recipe or data log a tree entry's open or delete acts on.
    int m_openIndex = -1;
    void clearTree();
    void refreshStatusFields();

private slots:
    // ---- message pane, docks, selectors ------------------------------------
    void dockWidgetClose(int nDock);
    void onFrmStatecmbChange(int nIndex);
    void PreviewWindow();

    // ---- project document --------------------------------------------------
    void SaveProjectToFile(QString fileName, int type);
    void openRecentFile();
    // Resets the project records to the defaults of a new project.
    void newProjectData();
    void addRecentFile(const QString& path);

    // ---- project tree ------------------------------------------------------
    void upDatetreeScreenItem();
    void reTree_ScreenAndWindow();

    // ---- editing commands and drawing tools ------------------------------------
    void OnDeleteItem();
    void SlecetALL();
    void Reverse_selection();
    void OnSetSceneGrid();
    void OnOpenPropertyDlg();
    void OnSetLeft();
    void onWidthSame();
    void OnGroupItem();
    void OnDisGroupItem();
    void OnLockItem();
    void OnUnLockItem();
    void OnSetZoomEnlarge();
    void OnSetZoomFit();
    void OnSetZoomSmall();
    void OnDrawLine();
    void OnDrawFoldLine();
    void onDrawBlightCircle();
    void OnDrawFreeLine();
    void OnDrawRect();
    void OnDrawEllipse();
    void OnDrawPolygon();
    void OnCreateRoundedRect();
    void OnCreateArc();
    // Project tree and screens.
    void OnSetTheFrontScreen();
    void OnSetTheNextScreen();
    void handleCreateRecipe();
    void handleCreateHisdatalog();
    // Macros and search.
    void on_action_macro_find_triggered();
    void slotOpenMacro();
    void OnFindItemsDlg();

    void OnSingleClickItem();
    // Edits the scenes report, for the undo stack.
    void itemsMoved(ZudDrawScene* scene, QList<QGraphicsItem*> items, QList<QPointF> oldPositions);
    void itemResize(ZudDrawScene* scene, QGraphicsItem* item, QSizeF oldSize, QPointF oldTopLeft);
    void lineItemchanged(
        ZudDrawScene* scene, QGraphicsItem* item, QPainterPath oldPath, QPainterPath newPath);
    void polygonchanged(
        ZudDrawScene* scene, QGraphicsItem* item, QPolygonF oldPolygon, QPolygonF newPolygon);

    void on_action_41_triggered();
    void on_action_36_triggered();
    void on_action_37_triggered();
    void on_action_40_triggered();
    void on_action_42_triggered();
    void on_action_tool_triggered();
    void on_action_information_output_triggered();
    void on_action_project_manager_triggered();
    void SetONState();
    void SetOFFState();
    void HandleRedoUndo();
    void onFrmLanguageChange(int index);
    void LoadProjectHelp();
    void RunAboutDlg();
    void on_action_quit_triggered();
    void on_action_save_as_triggered();
    void updateRecentFileActions();
    void showNumDlg_ScreenAndWindow(QString name, QTreeWidgetItem* node);
    void OnCutItem();
    void OnPasteItem();
    void OnCopyItem();
    void OnSetDagViewModel();
    void OnSetDagViewModelArrow();
    void OnSetTop();
    void OnSetButtom();
    void OnSetVCenter();
    void OnSetRight();
    void OnSetHCenter();
    void OnSetHSpacingAlign();
    void OnSetVSpacingAlign();
    void onHeightSame();
    void onWidthHeightSame();
    void on_action_bringtop_triggered();
    void on_action_sengtoback_triggered();
    void on_action_bringforward_triggered();
    void on_action_bringback_triggered();
    void OnSetHMirror();
    void OnSetVMirror();
    void changeItem_x();
    void changeItem_y();
    void changeItem_w();
    void changeItem_h();
    void MultiCopyDlg();
    void onScreenChange(int index);
    void pTabScreenChange(int index);
    void tree_digitAlarm();
    void handleCondAlarm();
    // Address and text search, macros.
    void OnFindAddressDlg();
    void OnTextViewDlg();
    void OnDisplayAddrUseDlg();
    void on_action_InitMacro_triggered();
    void on_action_GlobalMacro_triggered();
    void on_action_macro_admin_triggered();
    // Picture library.
    void on_action_ProLib_triggered();
    // ---- project tree ----------------------------------------------------------
    // Its menu, clicks and entries. New, copy, delete and property of screens
    // and windows, and the keyboards' import, export and delete, are the
    // scene-list controller's work; a double-click and the keyboard property
    // are the tree controller's; the recipe, data-log and alarm entries add,
    // open and delete their records.
    void showTreeMenu(const QPoint& pos);
    void openPro_reTreeCtl();
    void SlotItemClicked0(QTreeWidgetItem* node, int column);
    void treeItemLDclick0(QTreeWidgetItem* node, int column);
    void tree_newscreen();
    void newscreen_open();
    void newscreen_copy();
    void newscreen_delete();
    void newscreen_property();
    void newscreen_next();
    void newscreen_last();
    void tree_newWindow();
    void newswindow_open();
    void newswindow_copy();
    void newswindow_delete();
    void newswindow_property();
    void tree_modifylogoscreen();
    void tree_newuserkeyboard();
    void treeKeyboard_open();
    void treeKeyboard_property();
    void tree_deleteuserKeyboard();
    void tree_EmportKeyb();
    void tree_ImportKeyb();
    void tree_recipe();
    void tree_openrecipe();
    void tree_deleterecipe();
    // The project holds one recipe: says so.
    void recipeLimitMessage();
    void AddHisDataMenu();
    void tree_addhisdatalogger();
    void tree_openhisdata();
    void tree_deletehisdata();
    void digitAlarm_open();

    // ---- commands the product leaves without effect (mainwindow_inert.cpp) ----
    void on_action_38_triggered();
    void on_action_39_triggered();
    void on_action_upload_triggered();
    void tree_deleteLink();
    void tree_rename();
    void digitAlarm_delete();
    void listChange(int index);
    void updatePreviewWindow();
    void StartComDownload();
};

// The one main window; set by its constructor once the form is set up.
extern MainWindow* pMainWindow;
