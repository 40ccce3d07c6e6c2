// The compile commands: the checks before a compile, the compile thread's
// start and end, and the GUI-thread steps it asks for. The compiler folder
// owns the behaviour; this file only wires it to the window.
#include "app/mainwindow.h"

#include "app/downloadjobbuilder.h"
#include "app/mainwindowproject.h"
#include "app/mydockwidget.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/dialogscaler.h"
#include "base/prompter.h"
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
#include "macros/macrocmptrd.h"
#include "macros/macrouse.h"
#include "plc/addresscheck.h"
#include "plc/linkport.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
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

// The compile's macro build: a build thread of its own over a copy of the
// records, leaving its binaries where the macro files read them.
ProjectCompiler::MacroBuild macroBuildFor(CompileThrd* thread, const PanelModelInfo& model,
    const QString& scriptDir, const QVector<ScriptRecord>& records)
{
    MacroBuilder::Options options = MacroBuilder::defaultOptions();
    options.scriptDir = scriptDir;
    auto build = std::make_shared<MacroCmptrd>(model, options);
    QObject::connect(
        build.get(), &MacroCmptrd::message, thread,
        [thread](QString text, int level) { emit thread->message(text, MSG_TYPE(level)); },
        Qt::DirectConnection);
    ProjectCompiler::MacroBuild steps;
    steps.start = [build, records]() { build->startCompile(records); };
    steps.wait = [build, thread](int timeoutMs, QString* error) {
        const int r = build->finish(timeoutMs, [thread]() { return thread->isCancelled(); });
        if (error)
            *error = build->failedMacro;
        return r;
    };
    steps.stop = [build]() { build->finish(0); };
    return steps;
}

} // namespace

void MainWindow::StartCompileThread()
{
    startCompile();
}

