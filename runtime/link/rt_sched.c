/* Port link scheduler: read blocks, the write queue, one piece of work per
 * cycle, and the link state around it (time-outs, retries, failure, replies,
 * slave and pass-through modes). */
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_local.h"
#include "rt_storage.h"

#include <stdlib.h>
#include <string.h>

rt_port_t RtPorts[2];
rt_momentary_t MomentaryBits[200];
int MomentaryCount;
uint8_t MomentaryPending;
rt_link_handlers_t RtLinkHandlers;
uint8_t ReadBlock[RT_READ_BLOCKS][12];
int ReadBlockCount;
uint8_t LinkGood, CommBoxOpen, CommErrorFlag;
static uint8_t s_pass_state; /* pass-through: 0 idle .. 6, one master at a time */
static int s_pass_master; /* port of the master in pass-through */
static uint16_t s_pass_len;

uint8_t* rt_port_settings(int port)
{
    return port == 2 ? PortSettings2 : PortSettings1;
}

const int16_t* rt_station_entry(int port, int i)
{
    static int16_t v[2];
    const uint8_t* t = port == 2 ? StationTable2 : StationTable1;
    if (i < 0 || i > 64)
        i = 64;
    v[port == 2] = rt_i16(t, 2 * i);
    return &v[port == 2];
}

static uint8_t map_station(int port, uint8_t station)
{
    const uint8_t* s = rt_port_settings(port);
    if (!s[9])
        return s[6];
    int listed = *rt_station_entry(port, 64);
    if (LocalWord[3800] == 111 && listed > 1) {
        int code = (port == 2 ? 512 : 256) + station;
        for (int k = 0; k < 63 && k < listed; ++k)
            if (*rt_station_entry(port, k) == code && 3801 + k < RT_LOCAL_WORDS)
                return (uint8_t)LocalWord[3801 + k];
    }
    return station;
}

/* ------------------------------------------------------------ write queue */

int QueuePlcWrite(const uint8_t* a, uint8_t extra, int repeat)
{
    uint8_t place = a[0];
    if (place > 2)
        return 0;
    /* a momentary bit is written 0 again at the next release */
    if (repeat == 1 && MomentaryCount < 200) {
        rt_momentary_t* m = &MomentaryBits[MomentaryCount++];
        m->area = a[1];
        m->station = a[2];
        m->offset = rt_u32(a, 8);
        m->part = extra;
        m->target = place;
        MomentaryPending = 1;
    }
    if (place == 0) {
        WriteLocalValue(a[1], WriteValueBytes, 300, rt_i32(a, 8), (int8_t)a[3]);
        return 1;
    }
    rt_port_t* p = rt_port(place);
    pthread_mutex_lock(&p->lock);
    int ok = p->wq_count < RT_WRITE_QUEUE;
    if (ok) {
        uint8_t* e = p->wq[p->wq_count];
        memset(e, 0, RT_WRITE_ENTRY);
        e[0] = a[1];
        e[1] = a[2];
        memcpy(e + 4, a + 8, 4);
        rt_set_u16(e, 8, (uint16_t)(int16_t)(int8_t)a[3]);
        rt_set_f64(e, 12, (double)(int8_t)a[4]);
        memcpy(e + 20, WriteValueBytes, 4);
        ++p->wq_count;
    }
    pthread_mutex_unlock(&p->lock);
    return ok;
}

int rt_queue_port_write(int port, uint8_t area, uint8_t station, int32_t address, int count,
    double value, const uint8_t* data, int data_len)
{
    rt_port_t* p = rt_port(port);
    pthread_mutex_lock(&p->lock);
    int ok = p->wq_count < RT_WRITE_QUEUE;
    if (ok) {
        uint8_t* e = p->wq[p->wq_count++];
        memset(e, 0, RT_WRITE_ENTRY);
        e[0] = area;
        e[1] = station;
        rt_set_u32(e, 4, (uint32_t)address);
        rt_set_u16(e, 8, (uint16_t)count);
        rt_set_f64(e, 12, value);
        if (data)
            memcpy(e + 20, data, (size_t)(data_len > 64 ? 64 : data_len));
    }
    pthread_mutex_unlock(&p->lock);
    return ok;
}

/* ------------------------------------------------------------ read blocks */

/* Units of split bit blocks that the slave refused as a whole: they are read
 * one bit a request, so that the bits it holds show (the last bits of its
 * range share a unit with addresses it does not have). */
#define RT_SPLIT_UNITS 256
static uint8_t s_bit_split[RT_READ_BLOCKS][RT_SPLIT_UNITS / 8];
/* The in-order read pass: its block, and its place in a split block. */
static int s_list_index, s_list_unit, s_list_bit;

static int unit_split_to_bits(int block, int unit)
{
    return unit < RT_SPLIT_UNITS && (s_bit_split[block][unit / 8] >> (unit % 8) & 1);
}

static void split_unit_to_bits(int block, int unit)
{
    if (unit >= 0 && unit < RT_SPLIT_UNITS)
        s_bit_split[block][unit / 8] |= (uint8_t)(1u << (unit % 8));
}

/* Bits of one unit of a block in the area of the port. */
static int block_unit(int port, uint8_t area)
{
    return AreaKind(area) == 1 ? UnitBits(rt_port_family(port), area, rt_port_model(port)) : 1;
}

