#pragma once

class QComboBox;

// The fill pattern list of the property dialogs: the entry's index is the
// pattern code that the shapes take (0 no fill, 1 solid, 2..12 gradients).
namespace FillPatterns {

// Clears the combo box, appends the 13 entries with their icons in the
// interface language and selects the solid entry.
void fillCombo(QComboBox* combo, bool english);

} // namespace FillPatterns
