// Builders of the window's shell that the constructor runs in order: the
// undo, redo and recent-file actions, the selector bar, the status bar, the
// project and tool-box docks, the tool menus and the enabling pass that
// follows the open project; and the slots that keep bars, docks and View
// entries in step.
#include "app/mainwindow.h"

#include "app/controlpalette.h"
#include "app/dockwidth.h"
#include "app/mydockwidget.h"
#include "app/shellicons.h"
#include "app/startup.h"
#include "app/toolbarrows.h"
#include "base/dialogscaler.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Ends with a slash so a bare file name can be appended: "undoa.svg" gives
// ":/standardtool/images/standardtool/undoa.svg".
const QString kStandardTool = QStringLiteral(":/standardtool/images/standardtool/");

// Widgets built in code are reached with the mouse, never with Tab.
void dropTabFocus(QWidget* widget)
{
    // Clears the Tab bit alone, so the other ways of taking focus stay: Qt::StrongFocus (11)
    // becomes 10, which still accepts a click. The cast is needed because the bit operation yields
    // an int.
    widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
}

// Returns the reduced policy and leaves the widget as it is, so createDocks can read the policy of
// one widget and set it on others.
Qt::FocusPolicy withoutTabFocus(const QWidget* widget)
{
    return Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus);
}

// Cuts the fraction off instead of rounding: 310 at a factor of 1.25 is 387.5 and gives 387. Sizes
// compared with each other should all pass through here so that they lose their fractions the same
// way.
int scaled(double factor, int value)
{
    return int(std::trunc(factor * value));
}

// A status bar caption: at its designed width where the bar has room, and
// never narrower than its text when a narrow window squeezes the bar (the
// longer English captions and control names do not fit the designed widths).
class StatusCaption : public QLabel
{
public:
    StatusCaption(const QString& text, int designWidth)
        : QLabel(text)
        , m_designWidth(designWidth)
    {
        setFrameShadow(QFrame::Sunken);
    }
    // The designed width is a lower bound on the hint, not a fixed width: a text needing 95 with a
    // design width of 80 gets 95, one needing 40 gets 80. The minimum size hint stays QLabel's
    // own, which follows the text, so a squeezed bar can go below the designed width.
    QSize sizeHint() const override
    {
        QSize size = QLabel::sizeHint();
        size.setWidth(qMax(size.width(), m_designWidth));
        return size;
    }

private:
    // In unscaled pixels; 0 leaves the width to the text alone.
    int m_designWidth;
};

// The label comes back without a parent. createStatusBar hands it to the status bar, which owns it
// from then on.
QLabel* statusCaption(const QString& text, int designWidth)
{
    return new StatusCaption(text, designWidth);
}

// Makes a numeric field that starts disabled, to be enabled by whoever has a value to edit. It has
// no parent until the status bar takes it.
QLineEdit* statusEdit(int fixedWidth)
{
    auto* edit = new QLineEdit;
    dropTabFocus(edit);
    edit->setFixedWidth(fixedWidth);
    edit->setEnabled(false);
    // Owned by the edit, so it goes with it. The validator judges typed input, with at most one
    // decimal: 12.5 passes, 12.55 does not. Text put in by setText is not checked, so callers may
    // write what they like.
    auto* validator = new QDoubleValidator(edit);
    validator->setDecimals(1);
    edit->setValidator(validator);
    return edit;
}

// Items of a screen that a user counts as controls: no parent item, and not
// one of the selection handles or lock markers.
int controlCount(const QGraphicsScene* scene)
{
    // Walks the whole scene on each call, and the scene must not be null. Members of a group have
    // a parent and are skipped, so a group of three shapes beside one button counts as 2, however
    // many handles surround the selection.
    int count = 0;
    const auto items = scene->items();
    for (const QGraphicsItem* item : items) {
        const int type = item->type();
        if (!item->parentItem() && type != QGraphicsItem::UserType + 999
            && type != QGraphicsItem::UserType + 1000)
            ++count;
    }
    return count;
}

} // namespace

// ---- undo, redo and recent files ------------------------------------------