/* The first bit of a block's unit 0 (the block's address rounded down to its
 * unit); a word block's own address. */
static int64_t block_first(int port, const uint8_t* b)
{
    int64_t a = rt_i32(b, 8);
    int unit = block_unit(port, b[0]);
    return unit > 1 ? a - ((a % unit) + unit) % unit : a;
}

/* What the link learnt of a slave's refusals, kept for the session (until
 * the next start): the blocks it refused whole, the units of words it
 * refused alone and the units of bits it refused whole. Every screen's
 * blocks are split by it as they are loaded, so that a screen change asks
 * nothing the slave has refused before. */
enum { LEARNT_BLOCK = 1, LEARNT_WORD, LEARNT_BITS };
typedef struct
{
    uint8_t port, area, station, what;
    int32_t address;
    uint16_t count;
} rt_learnt_t;
#define RT_LEARNT 512
static rt_learnt_t s_learnt[RT_LEARNT];
static int s_learnt_count;

static void learn(int port, uint8_t area, uint8_t station, uint8_t what, int32_t address, int count)
{
    for (int i = 0; i < s_learnt_count; ++i) {
        const rt_learnt_t* e = &s_learnt[i];
        if (e->port == port && e->area == area && e->station == station && e->what == what
            && e->address == address && e->count == count)
            return;
    }
    /* a full list learns no more: a block it misses is refused and split
     * again on each screen change, as it was on the first */
    if (s_learnt_count >= RT_LEARNT)
        return;
    rt_learnt_t* e = &s_learnt[s_learnt_count++];
    e->port = (uint8_t)port;
    e->area = area;
    e->station = station;
    e->what = what;
    e->address = address;
    e->count = (uint16_t)count;
}

static uint8_t map_station(int port, uint8_t station);

/* Splits the loaded blocks as the session has learnt. */
static void apply_learnt(void)
{
    for (int i = 0; i < ReadBlockCount; ++i) {
        uint8_t* b = ReadBlock[i];
        int port = b[1];
        if (port != 1 && port != 2)
            continue;
        uint8_t station = map_station(port, b[3]);
        int32_t a = rt_i32(b, 8);
        int count = rt_u16(b, 4), unit = block_unit(port, b[0]);
        int64_t first = block_first(port, b), end = first + (int64_t)count * unit;
        for (int k = 0; k < s_learnt_count; ++k) {
            const rt_learnt_t* e = &s_learnt[k];
            if (e->port != port || e->area != b[0] || e->station != station)
                continue;
            if (e->what == LEARNT_BLOCK && e->address == a && e->count == count) {
                b[6] = 1;
            } else if (e->what == LEARNT_WORD && unit == 1 && count > 1 && e->address >= first
                && e->address < end) {
                b[6] = 1;
            } else if (e->what == LEARNT_BITS && unit > 1 && e->address >= first
                && e->address < end) {
                b[6] = 1;
                split_unit_to_bits(i, (int)((e->address - first) / unit));
            }
        }
    }
}

static void append_block(
    uint8_t area, uint8_t port, uint8_t kind, uint8_t station, int count, int32_t address)
{
    if (ReadBlockCount >= RT_READ_BLOCKS)
        return;
    uint8_t* b = ReadBlock[ReadBlockCount++];
    memset(b, 0, 12);
    b[0] = area;
    b[1] = port;
    b[2] = kind;
    b[3] = station;
    rt_set_u16(b, 4, (uint16_t)count);
    rt_set_u32(b, 8, (uint32_t)address);
}

/* Appends the compiled read blocks of one screen. */
static void append_screen_blocks(int screen, const uint8_t* counts)
{
    uint32_t before = 0;
    for (int i = 0; i < screen; ++i)
        before += counts[i];
    int room = RT_READ_BLOCKS - ReadBlockCount;
    int n = counts[screen] > room ? room : counts[screen];
    long got = n > 0
        ? rt_read_block_at(973, 200 + 12 * before, ReadBlock[ReadBlockCount], (uint32_t)(12 * n))
        : 0;
    if (got > 0)
        ReadBlockCount += (int)(got / 12);
}

/* The blocks of the screen; for an open popup those of the base screen come
 * first, so that the base screen's parts, shown around the popup, hold
 * current values when it closes. */
