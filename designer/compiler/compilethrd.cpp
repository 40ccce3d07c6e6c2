/*
 * Drives a compile in a worker thread and passes the scene and logo steps to the GUI thread one at
 * a time. run() builds the project compiler; its callbacks go through callInGui(), which queues
 * the step and sleeps until it is done or the compile is stopped. The pending request is shared
 * under m_pendingLock so that cancel() can wake the sleeper. After a successful compile the mode
 * picks the signal that starts the follow-up.
 */
#include "compiler/compilethrd.h"

#include "base/apppaths.h"
#include "compiler/compilefolder.h"
#include "compiler/grammaraddresses.h"

#include <QCoreApplication>
#include <QMetaObject>

// One request, owned jointly by the waiting thread and the queued call, so it outlives whichever
// ends first. The lock guards the flags: once abandoned is set the step never starts, and once
// started is set the waiter stays until done.
struct CompileThrd::GuiCall
{
    QMutex lock;
    QWaitCondition changed;
    bool started = false;
    bool done = false;
    bool abandoned = false;
};

CompileThrd::CompileThrd(QObject* parent)
    : QThread(parent)
    , m_folder(std::make_unique<CompileFolder>(AppPaths::workDir()))
{
    m_ctx.folder = m_folder.get();
    m_ctx.cancelled = &m_cancel;
}

CompileThrd::~CompileThrd()
{
    // cancel() releases a wait for a step that has not begun; wait() then keeps the members alive
    // until run() has returned.
    cancel();
    wait();
}

void CompileThrd::setGuiSteps(GuiSteps steps, QObject* guiContext)
{
    m_steps = std::move(steps);
    m_guiContext = guiContext;
}

void CompileThrd::setMacroBuild(ProjectCompiler::MacroBuild build, bool hasMacros)
{
    m_macroBuild = std::move(build);
    m_hasMacros = hasMacros;
}

void CompileThrd::begin()
{
    if (isRunning())
        return;
    m_cancel = false;
    start();
}

void CompileThrd::cancel()
{
    m_cancel = true;
    QMutexLocker locker(&m_pendingLock);
    if (m_pending) {
        // Taking the call's lock means the waiter is either asleep or has yet to test the cancel
        // flag, so the wake-up cannot fall between its test and its sleep.
        QMutexLocker callLocker(&m_pending->lock);
        m_pending->changed.wakeAll();
    }
}

bool CompileThrd::stopRequested() const
{
    return m_cancel.load() || isInterruptionRequested();
}

bool CompileThrd::callInGui(const std::function<void()>& fn)
{
    // Without a GUI object the step runs in the calling thread, and a cancel does not skip it.
    if (!m_guiContext) {
        fn();
        return true;
    }
    auto call = std::make_shared<GuiCall>();
    {
        QMutexLocker locker(&m_pendingLock);
        m_pending = call;
    }
    QMetaObject::invokeMethod(
        m_guiContext,
        [call, fn]() {
            {
                QMutexLocker locker(&call->lock);
                // Tested under the same lock that sets it, so a request is either started or
                // abandoned, never both.
                if (call->abandoned)
                    return;
                call->started = true;
            }
            fn();
            QMutexLocker locker(&call->lock);
            call->done = true;
            call->changed.wakeAll();
        },
        Qt::QueuedConnection);
    QMutexLocker locker(&call->lock);
    // The time-out only lets an interruption request be seen; the cancel()
    // path wakes the wait at once. A step that has begun is waited for: it
    // uses what this compile owns, such as the picture pipeline.
    while (!call->done && (call->started || !stopRequested()))
        call->changed.wait(&call->lock, 50);
    const bool done = call->done;
    if (!done)
        call->abandoned = true;
    // Released before m_pendingLock is taken: cancel() takes the two locks in the opposite order,
    // and holding both here could deadlock.
    locker.unlock();
    QMutexLocker pendingLocker(&m_pendingLock);
    m_pending.reset();
    return done;
}

void CompileThrd::run()
{
    m_succeeded = false;
    // A failed compile keeps its follow-up: the next compile that succeeds,
    // a plain one too, ends with it.
    const int mode = m_mode.load();
    m_ctx.message = [this](const QString& text, MSG_TYPE kind) { emit message(text, kind); };
    m_ctx.messageAbout
        = [this](const QString& text, MSG_TYPE kind, int scene, QItemGroup* control) {
              emit messageAbout(text, kind, scene, control);
          };
    ProjectCompiler compiler(m_ctx, m_pictures);
    compiler.hasMacros = m_hasMacros;
    compiler.macroBuild = m_macroBuild;
    compiler.sceneStep = [this](int index) {
        ProjectCompiler::SceneResult result;
        result.proceed = false;
        auto shared = std::make_shared<ProjectCompiler::SceneResult>(result);
        if (!m_steps.scene
            || !callInGui([this, index, shared]() { *shared = m_steps.scene(index); }))
            return result;
        return *shared;
    };
    if (m_steps.logo) {
        compiler.logoStep = [this]() {
            auto ok = std::make_shared<bool>(false);
            return callInGui([this, ok]() { *ok = m_steps.logo(); }) && *ok;
        };
    }
    compiler.tooManyPictures = [this](int index) { emit moreSingleWidgetLen(index); };
    GrammarCompileScope grammar(m_ctx, compiler);
    m_ctx.say(m_ctx.tr("Start Compile...", "开始编译..."));
    // A stop that comes in after the last step still counts as no success, so no follow-up starts.
    m_succeeded = compiler.run() && !stopRequested();
    if (!m_succeeded)
        return;
    switch (mode) {
    case ModeOffline:
        emit SignalStartsimulator();
        break;
    case ModeOnline:
        emit SignalStartOnSimulator();
        break;
    case ModeDownload:
        emit SignalStartDownload();
        break;
    default:
        return;
    }
    // Cleared once the follow-up is signalled, so a later plain compile does not repeat it.
    m_mode = ModeNone;
}
