// The main window's form and shell: menus, tool bars, shortcuts, selectors,
// status bar, docks and the enabling pass that follows the open project.
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/mydockwidget.h"
#include "app/startup.h"
#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <cmath>

namespace {

// Object names of a menu's or tool bar's entries; "-" for a separator, the
// menu's object name for a submenu.
QString entryNames(const QList<QAction*>& actions)
{
    // For an action, a separator and the recent-file submenu the result reads like "action_new_pro
    // - menu_recentFile". An action without an object name adds an empty part, which shows up as a
    // doubled space.
    QStringList names;
    for (QAction* a : actions) {
        // Separators are tested first, so they give a dash whatever object name they may have.
        if (a->isSeparator())
            names << QStringLiteral("-");
        else if (a->menu())
            names << a->menu()->objectName();
        else
            names << a->objectName();
    }
    return names.join(QLatin1Char(' '));
}

// A control that remembers the state and language it was last shown in.
class StateProbe : public QItemGroup
{
public:
    explicit StateProbe(int states)
        : m_states(states)
    {
        // Qt ignores setSelected on an item without this flag, and the row that selects the first
        // control would then run with no selection.
        setFlag(QGraphicsItem::ItemIsSelectable);
    }
    // The number of names tells how many states the control has. A probe made with 2 returns "0"
    // and "1", so state 3 lies beyond it.
    QStringList stateNames() const override
    {
        QStringList names;
        for (int i = 0; i < m_states; ++i)
            names << QString::number(i);
        return names;
    }
    // Records the request and draws nothing, so a test can read back exactly what the selector
    // passed on.
    void setStateAndLanguage(int state, int language) override
    {
        shownState = state;
        shownLanguage = language;
    }
    // The value -1 means that setStateAndLanguage has not been called yet, which the tests use to
    // prove that a control was left alone.
    int shownState = -1;
    int shownLanguage = -1;

private:
    int m_states;
};

} // namespace

// Builds a real main window in nearly every test and compares it with tables of object names, keys
// and texts. Where the open project matters, a test sets the session's open flag and then invokes
// setupToolBars by name, since that pass brings the actions, menus and docks in line with the
// flag.
class TestShellForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuOrder_data();
    void menuOrder();
    void toolBarOrder_data();
    void toolBarOrder();
    void shortcuts_data();
    void shortcuts();
    void shortcutsAreUnambiguous();
    void everyToolBarButtonHasAnIcon();
    void paletteButtons();

    void noProjectDisablesProjectActions();
    void openProjectEnablesThemOnce();
    void toolMenuButtonsRunTheirDefault();

    void statusBarFields();
    void selectorBar();
    void docks();
    void dockCloseUnchecksItsViewEntry_data();
    void dockCloseUnchecksItsViewEntry();
    void viewEntriesToggleBars();
    void stateSelectorShowsState_data();
    void stateSelectorShowsState();
    void undoRedoFollowTheStack();

private:
    QTemporaryDir* m_home = nullptr;
};

void TestShellForm::init()
{
    m_home = new QTemporaryDir;
    // Set before any window is constructed, so that start-up code reading the variable finds the
    // empty temporary directory.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    // The texts expected in this class are the Chinese ones, so the English interface has to be
    // off.
    bEnglishUi = 0;
    Prompter::reset();
}

void TestShellForm::cleanup()
{
    // The windows are local to the tests and already destroyed by now, so nothing of theirs still
    // uses the directory.
    delete m_home;
}

