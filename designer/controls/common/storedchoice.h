#pragma once

class QComboBox;

// A list entry chosen by a number that a record stores. A stored number the
// list lacks leaves the list without a selection; OK then keeps that number
// instead of storing -1, unless the user picked an entry.
namespace StoredChoice {

// Selects entry `index` and remembers it as the stored number.
void select(QComboBox* box, int index);
// The entry picked, or the remembered number while none is.
int index(const QComboBox* box);

} // namespace StoredChoice
