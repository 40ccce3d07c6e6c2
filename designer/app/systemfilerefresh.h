#pragma once

#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// The system file built again just before a download, from copies of the
// project's records taken when the download was prepared, so that the
// download worker never reads the open project. The head of the compiled
// file (screens, passwords, clock, status addresses) is rebuilt; everything
// else stays as the compile wrote it.
struct SystemFileRefresh
{
    SystemParameters sys;
    ProjectSettings settings;
    QStringList sceneNames;
    QVector<int> sceneKinds;
    QStringList sceneNumbers;
    // The screen the panel starts on when the project names no initial screen.
    QString initialScreen;
    PanelModelInfo model;
    QString modelName;
    // The number of ports that carry a protocol (the PLC driver list).
    int plcDriverCount = 0;
    bool english = true;
    // The clock of the head; the current time when invalid.
    QDateTime clock;

    // Builds the bytes of "SysPara.dat" again from the compiled bytes. It
    // writes nothing, so it may run on any thread. A failed check gives its
    // messages and no bytes.
    bool build(const QByteArray& compiled, QByteArray& built, QStringList& errors) const;
    // Puts built bytes into the compile folder's "SysPara.dat". A file that
    // already holds them is left alone: rewriting a file truncates it, which
    // on some file systems waits for the disk.
    static bool store(
        const QString& compileDir, const QByteArray& built, QStringList& errors, bool english);
};
