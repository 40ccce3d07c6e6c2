// The main window core and its message pane, offscreen.
#include "../shared/kindstandin.h"
#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "app/mydockwidget.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "compiler/compilethrd.h"
#include "editor/multicopy.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "items/qitemgroup.h"
#include "macros/macrouse.h"
#include "plc/addrinfo.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "ui_mainwindow.h"

#include <QGraphicsRectItem>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// A compile thread that works until it is asked to stop.
class BusyCompileThread : public CompileThrd
{
public:
    // endedAtDestruction: set when the thread object goes, to whether its
    // run had ended by then. Read from the thread's own destructor, while
    // its members are still alive.
    explicit BusyCompileThread(bool* endedAtDestruction)
        : m_endedAtDestruction(endedAtDestruction)
    {
    }
    // Both flags count: isFinished() is also true after a terminated thread, while m_finished is
    // set just by a run() that left its loop by itself.
    ~BusyCompileThread() override { *m_endedAtDestruction = m_finished.load() && isFinished(); }

protected:
    // The loop has no end of its own. Whoever destroys this thread while it runs must first call
    // requestInterruption() and then wait, and the poll notices the request within about 5 ms.
    void run() override
    {
        while (!isInterruptionRequested())
            QThread::msleep(5);
        // Stands after the loop, so a run cut off by terminate() leaves it false.
        m_finished = true;
    }

private:
    // Not owned. It points to a local of closingWaitsForWorkers, which must outlive the thread
    // because the destructor writes through it.
    bool* m_endedAtDestruction;
    // Atomic because the worker thread writes it and the thread that destroys the object reads it.
    std::atomic<bool> m_finished { false };
};

} // namespace

// A control of any kind number, for the kind-driven walks.
class KindControl : public QItemGroup
{
public:
    explicit KindControl(int kind)
        : m_kind(kind)
    {
    }
    int kindId() const override { return m_kind; }
    // Gives no copy, so code that clones this control gets a null pointer.
    QGraphicsItem* Clone() override { return nullptr; }
    int m_kind;
};

// QtTest runs the private slots in the order of declaration, with init() and cleanup() around each
// one and around each row of a _data table. The tests build their own MainWindow, so what they
// share is the home folder and the globals that init() sets.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void construction();
    void interfaceLanguage_data();
    void interfaceLanguage();
    void staleCompileMarkerIsCleared();
    void controlDataScanVisitsTopLevelControls();
    void sceneMenuPropertyOpensTheSceneDialog();

    void messageColours_data();
    void messageColours();
    void messageFromWorkerThread();
    void jumpSelectsTargetItem();
    void jumpAfterClearGoesNowhere();
    void jumpToDeletedItemSelectsNothing();
    void jumpOnKeyboardKeepsTitle();
    void macroFindWritesTheMessagePane();
    void contextMenuClears();
    void dockCloseUnchecksViewEntry();

    void compileBuffersAreZeroedAndChecked();
    void closingWaitsForWorkers();
    void hoverRaisesPaletteButton();

private:
    ZudDrawScene* addScene(MainWindow& w, const QString& name, qint8 kind);

    // A pointer rather than a value, so that each test gets a new, empty folder and no test sees
    // files left by another.
    QTemporaryDir* m_home = nullptr;
};

void TestMainWindow::init()
{
    m_home = new QTemporaryDir;
    // Must be set before a test builds its MainWindow: the constructor already works in this
    // folder, as construction() sees from the compile folder made there.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    // A global that interfaceLanguage and macroFindWritesTheMessagePane change. Setting it here
    // makes the outcome independent of the order of tests, even when one of them stopped halfway.
    bEnglishUi = 1;
    // Dialog handlers in this class capture locals of their test by reference, so none may carry
    // over into the next test.
    Prompter::reset();
}

void TestMainWindow::cleanup()
{
    // Deleting the QTemporaryDir also removes the folder from disk. The windows are locals or
    // deleted in the test body, so they are gone by now. The pointer is stale until init() assigns
    // it again.
    delete m_home;
}

