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