void LoadScreenReadBlocks(int screen)
{
    ReadBlockCount = 0;
    rt_echo_reset();
    rt_distribute_reset();
    if (screen < 0 || screen >= RT_MAX_SCREENS)
        return;
    uint8_t counts[200];
    memset(counts, 0, sizeof counts);
    if (rt_read_block_at(973, 0, counts, 200) == 200) {
        int base = CurrentScreen;
        if (PopupOpen && screen == PopupScreen && base != screen && base >= 0
            && base < RT_MAX_SCREENS)
            append_screen_blocks(base, counts);
        append_screen_blocks(screen, counts);
    }
    for (int i = 0; i < 10; ++i) {
        const uint8_t* s = StatusReadItems + 40 * i;
        if (s[0] == 1 && (s[4] == 1 || s[4] == 2))
            append_block(s[5], s[4], RK_STATUS, s[6], 1, rt_i32(s, 12));
    }
    if (RtLinkHandlers.append_read_blocks)
        RtLinkHandlers.append_read_blocks(append_block);
    if (RtLinkHandlers.plan_group_reads)
        RtLinkHandlers.plan_group_reads(0);
    RtPorts[0].link[PL_NEXT_BLOCK] = RtPorts[0].link[PL_NEXT_BLOCK + 1] = 0;
    RtPorts[1].link[PL_NEXT_BLOCK] = RtPorts[1].link[PL_NEXT_BLOCK + 1] = 0;
    RtPorts[0].split_unit = RtPorts[1].split_unit = 0;
    RtPorts[0].split_bit = RtPorts[1].split_bit = 0;
    /* every block starts whole but for what the slave refused before */
    for (int i = 0; i < ReadBlockCount; ++i)
        ReadBlock[i][6] = 0;
    memset(s_bit_split, 0, sizeof s_bit_split);
    apply_learnt();
    s_list_unit = s_list_bit = 0;
}

/* ---------------------------------------------------------------- requests */

/* Fills bytes 0..13 of the link record and has the library encode it; a
 * bit read of one bit alone asks the library for that (PL_ONE_BIT). */
static void begin_request_as(
    int port, uint8_t area, uint8_t station, int32_t address, int count, uint8_t kind, int one_bit)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    l[PL_AREA] = area;
    l[PL_STATION] = station;
    rt_set_u32(l, PL_ADDRESS, (uint32_t)address);
    rt_set_u16(l, PL_COUNT, (uint16_t)count);
    l[PL_KIND] = kind;
    l[PL_STEP] = 0;
    rt_set_u16(l, PL_REPLY_LEN, 0);
    l[PL_RETRY] = 0;
    p->trans_pending = 0; /* a transmission read sets it again once begun */
    p->macro_in_flight = 0;
    p->inserted_read = 0;
    p->block_in_flight = 0;
    p->list_in_flight = 0;
    l[PL_ONE_BIT] = one_bit ? 1 : 0;
    LoadProtocolDll(port);
}

static void begin_request(
    int port, uint8_t area, uint8_t station, int32_t address, int count, uint8_t kind)
{
    begin_request_as(port, area, station, address, count, kind, 0);
}

static int kind_writes(uint8_t kind)
{
    return kind == RK_WRITE || kind == RK_CLOCK_WRITE || kind == RK_RECIPE_WRITE
        || kind == RK_CONNECT;
}

void SendNextStep(int port)
{
    uint8_t kind = rt_port(port)->link[PL_KIND];
    if (kind == RK_DECODE || kind == 8 || kind == 9)
        return;
    if (kind_writes(kind))
        SendWriteStep(port);
    else
        SendReadStep(port);
}

static void SendQueuedWrite(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t e[RT_WRITE_ENTRY];
    memcpy(e, p->wq[0], RT_WRITE_ENTRY);
    memmove(p->wq[0], p->wq[1], (size_t)(p->wq_count - 1) * RT_WRITE_ENTRY);
    --p->wq_count;
    uint8_t* l = p->link;
    memcpy(l + PL_VALUE, e + 12, 8);
    memcpy(l + PL_DATA, e + 20, 64);
    p->trans_pending = 0;
    begin_request(port, e[0], map_station(port, e[1]), rt_i32(e, 4), rt_i16(e, 8), RK_WRITE);
    SendWriteStep(port);
}

uint8_t ReadPassRequest, ReadPassEnabled;

/* The next request of split block `block` from the place (*unit_at,
 * *bit_at): one unit, or one bit of a unit split to bits; the place moves
 * on. 1 when the request is the block's last. */
static int split_step(
    int port, int block, int* unit_at, int* bit_at, int32_t* address, int* one_bit, int* unit_index)
{
    const uint8_t* b = ReadBlock[block];
    int units = rt_u16(b, 4), unit = block_unit(port, b[0]);
    int32_t a = rt_i32(b, 8);
    if (*unit_at >= units) {
        *unit_at = 0;
        *bit_at = 0;
    }
    *unit_index = *unit_at;
    if (unit > 1 && unit_split_to_bits(block, *unit_index)) {
        /* from the unit's first bit, the block's own start for the first */
        int64_t first = block_first(port, b) + (int64_t)unit * *unit_index;
        if (*unit_index == 0 && *bit_at < a - first)
            *bit_at = (int)(a - first);
        *address = (int32_t)(first + *bit_at);
        *one_bit = 1;
        if (++*bit_at >= unit) {
            *bit_at = 0;
            ++*unit_at;
        }
    } else {
        *address = a + unit * *unit_index;
        *one_bit = 0;
        ++*unit_at;
    }
    if (*unit_at < units)
        return 0;
    *unit_at = 0;
    *bit_at = 0;
    return 1;
}

/* One pass over the read list in order, for port 1, after a switch action
 * asked for fresh values; at its end the momentary bits are released. Blocks
 * of port 2 are passed over: port 1's PLC does not hold them. A split block
 * is read unit by unit, as the screen reads read it. */
