/* Macro variable exchange: around every run of a macro the variables of its
 * group are fetched (panel memory at once, PLC values through a read list per
 * port that the port links serve), handed to the macro's data area and
 * written back afterwards. The cyclic task drives it. */
#include "rt_macro.h"

#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_localbits.h"
#include "rt_localwords.h"
#include "rt_storage.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define GROUP_SIZE 904
#define ENTRY_SIZE 36
#define LIST_MAX 1000

uint8_t MacroRunHeader[300];
uint32_t MacroRunExtra;
uint8_t MacroGroups[RT_MACRO_GROUPS][GROUP_SIZE];
uint8_t MacroMarkers[3];
uint8_t MacroStarted;

static uint8_t s_list[2][LIST_MAX][16];
static int s_list_count[2];
static uint8_t s_raw[RT_MACRO_GROUPS][25][4];
static double s_before[RT_MACRO_GROUPS][25];
static uint8_t s_work[1024];
static int s_last_served = -1;
static uint8_t s_operation;
static uint16_t s_station_mask;
static uint8_t s_start_pos;
static uint8_t s_in_flight[2][16]; /* the list read each port has under way */
static uint8_t s_replan; /* plan the lists again on the next pass */
rt_macro_runner_t MacroRunner;

int rt_macro_group_count(void)
{
    return MacroRunHeader[0] <= RT_MACRO_GROUPS ? MacroRunHeader[0] : 0;
}

/* The built macros are code of the panel's processor and cannot run here:
 * without a runner from the host the variables would only be read and
 * written back unchanged, which could undo what the PLC changed in between.
 * So the exchange works only where something runs the macros. */
int rt_macro_enabled(void)
{
    return MacroMarkers[0] == 1 && MacroMarkers[1] == 2 && MacroMarkers[2] == 3
        && rt_macro_group_count() > 0 && MacroRunner != NULL;
}

static uint8_t* state(int g)
{
    return &MacroRunHeader[2 + g];
}

static uint8_t* entry(int g, int v)
{
    return MacroGroups[g] + 4 + ENTRY_SIZE * v;
}

static int var_count(int g)
{
    return MacroGroups[g][2] > 25 ? 25 : MacroGroups[g][2];
}

/* Reads up to size bytes of a compile file; -1 when it is not there. */
static long read_compile_file(const char* rel, uint8_t* out, long size)
{
    char* path = rt_work_path(rel);
    FILE* f = path ? fopen(path, "rb") : NULL;
    free(path);
    if (!f)
        return -1;
    long n = (long)fread(out, 1, (size_t)size, f);
    fclose(f);
    return n;
}

/* The tables come from the designer's macro build: "MarcoRun.dat" starts
 * with the run header (the group count, then a state byte per group) and
 * "MarcoVar.dat" holds the 904-byte variable groups in group order. Storage
 * blocks 894 and 924 have no file here, so the exchange is switched on only
 * when both files are there and the count is one a header can hold. */
void LoadMacroTables(void)
{
    memset(MacroRunHeader, 0, sizeof MacroRunHeader);
    memset(MacroGroups, 0, sizeof MacroGroups);
    memset(MacroMarkers, 0, sizeof MacroMarkers);
    MacroRunExtra = 0;
    if (!BlockBuffer)
        return;
    memset(BlockBuffer, 0, 304);
    ReadProjectBlock(894, BlockBuffer, 304);
    long head = read_compile_file("compile/MarcoRun.dat", BlockBuffer, 304);
    memcpy(MacroRunHeader, BlockBuffer, sizeof MacroRunHeader);
    MacroRunExtra = rt_u32(BlockBuffer, 300);
    int n = rt_macro_group_count();
    if (n == 0)
        return;
    memset(BlockBuffer, 0, (size_t)n * GROUP_SIZE);
    ReadProjectBlock(924, BlockBuffer, (uint32_t)n * GROUP_SIZE);
    long vars = read_compile_file("compile/MarcoVar.dat", BlockBuffer, (long)n * GROUP_SIZE);
    memcpy(MacroGroups, BlockBuffer, (size_t)n * GROUP_SIZE);
    for (int g = 0; g < n; ++g) {
        MacroGroups[g][0] = MacroGroups[g][1] = 0;
        MacroRunHeader[2 + g] = 0;
    }
    if (head >= 2 && vars >= 0) {
        MacroMarkers[0] = 1;
        MacroMarkers[1] = 2;
        MacroMarkers[2] = 3;
        DebugPrint("macro groups %d\r\n", n);
    }
}

