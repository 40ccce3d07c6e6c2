#pragma once

#include "addrlib_api.h"

#include <vector>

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

} // namespace addrBlockUtil
