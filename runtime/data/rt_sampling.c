/* Values of the panel's own memory fetched for parts, curves and status
 * items, as the link fetches PLC values. */
#include "rt_bytes.h"
#include "rt_condwords.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_localbits.h"
#include "rt_localwords.h"
#include "rt_partkind.h"

#include <string.h>

/* Value of a part data type (0 u16, 1 u32, 2 s16, 3 s32, 4 BCD4, 5 BCD8,
 * 6 float) from words, the first word low. */
double rt_words_value(const uint16_t* w, int type)
{
    uint8_t hi = (uint8_t)(w[0] >> 8), lo = (uint8_t)w[0];
    /* a 16-bit value reads its one word only: it may be the area's last */
    if (type == 0)
        return w[0];
    if (type == 4)
        return Bcd4ToInt(hi, lo);
    if (rt_data_type_bytes(type) == 2)
        return BytesToInt16(hi, lo);
    uint32_t u = (uint32_t)w[1] << 16 | w[0];
    switch (type) {
    case 1:
        return u;
    case 3:
        return BytesToInt32(lo, hi, (uint8_t)w[1], (uint8_t)(w[1] >> 8));
    case 5:
        return Bcd8ToInt((uint8_t)(w[1] >> 8), hi, (uint8_t)w[1], lo);
    default: {
        float f;
        memcpy(&f, &u, sizeof f);
        return f;
    }
    }
}

/* A condition word in the panel's own words, by the condition's type. */
static void sample_condition_word(uint8_t* a, int type)
{
    if (a[0] != 0 || a[5] != 0)
        return;
    int words = rt_data_type_bytes(type) / 2;
    const uint16_t* at = rt_local_words(a[1], rt_i32(a, 8), words);
    if (!at)
        return;
    /* a 16-bit value in the last word reads no further */
    uint16_t w[2] = { at[0], words == 2 ? at[1] : 0 };
    rt_set_f64(a, 12, rt_words_value(w, type));
}

void RefreshLocalPartValues(void)
{
    int n = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
    for (int i = 0; i < n; ++i) {
        uint8_t* p = Item_Attr[i].b;
        int links = rt_part_link_count(p);
        for (int k = 0; k < links; ++k) {
            uint32_t off;
            uint8_t* a = rt_part_link(p, k, &off);
            if (!a)
                continue;
            if (a[0] != 0 || a[5] != 0 || rt_is_condition_word(off))
                continue;
            int32_t at = rt_i32(a, 8);
            if (rt_is_local_bit_area(a[1])) {
                int bit = rt_local_bit(a[1], at);
                if (bit >= 0)
                    rt_set_f64(a, 12, bit);
                continue;
            }
            /* every value reads its first word; the wider ones are checked
             * for all of theirs below */
            const uint16_t* area = rt_local_words(a[1], at, 1);
            if (!area)
                continue;
            /* how a word reaches the part is its class's */
            const rt_part_kind_t* pk = rt_part_kind(p[PR_TYPE]);
            if (pk->from_panel == RT_TAKES_TEXT) {
                int len = pk->text_length ? pk->text_length(p) : 0;
                if (len < 0)
                    len = 0;
                if (len > 256)
                    len = 256;
                if (!rt_local_words(a[1], at, (len + 1) / 2))
                    continue;
                for (int c = 0; c < len; ++c)
                    p[PR_TEXT1 + c] = (uint8_t)(area[c / 2] >> (8 * (c & 1)));
                continue;
            }
            double v;
            if (pk->word_bit && pk->word_bit(p, area[0], 1, &v)) {
                rt_set_f64(a, 12, v);
                continue;
            }
            if (pk->from_panel != RT_TAKES_VALUE)
                continue;
            int dt = rt_part_value_type(p);
            if (!rt_local_words(a[1], at, rt_data_type_bytes(dt) / 2))
                continue;
            rt_set_f64(a, 12, rt_words_value(area, dt));
            if (pk->announced)
                rt_datagroup_value_stored(i, off);
        }
        uint32_t offsets[2];
        int types[2];
        for (int k = rt_condition_words(p, offsets, types); k-- > 0;)
            sample_condition_word(p + offsets[k], types[k]);
    }
}

void ReadLocalStatusValues(void)
{
    for (int i = 0; i < 10; ++i) {
        uint8_t* s = StatusReadItems + 40 * i;
        const uint16_t* w = rt_local_words(s[5], rt_i32(s, 12), 1);
        if (s[0] == 1 && s[4] == 0 && w)
            rt_set_f64(s, 16, *w);
    }
}

/* Curve data types: 0 s16, 1 s32, 2 u16, 3 u32, 4 BCD4, 5 BCD8, 6 float. */
static double curve_value(const uint16_t* w, int type)
{
    static const int to_part[] = { 2, 3, 0, 1, 4, 5, 6 };
    return rt_words_value(w, type >= 0 && type <= 6 ? to_part[type] : 2);
}

void SampleLocalCurves(void)
{
    for (int c = 0; c < CurveCount; ++c) {
        uint8_t* r = CurveTable[c];
        if (!r[0])
            continue;
        int type = r[1], channels = r[2] > 8 ? 8 : r[2];
        int wide = type == 1 || type == 3 || type == 5 || type == 6;
        int32_t start = rt_i32(r, 24);
        /* the curve's words in the panel's memory, of either word area */
        if (r[16] == 0 && rt_is_local_word_area(r[17])) {
            for (int j = 0; j < channels; ++j) {
                int per = r[6] == 40 ? 2 : 1;
                int64_t at = (int64_t)start + (wide ? 2 : 1) * per * j;
                const uint16_t* w = rt_local_words(r[17], at, (wide ? 2 : 1) * per);
                if (!w)
                    break;
                float v = (float)curve_value(w, type);
                if (per == 2) {
                    /* X-Y: the pair becomes the curve's current X and Y */
                    XYCurrentX[c][j] = v;
                    XYCurrentY[c][j] = (float)curve_value(w + (wide ? 2 : 1), type);
                } else {
                    memcpy(CurveBuffers[c][j], &v, sizeof v);
                }
            }
        }
        r[0] = 0;
    }
}