void MainWindow::createEditActions()
{
    // The stack's factory ties the action's enabled state and text to the stack. The prefix given
    // here would be followed by the command's own text; HandleRedoUndo puts the plain word back
    // after each change. The window is the parent and so deletes the action.
    m_parts.undoAction = m_editor->undoStack()->createUndoAction(
        this, bEnglishUi ? QStringLiteral("Undo") : QStringLiteral("撤销"));
    m_parts.undoAction->setStatusTip(
        bEnglishUi ? QStringLiteral("Undo the last operation") : QStringLiteral("撤销所做操作"));
    m_parts.undoAction->setIcon(
        ShellIcons::themed(QStringLiteral("edit-undo"), kStandardTool + "undoa.svg"));
    m_parts.undoAction->setObjectName(QStringLiteral("action_undo"));
    // The standard key may stand for several shortcuts on a platform, hence the plural setter.
    m_parts.undoAction->setShortcuts(QKeySequence::Undo);
    // The line break in front of the Chinese icon text lasts until HandleRedoUndo first runs,
    // which sets the word without it.
    m_parts.undoAction->setIconText(bEnglishUi ? QStringLiteral("Undo") : QStringLiteral("\n撤销"));

    m_parts.redoAction = m_editor->undoStack()->createRedoAction(
        this, bEnglishUi ? QStringLiteral("Redo") : QStringLiteral("恢复"));
    m_parts.redoAction->setStatusTip(bEnglishUi ? QStringLiteral("Redo the last undone operation")
                                                : QStringLiteral("恢复撤销操作"));
    m_parts.redoAction->setIcon(
        ShellIcons::themed(QStringLiteral("edit-redo"), kStandardTool + "redoa.svg"));
    m_parts.redoAction->setObjectName(QStringLiteral("action_redo"));
    m_parts.redoAction->setShortcuts(QKeySequence::Redo);
    m_parts.redoAction->setIconText(bEnglishUi ? QStringLiteral("Redo") : QStringLiteral("\n恢复"));

    // Connected after the actions exist, so the stack's own text update runs
    // first and the fixed texts win.
    connect(m_editor->undoStack(), &QUndoStack::undoTextChanged, this, &MainWindow::HandleRedoUndo);
    // Both signals lead to the same slot, which refreshes both actions each time. One step on the
    // stack can therefore run it twice, with the same result.
    connect(m_editor->undoStack(), &QUndoStack::redoTextChanged, this, &MainWindow::HandleRedoUndo);

    // The loop variable is a reference to the pointer, so the new action is stored in the array
    // itself. Each action starts hidden and needs to be made visible before it shows in a menu.
    for (QAction*& act : m_parts.recentFileActs) {
        act = new QAction(this);
        act->setVisible(false);
        connect(act, &QAction::triggered, this, &MainWindow::openRecentFile);
    }
}

// Besides fixing the texts, this is the hook for "the document changed": QUndoStack sends its text
// signals when a command is pushed, undone or redone, so the repaint and the control count below
// follow each of these.
void MainWindow::HandleRedoUndo()
{
    // The language comes from the menu's check mark, not from bEnglishUi as in the builders, so a
    // switch made in the menu shows here at the next change of the stack.
    const bool chinese = ui->action_chinese->isChecked();
    const QString undo = chinese ? QStringLiteral("撤销") : QStringLiteral("Undo");
    const QString redo = chinese ? QStringLiteral("恢复") : QStringLiteral("Redo");
    m_parts.undoAction->setText(undo);
    m_parts.undoAction->setIconText(undo);
    m_parts.redoAction->setText(redo);
    m_parts.redoAction->setIconText(redo);
    // With no current scene the count field keeps its last value. The field is made in
    // createStatusBar, which therefore has to run before a scene can be current.
    if (ZudDrawScene* scene = sceneAt(m_editor->currentSceneIndex())) {
        scene->update();
        m_parts.controlCountEdit->setText(QString::number(controlCount(scene)));
    }
}

// ---- selector bar and status bar -------------------------------------------

