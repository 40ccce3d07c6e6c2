#pragma once

#include <QString>

class QComboBox;

// A list entry chosen by a number that a record stores. A stored number the
// list lacks leaves the list without a selection; OK then keeps that number
// instead of storing -1, unless the user picked an entry.
namespace StoredChoice {

// Selects entry `index` and remembers it as the stored number.
void select(QComboBox* box, int index);
// The entry picked, or the remembered number while none is.
int index(const QComboBox* box);
// The name a record keeps beside the number `storedIndex`: its stored name
// while that entry is still the one picked (a name may be the other
// interface language's), else the picked entry's text.
QString text(const QComboBox* box, int storedIndex, const QString& storedText);

} // namespace StoredChoice