static int ReadListBlock(int port)
{
    rt_port_t* p = rt_port(port);
    while (s_list_index < ReadBlockCount && ReadBlock[s_list_index][1] != port)
        ++s_list_index;
    if (s_list_index >= ReadBlockCount) {
        s_list_index = 0;
        s_list_unit = s_list_bit = 0;
        ReadPassRequest = 0;
        if (RtLinkHandlers.read_pass_done)
            RtLinkHandlers.read_pass_done();
        p->first_pass_done = 1;
        return 0;
    }
    int block = s_list_index;
    const uint8_t* b = ReadBlock[block];
    int32_t address = rt_i32(b, 8);
    int count = rt_u16(b, 4), one_bit = 0, unit_index = 0;
    if (b[6]) {
        count = 1;
        if (split_step(port, block, &s_list_unit, &s_list_bit, &address, &one_bit, &unit_index))
            ++s_list_index;
    } else {
        ++s_list_index;
    }
    p->link[PL_BLOCK_TAKEN] = 0;
    p->trans_pending = 0;
    begin_request_as(port, b[0], map_station(port, b[3]), address, count, b[2], one_bit);
    p->block_in_flight = block + 1;
    p->unit_in_flight = unit_index;
    p->list_in_flight = 1;
    SendReadStep(port);
    return 1;
}

