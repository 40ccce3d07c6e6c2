#pragma once

#include "app/editorcontroller.h"
#include "app/messagetargets.h"
#include "app/scenelistcontroller.h"
#include "base/msgtype.h"
#include "compiler/compilebuffers.h"
#include "document/projectsession.h"
#include "items/itemaddressentry.h"
#include "items/qitemgroup.h"
#include "macros/macrovariable.h"
#include "macros/scriptrecord.h"
#include "plc/serialdrivercatalogue.h"
#include "project/panelmodelinfo.h"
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

// The designer's one main window: the form, docks, status bar, message pane
// and language. The project session holds the open project; the editor, scene
// list and build controllers act on it, and the window wires commands to them.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    static constexpr int kMaxScenes = 200;

    // The open project.
    ProjectSession& session() const { return *m_session; }
    MessagePane& messages() const { return *m_messages; }
    BuildController& build() const { return *m_build; }
    // Undo, current scene, placement and property editing.
    EditorController& editor() const { return *m_editor; }
    // The screens, windows and keyboards.
    SceneListController& sceneList() const { return *m_sceneList; }

    QString sHomeFolder;

    // Tool menus built with the tool bars.
    QMenu* spacingMenu = nullptr;
    QMenu* alignMenu = nullptr;
    QMenu* layerMenu = nullptr;

    QComboBox* screenCombo = nullptr;
    QTabWidget* screenTabs = nullptr;
    SerialDriverCatalogue driverCatalogue;
    QMap<QString, QStringList> makerNames;

    // Fixed project tree nodes (built with the project tree).
    QTreeWidgetItem* startScreenItem = nullptr;
    QTreeWidgetItem* screensNode = nullptr;
    QTreeWidgetItem* windowsNode = nullptr;
    QTreeWidgetItem* keyboardsNode = nullptr;

    // Fixed dialogs, made once and shown again and again.
    MidifyLogo* logoDialog = nullptr;
    QNewWindowDlg* windowDialog = nullptr;
    QTreeCtrlNewScreenDlg* screenDialog = nullptr;
    QCopyScreenDlg* copyScreenDialog = nullptr;
    QCopyWindowDlg* copyWindowDialog = nullptr;

    SceneNodeTable sceneTreeNodes;
    QList<QTreeWidgetItem*> itemTreeNodes;

    QAction* recentFileActs[4] = {};

    Ui::MainWindow* ui = nullptr;

    // ---- docks, panes and status bar -------------------------------------
    QTreeWidget* projectTree = nullptr;
    myDockWidget* messageDock = nullptr;
    myDockWidget* projectDock = nullptr;
    myDockWidget* toolBoxDock = nullptr;
    QComboBox* stateCombo = nullptr;
    QLabel* stateLabel = nullptr;
    QComboBox* languageCombo = nullptr;
    QLabel* languageLabel = nullptr;
    QTabWidget* projectTabs = nullptr;
    QWidget* projectPage = nullptr;
    QTabWidget* toolBoxTabs = nullptr;
    // Status bar fields, left to right.
    QLabel* compressedSizeLabel = nullptr;
    QLineEdit* compressedSizeEdit = nullptr;
    QLabel* pageMemoryLabel = nullptr;
    QLineEdit* pageMemoryEdit = nullptr;
    QLabel* controlCountLabel = nullptr;
    QLineEdit* controlCountEdit = nullptr;
    QLabel* resolutionLabel = nullptr;
    QLineEdit* resolutionEdit = nullptr;
    QLabel* controlNameLabel = nullptr;
    QLabel* positionLabel = nullptr;
    QLabel* leftLabel = nullptr;
    QLineEdit* xEdit = nullptr;
    QLabel* topLabel = nullptr;
    QLineEdit* yEdit = nullptr;
    QLabel* sizeLabel = nullptr;
    QLabel* widthLabel = nullptr;
    QLineEdit* wEdit = nullptr;
    QLabel* heightLabel = nullptr;
    QLineEdit* hEdit = nullptr;
    QLabel* spacerLabel = nullptr;
    // ---- scenes ------------------------------------------------------------
    myGraphicsView* mainView = nullptr;
    quint8 bSelectionFieldsIdle = 0;
    int zoomPercent = 100;

    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;

    QVector<ZudDrawScene*> libraryScenes;
    QMap<int, QString> keyboardTypeNames;
    QMap<QString, QString> makerNameLines;
    QMap<QString, PanelModelInfo> panelModelInfos;
    quint8 bLanguagesReady = 0;

    // ---- services ----------------------------------------------------------
    void setAppDir(const QString& dir);
    QMap<QString, QString> extraFileMap() const { return extraFiles; }
    // The scene at an index of `scenes`, or null.
    ZudDrawScene* sceneAt(int index) const;
    // Connects a screen, window or keyboard scene's messages to the pane.
    void connectSceneMessages(ZudDrawScene* scene);
    // Shows a scene in the central view, making the view on first use.
    void showSceneInView(ZudDrawScene* scene);

    // ---- shell builders ----------------------------------------------------
    void setupToolBars();
    void installHoverMachine(QObject* parent, QPushButton* button);
    void loadShapeLibrary();

    // ---- property dialog helpers -------------------------------------------
    // Fills a combo with the thirteen fill patterns; the position is the
    // pattern number. Selects position 1 (solid).
    void fillPatternCombo(QComboBox* combo);
    // Fills an empty combo with the font sizes 5 to 256 and picks the default
    // for the panel size; false for a null combo.
    bool fillFontSizeCombo(QComboBox* combo);
    // "r+g+b" in decimal, without alpha.
    QString colorToText(const QColor& color);
    // The colour of an "r+g+b" text; opaque black for fewer than three parts.
    QColor colorFromText(const QString& text);

    // Keeps a Ctrl+wheel over the screen view's vertical scroll bar from
    // scrolling the screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- picture copies in the resource folder -----------------------------
    // A copy of a picture in the work folder's "resource", made for the size
    // at which it is shown; returns its path relative to the work folder, or
    // an empty text when there is no source or no copy can be made.
    QString copyPictureToResource(const QString& source, QSizeF requested);
    // Source path (as given) to the relative path of its copy.
    QMap<QString, QString> resourcePictureCopies;
    // 1: ".tpx" pictures are redrawn into a new SVG document instead of copied.
    quint8 flattenVectorPictures = 0;