/* Macro data types: 0 bit, 1 s16, 2 u16, 3 s32, 4 u32, 5 u16, 6 u32, 7 float;
 * as the part value list of the link's decoder. */
static int part_type(int t)
{
    static const int map[] = { 0, 2, 0, 3, 1, 0, 1, 6 };
    return t >= 0 && t <= 7 ? map[t] : 0;
}

static int is_wide(int t)
{
    return t == 3 || t == 4 || t == 6 || t == 7;
}

static double read_local(uint8_t* e)
{
    int32_t off = rt_i32(e, 8);
    int t = e[6];
    if (off < 0)
        return 0;
    if (rt_is_local_bit_area(e[1]) || t == 0) {
        int bit = rt_local_bit(e[1], off);
        return bit < 0 ? 0 : bit;
    }
    const uint16_t* w = rt_local_words(e[1], off, is_wide(t) ? 2 : 1);
    if (!w)
        return 0;
    uint16_t words[2] = { w[0], is_wide(t) ? w[1] : 0 };
    uint8_t b[4] = { (uint8_t)words[0], (uint8_t)(words[0] >> 8), (uint8_t)words[1],
        (uint8_t)(words[1] >> 8) };
    uint32_t u = rt_u32(b, 0);
    switch (t) {
    case 1:
        return (int16_t)words[0];
    case 3:
        return (int32_t)u;
    case 4:
    case 6:
        return u;
    case 7: {
        float f;
        memcpy(&f, &u, sizeof f);
        return f;
    }
    default:
        return words[0];
    }
}

static int station_masked(int port, uint8_t station)
{
    (void)port;
    return station < 16 && (LocalWord[4004] >> station & 1);
}

/* The read that fetches a PLC variable: bit addresses of the byte-packed
 * areas are read from the start of their byte. */
static void read_key(int port, const uint8_t* e, int32_t* at, int16_t* count)
{
    *at = rt_i32(e, 8);
    *count = (int16_t)(e[3] ? e[3] : 1);
    if (e[1] && strchr("CHKLMTXY", e[1])
        && !(rt_port_family(port) == 13 && rt_port_model(port) == 0))
        *at -= ((*at % 8) + 8) % 8;
}

static int same_read(const uint8_t* r, uint8_t area, uint8_t station, int32_t at, int16_t count)
{
    return r[1] == area && r[2] == station && rt_i32(r, 12) == at && rt_i16(r, 10) == count;
}

/* Adds the variable's read to its port's list unless it is there already.
 * Returns 1 when the group must wait for a read it did not yet count, 0
 * when the read is already counted for this group, -1 when the list is
 * full. */
static int list_add(int port, int g, int v, const uint8_t* e)
{
    int q = port - 1;
    int32_t at;
    int16_t count;
    read_key(port, e, &at, &count);
    for (int w = 0; w < v; ++w) {
        const uint8_t* o = entry(g, w);
        int32_t oat;
        int16_t ocount;
        if (o[0] != port || o[1] != e[1] || o[2] != e[2])
            continue;
        read_key(port, o, &oat, &ocount);
        if (oat == at && ocount == count)
            return 0; /* one read serves both variables */
    }
    for (int i = 0; i < s_list_count[q]; ++i)
        if (!s_list[q][i][0] && same_read(s_list[q][i], e[1], e[2], at, count))
            return 1; /* read once for all who ask */
    if (s_list_count[q] >= LIST_MAX)
        return -1;
    uint8_t* r = s_list[q][s_list_count[q]++];
    memset(r, 0, 16);
    r[1] = e[1];
    r[2] = e[2];
    r[3] = (uint8_t)g;
    r[4] = (uint8_t)v;
    rt_set_u16(r, 10, (uint16_t)count);
    rt_set_u32(r, 12, (uint32_t)at);
    return 1;
}