void TestShellForm::menuOrder_data()
{
    QTest::addColumn<QString>("menu");
    // The entries are object names as entryNames joins them, with odd spellings taken as they
    // stand. The order counts, and so do separators at the end or next to each other, as in the
    // edit row.
    QTest::addColumn<QString>("entries");
    QTest::newRow("menu bar") << "menuBar"
                              << "menu_F menu_E menu_look menu_thing menu_S menu_D menu_H_2 menu_2";
    // The closing dash is a separator after the last action of the form.
    QTest::newRow("file") << "menu_F"
                          << "action_new_pro - action_open_pro - action_close - action_save - "
                             "action_save_as - menu_recentFile - actionCompress - action_quit -";
    QTest::newRow("edit")
        << "menu_E"
        << "action_cut action_paste action_copy action_copym action_delete - "
           "action_checkall menu_sublayout menu_subalign - menu_subgroup "
           "menu_sublock menu_7 menu_subpictureratio - action_grid action_panview "
           "- action_upscreen action_nextscreen - action_reverse_selection "
           "action_address_find action_items_table action_TextView "
           "action_address_table action_openpropertiset - -";
    QTest::newRow("layer")
        << "menu_sublayout"
        << "action_bringtop action_bringforward action_sengtoback action_bringback";
    QTest::newRow("align")
        << "menu_subalign"
        << "action_top action_under action_vcenter action_left action_right "
           "action_hcenter - action_horizontal action_vertcal - action_widthsame "
           "action_heightsame action_widthheightsame";
    QTest::newRow("group") << "menu_subgroup"
                           << "action_group action_split";
    QTest::newRow("lock") << "menu_sublock"
                          << "action_lock action_delock";
    QTest::newRow("mirror") << "menu_7"
                            << "action_h action_v";
    QTest::newRow("zoom") << "menu_subpictureratio"
                          << "action_zoonbig action_zoonfit action_zoonsmall";
    QTest::newRow("view") << "menu_look"
                          << "action_40 action_36 - action_tool action_37 - action_41 action_42 -";
    // The last two names, menu_6 and menu_9, are submenus with rows of their own below.
    QTest::newRow("control")
        << "menu_thing"
        << "action_line action_freeline action_blight_circle action_foldline "
           "action_RoundedRect action_ellipse action_ArcItem action_rect "
           "action_polygon action_mark action_text action_table action_bitbutton "
           "dataplay action_messagedisplay action_GIFoutput pictruedisplay "
           "action_MFbtn action_historyrecord action_flow_block graphicsitem "
           "action_moveTrack action_Slider action_recipetable action_wheelView "
           "action_droplist action_qrcode menu_6 menu_9";
    QTest::newRow("curve")
        << "menu_6"
        << "action_trendchart action_DatagroupDisplay action_X_Y action_dataGroup";
    QTest::newRow("alarm") << "menu_9"
                           << "action_arlamcontrol action_dynamicarlarm action_histotyarlarm";
    QTest::newRow("add")
        << "menu_S"
        << "action_rep action_datasamp action_waring action_conalarm action_script "
           "action_InitMacro action_GlobalMacro action_ProLib";
    QTest::newRow("tool")
        << "menu_D"
        << "action_upload action_USBdownload action_offline_simulation "
           "action_online_simulation action_upgrade action_version action_usbdriver";
    QTest::newRow("help") << "menu_H_2"
                          << "action_H action_Vorlane";
    QTest::newRow("language") << "menu_2"
                              << "action_chinese action_english";
}

void TestShellForm::menuOrder()
{
    QFETCH(QString, menu);
    QFETCH(QString, entries);
    // The control kinds' entries come from their registrations.
    if (menu == QLatin1String("menu_thing") || menu == QLatin1String("menu_6")
        || menu == QLatin1String("menu_9")) {
        // These three menus are filled while the whole window is built, so the bare form used for
        // the others would not show their entries.
        MainWindow w;
        auto* m = w.findChild<QMenu*>(menu);
        QVERIFY(m);
        QCOMPARE(entryNames(m->actions()), entries);
        return;
    }
    // The form as it builds the menus; the recent-file menu adds to the Edit
    // menu afterwards.
    QMainWindow bare;
    // Setting the form up on a plain QMainWindow runs none of the MainWindow constructor, so the
    // menus are seen before any code adds to them.
    Ui::MainWindow form;
    form.setupUi(&bare);
    // The menu bar is a QMenuBar and not a QMenu, so the lookup by type further down would not
    // find it.
    if (menu == QLatin1String("menuBar")) {
        QCOMPARE(entryNames(form.menuBar->actions()), entries);
        return;
    }
    auto* m = bare.findChild<QMenu*>(menu);
    QVERIFY(m);
    QCOMPARE(entryNames(m->actions()), entries);
}

