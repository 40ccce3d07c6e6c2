/*
 * Runs the build commands of the open project: checks, compile, download, simulation, upload and
 * firmware upgrade, with faults going to the message pane or a modal box. A download or simulation
 * command sets the compile thread's mode and calls startCompile(), which checks the project, locks
 * the compile folder, fills the compile context and starts the thread. compileFinished() closes
 * that run: it unlocks the folder, records the result, writes the download packages and opens a
 * download that was waiting. Between the two, m_compiling and m_compileActive mark the run as
 * open. The context points into the live project, so a run must end before the project goes.
 */
#include "app/buildcontroller.h"

#include "app/downloadjobbuilder.h"
#include "app/messagepane.h"
#include "app/paneltargets.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "compiler/addresscheck.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/compilethrd.h"
#include "compiler/downloadpackages.h"
#include "compiler/logopictures.h"
#include "compiler/projectchecks.h"
#include "compiler/scriptreferences.h"
#include "document/projectsession.h"
#include "editor/addressusecollector.h"
#include "editor/zuddrawscene.h"
#include "items/qitemgroup.h"
#include "macros/macrocmptrd.h"
#include "macros/macrouse.h"
#include "plc/addresscheck.h"
#include "plc/addresscontext.h"
#include "plc/linkport.h"
#include "plc/serialdrivercatalogue.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "transfer/compress.h"
#include "transfer/currentversiondlg.h"
#include "transfer/downloaddlg.h"
#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"
#include "transfer/simulationlauncher.h"
#include "transfer/upgradedlg.h"
#include "transfer/uploaddlg.h"
#include "transfer/uploadtrd.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <utility>

