#include "macros/macrocmptrd.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

MacroCmptrd::MacroCmptrd(const PanelModelInfo& model, const MacroBuilder::Options& options)
    : m_builder(model, options)
{
}

MacroCmptrd::~MacroCmptrd()
{
    cancel();
    wait();
}

void MacroCmptrd::queueTrial(const ScriptRecord& record)
{
    QMutexLocker lock(&m_lock);
    m_queue.append(record);
}

int MacroCmptrd::queuedCount() const
{
    QMutexLocker lock(&m_lock);
    return m_queue.size();
}

void MacroCmptrd::startCompile(const QVector<ScriptRecord>& records)
{
    {
        QMutexLocker lock(&m_lock);
        m_buildAll = true;
        m_records = records;
    }
    result = false;
    placed.clear();
    start(QThread::InheritPriority);
}

void MacroCmptrd::cancel()
{
    m_builder.cancel();
}

int MacroCmptrd::finish(int timeoutMs, const std::function<bool()>& abandon)
{
    QDeadlineTimer deadline(timeoutMs);
    // Short slices only so that abandon() is seen; the wait itself is the
    // thread's own end, not a poll of any file. abandon() is asked before
    // each slice, so a build given up before the wait is given up whether or
    // not it has already ended.
    for (;;) {
        if (abandon && abandon()) {
            cancel();
            wait();
            return 0;
        }
        if (wait(QDeadlineTimer(qMin<qint64>(100, qMax<qint64>(0, deadline.remainingTime())))))
            return result ? 1 : 0;
        if (deadline.hasExpired()) {
            cancel();
            wait();
            return -1;
        }
    }
}

void MacroCmptrd::run()
{
    bool buildAll = false;
    QVector<ScriptRecord> records;
    {
        QMutexLocker lock(&m_lock);
        buildAll = m_buildAll;
        m_buildAll = false;
        records.swap(m_records);
    }
    if (buildAll) {
        const MacroBuilder::ProjectResult r = m_builder.buildProject(
            records, [this](const QString& text, int level) { emit message(text, level); });
        failedMacro = r.failedMacro;
        placed = r.placed;
        result = r.ok;
        return;
    }
    for (;;) {
        ScriptRecord record;
        {
            QMutexLocker lock(&m_lock);
            if (m_queue.isEmpty() || m_builder.isCancelled())
                return;
            record = m_queue.takeFirst();
        }
        // Function libraries are only checked, never built on their own.
        if (!record.isMacro)
            continue;
        const MacroBuilder::TrialResult r = m_builder.buildTrial(record);
        emit signalMacroBuilt(record.name, r.compiled, r.digest);
        emit signalOutPut(record.name, r.errorText);
    }
}
