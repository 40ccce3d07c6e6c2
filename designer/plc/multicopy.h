#pragma once

#include <addrlib_api.h>

#include <QVector>
#include <functional>

class AddrInfo;
struct AddressContext;

// The numbers of the addresses that lie 1..count steps of `step` units after
// an address, each counted from the previous one: exactly `count` entries
// (an empty list for an LW_Bit number without one "."). Internal registers
// are advanced here, PLC addresses by the address library; a library that
// stops early repeats its last address.
QVector<AddrTextRec> multiCopyAddrTexts(
    const AddressContext& context, const AddrInfo& address, int step, int count);

// The same as whole addresses: the given address with each number.
QVector<AddrInfo> multiCopyAddrInfos(
    const AddressContext& context, AddrInfo address, int step, int count);

// Where a series of addresses advanced from `address` stops, the one rule
// that the multiple copy's OK, its output list, the alarm zones and the
// macro variables' batch ask: the place (1 for the first) of the first
// address that has none of its own. It repeats the one before it (the
// series reached the end of its area) or, where `address` itself is
// accepted, it is not (it lies past the panel's range). 0 when every
// address is its own, and for a PLC address that its library does not
// advance (no protocol, no library, refused): its copies keep it, and the
// compile names it.
using AddressAccepted = std::function<bool(const AddrInfo& address)>;
int multiCopyFirstStop(const AddressContext& context, const AddrInfo& address,
    const QVector<AddrInfo>& series, const AddressAccepted& accepted);
// The same with the address checks of a kind (0 bit, 1 word) accepting.
int multiCopyFirstStop(const AddressContext& context, const AddrInfo& address,
    const QVector<AddrInfo>& series, int kind);

// How many of the `count` addresses that lie 1..count steps after an
// address have their own (the series stops after them), with the checks
// of the address's own kind; all for a step of 0 or less.
int multiCopyReach(const AddressContext& context, const AddrInfo& address, int step, int count);
