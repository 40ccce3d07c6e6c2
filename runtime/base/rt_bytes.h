#pragma once
/* Little-endian fields of the documented records, read and written byte by
 * byte so that no field needs to be aligned. */
#include <stdint.h>
#include <string.h>

/* 1 when n items from index at lie inside an area of size items. Indices
 * and counts come from records: the check forms no sum that can overflow. */
static inline int rt_span_fits(int64_t at, int64_t n, int64_t size)
{
    return at >= 0 && n >= 0 && n <= size && at <= size - n;
}

static inline uint16_t rt_u16(const uint8_t* p, int off)
{
    return (uint16_t)(p[off] | p[off + 1] << 8);
}
static inline int16_t rt_i16(const uint8_t* p, int off)
{
    return (int16_t)rt_u16(p, off);
}
static inline uint32_t rt_u32(const uint8_t* p, int off)
{
    return (uint32_t)p[off] | (uint32_t)p[off + 1] << 8 | (uint32_t)p[off + 2] << 16
        | (uint32_t)p[off + 3] << 24;
}
static inline int32_t rt_i32(const uint8_t* p, int off)
{
    return (int32_t)rt_u32(p, off);
}
static inline double rt_f64(const uint8_t* p, int off)
{
    double d;
    memcpy(&d, p + off, sizeof d); /* the records hold IEEE doubles, little-endian like the host */
    return d;
}
static inline void rt_set_u16(uint8_t* p, int off, uint16_t v)
{
    p[off] = (uint8_t)v;
    p[off + 1] = (uint8_t)(v >> 8);
}
static inline void rt_set_u32(uint8_t* p, int off, uint32_t v)
{
    p[off] = (uint8_t)v;
    p[off + 1] = (uint8_t)(v >> 8);
    p[off + 2] = (uint8_t)(v >> 16);
    p[off + 3] = (uint8_t)(v >> 24);
}
static inline void rt_set_f64(uint8_t* p, int off, double v)
{
    memcpy(p + off, &v, sizeof v);
}
