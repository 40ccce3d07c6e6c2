#pragma once

#include <addrlib_api.h>

#include <QVector>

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

// How many of the `count` addresses that lie 1..count steps after an
// address exist: an internal register up to the panel model's highest
// number (an LW_Bit address by its word), a PLC address as far as its area
// reaches in the address library. The lists above repeat the last address
// past that point. An address that is itself out of its area, or that
// cannot be looked at (no protocol, no library), counts as reaching all.
int multiCopyReach(const AddressContext& context, const AddrInfo& address, int step, int count);
// The place (1 for the first) of the first address of such a series that
// has none of its own: it repeats the one before it (the series reached the
// end of its area) or, where `address` itself passes the address checks of
// its kind (0 bit, 1 word), it does not (it lies past the panel's range).
// 0 when every address is its own.
int multiCopyFirstStop(const AddressContext& context, const AddrInfo& address,
    const QVector<AddrInfo>& series, int kind);
