#include "app/mainwindow.h"

#include "app/buildcontroller.h"
#include "app/controlpalette.h"
#include "app/editorcontroller.h"
#include "app/mainwindowproject.h"
#include "app/mainwindowshell.h"
#include "app/messagepane.h"
#include "app/midifylogo.h"
#include "app/mydockwidget.h"
#include "app/scenedialogs.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/dialogscaler.h"
#include "base/projectstream.h"
#include "compiler/compilethrd.h"
#include "document/projectsession.h"
#include "editor/multicopy.h"
#include "editor/zuddrawscene.h"
#include "plc/addresscontext.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "ui_mainwindow.h"

#include <pw_minilzo.h>

#include <QComboBox>
#include <QEventTransition>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QState>
#include <QStateMachine>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QUndoStack>
#include <cmath>

MainWindow* pMainWindow = nullptr;

// app/mainwindow_macros.cpp: the controls' dialogs offer the window's macros.
void installControlMacroSource(MainWindow* w);

namespace {

// Marker with which a running compile tells other designer instances that
// the compile folder is in use.
const QString kCompileLockName = QStringLiteral("gEKip");

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    ui = new Ui::MainWindow;
    m_session = std::make_unique<ProjectSession>();
    // Whoever changes the project, the Save action follows.
    connect(m_session.get(), &ProjectSession::modified, this, [this] {
        if (QAction* save = findChild<QAction*>(QStringLiteral("action_save")))
            save->setEnabled(true);
    });
    m_session->catalogues().panelModelInfos = ZUDModelProvide::modelInfos();
    m_parts.sHomeFolder = QStringLiteral("/home");

    m_messages = new MessagePane(*m_session, this);
    BuildController::Catalogues buildCatalogues;
    buildCatalogues.models = &m_session->catalogues().panelModelInfos;
    buildCatalogues.drivers = &m_session->catalogues().driverCatalogue;
    m_build = new BuildController(*m_session, *m_messages, buildCatalogues, this, this);

    m_shell = std::make_unique<MainWindowShell>(*this);
    m_editor = std::make_unique<EditorController>(*m_session, m_shell.get());
    m_sceneList = std::make_unique<SceneListController>(*m_session, *m_editor, m_shell.get());
    m_parts.screenTabs = new QTabWidget;

    // The fixed dialogs take what they need from their parent: pMainWindow
    // is not set yet.
    m_parts.screenDialog = new QTreeCtrlNewScreenDlg(this);
    m_parts.logoDialog = new MidifyLogo(this);
    m_parts.windowDialog = new QNewWindowDlg(this);
    m_parts.copyScreenDialog = new QCopyScreenDlg(this);
    m_parts.copyWindowDialog = new QCopyWindowDlg(this);

    ui->setupUi(this);
    buildControlPalette();

    for (QAction* view : { ui->action_36, ui->action_37, ui->action_38, ui->action_39,
             ui->action_40, ui->action_41, ui->action_42 }) {
        view->setCheckable(true);
        view->setChecked(true);
    }
    ui->action_tool->setCheckable(true);
    ui->action_tool->setChecked(false);

    pMainWindow = this;
    EditorHost::install(m_editor.get());
    installControlMacroSource(this);
    ProjectStream::setProjectVersionSource(m_session->formatVersionSource());
    ProjectStream::setOpenedFileVersionSource(&m_session->document().fileFormatVersion);
    installAddressContext();

    createEditActions();
    connectUndoAction();
    setupRecentFileMenu();
    createSelectorBar();
    createStatusBar();
    createProjectTree();
    createMessageDock();
    // The compile buffers are made when a compile first needs them.
    MiniLZO_init();

    // A marker left behind by a compile that did not finish is cleared; one
    // held by a live designer stays.
    QLockFile compileLock(AppPaths::workFile(kCompileLockName));
    compileLock.removeStaleLockFile();

