/*
 * Drives one compile from the project file to the finished compile folder, with a shared context
 * that carries the messages, the ok flag and the running totals from step to step. The macro build
 * runs beside the system file and the picture workers beside the scenes, so run() waits for each
 * before it relies on the results. Some errors end the run at once; others only mark the context
 * as failed, which is tested after the system file and again near the end. Cancellation is polled
 * between steps.
 */
#include "compiler/projectcompiler.h"

#include "compiler/compilefolder.h"
#include "compiler/curvemessagefiles.h"
#include "compiler/logopictures.h"
#include "compiler/macrofiles.h"
#include "compiler/memorylimits.h"
#include "compiler/picturepipeline.h"
#include "compiler/systemfile.h"
#include "project/systemparameters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kUploadFile = QStringLiteral("compile/upLoad.pkr");
const QString kPicLenFile = QStringLiteral("compile/PicLenPara.dat");

} // namespace

// Only references are kept, so the context and the book must outlive the compiler.
ProjectCompiler::ProjectCompiler(CompileContext& context, PictureBook& book)
    : m_ctx(context)
    , m_book(book)
{
}

// qCompress() puts the length in front itself: a project of 1000 bytes starts with 00 00 03 E8.
QByteArray ProjectCompiler::uploadImage(const QByteArray& project)
{
    return qCompress(project, 5);
}

// Returns false so that a caller can report and leave in one statement. An empty text ends the run
// silently, as after a cancel.
bool ProjectCompiler::stop(const QString& text)
{
    if (!text.isEmpty())
        m_ctx.say(text, MSG_ERROR);
    return false;
}

// An unreadable project file fails the compile, while a result that cannot be written only gives
// warnings. run() ignores the return value and relies on the context's ok flag.
bool ProjectCompiler::writeUploadFile()
{
    QFile project(m_ctx.projectFile);
    if (m_ctx.projectFile.isEmpty() || !project.open(QIODevice::ReadOnly)) {
        m_ctx.fail(m_ctx.tr("Failed to open compressed configuration,%1", "待压缩组态打开失败,%1")
                       .arg(m_ctx.projectFile));
        return false;
    }
    const QByteArray bytes = project.readAll();
    // readAll() returns whatever it got before an error, so a partial read shows only here.
    if (project.error() != QFileDevice::NoError) {
        m_ctx.fail(m_ctx.tr("Failed to open compressed configuration,%1", "待压缩组态打开失败,%1")
                       .arg(m_ctx.projectFile));
        return false;
    }
    const QByteArray packed = uploadImage(bytes);
    if (!m_ctx.folder->writeFile(kUploadFile, packed, true)) {
        // The reason is fetched before clearError(), which keeps this failure from counting
        // against the folder later.
        const FileWrite::Failure why = m_ctx.folder->lastFailure();
        m_ctx.folder->clearError();
        m_ctx.say(
            m_ctx.tr("Failed to open compressed configuration file,%1", "压缩组态文件打开失败,%1")
                .arg(QDir::toNativeSeparators(m_ctx.folder->path(kUploadFile))
                    + (why.error
                            ? QStringLiteral(": ") + FileWrite::reason(why.error, m_ctx.english)
                            : QString())),
            MSG_WARNING);
        // The size is 0 when no file was created at all.
        m_ctx.say(m_ctx
                      .tr("Compression configuration data save exception, size:%1",
                          "压缩组态数据保存异常，大小：%1")
                      .arg(QFileInfo(m_ctx.folder->path(kUploadFile)).size()),
            MSG_WARNING);
    }
    return true;
}

