#pragma once

#include <QString>

class QWidget;

// The two checks the trend chart and X-Y curve dialogs run on OK, for a
// channel's pen (index from 0) or for the display axes (index -1).
namespace TrendChecks {

// Whether `text` (a value formatted with four decimals) suits the trend
// data type: its integer range, or for the float type four decimals and an
// integer part within 32 bits. Trailing zeros are removed first except for
// the float type. False for a data type outside 0..6.
bool valueTextFits(const QString& text, int dataType);

// The values valueTextFits takes for a trend data type (0..6): its lowest,
// its highest and its decimals; a data type outside 0..6 takes those of 0.
struct ValueLimits
{
    double low;
    double high;
    int decimals;
};
ValueLimits valueLimits(int dataType);

// The message box of both checks.
QString minMaxMessage(int index);
QString valueMessage(int which, int index);

// False after its message when minimum > maximum (equal and NaN pass).
bool checkMinMax(QWidget* parent, double minimum, double maximum, int index);
// `which`: 0 minimum, 1 maximum. False after its message when the text does
// not suit the data type.
bool checkValueText(QWidget* parent, const QString& text, int dataType, int which, int index);

} // namespace TrendChecks