void MainWindow::createSelectorBar()
{
    // createEditActions has to run first, because its undo and redo actions are placed on the
    // standard bar below. The labels and combo boxes are made without parents; they become
    // children of the container when it receives the layout.
    auto* container = new QWidget(ui->toolBar_2);
    auto* layout = new QHBoxLayout;

    m_parts.stateCombo = new QComboBox;
    m_parts.stateCombo->clear();
    dropTabFocus(m_parts.stateCombo);
    m_parts.stateLabel = new QLabel(bEnglishUi ? QStringLiteral("State") : QStringLiteral(" 状态"));
    m_parts.stateLabel->setEnabled(true);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(m_parts.stateLabel);
    stateRow->addWidget(m_parts.stateCombo);
    layout->addLayout(stateRow);

    m_parts.languageCombo = new QComboBox;
    m_parts.languageCombo->clear();
    dropTabFocus(m_parts.languageCombo);
    m_parts.languageLabel
        = new QLabel(bEnglishUi ? QStringLiteral("Language") : QStringLiteral(" 语言"));
    m_parts.languageLabel->setEnabled(true);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(m_parts.languageLabel);
    languageRow->addWidget(m_parts.languageCombo);
    layout->addLayout(languageRow);

    m_parts.screenCombo = new QComboBox;
    m_parts.screenCombo->clear();
    m_parts.screenCombo->setFixedWidth(150);
    dropTabFocus(m_parts.screenCombo);
    layout->addWidget(m_parts.screenCombo);

    container->setLayout(layout);
    // A style sheet on the container reaches the labels and combo boxes inside it, so the font is
    // set once for the whole group.
    container->setStyleSheet(QStringLiteral("font: 9pt '宋体';"));
    // The selectors close the bar, after the find entry.
    ui->toolBar_2->addWidget(container);
    new ToolBarRows(this);
    // The standard bar ends with redo, then undo.
    ui->standardToolBar->addAction(m_parts.redoAction);
    ui->standardToolBar->addAction(m_parts.undoAction);

    // The combo boxes are still empty here. Filling one later makes its first entry current and so
    // calls the slot with 0; emptying it calls the slot with -1, which onFrmStatecmbChange
    // ignores.
    connect(m_parts.stateCombo, &QComboBox::currentIndexChanged, this,
        &MainWindow::onFrmStatecmbChange);
    connect(m_parts.languageCombo, &QComboBox::currentIndexChanged, this,
        &MainWindow::onFrmLanguageChange);
    connect(
        m_parts.screenCombo, &QComboBox::currentIndexChanged, this, &MainWindow::onScreenChange);
    // The tab widget is not made here; it has to exist already for this connection to be made.
    connect(m_parts.screenTabs, &QTabWidget::currentChanged, this, &MainWindow::pTabScreenChange);
}

void MainWindow::createStatusBar()
{
    m_parts.compressedSizeLabel = statusCaption(QStringLiteral("压缩大小"), 60);
    m_parts.compressedSizeEdit = statusEdit(60);
    m_parts.pageMemoryLabel = statusCaption(QStringLiteral("页面内存"), 60);
    m_parts.pageMemoryEdit = statusEdit(60);
    m_parts.controlCountLabel = statusCaption(QStringLiteral("控件总数"), 80);
    m_parts.controlCountEdit = statusEdit(60);
    m_parts.resolutionLabel = statusCaption(QStringLiteral("分辨率"), 60);
    m_parts.resolutionEdit = statusEdit(80);
    m_parts.controlNameLabel = statusCaption(QStringLiteral("按钮名称"), 80);
    m_parts.positionLabel = statusCaption(QStringLiteral("控件坐标"), 80);
    // A design width of 0 makes the caption just as wide as its text, which keeps it close to the
    // field it names.
    m_parts.leftLabel = statusCaption(QStringLiteral("左:"), 0);
    m_parts.xEdit = statusEdit(60);
    m_parts.topLabel = statusCaption(QStringLiteral("上:"), 0);
    m_parts.yEdit = statusEdit(60);
    m_parts.sizeLabel = statusCaption(QStringLiteral("控件大小"), 0);
    m_parts.widthLabel = statusCaption(QStringLiteral("宽:"), 0);
    m_parts.wEdit = statusEdit(60);
    m_parts.heightLabel = statusCaption(QStringLiteral("高:"), 0);
    m_parts.hEdit = statusEdit(60);
    // One blank with a design width of 200: the width comes from the design value alone and keeps
    // a gap at the right end of the bar.
    m_parts.spacerLabel = statusCaption(QStringLiteral(" "), 200);

    // The order of the list is the order on screen, from left to right. A new field must be added
    // here as well as created above, or it stays without a parent and off the bar.
    const QList<QWidget*> fields = {
        m_parts.compressedSizeLabel,
        m_parts.compressedSizeEdit,
        m_parts.pageMemoryLabel,
        m_parts.pageMemoryEdit,
        m_parts.controlCountLabel,
        m_parts.controlCountEdit,
        m_parts.resolutionLabel,
        m_parts.resolutionEdit,
        m_parts.controlNameLabel,
        m_parts.positionLabel,
        m_parts.leftLabel,
        m_parts.xEdit,
        m_parts.topLabel,
        m_parts.yEdit,
        m_parts.sizeLabel,
        m_parts.widthLabel,
        m_parts.wEdit,
        m_parts.heightLabel,
        m_parts.hEdit,
        m_parts.spacerLabel,
    };
    // Permanent widgets sit to the right of the message area and are not covered by temporary
    // messages. Stretch 0 leaves spare width to the messages. The bar becomes the parent of each
    // field.
    for (QWidget* field : fields)
        ui->statusBar->addPermanentWidget(field, 0);

    ui->statusBar->setSizeGripEnabled(true);
    ui->statusBar->showMessage(bEnglishUi ? QStringLiteral("Ready") : QStringLiteral("就绪"));
    // A menu entry's status tip replaces the message and the menu clears it
    // when it closes: the bar then says it is ready again.
    connect(ui->statusBar, &QStatusBar::messageChanged, this, [this](const QString& message) {
        // showMessage raises messageChanged again, this time with a text, so the nested call stops
        // at this test and the slot does not loop.
        if (message.isEmpty())
            ui->statusBar->showMessage(
                bEnglishUi ? QStringLiteral("Ready") : QStringLiteral("就绪"));
    });
    // Uses the name caption and four of the edits, so it must come after they are created.
    clearSelectionFields();
    for (QLineEdit* edit :
        { m_parts.pageMemoryEdit, m_parts.compressedSizeEdit, m_parts.resolutionEdit })
        edit->clear();
}

