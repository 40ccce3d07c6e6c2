// The six exports, shared by addrlib.so and Common.so; each library links its
// own lookupModel().

#include "addrlib_api.h"
#include "addrmodel.h"
#include "modellookup.h"

#define PW_ADDR_EXPORT extern "C" __attribute__((visibility("default")))

PW_ADDR_EXPORT bool addrStringToInt(PlcAddrKey key, AddrTextRec rec, AddrIntRec* out)
{
    const auto spec = lookupModel(key);
    return spec && AddrModel(*spec).addrStringToInt(rec, out);
}

PW_ADDR_EXPORT int checkStrAddr(PlcAddrKey key, int kind, AddrTextRec* out)
{
    beforeCheckStrAddr(key);
    const auto spec = lookupModel(key);
    if (!spec)
        return AddrNotServed;
    return AddrModel(*spec).checkStrAddr(key.text, kind, out);
}

PW_ADDR_EXPORT int checkAddrCorrect(PlcAddrKey key, AddrTextRec rec, int kind)
{
    const auto spec = lookupModel(key);
    if (!spec)
        return AddrNotServed;
    return AddrModel(*spec).checkAddrCorrect(rec, kind);
}

PW_ADDR_EXPORT int addrsMutilCopy(
    PlcAddrKey key, AddrTextRec rec, std::vector<AddrTextRec>* out, int step, int copies)
{
    const auto spec = lookupModel(key);
    if (!spec)
        return AddrNotServed;
    return AddrModel(*spec).addrsMutilCopy(rec, out, step, copies);
}

PW_ADDR_EXPORT bool sortOutAddrList(PlcAddrKey key, std::vector<AddrIntRec> list,
    std::vector<AddrIntRec>* blocks, int maxLen, bool perAddress)
{
    const auto spec = lookupModel(key);
    return spec && AddrModel(*spec).sortOutAddrList(std::move(list), blocks, maxLen, perAddress);
}

PW_ADDR_EXPORT bool getConVertNameFromReg(PlcAddrKey key, AddrTextRec rec, char* letter)
{
    const auto spec = lookupModel(key);
    return spec && AddrModel(*spec).areaLetterOf(fieldText(rec.areaName), letter);
}

// Exported for completeness of the library's face; nothing creates one.
class __attribute__((visibility("default"))) QCommon
{
public:
    QCommon();
};

QCommon::QCommon() = default;
