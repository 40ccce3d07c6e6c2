// The X-Y curve's registration.
#include "controls/trendrecords/trendplotkind.h"
#include "controls/xycurve/xytrend.h"
#include "controls/xycurve/xytrenddlg.h"

namespace {

// Starts from the settings shared by the trend plots and then sets what is particular to this
// curve. base() has to come first, because the lines after it fill in the object it returns.
ControlKind xyCurveKind()
{
    ControlKind kind = TrendPlotKind::base(ItemIds::KindXYTrend, "X-Y curve", "X-Y曲线");
    kind.create = [] { return new XYtrend; };
    kind.propertyDialog = runXYTrendDialog;
    kind.keepsTopLeftOnEdit = true;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_XYtrend";
    kind.palette.buttonOrder = 100;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/XYtrendchart.svg";
    kind.palette.buttonTip = { "X-Y Trend", "X-Y曲线" };
    kind.palette.caption = { " X-Y\nTrend", " X-Y\n曲线" };
    kind.palette.actionName = "action_X_Y";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/XYtrendchart.svg";
    kind.palette.text = { "XY Trend", "XY曲线" };
    kind.palette.iconText = { "XY Trend", "XY曲线" };
    kind.palette.toolTip = { "X-Y Trend", "X-Y曲线" };
    kind.palette.statusTip = { "XY Trend", "XY曲线" };
    kind.palette.whatsThis = { "XY Trend", "XY曲线" };
    kind.palette.menu = PaletteEntry::Menu::Curves;
    kind.palette.menuOrder = 20;
    kind.palette.toolBarOrder = 140;
    return kind;
}

// The initialiser runs during static initialisation, before main(), and is the only thing here
// that registers the curve. If the linker drops this object file, the control is missing without
// an error.
const bool registered = ControlKinds::add(xyCurveKind());

} // namespace