void MainWindow::clearSelectionFields()
{
    // The caption and the four fields describe one selected item. With none to describe they are
    // emptied and also disabled, so no number can be typed that would belong to nothing.
    // showSceneInView relies on this when another screen without a selection comes up.
    m_parts.controlNameLabel->setEnabled(false);
    m_parts.controlNameLabel->clear();
    for (QLineEdit* edit : { m_parts.wEdit, m_parts.hEdit, m_parts.xEdit, m_parts.yEdit }) {
        edit->setEnabled(false);
        edit->clear();
    }
}

// ---- docks ---------------------------------------------------------------------

void MainWindow::createDocks()
{
    const auto leftOrRight = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
    const auto features = QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
        | QDockWidget::DockWidgetFloatable;

    m_parts.projectDock = new myDockWidget(this);
    m_parts.projectDock->setAllowedAreas(leftOrRight);
    m_parts.projectDock->setFeatures(features);
    m_parts.projectDock->setWindowTitle(
        bEnglishUi ? QStringLiteral("Window") : QStringLiteral("窗口"));
    m_parts.projectDock->setFloating(false);
    m_parts.projectDock->setVisible(true);

    m_parts.toolBoxDock = new myDockWidget(this);
    m_parts.toolBoxDock->setAllowedAreas(leftOrRight);
    m_parts.toolBoxDock->setFeatures(features);
    m_parts.toolBoxDock->setWindowTitle(
        bEnglishUi ? QStringLiteral("ToolBar") : QStringLiteral("工具栏"));
    m_parts.toolBoxDock->setFloating(false);
    // The window's own width and height cancel out, so the target is about 1200, 175 at any window
    // size; the cut to int can take one off.
    m_parts.toolBoxDock->move(
        int(width() * (1200.0 / width())), int(height() * (175.0 / height())));

    // One factor serves the dock limits and the palette pages below, which keeps them in
    // proportion. At 1.5 the tool box may be 465 to 555 wide and at least 450 high, and the
    // project dock at least 285 wide.
    const double f = DialogScaler().dpiFactor();
    m_parts.toolBoxDock->setMaximumWidth(scaled(f, 370));
    m_parts.toolBoxDock->setMinimumWidth(scaled(f, 310));
    // The palette pages scroll; a taller least height made the window, with
    // four rows of tool bars and the message dock, taller than a 1366 x 768
    // screen or a 1920 x 1080 one at 150 %, where nothing but the window's
    // least size holds it without a window manager.
    m_parts.toolBoxDock->setMinimumHeight(scaled(f, 300));
    m_parts.projectDock->setMinimumWidth(scaled(f, 190));
    m_parts.toolBoxDock->setFloating(false);
    // Hidden until setupToolBars finds a project open and shows it.
    m_parts.toolBoxDock->hide();

    m_parts.projectPage = new QWidget;
    projectFrame = new QFrame;
    m_parts.projectTabs = new QTabWidget;
    m_parts.projectTabs->setTabPosition(QTabWidget::North);
    m_parts.projectTabs->addTab(m_parts.projectPage,
        bEnglishUi ? QStringLiteral("System Parameters") : QStringLiteral("系统参数"));
    // From here on the tabs' policy is already without Tab, and the later calls that read it pass
    // the same value on to the docks, scroll areas and tool-box tabs.
    m_parts.projectTabs->setFocusPolicy(withoutTabFocus(m_parts.projectTabs));

    auto* pageLayout = new QVBoxLayout(m_parts.projectPage);
    // The tree is built by the project tree before the docks; without it the
    // page stays empty.
    if (m_parts.projectTree)
        pageLayout->addWidget(m_parts.projectTree, 0);
    auto* frameLayout = new QVBoxLayout(projectFrame);
    frameLayout->addWidget(m_parts.projectTabs);

    // QDockWidget wants the content's layout in place before setWidget, otherwise the content may
    // not show; the frame is therefore filled first. The dock then owns the frame and all inside
    // it.
    m_parts.projectDock->setWidget(projectFrame);
    addDockWidget(Qt::LeftDockWidgetArea, m_parts.projectDock, Qt::Horizontal);
    if (m_parts.projectTree)
        new DockWidth(this, m_parts.projectDock, m_parts.projectTree);
    m_parts.projectDock->setFocusPolicy(withoutTabFocus(m_parts.projectTabs));
    // Both docks report to the same slot, dockWidgetClose, and carry different ids: 1 here, 3 for
    // the tool box.
    m_parts.projectDock->nDockId = 1;
    connect(
        m_parts.projectDock, &myDockWidget::dockWidgetClose, this, &MainWindow::dockWidgetClose);

    m_parts.toolBoxTabs = new QTabWidget(m_parts.toolBoxDock);
    m_parts.toolBoxTabs->setTabPosition(QTabWidget::North);
    controlsArea = new QScrollArea(m_parts.toolBoxDock);
    controlsArea->setFocusPolicy(withoutTabFocus(m_parts.projectTabs));
    shapesArea = new QScrollArea(m_parts.toolBoxDock);
    shapesArea->setFocusPolicy(withoutTabFocus(m_parts.projectTabs));

    // The two palette pages come from the form and are scaled before they go into their scroll
    // areas.
    for (QWidget* page : { ui->m_toolwidgetCtl, ui->m_toolwidgetCtlBasic }) {
        // The size is read before any scaling and multiplied once at the end of the loop body.
        // Reading it after applyGeometry could scale it twice. A page designed at 300 x 800 ends
        // at 450 x 1200 for a factor of 1.5.
        const int w = page->width();
        const int h = page->height();
        DialogScaler pageScaler(page, w, h);
        pageScaler.setOptions(887);
        pageScaler.recordWidgets();
        pageScaler.applyGeometry();
        page->setGeometry(page->x(), page->y(), scaled(f, w), scaled(f, h));
    }
    // A scroll area does not resize its widget unless told to, so the page keeps the size set
    // above and scroll bars appear when the dock is smaller. The page now belongs to the scroll
    // area, no longer to the form's layout.
    controlsArea->setWidget(ui->m_toolwidgetCtl);
    shapesArea->setWidget(ui->m_toolwidgetCtlBasic);
    m_parts.toolBoxTabs->addTab(
        controlsArea, bEnglishUi ? QStringLiteral(" Control") : QStringLiteral("控件"));
    m_parts.toolBoxTabs->addTab(
        shapesArea, bEnglishUi ? QStringLiteral("Basic Control") : QStringLiteral("基本图形"));
    m_parts.toolBoxTabs->setFocusPolicy(withoutTabFocus(m_parts.projectTabs));

    m_parts.toolBoxDock->setWidget(m_parts.toolBoxTabs);
    addDockWidget(Qt::RightDockWidgetArea, m_parts.toolBoxDock, Qt::Horizontal);
    m_parts.toolBoxDock->nDockId = 3;
    connect(
        m_parts.toolBoxDock, &myDockWidget::dockWidgetClose, this, &MainWindow::dockWidgetClose);
}

