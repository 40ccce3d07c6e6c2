/*
 * Sums the uses over a record list; empty gives 0.
 */
#include "plc/addressuse.h"

int addrUseCount(const AddrUseList& list)
{
    int n = 0;
    for (const AddrUseRecord& r : list)
        n += int(r.vUses.size());
    return n;
}
