/* The write path of part actions: every write goes through the link's write
 * entry; momentary bits are remembered for the next release. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_condwords.h"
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
            uint16_t* mem = rt_local_words_to_write(addr[1], (int64_t)off + k, 1);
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

/* Ports whose protocol keeps the high word of a 32-bit value first. */
static int swaps_words(const uint8_t* addr)
{
    int port = addr[0];
    if (port != 1 && port != 2)
        return 0;
    const uint8_t* s = port == 1 ? PortSettings1 : PortSettings2;
    return s[10] == 2 || (s[10] == 1 && s[11] == 4);
}

void rt_order_write_words(const uint8_t* addr, int type)
{
    if ((type == 1 || type == 3 || type == 5 || type == 6) && swaps_words(addr)) {
        uint8_t b[4]
            = { WriteValueBytes[2], WriteValueBytes[3], WriteValueBytes[0], WriteValueBytes[1] };
        memcpy(WriteValueBytes, b, 4);
    }
}

/* The unlock notice in the common head of a part record. */
enum {
    NOTICE_ON = 22,
    NOTICE_WORD_TYPE = 25, /* the designer's data type code */
    NOTICE_BIT_STATE = 32,
    NOTICE_KINDS = 35, /* 1 a bit, 2 a word */
    NOTICE_WORD_VALUE = 68, /* double */
    NOTICE_ADDRESS = 112, /* the bit's when the kinds hold it, else the word's */
};

void rt_write_notice(uint8_t* head, int part)
{
    if (!head[NOTICE_ON])
        return;
    uint8_t* addr = head + NOTICE_ADDRESS;
    int kinds = head[NOTICE_KINDS];
    if ((kinds & 2) && !(kinds & 1)) {
        /* a notice word takes the value set for it, in its data type */
        int type = rt_condition_word_type(head[NOTICE_WORD_TYPE]);
        double v = rt_f64(head, NOTICE_WORD_VALUE);
        if (type == 6)
            SplitFloatBytes(v);
        else
            rt_set_bytes_u32((uint32_t)(int64_t)v);
        rt_order_write_words(addr, type);
        addr[3] = (uint8_t)((type == 0 || type == 2) ? 1 : 2);
        addr[4] = (uint8_t)(int64_t)v;
    } else {
        rt_set_bytes_u32(head[NOTICE_BIT_STATE]);
        addr[3] = 1;
        addr[4] = head[NOTICE_BIT_STATE];
    }
    rt_queue_write(addr, part, 0);
}

void WriteNotifyValue(int part)
{
    rt_write_notice(rt_part(part), part);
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
