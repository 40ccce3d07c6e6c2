// The trend chart's registration.
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendchart/qtrenddlg.h"
#include "controls/trendrecords/trendplotkind.h"

namespace {

ControlKind trendChartKind()
{
    // The shared base comes first; the assignments below then add to it or replace what it set, so
    // they must stay after it.
    ControlKind kind = TrendPlotKind::base(ItemIds::KindTrend, "Trend chart", "趋势图");
    kind.create = [] { return new QTrendAttr; };
    kind.propertyDialog = runTrendDialog;
    kind.keepsTopLeftOnEdit = true;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_trend";
    kind.palette.buttonOrder = 110;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/trendchard.svg";
    kind.palette.buttonTip = { "Trend", "趋势图" };
    kind.palette.caption = { "Trend", "趋势图" };
    kind.palette.actionName = "action_trendchart";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/trendchard.svg";
    kind.palette.text = { "Trend", "趋势图" };
    kind.palette.iconText = { "Trend", "趋势图" };
    kind.palette.toolTip = { "Trend", "趋势图" };
    kind.palette.statusTip = { "Trend", "趋势图" };
    kind.palette.whatsThis = { "Trend", "趋势图" };
    // The menu entry goes under the curves menu, and menuOrder is its sort value there.
    kind.palette.menu = PaletteEntry::Menu::Curves;
    kind.palette.menuOrder = 0;
    kind.palette.toolBarOrder = 90;
    return kind;
}

// The constant exists for its initialiser, which registers the kind during static initialisation.
// trendChartKind must therefore not rely on globals of other source files being set up already.
const bool registered = ControlKinds::add(trendChartKind());

} // namespace
