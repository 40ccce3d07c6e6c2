// The compile command of the window: the checks before a compile list every
// broken macro reference as a red row that leads to its scene, and a clean
// project compiles through the compile thread with the window's GUI steps.
#include "app/buildcontroller.h"
#include "app/editorcontroller.h"
#include "app/mainwindow.h"
#include "app/mainwindowproject.h"
#include "app/messagepane.h"
#include "app/scenelistcontroller.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "compiler/compilefolder.h"
#include "compiler/compilethrd.h"
#include "compiler/picturebook.h"
#include "editor/zuddrawscene.h"
#include "items/qrectbasicitem.h"
#include "plc/addrinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

// Drives the compile command of a real MainWindow on a two-screen project built in memory, without
// a user. A test builds a window, has project() fill its session and calls startCompile(), whose
// result tells whether the checks let the compile thread start. After a refusal the reasons are
// read from the message table; after a start the test waits through the event loop, because the
// thread depends on steps run in the GUI thread. init() comes before any window: it sets the home
// directory, the interface language and the box handler those windows work with.
class TestCompileCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_home = nullptr;
    // Texts of the message boxes asked for since init(). An empty list proves that a refused
    // compile reports through the message table alone.
    QStringList m_boxes;

    // Replaces the session's parameters and settings with defaults and adds the least a compile
    // accepts: a known panel model, two screens, a first screen and an opened file. It needs
    // m_home, so init() must have run. The project is not marked open here; tests that close it
    // call setOpen(true) themselves.
    void project(MainWindow& w)
    {
        *w.session().systemParameters() = SystemParameters();
        *w.session().settings() = ProjectSettings();
        // Must equal the key under which the model is inserted in the catalogue below.
        w.session().settings()->sPanelModel = QStringLiteral("Test");
        w.session().settings()->nLanguageCount = 1;
        w.session().settings()->vLinkPorts.clear();
        PanelModelInfo model;
        model.maxControl = 100;
        model.Device = 1;
        w.session().catalogues().panelModelInfos.insert(QStringLiteral("Test"), model);
        for (const char* name : { "Main", "Second" }) {
            auto* scene = new ZudDrawScene;
            scene->m_name = QString::fromLatin1(name);
            // Taken before the append, so Main gets number 0 and Second gets 1, the same as their
            // list positions.
            scene->m_number = QString::number(w.session().scenes().size());
            scene->m_sceneKind = 0;
            scene->setSceneRect(0, 0, 800, 480);
            scene->addSceneItem(new QRectBasicItem(QRectF(50, 50, 100, 60)), 1);
            w.session().scenes().append(scene);
        }
        // Refers to the screen by name, so it has to match one of the two names above.
        w.session().systemParameters()->sFirstScene = QStringLiteral("Main");
        // Comes after the last change to the session, so that a test starts from a saved project
        // and a later setModified() makes a real difference.
        w.session().markSaved();
        // The opened file exists on disk, but its content is no project. The clean compile
        // succeeds all the same, as what it compiles is the session in memory.
        const QString file = m_home->filePath("demo.pnw");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("project bytes");
        f.close();
        ProjectCommands::state(w).sOpenedFile = file;
    }

