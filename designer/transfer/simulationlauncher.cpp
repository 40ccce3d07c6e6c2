#include "transfer/simulationlauncher.h"

#include "transfer/paneltarget.h"

#include <QDir>
#include <QFileInfo>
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

QString SimulationLauncher::failureText(Form form, const PanelTarget& model,
    const QString& modelName, const QString& programDir, const QProcess* process, bool english)
{
    const bool online = form == Online;
    const QString name = nameOf(form, model);
    if (name.isEmpty()) {
        if (english)
            return QStringLiteral("The panel model %1 has no %2 simulation program.")
                .arg(modelName, online ? QStringLiteral("online") : QStringLiteral("offline"));
        return QStringLiteral("面板型号 %1 没有%2模拟程序。")
            .arg(modelName, online ? QStringLiteral("在线") : QStringLiteral("离线"));
    }
    const QString program = programPath(form, model, programDir);
    if (program.isEmpty())
        return english
            ? QStringLiteral("The simulation program name \"%1\" of panel model %2 is "
                             "not a file name.")
                  .arg(name, modelName)
            : QStringLiteral("面板型号 %2 的模拟程序名“%1”不是文件名。").arg(name, modelName);
    if (!QFileInfo::exists(program))
        return english
            ? QStringLiteral("The simulation program %1 is missing from the program folder.")
                  .arg(QDir::toNativeSeparators(program))
            : QStringLiteral("程序文件夹中缺少模拟程序 %1。")
                  .arg(QDir::toNativeSeparators(program));
    const QString why = process ? process->errorString() : QString();
    return english
        ? QStringLiteral("The simulation program %1 could not be started: %2")
              .arg(QDir::toNativeSeparators(program), why)
        : QStringLiteral("模拟程序 %1 无法启动：%2").arg(QDir::toNativeSeparators(program), why);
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