// Builds an 800 by 480 scene and appends it to the session, so the first call yields scene index 0
// and the next one index 1. Those indexes are what the jump tests put into MsgOutPut. The kind is
// 0 for a screen and 2 for a keyboard.
ZudDrawScene* TestMainWindow::addScene(MainWindow& w, const QString& name, qint8 kind)
{
    auto* scene = new ZudDrawScene;
    scene->m_name = name;
    scene->m_sceneKind = kind;
    scene->setSceneRect(0, 0, 800, 480);
    w.session().scenes().append(scene);
    // Called by name, so connectSceneMessages has to remain a slot or invokable with this
    // signature; a rename would still compile. jumpSelectsTargetItem depends on it when it emits
    // Messageout and expects a row in the pane.
    QMetaObject::invokeMethod(&w, "connectSceneMessages", Q_ARG(ZudDrawScene*, scene));
    return scene;
}

void TestMainWindow::construction()
{
    MainWindow w;
    // The constructor itself publishes the window through the global pointer.
    QCOMPARE(pMainWindow, &w);
    QCOMPARE(w.windowTitle(), QString("PanelWeft"));
    // Multiple copy advances addresses through the address folder; a field
    // without text stays so.
    QVERIFY(MultiCopy::addressAdvance());
    AddrInfo lw;
    lw.sArea = "LW";
    lw.sNumber = "10";
    lw.rebuildText();
    // The second argument is the step and the last one the number of copies. From LW10 with step 2
    // and two copies come 10 + 2 = 12 and 12 + 2 = 14; the source address is not part of the
    // result.
    const QList<AddrInfo> advanced = MultiCopy::addressAdvance()(lw, 2, 2);
    QCOMPARE(advanced.size(), 2);
    QCOMPARE(advanced.at(0).sText, QString("LW12"));
    QCOMPARE(advanced.at(1).sText, QString("LW14"));
    AddrInfo empty;
    empty.sText.clear();
    empty.sNumber.clear();
    // The count does not depend on the text: three copies asked for give three entries, so a
    // caller can index the list by copy.
    QCOMPARE(MultiCopy::addressAdvance()(empty, 1, 3).size(), 3);
    QVERIFY(MultiCopy::addressAdvance()(empty, 1, 3).at(2).sText.isEmpty());
    QVERIFY(!w.session().isOpen());
    QVERIFY(!w.session().isOpen());
    QVERIFY(w.session().needsCompile());
    QVERIFY(w.session().lastCompileSucceeded());
    QCOMPARE(w.session().formatVersion(), 123);
    QCOMPARE(w.parts().zoomPercent, 100);
    QCOMPARE(w.parts().bSelectionFieldsIdle, quint8(1));
    QCOMPARE(w.parts().sHomeFolder, QString("/home"));
    // Filled beforehand so that the empty map below proves the call wrote its result. A map that
    // started empty would pass even if nothing had been returned.
    QMap<QString, QString> extraFiles { { "stale", "entry" } };
    QVERIFY(QMetaObject::invokeMethod(&w, "extraFileMap",
        QReturnArgument<QMap<QString, QString>>("QMap<QString,QString>", extraFiles)));
    QVERIFY(extraFiles.isEmpty());
    // The parent check matters for lifetime: as a child of the editor, the undo stack is deleted
    // together with it.
    QVERIFY(w.editor().undoStack() && w.editor().undoStack()->parent() == &w.editor());
    // The cast gives both sides the same type, which QCOMPARE needs, and applies any pointer
    // offset between the editor and its EditorHost base.
    QCOMPARE(EditorHost::current(), static_cast<EditorHost*>(&w.editor()));
    QVERIFY(w.build().compileThread());
    QVERIFY(w.parts().screenDialog && w.parts().windowDialog && w.parts().logoDialog
        && w.parts().copyScreenDialog && w.parts().copyWindowDialog);
    for (QAction* a : { w.form().action_36, w.form().action_37, w.form().action_38,
             w.form().action_39, w.form().action_40, w.form().action_41, w.form().action_42 })
        QVERIFY(a->isCheckable() && a->isChecked());
    QVERIFY(w.form().action_tool->isCheckable() && !w.form().action_tool->isChecked());
    QVERIFY(w.form().action_H->isVisible());
    // The compile folder is made in the work folder.
    QVERIFY(QFileInfo(m_home->path() + "/compile").isDir());
    QVERIFY(w.parts().screenTabs->maximumHeight() == 20);

    // The message pane: one column, no headers, not editable, in the bottom dock.
    QCOMPARE(w.messages().table()->columnCount(), 1);
    QVERIFY(w.messages().table()->horizontalHeader()->isHidden());
    QVERIFY(w.messages().table()->verticalHeader()->isHidden());
    QCOMPARE(w.messages().table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(w.dockWidgetArea(w.parts().messageDock), Qt::BottomDockWidgetArea);
    QCOMPARE(w.parts().messageDock->nDockId, 2);
    QVERIFY(w.parts().messageDock->features() & QDockWidget::DockWidgetVerticalTitleBar);
    QCOMPARE(w.parts().messageDock->allowedAreas(), Qt::AllDockWidgetAreas);
}

void TestMainWindow::interfaceLanguage_data()
{
    QTest::addColumn<int>("english");
    QTest::addColumn<QString>("dockTitle");
    QTest::newRow("english") << 1 << "Information Output";
    QTest::newRow("chinese") << 0 << "信息输出";
}

void TestMainWindow::interfaceLanguage()
{
    QFETCH(int, english);
    QFETCH(QString, dockTitle);
    // Comes before the window is built, because the constructor chooses titles and checked entries
    // from this global and the test asks for no later switch.
    bEnglishUi = quint8(english);
    MainWindow w;
    QCOMPARE(w.parts().messageDock->windowTitle(), dockTitle);
    QCOMPARE(w.form().action_english->isChecked(), english == 1);
    QCOMPARE(w.form().action_chinese->isChecked(), english == 0);
}

void TestMainWindow::staleCompileMarkerIsCleared()
{
    // A marker from a compile that died (its process no longer exists).
    const QString marker = m_home->path() + "/gEKip";
    {
        // The inner block closes the file before the window is built, so the constructor meets a
        // complete marker on disk.
        QFile f(marker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("999999999\nPanelWeft\nnohost\n");
        f.setFileTime(
            QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    MainWindow w;
    QVERIFY(!QFileInfo::exists(marker));
}

void TestMainWindow::messageColours_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("foreground");
    QTest::addColumn<QVariant>("background");
    // An empty QVariant means the role was not set on the cell at all. Each kind sets one of the
    // two roles: information the background, warning and error the foreground.
    QTest::newRow("information") << 0 << QVariant() << QVariant(QBrush(QColor(255, 255, 255)));
    QTest::newRow("warning") << 1 << QVariant(QBrush(QColor(170, 85, 0))) << QVariant();
    QTest::newRow("error") << 2 << QVariant(QBrush(QColor(255, 0, 0))) << QVariant();
    // A number outside the named kinds falls back to the look of information.
    QTest::newRow("other kind") << 7 << QVariant() << QVariant(QBrush(QColor(255, 255, 255)));
}

void TestMainWindow::messageColours()
{
    QFETCH(int, kind);
    QFETCH(QVariant, foreground);
    QFETCH(QVariant, background);
    MainWindow w;
    // Puts a row in front, so that the checks on row 1 also show that new messages are appended at
    // the end.
    w.messages().MessageOut("first", MSG_NORMAL);
    w.messages().MessageOut("Start Compile Screen:1", MSG_TYPE(kind));
    QCOMPARE(w.messages().table()->rowCount(), 2);
    QTableWidgetItem* cell = w.messages().table()->item(1, 0);
    QCOMPARE(cell->text(), QString("Start Compile Screen:1"));
    // Reads the raw role instead of foreground(), which would turn an unset role into a default
    // brush and hide the difference.
    QCOMPARE(cell->data(Qt::ForegroundRole), foreground);
    QCOMPARE(cell->data(Qt::BackgroundRole), background);
    QCOMPARE(w.messages().table()->rowHeight(1), 20);
    // The newest row is the current one.
    QCOMPARE(w.messages().table()->currentRow(), 1);
}

void TestMainWindow::messageFromWorkerThread()
{
    MainWindow w;
    // The lambda holds w by reference, so the worker has to end before w does; the wait below sees
    // to that.
    QThread* worker = QThread::create([&w] { w.messages().post("from worker", MSG_ERROR); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    // Widgets may be touched from the GUI thread only, so the row arrives through the event loop.
    // It need not exist yet when the worker has ended, hence the retrying compare.
    QTRY_COMPARE(w.messages().table()->rowCount(), 1);
    QCOMPARE(w.messages().table()->item(0, 0)->foreground().color(), QColor(255, 0, 0));
}

void TestMainWindow::jumpSelectsTargetItem()
{
    MainWindow w;
    w.session().info()->sFolder = "/home/eng/projects";
    w.session().info()->sProjectName = "line1";
    addScene(w, "Screen1", 0);
    ZudDrawScene* second = addScene(w, "Screen2", 0);
    auto* rect = second->addRect(750, 400, 100, 100);
    // Qt ignores setSelected() on an item without this flag, so the selection checks would mean
    // nothing without it.
    rect->setFlag(QGraphicsItem::ItemIsSelectable);
    auto* other = second->addRect(0, 0, 10, 10);
    other->setFlag(QGraphicsItem::ItemIsSelectable);
    // Selected beforehand to show that a jump replaces the selection instead of adding to it.
    other->setSelected(true);

    w.messages().MessageOut("plain", MSG_NORMAL);
    // The 1 is the zero-based index of Screen2 in the session's scene list. Going through the
    // signal also tests the wiring made in addScene().
    emit second->Messageout(
        "[Screen2]:[Rectangle] Out of screen range", MSG_WARNING, new MsgOutPut { rect, 1 });
    QCOMPARE(w.messages().table()->rowCount(), 2);

    // Row 0 is a plain message and row 1 carries the target. Rows without a target must still
    // count, or the lookup by row would be off by one.
    w.messages().MsgOutputListDoubleClicked(1, 0);
    QCOMPARE(w.editor().currentSceneIndex(), 1);
    QVERIFY(w.parts().mainView);
    QCOMPARE(w.parts().mainView->scene(), second);
    QVERIFY(rect->isSelected());
    QVERIFY(!other->isSelected());
    // The title is built from the folder, a slash, the project name with its .pnw ending, and the
    // name of the scene jumped to.
    QCOMPARE(w.windowTitle(), QString("PanelWeft--/home/eng/projects/line1.pnw--Screen2"));

    // A row without a target leaves the selection and shows the current scene.
    w.messages().MsgOutputListDoubleClicked(0, 0);
    QCOMPARE(w.editor().currentSceneIndex(), 1);
    QVERIFY(rect->isSelected());
}

void TestMainWindow::jumpAfterClearGoesNowhere()
{
    MainWindow w;
    ZudDrawScene* scene = addScene(w, "Screen1", 0);
    addScene(w, "Screen2", 0);
    auto* rect = scene->addRect(0, 0, 10, 10);
    rect->setFlag(QGraphicsItem::ItemIsSelectable);
    w.messages().MessageOutEx("target", MSG_WARNING, new MsgOutPut { rect, 0 });
    // Must drop the targets along with the rows. Otherwise the next message, which becomes row 0
    // again, would inherit the old target.
    w.messages().clearMessage();
    QCOMPARE(w.messages().table()->rowCount(), 0);
    QCOMPARE(w.messages().targets().size(), 0);

    // The old target pointed to scene 0. Moving to scene 1 first makes a jump to a leftover target
    // visible as a change of index.
    w.editor().setCurrentSceneIndex(1);
    w.messages().MessageOut("plain", MSG_NORMAL);
    w.messages().MsgOutputListDoubleClicked(0, 0);
    QCOMPARE(w.editor().currentSceneIndex(), 1);
    QVERIFY(!rect->isSelected());
}

void TestMainWindow::jumpToDeletedItemSelectsNothing()
{
    MainWindow w;
    ZudDrawScene* scene = addScene(w, "Screen1", 0);
    auto* rect = scene->addRect(0, 0, 10, 10);
    w.messages().MessageOutEx("target", MSG_WARNING, new MsgOutPut { rect, 0 });
    // The item's destructor takes it out of the scene. A QGraphicsRectItem is no QObject, so a
    // QPointer cannot notice that it is gone.
    delete rect;
    // A new item may reuse the freed address; it must not be taken for the old one.
    auto* fresh = scene->addRect(0, 0, 10, 10);
    fresh->setFlag(QGraphicsItem::ItemIsSelectable);
    w.messages().MsgOutputListDoubleClicked(0, 0);
    QVERIFY(!fresh->isSelected());

    // A scene that went away takes its targets with it.
    auto* doomed = addScene(w, "Screen2", 0);
    auto* item = doomed->addRect(0, 0, 5, 5);
    w.messages().MessageOutEx("target2", MSG_WARNING, new MsgOutPut { item, 1 });
    // The list is cleaned before the scene is deleted, so the session holds no dangling pointer.
    // Deleting the scene deletes its items too, including the target.
    w.session().scenes().removeLast();
    delete doomed;
    w.messages().MsgOutputListDoubleClicked(1, 0);
    // The target named index 1, but a single scene is left, so the index has to remain 0.
    QCOMPARE(w.editor().currentSceneIndex(), 0);

    // A scene index outside the list selects nothing.
    auto* stray = scene->addRect(0, 0, 5, 5);
    stray->setFlag(QGraphicsItem::ItemIsSelectable);
    // The item is alive and selectable here and one scene exists, so the index 9 alone must stop
    // the jump.
    w.messages().MessageOutEx("bad index", MSG_WARNING, new MsgOutPut { stray, 9 });
    w.messages().MsgOutputListDoubleClicked(2, 0);
    QVERIFY(!stray->isSelected());
}

void TestMainWindow::jumpOnKeyboardKeepsTitle()
{
    MainWindow w;
    w.session().info()->sFolder = "/p";
    w.session().info()->sProjectName = "x";
    ZudDrawScene* keyboard = addScene(w, "Keys", 2);
    auto* key = keyboard->addRect(0, 0, 10, 10);
    key->setFlag(QGraphicsItem::ItemIsSelectable);
    w.messages().MessageOutEx("key", MSG_NORMAL, new MsgOutPut { key, 0 });
    w.messages().MsgOutputListDoubleClicked(0, 0);
    QVERIFY(key->isSelected());
    // Folder and project name are filled in as in jumpSelectsTargetItem, yet a jump to a scene of
    // kind 2 selects the item and leaves the title as it was.
    QCOMPARE(w.windowTitle(), QString("PanelWeft"));
}

void TestMainWindow::contextMenuClears()
{
    MainWindow w;
    w.show();
    // An empty pane opens no menu.
    w.messages().show_contextmenu(QPoint());
    QVERIFY(!w.messages().contextMenu());

    w.messages().MessageOut("one", MSG_NORMAL);
    w.messages().MessageOut("two", MSG_ERROR);
    QStringList entries;
    // Queued before the menu opens, because show_contextmenu() blocks in the menu's own event
    // loop. The timer fires inside that loop; code placed after the call would run too late to
    // press anything.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* a : menu->actions())
            entries << a->text();
        menu->actions().first()->trigger();
        // Triggering an action from code does not close the popup, so this is what lets
        // show_contextmenu() return.
        menu->close();
    });
    w.messages().show_contextmenu(QPoint());
    QCOMPARE(entries, QStringList { "清除" });
    QCOMPARE(w.messages().table()->rowCount(), 0);
    // Clearing must keep the column, or later messages would have no cell to go into.
    QCOMPARE(w.messages().table()->columnCount(), 1);
}

void TestMainWindow::dockCloseUnchecksViewEntry()
{
    MainWindow w;
    // isVisible() is true only when the ancestors are shown as well, so the dock checks need a
    // shown window.
    w.show();
    QVERIFY(w.form().action_41->isChecked());
    w.parts().messageDock->close();
    QVERIFY(!w.form().action_41->isChecked());
    QVERIFY(!w.parts().messageDock->isVisible());
    // The entry is checkable, so triggering it flips it back to checked, and that has to bring the
    // dock back.
    w.form().action_41->trigger();
    QVERIFY(w.form().action_41->isChecked());
    QVERIFY(w.parts().messageDock->isVisible());
}

void TestMainWindow::compileBuffersAreZeroedAndChecked()
{
    MainWindow w;
    // Building the window does not allocate the buffers; they come with the explicit call.
    QVERIFY(!w.build().compileBuffers().isReady());
    QVERIFY(w.build().allocateCompileBuffers());
    QVERIFY(w.build().compileBuffers().isReady());
    const CompileBuffers& b = w.build().compileBuffers();
    QCOMPARE(b.size(CompileBuffers::File), std::size_t(65539000));
    QCOMPARE(b.size(CompileBuffers::Message), std::size_t(819200));
    // Touching the first and the last byte of each buffer checks the zeroing at both ends and that
    // the memory reaches as far as size() says.
    for (int i = 0; i < CompileBuffers::BufferCount; ++i) {
        const auto which = CompileBuffers::Buffer(i);
        const unsigned char* p = b.data(which);
        QVERIFY(p);
        QCOMPARE(int(p[0]), 0);
        QCOMPARE(int(p[b.size(which) - 1]), 0);
    }
    QCOMPARE(int(b.pictureTable()[CompileBuffers::kPictureEntries - 1].packedLength), 0);

    // An allocation that cannot be met leaves no buffer behind.
    CompileBuffers huge;
    // A copy, so that the shared kSizes table keeps its values.
    auto sizes = CompileBuffers::kSizes;
    // Half of the size_t range, about 9.2e18 bytes on a 64-bit platform, which no allocator can
    // supply. The other sizes are ordinary, so any buffer obtained before the failure has to be
    // given back.
    sizes[CompileBuffers::Image] = std::size_t(-1) / 2;
    QVERIFY(!huge.allocate(sizes));
    QVERIFY(!huge.isReady());
    for (int i = 0; i < CompileBuffers::BufferCount; ++i)
        QVERIFY(!huge.data(CompileBuffers::Buffer(i)));
}

void TestMainWindow::closingWaitsForWorkers()
{
    // On the heap, so that the test decides when the destructor runs and can look at the result
    // afterwards.
    auto* w = new MainWindow;
    bool endedAtDestruction = false;
    auto* busy = new BusyCompileThread(&endedAtDestruction);
    // Hands the thread over: the test does not delete it, and the guard below shows that the
    // window does.
    w->build().replaceCompileThread(busy);
    busy->start();
    // The window has to be destroyed while the thread is at work; a thread not yet started would
    // make the test pass without any waiting.
    QTRY_VERIFY(busy->isRunning());
    QPointer<QObject> guard(busy);
    delete w;
    // QPointer becomes null in the QObject destructor, which runs after ~BusyCompileThread() has
    // written the flag. Qt aborts the program when a QThread is destroyed while running, so the
    // window must interrupt and wait first.
    QVERIFY(guard.isNull());
    QVERIFY(endedAtDestruction);
}

void TestMainWindow::hoverRaisesPaletteButton()
{
    MainWindow w;
    QPushButton button;
    // Starts raised, so the flat state seen next must come from the hover machine.
    button.setFlat(false);
    QVERIFY(QMetaObject::invokeMethod(
        &w, "installHoverMachine", Q_ARG(QObject*, &w), Q_ARG(QPushButton*, &button)));
    QTRY_VERIFY(button.isFlat());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // Sent straight to the button, so neither a shown window nor a real pointer is needed. The
    // state change may follow in the event loop, which is why the checks retry.
    QCoreApplication::sendEvent(&button, &enter);
    QTRY_VERIFY(!button.isFlat());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QTRY_VERIFY(button.isFlat());
}

void TestMainWindow::macroFindWritesTheMessagePane()
{
    MainWindow w;
    ProjectSettings settings;
    // Two macros with the same script give two hits for "alpha" and none for "nothing".
    settings.globalMacros.resize(2);
    settings.globalMacros[0].sScript = "alpha";
    settings.globalMacros[1].sScript = "alpha";
    *w.session().settings() = settings;
    bEnglishUi = 1;
    QString pick;
    // Plays the user in the find dialog. The lambda reads pick by reference, so assigning pick
    // later changes the answer without setting a new handler. The cast to a reference throws if
    // some other dialog opens.
    Prompter::setDialogHandler([&pick](QDialog& d) {
        auto& find = dynamic_cast<MarcoFindDlg&>(d);
        find.m_strMacroName = pick;
        return int(QDialog::Accepted);
    });
    w.messages().MessageOut("old line", MSG_NORMAL);

    pick = "nothing";
    QVERIFY(QMetaObject::invokeMethod(&w, "on_action_macro_find_triggered"));
    // The search line and the failure line make two rows; "old line" is gone, so a search empties
    // the pane first.
    QCOMPARE(w.messages().table()->rowCount(), 2);
    QCOMPARE(w.messages().table()->item(0, 0)->text(),
        QString("Looking for the uses of macro nothing..."));
    QCOMPARE(w.messages().table()->item(1, 0)->text(),
        QString("Could not find the corresponding script"));

    bEnglishUi = 0;
    pick = "alpha";
    QVERIFY(QMetaObject::invokeMethod(&w, "on_action_macro_find_triggered"));
    // One search line, two hits and one closing count make four rows. Hits are numbered from 1, so
    // the macro at index 1 appears in row 2 as the second global macro.
    QCOMPARE(w.messages().table()->rowCount(), 4);
    QCOMPARE(w.messages().table()->item(0, 0)->text(), QString("正在查找宏指令:alpha(库名)..."));
    QCOMPARE(w.messages().table()->item(2, 0)->text(), QString("第2个全局宏"));
    QCOMPARE(w.messages().table()->item(3, 0)->text(), QString("2 个结果被找到."));
    QCOMPARE(w.messages().table()->currentRow(), 3);
    bEnglishUi = 1;
}

// After a recipe or data log changed, each top-level control's kind takes
// its project data anew with the mode; a control inside a group is left alone.
void TestMainWindow::controlDataScanVisitsTopLevelControls()
{
    MainWindow w;
    auto* scene = new ZudDrawScene;
    w.session().scenes().append(scene);
    auto* top = new KindControl(30);
    scene->addSceneItem(top);
    auto* outer = new KindControl(31);
    // Has the same kind as the top control on purpose: if the scan went into groups, this control
    // would be recorded too.
    auto* inner = new KindControl(30);
    inner->setParentItem(outer);
    scene->addSceneItem(outer);
    QList<QPair<QGraphicsItem*, int>> calls;
    {
        ControlKind table = KindStandIn::like(30);
        // Records the calls instead of refreshing anything. The list is declared outside the block
        // because the lambda holds it by reference.
        table.refreshProjectData = [&calls](QGraphicsItem* item, int mode) {
            calls.append({ item, mode });
        };
        KindStandIn standIn(table);
        QVERIFY(QMetaObject::invokeMethod(&w, "scan_ControlData", Q_ARG(int, 1)));
        QVERIFY(QMetaObject::invokeMethod(&w, "scan_ControlData", Q_ARG(int, 0)));
    }
    // Two scans with one matching top-level control give 2 calls; visiting the inner control as
    // well would give 4.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).first, static_cast<QGraphicsItem*>(top));
    QCOMPARE(calls.at(0).second, 1);
    QCOMPARE(calls.at(1).second, 0);
}

// The property entry of a screen's own menu opens the screen dialog, by a
// typed call from the editor.
void TestMainWindow::sceneMenuPropertyOpensTheSceneDialog()
{
    MainWindow w;
    auto* scene = new ZudDrawScene;
    scene->m_sceneKind = 0;
    scene->m_name = QStringLiteral("Main");
    w.session().scenes().append(scene);
    w.showSceneInView(scene);
    QStringList shown;
    Prompter::setDialogHandler([&shown](QDialog& d) {
        // The class name from the meta-object identifies the dialog without its header being
        // included here.
        shown << QString::fromLatin1(d.metaObject()->className());
        // Rejecting ends the dialog as if the user had cancelled.
        return int(QDialog::Rejected);
    });
    QVERIFY(QMetaObject::invokeMethod(&w, "OnOpenPropertyDlg"));
    // The handler refers to the local list, so the reset comes before that list goes out of scope.
    Prompter::reset();
    QCOMPARE(shown, QStringList { "QTreeCtrlNewScreenDlg" });
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
