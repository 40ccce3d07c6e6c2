#include "transfer/simulationlauncher.h"

#include "transfer/paneltarget.h"

#include <QDir>
#include <QProcess>

namespace {

QString folderOf(SimulationLauncher::Form form)
{
    return form == SimulationLauncher::Offline ? QStringLiteral("offlineSimulation")
                                               : QStringLiteral("onlineSimulation");
}

QString nameOf(SimulationLauncher::Form form, const PanelTarget& model)
{
    return form == SimulationLauncher::Offline ? model.offlineProgram : model.onlineProgram;
}

} // namespace

QString SimulationLauncher::programPath(
    Form form, const PanelTarget& model, const QString& programDir)
{
    const QString name = nameOf(form, model);
    // A name from the model file never leaves its folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return QDir(programDir).filePath(folderOf(form) + QLatin1Char('/') + name);
}

QString SimulationLauncher::shownPath(
    Form form, const PanelTarget& model, const QString& programDir)
{
    QString path = QDir::fromNativeSeparators(programDir) + QLatin1Char('/') + folderOf(form)
        + QLatin1Char('/') + nameOf(form, model);
    return path.replace(QLatin1Char(' '), QStringLiteral("\" \""));
}

QProcess* SimulationLauncher::start(Form form, const PanelTarget& model, const QString& programDir,
    const QString& workDir, int timeoutMs, const QString& logFile)
{
    auto* process = new QProcess;
    const QString program = programPath(form, model, programDir);
    if (program.isEmpty())
        return process;
    process->setProgram(program);
    process->setWorkingDirectory(workDir);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(logFile.isEmpty() ? QProcess::nullDevice() : logFile);
    process->start(QIODevice::ReadWrite);
    process->waitForStarted(timeoutMs);
    return process;
}

void SimulationLauncher::retire(QProcess* process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process->deleteLater();
}
