/* Reply distribution: the values of an accepted read reach the features that
 * asked for them and the compiled addresses of the current screen's parts. */
#include "rt_bytes.h"
#include "rt_condwords.h"
#include "rt_convert.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_local.h"
#include "rt_partkind.h"

#include <string.h>

int AreaKind(uint8_t a)
{
    if (a == '0' || a == '1' || a == '2' || a == 'C' || a == 'E' || a == 'F'
        || (a >= 'H' && a <= 'M') || (a >= 'S' && a <= 'V') || a == 'X' || a == 'Y'
        || (a >= 'o' && a <= 'r'))
        return 1;
    if (a == 'A' || a == 'D' || a == 'G' || (a >= 'N' && a <= 'R') || (a >= 'a' && a <= 'n')
        || a == 's' || a == 't' || (a >= 'v' && a <= 'z'))
        return 2;
    return 0;
}

int UnitBits(uint8_t family, uint8_t area, uint8_t model)
{
    switch (family) {
    case 1:
        return area && strchr("DHKRct", area) ? 16 : 8;
    case 2:
        return area && strchr("HKLMXY", area) ? 16 : 8;
    case 4:
    case 18:
    case 20:
    case 24:
    case 25:
        return model == 8 || area == 'L' ? 16 : 8;
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 16;
    case 27:
    case 28:
        return area == 'K' ? 16 : 8;
    case 29:
        return model == 2 || area == 'L' ? 16 : 8;
    default:
        return 8;
    }
}

/* The port whose reply buffer this is, when its request read one bit alone. */
static int one_bit_reply(const uint8_t* reply)
{
    for (int i = 0; i < 2; ++i)
        if (reply == RtPorts[i].reply && RtPorts[i].link[PL_ONE_BIT] == 2)
            return 1;
    return 0;
}

/* 64-bit addresses: the first unit of a request at the bottom of the range
 * and a part's address one lower must not wrap. A read of one bit alone holds
 * that bit only: every feature that looks for its bit in a reply sees so. */
int rt_reply_bit(const uint8_t* reply, int64_t start, int count, int unit, int64_t addr)
{
    if (one_bit_reply(reply))
        return addr == start ? reply[0] & 1 : -1;
    if (unit <= 0)
        return -1;
    int64_t first = start - ((start % unit) + unit) % unit;
    int64_t pos = addr - first;
    if (pos < 0 || pos >= (long)count * unit || pos >= RT_FRAME_AREA * 8)
        return -1;
    return reply[pos / 8] >> (pos % 8) & 1;
}

/* 1 when the area's units are the reply's 16-bit words, one to an address
 * (not the areas of 32-bit units, nor family 2's doubled spans). */
static int plain_words(int port, uint8_t area)
{
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    if (family == 2 && model == 0 && area != 'D' && area != 'c' && area != 't')
        return 0;
    return !((family == 4 && (area == 'x' || (area == 'c' && model == 4)))
        || (family == 7 && (area == 'x' || area == 'g')) || (family == 9 && area == 'v')
        || ((family == 27 || family == 28) && area == 'N'));
}

/* The two words of a part's 32-bit value as a block read a word a request
 * (split after the slave refused it whole) brings them: the value is taken
 * once both have come, never from a reply that holds one of them alone. */
#define HALF_LINKS 16
static uint8_t s_half_bytes[RT_MAX_PARTS][HALF_LINKS][4];
static uint8_t s_half_have[RT_MAX_PARTS][HALF_LINKS];

void rt_distribute_reset(void)
{
    memset(s_half_have, 0, sizeof s_half_have);
}

/* The bytes of the 32-bit value at addr, when the reply of [x, x + n) held
 * its last missing word; 0 while a word is still to come, -1 when the reply
 * holds none of it. */
static int gather_halves(
    int port, uint8_t area, int part, int k, int32_t x, int n, int32_t addr, uint8_t* out)
{
    if (!plain_words(port, area) || part >= RT_MAX_PARTS || k >= HALF_LINKS)
        return -1;
    int64_t rel = (int64_t)addr - x;
    const uint8_t* reply = rt_port(port)->reply;
    uint8_t* b = s_half_bytes[part][k];
    if (rel == -1 && n >= 1) {
        memcpy(b + 2, reply, 2);
        s_half_have[part][k] |= 2;
    } else if (rel == n - 1 && 2L * n <= RT_FRAME_AREA) {
        memcpy(b, reply + 2 * rel, 2);
        s_half_have[part][k] |= 1;
    } else {
        return -1; /* none of its words: what was gathered waits */
    }
    if (s_half_have[part][k] != 3)
        return 0;
    s_half_have[part][k] = 0;
    memcpy(out, b, 4);
    return 1;
}