// A checkable action changes its mark before it sends triggered, so isChecked already holds the
// wanted state here and in the similar slots below.
void MainWindow::on_action_42_triggered()
{
    m_parts.projectDock->setVisible(ui->action_42->isChecked());
}

// setupToolBars enables this action while a project is open, and also sets the dock's visibility
// itself on each pass, whatever was chosen here before.
void MainWindow::on_action_tool_triggered()
{
    m_parts.toolBoxDock->setVisible(ui->action_tool->isChecked());
}

void MainWindow::on_action_36_triggered()
{
    ui->standardToolBar->setVisible(ui->action_36->isChecked());
}

void MainWindow::on_action_37_triggered()
{
    ui->mapToolBar->setVisible(ui->action_37->isChecked());
}

void MainWindow::on_action_40_triggered()
{
    ui->statusBar->setVisible(ui->action_40->isChecked());
}

// Flips what the dock shows now instead of following a check mark, so one use is enough to bring
// it back after it was closed by its own button.
void MainWindow::on_action_information_output_triggered()
{
    m_parts.messageDock->setVisible(!m_parts.messageDock->isVisible());
}

// Two commands work the project dock: action_42 sets it to its check mark, this one turns the
// present state round.
void MainWindow::on_action_project_manager_triggered()
{
    m_parts.projectDock->setVisible(!m_parts.projectDock->isVisible());
}

