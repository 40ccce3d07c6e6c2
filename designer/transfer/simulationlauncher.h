#pragma once

#include <QString>

class QProcess;
struct PanelTarget;

// Starts the simulation program of a panel model: "offlineSimulation/" or
// "onlineSimulation/" under the program folder, followed by the model's
// program name, with the workspace as its working directory and no
// arguments. The program reads the compile folder from there.
class SimulationLauncher
{
public:
    enum Form { Offline, Online };

    // The program's path; empty when the model names no plain program file.
    static QString programPath(Form form, const PanelTarget& model, const QString& programDir);
    // The path as the failure message shows it: blanks between double quotes.
    static QString shownPath(Form form, const PanelTarget& model, const QString& programDir);

    // What a start that left the process not running says, naming what is
    // missing: the panel model (modelName) has no such program, the program
    // file is not in the program folder, or it exists and did not start
    // (the process's error).
    static QString failureText(Form form, const PanelTarget& model, const QString& modelName,
        const QString& programDir, const QProcess* process, bool english);

    // Starts the program and waits up to timeoutMs for it to start. Always
    // returns a new process object (no parent); check its state.
    // logFile: where its messages go (none by default).
    static QProcess* start(Form form, const PanelTarget& model, const QString& programDir,
        const QString& workDir, int timeoutMs = 30000, const QString& logFile = QString());

    // Ends a simulation that an earlier start left running: asks it to
    // close, then kills it when it does not. The object is deleted later.
    static void retire(QProcess* process);
};