    createDocks();
    m_parts.zoomPercent = 100;

    connectFormActions();

    connect(this, &MainWindow::InitScreenDlg, m_parts.screenDialog,
        &QTreeCtrlNewScreenDlg::InitScreenDlg);
    connect(this, &MainWindow::ModifyLogoScreenDlg, m_parts.logoDialog,
        &MidifyLogo::ModifyLogoScreenDlg);
    connect(this, &MainWindow::InitWindowDlg, m_parts.windowDialog, &QNewWindowDlg::InitWindowDlg);
    connect(this, &MainWindow::InitScreenPropertyDlg, m_parts.screenDialog,
        &QTreeCtrlNewScreenDlg::InitScreenPropertyDlg);
    connect(this, &MainWindow::InitWindowPropertyDlg, m_parts.windowDialog,
        &QNewWindowDlg::InitWindowPropertyDlg);

    setupToolBars();

    connect(m_parts.xEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_x);
    connect(m_parts.yEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_y);
    connect(m_parts.wEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_w);
    connect(m_parts.hEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_h);

    ui->action_chinese->setCheckable(true);
    ui->action_english->setCheckable(true);
    ui->action_chinese->setChecked(true);

    loadShapeLibrary();

    connectBuild();

    applyInterfaceLanguage();

    AppPaths::compileDir();

    clearSelectionFields();
    m_parts.controlCountEdit->setEnabled(false);
    m_parts.controlCountEdit->clear();
    m_parts.bSelectionFieldsIdle = 1;

    m_session->catalogues().driverCatalogue = loadSerialDriverCatalogue();
    m_session->catalogues().makerNames = loadMakerNames();
    m_session->catalogues().makerNameLines = loadMakerNameLines();

    preparePaletteButtons();

    setWindowTitle(QStringLiteral("PanelWeft"));
    ui->action_H->setVisible(true);

    const DialogScaler menuScaler(ui->menuBar, ui->menuBar->width(), ui->menuBar->height());
    m_parts.screenTabs->setMaximumHeight(int(std::trunc(20.0 * menuScaler.dpiFactor())));
    for (QToolBar* bar : { ui->standardToolBar, ui->mapToolBar, ui->toolBar, ui->toolBar_2,
             ui->toolBar_3, ui->toolBar_4 })
        menuScaler.scaleToolBarIcons(bar);
}

MainWindow::~MainWindow()
{
    AddressContext::setProvider({});
    MultiCopy::addressAdvance() = {};
    MultiCopy::addressReach() = {};
    // Emptied later the stack would report to a window that is half gone.
    // Its commands point into the scenes, which go below.
    m_editor->undoStack()->disconnect(this);
    m_editor->undoStack()->clear();
    // Workers read the project: they stop before any of it goes.
    delete m_build;
    m_build = nullptr;

    delete m_parts.spacingMenu;
    m_parts.spacingMenu = nullptr;
    delete m_parts.alignMenu;
    m_parts.alignMenu = nullptr;
    delete m_parts.layerMenu;
    m_parts.layerMenu = nullptr;
    delete m_parts.languageCombo;
    m_parts.languageCombo = nullptr;
    delete m_parts.stateCombo;
    m_parts.stateCombo = nullptr;
    delete m_parts.screenCombo;
    m_parts.screenCombo = nullptr;

    m_messages->targets().clear();
    // A control still waiting for its placing click is held there, not by a scene.
    QGraphicsItem*& pending = m_editor->pendingItem();
    if (pending && !pending->scene())
        delete pending;
    pending = nullptr;
    qDeleteAll(m_parts.libraryScenes);
    m_parts.libraryScenes.clear();
    if (!m_parts.screenTabs->parent())
        delete m_parts.screenTabs;
    m_parts.screenTabs = nullptr;
    if (pMainWindow == this) {
        ProjectStream::setProjectVersionSource(nullptr);
        ProjectStream::setOpenedFileVersionSource(nullptr);
    }
    m_session.reset();
    delete ui;
    if (pMainWindow == this) {
        pMainWindow = nullptr;
        EditorHost::install(nullptr);
        installControlMacroSource(nullptr);
    }
    m_sceneList.reset();
    m_editor.reset();
}

