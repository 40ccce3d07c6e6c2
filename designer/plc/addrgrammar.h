#pragma once

#include <addrlib_api.h>

#include <QByteArray>
#include <QMultiMap>
#include <QString>

#include <cstddef>
#include <cstdint>

class AddrInfo;
struct AddressContext;
struct LinkPort;
struct ProtocolInfo;

// The internal register areas of the panel and their text forms. Area names
// match without regard to case; an LW number is hexadecimal while the
// project's LW number base setting is on.
enum class InternalArea { None, LB, LW, RWI, LWBit };

struct InternalAddress
{
    InternalArea area = InternalArea::None;
    QString number; // the text after the area name, as entered
};

// The internal form of a whole address text, or area None.
InternalAddress parseInternalAddress(const QString& text, bool lwHex);
// "LB", "LW", "RWI", "LW_Bit"; empty for None.
QString internalAreaName(InternalArea area);

// The one place that decides the LW number base. An internal area name is
// LW without regard to case: an old project may hold "lw" as typed, and it
// is advanced, checked, converted and compiled as LW.
bool isLwAreaName(const QString& area);
// The base of the number of an internal address of `area`: 16 for LW while
// the project's LW number base is hexadecimal, 10 for every other case.
int internalNumberBase(const QString& area, bool lwHex);

// The number after "LW_Bit": a word number (digits, may be empty), ".", a
// two-digit bit number 00 to 15.
bool isBitNumberText(const QString& text);

// An address as the compile files carry it: 36 bytes, little-endian.
#pragma pack(push, 1)
struct CompiledAddr
{
    uint8_t nSource = 0; // 0 internal; 1 or 2 PLC
    char cArea = 0; // 'B' LB, '_' LW_Bit, 'W' LW, 'Z' RWI; PLC: the library's letter
    uint8_t nStation = 0;
    uint8_t reserved1[2] = {};
    uint8_t nOption = 0;
    uint8_t reserved2[2] = {};
    int32_t nAddrValue = 0;
    uint8_t reserved3[24] = {};

    // The 36 bytes in file order.
    QByteArray toBytes() const;
};
#pragma pack(pop)
static_assert(sizeof(CompiledAddr) == 36, "a compiled address is 36 bytes");
static_assert(offsetof(CompiledAddr, cArea) == 1);
static_assert(offsetof(CompiledAddr, nStation) == 2);
static_assert(offsetof(CompiledAddr, nOption) == 5);
static_assert(offsetof(CompiledAddr, nAddrValue) == 8);

// Who asks for a compiled address: controls pass {1, _, -1, _, 8}, data
// collection nUser 2 and nUseKind 16, alarms 3 and 9, recipes 5 and 12,
// screens and scripts nUser 4, the start screen and screen saver nUser 6.
struct AddrCompileUse
{
    int32_t nUser = 1;
    int32_t nParam2 = 0;
    int32_t nParam3 = -1;
    int32_t nParam4 = 0;
    int32_t nUseKind = 8;
};

// The PLC addresses of a compiled screen, per connection name; the compiler
// sorts each connection's entries into read blocks.
using CompiledPlcAddrs = QMultiMap<QString, AddrIntRec>;

// The protocol of a PLC address's connection: the first protocol of the
// project, ports in order, whose name equals the connection without regard
// to case. The protocol number counts every protocol from 1 in that order.
bool findConnectionProtocol(const AddressContext& context, const AddrInfo& address,
    ProtocolInfo* protocol = nullptr, LinkPort* port = nullptr, int* protocolNumber = nullptr);

// Compiles one address into `out`. An internal address always compiles:
// its text picks the area letter within the field's kind and its number
// field the value (0 when it does not parse). A PLC address gets nSource 1
// or 2 from its port (written back into `address`) and, unless the use is
// one the panel does not poll, an entry in `plcAddrs`. False when its
// connection names no protocol of the project: `out` is then all zero and
// the caller reports the address.
bool addrTextToInternal(const AddressContext& context, AddrInfo& address, CompiledAddr& out,
    const AddrCompileUse& use, CompiledPlcAddrs* plcAddrs);