/* The words of a curve's values as the link has them so far, for a block
 * read a word a request (split after the PLC refused it whole): a 32-bit
 * value is taken once both of its words are in. */
static uint8_t s_curve_words[RT_MAX_CURVES][16][4];
static uint8_t s_curve_have[RT_MAX_CURVES][16];

/* Where a curve record's values lie: data type of the reply, bytes a value
 * and the number of values (a Y and an X a channel for X-Y curves). */
static int curve_values(const uint8_t* r, int* dt, int* bytes)
{
    static const int to_part[] = { 2, 3, 0, 1, 4, 5, 6 };
    int type = r[1] <= 6 ? r[1] : 0;
    *dt = to_part[type];
    *bytes = rt_data_type_bytes(*dt);
    int channels = r[2] > 8 ? 8 : r[2];
    return r[6] == 40 ? 2 * channels : channels;
}

/* Value v of the record: into the newest place of its trend buffer, or the
 * X-Y curve's current pair, X first as the local sampling reads it, so that
 * a curve plots the same whether its words live in a PLC or the panel. */
static void store_curve_value(int c, int v, float f)
{
    if (CurveTable[c][6] == 40) {
        if (v < 16)
            (v % 2 ? XYCurrentY : XYCurrentX)[c][v / 2] = f;
    } else if (v < 8) {
        memcpy(CurveBuffers[c][v], &f, sizeof f);
    }
}

/* The words of value v of record c that lie in [x, x + units): their
 * first index in the value and how many; 0 when none. */
static int curve_words_in(const uint8_t* r, int v, int bytes, int32_t x, int units, int* first)
{
    int64_t at = (int64_t)rt_i32(r, 24) + (int64_t)v * (bytes / 2);
    int64_t from = at > x ? at : x,
            to = at + bytes / 2 < (int64_t)x + units ? at + bytes / 2 : (int64_t)x + units;
    if (from >= to)
        return 0;
    *first = (int)(from - at);
    return (int)(to - from);
}

/* Curve reads of the link: each record whose words the reply holds takes
 * its channels' values. */
void rt_curve_reply(int port)
{
    rt_port_t* p = rt_port(port);
    const uint8_t* l = p->link;
    uint8_t area = l[PL_AREA], family = rt_port_family(port);
    int32_t x = rt_i32(l, PL_ADDRESS);
    int units = rt_u16(l, PL_COUNT);
    if (2 * units > RT_FRAME_AREA)
        units = RT_FRAME_AREA / 2;
    int n = CurveCount > RT_MAX_CURVES ? RT_MAX_CURVES : CurveCount;
    for (int c = 0; c < n; ++c) {
        const uint8_t* r = CurveTable[c];
        if (!rt_reply_covers(port, area, r + 16))
            continue;
        int dt, bytes;
        int values = curve_values(r, &dt, &bytes);
        for (int v = 0; v < values && v < 16; ++v) {
            int first = 0, words = curve_words_in(r, v, bytes, x, units, &first);
            if (!words)
                continue;
            int64_t in_reply = (int64_t)rt_i32(r, 24) + (int64_t)v * (bytes / 2) + first - x;
            memcpy(s_curve_words[c][v] + 2 * first, p->reply + 2 * in_reply, (size_t)(2 * words));
            for (int k = first; k < first + words; ++k)
                s_curve_have[c][v] |= (uint8_t)(1u << k);
            if (s_curve_have[c][v] != (bytes == 4 ? 3 : 1))
                continue;
            s_curve_have[c][v] = 0;
            uint8_t b[4];
            memcpy(b, s_curve_words[c][v], (size_t)bytes);
            if (bytes == 2 && (family == 27 || family == 28)) {
                uint8_t t = b[0];
                b[0] = b[1];
                b[1] = t;
            }
            store_curve_value(c, v, (float)rt_decode_for_port(port, dt, b));
        }
    }
}

/* The PLC refused the port's request: a curve value with a word in it has
 * no sample this period, and a value whose words were being gathered
 * starts again. */
void rt_curve_refused(int port)
{
    rt_port_t* p = rt_port(port);
    const uint8_t* l = p->link;
    if (l[PL_KIND] != RK_CURVES || AreaKind(l[PL_AREA]) != 2)
        return;
    int32_t x = rt_i32(l, PL_ADDRESS);
    int units = rt_u16(l, PL_COUNT);
    int n = CurveCount > RT_MAX_CURVES ? RT_MAX_CURVES : CurveCount;
    for (int c = 0; c < n; ++c) {
        const uint8_t* r = CurveTable[c];
        if (!rt_reply_covers(port, l[PL_AREA], r + 16))
            continue;
        int dt, bytes;
        int values = curve_values(r, &dt, &bytes);
        for (int v = 0; v < values && v < 16; ++v) {
            int first = 0;
            if (!curve_words_in(r, v, bytes, x, units, &first))
                continue;
            s_curve_have[c][v] = 0;
            store_curve_value(c, v, RT_NO_SAMPLE);
        }
    }
}

void rt_curve_reply_reset(void)
{
    memset(s_curve_have, 0, sizeof s_curve_have);
}