void TestShellForm::toolBarOrder_data()
{
    QTest::addColumn<QString>("bar");
    // The names alignMenu, spacingMenu, layerMenu and selectors are not object names. The test
    // substitutes them for three menus and for the widget that holds the combo boxes.
    QTest::addColumn<QString>("entries");
    QTest::newRow("standard") << "standardToolBar"
                              << "action_new_pro action_new_screen action_open_pro action_save "
                                 "action_redo action_undo";
    QTest::newRow("drawing") << "mapToolBar"
                             << "action_group action_split action_grid action_lock action_delock "
                                "action_h alignMenu spacingMenu layerMenu action_v action_zoonfit "
                                "action_zoonbig action_zoonsmall";
    QTest::newRow("edit")
        << "toolBar_2"
        << "action_copy action_paste action_cut action_delete action_address_find "
           "selectors";
    QTest::newRow("tools") << "toolBar"
                           << "action_offline_simulation action_online_simulation action_upload "
                              "action_USBdownload action_upgrade2 action_ProLib action_script "
                              "action_GlobalMacro action_InitMacro action_openpropertiset "
                              "action_TextView action_macro_admin action_macro_find "
                              "action_items_table action_address_table";
    QTest::newRow("controls")
        << "toolBar_3"
        << "action_bitbutton dataplay action_messagedisplay action_GIFoutput "
           "pictruedisplay action_MFbtn action_historyrecord action_flow_block "
           "graphicsitem action_trendchart action_DatagroupDisplay "
           "action_histotyarlarm action_dynamicarlarm action_arlamcontrol "
           "action_X_Y action_droplist action_dataGroup action_moveTrack "
           "action_mark action_text action_table action_recipetable "
           "action_Slider action_wheelView action_qrcode";
    QTest::newRow("shapes") << "toolBar_4"
                            << "action_foldline action_line action_freeline action_blight_circle "
                               "action_ellipse action_ArcItem action_rect action_polygon "
                               "action_RoundedRect";
}

void TestShellForm::toolBarOrder()
{
    QFETCH(QString, bar);
    QFETCH(QString, entries);
    MainWindow w;
    auto* toolBar = w.findChild<QToolBar*>(bar);
    QVERIFY(toolBar);
    QStringList names;
    for (QAction* a : toolBar->actions()) {
        // The three menus are recognised by the pointer of their menu action, so the result does
        // not depend on an object name for it.
        if (a == w.parts().alignMenu->menuAction())
            names << "alignMenu";
        else if (a == w.parts().spacingMenu->menuAction())
            names << "spacingMenu";
        else if (a == w.parts().layerMenu->menuAction())
            names << "layerMenu";
        else if (toolBar->widgetForAction(a)
            && toolBar->widgetForAction(a)->isAncestorOf(w.parts().stateCombo))
            names << "selectors";
        else
            names << a->objectName();
    }
    QCOMPARE(names.join(' '), entries);

    // The first three bars form the first row, the last three the second.
    QCOMPARE(w.toolBarBreak(w.form().toolBar), true);
    for (QToolBar* b : { w.form().standardToolBar, w.form().mapToolBar, w.form().toolBar_2,
             w.form().toolBar_3, w.form().toolBar_4 })
        QCOMPARE(w.toolBarBreak(b), false);
    QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

void TestShellForm::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("key");
    // A fixed key per action. The empty text for action_quit is a check as well: it must have no
    // shortcut.
    const std::pair<const char*, const char*> keys[] = {
        { "action_new_pro", "Ctrl+N" },
        { "action_open_pro", "Ctrl+O" },
        { "action_save", "Ctrl+S" },
        { "action_cut", "Ctrl+X" },
        { "action_paste", "Ctrl+V" },
        { "action_copy", "Ctrl+C" },
        { "action_delete", "Del" },
        { "action_checkall", "Ctrl+A" },
        { "action_address_find", "Ctrl+F" },
        { "action_TextView", "Ctrl+T" },
        { "action_address_table", "Ctrl+U" },
        { "action_openpropertiset", "Ctrl+P" },
        { "action_top", "Ctrl+Up" },
        { "action_under", "Ctrl+Down" },
        { "action_left", "Ctrl+Left" },
        { "action_right", "Ctrl+Right" },
        { "action_widthsame", "Ctrl+W" },
        { "action_heightsame", "Ctrl+H" },
        { "action_widthheightsame", "Ctrl+R" },
        { "action_lock", "Ctrl+L" },
        { "action_delock", "Ctrl+Shift+L" },
        { "action_tool", "Ctrl+B" },
        { "action_H", "F1" },
        { "action_quit", "" },
    };
    for (const auto& [name, key] : keys)
        QTest::newRow(name) << QString(name) << QKeySequence(QString(key));
    // Undo and redo use the platform's standard keys, so the expected value is taken from Qt and
    // can differ between systems.
    QTest::newRow("undo") << "action_undo" << QKeySequence(QKeySequence::Undo);
    QTest::newRow("redo") << "action_redo" << QKeySequence(QKeySequence::Redo);
}

void TestShellForm::shortcuts()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, key);
    MainWindow w;
    auto* a = w.findChild<QAction*>(action);
    // The action is looked up by name, so this catches a renamed or missing one before it is
    // dereferenced.
    QVERIFY(a);
    QCOMPARE(a->shortcut(), key);
}