static void plan_group(int g)
{
    uint8_t* grp = MacroGroups[g];
    int outstanding = 0;
    for (int v = 0; v < var_count(g); ++v) {
        uint8_t* e = entry(g, v);
        if ((e[0] == 1 || e[0] == 2) && station_masked(e[0], e[2]))
            break;
        if (e[0] == 1 || e[0] == 2) {
            int added = list_add(e[0], g, v, e);
            if (added != 0)
                ++outstanding; /* a full list leaves the group waiting */
        } else if (e[0] == 0) {
            rt_set_f64(e, 12, read_local(e));
        }
    }
    grp[1] = (uint8_t)(outstanding > 255 ? 255 : outstanding);
    grp[0] = outstanding == 0;
}

void PlanMacroReads(void)
{
    if (!s_replan && s_list_count[0] != 0 && LocalWord[4004] == s_station_mask)
        return;
    int forced = s_replan;
    s_replan = 0;
    s_station_mask = LocalWord[4004];
    for (int g = 0; g < rt_macro_group_count(); ++g) {
        uint8_t* s = state(g);
        if (*s == 1 || (*s == 2 && (MacroGroups[g][1] > 0 || forced)))
            plan_group(g);
        if (*s == 1)
            *s = 3;
        else if (*s == 2)
            *s = 4;
    }
}

/* A PLC that refused a write keeps its old value: the groups whose reads
 * are under way read their variables again before they run. */
static void restart_after_rejected_write(void)
{
    int rejected = 0;
    for (int port = 1; port <= 2; ++port) {
        rt_port_t* p = rt_port(port);
        if (p->write_rejected) {
            p->write_rejected = 0;
            rejected = 1;
        }
    }
    if (!rejected)
        return;
    for (int g = 0; g < rt_macro_group_count(); ++g) {
        uint8_t* s = state(g);
        if (*s == 3 || *s == 4) {
            *s = *s == 3 ? 1 : 2;
            MacroGroups[g][0] = 0;
            s_replan = 1;
        }
    }
}

int rt_macro_first_cycle_done(void)
{
    return MacroStarted;
}

int NextReadyGroup(void)
{
    int n = rt_macro_group_count();
    for (int g = 0; g < n; ++g)
        if (*state(g) == 3 && MacroGroups[g][0])
            *state(g) = 4;
    for (int k = 1; k <= n; ++k) {
        int g = (s_last_served + k + n) % n;
        if (*state(g) == 4) {
            *state(g) = 5;
            s_last_served = g;
            return g;
        }
    }
    return -1;
}

static void put_raw(uint8_t raw[4], int t, double v)
{
    memset(raw, 0, 4);
    if (t == 7) {
        float f = (float)v;
        memcpy(raw, &f, 4);
    } else if (is_wide(t)) {
        rt_set_u32(raw, 0, (uint32_t)rt_double_to_i64(v));
    } else {
        rt_set_u16(raw, 0, (uint16_t)rt_double_to_i64(v));
    }
}

static double raw_value(const uint8_t raw[4], int t)
{
    switch (t) {
    case 0:
        return raw[0] & 1;
    case 1:
        return rt_i16(raw, 0);
    case 3:
        return rt_i32(raw, 0);
    case 4:
    case 6:
        return rt_u32(raw, 0);
    case 7: {
        float f;
        memcpy(&f, raw, 4);
        return f;
    }
    default:
        return rt_u16(raw, 0);
    }
}

void PrepareMacroData(int g)
{
    for (int v = 0; v < var_count(g); ++v) {
        uint8_t* e = entry(g, v);
        if (e[0] == 0)
            rt_set_f64(e, 12, read_local(e));
        double value = rt_f64(e, 12);
        put_raw(s_raw[g][v], e[6], value);
        s_before[g][v] = value;
    }
}