static void ReadScreenBlocks(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    const rt_link_handlers_t* h = &RtLinkHandlers;
    if (h->macro_reads_waiting && h->macro_reads_waiting(port)) {
        p->macro_turn ^= 1;
        if (p->macro_turn && h->macro_read && h->macro_read(port, begin_request))
            return;
        /* the start-up macros get their values before the screen's */
        if (h->macro_first_cycle_done && !h->macro_first_cycle_done())
            return;
    }
    if (port == 1 && ReadPassRequest && ReadPassEnabled && ReadListBlock(port))
        return;
    if (ReadBlockCount == 0) {
        l[PL_FAILED] = 0;
        return;
    }
    int start = rt_u16(l, PL_NEXT_BLOCK);
    if (start >= ReadBlockCount) {
        start = 0;
        p->first_pass_done = 1;
    }
    int found = -1;
    for (int k = 0; k < ReadBlockCount; ++k) {
        int i = (start + k) % ReadBlockCount;
        if (i < start && k > 0 && i == 0)
            p->first_pass_done = 1;
        if (ReadBlock[i][1] == port) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return;
    const uint8_t* b = ReadBlock[found];
    int32_t address = rt_i32(b, 8);
    int count = rt_u16(b, 4);
    int next = found + 1;
    int one_bit = 0, unit_index = 0;
    if (b[6]) {
        /* a split block: one unit a request, or one bit of a unit split to
         * bits, the block again until done */
        count = 1;
        if (!split_step(
                port, found, &p->split_unit, &p->split_bit, &address, &one_bit, &unit_index))
            next = found;
    }
    rt_set_u16(l, PL_NEXT_BLOCK, (uint16_t)next);
    l[PL_BLOCK_TAKEN] = 0;
    p->trans_pending = 0;
    begin_request_as(port, b[0], map_station(port, b[3]), address, count, b[2], one_bit);
    p->block_in_flight = found + 1;
    p->unit_in_flight = unit_index;
    SendReadStep(port);
}

static void StartTransmissionRead(int port)
{
    rt_port_t* p = rt_port(port);
    const uint8_t* e = p->tq[0];
    uint8_t area = e[0], station = e[1];
    int32_t address = rt_i32(e, 4);
    int count = rt_u16(e, 8);
    p->trans_in_flight = e[10];
    memmove(p->tq[0], p->tq[1], (size_t)(p->tq_count - 1) * 12);
    --p->tq_count;
    begin_request(port, area, map_station(port, station), address, count, RK_READ);
    p->trans_pending = 1;
    SendReadStep(port);
}

/* Other tasks ask too, while the reader may be clearing the busy mark. */
int rt_port_idle(int port)
{
    rt_port_t* p = rt_port(port);
    pthread_mutex_lock(&p->lock);
    int idle = !p->link[PL_READING] && !p->link[PL_WRITING] && p->busy == 0;
    pthread_mutex_unlock(&p->lock);
    return idle;
}

/* -------------------------------------------------------------- link state */

/* A port without a protocol library never asks anything: it has no outage
 * to report, and must not keep another port's box up. */
static int port_failed(const rt_port_t* p)
{
    return p->lib_state != -1 && (p->failed_mark || p->link[PL_FAILED]);
}

int rt_comm_failed_port(void)
{
    return port_failed(&RtPorts[0]) ? 1 : port_failed(&RtPorts[1]) ? 2 : 0;
}

int32_t rt_comm_failed_address(int port)
{
    const rt_port_t* p = rt_port(port);
    return p->failed_mark ? p->failed_address : rt_i32(p->link, PL_ADDRESS);
}

static int station_bit(int port, uint8_t station)
{
    int code = (port == 2 ? 512 : 256) + station;
    for (int i = 0; i < 16; ++i)
        if (*rt_station_entry(port, i) == code)
            return i;
    return -1;
}

/* An attempt that brought no answer the library accepts: a time-out, or a
 * reply it refused. The request is tried again from its first frame until
 * the retry limit, then the port fails. */
static void FailedAttempt(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    l[PL_RETRY] = (uint8_t)(l[PL_RETRY] + 1);
    rt_set_u16(l, PL_TIMEOUT, 0);
    l[PL_STEP] = 0;
    l[PL_COMPLETE] = 0;
    l[PL_READING] = l[PL_WRITING] = 0;
    l[PL_RESTART] = 0;
    p->busy = 0;
    l[PL_CONNECT] = 1;
    if ((family == 2 && model == 1) || (family == 4 && model == 5))
        rt_set_u16(l, PL_REPLY_LEN, 0);
    if (l[PL_RETRY] < rt_port_settings(port)[8])
        return;
    l[PL_FAILED] = 1;
    ++p->failures;
    int bit = station_bit(port, l[PL_STATION]);
    if (bit >= 0)
        LocalWord[port == 2 ? 4016 : 4014] |= (uint16_t)(1u << bit);
    /* parts that show their own writes to this port show what it held */
    rt_echo_revert(port);
    /* the box stays from here until every failed port answers again; a
     * system window open now asks for it again when it closes */
    p->failed_mark = 1;
    p->failed_address = rt_i32(l, PL_ADDRESS);
    CommErrorFlag = 1;
    CommBoxOpen = 1;
    LinkGood = 0;
    if (system_parameter[23] == 0)
        UiRequest[9] = 1;
    p->link_good_passes = 0;
}

void HandleLinkTimeout(int port)
{
    ++rt_port(port)->timeouts;
    FailedAttempt(port);
}

void WaitAfterLinkFailure(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    uint32_t acc = rt_u16(l, PL_TIMEOUT) + (p->slept ? p->slept : rt_port_settings(port)[7]);
    rt_set_u16(l, PL_TIMEOUT, (uint16_t)(acc > 0xFFFF ? 0xFFFF : acc));
    if (acc > 1200) {
        ResetPortLink(port);
        if (RtLinkHandlers.request_failed)
            RtLinkHandlers.request_failed(port);
    }
}

/* The slave answered and refused the request: the link is good, nothing is
 * tried again. A refused block is read unit by unit from then on, so that
 * its units the slave holds go on showing; a refused unit is marked on the
 * parts that show it. */
static void TakeRefusal(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    ++p->refusals;
    LinkGood = 1;
    p->failed_mark = 0;
    int bit = station_bit(port, l[PL_STATION]);
    if (bit >= 0)
        LocalWord[port == 2 ? 4016 : 4014] &= (uint16_t) ~(1u << bit);
    int block = p->block_in_flight - 1;
    int unit = block_unit(port, l[PL_AREA]);
    /* the read that was refused goes on split where it was: the screen
     * reads, or the in-order pass */
    int* at_unit = p->list_in_flight ? &s_list_unit : &p->split_unit;
    int* at_bit = p->list_in_flight ? &s_list_bit : &p->split_bit;
    const uint8_t* b = block >= 0 ? ReadBlock[block] : NULL;
    if (l[PL_WRITING]) {
        p->write_rejected = 1;
    } else if (b && !b[6] && rt_u16(l, PL_COUNT) > 1) {
        ReadBlock[block][6] = 1;
        learn(port, b[0], l[PL_STATION], LEARNT_BLOCK, rt_i32(b, 8), rt_u16(b, 4));
        *at_unit = 0;
        *at_bit = 0;
        if (p->list_in_flight)
            s_list_index = block;
        else
            rt_set_u16(l, PL_NEXT_BLOCK, (uint16_t)block);
    } else if (b && unit > 1 && l[PL_ONE_BIT] == 0 && rt_u16(l, PL_COUNT) == 1
        && p->unit_in_flight < RT_SPLIT_UNITS && !unit_split_to_bits(block, p->unit_in_flight)) {
        /* a unit of bits refused as a whole: its bits are asked one by one,
         * from this one on */
        ReadBlock[block][6] = 1;
        split_unit_to_bits(block, p->unit_in_flight);
        learn(port, b[0], l[PL_STATION], LEARNT_BITS,
            (int32_t)(block_first(port, b) + (int64_t)unit * p->unit_in_flight), 1);
        *at_unit = p->unit_in_flight;
        *at_bit = 0;
        if (p->list_in_flight)
            s_list_index = block;
        else
            rt_set_u16(l, PL_NEXT_BLOCK, (uint16_t)block);
    } else {
        if (b && unit == 1 && rt_u16(l, PL_COUNT) == 1)
            learn(port, b[0], l[PL_STATION], LEARNT_WORD, rt_i32(l, PL_ADDRESS), 1);
        p->refused_address = rt_i32(l, PL_ADDRESS);
        DebugPrint("port %d: station %d refused address %d (code %d)\r\n", port, l[PL_STATION],
            p->refused_address, l[PL_REFUSED]);
        rt_mark_refused(port);
        if (RtLinkHandlers.read_refused)
            RtLinkHandlers.read_refused(port);
    }
    /* a feature's read that waits for its answer waits no longer */
    if (RtLinkHandlers.request_failed)
        RtLinkHandlers.request_failed(port);
    rt_set_u16(l, PL_TIMEOUT, 0);
    l[PL_RETRY] = 0;
    l[PL_STEP] = (uint8_t)rt_u16(l, PL_REPLY_LEN); /* no frames left */
    l[PL_RESTART] = 0;
    l[PL_COMPLETE] = 0;
    l[PL_READING] = l[PL_WRITING] = 0;
    p->busy = 0;
    rt_set_u16(l, PL_RECEIVED, 0);
}

void ProcessReply(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    uint8_t kind = l[PL_KIND];
    int was_read = l[PL_READING];
    l[PL_KIND] = RK_DECODE;
    l[PL_ACCEPTED] = 0;
    l[PL_REFUSED] = 0;
    LoadProtocolDll(port);
    l[PL_KIND] = kind;
    int frames = rt_u16(l, PL_REPLY_LEN);
    int left = l[PL_STEP] < frames;
    if (!l[PL_ACCEPTED] && l[PL_REFUSED]) {
        TakeRefusal(port);
        return;
    }
    if (!l[PL_ACCEPTED]) {
        /* a damaged or refused reply is no answer: it never tells the panel
         * that the link is good, and counts as a failed attempt */
        ++p->replies_bad;
        if (l[PL_WRITING])
            p->write_rejected = 1;
        rt_set_u16(l, PL_RECEIVED, 0);
        FailedAttempt(port);
        return;
    }
    ++p->replies_good;
    LinkGood = 1;
    p->failed_mark = 0;
    if (was_read) {
        int bit = station_bit(port, l[PL_STATION]);
        if (bit >= 0)
            LocalWord[port == 2 ? 4016 : 4014] &= (uint16_t) ~(1u << bit);
        DistributeReply(port);
        if (left) {
            rt_set_u16(l, PL_RECEIVED, 0);
            l[PL_COMPLETE] = 0;
            l[PL_READING] = 0;
            p->busy = 0;
            SendReadStep(port);
            return;
        }
    }
    rt_set_u16(l, PL_TIMEOUT, 0);
    if (!left)
        l[PL_RETRY] = 0;
    l[PL_RESTART] = 0;
    l[PL_COMPLETE] = 0;
    l[PL_READING] = l[PL_WRITING] = 0;
    p->busy = 0;
    rt_set_u16(l, PL_RECEIVED, 0);
}

void SendConnectRequest(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    p->link[PL_CONNECT] = 0;
    if ((family == 2 && model == 1) || (family == 4 && model == 5) || family == 8 || family == 13) {
        begin_request(port, p->link[PL_AREA], rt_port_settings(port)[6], 0, 0, RK_CONNECT);
        SendWriteStep(port);
    }
}

void SlaveService(int port)
{
    rt_port_t* p = rt_port(port);
    if (!p->frame_ready)
        return;
    p->link[PL_STATION] = rt_port_settings(port)[6];
    p->link[PL_KIND] = RK_READ;
    p->link[PL_ACCEPTED] = 0;
    LoadProtocolDll(port);
    if (p->link[PL_ACCEPTED]) {
        SendFirstFrame(port);
        p->link[PL_ACCEPTED] = 0;
    }
    p->frame_ready = 0;
    rt_set_u16(p->link, PL_RECEIVED, 0);
}

/* ------------------------------------------------------------ pass-through */

/* Pass-through forwards whatever the master sends to the PLC port and the
 * PLC's answer back, unchecked: relaying frames is the whole job of the mode.
 * Its state has a lock of its own, always taken inside a port's lock and
 * never together with the other port's. */
static pthread_mutex_t s_pass_lock = PTHREAD_MUTEX_INITIALIZER;

void rt_passthrough_receive(int port, const uint8_t* bytes, int n)
{
    rt_port_t* p = rt_port(port);
    pthread_mutex_lock(&s_pass_lock);
    if (s_pass_state != 0) {
        /* a forwarding is under way: the master waits */
    } else if (!bytes) {
        if (s_pass_len) {
            s_pass_state = 1;
            s_pass_master = port;
        }
    } else {
        if (s_pass_len + n > 1280)
            s_pass_len = 0;
        memcpy(p->reply + s_pass_len, bytes, (size_t)n);
        s_pass_len = (uint16_t)(s_pass_len + n);
    }
    pthread_mutex_unlock(&s_pass_lock);
}

int rt_passthrough_state(void)
{
    pthread_mutex_lock(&s_pass_lock);
    int st = s_pass_state;
    pthread_mutex_unlock(&s_pass_lock);
    return st;
}

int rt_passthrough_waiting_reply(int port)
{
    pthread_mutex_lock(&s_pass_lock);
    int waiting = s_pass_master == port && s_pass_state == 3;
    pthread_mutex_unlock(&s_pass_lock);
    return waiting;
}

/* The PLC port's reader, with the PLC port's lock held. */
void rt_passthrough_reply_receive(int port, const uint8_t* bytes, int n)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    pthread_mutex_lock(&s_pass_lock);
    if (!bytes) {
        if (rt_u16(l, PL_RECEIVED))
            s_pass_state = 5;
    } else {
        int have = rt_u16(l, PL_RECEIVED);
        int take = have + n > 1280 ? 1280 - have : n;
        memcpy(p->reply + have, bytes, (size_t)take);
        rt_set_u16(l, PL_RECEIVED, (uint16_t)(have + take));
    }
    pthread_mutex_unlock(&s_pass_lock);
}

