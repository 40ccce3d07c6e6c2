#include "app/downloadjobbuilder.h"

#include "app/paneltargets.h"
#include "app/systemfilerefresh.h"
#include "base/gb2312.h"
#include "compiler/picturebook.h"
#include "compiler/projectchecks.h"
#include "editor/zuddrawscene.h"
#include "plc/serialdrivercatalogue.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool plainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

bool inCatalogue(const SerialDriverCatalogue* catalogue, const QString& maker, const QString& name)
{
    if (!catalogue)
        return false;
    for (const SerialDriverMaker& m : catalogue->makers) {
        if (m.first != maker)
            continue;
        for (const SerialDriverInfo& d : m.second) {
            if (d.sDriverName == name)
                return true;
        }
    }
    return false;
}

} // namespace

quint8 downloadHandshakeFlags(const SystemParameters& sys)
{
    quint8 flags = 0;
    if (sys.bUploadEnabled)
        flags |= 2;
    if (sys.bUploadPWD || (sys.bNeedUpLoad && sys.bHighLevelPWD))
        flags |= 1;
    return flags;
}

QString uploadProtectionPassword(const SystemParameters& sys)
{
    if (sys.bUploadPWD)
        return sys.sUploadPWD;
    // The flag above asks the panel for a password here too; without one
    // the panel would take an empty password.
    if (sys.bNeedUpLoad && sys.bHighLevelPWD)
        return sys.sHighLevelPWD;
    return QString();
}

QStringList plcDriverNames(const ProjectSettings& settings, const PanelModelInfo& model)
{
    QStringList list;
    for (const LinkPort& port : settings.vLinkPorts) {
        if (port.vProtocols.isEmpty())
            continue;
        const ProtocolInfo& p = port.vProtocols.first();
        list.append(model.drivePath + p.sMaker + QLatin1Char('/') + p.driver.sDriverName
            + (list.isEmpty() ? model.com1Suffix : model.com2Suffix));
    }
    return list;
}

DownloadJob buildDownloadJob(const DownloadJobSources& in)
{
    DownloadJob job;
    job.formatVersion = in.formatVersion;
    job.english = in.english;
    job.compileDir = in.compileDir;
    job.programDir = in.programDir;
    if (in.settings) {
        job.modelName = in.settings->sPanelModel;
        job.startMode = in.settings->nStartMode;
    }
    if (ZUDModelProvide* catalogue = ZUDModelProvide::models())
        job.series = catalogue->modelMap().value(job.modelName).Seris;
    if (in.models) {
        for (auto it = in.models->cbegin(); it != in.models->cend(); ++it)
            job.allModels.insert(it.key(), it.value().Device);
    }
    PanelModelInfo model;
    if (in.models && in.models->contains(job.modelName)) {
        job.modelKnown = true;
        model = in.models->value(job.modelName);
        job.model = downloadModel(model);
    }
    if (in.sys) {
        job.handshakeFlags = downloadHandshakeFlags(*in.sys);
        job.uploadPassword = Gb2312::encode(uploadProtectionPassword(*in.sys)).left(10);
        job.clockToPanel = in.sys->clock.bDownloadToHMI != 0;
        job.hasDataLog = !in.sys->dataLogs.isEmpty();
    }
    if (in.scenes) {
        for (int i = 0; i < in.scenes->size(); ++i) {
            const ZudDrawScene* s = in.scenes->at(i);
            DownloadJob::Scene scene;
            if (s) {
                scene.number = s->m_number;
                scene.name = s->m_name;
                scene.size = s->m_sceneRect.size();
            }
            if (in.pictures && i < PictureBook::kSlots) {
                scene.sheetLength = quint32(in.pictures->sheetLength[i]);
                scene.controlBytes = quint32(in.pictures->controlBytes[i]);
                scene.controlMemory = quint64(qMax<qint64>(0, in.pictures->pageImageBytes[i]));
            }
            job.scenes.append(scene);
        }
    }
    if (in.settings) {
        // Only drivers that the catalogue lists, and only from inside the driver folder.
        const QDir program(in.programDir);
        const QString root = QFileInfo(program.filePath(model.drivePath)).absoluteFilePath();
        const QStringList names = plcDriverNames(*in.settings, model);
        int i = 0;
        for (const LinkPort& port : in.settings->vLinkPorts) {
            if (port.vProtocols.isEmpty())
                continue;
            const ProtocolInfo& p = port.vProtocols.first();
            const QString suffix = i == 0 ? model.com1Suffix : model.com2Suffix;
            const QString file = p.driver.sDriverName + suffix;
            QString path;
            if (inCatalogue(in.drivers, p.sMaker, p.driver.sDriverName) && plainName(p.sMaker)
                && plainName(file)) {
                path = QDir::cleanPath(program.filePath(names.at(i)));
                if (!path.startsWith(QDir::cleanPath(root) + QLatin1Char('/')))
                    path.clear();
            }
            job.driverPaths.append(path);
            job.driverNames.append(p.sMaker + QLatin1Char('/') + file);
            ++i;
        }
    }
    if (in.settings && in.sys) {
        auto refresh = std::make_shared<SystemFileRefresh>();
        refresh->sys = *in.sys;
        refresh->settings = *in.settings;
        if (in.scenes) {
            for (const ZudDrawScene* s : *in.scenes) {
                refresh->sceneNames.append(s ? s->m_name : QString());
                refresh->sceneKinds.append(s ? s->m_sceneKind : -1);
                refresh->sceneNumbers.append(s ? s->m_number : QString());
            }
            refresh->initialScreen = ProjectChecks::initialScreen(*in.scenes, *in.sys);
        }
        refresh->model = model;
        refresh->modelName = job.modelName;
        refresh->plcDriverCount = int(job.driverNames.size());
        refresh->english = job.english;
        refresh->clock = in.clock;
        // The worker calls them on its threads; the copies are theirs alone.
        std::shared_ptr<const SystemFileRefresh> copies = refresh;
        job.rebuildSystemFile
            = [copies](const QByteArray& compiled, QByteArray& built, QStringList& errors) {
                  return copies->build(compiled, built, errors);
              };
        const bool english = job.english;
        job.storeSystemFile
            = [english](const QString& compileDir, const QByteArray& built, QStringList& errors) {
                  return SystemFileRefresh::store(compileDir, built, errors, english);
              };
    }
    return job;
}