// ---- state selector ----------------------------------------------------------

void MainWindow::onFrmStatecmbChange(int nIndex)
{
    // A combo box reports -1 when it is emptied or has no current entry; the controls then keep
    // the state they have.
    if (nIndex < 0)
        return;
    ZudDrawScene* scene = sceneAt(m_editor->currentSceneIndex());
    if (!scene)
        return;
    // Taken once and used by both passes below, so applying a state must not delete items of this
    // list.
    const QList<QGraphicsItem*> items = scene->items();
    if (items.isEmpty())
        return;

    int state = nIndex;
    // Meant for callers that pass an index the combo does not have, such as 5 with two entries:
    // state 0 is used. If another entry was current, setCurrentIndex calls this slot again first;
    // the outer call then applies the same state 0 once more.
    if (nIndex >= m_parts.stateCombo->count()) {
        m_parts.stateCombo->setCurrentIndex(0);
        state = 0;
    }
    // Is -1 while no language is listed, and is passed on like that.
    const int language = m_parts.languageCombo->currentIndex();

    // The type test is what makes the static_cast valid. An item with a parent is left out, since
    // its state is not set apart from its parent's.
    auto topControl = [](QGraphicsItem* item) -> QItemGroup* {
        if (item->type() != QItemGroup::Type || item->parentItem())
            return nullptr;
        return static_cast<QItemGroup*>(item);
    };

    // A selection narrows the change to the selected controls; without one the state goes to the
    // whole screen. Only top-level QItemGroup items count as a selection here, so with just a
    // plain shape selected the second pass still runs.
    bool anySelected = false;
    for (QGraphicsItem* item : items) {
        QItemGroup* control = topControl(item);
        if (control && control->isSelected()) {
            control->setStateAndLanguage(state, language);
            anySelected = true;
        }
    }
    // On a whole screen the controls have different numbers of states, so those lacking this one
    // are passed over: state 3 skips a control with two state names, while state 1 reaches it.
    if (!anySelected) {
        for (QGraphicsItem* item : items) {
            QItemGroup* control = topControl(item);
            if (control && state < control->stateNames().size())
                control->setStateAndLanguage(state, language);
        }
    }
    // A null rectangle stands for the whole scene.
    scene->update(QRectF());
}

void MainWindow::SetONState()
{
    // Works through the combo box: the change of index calls onFrmStatecmbChange, which alters the
    // controls. If 1 is already current, no signal comes and nothing is applied again. At least
    // two entries are needed, as an index past the end leaves the combo without a current one.
    m_parts.stateCombo->setCurrentIndex(1);
}

