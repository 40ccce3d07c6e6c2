/* Data transmission groups: runs of bits or words copied between the panel's
 * memory and the PLC ports, periodically or on a trigger bit's rising edge. */
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_localbits.h"
#include "rt_localwords.h"
#include "rt_macro.h"

#include <string.h>

/* Period counters: one byte in the record cannot count to the thresholds of
 * the longer intervals, so they are kept here, wide enough for all. */
static uint32_t s_period[RT_MAX_TRANSMISSIONS];

/* Zeroes the counters only: periodic groups then count a full interval again, while the trigger
   states in bytes 0 and 1 of the records stay as they are. */
void rt_transmit_reset(void)
{
    memset(s_period, 0, sizeof s_period);
}

static int max_request(int port)
{
    /* The result is also the step of the loops that split a transfer, so at 0 they would never
       advance. */
    int l = rt_port_settings(port)[4];
    return l < 1 ? 1 : l; /* a length of 0 would split nothing */
}

/* Words of one write entry to a port: its largest request, at most the 64
 * data bytes an entry holds. */
static int write_chunk(int port)
{
    int l = max_request(port);
    return l > 32 ? 32 : l;
}

/* With byte 9 of the port settings set, each address record names its own station in byte 2;
   otherwise the port's station applies to all. */
static uint8_t station_of(int port, const uint8_t* a)
{
    return rt_port_settings(port)[9] ? a[2] : rt_port_settings(port)[6];
}

static void queue_read(
    int port, uint8_t area, uint8_t station, int32_t address, int count, int record)
{
    rt_port_t* p = rt_port(port);
    pthread_mutex_lock(&p->lock);
    /* A request that finds the queue full is dropped and the caller is not told; a periodic group
       asks again after its next interval. The lock covers both the count and the entry. */
    if (p->tq_count < RT_TRANS_QUEUE - 1) {
        uint8_t* e = p->tq[p->tq_count++];
        memset(e, 0, 12);
        e[0] = area;
        e[1] = station;
        rt_set_u32(e, 4, (uint32_t)address);
        rt_set_u16(e, 8, (uint16_t)count);
        e[10] = (uint8_t)record;
    }
    pthread_mutex_unlock(&p->lock);
}

/* Splits a decimal address into hundreds and a two-digit bit number, and carries bit numbers above
   15 into the hundreds: 117 gives q = 1, d = 17 and so 201, while 115 stays 115. */
static int32_t family8_bit(int32_t bit)
{
    int32_t q = bit / 100, d = bit % 100;
    return (q + d / 16) * 100 + d % 16;
}

/* Starts one group. A source in the panel's memory (kind 0) is copied or queued for writing at
   once; a source on port 1 or 2 only gets its reads queued here, and rt_transmission_reply stores
   the values when they arrive. */