bool ProjectCompiler::run()
{
    m_ctx.ok = true;
    m_ctx.unwrittenFiles.clear();
    m_failedScene = -1;
    // The steps below dereference all three without further tests.
    if (!m_ctx.folder || !m_ctx.sys || !m_ctx.settings)
        return stop(m_ctx.tr("Compile Fail...", "编译失败..."));
    if (!m_ctx.folder->ensure())
        return stop(m_ctx.tr("Failed to create the compile folder %1", "创建编译文件夹%1失败")
                        .arg(m_ctx.folder->compileDir()));
    m_ctx.folder->clearError();
    m_ctx.say(m_ctx.tr("Configuration data...", "准备组态数据..."));
    writeUploadFile();
    clearFolderFiles(QDir(m_ctx.folder->root()).filePath(QStringLiteral("resource")));
    m_ctx.say(m_ctx.tr("Extract control data...", "提取控件数据..."));
    // A build started here is always stopped or waited for before run() ends.
    bool macroRunning = false;
    struct StopGuard
    {
        const MacroBuild& build;
        // A reference, so the guard sees the flag as it stands on leaving run(): once the wait is
        // over it is false and stop() is not called.
        bool& running;
        ~StopGuard()
        {
            if (running && build.stop)
                build.stop();
        }
    } guard { macroBuild, macroRunning };
    if (hasMacros) {
        m_ctx.say(m_ctx.tr("Compile Macro...", "编译宏指令..."));
        // Must come before start(), because the build puts its results into this folder.
        MacroFiles::clearScriptFolder(m_ctx);
        if (macroBuild.start) {
            macroBuild.start();
            macroRunning = true;
        }
    }

    SystemFile system(m_ctx);
    system.compile();
    // Also catches a failure from writeUploadFile(). Leaving here makes the guard stop a running
    // macro build.
    if (!m_ctx.ok || m_ctx.isCancelled())
        return false;

    if (hasMacros) {
        QString error;
        // With no build started the value stays 0 and takes the error path below.
        const int built
            = macroRunning && macroBuild.wait ? macroBuild.wait(kMacroTimeoutMs, &error) : 0;
        macroRunning = false;
        // Tested before the result, so a build cut short by a cancel is not reported as a macro
        // error.
        if (m_ctx.isCancelled())
            return false;
        if (built < 0) {
            m_ctx.say(m_ctx.tr("Compile Macro Time out", "编译宏指令超时"), MSG_ERROR);
            return stop(m_ctx.tr("Compile Fail...", "编译失败..."));
        }
        if (built == 0) {
            m_ctx.say(m_ctx.tr("Compile Macro :%1 Error...", "编译宏指令:%1 出错...").arg(error),
                MSG_ERROR);
            return stop(m_ctx.tr("Compile Fail...", "编译失败..."));
        }
    }

    // Both steps report their own failure.
    if (!MacroFiles::writeMacroRunFile(m_ctx) || !MacroFiles::writeVarTable(m_ctx))
        return false;

    // Taken before the first scene, since each scene begins by discarding the addresses collected
    // so far; the scenes add these system reads to their own.
    m_ctx.systemReads = m_ctx.takeReadAddresses();
    m_ctx.addrPara = AddrParaFile();
    // Set after the assignment above, which replaces the whole object.
    m_ctx.addrPara.sorter = addrSorter;
    m_ctx.addrPara.letter = addrLetter;
    // These totals grow from scene to scene and number the records or use up capacity, so each
    // compile must start them from zero.
    m_book.reset();
    m_ctx.curveRecords.clear();
    m_ctx.messageSizes.clear();
    m_ctx.messageDisplays = 0;
    m_ctx.controlRecords = 0;
    m_ctx.listTextBytes = 0;
    // The scenes are painted where they live; their pictures are converted,
    // packed and written by the pipeline's workers meanwhile.
    PicturePipeline pictures(*m_ctx.folder, m_book, m_ctx.sys->nRenderMode, m_ctx.sys->nJpgRatio,
        pictureThreads < 0 ? PicturePipeline::defaultThreads() : pictureThreads);
    struct PipelineScope
    {
        CompileContext& ctx;
        // The scope is declared after the pipeline and so destroyed first: the context never
        // points to a dead pipeline on an early return.
        ~PipelineScope() { ctx.pictures = nullptr; }
    } scope { m_ctx };
    m_ctx.pictures = &pictures;
    for (int i = 0; i < m_ctx.sceneNames.size(); ++i) {
        if (m_ctx.isCancelled())
            return false;
        pictures.waitForRoom();
        // Without a step the default result proceeds with zero counts.
        const SceneResult r = sceneStep ? sceneStep(i) : SceneResult {};
        // Workers lag behind the painting, so this may be the failure of a picture handed over in
        // an earlier scene.
        if (pictures.report(m_ctx)) {
            m_failedScene = i;
            return stop(m_ctx.tr("Compile Fail...", "编译失败..."));
        }
        if (!r.proceed) {
            m_failedScene = i;
            return stop(
                m_ctx.isCancelled() ? QString() : m_ctx.tr("Compile Fail...", "编译失败..."));
        }
        if (r.messageDisplays > kMaxMessageDisplays) {
            m_failedScene = i;
            return stop(m_ctx.tr("The total number of message display controls in the project "
                                 "exceeds the maximum limit of 200",
                "工程中消息显示器控件总数超过200个最大限制"));
        }
        // Counted per scene: 1000 pictures pass, 1001 stop the compile.
        if (r.pageImages > 1000) {
            m_failedScene = i;
            stop(m_ctx
                     .tr("[ %1 ] page, %2 control pictures, more than the 1000 of a single screen, "
                         "please delete some items",
                         "[ %1 ] 页面, %2个控件图像，超过单个画面的1000个，请适当删除一些控件")
                     .arg(m_ctx.sceneNames.at(i))
                     .arg(r.pageImages));
            if (tooManyPictures)
                tooManyPictures(i);
            return false;
        }
    }
    if (m_ctx.isCancelled())
        return false;
    // The last pictures may still be in work, so their failures are known, and the picture book is
    // complete, only after this.
    pictures.finish();
    m_ctx.pictures = nullptr;
    if (pictures.report(m_ctx))
        return stop(m_ctx.tr("Compile Fail...", "编译失败..."));
    // The start-up pictures (in the GUI thread when the caller has one); a
    // failure is reported there and fails the compile at its end.
    if (logoStep)
        logoStep();
    else
        LogoPictures::write(m_ctx);
    if (m_ctx.isCancelled())
        return false;
    // Needs the address blocks of all scenes, so it follows the loop, as do the curve and message
    // files built from what the scenes collected.
    m_ctx.addrPara.patch(m_ctx);
    CurveMessageFiles::writeCurveFile(m_ctx);
    CurveMessageFiles::writeSimMessageFile(m_ctx);
    // Written for a failed compile too: the failure is reported at the end,
    // after every file of the compile's steps.
    if (m_ctx.model.Device != 0)
        m_ctx.write(kPicLenFile, m_book.picLenFile(), true);
    // An unknown model has no limits to check against; the start checks have
    // already refused its controls.
    if (m_ctx.model.maxScreen > 0 && !MemoryLimits::check(m_ctx, m_book))
        return false;
    // Catches failures that were recorded on the way without ending the run.
    if (!m_ctx.ok)
        return stop(m_ctx.tr("Compile Fail...", "编译失败..."));
    m_ctx.say(m_ctx.tr("Compile Success...", "编译成功..."));
    return true;
}
