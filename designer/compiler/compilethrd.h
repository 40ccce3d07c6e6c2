#pragma once

#include "base/msgtype.h"
#include "compiler/compilecontext.h"
#include "compiler/projectcompiler.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>

class CompileFolder;
class QItemGroup;

// The compile worker. It runs the compile driver; the steps that touch the
// scenes run in the GUI thread, requested one at a time. Each request is a
// queued call and a wait that gives up when the compile is cancelled, so a
// GUI thread that cancels and waits for this thread never deadlocks with it.
class CompileThrd : public QThread
{
    Q_OBJECT
public:
    enum Mode { ModeNone = 1, ModeDownload = 2, ModeOffline = 3, ModeOnline = 4 };

    // What the GUI thread does for the compile.
    struct GuiSteps
    {
        std::function<ProjectCompiler::SceneResult(int index)> scene;
        std::function<bool()> logo;
    };

    explicit CompileThrd(QObject* parent = nullptr);
    ~CompileThrd() override;

    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }

    // Set up before start(): the project copy, the GUI steps and the object
    // in whose thread they run.
    CompileContext& context() { return m_ctx; }
    void setGuiSteps(GuiSteps steps, QObject* guiContext);
    void setMacroBuild(ProjectCompiler::MacroBuild build, bool hasMacros);
    CompileFolder& folder() { return *m_folder; }

    // Starts a compile; a cancel of an earlier compile does not carry over.
    void begin();
    // Asks the running compile to stop; safe from any thread, returns at once.
    void cancel();
    bool isCancelled() const { return m_cancel.load(); }
    bool succeeded() const { return m_succeeded; }
    PictureBook& pictures() { return m_pictures; }

signals:
    void SignalStartDownload();
    void SignalStartsimulator();
    void SignalStartOnSimulator();
    void message(QString text, MSG_TYPE kind);
    // A message about a control of the scene at `sceneIndex`.
    void messageAbout(QString text, MSG_TYPE kind, int sceneIndex, QItemGroup* control);
    void SignalCompile(int sceneIndex, int pass);
    void WriteLogoScreenMap();
    void RenderItem(QItemGroup* item, int sceneIndex, int pictureIndex, bool whole);
    void ItemChangeAll(QItemGroup* item, int state, int language);
    void ItemChangePic(QItemGroup* item, int state, int language);
    void moreSingleWidgetLen(int sceneIndex);

protected:
    void run() override;

private:
    // Runs fn in the GUI thread and waits for it; false when cancelled first.
    bool callInGui(const std::function<void()>& fn);
    bool stopRequested() const;

    struct GuiCall;
    CompileContext m_ctx;
    GuiSteps m_steps;
    QObject* m_guiContext = nullptr;
    ProjectCompiler::MacroBuild m_macroBuild;
    bool m_hasMacros = false;
    std::unique_ptr<CompileFolder> m_folder;
    PictureBook m_pictures;
    std::atomic_bool m_cancel { false };
    std::atomic_int m_mode { ModeNone };
    bool m_succeeded = false;
    // Wakes a waiting request when the compile is cancelled.
    std::shared_ptr<GuiCall> m_pending;
    QMutex m_pendingLock;
};
