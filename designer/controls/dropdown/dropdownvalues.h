#pragma once

#include <QString>

// What the drop-down dialog accepts as an entry's value and display text.
namespace DropDownValues {

// A value of the data type (0 u16 .. 6 float), written plainly: no
// leading zeros, no "+", at most four decimals for the float. Empty and
// a lone tab mean "no value" and pass. The panel keeps values as 32-bit
// floats, so an integer the float cannot hold exactly is refused, and a
// float value must survive the float to its fourth decimal.
bool accepts(int dataType, const QString& text);

// The panel shows 15 bytes of a display text in its code page.
constexpr int kMaxTextBytes = 15;
bool textFits(const QString& text);

} // namespace DropDownValues
