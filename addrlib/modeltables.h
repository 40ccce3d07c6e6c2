#pragma once

#include "addrmodel.h"

// The grammar tables of the models that addrlib serves, one source each.
const ModelSpec& lx3vModelSpec(); // ZOVAV / Zovav_LX3V
const ModelSpec& lx5vModelSpec(); // ZOVAV / Zovav_LX5V
const ModelSpec& h3uModelSpec(); // INOVANCE / H3U_Series
const ModelSpec& h2uModelSpec(); // INOVANCE / H2U_Series
const ModelSpec& h5uModelSpec(); // INOVANCE / H5U_Series
const ModelSpec& lp1lp2ModelSpec(); // KEWEI / LP1_LP2_HM
const ModelSpec& ysModelSpec(); // YUANXIN / YS
const ModelSpec& rpc2000ModelSpec(); // RUNPOWER / RPC2000_MODBUS_RTU
const ModelSpec& rpc2000nModelSpec(); // RUNPOWER / RPC2000_N_MODBUS_RTU
const ModelSpec& qjModelSpec(); // QingJun / QJ-PLC-S1
const ModelSpec& xdModelSpec(); // XINJIE / Xinjie_XD

// Area builders the tables share.
namespace specs {

// A bit area read in blocks of up to `words` 16-bit words.
inline AreaSpec bitArea(
    const char* name, char letter, int radix, int64_t lowest, int64_t end, int64_t offsetBase = 0)
{
    AreaSpec area = plainArea(name, letter, true, radix, lowest, end, offsetBase);
    area.unitSize = 16;
    return area;
}

// A word area read in blocks of up to the caller's limit.
inline AreaSpec wordArea(
    const char* name, char letter, int radix, int64_t lowest, int64_t end, int64_t offsetBase = 0)
{
    return plainArea(name, letter, false, radix, lowest, end, offsetBase);
}

inline AreaSpec fixedBlocks(AreaSpec area, int maxUnits)
{
    area.blockMax = BlockMax::Fixed;
    area.blockFixed = maxUnits;
    return area;
}

inline AreaSpec singleOnRequest(AreaSpec area)
{
    area.perAddressSingle = true;
    return area;
}

// A double-word area whose requests count words and whose blocks are merged
// in pairs: even counts halved on the way in, block lengths doubled out.
inline AreaSpec pairedArea(AreaSpec area, BlockMax max, BlockIn in = BlockIn::HalveEven)
{
    area.blockMax = max;
    area.blockIn = in;
    area.blockOut = BlockOut::DoubleCount;
    return area;
}

inline AreaSpec listedAsDword(AreaSpec area)
{
    area.dword = true;
    return area;
}

// A byte.bit area: eight bits to the byte, read in 16-bit words. Copies read
// an empty byte as 0.
inline AreaSpec byteBitArea(const char* name, char letter, int64_t maxByte, int64_t end)
{
    AreaSpec area = singleOnRequest(twoPartArea(name, letter, 8, 7, end, 0));
    area.twoPart.wordMax = maxByte;
    area.twoPart.lenientCopies = true;
    area.unitSize = 16;
    return area;
}

// The two RUNPOWER models: blocks up to 256, kinds 1 and 2 only, whole
// texts searched for the names of the asked kind, an empty list still
// empties the blocks vector, and blanks read as 0.
inline ModelSpec runpowerModel()
{
    ModelSpec spec;
    spec.blankReadsZero = true;
    spec.limitCap = 256;
    spec.wholeListForAllKinds = false;
    spec.searchOnlyAskedKind = true;
    spec.emptyListClearsBlocks = true;
    return spec;
}

} // namespace specs
