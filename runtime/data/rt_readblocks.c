/* The read blocks that features add to a screen's own: bit and analog
 * alarms, trend curves and the data log's trigger bit. */
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"

#include <string.h>

static int32_t family2_round(uint8_t area, int32_t a)
{
    if (strchr("ANQlmvxy", area) && area)
        return a & ~1;
    if (area == 'R')
        return a & ~3;
    return a;
}

static void bit_alarm_block(rt_block_fn append)
{
    const uint8_t* a = AlarmDigital + 8;
    int port = a[0], n = rt_u16(AlarmDigital, 4);
    if (port != 1 && port != 2)
        return;
    uint8_t family = rt_port_family(port), model = rt_port_model(port), area = a[1];
    int32_t start = rt_i32(a, 8);
    int count;
    switch (AlarmDigital[3]) {
    case 0: {
        int u = port == 1 && family == 1 && (area == 'K' || area == 'H') ? 16 : 8;
        int32_t rounded = start - ((start % u) + u) % u;
        int k = (start - rounded + n) / u;
        count = k + 1;
        if (family == 2 && model == 0)
            count = k;
        else if (((family == 4 && (model == 2 || model == 3)) || (family == 9 && model == 3))
            && k % 2 == 0)
            count = k + 2;
        start = rounded;
        break;
    }
    case 1:
        if (family == 2) {
            start = family2_round(area, start);
            count = area == 'D' ? (n - 1) / 8 + 1 : (n / 16 > 0 ? n / 16 : 1);
        } else {
            count = n / 16 + 2;
        }
        break;
    default:
        count = family == 2 && area == 'D' ? 1 : 2;
        break;
    }
    append(area, (uint8_t)port, RK_BIT_ALARMS, a[2], count, start);
}

static void analog_alarm_block(rt_block_fn append)
{
    const uint8_t* a = AlarmAnalog + 8;
    int port = a[0];
    if (port != 1 && port != 2)
        return;
    int32_t start = rt_i32(a, 8);
    if (rt_port_family(port) == 2)
        start = family2_round(a[1], start);
    int words = 0;
    for (int k = 0; k < AlarmAnalog[1] && k < 32; ++k) {
        uint8_t t = AlarmAnalog[48 + 276 * k + 17];
        words += t == 0 || t == 2 || t == 4 ? 1 : 2;
    }
    append(a[1], (uint8_t)port, RK_ANALOG_ALARMS, a[2], words, start);
}

void rt_data_append_read_blocks(rt_block_fn append)
{
    if (AlarmDigital[0] == 1)
        bit_alarm_block(append);
    if (AlarmAnalog[0] == 1)
        analog_alarm_block(append);
    for (int c = 0; c < CurveCount; ++c) {
        const uint8_t* r = CurveTable[c];
        uint8_t port = r[16];
        if (port != 1 && port != 2)
            continue;
        /* one value per channel, a Y and an X for X-Y curves, two words each
         * for the 32-bit types */
        int channels = r[2] > 8 ? 8 : r[2];
        if (!channels)
            continue;
        int count = r[6] == 40 ? 2 * channels : channels;
        uint8_t t = r[1];
        if (t != 0 && t != 2 && t != 4)
            count *= 2;
        append(r[17], port, RK_CURVES, r[18], count, rt_i32(r, 24));
    }
    const uint8_t* d = DataLogDefinition;
    if (d[6] == 1 && d[3] == 1 && (d[32] == 1 || d[32] == 2)) {
        /* in the units the reply is read by, so that the trigger finds its bit */
        int32_t at = rt_i32(d, 40);
        int u = UnitBits(rt_port_family(d[32]), d[33], rt_port_model(d[32]));
        append(d[33], d[32], RK_READ, d[34], 1, at - ((at % u) + u) % u);
    }
    rt_clock_trigger_blocks(append);
    /* the bit alarms are read twice a pass: a copy stands in the middle */
    for (int i = 0; i < ReadBlockCount; ++i) {
        if (ReadBlock[i][2] != RK_BIT_ALARMS || ReadBlockCount >= RT_READ_BLOCKS)
            continue;
        int at = ReadBlockCount / 2;
        uint8_t copy[12];
        memcpy(copy, ReadBlock[i], 12);
        memmove(ReadBlock[at + 1], ReadBlock[at], (size_t)(ReadBlockCount - at) * 12);
        memcpy(ReadBlock[at], copy, 12);
        ++ReadBlockCount;
        break;
    }
}
