/* Bits of the panel's own memory by area letter and offset. */
#include "rt_localbits.h"
#include "rt_bytes.h"
#include "rt_globals.h"

int rt_is_local_bit_area(uint8_t area)
{
    return area == 'B' || area == '_';
}

int64_t rt_local_bits_in(uint8_t area)
{
    return area == '_' ? (int64_t)RT_LOCAL_WORDS * 16 : RT_LOCAL_BITS;
}

int rt_local_bit(uint8_t area, int64_t offset)
{
    if (!rt_span_fits(offset, 1, rt_local_bits_in(area)))
        return -1;
    /* Offset 35 is bit 3 of word 2: 35 >> 4 is 2 and 35 & 15 is 3. */
    if (area == '_')
        return LocalWord[offset >> 4] >> (offset & 15) & 1;
    return LocalBit[offset] & 1;
}

int rt_set_local_bit(uint8_t area, int64_t offset, int value)
{
    if (!rt_span_fits(offset, 1, rt_local_bits_in(area)))
        return 0;
    if (area == '_') {
        /* Only the addressed bit changes; the word's other 15 keep their values. */
        uint16_t mask = (uint16_t)(1u << (offset & 15));
        uint16_t* w = &LocalWord[offset >> 4];
        *w = (uint16_t)(value & 1 ? *w | mask : *w & ~mask);
    } else {
        LocalBit[offset] = (uint8_t)(value & 1);
    }
    return 1;
}

void rt_copy_local_bits(uint8_t to_area, int64_t to, uint8_t from_area, int64_t from, int64_t n)
{
    /* Both runs are checked before the first write, so the loops can ignore the results of the bit
       calls. */
    if (!rt_span_fits(from, n, rt_local_bits_in(from_area))
        || !rt_span_fits(to, n, rt_local_bits_in(to_area)))
        return;
    /* backwards when the target starts inside the source run of one memory */
    int same = (to_area == '_') == (from_area == '_');
    /* Every letter but '_' means LB, so two different letters can still share one memory. Copying
       bits 0 to 2 onto 1 to 3 upwards would overwrite bit 1 before it is read; downwards, bit 2
       moves first. */
    if (same && to > from) {
        for (int64_t k = n; k-- > 0;)
            rt_set_local_bit(to_area, to + k, rt_local_bit(from_area, from + k));
        return;
    }
    for (int64_t k = 0; k < n; ++k)
        rt_set_local_bit(to_area, to + k, rt_local_bit(from_area, from + k));
}
