#pragma once

#include "items/itemaddressentry.h"
#include "project/scenenodetable.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

class MidifyLogo;
class QNewWindowDlg;
class QTreeCtrlNewScreenDlg;
class QCopyScreenDlg;
class QCopyWindowDlg;
class ZudDrawScene;
class myGraphicsView;
class myDockWidget;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The main window's widgets, fixed dialogs and interface state. The window
// owns and fills them; its dialogs, the language switch and the tests read
// them through MainWindow::parts(), which hands them out read-only: the
// widgets stay usable, and only the window sets a field. The project tree's
// fixed nodes are the tree's (ProjectTree::node).
struct MainWindowParts
{
    QString sHomeFolder;

    // Tool menus built with the tool bars.
    QMenu* spacingMenu = nullptr;
    QMenu* alignMenu = nullptr;
    QMenu* layerMenu = nullptr;

    QComboBox* screenCombo = nullptr;
    QTabWidget* screenTabs = nullptr;

    // Fixed dialogs, made once and shown again and again.
    MidifyLogo* logoDialog = nullptr;
    QNewWindowDlg* windowDialog = nullptr;
    QTreeCtrlNewScreenDlg* screenDialog = nullptr;
    QCopyScreenDlg* copyScreenDialog = nullptr;
    QCopyWindowDlg* copyWindowDialog = nullptr;

    SceneNodeTable sceneTreeNodes;
    QList<QTreeWidgetItem*> itemTreeNodes;

    QAction* recentFileActs[4] = {};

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
    quint8 bLanguagesReady = 0;

    // Address records of the controls of every screen and window.
    QVector<ItemAddressEntry> addressUseList;
};
