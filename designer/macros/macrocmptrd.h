#pragma once

#include "macros/macrobuilder.h"
#include "macros/scriptrecord.h"
#include "project/panelmodelinfo.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>
#include <functional>
#include <memory>

// The macro build worker. It builds copies of records handed to it and
// reports through queued signals; the receiver writes the outcome into the
// project's records on its own thread.
//
// Trial build: queueTrial() copies, then start(). Project build:
// startCompile() copies the whole list and starts; after the thread has
// finished, result and failedMacro hold the outcome.
class MacroCmptrd : public QThread
{
    Q_OBJECT
public:
    explicit MacroCmptrd(const PanelModelInfo& model,
        const MacroBuilder::Options& options = MacroBuilder::defaultOptions());
    // Stops a running build and waits for it.
    ~MacroCmptrd() override;

    // Adds a copy of a record to the trial queue (GUI thread, before start).
    void queueTrial(const ScriptRecord& record);
    int queuedCount() const;
    // Starts a project build of a copy of the records.
    void startCompile(const QVector<ScriptRecord>& records);
    // Asks a running build to stop; the running make is killed.
    void cancel();
    // Waits for a started project build at most timeoutMs, giving up as soon
    // as abandon() is true: also before the first wait, and for a build that
    // has already ended, whose outcome is then not taken. A build that has
    // not ended when given up or timed out is stopped and waited for, so
    // none is left running. 1 built, 0 failed or abandoned, -1 timed out.
    int finish(int timeoutMs, const std::function<bool()>& abandon = {});

    bool result = false;
    QString failedMacro;
    QVector<MacroBuilder::Placement> placed;

signals:
    // A build text for a record: the tool chain's diagnostics of a trial.
    void signalOutPut(QString scriptName, QString text);
    // Outcome of a record's trial: compiled with the binary's digest, or not
    // (empty digest). Emitted before signalOutPut of the same record.
    void signalMacroBuilt(QString scriptName, bool compiled, QByteArray digest);
    // A message-pane line of the project build (0 plain, 2 error).
    void message(QString text, int level);

protected:
    void run() override;

private:
    MacroBuilder m_builder;
    mutable QMutex m_lock;
    QVector<ScriptRecord> m_queue;
    QVector<ScriptRecord> m_records;
    bool m_buildAll = false;
};