void TestShellForm::shortcutsAreUnambiguous()
{
    // A key held by two actions of one window triggers neither.
    MainWindow w;
    // Maps each key to the action that holds it, so a clash can name both sides in the failure
    // message.
    QMap<QKeySequence, QString> owners;
    // The search goes through all descendants of the window and therefore also finds actions that
    // sit in no tool bar.
    for (QAction* a : w.findChildren<QAction*>()) {
        // An action can have several keys, as the standard undo and redo have on some platforms,
        // so the whole list is checked and not just the first.
        for (const QKeySequence& key : a->shortcuts()) {
            QVERIFY2(!owners.contains(key),
                qPrintable(
                    key.toString() + " held by " + owners.value(key) + " and " + a->objectName()));
            owners.insert(key, a->objectName());
        }
    }
    // Guards against a search that finds nothing and passes. The table of shortcuts alone has 23
    // fixed keys plus undo and redo, which makes 25.
    QVERIFY(owners.size() >= 24);
}

void TestShellForm::everyToolBarButtonHasAnIcon()
{
    MainWindow w;
    int buttons = 0;
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
        for (QAction* a : bar->actions()) {
            // Separators and the embedded selector widget are not tool buttons, so the cast gives
            // null and they are skipped.
            if (qobject_cast<QToolButton*>(bar->widgetForAction(a))) {
                QVERIFY2(
                    !a->icon().isNull(), qPrintable(bar->objectName() + ": " + a->objectName()));
                // An icon made from a missing file need not be null itself, so a pixmap is
                // requested to prove that the picture really loads.
                QVERIFY(!a->icon().pixmap(32, 32).isNull());
                ++buttons;
            }
        }
    }
    // The terms follow the bars: 6 for standard (4 and undo, redo), 13 drawing, 5 edit without the
    // selectors, 15 tools, 25 controls and 9 shapes, 73 in all. A button added to a bar has to be
    // counted here too.
    QCOMPARE(buttons, 4 + 2 + 13 + 5 + 15 + 25 + 9);
}

void TestShellForm::paletteButtons()
{
    MainWindow w;
    // Both pages moved out of the central area into the tool-box dock.
    QVERIFY(w.parts().toolBoxDock->isAncestorOf(w.form().m_toolwidgetCtl));
    QVERIFY(w.parts().toolBoxDock->isAncestorOf(w.form().m_toolwidgetCtlBasic));
    // A new control button changes one of these two counts, so they need updating along with the
    // form.
    QCOMPARE(w.form().m_toolwidgetCtl->findChildren<QPushButton*>().size(), 24);
    QCOMPARE(w.form().m_toolwidgetCtlBasic->findChildren<QPushButton*>().size(), 10);
    for (QWidget* page : { w.form().m_toolwidgetCtl, w.form().m_toolwidgetCtlBasic }) {
        for (QPushButton* b : page->findChildren<QPushButton*>()) {
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
            QCOMPARE(b->size(), QSize(40, 40));
            // The buttons carry an icon alone; the wording is in a separate caption, which the
            // palette returns by item kind.
            QVERIFY(b->text().isEmpty());
        }
    }
    // Six buttons are named by their caption only.
    for (const char* name : { "btn_dataGroup", "btn__recipetable", "btn_slider", "btn_moveTrack",
             "btn_wheelview", "btn_qrcode" }) {
        // The lookup starts at the first page, so the button has to be on that page and not merely
        // somewhere in the window.
        auto* b = w.form().m_toolwidgetCtl->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(b, name);
        QVERIFY(b->toolTip().isEmpty());
    }
    // The leading space and the line break are part of the caption and are compared too.
    QCOMPARE(w.controlPalette().caption(ItemIds::KindXYTrend)->text(), QString(" X-Y\n曲线"));
}