public slots:
    // ---- message pane ------------------------------------------------------

    void dockWidgetClose(int nDock);

    // ---- shell: view entries, docks, selectors -----------------------------
    void onFrmStatecmbChange(int nIndex);

    // ---- shell: interface language, help, about, closing -------------------
    void ChangetoEnglish();
    void ChangetoChinese();
    void PreviewWindow();

    // ---- project document --------------------------------------------------
    void createprodlg();
    void createopenprodlg();
    virtual void createopenprodlg(const QString& path);
    void createsavedlg();
    void SaveProjectToFile(QString fileName, int type);
    void closeProject();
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
    void OnCreateScales();
    void onDrawText();
    void OnCreateTable();
    // Control dialogs that create a new control.
    void createbitbtndlg();
    void createvalue();
    void createchart();
    void createimage();
    void createmsgdisplay();
    void createflowblock();
    void createstaticpicturedlg();
    void createtrendchartdlg();
    void createXYtrend();
    void createDataGroupdlg();
    void createMFbtndlg();
    void createMoveTrack();
    void createQRcode();
    void createDropListdlg();
    void OnCreateSliderDlg();
    void onDrawWheelView();
    void createalarmcontroldlg();
    void createdynalarmbar();
    void createhisalarm();
    void createhisrecord();
    void createHisTrenddlg();
    void on_btn_HisTrend_clicked();
    void createrecipetable();
    // Project tree and screens.
    void OnAddNewScreen();
    void OnSetTheFrontScreen();
    void OnSetTheNextScreen();
    void handleCreateRecipe();
    void handleCreateHisdatalog();
    // Macros.
    void slotOpenMacro();
    void on_action_macro_find_triggered();