void MainWindow::SetOFFState()
{
    // The counterpart of SetONState, with index 0 and the same path through the combo's signal.
    m_parts.stateCombo->setCurrentIndex(0);
}

// ---- tool menus and the enabling pass ------------------------------------------

void MainWindow::buildToolMenus()
{
    // One command of a menu. The texts are UTF-8, and the icon is a file name without folder or
    // extension. The theme name may be null, in which case the file alone is used.
    struct Entry
    {
        const char* chinese;
        const char* english;
        const char* icon;
        const char* theme;
        void (MainWindow::*slot)();
    };
    struct MenuSpec
    {
        // Points at the window's own member, so the loop below can both see whether the menu
        // exists and store the new one.
        QMenu** menu;
        const char* chinese;
        const char* english;
        const char* icon;
        const char* theme;
        void (MainWindow::*defaultSlot)();
        QList<Entry> entries;
    };
    // The order of the rows matters: spacing must exist before align, which is inserted in front
    // of it. Each row is inserted directly before its neighbour, so the bar ends up as align,
    // spacing, layer, action_v.
    const MenuSpec specs[] = {
        { &m_parts.spacingMenu, "间距", "Spacing", "makesamewihi", nullptr,
            &MainWindow::onWidthHeightSame,
            { { "宽度相同", "Make Same Width", "makesamewidth", nullptr, &MainWindow::onWidthSame },
                { "高度相同", "Make Same Height", "makesameheight", nullptr,
                    &MainWindow::onHeightSame },
                { "宽度高度都相同", "Make Same Width And Height", "makesamewihi", nullptr,
                    &MainWindow::onWidthHeightSame },
                { "水平等间距", "Horizontal Equal Interval", "vertical", nullptr,
                    &MainWindow::OnSetHSpacingAlign },
                { "垂直等间距", "Vertical Equal Interval", "horizontal", nullptr,
                    &MainWindow::OnSetVSpacingAlign } } },
        { &m_parts.alignMenu, "对齐", "Align", "leftalign", "align-horizontal-left",
            &MainWindow::OnSetLeft,
            { { "左对齐", "Left", "leftalign", "align-horizontal-left", &MainWindow::OnSetLeft },
                { "右对齐", "Right", "rightalign", "align-horizontal-right",
                    &MainWindow::OnSetRight },
                { "上对齐", "Top", "topalign", "align-vertical-top", &MainWindow::OnSetTop },
                { "下对齐", "Bottom", "bottomalign", "align-vertical-bottom",
                    &MainWindow::OnSetButtom },
                { "水平居中", "Horizontal Center", "vercenalign", "align-horizontal-center",
                    &MainWindow::OnSetHCenter },
                { "垂直居中", "Vertical Center", "horcenalign", "align-vertical-center",
                    &MainWindow::OnSetVCenter } } },
        { &m_parts.layerMenu, "层次", "Layer", "bringtotopa", nullptr,
            &MainWindow::on_action_bringtop_triggered,
            { { "移到最上层", "Moved To The Top", "bringtotopa", nullptr,
                  &MainWindow::on_action_bringtop_triggered },
                { "移到最下层", "Send To Bottom", "sendtobottom", nullptr,
                    &MainWindow::on_action_sengtoback_triggered },
                { "移到上一层", "Bring Forward", "bringforwarda", nullptr,
                    &MainWindow::on_action_bringforward_triggered },
                { "移到下一层", "Send Behind", "bringbackwarda", nullptr,
                    &MainWindow::on_action_bringback_triggered } } },
    };

    // "leftalign" becomes the resource path of leftalign.svg; where a theme name is given, both go
    // to ShellIcons::themed.
    auto icon = [](const char* name, const char* theme) {
        const QString file = kStandardTool + QLatin1String(name) + QLatin1String(".svg");
        return theme ? ShellIcons::themed(QLatin1String(theme), file) : QIcon(file);
    };

    for (const MenuSpec& spec : specs) {
        // Each run only updates the enabled state once the menus exist, so the
        // tool bar never gets a second copy.
        if (*spec.menu) {
            (*spec.menu)->setDisabled(!m_session->isOpen());
            continue;
        }
        // The tool bar is the parent and deletes the menu. The pointer kept in m_parts does not
        // own it, but marks the menu as built for later runs.
        auto* menu = new QMenu(
            bEnglishUi ? QString::fromUtf8(spec.english) : QString::fromUtf8(spec.chinese),
            ui->mapToolBar);
        menu->setIcon(icon(spec.icon, spec.theme));
        for (const Entry& entry : spec.entries) {
            QAction* act = menu->addAction(
                bEnglishUi ? QString::fromUtf8(entry.english) : QString::fromUtf8(entry.chinese));
            act->setIcon(icon(entry.icon, entry.theme));
            connect(act, &QAction::triggered, this, entry.slot);
        }
        // Pressing the button itself, rather than one of the entries, runs the default command:
        // same width and height for spacing, left for align, move to the top for layer.
        connect(menu->menuAction(), &QAction::triggered, this, spec.defaultSlot);
        // Disabling a QMenu also disables its menu action, so the button on the bar greys out with
        // it.
        menu->setDisabled(!m_session->isOpen());
        *spec.menu = menu;
        // Align sits ahead of spacing; spacing and layer ahead of the
        // vertical mirror.
        QAction* before
            = spec.menu == &m_parts.alignMenu ? m_parts.spacingMenu->menuAction() : ui->action_v;
        ui->mapToolBar->insertAction(before, menu->menuAction());
    }
}

