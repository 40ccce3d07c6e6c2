#pragma once

#include "addrlib_api.h"

#include <cstdint>
#include <vector>

// A record of thirteen 32-bit fields whose first five are those of
// AddrIntRec: tag and area index, count, value, offset and the merge value.
struct WideRec
{
    uint16_t tag;
    uint16_t areaIndex;
    int32_t count;
    int32_t value;
    int32_t offset;
    int32_t extra;
    int32_t more[8];
};
static_assert(sizeof(WideRec) == 52, "WideRec is a 52-byte record");

// Sorting and merging of numeric addresses into read blocks, shared by every
// grammar.
namespace addrBlockUtil {

// Sorts the list in place by offset, ascending, and returns a copy of it.
// Records of equal offset end up in exactly the order that the exchange sort
// (for each i, for each j after i, swap when offset[i] > offset[j]) leaves,
// because the first of them opens the block; the work is O(n log n).
std::vector<AddrIntRec> sortAddrIntRecs(std::vector<AddrIntRec>& list);

// Merges a list sorted by offset into read blocks of at most maxUnits units
// of unitSize address numbers each. maxUnits or unitSize below 1 gives the
// list back unmerged. Records with a count below 1 are skipped. A record
// whose extra is 6 or less never joins an existing block. The caller bounds
// the counts: a record is split into count / (maxUnits * unitSize) blocks.
std::vector<AddrIntRec> mergeAddrBlocks(
    const std::vector<AddrIntRec>& list, int maxUnits, int unitSize, bool adjustCounts);

// The same on 52-byte records, with three differences in the merge: a block
// opened with n address numbers is n / unitSize + 1 units long when the unit
// is not 1 (one unit more than the quotient, also when it divides n), a split
// piece likewise maxUnits + 1; a record that fits is never dropped; and a
// block keeps the larger merge value.
std::vector<WideRec> sortWideRecs(std::vector<WideRec>& list);
std::vector<WideRec> mergeWideRecs(
    const std::vector<WideRec>& list, int maxUnits, int unitSize, bool adjustCounts);

// Byte checks over bytes[start..] (a negative start counts as 0): the
// exclusive-or (0..255); the two's complement of the sum's low byte as
// 1..256 (256 for a zero low byte and an empty range); the sum. The CRC-16 of
// Modbus over all bytes (0xFFFF for none).
int xorChecksum(const std::vector<uint8_t>& bytes, int start);
int complementChecksum(const std::vector<uint8_t>& bytes, int start);
int sumChecksum(const std::vector<uint8_t>& bytes, int start);
uint16_t crc16Checksum(const std::vector<uint8_t>& bytes);

} // namespace addrBlockUtil
