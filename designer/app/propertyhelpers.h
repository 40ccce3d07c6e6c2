#pragma once

#include <QString>

class ProjectSettings;
class QColor;
class QComboBox;

// Helpers that the property dialogs of every control share: the fill pattern
// list, the font size list and the colour text.
namespace PropertyHelpers {

// Fills a combo with the thirteen fill patterns in the interface language;
// the position is the pattern number. Selects position 1 (solid).
void fillPatternCombo(QComboBox* combo);
// Fills an empty combo with the font sizes 5 to 256 and picks the default
// for the project's panel size; false for a null combo.
bool fillFontSizeCombo(QComboBox* combo, const ProjectSettings* settings);
// "r+g+b" in decimal, without alpha.
QString colorToText(const QColor& color);
// The colour of an "r+g+b" text; opaque black for fewer than three parts.
QColor colorFromText(const QString& text);

} // namespace PropertyHelpers
