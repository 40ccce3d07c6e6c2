/* The data group of the current screen: one block of consecutive values read
 * at once, from the panel's memory or in planned blocks from a PLC, started
 * by its trigger bit. */
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_localbits.h"
#include "rt_localwords.h"
#include "rt_storage.h"

#include <string.h>

double DataGroupSamples[RT_DATA_GROUP_SAMPLES];
uint8_t DataGroupReadWanted;
static uint8_t s_armed, s_last_trigger, s_second_flag;
/* Values of a group on a PLC that a reply brought since the samples were
 * last cleared: the others (not read yet, refused, lost in an outage) are
 * not drawn, rather than drawn as the 0 they were cleared to. */
static uint8_t s_read[RT_DATA_GROUP_SAMPLES];

static void clear_samples(void)
{
    memset(DataGroupSamples, 0, sizeof DataGroupSamples);
    memset(s_read, 0, sizeof s_read);
}

/* The read plan of the group: blocks of `size` words from `first`. */
static struct
{
    int port, blocks, next, size, part;
    int32_t first, start, words;
    uint8_t in_flight;
    /* a block the PLC refused whole is read again a value a request, from
     * piece to piece_end, so that the values it holds are drawn */
    int32_t piece, piece_end;
    uint8_t pieces;
} s_plan;
/* The count the plan was made for (mode 1), -1 before the first. */
static int32_t s_planned_count = -1;

/* Byte offsets in the part record of the group's count and trigger
 * addresses (compiled addresses: +0 place, +1 area, +2 station, +8 offset,
 * +12 the value). The trigger's place decides who reads it: the sampling
 * from the panel's bits, or the link from the replies of its port. */
enum { COUNT_ADDRESS = 432, TRIGGER_ADDRESS = 652 };

/* The control record holds the trigger address at 396; the part's trigger
 * fields lie past the 640 bytes a record has, so they are filled from it
 * (otherwise every group would wait for LB0). The last seen value at 680
 * stays the part's own. */
enum { COMPILED_TRIGGER = 396, TRIGGER_FIELDS = 680 - TRIGGER_ADDRESS };

void rt_datagroup_record_built(uint8_t* part)
{
    if (part[736] == 14)
        memcpy(part + TRIGGER_ADDRESS, part + COMPILED_TRIGGER, TRIGGER_FIELDS);
}

static const int k_curve_to_part[] = { 2, 3, 0, 1, 4, 5, 6 };

static int first_group_part(void)
{
    int n = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
    for (int i = 0; i < n; ++i)
        if (Item_Attr[i].b[736] == 14)
            return i;
    return -1;
}

int rt_datagroup_part(void)
{
    return first_group_part();
}

static int part_type_of(const uint8_t* p)
{
    int t = p[272];
    return k_curve_to_part[t <= 6 ? t : 0];
}

static int words_per_value(const uint8_t* p)
{
    return rt_data_type_bytes(part_type_of(p)) / 2;
}

static int value_count(const uint8_t* p)
{
    int32_t n = rt_i32(p, 280);
    if (n < 0)
        return 0;
    return n > RT_DATA_GROUP_SAMPLES ? RT_DATA_GROUP_SAMPLES : (int)n;
}

void PlanDataGroupReads(int limit)
{
    memset(&s_plan, 0, sizeof s_plan);
    s_planned_count = -1;
    s_plan.part = first_group_part();
    if (s_plan.part < 0)
        return;
    const uint8_t* p = Item_Attr[s_plan.part].b;
    int port = p[360];
    if (port != 1 && port != 2)
        return;
    int count = value_count(p);
    if (rt_i32(p, 292) == 1 && limit < count)
        count = limit;
    int32_t words = (int32_t)count * words_per_value(p);
    if (words <= 0)
        return;
    int c = rt_port_settings(port)[4];
    if (c < 1)
        c = 1; /* a block size of 0 would plan without end */
    int32_t start = rt_i32(p, 368);
    if (start < 0)
        return;
    s_plan.port = port;
    s_plan.size = c;
    s_plan.start = start;
    s_plan.words = words;
    s_plan.first = start / c * c;
    int32_t cover = words + start % c;
    s_plan.blocks = (int)((cover + c - 1) / c);
}

