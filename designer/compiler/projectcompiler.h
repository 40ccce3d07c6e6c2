#pragma once

#include "compiler/compilecontext.h"
#include "compiler/picturebook.h"

#include <functional>

// The compile driver: every step of one compile in its fixed order. It runs
// in the compile thread (or in a test's own thread) and reaches the scenes
// only through sceneStep, which the caller runs where the scenes live.
class ProjectCompiler
{
public:
    // Per scene: compiles scene i, returns false to stop (a failure already
    // reported, or the compile was cancelled). pageImages receives the
    // number of control pictures of the scene, messageDisplays the project's
    // running count of message display controls.
    struct SceneResult
    {
        bool proceed = true;
        int pageImages = 0;
        int messageDisplays = 0;
    };
    using SceneStep = std::function<SceneResult(int index)>;
    // The project's macro build, which runs beside the system file compile.
    struct MacroBuild
    {
        // Starts the build of every script into the script folder.
        std::function<void()> start;
        // Waits at most timeoutMs: 1 built, 0 failed (error names the macro),
        // -1 timed out. A build that has not ended is stopped before this
        // returns, so none is left running.
        std::function<int(int timeoutMs, QString* error)> wait;
        // Stops a started build and waits for its end (a compile that fails
        // before it waits for the build).
        std::function<void()> stop;
    };

    static constexpr int kMacroTimeoutMs = 300000;
    static constexpr int kMaxMessageDisplays = 199;

    // book: the picture bookkeeping that the scene steps fill.
    ProjectCompiler(CompileContext& context, PictureBook& book);

    SceneStep sceneStep;
    MacroBuild macroBuild;
    // Start-up pictures, in the GUI thread like the scenes.
    std::function<bool()> logoStep;
    // Told the scene whose control pictures stopped the compile, after the
    // message; the window shows it in a box of its own.
    std::function<void(int index)> tooManyPictures;
    // The address library's read blocks and area letters for the address
    // table; without them no connection contributes blocks.
    AddrParaFile::Sorter addrSorter;
    AddrParaFile::Letter addrLetter;
    // True when the project has macros to build (a script is compiled).
    bool hasMacros = false;
    // Workers that convert, pack and write the pictures; -1: as many as the
    // machine has cores to spare, 0: none (each picture in the painting call).
    int pictureThreads = -1;

    // The whole compile; true when it succeeded.
    bool run();
    // Messages of the steps: which scene failed, if any.
    int failedScene() const { return m_failedScene; }

    // The upload file: the project file's length (big-endian) and its zlib stream.
    static QByteArray uploadImage(const QByteArray& project);

private:
    bool writeUploadFile();
    bool stop(const QString& text = QString());

    CompileContext& m_ctx;
    PictureBook& m_book;
    int m_failedScene = -1;
};
