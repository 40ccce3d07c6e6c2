#pragma once
/* The interface between the runtime and a protocol library: the one export
 * DllFun, the seven-area callback and the fixed offsets of the port link
 * record. Shared by the runtime and our own libraries. */
#include <stdint.h>

#define RT_FRAME_AREA 4096
#define RT_PORTLINK_SIZE 1216

/* PortLink offsets. Fields not listed here belong to the library. */
enum {
    PL_AREA = 0,
    PL_STATION = 1,
    PL_ADDRESS = 4, /* i32 */
    PL_COUNT = 8, /* u16 */
    PL_CLEARED = 10,
    PL_WRITING = 11,
    PL_READING = 12,
    PL_KIND = 13,
    PL_FRAME_LEN = 14, /* u16[100] */
    PL_FRAME_OFF = 214, /* u16[100] */
    PL_REPLY_LEN = 516, /* u16[100]: [0] frames, [k] reply length of step k-1 */
    PL_LIB_SCRATCH = 716, /* 716..1117 free for the library */
    PL_FAILED = 1118,
    PL_BLOCK_TAKEN = 1119,
    PL_NEXT_BLOCK = 1120, /* u16 */
    PL_INDEX_CLEARED = 1122,
    PL_RECEIVED = 1124, /* u16 */
    PL_RESTART = 1126,
    PL_STEP = 1127,
    PL_COMPLETE = 1128,
    PL_TIMEOUT = 1130, /* u16 */
    PL_RETRY = 1132,
    PL_VALUE = 1136, /* double */
    PL_ACCEPTED = 1144,
    PL_DATA = 1145, /* 64 bytes */
    PL_CONNECT = 1209,
    /* set by the library to the slave's refusal code when the slave answered
     * the request with a refusal (an answer, not a damaged reply); the
     * runtime clears it before each decoding */
    PL_REFUSED = 1210,
    /* a bit read of one bit alone: the runtime sets 1 before the encoding
     * when it wants the bit at the address by itself (a unit of bits the
     * slave refused as a whole); a library that can ask for it sets 2, and
     * its reply then holds that bit at bit 0 of byte 0. Left at 1, the read
     * is one of whole units as ever. */
    PL_ONE_BIT = 1211,
};

/* Request kinds (PL_KIND). */
enum {
    RK_READ = 0,
    RK_WRITE = 1,
    RK_DECODE = 2,
    RK_CLOCK_WRITE = 3,
    RK_CLOCK_READ = 4,
    RK_RECIPE_WRITE = 5,
    RK_RECIPE_READ = 6,
    RK_CONNECT = 7,
    RK_BIT_ALARMS = 10,
    RK_CURVES = 11,
    RK_ANALOG_ALARMS = 12,
    RK_STATUS = 13,
};

/* Sizes of the three memory areas handed to a library. */
#define RT_AREA_BITS 4096
#define RT_AREA_WORDS 4096
#define RT_AREA_RWI 8192

/* What a master on a slave port may reach: the registers below the
 * retained and system registers (LW/LB 3900 on hold the panel's own state,
 * passwords and link settings). */
#define RT_SLAVE_BIT_END 3900
#define RT_SLAVE_WORD_END 3900

/* The callback fills the seven pointers: request frame area, PortLink,
 * reply buffer, recipe transfer record, LocalBit, LocalWord, RWIWord. */
typedef void (*PortAreasCallback)(uint8_t** frames, uint8_t** link, uint8_t** reply,
    uint8_t** recipe, uint8_t** bits, uint16_t** words, uint16_t** rwi);

/* The export of every protocol library. */
typedef void (*DllFunType)(PortAreasCallback callback);

static inline uint16_t pl_u16(const uint8_t* l, int off)
{
    return (uint16_t)(l[off] | l[off + 1] << 8);
}
static inline void pl_set_u16(uint8_t* l, int off, uint16_t v)
{
    l[off] = (uint8_t)v;
    l[off + 1] = (uint8_t)(v >> 8);
}
static inline int32_t pl_i32(const uint8_t* l, int off)
{
    return (int32_t)((uint32_t)l[off] | (uint32_t)l[off + 1] << 8 | (uint32_t)l[off + 2] << 16
        | (uint32_t)l[off + 3] << 24);
}
