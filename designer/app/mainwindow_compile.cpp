// The compile commands: the checks before a compile, the compile thread's
// start and end, and the GUI-thread steps it asks for. The compiler folder
// owns the behaviour; this file only wires it to the window.
#include "app/mainwindow.h"

#include "base/apppaths.h"
#include "app/mydockwidget.h"
#include "base/prompter.h"
#include "app/startup.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/compilethrd.h"
#include "compiler/downloadpackages.h"
#include "compiler/projectchecks.h"
#include "editor/zuddrawscene.h"
#include "app/mainwindowproject.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QTableWidget>

namespace {

QString text(const char* en, const char* zh)
{
    return QString::fromUtf8(bEnglishUi ? en : zh);
}

QMessageBox::Icon boxIcon(ProjectCheckResult::Box box)
{
    switch (box) {
    case ProjectCheckResult::Critical:
        return QMessageBox::Critical;
    case ProjectCheckResult::Warning:
        return QMessageBox::Warning;
    default:
        return QMessageBox::Information;
    }
}

} // namespace

void MainWindow::StartCompileThread()
{
    startCompile();
}

bool MainWindow::startCompile()
{
    if (!compileThread || !systemParameters || !projectSettings || compileThread->isRunning())
        return false;
    if (!bProjectSaved) {
        PromptRequest ask;
        ask.title = text("Prompt", "提示");
        ask.text = text("need to save current project before compiled,yes or no?",
            "编译之前要保存当前工程，是否保存？");
        ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        ask.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
        ask.buttonTexts.insert(QMessageBox::Cancel, text("Cancel", "取消"));
        if (Prompter::ask(this, ask) != QMessageBox::Ok)
            return false;
        createsavedlg();
        // The compile packs the saved file: a cancelled or failed save stops here.
        if (!bProjectSaved)
            return false;
    }
    if (messageDock && messageDock->isHidden())
        messageDock->show();

    const PanelModelInfo model = panelModelInfos.value(projectSettings->sPanelModel);
    const ProjectCheckResult check = ProjectChecks::run(
        scenes, *systemParameters, *projectSettings, model.maxControl, bEnglishUi);
    if (!check.ok) {
        PromptRequest box;
        box.icon = boxIcon(check.box);
        box.title = text("Prompt", "提示");
        box.text = check.text;
        Prompter::ask(this, box);
        if (check.sceneIndex >= 0 && check.sceneIndex < scenes.size()) {
            currentSceneIndex = check.sceneIndex;
            showSceneInView(scenes.at(check.sceneIndex));
        }
        return false;
    }
    CompileFolder& folder = compileThread->folder();
    if (!folder.tryLock()) {
        Prompter::warning(this,
            text("Another designer is compiling into the compile folder; try again when it has "
                 "finished.",
                "其他组态正在编译，请在其完成后重试。"));
        return false;
    }
    if (messageTable)
        messageTable->setRowCount(0);
    QStringList startErrors;
    if (!ProjectChecks::checkStartScreens(scenes, *systemParameters, &startErrors)) {
        for (const QString& line : std::as_const(startErrors))
            MessageOut(line, MSG_ERROR);
        folder.unlock();
        return false;
    }
    folder.clearAll();

    CompileContext& ctx = compileThread->context();
    ctx.sys = systemParameters;
    ctx.settings = projectSettings;
    ctx.model = model;
    ctx.modelName = projectSettings->sPanelModel;
    ctx.projectFile = ProjectCommands::state(*this).sOpenedFile;
    ctx.english = bEnglishUi;
    ctx.offlineSimulation = compileThread->mode() == CompileThrd::ModeOffline;
    ctx.plcDriverCount = 0;
    for (const LinkPort& port : std::as_const(projectSettings->vLinkPorts))
        ctx.plcDriverCount += int(port.vProtocols.size());
    CompileSession::describeScenes(ctx, scenes);

    QStringList scriptNames;
    for (const ScriptRecord& script : std::as_const(scriptRecords)) {
        scriptNames.append(script.name);
        ctx.scriptCompiled.append(script.isCompiled());
    }
    ctx.scriptNames = scriptNames;
    auto session
        = std::make_shared<CompileSession>(ctx, scenes, scriptNames, compileThread->pictures());
    CompileThrd::GuiSteps steps;
    steps.scene = [session](int index) { return session->compileScene(index); };
    compileThread->setGuiSteps(steps, this);

    bNeedCompile = 1;
    m_compiling = true;
    connect(compileThread, &QThread::finished, this, &MainWindow::compileFinished,
        Qt::UniqueConnection);
    compileThread->start();
    return true;
}

void MainWindow::compileFinished()
{
    m_compiling = false;
    if (!compileThread)
        return;
    compileThread->folder().unlock();
    bCompileOk = compileThread->succeeded() ? 1 : 0;
    if (compileThread->succeeded())
        bNeedCompile = 0;
    if (undoAction && undoStack)
        undoAction->setEnabled(true);
    if (!projectSettings || !systemParameters)
        return;
    DownloadPackages::Input in;
    in.settings = projectSettings;
    in.sys = systemParameters;
    in.model = compileThread->context().model;
    for (ZudDrawScene* scene : std::as_const(scenes))
        in.sceneSizes.append(scene ? scene->m_sceneRect.size() : QSizeF());
    for (const ScriptRecord& script : std::as_const(scriptRecords))
        in.scriptNames.append(script.name);
    in.messageDisplays = compileThread->context().messageDisplays;
    in.programDir = AppPaths::programDir();
    in.knownDriver = [this](const QString& maker, const QString& driver) {
        for (const SerialDriverMaker& m : std::as_const(driverCatalogue.makers)) {
            if (m.first != maker)
                continue;
            for (const SerialDriverInfo& d : m.second) {
                if (d.sDriverName == driver)
                    return true;
            }
        }
        return false;
    };
    DownloadPackages packages(in, compileThread->folder());
    if (packages.buildAll())
        archiveMd5 = packages.archiveMd5();
    else
        MessageOut(text("The download package could not be written: %1", "下载包写入失败：%1")
                       .arg(packages.error()),
            MSG_ERROR);
}

void MainWindow::cancelCompile()
{
    if (!compileThread || !compileThread->isRunning())
        return;
    compileThread->cancel();
    compileThread->wait();
    m_compiling = false;
    compileThread->folder().unlock();
}

// The screen pass runs through the compile thread's GUI steps; these slots
// keep the documented connections for a caller that drives a scene by itself.
void MainWindow::compile(int sceneIndex, int)
{
    if (!compileThread)
        return;
    CompileContext& ctx = compileThread->context();
    QStringList scriptNames;
    for (const ScriptRecord& script : std::as_const(scriptRecords))
        scriptNames.append(script.name);
    CompileSession session(ctx, scenes, scriptNames, compileThread->pictures());
    session.compileScene(sceneIndex);
}

void MainWindow::writeLogoBitmap() { }
void MainWindow::RenderWidget(QItemGroup*, int, int, bool) { }

void MainWindow::moreSingleWidgetLenInfo(int sceneIndex)
{
    m_compiling = false;
    const QString name = sceneIndex >= 0 && sceneIndex < scenes.size() && scenes.at(sceneIndex)
        ? scenes.at(sceneIndex)->m_name
        : QString();
    Prompter::information(this,
        QStringLiteral("[ ") + name + QStringLiteral(" ]")
            + text("page, more than a single screen items image length, please delete some items",
                "页面, 超过单个画面控件图像长度，请适当删除一些控件"),
        text("compile error: ", "编译错误: "));
}
