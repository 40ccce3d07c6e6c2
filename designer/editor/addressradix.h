#pragma once

#include <QVector>

class ZudDrawScene;

namespace AddressRadix {

// Rewrites the internal word addresses of every control in hexadecimal or
// decimal: every scene (custom keyboards too) and every control, those
// inside groups included. Returns the number of controls visited.
int convertAll(const QVector<ZudDrawScene*>& scenes, bool toHex);

} // namespace AddressRadix
