// The trend chart's registration.
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendchart/qtrenddlg.h"
#include "controls/trendrecords/trendplotkind.h"

namespace {

ControlKind trendChartKind()
{
    ControlKind kind = TrendPlotKind::base(ItemIds::KindTrend, "Trend chart", "趋势图");
    kind.create = [] { return new QTrendAttr; };
    kind.propertyDialog = runTrendDialog;
    return kind;
}

const bool registered = ControlKinds::add(trendChartKind());

} // namespace
