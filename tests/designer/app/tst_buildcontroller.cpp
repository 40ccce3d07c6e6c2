// The build controller and the message pane on a project session alone,
// without a main window.
#include "app/buildcontroller.h"
#include "app/messagepane.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "compiler/compilethrd.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "project/panelmodelinfo.h"
#include "transfer/uploaddlg.h"

#include <QComboBox>
#include <QGraphicsRectItem>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

namespace {

// A compile thread that runs until it is asked to stop.
class BusyCompileThread : public CompileThrd
{
public:
    // The flag belongs to the caller and must outlive the thread object, since it is read after
    // that object is gone.
    explicit BusyCompileThread(bool* endedAtDestruction)
        : m_endedAtDestruction(endedAtDestruction)
    {
    }
    // Runs before the base destructors, while the thread's state can still be asked. True needs
    // both: run() got past its loop, and QThread reports the thread as finished.
    ~BusyCompileThread() override { *m_endedAtDestruction = m_finished.load() && isFinished(); }

protected:
    void run() override
    {
        // Nothing but an interruption request ends this loop, so whoever closes the thread has to
        // ask first and then wait.
        while (!isInterruptionRequested())
            QThread::msleep(5);
        m_finished = true;
    }

private:
    bool* m_endedAtDestruction;
    // Atomic because the worker thread writes it and the destroying thread reads it.
    std::atomic<bool> m_finished { false };
};

} // namespace

// Each test builds its own session and pane, and a controller where it needs one. Dialogs are
// answered through Prompter's handler, so none waits for a user.
class TestBuildController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = new QTemporaryDir;
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        // Drops a handler left by an earlier test, which may hold references to that test's local
        // variables.
        Prompter::reset();
    }
    void cleanup() { delete m_home; }

    void paneRowsFromAnyThread()
    {
        ProjectSession session;
        MessagePane pane(session);
        pane.post(QStringLiteral("here"), MSG_NORMAL);
        QCOMPARE(pane.rowCount(), 1);
        QThread* worker
            = QThread::create([&pane] { pane.post(QStringLiteral("from worker"), MSG_ERROR); });
        worker->start();
        // This thread is blocked while it waits, so post() must not need an answer from it, or the
        // worker would not end within the five seconds.
        QVERIFY(worker->wait(5000));
        delete worker;
        // The worker's row may reach the table only once events are processed, hence the retrying
        // comparison; the row posted from this thread is expected at once.
        QTRY_COMPARE(pane.rowCount(), 2);
        QCOMPARE(pane.rowText(1), QString("from worker"));
        QCOMPARE(pane.table()->item(1, 0)->foreground().color(), QColor(255, 0, 0));
    }

    void paneJumpsToLivingTargetsOnly()
    {
        ProjectSession session;
        MessagePane pane(session);
        ZudDrawScene scene;
        auto* rect = scene.addRect(0, 0, 10, 10);
        pane.MessageOut(QStringLiteral("plain"), MSG_NORMAL);
        pane.insertErrorRow(1, QStringLiteral("fault"), &scene, rect);
        QList<QPair<ZudDrawScene*, QGraphicsItem*>> jumps;
        connect(&pane, &MessagePane::jumpRequested, this,
            [&jumps](ZudDrawScene* s, QGraphicsItem* item) {
                jumps.append({ s, item });
            });

        pane.MsgOutputListDoubleClicked(1, 0);
        pane.MsgOutputListDoubleClicked(0, 0);
        // Deleting the item also takes it out of the scene, while row 1 of the pane was made with
        // its address.
        delete rect;
        pane.MsgOutputListDoubleClicked(1, 0);
        // All three double clicks are reported: row 1 with its living item, plain row 0 without an
        // item, then row 1 again, now with a null item in place of the deleted one.
        QCOMPARE(jumps.size(), 3);
        QCOMPARE(jumps.at(0).first, &scene);
        QCOMPARE(jumps.at(0).second, static_cast<QGraphicsItem*>(rect));
        QVERIFY(!jumps.at(1).second);
        QVERIFY(!jumps.at(2).second);
        // A cell that does not exist leads nowhere and says nothing.
        pane.MsgOutputListDoubleClicked(7, 0);
        QCOMPARE(jumps.size(), 3);
    }

    void runningCompileRefusesAnotherAndClosingWaits()
    {
        ProjectSession session;
        MessagePane pane(session);
        auto* build = new BuildController(session, pane, BuildController::Catalogues(), nullptr);
        QVERIFY(!build->isCompiling());
        // The flag alone counts as compiling. It is cleared again so that the next positive answer
        // can come only from the running thread.
        build->setCompiling(true);
        QVERIFY(build->isCompiling());
        build->setCompiling(false);

        bool endedAtDestruction = false;
        auto* busy = new BusyCompileThread(&endedAtDestruction);
        build->replaceCompileThread(busy);
        busy->start();
        QTRY_VERIFY(busy->isRunning());
        QVERIFY(build->isCompiling());
        // The refusal is silent: no second compile starts and the pane gets no row.
        QVERIFY(!build->startCompile());
        QCOMPARE(pane.rowCount(), 0);

        QPointer<QObject> guard(busy);
        // The controller owns the thread it was given. Its destructor must interrupt the thread,
        // wait for it and then delete it, as destroying a running QThread aborts the program. The
        // guard shows the deletion, the flag the order.
        delete build;
        QVERIFY(guard.isNull());
        QVERIFY(endedAtDestruction);
    }

    // The upload's model list names the catalogue series whose panels the
    // upload's transfer library reaches.
    void uploadListsTheSeriesItReaches()
    {
        ProjectSession session;
        MessagePane pane(session);
        QMap<QString, PanelModelInfo> models = ZUDModelProvide::modelInfos();
        QVERIFY(!models.isEmpty());
        BuildController::Catalogues catalogues;
        // Passed by address, so the map is declared before the controller and outlives it.
        catalogues.models = &models;
        BuildController build(session, pane, catalogues, nullptr);
        QStringList shown;
        Prompter::setDialogHandler([&shown](QDialog& d) {
            if (auto* upload = qobject_cast<QUpLoadDlgEx*>(&d)) {
                for (int i = 0; i < upload->modelSelection_comboBox->count(); ++i)
                    shown << upload->modelSelection_comboBox->itemText(i);
            }
            return int(QDialog::Rejected);
        });
        build.OnCreatUploadDlg();
        // Objects released with deleteLater() wait for an event loop that this test does not
        // enter; this destroys them while the session and pane still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An exact match: a further series fails it, and so does an upload dialog that never
        // opened, as the list would stay empty.
        QCOMPARE(shown, QStringList { "PW Pro" });
    }

private:
    QTemporaryDir* m_home = nullptr;
};

// Needs a full QApplication, since the pane's table and the upload dialog are widgets.
QTEST_MAIN(TestBuildController)
#include "tst_buildcontroller.moc"