void rt_datagroup_value_stored(int part, uint32_t address_at)
{
    if (part < 0 || part >= RT_MAX_PARTS || address_at != COUNT_ADDRESS)
        return;
    uint8_t* p = Item_Attr[part].b;
    if (p[736] != 14 || part != first_group_part() || rt_i32(p, 292) != 1)
        return;
    double v = rt_f64(p, COUNT_ADDRESS + 12);
    int32_t count = v < 0 ? 0 : v > RT_DATA_GROUP_SAMPLES ? RT_DATA_GROUP_SAMPLES : (int32_t)v;
    if (count == s_planned_count)
        return; /* planning again would restart a read under way */
    PlanDataGroupReads(count);
    s_planned_count = count;
    rt_set_u16(p, 324, (uint16_t)count);
    s_second_flag = 0;
}

void rt_datagroup_trigger_reply(int port, uint8_t area, int32_t address, int count, int unit)
{
    int i = first_group_part();
    if (i < 0)
        return;
    uint8_t* p = Item_Attr[i].b;
    uint8_t* t = p + TRIGGER_ADDRESS;
    if (!rt_reply_covers(port, area, t))
        return;
    int b = rt_reply_bit(rt_port(port)->reply, address, count, unit, rt_i32(t, 8));
    if (b < 0)
        return;
    double last = rt_f64(p, 680);
    rt_set_f64(t, 12, b);
    if (b == 1 && last == 0) {
        StartDataGroupSample(i);
        DebugPrint("datagroup trig\r\n");
    } else if (b == 0 && last != 0) {
        clear_samples();
    }
    rt_set_f64(p, 680, b);
}

void StartDataGroupSample(int part)
{
    DataGroupReadWanted = 1;
    s_plan.next = 0;
    s_plan.pieces = 0;
    clear_samples();
    if (part >= 0 && part < RT_MAX_PARTS && rt_i32(Item_Attr[part].b, 292) == 1)
        s_second_flag = 1;
}

int rt_datagroup_request(int port, rt_begin_fn begin)
{
    if (!DataGroupReadWanted || s_plan.blocks == 0 || s_plan.port != port || s_plan.part < 0)
        return 0;
    uint8_t* p = Item_Attr[s_plan.part].b;
    const uint8_t* s = rt_port_settings(port);
    if (s_plan.pieces) {
        int wpv = words_per_value(p);
        begin(port, p[361], s[9] ? p[362] : s[6], s_plan.piece, wpv, RK_READ);
        s_plan.piece += wpv;
        s_plan.pieces = s_plan.piece < s_plan.piece_end;
        s_plan.in_flight = 1;
        SendReadStep(port);
        return 1;
    }
    if (s_plan.next >= s_plan.blocks) {
        DataGroupReadWanted = 0;
        p[741] = 1;
        return 0;
    }
    int32_t at = s_plan.first + (int32_t)s_plan.next * s_plan.size;
    int32_t end = s_plan.start + s_plan.words;
    int count = end - at < s_plan.size ? (int)(end - at) : s_plan.size;
    begin(port, p[361], s[9] ? p[362] : s[6], at, count, RK_READ);
    s_plan.in_flight = 1;
    ++s_plan.next;
    SendReadStep(port);
    return 1;
}

/* The values of a group block: words from the block's address on, a value
 * starting at every words-per-value step from the group's start. */
int rt_datagroup_reply(int port)
{
    if (!s_plan.in_flight || s_plan.port != port || s_plan.part < 0)
        return 0;
    s_plan.in_flight = 0;
    rt_port_t* pt = rt_port(port);
    const uint8_t* p = Item_Attr[s_plan.part].b;
    int dt = part_type_of(p), wpv = words_per_value(p);
    int32_t x = rt_i32(pt->link, PL_ADDRESS);
    int n = rt_u16(pt->link, PL_COUNT);
    for (int k = 0; k < n && 2 * k + 2 * wpv <= RT_FRAME_AREA; ++k) {
        int64_t w = (int64_t)x + k - s_plan.start;
        if (w < 0 || w % wpv != 0 || k + wpv > n)
            continue;
        int64_t j = w / wpv;
        if (j >= RT_DATA_GROUP_SAMPLES)
            break;
        DataGroupSamples[j] = rt_decode_for_port(port, dt, pt->reply + 2 * k);
        s_read[j] = 1;
    }
    return 1;
}

