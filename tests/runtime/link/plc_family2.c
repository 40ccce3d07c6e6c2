/* A small protocol library of family 2 for the tests: the panel loads it as
 * it loads every protocol library, and it carries the bytes the panel hands
 * it in frames a test peer can read back.
 *
 * Request: 0x68, 'R' or 'W', area, station, address (4 bytes, high first),
 * count (2), data length (2), data, 0x16. Answer: 0x68, data length (2),
 * data, 0x16. A write carries the recipe transfer record's values as they
 * stand; a read asks for one byte an address in area 'D' and two bytes a
 * unit elsewhere. */
#include "rt_plcdll.h"

#include <string.h>

#define EXPORT __attribute__((visibility("default")))

static void put16(uint8_t* p, int v)
{
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}

static void put32(uint8_t* p, int32_t v)
{
    put16(p, (int)((uint32_t)v >> 16));
    put16(p + 2, (int)(v & 0xFFFF));
}

/* Frame 0 of the request: header, data, end byte. */
static void set_frame(uint8_t* frames, uint8_t* link, char op, uint8_t area, uint8_t station,
    int32_t address, int count, const uint8_t* data, int len, int answer)
{
    uint8_t* f = frames;
    f[0] = 0x68;
    f[1] = (uint8_t)op;
    f[2] = area;
    f[3] = station;
    put32(f + 4, address);
    put16(f + 8, count);
    put16(f + 10, len);
    if (len > 0)
        memcpy(f + 12, data, (size_t)len);
    f[12 + len] = 0x16;
    pl_set_u16(link, PL_FRAME_LEN, (uint16_t)(13 + len));
    pl_set_u16(link, PL_FRAME_OFF, 0);
    pl_set_u16(link, PL_REPLY_LEN, 1);
    pl_set_u16(link, PL_REPLY_LEN + 2, (uint16_t)(4 + answer));
}

static void decode(uint8_t* link, uint8_t* reply)
{
    int received = pl_u16(link, PL_RECEIVED);
    link[PL_ACCEPTED] = 0;
    if (received < 4 || reply[0] != 0x68)
        return;
    int len = reply[1] << 8 | reply[2];
    if (received != 4 + len || reply[3 + len] != 0x16)
        return;
    memmove(reply, reply + 3, (size_t)len);
    link[PL_ACCEPTED] = 1;
}

EXPORT void DllFun(PortAreasCallback callback)
{
    uint8_t *frames = 0, *link = 0, *reply = 0, *recipe = 0, *bits = 0;
    uint16_t *words = 0, *rwi = 0;
    if (!callback)
        return;
    callback(&frames, &link, &reply, &recipe, &bits, &words, &rwi);
    if (!frames || !link || !reply)
        return;
    uint8_t kind = link[PL_KIND];
    if (kind == RK_DECODE) {
        decode(link, reply);
        return;
    }
    pl_set_u16(link, PL_REPLY_LEN, 0);
    uint8_t area = link[PL_AREA];
    int32_t address = pl_i32(link, PL_ADDRESS);
    int count = pl_u16(link, PL_COUNT);
    if (kind == RK_RECIPE_WRITE && recipe) {
        int w = recipe[0] << 8 | recipe[1];
        int32_t at = (int32_t)((uint32_t)recipe[5] << 24 | (uint32_t)recipe[6] << 16
            | (uint32_t)recipe[7] << 8 | recipe[8]);
        int len = recipe[3] == 'D' ? w : 2 * w;
        if (len > 1024)
            return;
        link[PL_STATION] = recipe[4];
        set_frame(frames, link, 'W', recipe[3], recipe[4], at, w, recipe + 9, len, 0);
    } else if (kind == RK_WRITE) {
        int len = 2 * (count < 1 ? 1 : count > 32 ? 32 : count);
        set_frame(
            frames, link, 'W', area, link[PL_STATION], address, count, link + PL_DATA, len, 0);
    } else if (kind == RK_READ || kind == RK_RECIPE_READ || kind == RK_CLOCK_READ || kind >= 10) {
        int len = area == 'D' ? count : 2 * count;
        if (len > 1024)
            return;
        set_frame(frames, link, 'R', area, link[PL_STATION], address, count, 0, 0, len);
    }
}