/* The PLC port forwards the master's frame when it is idle (its lock held). */
static int forward_to_plc(int plc)
{
    int master = plc == 1 ? 2 : 1;
    rt_port_t* m = rt_port(master);
    rt_port_t* p = rt_port(plc);
    pthread_mutex_lock(&s_pass_lock);
    if (s_pass_state != 1 || s_pass_master != master) {
        pthread_mutex_unlock(&s_pass_lock);
        return 0;
    }
    memcpy(p->tx, m->reply, s_pass_len);
    p->tx_len = s_pass_len;
    s_pass_len = 0;
    s_pass_state = 3;
    pthread_mutex_unlock(&s_pass_lock);
    p->busy = 1;
    rt_set_u16(p->link, PL_RECEIVED, 0);
    rt_set_u16(p->link, PL_TIMEOUT, 0);
    p->link[PL_WRITING] = 1;
    ++p->frames_total;
    if (ComWrite(plc, p->tx_len))
        ++p->frame_counter;
    return 1;
}

/* The master's port sends the PLC's answer back. */
static void forward_to_master(int master)
{
    int plc = master == 1 ? 2 : 1;
    rt_port_t* m = rt_port(master);
    rt_port_t* p = rt_port(plc);
    pthread_mutex_lock(&p->lock);
    pthread_mutex_lock(&s_pass_lock);
    int ready = s_pass_state == 5 && s_pass_master == master;
    int n = 0;
    if (ready) {
        s_pass_state = 6;
        n = rt_u16(p->link, PL_RECEIVED);
        memcpy(m->tx, p->reply, (size_t)n);
    }
    pthread_mutex_unlock(&s_pass_lock);
    if (ready) {
        rt_set_u16(p->link, PL_RECEIVED, 0);
        p->busy = 0;
        rt_set_u16(p->link, PL_TIMEOUT, 0);
        p->link[PL_STEP] = 0;
        rt_set_u16(p->link, PL_REPLY_LEN, 0);
        p->link[PL_RETRY] = 0;
        p->link[PL_READING] = p->link[PL_WRITING] = 0;
        p->link[PL_COMPLETE] = 0;
    }
    pthread_mutex_unlock(&p->lock);
    if (!ready)
        return;
    pthread_mutex_lock(&m->lock);
    m->tx_len = (uint16_t)n;
    ++m->frames_total;
    if (ComWrite(master, m->tx_len))
        ++m->frame_counter;
    pthread_mutex_unlock(&m->lock);
    pthread_mutex_lock(&s_pass_lock);
    s_pass_state = 0;
    pthread_mutex_unlock(&s_pass_lock);
}

