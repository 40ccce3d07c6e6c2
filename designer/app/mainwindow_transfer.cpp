// The transfer and simulation commands: each wires a menu command to the
// transfer classes, which own the behaviour.
#include "app/mainwindow.h"

#include "app/downloadjobbuilder.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "compiler/compilefolder.h"
#include "compiler/compilethrd.h"
#include "document/projectsession.h"
#include "project/projectsettings.h"
#include "transfer/compress.h"
#include "transfer/currentversiondlg.h"
#include "transfer/downloaddlg.h"
#include "transfer/simulationlauncher.h"
#include "transfer/upgradedlg.h"
#include "transfer/uploaddlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

// Runs the compile-dependent commands (download, offline and online simulation) and opens the
// upload, upgrade, version and compress dialogs. A command first checks its preconditions, then
// sets the compile thread's mode and starts the compile; StartDownload and the StartSimulator
// methods do the work that needs the compiled result. A download requested during a compile is
// parked in downloadAfterCompile and taken up when the thread finishes. The remembered paths and
// the pending-download state are file-level variables, so they outlast the dialogs.
QString text(const char* en, const char* zh)
{
    return UiLanguage::pick(en, zh);
}

// A download waits for the end of its compile: the dialog opens once the
// packages and their digest exist.
bool downloadAfterCompile = false;
// The handle is kept so that a new request can drop the earlier connection; otherwise one
// compile's end could run several follow-ups.
QMetaObject::Connection afterCompile;
// Kept while the program runs: the last firmware path and file-dialog folder.
QString lastUpgradePath;
QString lastFolder;

// Another designer compiling into the same folder: ask before going on.
bool compileFolderFreeOrConfirmed(MainWindow& w, bool relabel)
{
    // Without a thread there is no folder to check, and while this window's own thread runs the
    // question is not asked.
    if (!w.compileThread || w.compileThread->isRunning())
        return true;
    CompileFolder& folder = w.compileThread->folder();
    // A lock already held counts as free; otherwise tryLock is the test, and its failure leads to
    // the question.
    if (folder.isLocked() || folder.tryLock()) {
        // Outside a compile the lock taken for the test is given back, so that merely asking does
        // not keep the folder occupied.
        if (!w.m_compiling)
            folder.unlock();
        return true;
    }
    PromptRequest ask;
    ask.title = text("Prompt", "提示");
    ask.text = text("There are other configurations are being compiled, continue to be possible to "
                    "cause the file conflict, whether to continue?",
        "有其他组态正在编译中，继续可能会造成文件冲突，是否继续");
    ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if (relabel) {
        ask.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
        ask.buttonTexts.insert(QMessageBox::Cancel, text("Cancel", "取消"));
    }
    return Prompter::ask(&w, ask) == QMessageBox::Ok;
}

// Returns true when nothing needs saving or once the save step has been called; an answer other
// than OK returns false, and the caller then starts no compile.
bool askSaveBeforeSimulation(MainWindow& w, bool offline)
{
    if (!w.session().isModified())
        return true;
    PromptRequest ask;
    ask.title = text("Prompt", "提示");
    ask.text = offline ? text("To save the project before running offline simulation, save?",
                   "运行离线模拟之前要保存工程，是否保存?")
                       : text("To save the project before running online simulation, save?",
                           "运行在线模拟之前要保存工程，是否保存？");
    ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if (Prompter::ask(&w, ask) != QMessageBox::Ok)
        return false;
    w.createsavedlg();
    return true;
}

} // namespace

void MainWindow::USB_DownLoad()
{
    if (!m_session->settings() || !compileThread || !compileFolderFreeOrConfirmed(*this, true))
        return;
    // A compile is also needed when the project is unchanged but no digest is held, because the
    // download dialog is given that digest.
    if (m_session->needsCompile() || archiveMd5.isEmpty()) {
        compileThread->setMode(CompileThrd::ModeDownload);
        // Emptied before the compile, so that the non-empty test at its end cannot be met by the
        // digest of an earlier one.
        archiveMd5.clear();
        if (startCompile()) {
            // Connected after the compile's own end handler, so it runs after it.
            disconnect(afterCompile);
            // One-shot: the handler disconnects itself first, then goes on only if StartDownload
            // was asked for during the compile. The flag is cleared before the result is tested,
            // so a failed compile leaves no request behind.
            afterCompile = connect(compileThread, &QThread::finished, this, [this]() {
                disconnect(afterCompile);
                if (!downloadAfterCompile)
                    return;
                downloadAfterCompile = false;
                if (compileThread->succeeded() && !archiveMd5.isEmpty())
                    StartDownload();
            });
        }
        return;
    }
    StartDownload();
}

void MainWindow::ExecuteOffLineMonitor()
{
    if (!m_session->settings() || !compileThread || !compileFolderFreeOrConfirmed(*this, false))
        return;
    if (!askSaveBeforeSimulation(*this, true))
        return;
    compileThread->setMode(CompileThrd::ModeOffline);
    startCompile();
}

void MainWindow::on_action_online_simulation_triggered()
{
    if (!m_session->settings() || !compileThread || !askSaveBeforeSimulation(*this, false))
        return;
    compileThread->setMode(CompileThrd::ModeOnline);
    startCompile();
}