signals:
    void ModifyLogoScreenDlg();
    void InitScreenDlg();
    void InitScreenPropertyDlg();
    void InitWindowDlg();
    void InitWindowPropertyDlg();

    // ---- item framework and dialog toolkit ---------------------------------
public:
    // The file of a stored gallery picture in this installation, or an empty
    // text when it names no file inside a gallery folder.
    QString resolveLibraryPicture(const QString& storedPath, int& sourceFlag) const;
    // Address records of the controls of every screen and window.
    QVector<ItemAddressEntry> addressUseList;
    void collectAddressUse();

public slots:
    void OnFindItemsDlg();

    // ---- editing commands ----
public:
    // The scene shown in the editing view, or none.
    ZudDrawScene* currentScene() const;
    // A compile is running: the editing commands stand still.
    bool isCompiling() const;
    bool editFieldHasFocus() const;

    static constexpr char kKindProperty[] = "kind";
    // Fills an address record from its "#"-separated text; fewer than seven
    // fields leave it unchanged.
    static void splitHashFields(AddrInfo& record, const QString& text);

public slots:
    void AddItemToScene();
    void OnSingleClickItem();

    // ---- form actions and tree entries ----
    void treeItemLDclick0(QTreeWidgetItem* node, int column);
    void tree_deleteuserKeyboard();

    // ---- undo and commands ----
public:
    // The project differs from its file and from its last compile.
    void setProjectModified();

    // Tree nodes and screen references.
    void addItemTreeNode(QGraphicsItem* item);
    void updateScreenReferences();
    // Takes the tree nodes of items that left their scene.
    void releaseItems(const QList<QGraphicsItem*>& items);

public slots:
    void SlotItemDBClick(QGraphicsItem* item);
    void itemsMoved(ZudDrawScene* scene, QList<QGraphicsItem*> items, QList<QPointF> oldPositions);
    void itemResize(ZudDrawScene* scene, QGraphicsItem* item, QSizeF oldSize, QPointF oldTopLeft);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<ProjectSession> m_session;
    MessagePane* m_messages = nullptr;
    BuildController* m_build = nullptr;
    // A message row leads to a scene and an item.
    void jumpToMessageTarget(ZudDrawScene* scene, QGraphicsItem* item);
    // What the editor controller asks of this window.
    std::unique_ptr<MainWindowShell> m_shell;
    std::unique_ptr<EditorController> m_editor;
    std::unique_ptr<SceneListController> m_sceneList;
    // The scene at `index` became current: the selector and the tree follow.
    void followShownScene(ZudDrawScene* scene, int index);
    // A new scene is shown for editing in the view's editing modes.
    void showNewScene(ZudDrawScene* scene);
    // After a change of the scene list: view, title, tree copies, selector.
    void followSceneList(bool window, const QString& selectName);

    void connectFormActions();
    void connectBuild();
    void buildToolMenus();
    // Empties and disables the fields that show the selected control.
    void clearSelectionFields();
    // Brings the interface into one language and checks its menu item.
    void setInterfaceLanguage(bool english);
    void updateTitleForCurrentScene();
    // The tree's start item, recipe, port and data-log nodes from the records.
    void buildRecordNodes();
    // Carries out what the tree controller asks of the scene list.
    void onTreeRequest(int request, QTreeWidgetItem* node, int position);
    friend class MainWindowShell;
    // The property dialog of a screen (0), window (1) or keyboard (2).
    void openSceneProperties(int sceneKind);

    // ---- project tree, screens, windows and keyboards ----
    // (wiring only: the tree, the scene-list controller, the dialogs and the
    // commands own the behaviour.)
public:
    ProjectTree* m_tree = nullptr;
    ProjectTreeController* m_treeController = nullptr;

    void rebuildScreenList();
    QString updateWindowTitle(const QString& sceneName) const;
    int sceneIndexOfNodeText(const QString& text) const;
    void addControlNode(QGraphicsItem* item, int sceneIndex);
    // Brings the top-level recipe tables (mode 1) or history data displays
    // (mode 0) of every scene in line with the project's recipe or data log.
    void scan_ControlData(int mode);
    // The built-in shape library; false and nothing loaded for a damaged file.
    bool loadShapeLibraryFrom(const QString& file);