void TestShellForm::noProjectDisablesProjectActions()
{
    MainWindow w;
    // A new window starts without a project, so the state after construction is tested with no
    // further call.
    QVERIFY(!w.session().isOpen());
    // Actions that must be disabled while no project is open. An action added to the window is not
    // covered until its name is entered here.
    const QStringList projectActions = {
        "action_new_screen",
        "action_close",
        "action_save",
        "action_save_as",
        "action_cut",
        "action_copy",
        "action_copym",
        "action_paste",
        "action_delete",
        "action_checkall",
        "action_panview",
        "action_grid",
        "action_upscreen",
        "action_nextscreen",
        "action_macro_find",
        "action_macro_admin",
        "action_line",
        "action_foldline",
        "action_blight_circle",
        "action_freeline",
        "action_rect",
        "action_ellipse",
        "action_polygon",
        "action_text",
        "action_table",
        "action_mark",
        "action_tool",
        "action_bitbutton",
        "action_MFbtn",
        "action_GIFoutput",
        "action_trendchart",
        "action_arlamcontrol",
        "action_dynamicarlarm",
        "action_histotyarlarm",
        "action_historyrecord",
        "action_messagedisplay",
        "action_flow_block",
        "dataplay",
        "pictruedisplay",
        "graphicsitem",
        "action_horizontal",
        "action_vertcal",
        "action_widthsame",
        "action_heightsame",
        "action_widthheightsame",
        "action_top",
        "action_under",
        "action_vcenter",
        "action_left",
        "action_right",
        "action_hcenter",
        "action_bringtop",
        "action_bringforward",
        "action_sengtoback",
        "action_bringback",
        "action_group",
        "action_split",
        "action_zoonbig",
        "action_zoonfit",
        "action_zoonsmall",
        "action_h",
        "action_v",
        "action_lock",
        "action_delock",
        "action_address_find",
        "action_TextView",
        "action_address_table",
        "action_items_table",
        "action_openpropertiset",
        "action_online_simulation",
        "action_GlobalMacro",
        "action_InitMacro",
        "action_ProLib",
        "action_recipetable",
        "action_Slider",
        "action_wheelView",
        "action_RoundedRect",
        "action_ArcItem",
        "action_offline_simulation",
        "action_USBdownload",
        "action_compile",
        "action_upgrade",
        "action_upgrade2",
        "action_version",
        "action_droplist",
        "action_moveTrack",
        "action_qrcode",
        "action_DatagroupDisplay",
        "action_X_Y",
        "action_dataGroup",
        "action_datasamp",
        "action_waring",
        "action_conalarm",
        "action_rep",
        "action_script",
        "action_reverse_selection",
    };
    for (const QString& name : projectActions) {
        auto* a = w.findChild<QAction*>(name);
        // Reports a name that matches no action, and keeps the next line from dereferencing null.
        QVERIFY2(a, qPrintable(name));
        QVERIFY2(!a->isEnabled(), qPrintable(name + " is usable without a project"));
    }
    // The menu and its action are checked separately, because the tool bar's button is tied to the
    // menu action.
    for (QMenu* m : { w.parts().spacingMenu, w.parts().alignMenu, w.parts().layerMenu }) {
        QVERIFY(!m->isEnabled());
        QVERIFY(!m->menuAction()->isEnabled());
    }
    QVERIFY(!w.parts().stateCombo->isEnabled());
    // The tool box is hidden rather than disabled while there is no project.
    QVERIFY(w.parts().toolBoxDock->isHidden());

    // Starting, opening and leaving stay possible, and so do the View,
    // language and Help entries.
    const QStringList alwaysOn
        = { "action_new_pro", "action_open_pro", "action_quit", "actionCompress", "action_upload",
              "action_usbdriver", "action_36", "action_37", "action_40", "action_41", "action_42",
              "action_chinese", "action_english", "action_H", "action_Vorlane" };
    for (const QString& name : alwaysOn)
        QVERIFY2(w.findChild<QAction*>(name)->isEnabled(), qPrintable(name));
}

void TestShellForm::openProjectEnablesThemOnce()
{
    MainWindow w;
    // Counted before the first pass, to be compared after the last.
    const int entries = w.form().mapToolBar->actions().size();
    // The pass runs six times, twice per round. If it added its menus again on opening, the bar
    // would have grown by the third round.
    for (int round = 0; round < 3; ++round) {
        w.session().setOpen(true);
        // The slot is called by name, and the call returns false when no such slot exists, so a
        // rename fails here instead of silently skipping the pass.
        QVERIFY(QMetaObject::invokeMethod(&w, "setupToolBars"));
        QVERIFY(w.form().action_save->isEnabled());
        QVERIFY(w.form().action_reverse_selection->isEnabled());
        QVERIFY(w.parts().alignMenu->isEnabled());
        QVERIFY(w.parts().stateCombo->isEnabled());
        QVERIFY(!w.parts().toolBoxDock->isHidden());
        // Ungroup waits for a selection.
        QVERIFY(!w.form().action_split->isEnabled());
        // Closing is tested in the same round, since the pass has to take back what it enabled and
        // not just switch things on.
        w.session().setOpen(false);
        QVERIFY(QMetaObject::invokeMethod(&w, "setupToolBars"));
        QVERIFY(!w.form().action_save->isEnabled());
        QVERIFY(w.parts().toolBoxDock->isHidden());
    }
    QCOMPARE(w.form().mapToolBar->actions().size(), entries);
}

