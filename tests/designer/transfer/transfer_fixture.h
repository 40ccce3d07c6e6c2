#pragma once

#include "app/downloadjobbuilder.h"
#include "compiler/compilefolder.h"
#include "compiler/picturebook.h"
#include "plc/serialdrivercatalogue.h"
#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

class ZudDrawScene;

// A small project of two screens compiled into a temporary workspace, with
// its download packages.
struct CompiledProject
{
    QTemporaryDir dir;
    CompileFolder folder { dir.path() };
    SystemParameters sys;
    ProjectSettings settings;
    QVector<ZudDrawScene*> scenes;
    PictureBook book;
    QMap<QString, PanelModelInfo> models;
    SerialDriverCatalogue drivers;
    QByteArray archiveMd5;
    QStringList messages;

    // modelName: a catalogue model; padBytes: a picture of about that many
    // packed bytes makes the project bigger.
    explicit CompiledProject(
        const QString& modelName = QStringLiteral("PW-070W"), int padBytes = 0);
    ~CompiledProject();
    bool compile();
    DownloadJob job() const;
    QString compileDir() const { return folder.compileDir(); }
    QByteArray file(const QString& name) const;
};

// The virtual panel on a socket of its own.
struct VirtualPanel
{
    QTemporaryDir dir;
    QProcess process;
    QString socket() const { return dir.filePath(QStringLiteral("usb.sock")); }
    QString store() const { return dir.filePath(QStringLiteral("panel")); }
    QString serialLink() const { return dir.filePath(QStringLiteral("tty")); }
    // Starts it and points the transfer libraries at it.
    bool start(const QStringList& arguments);
    QByteArray stored(const QString& name) const;
    QString events() const;
    ~VirtualPanel();
};
