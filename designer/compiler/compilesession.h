#pragma once

#include "compiler/compilecontext.h"
#include "compiler/picturebook.h"
#include "compiler/projectcompiler.h"

#include <QStringList>
#include <QVector>
#include <memory>

class QGraphicsItem;
class ScreenCompiler;
class ZudDrawScene;

// One compile of a project given by its records: fills the context and runs
// the scene steps with a screen compiler. The main window hands the steps to
// the compile thread; a test or tool runs everything in its own thread.
class CompileSession
{
public:
    CompileSession(CompileContext& context, const QVector<ZudDrawScene*>& scenes,
        const QStringList& scriptNames, PictureBook& book);
    ~CompileSession();

    // The scene names and kinds of the context from the scenes.
    static void describeScenes(CompileContext& context, const QVector<ZudDrawScene*>& scenes);

    // One scene; runs where the scenes live. Its addresses go through the
    // address grammar also when no whole compile is running.
    ProjectCompiler::SceneResult compileScene(int index);
    // Renders the control as it looks now into scene index's control pictures.
    bool appendControlPicture(int index, QGraphicsItem* item, int margin);

    // Everything but the picture workers in the calling thread; true when
    // the compile succeeded. pictureThreads as ProjectCompiler's.
    static bool compileHere(CompileContext& context, const QVector<ZudDrawScene*>& scenes,
        const QStringList& scriptNames, int pictureThreads = -1);

private:
    CompileContext& m_ctx;
    std::unique_ptr<ScreenCompiler> m_screens;
};