private slots:
    void init()
    {
        m_home = new QTemporaryDir;
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        // A global flag that one test switches to Chinese; the other tests compare English texts.
        bEnglishUi = 1;
        // QtTest runs all test functions on one object, so texts from an earlier test would still
        // be here.
        m_boxes.clear();
        // Answers a box at once with Ok; a real modal box would block the run.
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            return QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        Prompter::reset();
        // Deleting the QTemporaryDir removes the directory. The window was a local of the test
        // function, so it is already gone by now.
        delete m_home;
    }

    // Puts in two faults of different kinds to show that the checks go on after the first and
    // report both in one run.
    void brokenReferencesStopTheCompile()
    {
        MainWindow w;
        project(w);
        ScreenScript bound;
        bound.scriptName = QStringLiteral("lost");
        w.session().scenes().at(1)->m_scripts.append(bound);
        // Added after the script but expected in row 0: the rows follow the order of the checks,
        // not the order in which the faults were made.
        w.session().settings()->initMacros.append({ QStringLiteral("gone"), QString() });
        QVERIFY(!w.build().startCompile());
        QVERIFY(!w.build().compileThread()->isRunning());
        QCOMPARE(w.messages().table()->rowCount(), 2);
        QCOMPARE(w.messages().table()->item(0, 0)->text(),
            QStringLiteral("error:the init macro refers to the macro gone, which does not exist"));
        QCOMPARE(w.messages().table()->item(1, 0)->text(),
            QStringLiteral("error:screen Second refers to the script lost, which does not exist"));
        QCOMPARE(w.messages().table()->item(1, 0)->foreground().color(), QColor(255, 0, 0));
        // Targets are keyed by table row; row 1 is the one about screen Second.
        QVERIFY(w.messages().targets().contains(1));
        // Nothing compiled: the compile folder lock is free again.
        CompileFolder other(AppPaths::workDir());
        QVERIFY(other.tryLock());
        QVERIFY(m_boxes.isEmpty());
    }

    // A faulty address of the system settings stops the compile with its row.
    void addressErrorStopsTheCompile()
    {
        MainWindow w;
        project(w);
        // Lowers the limit below the address used here: 5000 against 1000, and the expected row
        // ends with that 1000.
        w.session().catalogues().panelModelInfos[QStringLiteral("Test")].addrRange = 1000;
        AddrInfo far;
        far.sArea = QStringLiteral("LW");
        far.sNumber = QStringLiteral("5000");
        far.bWord = 1;
        far.rebuildText();
        // The address is put into the scene switch control and that control is turned on, so the
        // faulty address belongs to a setting in use.
        w.session().systemParameters()->plcControl.bCtlSceneSwitch = 1;
        w.session().systemParameters()->plcControl.sSwitchSceneAddr = far;
        QVERIFY(!w.build().startCompile());
        QVERIFY(!w.build().compileThread()->isRunning());
        QCOMPARE(w.messages().table()->rowCount(), 1);
        const QString row = w.messages().table()->item(0, 0)->text();
        // Only the beginning and the end of the row are compared, which leaves the wording between
        // the model name and the limit open.
        QVERIFY2(row.startsWith(QStringLiteral("error:Project Manager -: Test model, ")),
            qPrintable(row));
        QVERIFY2(
            row.endsWith(QStringLiteral("maximum value cannot exceed: 1000")), qPrintable(row));
        QCOMPARE(w.messages().table()->item(0, 0)->foreground().color(), QColor(255, 0, 0));
        // A second CompileFolder on the same directory gets the lock only if the refused compile
        // does not hold it.
        CompileFolder other(AppPaths::workDir());
        QVERIFY(other.tryLock());
    }

    // Both rows are expected in this order in either language: start logo screen first, screen
    // saver second.
    void startScreensDeletedSayItInTheInterfaceLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("English") << true
                                 << QStringList {
                                        "Project Manager: Display Settings: the start logo screen "
                                        "number is wrong",
                                        "Project Manager: Display Settings: the screen saver "
                                        "screen number is wrong"
                                    };
        QTest::newRow("Chinese") << false
                                 << QStringList { QString::fromUtf8(
                                                      "工程管理器:显示设置 启动logo画面号错误"),
                                        QString::fromUtf8("工程管理器:显示设置 待机画面号错误") };
    }

    // The screen the start picture and the screen saver show, deleted: the
    // compile stops, and its rows say why in the interface language.
    void startScreensDeletedSayItInTheInterfaceLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, rows);
        // Set before the window is built, so the window and its messages see the same language
        // from the start.
        bEnglishUi = english ? 1 : 0;
        MainWindow w;
        project(w);
        SystemParameters* sys = w.session().systemParameters();
        sys->bInitScene = 1;
        sys->sInitScene = QStringLiteral("Second");
        sys->bScreensaver = 1;
        sys->sScreensaver = QStringLiteral("Second");
        // deleteCurrent() works on the current screen, so Second, index 1, is selected first. The
        // two parameters above still name it afterwards.
        w.editor().setCurrentSceneIndex(1);
        w.sceneList().deleteCurrent(false);
        QCOMPARE(w.session().scenes().size(), 1);
        QVERIFY(!w.build().startCompile());
        QVERIFY(!w.build().compileThread()->isRunning());
        // All rows are collected and compared as one list, so an extra or missing row fails as
        // well as a wrong text.
        QStringList shown;
        for (int r = 0; r < w.messages().table()->rowCount(); ++r)
            shown << w.messages().table()->item(r, 0)->text();
        QCOMPARE(shown, rows);
        // Not reached when a check above fails, since QCOMPARE returns from the function; init()
        // sets the flag again in any case.
        bEnglishUi = 1;
    }

    void cleanProjectCompiles()
    {
        MainWindow w;
        project(w);
        QVERIFY(w.build().startCompile());
        // Both conditions are needed: the thread can have ended while the window has not yet
        // handled its end. QTRY keeps processing events, which the thread needs for its GUI steps;
        // a plain blocking wait would stall them.
        QTRY_VERIFY_WITH_TIMEOUT(
            !w.build().compileThread()->isRunning() && !w.build().isCompiling(), 60000);
        QVERIFY(w.build().compileThread()->succeeded());
        QVERIFY(w.session().lastCompileSucceeded());
        const CompileFolder& folder = w.build().compileThread()->folder();
        for (const char* name : { "SheetPara.dat", "AddrPara.dat", "MarcoVar.dat", "load.zud" })
            QVERIFY2(QFile::exists(folder.path(QString::fromLatin1(name))), name);
        // The project has two screens, so the file holds 72 bytes for each, 144 in all.
        QCOMPARE(QFileInfo(folder.path("SheetPara.dat")).size(), 2 * 72);
        // The status bar shows the current screen's figures.
        QVERIFY(w.parts().pageMemoryEdit->text().endsWith(QStringLiteral("KB")));
        QVERIFY(w.parts().compressedSizeEdit->text().endsWith(QStringLiteral("KB")));

        // Another screen chosen: its own figures.
        const PictureBook::Figures second
            = w.build().compileThread()->pictures().figures(1, QStringLiteral("KB"));
        // Emptied so that the figures checked below can only come from the screen change.
        w.parts().pageMemoryEdit->clear();
        w.parts().compressedSizeEdit->clear();
        // Filling an empty combo box changes its current index and signals it. With signals
        // blocked, the direct call below is the one screen change that happens.
        w.parts().screenCombo->blockSignals(true);
        w.parts().screenCombo->clear();
        w.parts().screenCombo->addItems({ "Main", "Second" });
        w.parts().screenCombo->blockSignals(false);
        QVERIFY(QMetaObject::invokeMethod(&w, "onScreenChange", Q_ARG(int, 1)));
        QCOMPARE(w.editor().currentSceneIndex(), 1);
        QCOMPARE(w.parts().compressedSizeEdit->text(), second.packedSize);
        QCOMPARE(w.parts().pageMemoryEdit->text(), second.pageMemory);
        // After an edit the figures belong to an older state: left as they are.
        w.parts().pageMemoryEdit->setText("kept");
        w.session().setModified();
        QVERIFY(QMetaObject::invokeMethod(&w, "onScreenChange", Q_ARG(int, 0)));
        QCOMPARE(w.parts().pageMemoryEdit->text(), QString("kept"));
    }

    // Closing the window while the compile waits for the GUI thread cancels
    // the compile and waits for it without a deadlock; the cancelled compile
    // leaves no packages and the next compile runs.
    void closingCancelsTheCompile()
    {
        MainWindow w;
        project(w);
        QVERIFY(w.build().startCompile());
        // No events run here, so the compile thread is waiting for the first screen.
        QTRY_VERIFY_WITH_TIMEOUT(w.build().compileThread()->isRunning(), 5000);
        // close() returns true only if the window accepted the close. The thread has to be
        // finished when it returns, as the next line checks without waiting.
        QVERIFY(w.close());
        QVERIFY(!w.build().compileThread()->isRunning());
        QVERIFY(!w.build().compileThread()->succeeded());
        // The end of the thread reaches the controller as an event, so isCompiling() is checked
        // only after events have run.
        QCoreApplication::processEvents();
        QVERIFY(!w.build().isCompiling());
        const CompileFolder& folder = w.build().compileThread()->folder();
        QVERIFY(!QFile::exists(folder.path("load.zud")));
        {
            // The inner block releases this lock before the next compile, which needs the folder
            // for itself.
            CompileFolder other(AppPaths::workDir());
            QVERIFY(other.tryLock());
        }
        // The window is closed but the object still exists, so its controller can start another
        // compile.
        QVERIFY(w.build().startCompile());
        QTRY_VERIFY_WITH_TIMEOUT(
            !w.build().compileThread()->isRunning() && !w.build().isCompiling(), 60000);
        QVERIFY(w.build().compileThread()->succeeded());
        QVERIFY(QFile::exists(folder.path("load.zud")));
    }

    // Closing the project while a compile runs does nothing: the project
    // stays open and the compile finishes.
    void closingTheProjectWaitsForTheCompile()
    {
        MainWindow w;
        project(w);
        w.session().setOpen(true);
        w.session().markSaved();
        QVERIFY(w.build().startCompile());
        QTRY_VERIFY_WITH_TIMEOUT(w.build().compileThread()->isRunning(), 5000);
        // Called while the compile is in progress, so it must return with the project still open;
        // the same call after the compile closes it.
        w.closeProject();
        QVERIFY(w.session().isOpen());
        QVERIFY(w.build().isCompiling());
        QTRY_VERIFY_WITH_TIMEOUT(
            !w.build().compileThread()->isRunning() && !w.build().isCompiling(), 60000);
        QVERIFY(w.build().compileThread()->succeeded());
        QVERIFY(QFile::exists(w.build().compileThread()->folder().path("load.zud")));
        w.closeProject();
        QVERIFY(!w.session().isOpen());
    }

    // A compile leaves the undo stack as it was: Undo is enabled only with an
    // edit to undo, and undoes that edit; after Close neither Undo nor Redo is.
    void compileLeavesTheUndoStack_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("nothing to undo") << false;
        QTest::newRow("one move to undo") << true;
    }
    void compileLeavesTheUndoStack()
    {
        QFETCH(bool, edited);
        MainWindow w;
        project(w);
        w.session().setOpen(true);
        QUndoStack* stack = w.editor().undoStack();
        QAction* undo = w.parts().undoAction;
        QAction* redo = w.parts().redoAction;
        ZudDrawScene* scene = w.session().scenes().first();
        QGraphicsItem* rect = scene->topLevelItems().first();
        const QPointF before = rect->pos();
        if (edited) {
            // The item is moved first and the move reported afterwards with the old position,
            // which is what the undo step needs to put it back.
            rect->moveBy(30, 20);
            w.editor().itemsMoved(scene, { rect }, { before });
            w.session().markSaved();
        }
        // Taken after the optional edit: 0 without it, 1 with it. The compile must not add or drop
        // a step.
        const int count = stack->count();
        QVERIFY(w.build().startCompile());
        QTRY_VERIFY_WITH_TIMEOUT(
            !w.build().compileThread()->isRunning() && !w.build().isCompiling(), 60000);
        QVERIFY(w.build().compileThread()->succeeded());
        QCOMPARE(stack->count(), count);
        QCOMPARE(undo->isEnabled(), edited);
        QVERIFY(!redo->isEnabled());
        // With the edit, this takes the rectangle back by (30, 20); without it there is nothing to
        // undo. Either way it ends at its first position, and Redo is enabled only if a move was
        // undone.
        undo->trigger();
        QCOMPARE(rect->pos(), before);
        QCOMPARE(redo->isEnabled(), edited);

        // Undo changed the project again, so it is marked saved to let the close go through
        // without unsaved changes.
        w.session().markSaved();
        w.closeProject();
        QVERIFY(!w.session().isOpen());
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
    }
};

// The class has Q_OBJECT in a .cpp file, so the generated moc file has to be included below or its
// meta-object is missing at link time.
QTEST_MAIN(TestCompileCommand)
#include "tst_compilecommand.moc"
