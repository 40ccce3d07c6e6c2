#pragma once

#include <QString>

class QComboBox;

// Small pieces the trend family's pages share.
namespace TrendPageTools {

// A number with four decimals and its trailing zeros (and a bare point)
// removed: 1000.0 -> "1000", 0.5 -> "0.5".
QString fourDecimals(double value);
// The same removal on a text of the data type checks.
QString trimZeros(QString text);

// The five line styles: entry e stands for line style e + 1.
void fillLineStyles(QComboBox* box);
// The label font sizes "12", "16", "24", "48".
void fillFontSizes(QComboBox* box);
// Selects the entry whose text is `size`; a size not in the list snaps to
// the family's sizes (the largest not above it, else the smallest).
void selectFontSize(QComboBox* box, int size);
// The selected entry as a size; 0 when none is selected.
qint16 fontSize(const QComboBox* box);

} // namespace TrendPageTools
