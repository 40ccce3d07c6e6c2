#pragma once

#include <QRectF>

class ChartItem;
struct ChartCommonAttr;
struct ChartDonutAttr;

// The children of the bar and donut forms, as the chart dialog's pages
// build them (the meter's are in meterdial.h).
namespace ChartShapes {

// The bar's rotation for its direction code (5 up 0, 6 down 180, 3 left
// 270, 4 right 90 degrees); -1 for another code.
int barRotation(int directionCode);

// A new bar chart: the frame "mFramRect" (0, 0, 100, 100) and the half bar
// "mShowRect" below its middle, turned for the bar's direction and placed
// with its top-left at the origin.
ChartItem* buildBarItem(const ChartCommonAttr& bar);

// A new donut: "mDonut" on (0, 0, 60, 60), a ring or an arc in the line
// colour with the record's alpha, its pen as wide as the compiled width
// (index + 1). The arc takes its angles in whole degrees.
ChartItem* buildDonutItem(const ChartDonutAttr& donut);

// Places an item with its top-left at the origin, at the given size.
void fitItem(ChartItem* chart, double width, double height);

} // namespace ChartShapes