// Called directly when the packages are current, or as a compile's follow-up. In the second case
// the first call only sets the flag, and the finished handler calls again.
void MainWindow::StartDownload()
{
    // The compile's follow-up arrives before its packages are written.
    if (m_compiling) {
        downloadAfterCompile = true;
        return;
    }
    QCoreApplication::processEvents();
    DownloadJobSources sources;
    sources.settings = m_session->settings();
    sources.sys = m_session->systemParameters();
    // The job sources take addresses of the window's and session's data, so these must stay in
    // place until buildDownloadJob has returned.
    sources.models = &panelModelInfos;
    sources.scenes = &m_session->scenes();
    sources.pictures = compileThread ? &compileThread->pictures() : nullptr;
    sources.drivers = &driverCatalogue;
    sources.formatVersion = m_session->formatVersion();
    sources.english = bEnglishUi != 0;
    sources.compileDir = AppPaths::compileDir();
    sources.programDir = AppPaths::programDir();
    auto* dialog = new DownLoadDlg(buildDownloadJob(sources), archiveMd5, this);
    dialog->needCompile = [this]() { m_session->setNeedsCompile(); };
    dialog->screenPicturesSent = [this](const QVector<quint32>& ends) { screenPictureEnds = ends; };
    // A password counts only when its switch is on and the text is not empty; the dialog gets this
    // yes or no, not the password itself.
    dialog->hasUploadPassword = m_session->systemParameters() && m_session->systemParameters()->bUploadPWD
        && !m_session->systemParameters()->sUploadPWD.isEmpty();
    Prompter::execDialog(*dialog);
    // The window is the dialog's parent, so without this each download would leave a dialog behind
    // until the window closes.
    dialog->deleteLater();
}

namespace {

void startSimulation(MainWindow& w, SimulationLauncher::Form form)
{
    // Without settings, or for a model name not in the table, this is a default-constructed model,
    // and the start is still tried.
    const PanelModelInfo model = w.session().settings()
        ? w.panelModelInfos.value(w.session().settings()->sPanelModel)
        : PanelModelInfo();
    // The old process must be remembered before the member is overwritten, or nothing would be
    // left to retire.
    QProcess* old = w.simulatorProcess;
    w.simulatorProcess
        = SimulationLauncher::start(form, model, AppPaths::programDir(), AppPaths::workDir());
    // The earlier simulation ends once the new one runs.
    SimulationLauncher::retire(old);
    // Judged by the process state just after the start; the message names the path for the same
    // form and model that were used to start it.
    if (w.simulatorProcess->state() == QProcess::NotRunning) {
        PromptRequest box;
        box.icon = QMessageBox::Warning;
        box.text = text("Failed to load the file%1. Please reinstall the software！",
            "载入文件 %1 失败，请重新安装软件！")
                       .arg(SimulationLauncher::shownPath(form, model, AppPaths::programDir()));
        box.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
        Prompter::ask(&w, box);
    }
}

} // namespace

void MainWindow::StartSimulator_off()
{
    startSimulation(*this, SimulationLauncher::Offline);
}

void MainWindow::StartSimulator_on()
{
    startSimulation(*this, SimulationLauncher::Online);
}

void MainWindow::setUsbDriver()
{
    const QString program = AppPaths::programFile(QStringLiteral("zudusb"));
    // Detached, so the helper does not end with the designer; the result tells only whether it
    // could be started, not whether the driver was updated.
    if (!QProcess::startDetached(program,
            { QStringLiteral("0"), bEnglishUi ? QStringLiteral("1") : QStringLiteral("0") },
            AppPaths::programDir())) {
        PromptRequest box;
        box.icon = QMessageBox::Warning;
        box.text = text("Update usb driver %1 failed,please Update operation again",
            "更新usb驱动 %1 失败，请重新更新操作！")
                       .arg(QStringLiteral("zudusb"));
        box.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
        Prompter::ask(this, box);
    }
}

void MainWindow::downFinished() { }

void MainWindow::OnCreatUploadDlg()
{
    auto* dialog = new QUpLoadDlgEx(panelModelInfos, bEnglishUi != 0, this);
    Prompter::execDialog(*dialog);
    dialog->deleteLater();
}

void MainWindow::UpGrade()
{
    const QString name = m_session->settings() ? m_session->settings()->sPanelModel : QString();
    const PanelModelInfo model = panelModelInfos.value(name);
    // Points into the settings' own port list, so that list must not change while the dialog uses
    // it; null when there is no project or no port.
    const LinkPort* first = m_session->settings() && !m_session->settings()->vLinkPorts.isEmpty()
        ? &m_session->settings()->vLinkPorts.first()
        : nullptr;
    auto* dialog = new UpGradeDlg(name, &model, first, lastUpgradePath, bEnglishUi != 0, this);
    Prompter::execDialog(*dialog);
    // An empty path leaves the earlier one remembered for the next time.
    if (!dialog->rememberedPath.isEmpty())
        lastUpgradePath = dialog->rememberedPath;
    dialog->deleteLater();
}

void MainWindow::VersionDlg()
{
    const QString name = m_session->settings() ? m_session->settings()->sPanelModel : QString();
    CurrentVersionDlg dialog(panelModelInfos.value(name).USB, bEnglishUi != 0, this);
    Prompter::execDialog(dialog);
}

void MainWindow::on_actionCompress_triggered()
{
    Compress dialog(lastFolder, bEnglishUi != 0, this);
    // The dialog lives on the stack; Qt drops this connection when it is destroyed, so later
    // progress signals do not reach it.
    connect(this, &MainWindow::SignalCompressProgress, &dialog, &Compress::SetProgress);
    Prompter::execDialog(dialog);
    // Read back before the dialog goes out of scope, so the next one starts with this folder.
    lastFolder = dialog.lastFolder;
}
