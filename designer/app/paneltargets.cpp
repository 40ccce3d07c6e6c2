#include "app/paneltargets.h"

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