const uint8_t* rt_macro_data(int g, int v)
{
    return g >= 0 && g < RT_MACRO_GROUPS && v >= 0 && v < 25 ? s_raw[g][v] : NULL;
}

uint8_t* rt_macro_data_mut(int g, int v)
{
    return g >= 0 && g < RT_MACRO_GROUPS && v >= 0 && v < 25 ? s_raw[g][v] : NULL;
}

static void write_local(uint8_t* e, const uint8_t raw[4])
{
    int32_t off = rt_i32(e, 8);
    int t = e[6];
    if (off < 0)
        return;
    if (rt_is_local_bit_area(e[1])) {
        rt_set_local_bit(e[1], off, raw[0]);
    } else if (rt_is_local_word_area(e[1])) {
        int n = is_wide(t) ? 2 : 1;
        uint16_t* w = rt_local_words_to_write(e[1], off, n);
        if (!w)
            return;
        w[0] = rt_u16(raw, 0);
        if (n == 2)
            w[1] = rt_u16(raw, 2);
    } else {
        return;
    }
    rt_set_f64(e, 12, raw_value(raw, t));
}

static void write_port(uint8_t* e, const uint8_t raw[4], double value, double before)
{
    int port = e[0];
    int changed = value != before && !(value == 0 && before == 0);
    if (!(LocalBit[4003] == 1 || e[5] == 1 || changed))
        return;
    int t = e[6];
    uint8_t bytes[4];
    memcpy(bytes, raw, 4);
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    if (is_wide(t) && (family == 2 || (family == 1 && model == 4))) {
        /* high word first on these ports */
        uint8_t lo0 = bytes[0], lo1 = bytes[1];
        bytes[0] = bytes[2];
        bytes[1] = bytes[3];
        bytes[2] = lo0;
        bytes[3] = lo1;
    }
    int count = t == 0 ? 1 : is_wide(t) ? 2 : 1;
    if (PortModelGroupB(port) && (e[1] == 'N' || (family == 9 && model == 3 && e[1] == 'v')))
        count = 1;
    const uint8_t* s = rt_port_settings(port);
    rt_queue_port_write(port, e[1], s[9] ? e[2] : s[6], rt_i32(e, 8), count, value, bytes, 4);
    rt_set_f64(e, 12, value);
}

void WriteBackMacroVariables(int g)
{
    memset(s_work, 0, sizeof s_work);
    for (int v = 0; v < var_count(g); ++v) {
        uint8_t* e = entry(g, v);
        const uint8_t* raw = s_raw[g][v];
        if (e[0] == 0)
            write_local(e, raw);
        else if (e[0] == 1 || e[0] == 2)
            write_port(e, raw, raw_value(raw, e[6]), s_before[g][v]);
    }
    s_operation = 0;
}

void rt_macro_mark_operation(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS || !rt_macro_enabled())
        return;
    const uint8_t* p = Item_Attr[part].b;
    int g = p[2];
    if (p[1] != 1 || g >= rt_macro_group_count())
        return;
    *state(g) = 2;
    s_operation = 1;
}

int StartMacroRead(int port, rt_begin_fn begin)
{
    int q = port - 1;
    for (int i = 0; i < s_list_count[q]; ++i) {
        const uint8_t* r = s_list[q][i];
        if (r[0])
            continue;
        const uint8_t* st = rt_port_settings(port);
        memcpy(s_in_flight[q], r, 16);
        begin(port, r[1], st[9] ? r[2] : st[6], rt_i32(r, 12), rt_i16(r, 10), RK_READ);
        rt_port(port)->macro_in_flight = 1;
        SendReadStep(port);
        return 1;
    }
    return 0;
}

int rt_macro_reads_waiting(int port)
{
    return (port == 1 || port == 2) && s_list_count[port - 1] > 0;
}

/* 1 when one of the group's variables waits for the read r of the port. */
static int group_waits_for(int g, int port, const uint8_t* r)
{
    for (int v = 0; v < var_count(g); ++v) {
        const uint8_t* e = entry(g, v);
        int32_t at;
        int16_t count;
        if (e[0] != port)
            continue;
        read_key(port, e, &at, &count);
        if (same_read(r, e[1], e[2], at, count))
            return 1;
    }
    return 0;
}

