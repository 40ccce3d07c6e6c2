#pragma once

#include "controls/trendrecords/trendrecords.h"

#include <QColor>
#include <QList>

class QGraphicsItem;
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

// What the data group's frame is drawn from.
struct DataGroupLook
{
    QColor background;
    QColor plot;
    QColor plotLine;
    QList<TrendPen> pens;
    TrendAxisSettings axis;
    int sampleCount = 0;
    double yMax = 0; // the top Y text, in place of axis.yMax
};

// The data group's frame: X texts count from xMin up to the sample count,
// both axes' texts are black and the Y texts are named "YMainText<i>"; sub
// divisions are drawn at the main ones too.
void buildDataGroupChart(QItemGroup* control, const DataGroupLook& look, quint32 seed);

// Shows or hides a frame's sample curves (children named "PenLine<n>", any
// letter case), as a control's state 0 hides them.
void showSampleCurves(QGraphicsItem* control, bool shown);

// The axis text sizes a frame takes: 12, 16, 24 or 48.
int fitFontSize(int pixels);
// After a panel model change: the axis and child text sizes by 1/scale.
void scaleFonts(QGraphicsItem* control, TrendAxisSettings& axis, double scale);

// The history trend's frame: clock texts along X, fixed zigzag curves.
void buildHisTrendChart(QItemGroup* control, const QColor& background, const QColor& base,
    const QList<HisTrendCurve>& curves, int curveCount, const TrendAxisSettings& axis);

} // namespace TrendFrames
