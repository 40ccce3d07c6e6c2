#pragma once

#include "controls/trendrecords/trendrecords.h"

#include <QColor>
#include <QList>

class QItemGroup;
class TrendPlotItem;

// The fixed pictures of the trend family: an outer and a plot rectangle,
// ticks, grid lines and division texts of both axes, and sample curves.
// Called once on a new control without children.
namespace TrendFrames {

// The trend chart's frame (X texts count the sample points down to xMin,
// named "XMainText<i>") or the X-Y curve's (X texts from xMin to xMax, in
// black). The sample curves are random, one per pen, from `seed`.
void buildTrendChart(TrendPlotItem* control, quint32 seed);
void buildXYTrendChart(TrendPlotItem* control, quint32 seed);

// The history trend's frame: clock texts along X, fixed zigzag curves.
void buildHisTrendChart(QItemGroup* control, const QColor& background, const QColor& base,
    const QList<HisTrendCurve>& curves, int curveCount, const TrendAxisSettings& axis);

} // namespace TrendFrames
