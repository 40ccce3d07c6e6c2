/* The write path of part actions: panel memory at once, port writes into the
 * port's queue, momentary bits remembered for the next release. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_storage.h"

#include <stdio.h>
#include <string.h>

uint8_t ActionBytes[4];
rt_momentary_t MomentaryBits[200];
int MomentaryCount;
uint8_t MomentaryPending;

/* Port writes are handed to the link through this queue; it holds what the
 * link has not yet taken (at most 200, further writes are dropped). */
#define PORT_QUEUE_MAX 200
static rt_port_write_t s_queue[2][PORT_QUEUE_MAX];
static int s_queued[2];
static int s_total[2];

int rt_port_write_count(int port)
{
    return (port == 1 || port == 2) ? s_total[port - 1] : 0;
}

const rt_port_write_t* rt_port_write_last(int port)
{
    if ((port != 1 && port != 2) || s_queued[port - 1] == 0)
        return NULL;
    return &s_queue[port - 1][s_queued[port - 1] - 1];
}

void rt_port_writes_reset(void)
{
    memset(s_queued, 0, sizeof s_queued);
    memset(s_total, 0, sizeof s_total);
    MomentaryCount = 0;
    MomentaryPending = 0;
}

static rt_port_write_t* port_append(int port)
{
    int q = port - 1;
    if (s_queued[q] >= PORT_QUEUE_MAX)
        return NULL; /* full: the write is dropped */
    rt_port_write_t* w = &s_queue[q][s_queued[q]++];
    memset(w, 0, sizeof *w);
    ++s_total[q];
    return w;
}

void rt_set_bytes_u32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        ActionBytes[i] = (uint8_t)(v >> (8 * i));
}

void rt_set_bytes_float(double v)
{
    float f = (float)v;
    uint32_t u;
    memcpy(&u, &f, sizeof u);
    rt_set_bytes_u32(u);
}

static void write_local(uint8_t area, uint32_t off, int count)
{
    switch (area) {
    case 'B':
        if (off < RT_LOCAL_BITS)
            LocalBit[off] = ActionBytes[0] & 1;
        break;
    case 'W':
    case 'Z': {
        uint16_t* mem = area == 'W' ? LocalWord : RWIWord;
        uint32_t size = area == 'W' ? RT_LOCAL_WORDS : RT_RWI_WORDS;
        if (off < size)
            mem[off] = (uint16_t)(ActionBytes[1] << 8 | ActionBytes[0]);
        if (count == 2 && off + 1 < size)
            mem[off + 1] = (uint16_t)(ActionBytes[3] << 8 | ActionBytes[2]);
        break;
    }
    default:
        break;
    }
}

void rt_queue_write(uint8_t* addr, int part, int remember)
{
    uint8_t src = addr[0], area = addr[1];
    uint32_t off = rt_u32(addr, 8);
    int count = (int8_t)addr[3];
    if (src == 0) {
        write_local(area, off, count);
    } else if (src == 1 || src == 2) {
        rt_port_write_t* w = port_append(src);
        if (w) {
            w->area = area;
            w->station = addr[2];
            w->offset = off;
            w->count = (uint8_t)count;
            memcpy(w->bytes, ActionBytes, 4);
            w->n = 4;
        }
    } else {
        return;
    }
    if (remember && MomentaryCount < 200) {
        rt_momentary_t* m = &MomentaryBits[MomentaryCount++];
        m->area = area;
        m->station = addr[2];
        m->offset = off;
        m->part = (uint8_t)part;
        m->target = src;
        MomentaryPending = 1;
    }
}

void rt_write_local_text(const uint8_t* addr, const uint8_t* src, int n)
{
    uint32_t off = rt_u32(addr, 8);
    if (addr[0] == 0) {
        uint16_t* mem = addr[1] == 'W' ? LocalWord : addr[1] == 'Z' ? RWIWord : NULL;
        uint32_t size = addr[1] == 'W' ? RT_LOCAL_WORDS : RT_RWI_WORDS;
        if (!mem)
            return;
        for (int k = 0; 2 * k < n && off + (uint32_t)k < size; ++k) {
            uint16_t w = mem[off + k];
            w = (uint16_t)((w & 0xFF00) | src[2 * k]);
            if (2 * k + 1 < n)
                w = (uint16_t)((w & 0x00FF) | src[2 * k + 1] << 8);
            mem[off + k] = w;
        }
        return;
    }
    if (addr[0] != 1 && addr[0] != 2)
        return;
    rt_port_write_t* w = port_append(addr[0]);
    if (!w)
        return;
    if (n > 64)
        n = 64;
    w->area = addr[1];
    w->station = addr[2];
    w->offset = off;
    w->count = (uint8_t)((n + 1) / 2);
    memcpy(w->bytes, src, (size_t)n);
    w->n = n;
}

void rt_set_user_level(int level)
{
    UserLevel = level;
    system_parameter[0x16] = (uint8_t)level;
}

void WriteNotifyValue(int part)
{
    uint8_t* p = rt_part(part);
    if (!p[22])
        return;
    rt_set_bytes_u32(p[32]);
    p[112 + 3] = 1;
    p[112 + 4] = p[32];
    rt_queue_write(p + 112, part, 0);
}

/* The macro group started by an operated part belongs to the macro
 * exchange; without macro tables there is nothing to start. */
void MarkPartOperation(int part)
{
    (void)part;
}

uint64_t TextToNumber(const char* text)
{
    uint64_t v = 0;
    if (!text)
        return 0;
    for (const char* c = text; *c; ++c) {
        int d;
        if (*c >= '0' && *c <= '9')
            d = *c - '0';
        else if (*c >= 'A' && *c <= 'F')
            d = *c - 'A' + 10;
        else if (*c >= 'a' && *c <= 'f')
            d = *c - 'a' + 10;
        else
            return 0;
        v = v * 16 + (uint64_t)d;
    }
    return v;
}

int64_t BcdForm(int64_t v)
{
    char t[32];
    snprintf(t, sizeof t, "%lld", (long long)v);
    return (int64_t)TextToNumber(t);
}
