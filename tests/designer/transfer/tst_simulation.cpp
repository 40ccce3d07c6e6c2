// Offline simulation starts the program of the panel's size from the program
// folder with the workspace as its working directory, and shows the
// compiled project; a second start replaces the first without harm.
#include "app/paneltargets.h"
#include "base/apppaths.h"
#include "transfer/simulationlauncher.h"
#include "transfer_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestSimulation : public QObject
{
    Q_OBJECT

private slots:
    void startsTheProgramOfThePanelSize()
    {
        CompiledProject p("PW-070W");
        QVERIFY2(p.compile(), qPrintable(p.messages.join('\n')));
        const PanelTarget model = panelTarget(p.models.value("PW-070W"));
        const QString programDir = AppPaths::programDir();
        const QString work = p.dir.path();
        QCOMPARE(SimulationLauncher::programPath(SimulationLauncher::Offline, model, programDir),
            programDir + "/offlineSimulation/Simulation_800x480");

        qputenv("SDL_VIDEODRIVER", "dummy");
        qputenv("PANELWEFT_RT_DEBUG", "1");
        const QString log = p.dir.filePath("sim.log");
        QProcess* first = SimulationLauncher::start(
            SimulationLauncher::Offline, model, programDir, work, 30000, log);
        QCOMPARE(first->state(), QProcess::Running);
        const QString pid = QString::number(first->processId());
        QCOMPARE(QFileInfo("/proc/" + pid + "/cwd").symLinkTarget(), QDir(work).canonicalPath());
        QCOMPARE(QFileInfo("/proc/" + pid + "/exe").symLinkTarget(),
            QFileInfo(programDir + "/offlineSimulation/Simulation_800x480").canonicalFilePath());
        auto logText = [&log]() {
            QFile f(log);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        // The runtime loaded the compile folder of the workspace and opened its window.
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("init end"), 15000);
        QVERIFY2(
            logText().contains("window 800x480 \"Offline Simulation\""), qPrintable(logText()));

        // A second start: the new one runs, the old one ends.
        QProcess* second = SimulationLauncher::start(
            SimulationLauncher::Offline, model, programDir, work, 30000, log);
        QCOMPARE(second->state(), QProcess::Running);
        SimulationLauncher::retire(first);
        QCOMPARE(second->state(), QProcess::Running);
        SimulationLauncher::retire(second);
        QCoreApplication::processEvents();
    }

    // A start that cannot run says what is missing: the model's program, or
    // the program file in the program folder.
    void failureNamesWhatIsMissing()
    {
        CompiledProject p("PW-043W");
        const PanelTarget lite = panelTarget(p.models.value("PW-043W"));
        QVERIFY(lite.onlineProgram.isEmpty());
        const QString programDir = AppPaths::programDir();
        QProcess* online = SimulationLauncher::start(
            SimulationLauncher::Online, lite, programDir, QDir::tempPath(), 1000);
        QCOMPARE(online->state(), QProcess::NotRunning);
        const QString none = SimulationLauncher::failureText(
            SimulationLauncher::Online, lite, "PW-043W", programDir, online, true);
        delete online;
        QCOMPARE(none, QString("The panel model PW-043W has no online simulation program."));
        QCOMPARE(SimulationLauncher::failureText(
                     SimulationLauncher::Online, lite, "PW-043W", programDir, nullptr, false),
            QString::fromUtf8("面板型号 PW-043W 没有在线模拟程序。"));

        QTemporaryDir folder;
        PanelTarget gone;
        gone.offlineProgram = "Simulation_800x480";
        QProcess* offline = SimulationLauncher::start(
            SimulationLauncher::Offline, gone, folder.path(), QDir::tempPath(), 1000);
        QCOMPARE(offline->state(), QProcess::NotRunning);
        QCOMPARE(SimulationLauncher::failureText(
                     SimulationLauncher::Offline, gone, "PW-070W", folder.path(), offline, true),
            "The simulation program " + folder.path()
                + "/offlineSimulation/Simulation_800x480 is missing from the program folder.");
        delete offline;
    }

    void modelWithoutProgram()
    {
        PanelTarget none;
        QProcess* p = SimulationLauncher::start(
            SimulationLauncher::Offline, none, AppPaths::programDir(), QDir::tempPath(), 1000);
        QCOMPARE(p->state(), QProcess::NotRunning);
        QCOMPARE(
            SimulationLauncher::shownPath(SimulationLauncher::Offline, none, "/opt/Panel Weft"),
            QStringLiteral("/opt/Panel\" \"Weft/offlineSimulation/"));
        delete p;
        PanelTarget hostile;
        hostile.offlineProgram = "../../bin/sh";
        QVERIFY(
            SimulationLauncher::programPath(SimulationLauncher::Offline, hostile, "/x").isEmpty());
    }
};

QTEST_MAIN(TestSimulation)
#include "tst_simulation.moc"
