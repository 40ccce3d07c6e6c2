/*
 * Translates a Unicode code point to its GB2312 code by bisecting the sorted table down to a span
 * of at most 129 entries and scanning one half of it.
 */
#include "rt_gb2312.h"

uint16_t UnicodeToGb2312(int low, uint16_t code_point, int high)
{
    if (low < 0)
        low = 0;
    if (high > Gb2312TableSize - 1)
        high = Gb2312TableSize - 1;
    /* halve the range while it is long, then walk from its middle */
    while (high - low >= 129) {
        int mid = low + (high - low) / 2;
        if (Gb2312Table[mid][0] == code_point)
            return Gb2312Table[mid][1];
        /* Keeping mid as a bound still shrinks the range, because mid lies strictly inside it
           here. */
        if (Gb2312Table[mid][0] < code_point)
            low = mid;
        else
            high = mid;
    }
    int mid = low + (high - low) / 2;
    if (Gb2312Table[mid][0] <= code_point) {
        for (int i = mid; i <= high; ++i)
            if (Gb2312Table[i][0] == code_point)
                return Gb2312Table[i][1];
    } else {
        for (int i = mid; i >= low; --i)
            if (Gb2312Table[i][0] == code_point)
                return Gb2312Table[i][1];
    }
    return 0;
}
