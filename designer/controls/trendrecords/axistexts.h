#pragma once

#include <QColor>
#include <QString>

class QItemGroup;
class QSimpleTextItem;

// The division texts of the trend family's previews.
namespace AxisTexts {

// The text at division `index` (0..divisions) of an axis. Kinds 1, 2 and 4
// are numbers; kind 3 is a clock time on a horizontal axis (direction 0;
// then `min` is the format code, 0 hh:mm or 1 hh:mm:ss, and `max` the span
// in seconds) and a number on a vertical one; other kinds give no text.
// Direction 0 counts up from min, 1 down from max. A number is divided by
// 10^decimals (up to 3) and printed with that many decimals. totalDigits
// never changes a preview text.
QString axisLabelText(double min, double max, int divisions, int decimals, int totalDigits,
    int direction, int index, int kind);

// Sizes, places, colours and names a division text: under the anchor on a
// horizontal axis ("HTxt<index>"), left of it on a vertical one ("VTxt<index>").
QSimpleTextItem* placeAxisText(QSimpleTextItem* item, int index, double x, double y,
    const QString& text, int pixelSize, const QColor& colour, bool vertical);

// Lays every division text of the control out anew for the chart's frame as
// it is (after a resize, however it was made): under its division of the
// plot on a horizontal axis, left of it on a vertical one, whole, apart from
// its neighbours and within the frame, at the axis's pixel size
// (`xPixelSize`, `yPixelSize`) or smaller where the frame has no room.
void fitToTexts(QItemGroup* control, int xPixelSize, int yPixelSize);

// The pixel size the control's division texts of an axis show at, or
// `fallback` when the axis shows none.
int shownSize(const QItemGroup* control, bool vertical, int fallback);

} // namespace AxisTexts