static void store_values(int port, const uint8_t* r)
{
    rt_port_t* p = rt_port(port);
    uint8_t area = r[1], family = rt_port_family(port), model = rt_port_model(port);
    int32_t x = rt_i32(r, 12);
    int n = rt_i16(r, 10);
    int kind = AreaKind(area);
    for (int g = 0; g < rt_macro_group_count(); ++g)
        for (int v = 0; v < var_count(g); ++v) {
            uint8_t* e = entry(g, v);
            if (e[0] != port || e[1] != area || e[2] != r[2])
                continue;
            int32_t at = rt_i32(e, 8);
            double value;
            if (kind == 1 || e[6] == 0) {
                int b = rt_reply_bit(p->reply, x, n, UnitBits(family, area, model), at);
                if (b < 0)
                    continue;
                value = b;
            } else {
                int64_t off = 2 * ((int64_t)at - x);
                int bytes = is_wide(e[6]) ? 4 : 2;
                if (!rt_span_fits(off, bytes, 2L * n) || !rt_span_fits(off, bytes, RT_FRAME_AREA))
                    continue;
                value = rt_decode_for_port(port, part_type(e[6]), p->reply + off);
            }
            rt_set_f64(e, 12, value);
        }
}

int StoreMacroReply(int port)
{
    int q = port - 1;
    rt_port_t* p = rt_port(port);
    if (!p->macro_in_flight || s_list_count[q] == 0)
        return 0;
    p->macro_in_flight = 0;
    const uint8_t* f = s_in_flight[q];
    for (int i = 0; i < s_list_count[q]; ++i) {
        uint8_t* r = s_list[q][i];
        if (r[0] || !same_read(r, f[1], f[2], rt_i32(f, 12), rt_i16(f, 10)))
            continue;
        /* every variable that shares the read takes its value */
        store_values(port, r);
        r[0] = 1;
        for (int g = 0; g < rt_macro_group_count(); ++g) {
            uint8_t* grp = MacroGroups[g];
            if (grp[1] > 0 && group_waits_for(g, port, r) && --grp[1] == 0)
                grp[0] = 1;
        }
    }
    /* done entries leave the list */
    int k = 0;
    for (int i = 0; i < s_list_count[q]; ++i)
        if (!s_list[q][i][0])
            memmove(s_list[q][k++], s_list[q][i], 16);
    s_list_count[q] = k;
    return 1;
}

/* Counts a timer or a cyclic part's passes against its period. */
static int period_reached(int32_t* counter, int32_t period)
{
    if (++*counter < (period > 0 ? period : 1))
        return 0;
    *counter = 0;
    return 1;
}

/* The timer table and its conditions are the runtime's live copies: a store
 * of the system block takes their counters along instead of resetting them. */
static int timer_count(void)
{
    return MacroTimerTable[0] > 64 ? 64 : MacroTimerTable[0];
}

/* The condition of timer i: kind (0 always, 1 while the value is 1) and the
 * compiled address, whose value is the double at its byte 12. */
static uint8_t* timer_condition(int i)
{
    return MacroTimerConditions + 40 * i;
}

void ReadTimerConditions(void)
{
    for (int i = 0; i < timer_count(); ++i) {
        uint8_t* a = timer_condition(i) + 4;
        int32_t at = rt_i32(a, 8);
        int bit = rt_is_local_bit_area(a[1]) ? rt_local_bit(a[1], at) : -1;
        if (timer_condition(i)[0] == 1 && a[0] == 0 && bit >= 0)
            rt_set_f64(a, 12, bit);
    }
}

void rt_macro_timer_conditions_reply(int port, uint8_t area, int32_t address, int count, int unit)
{
    for (int i = 0; i < timer_count(); ++i) {
        uint8_t* a = timer_condition(i) + 4;
        if (timer_condition(i)[0] != 1 || !rt_reply_covers(port, area, a))
            continue;
        int b = rt_reply_bit(rt_port(port)->reply, address, count, unit, rt_i32(a, 8));
        if (b >= 0)
            rt_set_f64(a, 12, b);
    }
}

