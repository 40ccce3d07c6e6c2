/*
 * Runs the scene steps of a compile through one ScreenCompiler, against a context and picture book
 * that the caller owns and must keep alive. In compileHere() the project compiler asks for scenes
 * by index, the session compiles each and hands back the counts the driver needs. The scene lists
 * in the context and the scene vector share their order, so one index names the same scene in
 * both.
 */
#include "compiler/compilesession.h"

#include "compiler/compilefolder.h"
#include "compiler/grammaraddresses.h"
#include "compiler/screencompiler.h"
#include "editor/zuddrawscene.h"

CompileSession::CompileSession(CompileContext& context, const QVector<ZudDrawScene*>& scenes,
    const QStringList& scriptNames, PictureBook& book)
    : m_ctx(context)
    , m_screens(std::make_unique<ScreenCompiler>(context, scenes, scriptNames, book))
{
}

CompileSession::~CompileSession() = default;

void CompileSession::describeScenes(CompileContext& context, const QVector<ZudDrawScene*>& scenes)
{
    // Cleared first so that a reused context drops its old scenes. A null scene still takes a
    // place, with empty texts and kind -1, because positions are scene indices.
    context.sceneNames.clear();
    context.sceneKinds.clear();
    context.sceneNumbers.clear();
    for (ZudDrawScene* scene : scenes) {
        context.sceneNames.append(scene ? scene->m_name : QString());
        context.sceneKinds.append(scene ? scene->m_sceneKind : -1);
        context.sceneNumbers.append(scene ? scene->m_number : QString());
    }
}

ProjectCompiler::SceneResult CompileSession::compileScene(int index)
{
    ProjectCompiler::SceneResult r;
    // Nothing to compile against before a project is in the context.
    if (!m_ctx.sys || !m_ctx.settings) {
        r.proceed = false;
        return r;
    }
    GrammarAddressScope grammar(m_ctx);
    r.proceed = m_screens->compileScene(index);
    r.pageImages = m_screens->pageImageCount();
    r.messageDisplays = m_screens->messageDisplays();
    return r;
}

bool CompileSession::appendControlPicture(int index, QGraphicsItem* item, int margin)
{
    return m_screens->appendControlPicture(index, item, margin);
}

bool CompileSession::compileHere(CompileContext& context, const QVector<ZudDrawScene*>& scenes,
    const QStringList& scriptNames, int pictureThreads)
{
    // Emptied before anything is written: a write in append mode would otherwise extend the files
    // of an earlier compile.
    if (context.folder)
        context.folder->clearAll();
    describeScenes(context, scenes);
    context.scriptNames = scriptNames;
    PictureBook book;
    CompileSession session(context, scenes, scriptNames, book);
    ProjectCompiler compiler(context, book);
    compiler.pictureThreads = pictureThreads;
    // The step captures the session by reference; run() returns before the session goes out of
    // scope.
    compiler.sceneStep = [&session](int index) { return session.compileScene(index); };
    GrammarCompileScope grammar(context, compiler);
    return compiler.run();
}