/* ------------------------------------------------------------------ cycle */

static int write_run_counter_step(int port)
{
    rt_port_t* p = rt_port(port);
    if (++p->run_counter <= 5) {
        SendQueuedWrite(port);
        return 1;
    }
    p->run_counter = 0;
    if (!(rt_port_family(port) == 1 && rt_port_model(port) == 3)) {
        ReadScreenBlocks(port);
        p->inserted_read = 1;
    }
    return 1;
}

static void start_work(int port)
{
    rt_port_t* p = rt_port(port);
    if (forward_to_plc(port))
        return;
    if (p->link[PL_CONNECT]) {
        SendConnectRequest(port);
        if (!rt_port_idle(port))
            return;
    }
    if (p->wq_count > 0) {
        write_run_counter_step(port);
        return;
    }
    const rt_link_handlers_t* h = &RtLinkHandlers;
    if (h->group_request && h->group_request(port, begin_request))
        return;
    if (p->tq_count > 0) {
        StartTransmissionRead(port);
        return;
    }
    if (rt_clock_request(port, begin_request))
        return;
    if (h->recipe_request && h->recipe_request(port, begin_request))
        return;
    if (h->datalog_request && h->datalog_request(port, begin_request))
        return;
    p->run_counter = 0;
    ReadScreenBlocks(port);
}

void PortTaskCycle(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    pthread_mutex_lock(&p->lock);
    if (p->lib_state == -1) {
        pthread_mutex_unlock(&p->lock);
        return;
    }
    if (l[PL_FAILED]) {
        WaitAfterLinkFailure(port);
    } else if (l[PL_COMPLETE]) {
        uint32_t refused = p->replies_bad;
        ProcessReply(port);
        /* the cycle goes on with the next frame or the next request; a
         * refused reply's request is tried again in the next cycle */
        if (p->replies_bad == refused && rt_port_idle(port) && !l[PL_FAILED]) {
            if (l[PL_STEP] < rt_u16(l, PL_REPLY_LEN))
                SendNextStep(port);
            else
                start_work(port);
        }
    } else if (l[PL_READING] || l[PL_WRITING]) {
        uint32_t acc = (uint32_t)rt_u16(l, PL_TIMEOUT) + p->slept;
        rt_set_u16(l, PL_TIMEOUT, (uint16_t)(acc > 0xFFFF ? 0xFFFF : acc));
        if (acc > rt_u32(rt_port_settings(port), 16)) {
            pthread_mutex_lock(&s_pass_lock);
            int relayed = s_pass_state == 3 && s_pass_master != port;
            if (relayed)
                s_pass_state = 0; /* the PLC did not answer the master's frame */
            pthread_mutex_unlock(&s_pass_lock);
            if (relayed) {
                l[PL_WRITING] = 0;
                p->busy = 0;
            } else {
                HandleLinkTimeout(port);
            }
        }
    } else if (l[PL_STEP] < rt_u16(l, PL_REPLY_LEN) && rt_port_idle(port)) {
        SendNextStep(port);
    } else if (rt_port_idle(port)) {
        start_work(port);
    }
    pthread_mutex_unlock(&p->lock);
}

