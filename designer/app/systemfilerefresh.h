#pragma once

#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QByteArray>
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
    PanelModelInfo model;
    QString modelName;
    // The number of ports that carry a protocol (the PLC driver list).
    int plcDriverCount = 0;
    bool english = true;

    // Rebuilds "SysPara.dat" in compileDir from the compiled bytes. A failed
    // check writes nothing and gives its messages; on success `written`
    // holds the bytes now on disk.
    bool rebuild(const QString& compileDir, const QByteArray& compiled, QByteArray& written,
        QStringList& errors) const;
};
