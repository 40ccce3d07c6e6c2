// The X-Y curve's registration.
#include "controls/trendrecords/trendplotkind.h"
#include "controls/xycurve/xytrend.h"
#include "controls/xycurve/xytrenddlg.h"

namespace {

ControlKind xyCurveKind()
{
    ControlKind kind = TrendPlotKind::base(ItemIds::KindXYTrend, "X-Y curve", "X-Y曲线");
    kind.create = [] { return new XYtrend; };
    kind.propertyDialog = runXYTrendDialog;
    return kind;
}

const bool registered = ControlKinds::add(xyCurveKind());

} // namespace