bool MainWindow::startCompile()
{
    if (!compileThread || !m_session->systemParameters() || !m_session->settings() || compileThread->isRunning())
        return false;
    if (m_session->isModified()) {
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
        if (m_session->isModified())
            return false;
    }
    if (messageDock && messageDock->isHidden())
        messageDock->show();

    const PanelModelInfo model = panelModelInfos.value(m_session->settings()->sPanelModel);
    const ProjectCheckResult check = ProjectChecks::run(
        m_session->scenes(), *m_session->systemParameters(), *m_session->settings(), model.maxControl, bEnglishUi);
    if (!check.ok) {
        PromptRequest box;
        box.icon = boxIcon(check.box);
        box.title = text("Prompt", "提示");
        box.text = check.text;
        Prompter::ask(this, box);
        if (check.sceneIndex >= 0 && check.sceneIndex < m_session->scenes().size()) {
            currentSceneIndex = check.sceneIndex;
            showSceneInView(m_session->scenes().at(check.sceneIndex));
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
    m_compiling = true;
    const bool checked = checkProjectAddresses();
    m_compiling = false;
    if (!checked) {
        folder.unlock();
        return false;
    }
    folder.clearAll();

    CompileContext& ctx = compileThread->context();
    ctx.sys = m_session->systemParameters();
    ctx.settings = m_session->settings();
    ctx.model = model;
    ctx.modelName = m_session->settings()->sPanelModel;
    ctx.projectFile = ProjectCommands::state(*this).sOpenedFile;
    ctx.english = bEnglishUi;
    ctx.offlineSimulation = compileThread->mode() == CompileThrd::ModeOffline;
    // One driver per port that carries a protocol, the list a download sends.
    ctx.plcDriverCount = int(plcDriverNames(*m_session->settings(), model).size());
    CompileSession::describeScenes(ctx, m_session->scenes());

    QStringList scriptNames;
    ctx.scripts.clear();
    bool anyBuilt = false;
    for (const ScriptRecord& script : std::as_const(m_session->scripts())) {
        scriptNames.append(script.name);
        CompileScript s;
        s.name = script.name;
        s.isMacro = script.isMacro;
        s.compiled = script.isCompiled();
        for (const MacroVariable& v : script.variableList())
            s.variables.append({ v.addr, v.dataType, v.rwProperty });
        ctx.scripts.append(s);
        anyBuilt = anyBuilt || s.compiled;
    }
    ctx.scriptNames = scriptNames;
    compileThread->setMacroBuild(
        macroBuildFor(compileThread, model, folder.scriptDir(), m_session->scripts()), anyBuilt);
    auto session
        = std::make_shared<CompileSession>(ctx, m_session->scenes(), scriptNames, compileThread->pictures());
    CompileThrd::GuiSteps steps;
    steps.scene = [session](int index) { return session->compileScene(index); };
    steps.logo = [this]() { return LogoPictures::write(compileThread->context()); };
    compileThread->setGuiSteps(steps, this);

    m_session->setNeedsCompile();
    m_compiling = true;
    connect(compileThread, &QThread::finished, this, &MainWindow::compileFinished,
        Qt::UniqueConnection);
    compileThread->begin();
    return true;
}

bool MainWindow::checkProjectAddresses()
{
    msgTargets.clear();
    if (messageTable)
        messageTable->setRowCount(0);
    QStringList startErrors;
    if (!m_session->systemParameters()
        || !ProjectChecks::checkStartScreens(m_session->scenes(), *m_session->systemParameters(), &startErrors)) {
        for (const QString& line : std::as_const(startErrors))
            MessageOut(line, MSG_ERROR);
        return false;
    }
    if (!checkScriptReferences())
        return false;

    AddressCheck::Input in;
    for (const AddrUseRecord& use : AddressUseCollector::collect(m_session->scenes(), m_session->systemParameters(),
             bEnglishUi, MacroUse::addressSources(m_session->scripts(), m_session->settings()))) {
        AddressCheck::Record record;
        record.item = use.pItem;
        record.scene = use.nSceneIndex;
        for (const AddrUseEntry& e : use.vUses)
            record.entries.append({ e.pAddr, e.sDescription, int(e.nKind) });
        in.records.append(record);
    }
    for (ZudDrawScene* scene : std::as_const(m_session->scenes()))
        in.sceneNames.append(scene ? scene->m_name : QString());
    in.modelText = m_session->settings() ? m_session->settings()->sPanelModel : QString();
    if (m_session->settings()) {
        const qint32 range = panelModelInfos.value(m_session->settings()->sPanelModel).addrRange;
        in.addrRange = range > 0 ? quint32(range) : 0;
        for (const LinkPort& port : std::as_const(m_session->settings()->vLinkPorts)) {
            for (const ProtocolInfo& protocol : port.vProtocols)
                in.protocolModels.append(protocol.sModel);
        }
    }
    in.english = bEnglishUi;
    in.valid = isAddressCheckRightInCompile;
    const AddressCheck::Result result = AddressCheck::run(in);
    for (int i = 0; i < result.rows.size(); ++i)
        addCheckErrorRow(
            result.rows.at(i).text, result.rows.at(i).item, i, result.rows.at(i).scene);
    if (result.changed)
        setProjectModified();
    return result.rows.isEmpty();
}

bool MainWindow::checkScriptReferences()
{
    if (!m_session->settings())
        return true;
    QVector<CompileScript> scripts;
    for (const ScriptRecord& record : std::as_const(m_session->scripts())) {
        CompileScript s;
        s.name = record.name;
        s.compiled = record.isCompiled();
        scripts.append(s);
    }
    const QVector<ScriptReferences::Row> rows
        = ScriptReferences::check(*m_session->settings(), m_session->scenes(), scripts, bEnglishUi);
    for (int i = 0; i < rows.size(); ++i)
        addCheckErrorRow(rows.at(i).text, rows.at(i).item, i, rows.at(i).scene);
    return rows.isEmpty();
}

void MainWindow::addCheckErrorRow(const QString& text, QGraphicsItem* item, int row, int scene)
{
    if (!messageTable)
        return;
    row = qBound(0, row, messageTable->rowCount());
    msgTargets.set(row, sceneAt(scene), item);
    messageTable->insertRow(row);
    messageTable->setRowHeight(row, int(20.0 * DialogScaler::screenDpiFactor()));
    auto* cell = new QTableWidgetItem(text);
    cell->setForeground(QBrush(QColor(255, 0, 0, 255)));
    messageTable->setItem(row, 0, cell);
    messageTable->setCurrentCell(row, 0);
}

void MainWindow::compileFinished()
{
    m_compiling = false;
    if (!compileThread)
        return;
    compileThread->folder().unlock();
    m_session->setCompileResult(compileThread->succeeded());
    if (undoAction && undoStack)
        undoAction->setEnabled(true);
    // A compile cancelled by closing the project or the window leaves no packages.
    if (compileThread->isCancelled())
        return;
    if (!m_session->settings() || !m_session->systemParameters())
        return;
    DownloadPackages::Input in;
    in.settings = m_session->settings();
    in.sys = m_session->systemParameters();
    in.model = compileThread->context().model;
    for (ZudDrawScene* scene : std::as_const(m_session->scenes()))
        in.sceneSizes.append(scene ? scene->m_sceneRect.size() : QSizeF());
    for (const ScriptRecord& script : std::as_const(m_session->scripts()))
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
    if (!packages.buildAll()) {
        MessageOut(text("The download package could not be written: %1", "下载包写入失败：%1")
                       .arg(packages.error()),
            MSG_ERROR);
        return;
    }
    archiveMd5 = packages.archiveMd5();
    showCompileFigures();
}

void MainWindow::showCompileFigures()
{
    if (!compileThread || !pageMemoryEdit || !compressedSizeEdit)
        return;
    const QString unit = text("KB", "KB");
    const int device = compileThread->context().model.Device;
    if (device != 0) {
        const PictureBook::Figures f = compileThread->pictures().figures(currentSceneIndex, unit);
        pageMemoryEdit->setText(f.pageMemory);
        compressedSizeEdit->setText(f.packedSize);
        return;
    }
    const QFileInfo pixels(
        compileThread->folder().path(QStringLiteral("ControlPixel%1.dat").arg(currentSceneIndex)));
    if (pixels.exists())
        compressedSizeEdit->setText(QString::number(pixels.size() / 1024) + unit);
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
    QStringList scriptNames;
    for (const ScriptRecord& script : std::as_const(m_session->scripts()))
        scriptNames.append(script.name);
    CompileSession session(
        compileThread->context(), m_session->scenes(), scriptNames, compileThread->pictures());
    session.compileScene(sceneIndex);
}

void MainWindow::writeLogoBitmap()
{
    if (compileThread)
        LogoPictures::write(compileThread->context());
}

void MainWindow::RenderWidget(QItemGroup* item, int sceneIndex, int, bool margin)
{
    if (!compileThread || !item)
        return;
    CompileSession session(compileThread->context(), m_session->scenes(), compileThread->context().scriptNames,
        compileThread->pictures());
    // The grown rectangle of the list displays; their plans name the margin.
    session.appendControlPicture(sceneIndex, item, margin ? 2 : 0);
}

void MainWindow::moreSingleWidgetLenInfo(int sceneIndex)
{
    m_compiling = false;
    const QString name = sceneIndex >= 0 && sceneIndex < m_session->scenes().size() && m_session->scenes().at(sceneIndex)
        ? m_session->scenes().at(sceneIndex)->m_name
        : QString();
    Prompter::information(this,
        QStringLiteral("[ ") + name + QStringLiteral(" ]")
            + text("page, more than a single screen items image length, please delete some items",
                "页面, 超过单个画面控件图像长度，请适当删除一些控件"),
        text("compile error: ", "编译错误: "));
}