void MainWindow::setupToolBars()
{
    // The pass sets both directions, enabling with an open project and disabling without one, so
    // it has to run again after a project is opened and after it is closed. An action missing from
    // these lists keeps the state it had.
    const bool open = m_session->isOpen();
    auto enable = [open](std::initializer_list<QAction*> actions) {
        for (QAction* act : actions)
            act->setEnabled(open);
    };
    Ui::MainWindow* f = ui;

    enable({ f->action_new_screen, f->action_close, f->action_save, f->action_save_as,
        f->action_cut, f->action_copy, f->action_copym, f->action_paste, f->action_delete,
        f->action_checkall, f->action_panview, f->action_grid, f->action_frame_mark,
        f->action_upscreen, f->action_nextscreen, f->action_open_proprerty, f->action_macro_find,
        f->action_macro_admin, f->action_line, f->action_foldline, f->action_blight_circle,
        f->action_freeline, f->action_line_link, f->action_blight_link, f->action_rect,
        f->action_ellipse, f->action_polygon, f->action_tool, f->action_dynamiccircle,
        f->action_dynamicrect });
    // The create commands of the control kinds.
    for (QAction* create : m_palette->actions())
        create->setEnabled(open);
    // The first pass builds the menus; later ones just set their enabled state.
    buildToolMenus();
    enable({ f->action_horizontal, f->action_vertcal, f->action_widthsame, f->action_heightsame,
        f->action_widthheightsame, f->action_top, f->action_under, f->action_vcenter,
        f->action_left, f->action_right, f->action_hcenter });
    enable({ f->action_bringtop, f->action_bringforward, f->action_sengtoback, f->action_bringback,
        f->action_group, f->action_split, f->action_zoonbig, f->action_zoonfit, f->action_zoonsmall,
        f->action_h, f->action_v, f->action_lock, f->action_delock, f->action_address_find,
        f->action_TextView, f->action_address_table, f->action_items_table,
        f->action_openpropertiset, f->action_online_simulation, f->action_GlobalMacro,
        f->action_InitMacro, f->action_ProLib });
    m_parts.stateCombo->setDisabled(!open);
    enable({ f->action_Animation, f->action_Keyboard, f->action_messageboard, f->actionRecipeChoice,
        f->action_RoundedRect, f->action_ArcItem, f->action_P, f->action_R_2, f->action_M,
        f->action_offline_simulation, f->action_USBdownload, f->action_compile,
        f->action_compile_download, f->action_upgrade, f->action_upgrade2, f->action_version,
        f->action_arrow, f->action_scheduler, f->action_bargraph, f->action_menu, f->action_akTab,
        f->action_rollkey, f->action_Pie, f->action_User_Keybaor, f->action_datasamp,
        f->action_waring, f->action_conalarm, f->action_rep, f->action_script,
        f->action_reverse_selection });
    // Ungrouping waits for a selection that holds a group.
    f->action_split->setEnabled(false);
    // Shown or hidden afresh on each pass, so a tool box the user closed comes back when this runs
    // with a project open.
    m_parts.toolBoxDock->setVisible(open);
}