void TestShellForm::toolMenuButtonsRunTheirDefault()
{
    MainWindow w;
    w.session().setOpen(true);
    QVERIFY(QMetaObject::invokeMethod(&w, "setupToolBars"));
    // Each row gives a menu, its number of entries and the text its first entry must have.
    const struct
    {
        QMenu* menu;
        int entries;
        QString firstEntry;
    } rows[] = { { w.parts().spacingMenu, 5, "宽度相同" }, { w.parts().alignMenu, 6, "左对齐" },
        { w.parts().layerMenu, 4, "移到最上层" } };
    for (const auto& row : rows) {
        // The button is the one the tool bar made for the menu's own action, so it is reached
        // through that action.
        auto* button = qobject_cast<QToolButton*>(
            w.form().mapToolBar->widgetForAction(row.menu->menuAction()));
        // Null if the bar holds no tool button for that action, so this must come before the popup
        // mode is read.
        QVERIFY(button);
        // The body runs the default entry; the arrow opens the menu.
        QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
        // The count catches an entry added or lost, and the text check after it catches a change
        // of order at the top.
        QCOMPARE(row.menu->actions().size(), row.entries);
        QCOMPARE(row.menu->actions().first()->text(), row.firstEntry);
        for (QAction* a : row.menu->actions())
            QVERIFY(!a->icon().isNull());
    }
}

void TestShellForm::statusBarFields()
{
    MainWindow w;
    // The fields from left to right. The order of this list is what the test proves, so a field
    // moved in the status bar has to be moved here too.
    const QList<QWidget*> order = {
        w.parts().compressedSizeLabel,
        w.parts().compressedSizeEdit,
        w.parts().pageMemoryLabel,
        w.parts().pageMemoryEdit,
        w.parts().controlCountLabel,
        w.parts().controlCountEdit,
        w.parts().resolutionLabel,
        w.parts().resolutionEdit,
        w.parts().controlNameLabel,
        w.parts().positionLabel,
        w.parts().leftLabel,
        w.parts().xEdit,
        w.parts().topLabel,
        w.parts().yEdit,
        w.parts().sizeLabel,
        w.parts().widthLabel,
        w.parts().wEdit,
        w.parts().heightLabel,
        w.parts().hEdit,
        w.parts().spacerLabel,
    };
    // The layout gives the fields their positions once the window is shown; before that the x
    // values say nothing about the order.
    w.show();
    // Starts below zero, so a first field at x = 0 passes.
    int previousX = -1;
    for (QWidget* field : order) {
        QVERIFY(field->parentWidget() == w.form().statusBar);
        // Strictly greater, so two fields at the same position fail as well as two in the wrong
        // order.
        QVERIFY(field->x() > previousX);
        previousX = field->x();
    }
    for (QLineEdit* edit : { w.parts().compressedSizeEdit, w.parts().pageMemoryEdit,
             w.parts().controlCountEdit, w.parts().resolutionEdit, w.parts().xEdit, w.parts().yEdit,
             w.parts().wEdit, w.parts().hEdit }) {
        // The edits only display values: they are disabled, empty at the start and cannot be
        // reached with the Tab key.
        QVERIFY(!edit->isEnabled());
        QVERIFY(edit->text().isEmpty());
        // The focus policy is a set of flags, so the Tab bit is tested by itself and a click
        // policy would still pass.
        QVERIFY(!(edit->focusPolicy() & Qt::TabFocus));
        QVERIFY(edit->validator());
    }
    QVERIFY(!w.parts().controlNameLabel->isEnabled());
    QCOMPARE(w.form().statusBar->currentMessage(), QString("就绪"));
    QCOMPARE(w.parts().positionLabel->text(), QString("控件坐标:"));
    QCOMPARE(w.parts().spacerLabel->width(), 200);
}

void TestShellForm::selectorBar()
{
    MainWindow w;
    QCOMPARE(w.parts().screenCombo->width(), 150);
    QCOMPARE(w.parts().stateLabel->text(), QString(" 状态"));
    QCOMPARE(w.parts().languageLabel->text(), QString(" 语言"));
    for (QComboBox* c : { w.parts().stateCombo, w.parts().languageCombo, w.parts().screenCombo }) {
        // Without a project the selectors have nothing to offer, so all three lists are empty.
        QCOMPARE(c->count(), 0);
        QVERIFY(!(c->focusPolicy() & Qt::TabFocus));
    }
}

