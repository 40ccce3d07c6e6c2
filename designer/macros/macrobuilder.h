#pragma once

#include "base/filewrite.h"
#include "macros/scriptrecord.h"
#include "project/panelmodelinfo.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <atomic>
#include <functional>

// Builds macros with GNU make and the ARM tool chain. Every build runs in a
// fresh folder of its own under the workspace's "script" folder, prepared
// with links to the installation's kit (headers, link layout, stub
// library); make and the tools are started with argument lists. A build is
// judged by make's exit status and the binary it leaves.
//
// The builder works on copies: it never touches the project's records.
// Safe to use from a worker thread; cancel() may be called from any thread.
class MacroBuilder
{
public:
    struct Options
    {
        QString kitDir; // the installation's "script" folder
        QString scriptDir; // workspace "script": project binaries, build folders
        int makeTimeoutMs = 30000;
    };

    struct TrialResult
    {
        bool compiled = false;
        QByteArray digest; // MD5 of the binary, empty when none was made
        QString errorText; // compiler then linker diagnostics, or why no build ran
    };

    struct Placement
    {
        QString name;
        quint32 codeBase = 0;
        quint32 dataBase = 0;
        qint64 size = 0;
    };

    struct ProjectResult
    {
        bool ok = false;
        QString failedMacro;
        QVector<Placement> placed;
    };

    // Message-pane lines of the project build: text and level (0 plain,
    // 2 error).
    using MessageSink = std::function<void(const QString& text, int level)>;

    MacroBuilder(const PanelModelInfo& model, const Options& options);
    static Options defaultOptions();

    // One macro at the trial bases.
    TrialResult buildTrial(const ScriptRecord& record);
    // The first 100 records, one after another from the model's macro entry,
    // their binaries left as "<name>.bin" in the script folder.
    ProjectResult buildProject(const QVector<ScriptRecord>& records, const MessageSink& message);

    // Stops the build: the running make is killed and the build fails.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    // Names of the tools that are missing from PATH, empty when all exist.
    static QStringList missingTools();
    // The MD5 digest of a file (16 raw bytes), empty when it cannot be read.
    static QByteArray fileMd5(const QString& path);
    // Deletes the plain files of a folder matching a wildcard, any case.
    static void removeFiles(const QString& pattern, const QString& folder);

private:
    struct MakeRun
    {
        bool ok = false; // started, finished in time, exit status 0
        bool timedOut = false;
        QString output; // make's own output
    };

    QString makeBuildFolder() const;
    bool prepareFolder(const QString& folder) const;
    MakeRun runMake(const QString& folder);
    // Writes a build file; the first failure of a build is kept.
    bool writeFile(const QString& path, const QByteArray& bytes);
    // The first build or script file of the last build that could not be
    // written, with why, as the messages give it; empty when none.
    QString writeFailure() const;
    FileWrite::Failure m_writeFailure;
    static QString errorFiles(const QString& folder);

    PanelModelInfo m_model;
    Options m_options;
    std::atomic<bool> m_cancelled { false };
};