namespace {

QString text(const char* en, const char* zh)
{
    return UiLanguage::pick(en, zh);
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

// The compile's macro build: a build thread of its own over a copy of the
// records, leaving its binaries where the macro files read them.
ProjectCompiler::MacroBuild macroBuildFor(CompileThrd* thread, const PanelModelInfo& model,
    const QString& scriptDir, const QVector<ScriptRecord>& records)
{
    MacroBuilder::Options options = MacroBuilder::defaultOptions();
    options.scriptDir = scriptDir;
    // The three steps below capture this shared pointer, so the builder lives until the last copy
    // of them is gone, long after this function has returned.
    auto build = std::make_shared<MacroCmptrd>(model, options);
    // The direct connection runs the lambda in whichever thread emits, without needing an event
    // loop in the compile thread. The text still reaches the message pane in the GUI thread,
    // because thread->message is connected to it as queued.
    QObject::connect(
        build.get(), &MacroCmptrd::message, thread,
        [thread](QString text, int level) { emit thread->message(text, MSG_TYPE(level)); },
        Qt::DirectConnection);
    ProjectCompiler::MacroBuild steps;
    // The records are captured by value, so a script edited later in the session does not change
    // what this build compiles.
    steps.start = [build, records]() { build->startCompile(records); };
    steps.wait = [build, thread](int timeoutMs, QString* error) {
        // The callback lets the wait notice a cancelled compile. The name of the failed macro is
        // copied out after finish() has returned, and a caller that passes a null error pointer
        // goes without it.
        const int r = build->finish(timeoutMs, [thread]() { return thread->isCancelled(); });
        if (error)
            *error = build->failedMacro;
        return r;
    };
    steps.stop = [build]() { build->finish(0); };
    return steps;
}

QStringList scriptNames(const QVector<ScriptRecord>& records)
{
    QStringList names;
    for (const ScriptRecord& script : records)
        names.append(script.name);
    return names;
}

} // namespace

// The three threads get no parent here, so the destructor deletes them by hand. They are created
// in the initializer list because the body already connects to their signals.
BuildController::BuildController(ProjectSession& session, MessagePane& messages,
    const Catalogues& catalogues, QWidget* dialogParent, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_messages(messages)
    , m_catalogues(catalogues)
    , m_parent(dialogParent)
    , m_compileThread(new CompileThrd)
    , m_usbDownloadThread(new downloadTrd)
    , m_serialDownloadThread(new SerialDownLoadTrd)
{
    connectCompileThread();
    connect(m_usbDownloadThread, &QThread::finished, this, &BuildController::downFinished);
    connect(m_serialDownloadThread, &QThread::finished, this, &BuildController::downFinished);
}

// Wires up whatever m_compileThread points to now. The constructor and replaceCompileThread()
// share it, so a signal added here also works for a replaced thread.
void BuildController::connectCompileThread()
{
    CompileThrd* t = m_compileThread;
    connect(t, &CompileThrd::SignalStartDownload, this, &BuildController::StartDownload);
    connect(t, &CompileThrd::SignalStartsimulator, this, &BuildController::StartSimulator_off);
    connect(t, &CompileThrd::SignalStartOnSimulator, this, &BuildController::StartSimulator_on);
    connect(t, &CompileThrd::message, &m_messages, &MessagePane::MessageOut, Qt::QueuedConnection);
    connect(
        t, &CompileThrd::messageAbout, this,
        [this](const QString& text, MSG_TYPE kind, int sceneIndex, QItemGroup* control) {
            // Only compared until found: a control gone meanwhile is not touched.
            ZudDrawScene* scene = m_session.sceneAt(sceneIndex);
            QGraphicsItem* item = control;
            // A missing scene or a control no longer in it gives a null item. The message is still
            // shown and keeps its scene index.
            if (!scene || !scene->items().contains(item))
                item = nullptr;
            m_messages.MessageOutEx(text, kind, new MsgOutPut { item, sceneIndex });
        },
        Qt::QueuedConnection);
    // Never blocking: the compile thread asks for its GUI steps through calls
    // that it can abandon, so a GUI thread waiting for it cannot deadlock.
    connect(t, &CompileThrd::SignalCompile, this, &BuildController::compile, Qt::QueuedConnection);
    connect(t, &CompileThrd::WriteLogoScreenMap, this, &BuildController::writeLogoBitmap,
        Qt::QueuedConnection);
    connect(
        t, &CompileThrd::RenderItem, this, &BuildController::RenderWidget, Qt::QueuedConnection);
    connect(t, &CompileThrd::ItemChangeAll, this, &BuildController::RedrawItemChange,
        Qt::QueuedConnection);
    connect(t, &CompileThrd::ItemChangePic, this, &BuildController::RedrawItemPicChange,
        Qt::QueuedConnection);
    connect(t, &CompileThrd::moreSingleWidgetLen, this, &BuildController::moreSingleWidgetLenInfo);
    connect(t, &QThread::finished, this, &BuildController::compileFinished);
}

void BuildController::replaceCompileThread(CompileThrd* thread)
{
    // The old thread has to be finished before it is deleted, as destroying a running QThread
    // aborts the program. Deleting it also drops its connections, and the new thread then gets the
    // same set.
    m_compileThread->requestInterruption();
    m_compileThread->wait();
    delete m_compileThread;
    m_compileThread = thread;
    connectCompileThread();
}

BuildController::~BuildController()
{
    // Workers read the project and the buffers: stop them before any of it goes.
    stopWorkers();
    delete m_compileThread;
    delete m_usbDownloadThread;
    delete m_serialDownloadThread;
}

void BuildController::stopWorkers()
{
    const QList<QThread*> workers
        = { m_compileThread, m_usbDownloadThread, m_serialDownloadThread };
    // All workers are asked to stop before the first wait, so they wind down side by side. If they
    // needed 1, 2 and 3 seconds, this takes about 3 seconds instead of up to 6. The interruption
    // request serves a run loop that polls for it, quit() one that sits in an event loop.
    for (QThread* worker : workers) {
        worker->requestInterruption();
        worker->quit();
    }
    for (QThread* worker : workers)
        worker->wait();
}

bool BuildController::isCompiling() const
{
    // Neither half is enough alone. The flag covers the checks before the thread starts and the
    // gap between its end and compileFinished(); isRunning() covers a thread still at work after
    // moreSingleWidgetLenInfo() has cleared the flag.
    return m_compiling || m_compileThread->isRunning();
}

bool BuildController::allocateCompileBuffers()
{
    if (m_buffers.allocate())
        return true;
    m_messages.MessageOut(
        text("Not enough memory for the compile buffers", "内存不足, 无法分配编译缓冲区"),
        MSG_ERROR);
    return false;
}

PanelModelInfo BuildController::projectModel() const
{
    const ProjectSettings* s = m_session.settings();
    // A model name that is not in the catalogue gives a default PanelModelInfo, the same as having
    // no catalogue, so callers must cope with default values.
    return m_catalogues.models ? m_catalogues.models->value(s->sPanelModel) : PanelModelInfo();
}

// ---- compile ---------------------------------------------------------------------

void BuildController::StartCompileThread()
{
    startCompile();
}

// Goes from the cheap refusals to the costly steps: running thread, unsaved changes, project
// checks, folder lock, address checks, and then the context and the thread start. Up to the lock a
// refusal can simply return; after it, a refusal must unlock the folder first. On success the lock
// stays held until compileFinished().
bool BuildController::startCompile()
{
    if (m_compileThread->isRunning())
        return false;
    if (m_session.isModified()) {
        PromptRequest ask;
        ask.title = text("Prompt", "提示");
        ask.text = text("The project must be saved before it is compiled, save it now?",
            "编译之前要保存当前工程，是否保存？");
        ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        ask.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
        ask.buttonTexts.insert(QMessageBox::Cancel, text("Cancel", "取消"));
        if (Prompter::ask(m_parent, ask) != QMessageBox::Ok)
            return false;
        // The compile packs the saved file: a cancelled or failed save stops here.
        if (!m_hooks.saveProject || !m_hooks.saveProject() || m_session.isModified())
            return false;
    }
    emit m_messages.showRequested();

    QVector<ZudDrawScene*>& scenes = m_session.scenes();
    SystemParameters& sys = *m_session.systemParameters();
    ProjectSettings& settings = *m_session.settings();
    const PanelModelInfo model = projectModel();
    const ProjectCheckResult check
        = ProjectChecks::run(scenes, sys, settings, model.maxControl, bEnglishUi);
    if (!check.ok) {
        PromptRequest box;
        box.icon = boxIcon(check.box);
        box.title = text("Prompt", "提示");
        box.text = check.text;
        Prompter::ask(m_parent, box);
        // The bounds test lets a fault that belongs to no scene pass: with 3 scenes, index -1 or 3
        // shows the box but switches to no scene.
        if (check.sceneIndex >= 0 && check.sceneIndex < scenes.size() && m_hooks.showScene)
            m_hooks.showScene(check.sceneIndex);
        return false;
    }
    CompileFolder& folder = m_compileThread->folder();
    if (!folder.tryLock()) {
        Prompter::warning(m_parent,
            text("Another designer is compiling into the compile folder; try again when it has "
                 "finished.",
                "其他组态正在编译，请在其完成后重试。"));
        return false;
    }
    // The flag is raised for the checks as well, so isCompiling() already holds the editing
    // commands still although the thread has not started.
    m_compiling = true;
    const bool checked = checkProjectAddresses();
    m_compiling = false;
    if (!checked) {
        folder.unlock();
        return false;
    }
    // Clearing waits until the lock is held and the checks have passed, so a refused compile
    // leaves the output of the previous one in place.
    folder.clearAll();

    CompileContext& ctx = m_compileThread->context();
    // The context stores addresses of the session's own objects, not copies. They must stay valid
    // until the thread has ended.
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.model = model;
    ctx.modelName = settings.sPanelModel;
    ctx.projectFile = m_hooks.projectFile ? m_hooks.projectFile() : QString();
    ctx.initialScreen = ProjectChecks::initialScreen(m_session.scenes(), sys);
    ctx.english = bEnglishUi;
    // The mode is read here, so a command has to call setMode() before startCompile().
    ctx.offlineSimulation = m_compileThread->mode() == CompileThrd::ModeOffline;
    // One driver per port that carries a protocol, the list a download sends.
    ctx.plcDriverCount = int(plcDriverNames(settings, model).size());
    CompileSession::describeScenes(ctx, scenes);

    const QVector<ScriptRecord>& records = m_session.scripts();
    ctx.scripts.clear();
    bool anyBuilt = false;
    for (const ScriptRecord& script : records) {
        CompileScript s;
        s.name = script.name;
        s.isMacro = script.isMacro;
        s.compiled = script.isCompiled();
        for (const MacroVariable& v : script.variableList())
            s.variables.append({ v.addr, v.dataType, v.rwProperty });
        ctx.scripts.append(s);
        // Becomes true once one script is compiled and stays so: with compiled states no, yes, no
        // the result is true. An empty script list leaves it false.
        anyBuilt = anyBuilt || s.compiled;
    }
    ctx.scriptNames = scriptNames(records);
    m_compileThread->setMacroBuild(
        macroBuildFor(m_compileThread, model, folder.scriptDir(), records), anyBuilt);
    // One session serves the scene steps of the whole compile. The lambda below shares ownership
    // of it, since this function returns while the thread is still working.
    auto session = std::make_shared<CompileSession>(
        ctx, scenes, ctx.scriptNames, m_compileThread->pictures());
    CompileThrd::GuiSteps steps;
    steps.scene = [session](int index) { return session->compileScene(index); };
    steps.logo = [this]() { return LogoPictures::write(m_compileThread->context()); };
    m_compileThread->setGuiSteps(steps, this);

    // The project is marked as needing a compile before the run starts, so the previous result
    // does not count while its output is being replaced. compileFinished() records the new result.
    m_session.setNeedsCompile();
    m_compiling = true;
    // compileFinished() returns at once without this flag, and the folder would then stay locked,
    // so it is set before the thread starts.
    m_compileActive = true;
    m_compileThread->begin();
    return true;
}

// Works in stages, and a stage that reports something ends the check: start screens, then script
// references, then addresses. The pane is cleared once at the start, so what remains in it
// afterwards belongs to this check.
bool BuildController::checkProjectAddresses()
{
    m_messages.clearMessage();
    const QVector<ZudDrawScene*>& scenes = m_session.scenes();
    SystemParameters* sys = m_session.systemParameters();
    ProjectSettings* settings = m_session.settings();
    QStringList startErrors;
    if (!ProjectChecks::checkStartScreens(scenes, *sys, &startErrors, bEnglishUi)) {
        for (const QString& line : std::as_const(startErrors))
            m_messages.MessageOut(line, MSG_ERROR);
        return false;
    }
    if (!checkScriptReferences())
        return false;

    AddressCheck::Input in;
    // Address uses come from the scenes, the system parameters and the macros together. They are
    // copied into the plain records of AddressCheck, keeping item and scene index so that a fault
    // can be led back to its place.
    for (const AddrUseRecord& use : AddressUseCollector::collect(
             scenes, sys, bEnglishUi, MacroUse::addressSources(m_session.scripts(), settings))) {
        AddressCheck::Record record;
        record.item = use.pItem;
        record.scene = use.nSceneIndex;
        for (const AddrUseEntry& e : use.vUses)
            record.entries.append({ e.pAddr, e.sDescription, int(e.nKind), e.nUnits });
        in.records.append(record);
    }
    // A null scene still adds an empty name, which keeps the list position equal to the scene
    // index.
    for (ZudDrawScene* scene : scenes)
        in.sceneNames.append(scene ? scene->m_name : QString());
    in.modelText = settings->sPanelModel;
    const qint32 range = projectModel().addrRange;
    // A negative range must not reach the unsigned field, where -1 would turn into 4294967295.
    // Zero and negative values both become 0.
    in.addrRange = range > 0 ? quint32(range) : 0;
    for (const LinkPort& port : std::as_const(settings->vLinkPorts)) {
        for (const ProtocolInfo& protocol : port.vProtocols)
            in.protocolModels.append(protocol.sModel);
    }
    in.english = bEnglishUi;
    in.valid = isAddressCheckRightInCompile;
    in.libraryFault = addressLibraryFault;
    in.blockFault = [](const QString& text, int kind, int units) {
        return addressBlockFault(AddressContext::current(), text, kind, units);
    };
    const AddressCheck::Result result = AddressCheck::run(in);
    // Inserting at 0, 1, 2 and so on puts the rows at the top of the pane in the order in which
    // the check found them.
    for (int i = 0; i < result.rows.size(); ++i)
        m_messages.insertErrorRow(i, result.rows.at(i).text,
            m_session.sceneAt(result.rows.at(i).scene), result.rows.at(i).item);
    // The check can alter the project itself, and this is recorded whether or not it also found
    // faults.
    if (result.changed)
        m_session.setModified();
    return result.rows.isEmpty();
}

// Fills in just the name and the compiled state of each script, leaving the other CompileScript
// fields at their defaults. The pane is not cleared here; called by itself, the check puts its
// rows above whatever the pane already holds.
bool BuildController::checkScriptReferences()
{
    QVector<CompileScript> scripts;
    for (const ScriptRecord& record : std::as_const(m_session.scripts())) {
        CompileScript s;
        s.name = record.name;
        s.compiled = record.isCompiled();
        scripts.append(s);
    }
    const QVector<ScriptReferences::Row> rows
        = ScriptReferences::check(*m_session.settings(), m_session.scenes(), scripts, bEnglishUi);
    for (int i = 0; i < rows.size(); ++i)
        m_messages.insertErrorRow(
            i, rows.at(i).text, m_session.sceneAt(rows.at(i).scene), rows.at(i).item);
    return rows.isEmpty();
}

void BuildController::compileFinished()
{
    // The end of a compile can arrive twice, from cancelCompile() directly and later from the
    // queued finished signal. The first call clears the flag and the second returns here, so the
    // folder is unlocked and compileEnded is emitted once per run.
    if (!m_compileActive)
        return;
    m_compileActive = false;
    m_compiling = false;
    m_compileThread->folder().unlock();
    m_session.setCompileResult(m_compileThread->succeeded());
    emit compileEnded();
    // The download that the compile's follow-up asked for opens once the
    // packages it checks are written.
    const bool download = std::exchange(m_downloadAfterCompile, false);
    // A compile cancelled by closing the project or the window leaves no packages.
    if (m_compileThread->isCancelled())
        return;
    DownloadPackages::Input in;
    in.settings = m_session.settings();
    in.sys = m_session.systemParameters();
    in.model = m_compileThread->context().model;
    // A null scene adds an invalid size instead of being skipped, so sizes and scene indexes stay
    // in step.
    for (ZudDrawScene* scene : std::as_const(m_session.scenes()))
        in.sceneSizes.append(scene ? scene->m_sceneRect.size() : QSizeF());
    in.scriptNames = scriptNames(m_session.scripts());
    in.messageDisplays = m_compileThread->context().messageDisplays;
    in.programDir = AppPaths::programDir();
    in.english = bEnglishUi != 0;
    in.warn = [this](const QString& line) { m_messages.MessageOut(line, MSG_WARNING); };
    const SerialDriverCatalogue* drivers = m_catalogues.drivers;
    // A driver counts as known when maker and driver name both match. The search goes on after a
    // maker without the driver, so a maker listed twice is looked through in both entries. Without
    // a catalogue no driver is known.
    in.knownDriver = [drivers](const QString& maker, const QString& driver) {
        if (!drivers)
            return false;
        for (const SerialDriverMaker& m : drivers->makers) {
            if (m.first != maker)
                continue;
            for (const SerialDriverInfo& d : m.second) {
                if (d.sDriverName == driver)
                    return true;
            }
        }
        return false;
    };
    DownloadPackages packages(in, m_compileThread->folder());
    if (!packages.buildAll()) {
        m_messages.MessageOut(
            text("The download package could not be written: %1", "下载包写入失败：%1")
                .arg(packages.error()),
            MSG_ERROR);
        return;
    }
    m_archiveMd5 = packages.archiveMd5();
    showCompileFigures();
    // m_compiling was cleared above, so StartDownload() now opens its dialog instead of deferring
    // again.
    if (download && m_compileThread->succeeded() && !m_archiveMd5.isEmpty())
        StartDownload();
}

void BuildController::showCompileFigures()
{
    if (!m_figures.pageMemory || !m_figures.compressedSize)
        return;
    const QString unit = QStringLiteral("KB");
    // Without the hook the figures of scene 0 are shown.
    const int current = m_hooks.currentScene ? m_hooks.currentScene() : 0;
    const int device = m_compileThread->context().model.Device;
    if (device != 0) {
        showPictureFigures(current);
        return;
    }
    const QFileInfo pixels(
        m_compileThread->folder().path(QStringLiteral("ControlPixel%1.dat").arg(current)));
    // Whole kilobytes, rounded down: 2047 bytes show as 1KB and 1023 as 0KB. A scene without a
    // pixel file leaves the field as it was, and the page memory field is not touched on this
    // path.
    if (pixels.exists())
        m_figures.compressedSize->setText(QString::number(pixels.size() / 1024) + unit);
}

void BuildController::showSceneFigures(int scene)
{
    // The figures come from the picture data of the last compile, so they are shown only when that
    // compile succeeded and the project has not been marked for a new one since. Device 0 has its
    // size read from a file in showCompileFigures() instead.
    if (!m_figures.pageMemory || !m_figures.compressedSize || isCompiling()
        || !m_compileThread->succeeded() || m_session.needsCompile()
        || m_compileThread->context().model.Device == 0)
        return;
    showPictureFigures(scene);
}

void BuildController::showPictureFigures(int scene)
{
    const PictureBook::Figures f = m_compileThread->pictures().figures(scene, QStringLiteral("KB"));
    m_figures.pageMemory->setText(f.pageMemory);
    m_figures.compressedSize->setText(f.packedSize);
}

void BuildController::cancelCompile()
{
    if (!m_compileThread->isRunning())
        return;
    // The cancel comes before the wait, which would otherwise last for the whole compile. It also
    // makes compileFinished() stop before it builds packages.
    m_compileThread->cancel();
    m_compileThread->wait();
    // The end is handled here, not when the finished signal comes later.
    compileFinished();
}

// The screen pass runs through the compile thread's GUI steps; these slots
// keep the documented connections for a caller that drives a scene by itself.
void BuildController::compile(int sceneIndex, int)
{
    CompileSession session(m_compileThread->context(), m_session.scenes(),
        scriptNames(m_session.scripts()), m_compileThread->pictures());
    session.compileScene(sceneIndex);
}

void BuildController::writeLogoBitmap()
{
    LogoPictures::write(m_compileThread->context());
}

void BuildController::RenderWidget(QItemGroup* item, int sceneIndex, int, bool margin)
{
    if (!item)
        return;
    // Takes the script names stored in the context when the compile started, while compile() reads
    // the session's present list.
    CompileSession session(m_compileThread->context(), m_session.scenes(),
        m_compileThread->context().scriptNames, m_compileThread->pictures());
    // The grown rectangle of the list displays; their plans name the margin.
    session.appendControlPicture(sceneIndex, item, margin ? 2 : 0);
}

void BuildController::RedrawItemChange(QItemGroup* item, int state, int language)
{
    if (item)
        item->setStateAndLanguage(state, language);
}

void BuildController::RedrawItemPicChange(QItemGroup* item, int state, int language)
{
    if (item)
        item->setState(state, language);
}

void BuildController::moreSingleWidgetLenInfo(int sceneIndex)
{
    // Cleared before the modal box opens. m_compileActive stays set, so compileFinished() still
    // unlocks the folder and records the result when the thread ends.
    m_compiling = false;
    const ZudDrawScene* scene = m_session.sceneAt(sceneIndex);
    // An index without a scene gives an empty name, and the text then starts with empty brackets.
    const QString name = scene ? scene->m_name : QString();
    Prompter::information(m_parent,
        QStringLiteral("[ ") + name + QStringLiteral(" ]")
            + text("page, more than a single screen items image length, please delete some items",
                "页面, 超过单个画面控件图像长度，请适当删除一些控件"),
        text("compile error: ", "编译错误: "));
}

// ---- transfer and simulation ---------------------------------------------------------

bool BuildController::compileFolderFreeOrConfirmed(bool relabel)
{
    // With the designer's own compile running there is nothing to ask; startCompile() refuses a
    // second one by itself.
    if (m_compileThread->isRunning())
        return true;
    CompileFolder& folder = m_compileThread->folder();
    // The lock is taken merely to find out whether the folder is free, and is given back at once.
    // While m_compiling is set, the lock belongs to the running compile and must stay.
    // startCompile() locks again for the real work.
    if (folder.isLocked() || folder.tryLock()) {
        if (!m_compiling)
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
    return Prompter::ask(m_parent, ask) == QMessageBox::Ok;
}

bool BuildController::askSaveBeforeSimulation(bool offline)
{
    if (!m_session.isModified())
        return true;
    PromptRequest ask;
    ask.title = text("Prompt", "提示");
    ask.text = offline ? text("To save the project before running offline simulation, save?",
                   "运行离线模拟之前要保存工程，是否保存?")
                       : text("To save the project before running online simulation, save?",
                           "运行在线模拟之前要保存工程，是否保存？");
    ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if (Prompter::ask(m_parent, ask) != QMessageBox::Ok)
        return false;
    // The result of the save is not looked at here. Both callers go on to startCompile(), which
    // asks again if the project is still modified.
    if (m_hooks.saveProject)
        m_hooks.saveProject();
    return true;
}

void BuildController::USB_DownLoad()
{
    if (!m_session.isOpen() || !compileFolderFreeOrConfirmed(true))
        return;
    // The existing archive is sent as it is when the project is up to date and its MD5 is known.
    // Otherwise the MD5 is cleared before the compile, so if that is declined or fails, the next
    // call compiles again instead of sending an old archive.
    if (m_session.needsCompile() || m_archiveMd5.isEmpty()) {
        m_compileThread->setMode(CompileThrd::ModeDownload);
        m_archiveMd5.clear();
        startCompile();
        return;
    }
    StartDownload();
}

void BuildController::ExecuteOffLineMonitor()
{
    if (!m_session.isOpen() || !compileFolderFreeOrConfirmed(false))
        return;
    if (!askSaveBeforeSimulation(true))
        return;
    m_compileThread->setMode(CompileThrd::ModeOffline);
    startCompile();
}

// Unlike the offline command, this one does not ask about a busy compile folder; startCompile()
// still refuses when it cannot lock it.
void BuildController::on_action_online_simulation_triggered()
{
    if (!m_session.isOpen() || !askSaveBeforeSimulation(false))
        return;
    m_compileThread->setMode(CompileThrd::ModeOnline);
    startCompile();
}

void BuildController::StartDownload()
{
    // The compile's follow-up arrives before its packages are written.
    if (m_compiling) {
        m_downloadAfterCompile = true;
        return;
    }
    // Lets events that are already waiting, such as queued messages of the compile thread, be
    // handled before the modal dialog takes over.
    QCoreApplication::processEvents();
    DownloadJobSources sources;
    sources.settings = m_session.settings();
    sources.sys = m_session.systemParameters();
    sources.models = m_catalogues.models;
    sources.scenes = &m_session.scenes();
    sources.pictures = &m_compileThread->pictures();
    sources.drivers = m_catalogues.drivers;
    sources.formatVersion = m_session.formatVersion();
    sources.english = bEnglishUi != 0;
    sources.compileDir = AppPaths::compileDir();
    sources.programDir = AppPaths::programDir();
    auto* dialog = new DownLoadDlg(buildDownloadJob(sources), m_archiveMd5, m_parent);
    dialog->needCompile = [this]() { m_session.setNeedsCompile(); };
    dialog->screenPicturesSent
        = [this](const QVector<quint32>& ends) { m_screenPictureEnds = ends; };
    const SystemParameters* sys = m_session.systemParameters();
    // Both are required: a password that is switched on but empty counts as none.
    dialog->hasUploadPassword = sys->bUploadPWD && !sys->sUploadPWD.isEmpty();
    Prompter::execDialog(*dialog);
    dialog->deleteLater();
}

void BuildController::startSimulation(int form)
{
    const auto which = SimulationLauncher::Form(form);
    const PanelTarget model = panelTarget(projectModel());
    // The earlier process is kept in a local pointer because the next statement overwrites
    // m_simulator, and it still has to be retired afterwards.
    QProcess* old = m_simulator;
    m_simulator
        = SimulationLauncher::start(which, model, AppPaths::programDir(), AppPaths::workDir());
    // The earlier simulation ends once the new one runs.
    SimulationLauncher::retire(old);
    // A process that is not running right after the start is reported as a failure. The text is
    // built from the process object, so m_simulator still points to it here.
    if (m_simulator->state() == QProcess::NotRunning) {
        PromptRequest box;
        box.icon = QMessageBox::Warning;
        box.text = SimulationLauncher::failureText(which, model, m_session.settings()->sPanelModel,
            AppPaths::programDir(), m_simulator, bEnglishUi != 0);
        box.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
        Prompter::ask(m_parent, box);
    }
}

void BuildController::retireSimulator()
{
    // m_simulator is a QPointer and reads as null once its process object has been destroyed, so a
    // simulation that is already gone is skipped.
    if (m_simulator)
        SimulationLauncher::retire(m_simulator);
    m_simulator = nullptr;
}

void BuildController::StartSimulator_off()
{
    startSimulation(SimulationLauncher::Offline);
}

void BuildController::StartSimulator_on()
{
    startSimulation(SimulationLauncher::Online);
}

void BuildController::setUsbDriver()
{
    const QString program = AppPaths::programFile(QStringLiteral("zudusb"));
    // The second argument carries the language, "1" for English and "0" otherwise. startDetached()
    // tells whether the program could be started, not how it ended, so a later failure inside it
    // brings up no box.
    if (!QProcess::startDetached(program,
            { QStringLiteral("0"), bEnglishUi ? QStringLiteral("1") : QStringLiteral("0") },
            AppPaths::programDir())) {
        PromptRequest box;
        box.icon = QMessageBox::Warning;
        box.text = text("Updating the USB driver %1 failed, please update again",
            "更新USB驱动 %1 失败，请重新更新操作！")
                       .arg(QStringLiteral("zudusb"));
        box.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
        Prompter::ask(m_parent, box);
    }
}

void BuildController::downFinished() { }

void BuildController::OnCreatUploadDlg()
{
    // Every upload goes through the OqaUsb library: its series are the list.
    const QStringList series = m_catalogues.models
        ? seriesOfUsbLibrary(*m_catalogues.models, UploadTrd::kUsbLibrary)
        : QStringList();
    auto* dialog = new QUpLoadDlgEx(bEnglishUi != 0, series, m_parent);
    Prompter::execDialog(*dialog);
    dialog->deleteLater();
}

void BuildController::UpGrade()
{
    const ProjectSettings* s = m_session.settings();
    const QString name = s->sPanelModel;
    SerialLine line;
    // The serial settings come from the first link port; a project without ports uses a default
    // SerialLine.
    if (!s->vLinkPorts.isEmpty()) {
        const LinkPort& first = s->vLinkPorts.first();
        line = SerialLine(first.nBaudRate, first.nDataBits, first.nParity, first.nStopBits);
    }
    auto* dialog = new UpGradeDlg(
        name, panelTarget(projectModel()), line, m_lastUpgradePath, bEnglishUi != 0, m_parent);
    Prompter::execDialog(*dialog);
    // An empty path means that the dialog has nothing to remember, so the path from an earlier
    // upgrade is kept.
    if (!dialog->rememberedPath.isEmpty())
        m_lastUpgradePath = dialog->rememberedPath;
    dialog->deleteLater();
}

void BuildController::VersionDlg()
{
    CurrentVersionDlg dialog(projectModel().USB, bEnglishUi != 0, m_parent);
    Prompter::execDialog(dialog);
}

void BuildController::on_actionCompress_triggered()
{
    Compress dialog(m_lastFolder, bEnglishUi != 0, m_parent);
    // The dialog lives on the stack, and Qt drops this connection when it is destroyed. Opening
    // the command again therefore does not pile up receivers.
    connect(this, &BuildController::SignalCompressProgress, &dialog, &Compress::SetProgress);
    Prompter::execDialog(dialog);
    m_lastFolder = dialog.lastFolder;
}
