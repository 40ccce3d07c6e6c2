#pragma once

#include <QColor>

class QPushButton;
class QWidget;

// The colour buttons of the control dialogs: a push button without text
// whose background shows a colour, and the colour choice a click runs. A
// dialog keeps its own buttons; these calls show, read and choose.
namespace ColourSwatch {

// Shows `colour` (made opaque) on the button.
void show(QPushButton* swatch, const QColor& colour);
// The colour the button shows; opaque black for none.
QColor colour(const QPushButton* swatch);
// Lets the user choose a colour, starting from the button's; a colour taken
// is shown on the button and answered in `chosen`. False when none was taken.
bool choose(QPushButton* swatch, QWidget* parent, QColor* chosen = nullptr);
// The same choice starting from a colour, for a caller without a button.
bool chooseColour(QWidget* parent, const QColor& initial, QColor* chosen);

} // namespace ColourSwatch
