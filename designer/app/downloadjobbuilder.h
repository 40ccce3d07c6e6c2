#pragma once

#include "project/panelmodelinfo.h"
#include "transfer/downloadjob.h"

#include <QDateTime>

class ProjectSettings;
class SystemParameters;
class ZudDrawScene;
struct PictureBook;
struct SerialDriverCatalogue;

// The download job assembled from the open project's records: the compile
// side's knowledge (pictures, drivers, the system file) goes into the job as
// copies, so that the transfer worker reads nothing of the project.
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
    // The clock written into the rebuilt system file; the current time when
    // invalid. Tests fix it so that two builds give the same bytes.
    QDateTime clock;
};

DownloadJob buildDownloadJob(const DownloadJobSources& sources);

// The handshake flags: bit 1 upload enabled, bit 0 a password applies.
quint8 downloadHandshakeFlags(const SystemParameters& sys);

// The password the handshake gives the panel for its uploads: the upload
// password, or the supreme password where that one guards the upload.
QString uploadProtectionPassword(const SystemParameters& sys);

// The PLC driver paths of a project: drivePath + maker + "/" + driver name +
// com1Suffix for the first, com2Suffix for every further port that carries a
// protocol. Only the first protocol of a port counts.
QStringList plcDriverNames(const ProjectSettings& settings, const PanelModelInfo& model);
