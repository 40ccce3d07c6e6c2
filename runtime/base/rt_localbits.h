#pragma once
/* Bits of the panel's own memory as bit addresses name them: the area letter
 * '_' names bit offset & 15 of the LW word offset >> 4 (the designer's
 * LW_Bit n.bb compiles as n * 16 + bb), every other letter the LB bit at the
 * offset. Every reader and writer of a local bit address goes through here,
 * so that the two forms of one memory always agree. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 for the letters of the panel's bit areas: 'B' (LB) and '_' (LW_Bit). */
int rt_is_local_bit_area(uint8_t area);
/* Bits the area holds: 16 in each LW word for '_', the LB bits otherwise. */
int64_t rt_local_bits_in(uint8_t area);
/* The bit at the offset; -1 outside the area. */
int rt_local_bit(uint8_t area, int64_t offset);
/* Sets the bit to value & 1; 0 outside the area. */
int rt_set_local_bit(uint8_t area, int64_t offset, int value);
/* Copies a run of n bits, as memmove does where the runs overlap; nothing
 * when either run leaves its area. */
void rt_copy_local_bits(uint8_t to_area, int64_t to, uint8_t from_area, int64_t from, int64_t n);

#ifdef __cplusplus
}
#endif
