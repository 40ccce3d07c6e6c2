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
    kind.keepsTopLeftOnEdit = true;
    kind.helpTopic = ItemIds::KindCalibration;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_scale";
    kind.palette.buttonOrder = 190;
    kind.palette.buttonIcon = ":/treedrawtool/images/treedraw/kedu.svg";
    kind.palette.buttonTip = { "Scale", "刻度" };
    kind.palette.caption = { "Scale", "刻度" };
    kind.palette.actionName = "action_mark";
    kind.palette.actionIcon = ":/drawtool/images/drawtool/kedu.svg";
    kind.palette.text = { "Scale", "刻度" };
    kind.palette.iconText = { "Scale", "刻度" };
    kind.palette.toolTip = { "Scale", "刻度" };
    kind.palette.statusTip = { "Scale", "刻度" };
    kind.palette.whatsThis = { "Scale", "刻度" };
    kind.palette.menuOrder = 0;
    kind.palette.toolBarOrder = 180;
    return kind;
}

const bool registered = ControlKinds::add(scaleKind());

} // namespace
