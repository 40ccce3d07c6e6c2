#pragma once

#include <QVector>

struct AddrUseRecord;
class ZudDrawScene;

namespace AddressRadix {

// Rewrites the internal word addresses of every control in hexadecimal or
// decimal: every scene (custom keyboards too) and every control, those
// inside groups included. Returns the number of controls visited.
int convertAll(const QVector<ZudDrawScene*>& scenes, bool toHex);

// The same for the addresses of a use record (the system settings' record of
// the address-use list), each once. Returns the number of addresses.
int convertUses(const AddrUseRecord& uses, bool toHex);

} // namespace AddressRadix