void MainWindow::connectBuild()
{
    BuildController::Hooks hooks;
    hooks.saveProject = [this] {
        createsavedlg();
        return !m_session->isModified();
    };
    hooks.projectFile = [this] { return ProjectCommands::state(*this).sOpenedFile; };
    hooks.showScene = [this](int index) {
        m_editor->setCurrentSceneIndex(index);
        if (ZudDrawScene* scene = sceneAt(index))
            showSceneInView(scene);
    };
    hooks.currentScene = [this] { return m_editor->currentSceneIndex(); };
    m_build->setHooks(hooks);
    m_build->setFigureFields({ m_parts.pageMemoryEdit, m_parts.compressedSizeEdit });
    connect(m_build, &BuildController::compileEnded, this, [this] {
        m_pictureCopies.resourcePictureCopies.clear();
        followUndoStack();
    });
}

void MainWindow::followUndoStack()
{
    const QUndoStack* stack = m_editor->undoStack();
    if (m_parts.undoAction)
        m_parts.undoAction->setEnabled(stack && stack->canUndo());
    if (m_parts.redoAction)
        m_parts.redoAction->setEnabled(stack && stack->canRedo());
}

void MainWindow::setAppDir(const QString& dir)
{
    sAppDir = dir;
    sAppDir.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

ZudDrawScene* MainWindow::sceneAt(int index) const
{
    return m_editor->sceneAt(index);
}

void MainWindow::connectSceneMessages(ZudDrawScene* scene)
{
    connect(scene, &ZudDrawScene::Messageout, m_messages, &MessagePane::MessageOutEx,
        Qt::UniqueConnection);
    m_editor->connectSceneEdits(scene);
}

void MainWindow::buildControlPalette()
{
    ControlPalette::Places places;
    places.controlsPage = ui->groupBox_control;
    places.shapesPage = ui->groupBox;
    places.controlMenu = ui->menu_thing;
    places.curvesMenu = ui->menu_6;
    places.alarmsMenu = ui->menu_9;
    places.toolBar = ui->toolBar_3;
    places.window = this;
    m_palette = new ControlPalette(
        places, [this](int kind) { m_editor->createControl(kind); }, this);
}

void MainWindow::preparePaletteButtons()
{
    const double f = DialogScaler().dpiFactor();
    for (QWidget* page : { ui->m_toolwidgetCtl, ui->m_toolwidgetCtlBasic }) {
        const auto buttons = page->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            installHoverMachine(this, button);
            if (button->icon().isNull() || f <= 0 || f == 1.0)
                continue;
            const QSize size = button->iconSize();
            const QSize scaled(
                int(std::trunc(f * size.width())), int(std::trunc(f * size.height())));
            const QPixmap pm = button->icon()
                                   .pixmap(size, QIcon::Normal, QIcon::Off)
                                   .scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            button->setIcon(QIcon(pm));
            button->setIconSize(scaled);
        }
    }
}

void MainWindow::installHoverMachine(QObject* parent, QPushButton* button)
{
    // Palette buttons lie flat and rise while the mouse is over them.
    auto* machine = new QStateMachine(parent);
    auto* raised = new QState(machine);
    auto* flat = new QState(machine);
    raised->assignProperty(button, "flat", false);
    flat->assignProperty(button, "flat", true);

    auto* enter = new QEventTransition(button, QEvent::Enter);
    enter->setTargetState(raised);
    flat->addTransition(enter);
    auto* leave = new QEventTransition(button, QEvent::Leave);
    leave->setTargetState(flat);
    raised->addTransition(leave);

    machine->setInitialState(flat);
    machine->start();
}
