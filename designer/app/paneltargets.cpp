/*
 * Copies the fields of a catalogue model into the structures the transfers take, and lists the
 * series whose models use a given transfer library.
 */
#include "app/paneltargets.h"

#include "project/panelmodel.h"

PanelTarget panelTarget(const PanelModelInfo& model)
{
    PanelTarget t;
    t.usbType = model.USB;
    t.device = model.Device;
    t.firmwareFile = model.fbottomFile;
    t.offlineProgram = model.offlineExe;
    t.onlineProgram = model.onlineExe;
    return t;
}

QStringList seriesOfUsbLibrary(const QMap<QString, PanelModelInfo>& infos, int usbType)
{
    ZUDModelProvide* catalogue = ZUDModelProvide::models();
    const QMap<QString, PanelModel>& models = catalogue->modelMap();
    QStringList series;
    // The outer loop runs over the series, so the result has the catalogue's order and not the key
    // order of the model map. A model with no entry in infos is passed over, and the break adds
    // the series once however many of its models match.
    for (const QString& name : std::as_const(catalogue->seriesList())) {
        for (auto it = models.cbegin(); it != models.cend(); ++it) {
            const auto info = infos.constFind(it.key());
            if (it.value().seriesText() == name && info != infos.cend() && info->USB == usbType) {
                series.append(name);
                break;
            }
        }
    }
    return series;
}

DownloadJob::Model downloadModel(const PanelModelInfo& model)
{
    DownloadJob::Model m;
    m.Device = model.Device;
    m.USB = model.USB;
    m.TransBuf = model.TransBuf;
    m.UploadSize = model.UploadSize;
    m.Pagenocolect = model.Pagenocolect;
    m.Pagecolect = model.Pagecolect;
    m.SigleScreen = model.SigleScreen;
    m.macrofileSize = model.macrofileSize;
    m.maxScreen = model.maxScreen;
    m.controlFileSize = model.controlFileSize;
    m.controlParaFileSize = model.controlParaFileSize;
    m.screenFileSize = model.screenFileSize;
    m.HzFile = model.HzFile;
    m.fbottomFile = model.fbottomFile;
    return m;
}