/* Byte offset of a word address in the reply, -1 outside. */
static long word_offset(int port, uint8_t area, int32_t x, int n, int32_t addr, int bytes)
{
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    /* 64-bit: a request near the end of the address range must not wrap */
    int64_t span = n, rel = (int64_t)addr - x;
    if (family == 2 && model == 0 && area != 'D' && area != 'c' && area != 't')
        span = 2 * span;
    if (rel < 0 || rel >= span)
        return -1;
    long off = 2L * rel;
    if ((family == 4 && (area == 'x' || (area == 'c' && model == 4)))
        || (family == 7 && (area == 'x' || area == 'g')) || (family == 9 && area == 'v')
        || ((family == 27 || family == 28) && area == 'N'))
        off = 4L * rel;
    if (off + bytes > 1024)
        return -1;
    return off;
}

static int own_station(int port, const uint8_t* a)
{
    const uint8_t* s = rt_port_settings(port);
    return s[9] ? a[2] : s[6];
}

int rt_reply_covers(int port, uint8_t area, const uint8_t* a)
{
    return a[0] == port && a[1] == area && own_station(port, a) == rt_port(port)->link[PL_STATION];
}

/* What the link made of a part's address; a part whose address becomes read
 * or refused draws again, whether its value changed or not. */
static void set_read_state(uint8_t* p, uint8_t* a, uint8_t state)
{
    if (a[RT_ADDR_READ_STATE] == state)
        return;
    a[RT_ADDR_READ_STATE] = state;
    p[PR_REDRAW] = 1;
}

/* A part's compiled address read by this request. */
static int addressed_here(const uint8_t* a, int port, uint8_t area, uint8_t station)
{
    return a[0] == port && a[5] == 0 && a[1] == area && own_station(port, a) == station;
}

/* Condition words are decoded by the condition's own data type, for every
 * part type that carries a condition. */
static void distribute_condition_words(
    uint8_t* p, int port, uint8_t area, uint8_t station, int32_t x, int n)
{
    uint32_t offsets[2];
    int types[2];
    int count = rt_condition_words(p, offsets, types);
    for (int k = 0; k < count; ++k) {
        uint8_t* a = p + offsets[k];
        if (!addressed_here(a, port, area, station))
            continue;
        long o = word_offset(port, area, x, n, rt_i32(a, 8), rt_data_type_bytes(types[k]));
        if (o >= 0)
            rt_set_f64(a, 12, rt_decode_for_port(port, types[k], rt_port(port)->reply + o));
    }
}

static void distribute_to_parts(int port, uint8_t area, uint8_t station, int32_t x, int n)
{
    rt_port_t* pt = rt_port(port);
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    int kind = AreaKind(area);
    if (!kind)
        return;
    int unit = UnitBits(family, area, model);
    int count = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
    for (int i = 0; i < count; ++i) {
        uint8_t* p = Item_Attr[i].b;
        int links = rt_part_link_count(p);
        for (int k = 0; k < links; ++k) {
            uint32_t off;
            uint8_t* a = rt_part_link(p, k, &off);
            if (!a)
                continue;
            if (rt_is_condition_word(off) || !addressed_here(a, port, area, station))
                continue;
            int32_t addr = rt_i32(a, 8);
            if (kind == 1) {
                int b = rt_reply_bit(
                    pt->reply, x, n, unit, (int64_t)addr - (family == 1 && model == 4));
                if (b >= 0) {
                    rt_set_f64(a, 12, b);
                    set_read_state(p, a, RT_READ);
                    rt_echo_confirmed(a);
                }
                continue;
            }
            /* how a word reaches the part is its class's */
            const rt_part_kind_t* pk = rt_part_kind(p[PR_TYPE]);
            if (pk->from_reply == RT_TAKES_TEXT || pk->from_reply == RT_TAKES_NEW_TEXT) {
                long o = word_offset(port, area, x, n, addr, 2);
                int len = pk->text_length ? pk->text_length(p) : 0;
                if (o < 0 || len <= 0)
                    continue;
                if (len > 256)
                    len = 256;
                /* in areas of 32-bit units the offset may pass the reply's
                 * 2n bytes: nothing of the text is then in it */
                long avail = 2L * n - o;
                if (avail <= 0)
                    continue;
                if (avail > len)
                    avail = len;
                if (pk->from_reply == RT_TAKES_NEW_TEXT)
                    memset(p + PR_TEXT1, 0, 256);
                memcpy(p + PR_TEXT1, pt->reply + o, (size_t)avail);
                set_read_state(p, a, RT_READ);
                continue;
            }
            if (pk->from_reply != RT_TAKES_VALUE)
                continue;
            int dt = rt_part_value_type(p);
            int bytes = rt_data_type_bytes(dt);
            long o = word_offset(port, area, x, n, addr, bytes);
            const uint8_t* at = o >= 0 ? pt->reply + o : NULL;
            uint8_t halves[4];
            if (bytes == 4 && plain_words(port, area) && (o < 0 || o + 4 > 2L * n)) {
                /* a reply that holds one of the value's words */
                if (gather_halves(port, area, i, k, x, n, addr, halves) != 1)
                    continue;
                at = halves;
            }
            if (!at)
                continue;
            if (bytes == 4 && i < RT_MAX_PARTS && k < HALF_LINKS)
                s_half_have[i][k] = 0; /* read whole: nothing half gathered holds */
            double v = rt_decode_for_port(port, dt, at);
            if (pk->word_bit)
                pk->word_bit(p, v, 0, &v);
            rt_set_f64(a, 12, v);
            set_read_state(p, a, RT_READ);
            rt_echo_confirmed(a);
            if (pk->announced && RtLinkHandlers.value_stored)
                RtLinkHandlers.value_stored(i, off);
        }
        if (kind == 2)
            distribute_condition_words(p, port, area, station, x, n);
    }
}