public slots:
    void openPro_reTreeCtl();
    void treeKeyboard_property();
    void tree_newscreen();
    void newscreen_copy();
    void newscreen_delete();
    void newscreen_property();
    void tree_newWindow();
    void newswindow_delete();

    // ---- used only by the window itself ----
private:
    QString sAppDir;
    // Fixed project tree nodes (built with the project tree).
    QTreeWidgetItem* startScreenNode = nullptr;
    QTreeWidgetItem* macrosNode = nullptr;
    QFrame* projectFrame = nullptr;
    QScrollArea* controlsArea = nullptr;
    QScrollArea* shapesArea = nullptr;
    QMap<QString, QString> extraFiles;
    // The project context of the address checks and the address compile.
    void installAddressContext();
    void createEditActions();
    void setupRecentFileMenu();
    void createSelectorBar();
    void createStatusBar();
    void createProjectTree();
    void createMessageDock();
    void createDocks();
    void preparePaletteButtons();
    void applyInterfaceLanguage();
    bool m_gridShown = false;
    void applySceneGrid();
    // The create command of the kind that a form action or palette button
    // creates (its "kind" property).
    bool createControlOf(const QObject* formItem);
    // The Undo action ends a placement wait before it undoes.
    void connectUndoAction();
    void addGroupMembers(QGraphicsItem* group);
    SceneDialogContext* m_dialogContext = nullptr;
    // The recipe or data log a tree entry's open or delete acts on.
    int m_openIndex = -1;
    void clearTree();
    void showLogoScene(int orientation, int width, int height);
    void refreshStatusFields();

private slots:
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
    // Those whose subsystems are not built yet have empty bodies
    // (mainwindow_pending.cpp); the tree's gestures and its recipe, data-log
    // and alarm entries are live.
    void createschedulerdlg();
    void createRollKeybtndlg();
    void createdyncricledlg();
    void createdynrentdlg();
    void CreateKeyboardASCII();
    void OnCreateMessageBoard();
    void tree_newuserkeyboard();
    void ONRecipeChoice();
    void createPieChartdlg();
    void OnCreateAnimaDlg();
    void on_action_38_triggered();
    void on_action_39_triggered();
    void on_action_upload_triggered();
    void SlotItemClicked0(QTreeWidgetItem* node, int column);
    void tree_deleteLink();
    void AddHisDataMenu();
    void tree_addhisdatalogger();
    void tree_rename();
    void tree_openhisdata();
    void tree_deletehisdata();
    void digitAlarm_open();
    void digitAlarm_delete();
    void tree_openrecipe();
    void tree_deleterecipe();
    void tree_recipe();
    void createdatedisplaydlg();
    void createweekdisplaydlg();
    void createTimedlg();
    void OnCreateComboBoxDlg();
    void modifyScheduledlg(QGraphicsItem* item);
    void modifyPieChartdlg(QGraphicsItem* item);
    void listChange(int index);
    void updatePreviewWindow();
    void StartComDownload();
    void lineItemchanged(
        ZudDrawScene* scene, QGraphicsItem* item, QPainterPath oldPath, QPainterPath newPath);
    void polygonchanged(
        ZudDrawScene* scene, QGraphicsItem* item, QPolygonF oldPolygon, QPolygonF newPolygon);
    void newscreen_open();
    void newscreen_next();
    void newscreen_last();
    void newswindow_open();
    void newswindow_copy();
    void newswindow_property();
    void tree_EmportKeyb();
    void tree_ImportKeyb();
    void treeKeyboard_open();
    void tree_modifylogoscreen();
    void showTreeMenu(const QPoint& pos);
};

// The one main window; set by its constructor once the form is set up.
extern MainWindow* pMainWindow;
