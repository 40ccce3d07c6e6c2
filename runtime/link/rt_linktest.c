/*
 * Gives tests a copy of a port's counters and state, taken under the port's lock so that the
 * figures belong together, and lets them set the panel's local words and bits directly. A test
 * write is built as a compiled address and goes through QueuePlcWrite, so it waits in the port's
 * write queue like the panel's own writes.
 */
#include "rt_linktest.h"

#include "rt_baud.h"
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_globals.h"
#include "rt_link.h"

#include <string.h>

void rt_test_port_info(int port, rt_test_port_info_t* info)
{
    rt_port_t* p = rt_port(port);
    pthread_mutex_lock(&p->lock);
    info->frames = p->frames_total;
    info->replies_good = p->replies_good;
    info->replies_bad = p->replies_bad;
    info->timeouts = p->timeouts;
    info->failures = p->failures;
    info->write_queue = p->wq_count;
    info->failed = p->link[PL_FAILED] || p->failed_mark;
    info->lib_state = p->lib_state;
    memcpy(info->status, p->status, sizeof info->status);
    info->line_baud = p->fd >= 0 ? rt_line_baud(p->fd) : 0;
    info->refusals = p->refusals;
    info->refused_address = p->refused_address;
    pthread_mutex_unlock(&p->lock);
}

int rt_test_port_send_ticks(int port, uint32_t* ticks, int max)
{
    rt_port_t* p = rt_port(port);
    pthread_mutex_lock(&p->lock);
    uint32_t total = p->frames_total;
    int n = total < RT_SENT_LOG ? (int)total : RT_SENT_LOG;
    if (n > max)
        n = max;
    /* The log is a ring, so the start is counted back from the total: with 20 frames sent and max
       3, frames 17, 18 and 19 are read from slots 1, 2 and 3. */
    for (int i = 0; i < n; ++i)
        ticks[i] = p->sent_tick[(total - (uint32_t)n + (uint32_t)i) % RT_SENT_LOG];
    pthread_mutex_unlock(&p->lock);
    return n;
}

void rt_test_set_local_word(int index, uint16_t value)
{
    if (index >= 0 && index < RT_LOCAL_WORDS)
        LocalWord[index] = value;
}
void rt_test_set_local_bit(int index, uint8_t value)
{
    if (index >= 0 && index < RT_LOCAL_BITS)
        LocalBit[index] = value;
}
int rt_test_queue_write(
    int place, uint8_t area, uint8_t station, int32_t address, int count, uint32_t value)
{
    uint8_t a[36] = { 0 };
    a[0] = (uint8_t)place;
    a[1] = area;
    a[2] = station;
    a[3] = (uint8_t)count;
    a[4] = (uint8_t)(value != 0);
    rt_set_u32(a, 8, (uint32_t)address);
    /* QueuePlcWrite copies the value from these shared bytes, low byte first, so they are filled
       before the call. */
    for (int i = 0; i < 4; ++i)
        WriteValueBytes[i] = (uint8_t)(value >> (8 * i));
    return QueuePlcWrite(a, 0, 0);
}