void TestShellForm::docks()
{
    MainWindow w;
    // Needed for the visibility checks below, since a dock of a hidden window is not visible
    // either.
    w.show();
    QCOMPARE(w.dockWidgetArea(w.parts().projectDock), Qt::LeftDockWidgetArea);
    QCOMPARE(w.dockWidgetArea(w.parts().toolBoxDock), Qt::RightDockWidgetArea);
    for (myDockWidget* dock : { w.parts().projectDock, w.parts().toolBoxDock }) {
        QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        // Features are flags, so just this bit is tested and the other features of the dock stay
        // open.
        QVERIFY(!(dock->features() & QDockWidget::DockWidgetVerticalTitleBar));
    }
    QCOMPARE(w.parts().projectDock->nDockId, 1);
    QCOMPARE(w.parts().toolBoxDock->nDockId, 3);
    QVERIFY(w.parts().projectDock->isVisible());
    // No project is open in this test, so the tool box stays hidden although the window is shown.
    QVERIFY(!w.parts().toolBoxDock->isVisible());
    QCOMPARE(w.parts().projectTabs->tabText(0), QString("系统参数"));
    QCOMPARE(w.parts().toolBoxTabs->count(), 2);
    QCOMPARE(w.parts().toolBoxTabs->tabText(1), QString("基本控件"));
    const double f = DialogScaler::screenDpiFactor();
    // The width limits scale with the screen and drop the fraction. At a factor of 1.25 the
    // maximum 370 becomes 462.5 and then 462, and the minimum 310 becomes 387.
    QCOMPARE(w.parts().toolBoxDock->maximumWidth(), int(std::trunc(370 * f)));
    QCOMPARE(w.parts().toolBoxDock->minimumWidth(), int(std::trunc(310 * f)));
}

void TestShellForm::dockCloseUnchecksItsViewEntry_data()
{
    // The dock is given as a word because the window, and with it the dock, does not exist until
    // the test runs.
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QString>("entry");
    QTest::newRow("project") << "project"
                             << "action_42";
    QTest::newRow("message") << "message"
                             << "action_41";
    QTest::newRow("tool box") << "toolbox"
                              << "action_tool";
}

void TestShellForm::dockCloseUnchecksItsViewEntry()
{
    QFETCH(QString, dock);
    QFETCH(QString, entry);
    MainWindow w;
    // The tool box is hidden while no project is open, so its row needs one; the other rows run
    // under the same conditions.
    w.session().setOpen(true);
    QVERIFY(QMetaObject::invokeMethod(&w, "setupToolBars"));
    w.show();
    // Any word other than project and message selects the tool box, so a new row needs a branch
    // here.
    myDockWidget* d = dock == "project" ? w.parts().projectDock
        : dock == "message"             ? w.parts().messageDock
                                        : w.parts().toolBoxDock;
    auto* view = w.findChild<QAction*>(entry);
    // Brings the entry to a known state. If it is checked already this does nothing, and the dock
    // must be visible by itself.
    view->setChecked(true);
    QVERIFY(d->isVisible());
    // Closes the dock directly, as its title bar button would, and not through the menu entry. The
    // entry has to notice.
    d->close();
    QVERIFY(!d->isVisible());
    QVERIFY(!view->isChecked());
    // One trigger must bring the dock back. If the entry had stayed checked, this would uncheck it
    // and the dock would remain closed.
    view->trigger();
    QVERIFY(view->isChecked());
    QVERIFY(d->isVisible());
}

void TestShellForm::viewEntriesToggleBars()
{
    MainWindow w;
    w.show();
    // View entries with the bar each one governs. All three bars are visible at the start, so the
    // first trigger hides and the second shows.
    const std::pair<QAction*, QWidget*> entries[] = {
        { w.form().action_36, w.form().standardToolBar },
        { w.form().action_37, w.form().mapToolBar },
        { w.form().action_40, w.form().statusBar },
    };
    for (const auto& [view, bar] : entries) {
        view->trigger();
        QVERIFY(!bar->isVisible());
        view->trigger();
        QVERIFY(bar->isVisible());
    }
    // The two hidden entries toggle their docks without a check mark.
    w.form().action_information_output->trigger();
    QVERIFY(!w.parts().messageDock->isVisible());
    w.form().action_information_output->trigger();
    QVERIFY(w.parts().messageDock->isVisible());
    // The dock was reopened through a different entry, yet its View entry has to show the check
    // mark.
    QVERIFY(w.form().action_41->isChecked());
}

