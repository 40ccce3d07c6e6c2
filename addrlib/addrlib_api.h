#pragma once

// The face of the address libraries addrlib.so and Common.so: the records
// that cross the boundary and the six exports. Both libraries and the
// designer are built with the same compiler and standard library, so the
// standard-library strings and vectors below cross the boundary as they are;
// the elements a library puts into a caller's vector belong to the caller.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Maker key, model key and (for checkStrAddr only) a whole address text.
struct PlcAddrKey
{
    std::string brand;
    std::string model;
    std::string text;
};

// An address in text form: 80 bytes, copied as raw bytes.
struct AddrTextRec
{
    int32_t tag; // low 16 bits travel into AddrIntRec::tag, never interpreted
    int32_t count; // consecutive units the address covers, 1 for one address
    int32_t value; // the caller's (the station number), carried through
    char areaName[32]; // at most 31 characters and a NUL
    char numberText[32]; // at most 31 characters and a NUL
    int32_t extra; // carried into AddrIntRec::extra
};

// An address in numeric form, or a read block: 20 bytes.
struct AddrIntRec
{
    uint16_t tag;
    uint16_t areaIndex; // position of the area in the model's area list
    int32_t count; // units covered; for a read block its length in units
    int32_t value;
    int32_t offset; // numeric address of the first unit within the area
    int32_t extra; // a read block carries the smallest extra of its addresses
};

static_assert(sizeof(AddrTextRec) == 80, "AddrTextRec is an 80-byte record");
static_assert(offsetof(AddrTextRec, tag) == 0);
static_assert(offsetof(AddrTextRec, count) == 4);
static_assert(offsetof(AddrTextRec, value) == 8);
static_assert(offsetof(AddrTextRec, areaName) == 12);
static_assert(offsetof(AddrTextRec, numberText) == 44);
static_assert(offsetof(AddrTextRec, extra) == 76);
static_assert(sizeof(AddrIntRec) == 20, "AddrIntRec is a 20-byte record");
static_assert(offsetof(AddrIntRec, tag) == 0);
static_assert(offsetof(AddrIntRec, areaIndex) == 2);
static_assert(offsetof(AddrIntRec, count) == 4);
static_assert(offsetof(AddrIntRec, value) == 8);
static_assert(offsetof(AddrIntRec, offset) == 12);
static_assert(offsetof(AddrIntRec, extra) == 16);

// Result codes of checkStrAddr, checkAddrCorrect and addrsMutilCopy.
enum AddrCheckCode : int {
    AddrAccepted = 1,
    AddrBitAreaOtherKind = 2, // a bit area asked for as another kind
    AddrWordAreaOtherKind = 3, // a word area asked for as another kind
    AddrNotTwoPart = 4, // a word.bit number that does not split in two
    AddrNoArea = 6, // no area name found / unknown area
    AddrBadNumber = 7, // number missing, malformed, too long or out of range
    AddrNotServed = 8, // maker or model not served by the library
};

// Kinds a caller asks for.
enum AddrKind : int { AddrKindBit = 1, AddrKindWord = 2 };

// The exports, resolved by these plain names from the loaded library.
using AddrStringToIntFn = bool (*)(PlcAddrKey key, AddrTextRec rec, AddrIntRec* out);
using CheckStrAddrFn = int (*)(PlcAddrKey key, int kind, AddrTextRec* out);
using CheckAddrCorrectFn = int (*)(PlcAddrKey key, AddrTextRec rec, int kind);
using AddrsMutilCopyFn
    = int (*)(PlcAddrKey key, AddrTextRec rec, std::vector<AddrTextRec>* out, int step, int copies);
using SortOutAddrListFn = bool (*)(PlcAddrKey key, std::vector<AddrIntRec> list,
    std::vector<AddrIntRec>* blocks, int maxLen, bool perAddress);
using GetConVertNameFromRegFn = bool (*)(PlcAddrKey key, AddrTextRec rec, char* letter);

#define PW_ADDRLIB_EXPORTS(X)                                                                      \
    X(addrStringToInt, AddrStringToIntFn)                                                          \
    X(checkStrAddr, CheckStrAddrFn)                                                                \
    X(checkAddrCorrect, CheckAddrCorrectFn)                                                        \
    X(addrsMutilCopy, AddrsMutilCopyFn)                                                            \
    X(sortOutAddrList, SortOutAddrListFn)                                                          \
    X(getConVertNameFromReg, GetConVertNameFromRegFn)

// File names in the program folder.
inline constexpr const char* kAddrLibFile = "addrlib.so";
inline constexpr const char* kCommonAddrLibFile = "Common.so";