void RunTransmission(int index)
{
    if (index < 0 || index >= TransmissionCount)
        return;
    uint8_t* r = TransmissionRecords[index];
    const uint8_t* src = r + 48;
    const uint8_t* dst = r + 84;
    int type = r[4];
    /* Type 2 items take two words each, so 5 of them make 10 words; type 0 counts bits. */
    int length = rt_u16(r, 8) * (type == 2 ? 2 : 1);
    int32_t so = rt_i32(src, 8), to = rt_i32(dst, 8);
    if (length <= 0 || so < 0 || to < 0)
        return;
    if (src[0] == 0 && type == 0) {
        /* The whole source run must fit its area, or nothing is copied, not even the part that
           would fit. */
        if (!rt_is_local_bit_area(src[1]) || !rt_span_fits(so, length, rt_local_bits_in(src[1])))
            return;
        if (dst[0] == 0) {
            if (rt_is_local_bit_area(dst[1]))
                rt_copy_local_bits(dst[1], to, src[1], so, length);
        } else if (dst[0] == 1 || dst[0] == 2) {
            int port = dst[0];
            /* PLC addresses stop at the end of the range */
            for (int k = 0; k < length && to <= INT32_MAX - k; ++k) {
                int32_t a = rt_port_family(port) == 8 ? family8_bit(to + k) : to + k;
                rt_queue_port_write(port, dst[1], station_of(port, dst), a, 1,
                    rt_local_bit(src[1], (int64_t)so + k), NULL, 0);
            }
        }
        return;
    }
    if (src[0] == 0) {
        uint16_t* sw = rt_local_words(src[1], so, length);
        if (!sw)
            return;
        if (dst[0] == 0) {
            uint16_t* dw = rt_local_words_to_write(dst[1], to, length);
            /* Source and destination may overlap in the same area, hence memmove. */
            if (dw)
                memmove(dw, sw, (size_t)length * 2);
        } else if (dst[0] == 1 || dst[0] == 2) {
            int port = dst[0], chunk = write_chunk(port);
            /* With 70 words and a chunk of 32, the entries carry 32, 32 and 6 words, at to, to +
               32 and to + 64. */
            for (int done = 0; done < length && to <= INT32_MAX - done; done += chunk) {
                int m = length - done < chunk ? length - done : chunk;
                uint8_t data[64];
                for (int k = 0; k < m; ++k) {
                    data[2 * k] = (uint8_t)sw[done + k];
                    data[2 * k + 1] = (uint8_t)(sw[done + k] >> 8);
                }
                rt_queue_port_write(
                    port, dst[1], station_of(port, dst), to + done, m, 0, data, 2 * m);
            }
        }
        return;
    }
    if (src[0] != 1 && src[0] != 2)
        return;
    int port = src[0];
    if (rt_port(port)->link[PL_FAILED])
        return;
    if (type == 0) {
        /* the reply starts at the unit that holds the first bit */
        int unit = UnitBits(rt_port_family(port), src[1], rt_port_model(port));
        /* Counts the units touched, not just length / unit: with 16-bit units, 14 bits from bit 20
           give (4 + 14 + 15) / 16 = 2, as they run into the next unit. */
        queue_read(port, src[1], src[2], so, (so % unit + length + unit - 1) / unit, index);
        return;
    }
    int chunk = max_request(port);
    for (int done = 0; done < length; done += chunk) {
        int m = length - done < chunk ? length - done : chunk;
        /* All chunks carry the same record index; the reply side tells them apart by their
           address. */
        queue_read(port, src[1], src[2], so + done, m, index);
    }
}

void TransmissionScan(void)
{
    int periodic = 0;
    for (int i = 0; i < TransmissionCount; ++i)
        periodic += TransmissionRecords[i][3] == 0;
    for (int i = 0; i < TransmissionCount; ++i) {
        uint8_t* r = TransmissionRecords[i];
        if (r[3] == 0) {
            int interval = rt_u16(r, 6);
            /* The threshold is in scans and grows with the number of periodic groups: 3 groups and
               an interval of 10 give (3 + 10) * 5 = 65. Intervals below 2 count as 2. */
            uint32_t threshold = (uint32_t)(periodic + (interval > 2 ? interval : 2)) * 5;
            if (++s_period[i] >= threshold) {
                s_period[i] = 0;
                r[2] = 0;
                RunTransmission(i);
                if (!rtk_sched_locked())
                    rtk_delay(100);
            } else {
                /* The record shows just the low byte of the counter: 300 appears as 44. */
                r[2] = (uint8_t)s_period[i];
            }
        } else if (r[3] == 1) {
            const uint8_t* t = r + 12;
            int32_t at = rt_i32(t, 8);
            /* A trigger outside the panel's bit areas gives -1, which leaves r[0] as
               rt_triggers_reply last set it. */
            int bit = t[0] == 0 && rt_is_local_bit_area(t[1]) ? rt_local_bit(t[1], at) : -1;
            if (bit >= 0)
                r[0] = (uint8_t)bit;
            /* r[1] holds the state of the previous scan, so a bit that stays 1 runs the group
               once; it must be updated after this test. */
            if (r[0] == 1 && r[1] == 0)
                RunTransmission(i);
            r[1] = r[0];
        }
    }
}

