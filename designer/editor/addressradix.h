#pragma once

#include "plc/addressuse.h"

#include <QVector>

class ZudDrawScene;

namespace AddressRadix {

// Rewrites the internal word addresses in hexadecimal or decimal: every
// address of `uses` (the project's address-use list: the controls of the
// screens and windows, those inside groups included, and the system
// settings and macros), each once, and every address of the controls on
// custom keyboards. A control that shows its address in its text shows the
// new one. Returns the number of controls visited.
int convertAll(const QVector<ZudDrawScene*>& scenes, const AddrUseList& uses, bool toHex);

} // namespace AddressRadix