void TickMacroParts(void)
{
    if (!rt_macro_enabled())
        return;
    int nt = timer_count();
    for (int i = 0; i < nt; ++i) {
        uint8_t* t = MacroTimerTable + 4 + 12 * i;
        const uint8_t* cond = timer_condition(i);
        int g = t[0];
        if (g >= rt_macro_group_count())
            continue;
        if (*state(g) == 5 && t[3]) {
            t[3] = 0;
            int32_t left = rt_i32(t, 8);
            if (left > 0)
                rt_set_u32(t, 8, (uint32_t)(left - 1));
        }
        if (cond[0] == 1 && rt_f64(cond, 4 + 12) != 1.0)
            continue;
        if (rt_i32(t, 8) == 0)
            continue;
        int32_t c = (int32_t)t[2];
        if (period_reached(&c, t[1])) {
            *state(g) = 1;
            t[3] = 1;
        }
        t[2] = (uint8_t)c;
    }
    int n = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
    for (int i = 0; i < n; ++i) {
        uint8_t* p = Item_Attr[i].b;
        if (p[736] != 127)
            continue;
        int g = rt_i16(p, 2);
        if (g < 0 || g >= rt_macro_group_count())
            continue;
        if (*state(g) == 5) {
            rt_set_u32(p, 8, (uint32_t)(rt_i32(p, 8) + 1));
            *state(g) = 0;
        }
        if (rt_i16(p, 4) == 1 && rt_f64(p, 44) != 1.0)
            continue;
        int32_t max = rt_i32(p, 24);
        if (max > 0 && rt_i32(p, 8) >= max)
            continue;
        int32_t c = rt_i32(p, 12);
        if (period_reached(&c, rt_i32(p, 20)))
            *state(g) = 1;
        rt_set_u32(p, 12, (uint32_t)c);
    }
}

/* The start list: its groups run one after the other at start-up. Returns 1
 * while it is still being worked. */
int RunStartList(void)
{
    uint8_t* s = MacroStartList;
    int n = s[0] > 16 ? 16 : s[0];
    if (n > rt_macro_group_count())
        n = rt_macro_group_count();
    if (s[1] || n == 0) {
        if (!MacroStarted) {
            MacroStarted = 1;
            for (int i = 0; i < RT_MAX_PARTS; ++i)
                Item_Attr[i].b[741] = 1;
        }
        return 0;
    }
    int g = s[24 + s_start_pos];
    if (g >= rt_macro_group_count() || *state(g) == 5) {
        if (g < rt_macro_group_count())
            *state(g) = 0;
        if (++s_start_pos >= n) {
            s[1] = 1;
            s_start_pos = 0;
        }
        s[3] = s_start_pos;
        return 1;
    }
    if (*state(g) == 0)
        *state(g) = 1;
    return 1;
}

void rt_cyclic_pass(void)
{
    if (!rt_macro_enabled())
        return;
    restart_after_rejected_write();
    int starting = RunStartList();
    if (!starting)
        TickMacroParts();
    PlanMacroReads();
    int g = NextReadyGroup();
    if (g >= 0) {
        PrepareMacroData(g);
        MacroRunner(g);
        WriteBackMacroVariables(g);
        if (starting)
            *state(g) = 5; /* the start list moves on to its next group */
    }
}

void rt_macro_reset(void)
{
    memset(MacroRunHeader, 0, sizeof MacroRunHeader);
    memset(MacroGroups, 0, sizeof MacroGroups);
    memset(MacroMarkers, 0, sizeof MacroMarkers);
    memset(s_list_count, 0, sizeof s_list_count);
    MacroRunExtra = 0;
    MacroStarted = 0;
    s_last_served = -1;
    s_operation = 0;
    s_station_mask = 0;
    s_start_pos = 0;
    s_replan = 0;
}
