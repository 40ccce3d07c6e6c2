/* The write path of part actions: every write goes through the link's write
 * entry; momentary bits are remembered for the next release. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_link.h"
#include "rt_localwords.h"
#include "rt_macro.h"
#include "rt_storage.h"

#include <stdio.h>
#include <string.h>

void rt_momentary_reset(void)
{
    MomentaryCount = 0;
    MomentaryPending = 0;
}

void rt_set_bytes_u32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        WriteValueBytes[i] = (uint8_t)(v >> (8 * i));
}

void rt_queue_write(uint8_t* addr, int part, int remember)
{
    uint8_t src = addr[0];
    if (src > 2)
        return;
    /* the link remembers a momentary bit for its release */
    QueuePlcWrite(addr, (uint8_t)part, remember ? 1 : 0);
}

void rt_write_local_text(const uint8_t* addr, const uint8_t* src, int n)
{
    uint32_t off = rt_u32(addr, 8);
    if (n < 0)
        n = 0;
    if (addr[0] == 0) {
        for (int k = 0; 2 * k < n; ++k) {
            uint16_t* mem = rt_local_words(addr[1], (int64_t)off + k, 1);
            if (!mem)
                break;
            uint16_t w = (uint16_t)((*mem & 0xFF00) | src[2 * k]);
            if (2 * k + 1 < n)
                w = (uint16_t)((w & 0x00FF) | src[2 * k + 1] << 8);
            *mem = w;
        }
        return;
    }
    if (addr[0] != 1 && addr[0] != 2)
        return;
    /* a queue entry carries at most 64 data bytes */
    if (n > 64)
        n = 64;
    rt_queue_port_write(addr[0], addr[1], addr[2], (int32_t)off, (n + 1) / 2, 0.0, src, n);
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

/* An operated part starts its macro group, when it has one. */
void MarkPartOperation(int part)
{
    rt_macro_mark_operation(part);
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
