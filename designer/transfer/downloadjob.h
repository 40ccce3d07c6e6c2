#pragma once

#include "project/panelmodelinfo.h"
#include "transfer/filedigest.h"

#include <QByteArray>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class ProjectSettings;
class SystemParameters;
class ZudDrawScene;
struct PictureBook;
struct SystemFileRefresh;
struct SerialDriverCatalogue;

// Everything a USB download reads, copied from the project before the
// worker starts: the worker never touches the open project.
struct DownloadJob
{
    struct Scene
    {
        QString number;
        QString name;
        QSizeF size;
        quint32 sheetLength = 0; // packed screen picture
        quint32 controlBytes = 0; // packed control pictures, each rounded to 32
        quint64 controlMemory = 0; // what its control pictures need on the panel
    };

    QString modelName;
    QString series; // the model's series in the model catalogue
    bool modelKnown = false;
    // Every catalogue model's device number, for naming a panel of another model.
    QMap<QString, qint32> allModels;
    PanelModelInfo model;
    int formatVersion = 123;
    bool english = true;

    // Download options (0 or 1).
    int clearHisAlarm = 1;
    int clearHisData = 1;
    int clearRecipe = 1;
    int downloadWord = 0;
    int forceUpdate = 0;

    quint8 handshakeFlags = 0;
    QByteArray uploadPassword; // at most 10 bytes
    int startMode = 0;
    bool clockToPanel = false;
    bool hasDataLog = false;
    QVector<Scene> scenes;
    // One per port with a protocol: the driver file, or an empty text for a
    // driver that is not a catalogue name inside the driver folder.
    QStringList driverPaths;
    QStringList driverNames; // for the messages

    QString compileDir;
    QString programDir;
    // The digests of the compile files when the compile wrote them.
    DownloadManifest manifest;
    // Builds the system file again before the files are sent; none: sent as compiled.
    std::shared_ptr<const SystemFileRefresh> systemFile;

    // The handshake flags: bit 1 upload enabled, bit 0 a password applies.
    static quint8 handshakeFlagsOf(const SystemParameters& sys);
};

// Builds a job from the open project's records. Nothing here is kept.
struct DownloadJobSources
{
    const ProjectSettings* settings = nullptr;
    const SystemParameters* sys = nullptr;
    const QMap<QString, PanelModelInfo>* models = nullptr;
    const QVector<ZudDrawScene*>* scenes = nullptr;
    const PictureBook* pictures = nullptr;
    const SerialDriverCatalogue* drivers = nullptr;
    int formatVersion = 123;
    bool english = true;
    QString compileDir;
    QString programDir;
};

DownloadJob buildDownloadJob(const DownloadJobSources& sources);

// The PLC driver paths of a project: drivePath + maker + "/" + driver name +
// com1Suffix for the first, com2Suffix for every further port that carries a
// protocol. Only the first protocol of a port counts.
QStringList plcDriverNames(const ProjectSettings& settings, const PanelModelInfo& model);