static void pass_through_cycle(int port)
{
    forward_to_master(port);
}

static int reply_complete(rt_port_t* p)
{
    pthread_mutex_lock(&p->lock);
    int done = p->link[PL_COMPLETE];
    pthread_mutex_unlock(&p->lock);
    return done;
}

/* A reply that came in during the cycle is handled at once, so its values
 * reach the screen without waiting for the next cycle; a further frame of
 * the same request goes out at once too. A new request waits for the next
 * cycle. */
static void take_reply(int port)
{
    rt_port_t* p = rt_port(port);
    pthread_mutex_lock(&p->lock);
    if (p->lib_state != -1 && p->link[PL_COMPLETE] && !p->link[PL_FAILED])
        ProcessReply(port);
    pthread_mutex_unlock(&p->lock);
}

/* The rest of a cycle that began at `begun`: the task sleeps until the cycle
 * delay has passed since then, woken early only to take a reply, so at most
 * one new request leaves per cycle however fast the peer answers. */
static void finish_cycle(int port, uint32_t begun, uint32_t delay)
{
    rt_port_t* p = rt_port(port);
    for (;;) {
        uint32_t spent = rtk_time_get() - begun;
        if (spent >= delay)
            break;
        if (reply_complete(p))
            take_reply(port);
        if (p->wake)
            rtk_sem_pend_timeout(p->wake, delay - spent);
        else
            rtk_delay(delay - spent);
    }
    p->slept = rtk_time_get() - begun;
}

/* The cycle delay in ticks: never below 12, also after the settings were
 * changed at run time. */
static uint32_t cycle_delay(const uint8_t* s)
{
    return s[7] < 12 ? 12 : s[7];
}

void rt_port_task(int port)
{
    const uint8_t* s = rt_port_settings(port);
    rt_port_t* p = rt_port(port);
    /* a new kernel run has new semaphores: never keep the last run's */
    __atomic_store_n(&p->wake, rtk_sem_create(0), __ATOMIC_RELEASE);
    rtk_delay(1000);
    if ((s[10] == 0 && s[11] == 0) || s[10] == 255)
        rtk_task_delete(RTK_PRIO_SELF);
    if (s[10] == 1 && (s[11] == 1 || s[11] == 3)) {
        for (;;) {
            pthread_mutex_lock(&p->lock);
            int ready = p->frame_ready;
            if (ready)
                SlaveService(port);
            pthread_mutex_unlock(&p->lock);
            if (!ready && p->wake)
                rtk_sem_pend_timeout(p->wake, 20);
            else
                rtk_delay(ready ? 1 : 20);
        }
    }
    if (s[10] == 0 && s[11] == 1) {
        for (;;) {
            pass_through_cycle(port);
            rtk_delay(cycle_delay(s));
        }
    }
    for (;;) {
        uint32_t begun = rtk_time_get();
        PortTaskCycle(port);
        finish_cycle(port, begun, cycle_delay(s));
    }
}

/* ------------------------------------------------------------ start, reset */

static int s_link_ready; /* the port records hold open files and locks */

void rt_link_reset(void)
{
    for (int i = 0; i < 2; ++i) {
        rt_port_t* p = &RtPorts[i];
        if (s_link_ready) {
            ComPortClose(i + 1);
            pthread_mutex_destroy(&p->lock);
        }
        memset(p, 0, sizeof *p);
        pthread_mutexattr_t a;
        pthread_mutexattr_init(&a);
        pthread_mutexattr_settype(&a, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutex_init(&p->lock, &a);
        pthread_mutexattr_destroy(&a);
        p->fd = -1;
        p->refused_address = -1;
        p->reader_wake = -1;
    }
    ReadBlockCount = 0;
    rt_echo_reset();
    rt_distribute_reset();
    LinkGood = CommBoxOpen = CommErrorFlag = 0;
    pthread_mutex_lock(&s_pass_lock);
    s_pass_state = 0;
    s_pass_master = 0;
    s_pass_len = 0;
    pthread_mutex_unlock(&s_pass_lock);
    s_list_index = s_list_unit = s_list_bit = 0;
    s_learnt_count = 0;
    ReadPassRequest = ReadPassEnabled = 0;
    s_link_ready = 1;
    rt_plc_unload();
}

void rt_link_start(void)
{
    ComPortOpen(1);
    if (rt_u32(SystemBlock, 0x878) != 0)
        ComPortOpen(2);
    else
        PortSettings2[10] = 255;
    for (int i = 0; i < 2; ++i)
        RtPorts[i].link[PL_CONNECT] = 1; /* first request pending */
}

void rt_link_set_handlers(const rt_link_handlers_t* handlers)
{
    if (handlers)
        RtLinkHandlers = *handlers;
    else
        memset(&RtLinkHandlers, 0, sizeof RtLinkHandlers);
}