/* Offline there is no link: a PLC value is what it was given at start (0). */
int rt_value_known(const uint8_t* a)
{
    return !rt_build.online || (a[0] != 1 && a[0] != 2) || a[5] != 0
        || a[RT_ADDR_READ_STATE] == RT_READ;
}

void rt_mark_refused(int port)
{
    rt_port_t* pt = rt_port(port);
    const uint8_t* l = pt->link;
    uint8_t area = l[PL_AREA], station = l[PL_STATION];
    int32_t x = rt_i32(l, PL_ADDRESS);
    int n = rt_u16(l, PL_COUNT);
    int kind = AreaKind(area);
    /* a read of one bit alone refuses that bit */
    int unit = l[PL_ONE_BIT] == 2 ? 1 : UnitBits(rt_port_family(port), area, rt_port_model(port));
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    int count = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
    for (int i = 0; i < count; ++i) {
        uint8_t* p = Item_Attr[i].b;
        int links = rt_part_link_count(p);
        for (int k = 0; k < links; ++k) {
            uint32_t off;
            uint8_t* a = rt_part_link(p, k, &off);
            if (!a)
                continue;
            if (!addressed_here(a, port, area, station))
                continue;
            int32_t addr = rt_i32(a, 8);
            int64_t first = kind == 1 ? x - ((x % unit) + unit) % unit : x;
            int64_t span = kind == 1 ? (int64_t)n * unit : n;
            /* a bit is counted as the reply counts it (one lower for
             * family 1 model 4); a value of two words is refused with
             * either of them */
            int64_t at = kind == 1 ? (int64_t)addr - (family == 1 && model == 4) : addr;
            int64_t from = kind == 1 ? at : (int64_t)addr - 1;
            if (at >= first + span || from + (kind == 1 ? 1 : 2) <= first)
                continue;
            if (kind != 1 && addr < first && rt_data_type_bytes(rt_part_value_type(p)) < 4)
                continue;
            /* the panel holds no value of a refused address: it draws as
             * one it has not read, with the refusal's mark */
            rt_set_f64(a, 12, 0.0);
            const rt_part_kind_t* pk = rt_part_kind(p[PR_TYPE]);
            if (kind == 2
                && (pk->from_reply == RT_TAKES_TEXT || pk->from_reply == RT_TAKES_NEW_TEXT))
                memset(p + PR_TEXT1, 0, 256);
            set_read_state(p, a, RT_REFUSED);
        }
    }
}

static void distribute_status(int port, uint8_t area, int32_t x)
{
    rt_port_t* p = rt_port(port);
    for (int i = 0; i < 10; ++i) {
        uint8_t* s = StatusReadItems + 40 * i;
        if (s[0] != 1 || !rt_reply_covers(port, area, s + 4))
            continue;
        int32_t addr = rt_i32(s, 12);
        int c32 = rt_port_family(port) == 1 && (area == 'c' || area == 't');
        if (c32)
            addr &= ~1;
        if (addr != x)
            continue;
        double v = c32 ? OrderDwordForPort(port, p->reply[0], p->reply[1], p->reply[2], p->reply[3])
                       : OrderWordForPort(port, p->reply[0], p->reply[1]);
        rt_set_f64(s, 16, v);
    }
}

void DistributeReply(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    uint8_t area = l[PL_AREA], station = l[PL_STATION], kind = l[PL_KIND];
    int32_t x = rt_i32(l, PL_ADDRESS);
    int n = rt_u16(l, PL_COUNT);
    const rt_link_handlers_t* h = &RtLinkHandlers;
    if (h->macro_reply && h->macro_reply(port))
        return;
    if (p->trans_pending) {
        if (h->transmission_reply)
            h->transmission_reply(port);
        return;
    }
    if (h->datalog_reply && h->datalog_reply(port))
        return;
    if (h->group_reply && h->group_reply(port))
        return;
    switch (kind) {
    case RK_RECIPE_READ:
        if (h->recipe_reply)
            h->recipe_reply(port);
        return;
    case RK_CLOCK_READ:
        rt_clock_reply(port);
        return;
    case RK_STATUS:
        distribute_status(port, area, x);
        return;
    case RK_BIT_ALARMS:
    case RK_ANALOG_ALARMS:
        if (h->alarm_reply)
            h->alarm_reply(port, kind);
        return;
    case RK_CURVES:
        if (h->curve_reply)
            h->curve_reply(port);
        return;
    default:
        break;
    }
    if (h->triggers_reply)
        h->triggers_reply(port, area, x, n);
    if (l[PL_STEP] < rt_u16(l, PL_REPLY_LEN))
        return;
    if (p->wq_count > 0 && !p->inserted_read)
        return;
    distribute_to_parts(port, area, station, x, n);
}
