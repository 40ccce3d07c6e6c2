#pragma once

#include <addrlib_api.h>

#include <QString>

class AddrInfo;
struct ProtocolInfo;

// One address library of the program folder, bound once for the run: the
// suite's own "addrlib.so" for the maker key "ZOVAV", "Common.so" for every
// other maker. A library is loaded only from the program folder by its
// absolute path, never through the library search path or the current
// folder. Thread-safe; the checks run in worker threads too.
class AddrLibrary
{
public:
    // The file name that serves a maker key (exact, case-sensitive).
    static const char* fileNameForMaker(const QString& maker);
    // The bound library serving a maker key; null when its file is missing
    // or lacks an export (the reason is in lastError()).
    static const AddrLibrary* forMaker(const QString& maker);
    static QString lastError(const QString& maker);

#define PW_ADDRLIB_MEMBER(name, type) type name = nullptr;
    PW_ADDRLIB_EXPORTS(PW_ADDRLIB_MEMBER)
#undef PW_ADDRLIB_MEMBER

    // Test hook: forgets the bound libraries so that the next call binds
    // again from the (possibly changed) program folder. The libraries stay
    // mapped.
    static void resetForTests();
};

// The key of a protocol for the library calls; texts in GB2312.
PlcAddrKey plcAddrKey(const ProtocolInfo& protocol, const QString& text = QString());

// Writes a text into a 32-byte field of an AddrTextRec. False, with the
// field left empty, when the text needs more than 31 bytes.
bool fillAddrField(char (&field)[32], const QString& text);

// The register offset of an address within its area (the area named by
// entry `areaIndex` of the protocol's area list): 0 for a negative index,
// -2 when the library is not available, -1 when it refuses the address.
qint32 addrTextToOffset(const AddrInfo& address, const ProtocolInfo& protocol, int areaIndex);

// The one-byte letter of that area; 0 for a negative index, a missing
// library or an area the library does not know.
char addrAreaLetter(const AddrInfo& address, const ProtocolInfo& protocol, int areaIndex);
