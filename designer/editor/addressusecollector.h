#pragma once

#include "plc/addressuse.h"

class SystemParameters;
class ZudDrawScene;

// Builds the project-wide address-use list: one record per control that
// names addresses (controls inside groups and on custom keyboards included),
// screen by screen in scene-list order, then one record of the system
// settings when they name any address.
namespace AddressUseCollector {

AddrUseList collect(const QVector<ZudDrawScene*>& scenes, SystemParameters* system, bool english);

// The system record's uses only, in their fixed order.
AddrUseRecord systemRecord(
    const QVector<ZudDrawScene*>& scenes, SystemParameters* system, bool english);

} // namespace AddressUseCollector