void rt_transmission_reply(int port)
{
    rt_port_t* p = rt_port(port);
    int i = p->trans_in_flight;
    /* Cleared before the checks, so a reply that matches no record does not leave the request
       pending. */
    p->trans_pending = 0;
    if (i < 0 || i >= TransmissionCount)
        return;
    uint8_t* r = TransmissionRecords[i];
    const uint8_t* src = r + 48;
    const uint8_t* dst = r + 84;
    if (src[0] != port)
        return;
    int type = r[4];
    int32_t to = rt_i32(dst, 8);
    if (type == 0) {
        int n = rt_u16(r, 8);
        int unit = UnitBits(rt_port_family(port), src[1], rt_port_model(port));
        int32_t x = rt_i32(p->link, PL_ADDRESS);
        int units = rt_u16(p->link, PL_COUNT);
        for (int b = 0; b < n; ++b) {
            /* Summed in 64 bits, so addresses near INT32_MAX end the loop instead of overflowing. */
            int64_t at = (int64_t)rt_i32(src, 8) + b, dst_at = (int64_t)to + b;
            if (at > INT32_MAX || dst_at > INT32_MAX)
                break;
            int bit = rt_reply_bit(p->reply, x, units, unit, (int)at);
            if (bit < 0)
                continue;
            if (dst[0] == 0) {
                if (rt_is_local_bit_area(dst[1]))
                    rt_set_local_bit(dst[1], dst_at, bit);
            } else if (dst[0] == 1 || dst[0] == 2) {
                if (!rt_queue_port_write(
                        dst[0], dst[1], station_of(dst[0], dst), (int32_t)dst_at, 1, bit, NULL, 0))
                    break;
            }
        }
        return;
    }
    int count = rt_u16(p->link, PL_COUNT);
    /* Offset of this chunk in the whole run: a source at 100 and a reply for 132 give 32, so the
       words land at to + 32 whatever order the chunks come in. */
    int64_t o = (int64_t)rt_i32(p->link, PL_ADDRESS) - rt_i32(src, 8);
    /* 512 is the size of the words buffer below. */
    if (o < 0 || count > 512 || (int64_t)to + o > INT32_MAX)
        return;
    uint16_t words[512];
    for (int k = 0; k < count; ++k)
        words[k] = OrderWordForPort(port, p->reply[2 * k], p->reply[2 * k + 1]);
    if (dst[0] == 0) {
        uint16_t* dw = rt_local_words_to_write(dst[1], (int64_t)to + o, count);
        if (dw)
            memcpy(dw, words, (size_t)count * 2);
    } else if (dst[0] == 1 || dst[0] == 2) {
        /* a read may bring more words than one write entry carries: they go
         * in chunks, as the words of the panel's memory do */
        int chunk = write_chunk(dst[0]);
        for (int done = 0; done < count && (int64_t)to + o + done <= INT32_MAX; done += chunk) {
            int m = count - done < chunk ? count - done : chunk;
            uint8_t data[64];
            for (int k = 0; k < m; ++k) {
                data[2 * k] = (uint8_t)words[done + k];
                data[2 * k + 1] = (uint8_t)(words[done + k] >> 8);
            }
            if (!rt_queue_port_write(dst[0], dst[1], station_of(dst[0], dst),
                    (int32_t)(to + o + done), m, 0, data, 2 * m))
                break;
        }
    }
}

/* Hands a reply from a bit area to everything that may wait for a trigger in it. For transmissions
   it only records the new state; TransmissionScan finds the edge and starts the group. */
void rt_triggers_reply(int port, uint8_t area, int32_t address, int count)
{
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    if (AreaKind(area) != 1)
        return;
    rt_clock_trigger_reply(port, area, address, count);
    int unit = UnitBits(family, area, model);
    rt_datagroup_trigger_reply(port, area, address, count, unit);
    rt_datalog_trigger_reply(port, area, address, count, unit);
    rt_macro_timer_conditions_reply(port, area, address, count, unit);
    for (int i = 0; i < TransmissionCount; ++i) {
        uint8_t* r = TransmissionRecords[i];
        uint8_t* t = r + 12;
        if (r[3] != 1 || !rt_reply_covers(port, area, t))
            continue;
        int b = rt_reply_bit(rt_port(port)->reply, address, count, unit, rt_i32(t, 8));
        /* A negative result means the reply holds no value for this bit, and the last known state
           stays. */
        if (b >= 0) {
            rt_set_f64(t, 12, b);
            r[0] = (uint8_t)b;
        }
    }
}
