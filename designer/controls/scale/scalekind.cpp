// The scale's one registration: no record, so the compile paints it into
// the screen's background.
#include "controls/scale/scaledlg.h"
#include "controls/scale/scaleitem.h"
#include "items/controlkind.h"

namespace {

ControlKind scaleKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindCalibration;
    kind.englishName = "Scale";
    kind.chineseName = "刻度";
    kind.create = [] { return new CalibrationItem; };
    kind.propertyDialog = runScaleDialog;
    kind.helpTopic = ItemIds::KindCalibration;
    return kind;
}

const bool registered = ControlKinds::add(scaleKind());

} // namespace