void rt_datagroup_read_refused(int port)
{
    if (!s_plan.in_flight || s_plan.port != port || s_plan.part < 0 || s_plan.pieces)
        return;
    const uint8_t* l = rt_port(port)->link;
    int wpv = words_per_value(Item_Attr[s_plan.part].b);
    int32_t at = rt_i32(l, PL_ADDRESS);
    int count = rt_u16(l, PL_COUNT);
    if (count <= wpv)
        return; /* one value: it is the one refused */
    /* the values that start in the block, each read alone */
    int64_t from = at - s_plan.start;
    int64_t first = from <= 0 ? 0 : (from + wpv - 1) / wpv;
    int64_t end = (int64_t)at + count, last = (int64_t)s_plan.start + s_plan.words;
    s_plan.piece = (int32_t)(s_plan.start + first * wpv);
    s_plan.piece_end = (int32_t)(end < last ? end : last);
    s_plan.pieces = s_plan.piece < s_plan.piece_end;
}

void rt_datagroup_read_failed(int port)
{
    /* the block's values stay unread; the plan goes on with the next one */
    if (s_plan.in_flight && s_plan.port == port)
        s_plan.in_flight = 0;
}

int rt_datagroup_value_read(int part, int j)
{
    if (part < 0 || part >= RT_MAX_PARTS || j < 0 || j >= RT_DATA_GROUP_SAMPLES)
        return 0;
    const uint8_t* p = Item_Attr[part].b;
    if (p[360] != 1 && p[360] != 2)
        return 1; /* the panel's own words are always there to read */
    return s_read[j];
}

void DataGroupTrigger(void)
{
    int i = first_group_part();
    if (i < 0)
        return;
    uint8_t* p = Item_Attr[i].b;
    if (p[TRIGGER_ADDRESS] != 0)
        return; /* a trigger on a PLC comes with the link's replies */
    int bit = rt_local_bit(p[TRIGGER_ADDRESS + 1], rt_i32(p, TRIGGER_ADDRESS + 8));
    uint8_t v = bit > 0;
    if (s_armed) {
        if (v == 1 && s_last_trigger == 0) {
            StartDataGroupSample(i);
            DebugPrint("datagroup trig\r\n");
        }
    } else if (v == 0) {
        clear_samples();
    } else {
        StartDataGroupSample(i);
    }
    s_armed = 1;
    s_last_trigger = v;
    rt_set_f64(p, 680, v);
}

void FillDataGroupFromLocal(void)
{
    if (!DataGroupReadWanted)
        return;
    int i = first_group_part();
    if (i < 0)
        return;
    uint8_t* p = Item_Attr[i].b;
    /* values on a PLC (the place at 360) are the link's to read: byte 88
     * lies in the value field of the part's first address and reads 0 */
    if (p[88] != 0 || p[360] == 1 || p[360] == 2)
        return;
    /* the area letter of the group's read address */
    int dt = part_type_of(p), wpv = words_per_value(p);
    int32_t start = rt_i32(p, 368);
    int n = value_count(p);
    for (int j = 0; j < n; ++j) {
        int64_t at = (int64_t)start + (int64_t)j * wpv;
        const uint16_t* words = rt_local_words(p[361], at, wpv);
        if (!words)
            break;
        uint16_t w[2] = { words[0], wpv == 2 ? words[1] : 0 };
        DataGroupSamples[j] = rt_words_value(w, dt);
    }
    p[741] = 1;
    DataGroupReadWanted = 0;
}

void rt_datagroup_reset(void)
{
    clear_samples();
    DataGroupReadWanted = 0;
    s_armed = s_last_trigger = s_second_flag = 0;
    memset(&s_plan, 0, sizeof s_plan);
    s_planned_count = -1;
}