void TestShellForm::stateSelectorShowsState_data()
{
    QTest::addColumn<bool>("selectFirst");
    QTest::addColumn<int>("state");
    // One expected state per control, in order; -1 means that the control must not be touched.
    QTest::addColumn<QList<int>>("shown");
    // Controls with 2, 4 and 5 states.
    QTest::newRow("nothing selected") << false << 3 << QList<int> { -1, 3, 3 };
    // With a selection only the selected control is changed, and it receives state 3 although it
    // has just 2 states. Without a selection the first row skips that control for the same state.
    QTest::newRow("first selected") << true << 3 << QList<int> { 3, -1, -1 };
    QTest::newRow("state 0") << false << 0 << QList<int> { 0, 0, 0 };
}

void TestShellForm::stateSelectorShowsState()
{
    QFETCH(bool, selectFirst);
    QFETCH(int, state);
    QFETCH(QList<int>, shown);
    MainWindow w;
    auto* scene = new ZudDrawScene;
    w.session().scenes().append(scene);
    QList<StateProbe*> controls = { new StateProbe(2), new StateProbe(4), new StateProbe(5) };
    // The scene takes ownership of the probes, so the test does not delete them.
    for (StateProbe* c : controls)
        scene->addItem(c);
    // A control inside a group is left to its group.
    auto* nested = new StateProbe(5);
    // Setting the parent also brings the probe into the scene. It has enough states to be changed,
    // so only its nesting can be the reason why it is skipped.
    nested->setParentItem(controls.at(2));
    controls.at(0)->setSelected(selectFirst);

    // The first item added to an empty combo box moves its index from -1 to 0 and sends a signal.
    // Unblocked, that could set the probes to state 0 before the call under test.
    QSignalBlocker block(w.parts().stateCombo);
    for (int i = 0; i < 6; ++i)
        w.parts().stateCombo->addItem(QString("状态%1").arg(i));
    block.unblock();
    // The slot is invoked with the index directly; the combo box itself is not moved to it.
    QVERIFY(QMetaObject::invokeMethod(&w, "onFrmStatecmbChange", Q_ARG(int, state)));
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls.at(i)->shownState, shown.at(i));
    // The probe started at -1 and must still be there, since the selector does not reach into the
    // children of other controls.
    QCOMPARE(nested->shownState, -1);

    // An index beyond the list falls back to state 0.
    QVERIFY(QMetaObject::invokeMethod(&w, "onFrmStatecmbChange", Q_ARG(int, 9)));
    // The list holds six entries, 0 to 5, so 9 is out of range; the combo box has to return to its
    // first entry.
    QCOMPARE(w.parts().stateCombo->currentIndex(), 0);
    // Looks at a control that the row allows to change: the selected one, or else the second.
    QCOMPARE(controls.at(selectFirst ? 0 : 1)->shownState, 0);
    // A cleared selector does nothing.
    controls.at(1)->shownState = 7;
    // An index of -1 is what a combo box reports when it has no current entry, for example after
    // its list was cleared. It must be ignored and not treated as out of range like 9.
    QVERIFY(QMetaObject::invokeMethod(&w, "onFrmStatecmbChange", Q_ARG(int, -1)));
    QCOMPARE(controls.at(1)->shownState, 7);
}

void TestShellForm::undoRedoFollowTheStack()
{
    MainWindow w;
    // With an empty stack there is nothing to undo or redo.
    QVERIFY(!w.parts().undoAction->isEnabled());
    QVERIFY(!w.parts().redoAction->isEnabled());
    // The stack takes ownership of the command and runs it on push; this one changes nothing and
    // only makes undo available.
    w.editor().undoStack()->push(new QUndoCommand("move"));
    QVERIFY(w.parts().undoAction->isEnabled());
    // The stack's own "撤销 move" is replaced by the fixed text.
    QCOMPARE(w.parts().undoAction->text(), QString("撤销"));
    // Moves the command to the redo side, which must enable the redo action in turn.
    w.editor().undoStack()->undo();
    QVERIFY(w.parts().redoAction->isEnabled());
    // The command's own text must not be appended here either.
    QCOMPARE(w.parts().redoAction->text(), QString("恢复"));
}

// Supplies the main function with an application object, without which no widget could be created.
QTEST_MAIN(TestShellForm)
#include "tst_shellform.moc"
