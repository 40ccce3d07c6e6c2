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
