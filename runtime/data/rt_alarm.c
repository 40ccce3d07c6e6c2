/* Bit alarms and condition alarms: the active list, the history and the
 * values read from the panel's memory or from a port. */
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_localbits.h"
#include "rt_localwords.h"

#include <stdio.h>
#include <string.h>

/* AlarmDigital holds a 44-byte head and then 76 bytes per bit alarm: use flag at 0, jump screen at
   2, end screen at 4, value at 8, value of the last scan at 16, text at 24. */
#define BIT_ENTRY 76
#define BIT_ENTRIES 44
/* AlarmAnalog holds a 48-byte head and then 276 bytes per condition alarm: value at 0, last value
   at 8, then four bands of 64 bytes from 16, each with its use flag at 0, limit at 4 and text at
   12. */
#define COND_ENTRY 276
#define COND_ENTRIES 48
#define MAX_ROWS 640
#define HIST_MAX 1024
/* The history is a 16-bit count and three columns of 1024 rows: texts of 50 bytes from 2, dates of
   12 from 2 + 51,200 = 51,202, times of 12 from 51,202 + 12,288 = 63,490. */
#define HIST_TEXT 2
#define HIST_DATE 51202
#define HIST_TIME 63490

uint8_t AlarmHistory[RT_ALARM_HISTORY_SIZE];
uint8_t MultiLanguageAlarmTexts[RT_ALARM_TEXTS_SIZE];
uint16_t AlarmJumpRequest = 0xFFFF;
uint8_t AlarmJumpPending;
uint16_t AlarmEndJumpRequest = 0xFFFF;
uint8_t AlarmEndJumpPending;

typedef struct
{
    /* Below 512 a bit alarm, from 512 on condition alarm number - 512; the band is not kept here
       but found again from s_active. */
    uint16_t number;
    char date[12], time[12], text[51];
} alarm_row_t;

static alarm_row_t s_rows[MAX_ROWS];
static int s_row_count;
/* One flag per alarm that is on: 512 bit alarms, then four bands for each of 32 condition alarms,
   so condition alarm 2 band 3 is at 512 + 8 + 3 = 523. */
static uint8_t s_active[512 + 32 * 4];
/* Rows appended since history_append last called SaveAlarmHistory, 0 to 49 between calls. */
static int s_tail;
static uint8_t s_changed;

static int bit_enabled(void)
{
    return AlarmDigital[0] == 1;
}
static int cond_enabled(void)
{
    return AlarmAnalog[0] == 1;
}
int rt_alarms_enabled(void)
{
    return bit_enabled() || cond_enabled();
}
static int bit_count(void)
{
    int n = rt_u16(AlarmDigital, 4);
    return n > 512 ? 512 : n;
}
static int cond_count(void)
{
    return AlarmAnalog[1] > 32 ? 32 : AlarmAnalog[1];
}
static uint8_t* bit_entry(int i)
{
    return AlarmDigital + BIT_ENTRIES + BIT_ENTRY * i;
}
static uint8_t* cond_entry(int k)
{
    return AlarmAnalog + COND_ENTRIES + COND_ENTRY * k;
}

uint16_t rt_alarm_history_count(void)
{
    return rt_u16(AlarmHistory, 0);
}
uint16_t rt_alarm_active_count(void)
{
    return (uint16_t)s_row_count;
}

/* The strings point into the list itself, and AlarmScan moves rows when one ends, so use them
   before the next scan. */
int rt_alarm_active_row(
    int i, uint16_t* number, const char** date, const char** time, const char** text)
{
    if (i < 0 || i >= s_row_count)
        return 0;
    *number = s_rows[i].number;
    *date = s_rows[i].date;
    *time = s_rows[i].time;
    *text = s_rows[i].text;
    return 1;
}

static void stamp(char* date, char* time)
{
    snprintf(date, 12, "%04u/%02u/%02u", (unsigned)PanelClock.year % 10000u,
        (unsigned)PanelClock.month % 100u, (unsigned)PanelClock.day % 100u);
    snprintf(time, 12, "%02u:%02u:%02u", (unsigned)PanelClock.hour % 100u,
        (unsigned)PanelClock.minute % 100u, (unsigned)PanelClock.second % 100u);
}

/* 50-byte text of alarm number `number` (band `band` for condition alarms)
 * in the current language. */
static void alarm_text(int number, int band, char* out)
{
    int lang = (int)(LanguageSelect & 0xFFFF), langs = (int)(LanguageSelect >> 16);
    const uint8_t* src;
    if (langs < 1)
        langs = 1;
    /* Language 0, and any number outside the language count, takes the text stored in the alarm's
       own entry. */
    if (lang == 0 || lang >= langs) {
        src = number < 512 ? bit_entry(number) + 24
                           : cond_entry(number - 512) + 16 + 64 * band + 12;
    } else {
        /* Bit texts run by alarm, then language; condition texts follow them by alarm, language,
           then band. With 3 languages, language 1 and 10 bit alarms, bit alarm 5 is text 5 * 3 + 1
           = 16, and condition alarm 2 band 3 is (10 + 8) * 3 + 4 + 3 = 61. */
        long idx = number < 512
            ? (long)number * langs + lang
            : (long)(bit_count() + 4 * (number - 512)) * langs + 4 * lang + band;
        if ((idx + 1) * 50 > (long)sizeof MultiLanguageAlarmTexts)
            idx = 0;
        src = MultiLanguageAlarmTexts + 50 * idx;
    }
    memcpy(out, src, 50);
    out[50] = 0;
}

static void history_append(const char* text, const char* date, const char* time)
{
    int n = rt_u16(AlarmHistory, 0);
    /* When all 1024 rows are used, the three columns move up one row together, which drops the
       oldest and keeps each row's text, date and time at one index. */
    if (n > HIST_MAX - 1) {
        memmove(AlarmHistory + HIST_TEXT, AlarmHistory + HIST_TEXT + 50, 50 * (HIST_MAX - 1));
        memmove(AlarmHistory + HIST_DATE, AlarmHistory + HIST_DATE + 12, 12 * (HIST_MAX - 1));
        memmove(AlarmHistory + HIST_TIME, AlarmHistory + HIST_TIME + 12, 12 * (HIST_MAX - 1));
        n = HIST_MAX - 1;
    }
    memcpy(AlarmHistory + HIST_TEXT + 50 * n, text, 50);
    memcpy(AlarmHistory + HIST_DATE + 12 * n, date, 12);
    memcpy(AlarmHistory + HIST_TIME + 12 * n, time, 12);
    rt_set_u16(AlarmHistory, 0, (uint16_t)(n + 1));
    if (++s_tail >= 50) {
        s_tail = 0;
        SaveAlarmHistory();
    }
}

static void raise(int number, int band)
{
    s_active[number < 512 ? number : 512 + 4 * (number - 512) + band] = 1;
    if (s_row_count < MAX_ROWS) {
        alarm_row_t* r = &s_rows[s_row_count++];
        r->number = (uint16_t)number;
        stamp(r->date, r->time);
        alarm_text(number, band, r->text);
        history_append(r->text, r->date, r->time);
    }
    s_changed = 1;
}

static void jump(uint16_t screen)
{
    AlarmJumpRequest = screen;
    AlarmJumpPending = 1;
}

static void end_jump(uint16_t screen)
{
    AlarmEndJumpRequest = screen;
    AlarmEndJumpPending = 1;
}

static int band_of_row(int number)
{
    for (int b = 0; b < 4; ++b)
        if (s_active[512 + 4 * (number - 512) + b])
            return b;
    return -1;
}

static double limit(int k, int b)
{
    return rt_f64(cond_entry(k) + 16 + 64 * b, 4);
}

static int band_on(int k, int b)
{
    return cond_entry(k)[16 + 64 * b] == 1;
}

/* Low Low below L0, Low up to L1, High above L2, High High above L3. An
 * outer band that is not in use leaves its inner band open: Low then holds
 * for every value below L1, High for every value above L2, whatever limit
 * the unused band keeps. A band not in use never holds. */
static int band_holds(int k, int b, double v)
{
    if (!band_on(k, b))
        return 0;
    switch (b) {
    case 0:
        return v < limit(k, 0);
    case 1:
        return (!band_on(k, 0) || v >= limit(k, 0)) && v < limit(k, 1);
    case 2:
        return v > limit(k, 2) && (!band_on(k, 3) || v <= limit(k, 3));
    default:
        return v > limit(k, 3);
    }
}

/* Ended alarms leave the list first, then new ones are raised. This order lets a condition alarm
   that changes band within one scan end its old row and get a new one with a fresh time and
   history line. */
void AlarmScan(void)
{
    int mode = AlarmDigital[3];
    /* In mode 2 every entry is given the same word, so entry 0 speaks for all: word 7 turns alarm
       7 on and ends any other. */
    double word = bit_count() ? rt_f64(bit_entry(0), 8) : 0;
    int kept = 0;
    for (int i = 0; i < s_row_count; ++i) {
        alarm_row_t row = s_rows[i];
        int stays = 1;
        if (row.number < 512) {
            uint8_t* e = bit_entry(row.number);
            /* Outside mode 2 an alarm ends on the fall from 1 to 0, seen against the value at 16.
               The raising loop stores that value after its checks, ready for the next scan. */
            if (mode == 2 ? word != row.number : rt_f64(e, 8) == 0 && rt_f64(e, 16) == 1) {
                stays = 0;
                s_active[row.number] = 0;
                uint16_t end = rt_u16(e, 4);
                if (end != 0xFFFF || LocalBit[4011])
                    end_jump(end);
            }
        } else {
            int k = row.number - 512, b = band_of_row(row.number);
            double v = rt_f64(cond_entry(k), 0);
            if (b < 0 || !band_holds(k, b, v)) {
                stays = 0;
                if (b >= 0)
                    s_active[512 + 4 * k + b] = 0;
            }
        }
        if (stays)
            s_rows[kept++] = row;
        else
            s_changed = 1;
    }
    s_row_count = kept;
    if (bit_enabled()) {
        for (int i = 0; i < bit_count(); ++i) {
            uint8_t* e = bit_entry(i);
            double now = mode == 2 ? word : rt_f64(e, 8);
            if (e[0] == 1 && !s_active[i] && (mode == 2 ? now == i : now == 1)) {
                raise(i, 0);
                uint16_t screen = rt_u16(e, 2);
                if (screen != 0xFFFF && screen != CurrentScreen)
                    jump(screen);
            }
            rt_set_f64(e, 16, rt_f64(e, 8));
        }
    }
    if (cond_enabled()) {
        for (int k = 0; k < cond_count(); ++k) {
            uint8_t* c = cond_entry(k);
            double v = rt_f64(c, 0);
            for (int b = 0; b < 4; ++b) {
                if (!band_holds(k, b, v))
                    continue;
                if (!s_active[512 + 4 * k + b])
                    raise(512 + k, b);
                /* Only the first band that holds counts, and the search stops there even if it was
                   already on. */
                break;
            }
            rt_set_f64(c, 8, v);
        }
    }
    if (s_changed) {
        /* Parts of type 18 and 20 are marked only when a row came or went, so a quiet scan touches
           no part. */
        int n = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
        for (int i = 0; i < n; ++i)
            if (Item_Attr[i].b[736] == 18 || Item_Attr[i].b[736] == 20)
                Item_Attr[i].b[741] = 1;
        s_changed = 0;
    }
}

/* The active rows follow the current language; lines already in the history keep the text they
   were raised with. A row whose band is gone takes the text of band 0. */
void RebuildAlarmTexts(void)
{
    for (int i = 0; i < s_row_count; ++i) {
        int n = s_rows[i].number;
        alarm_text(n, n < 512 ? 0 : (band_of_row(n) < 0 ? 0 : band_of_row(n)), s_rows[i].text);
    }
}

/* ---- values from the panel's memory ---- */

static const uint8_t* bit_address(void)
{
    return AlarmDigital + 8;
}

void ReadBitAlarmsFromBits(void)
{
    const uint8_t* a = bit_address();
    int32_t start = rt_i32(a, 8);
    if (!rt_is_local_bit_area(a[1]) || start < 0)
        return;
    /* The loop ends at the first bit outside the area; alarms beyond it keep their last value. */
    for (int i = 0; i < bit_count() && rt_span_fits(start, i + 1, rt_local_bits_in(a[1])); ++i)
        rt_set_f64(bit_entry(i), 8, rt_local_bit(a[1], (int64_t)start + i));
}

void ReadBitAlarmsFromWords(void)
{
    const uint8_t* a = bit_address();
    int32_t start = rt_i32(a, 8);
    for (int i = 0; i < bit_count(); ++i) {
        /* Sixteen alarms share a word, lowest bit first: alarm 20 is bit 4 of word start + 1. */
        const uint16_t* w = rt_local_words(a[1], (int64_t)start + i / 16, 1);
        if (!w)
            break;
        rt_set_f64(bit_entry(i), 8, *w >> (i % 16) & 1);
    }
}

void ReadAlarmWord(void)
{
    const uint8_t* a = bit_address();
    const uint16_t* w = rt_local_words(a[1], rt_i32(a, 8), 1);
    if (!w)
        return;
    for (int i = 0; i < bit_count(); ++i)
        rt_set_f64(bit_entry(i), 8, *w);
}

/* The lower word comes first: words 2 and 1 as type 1 give 1 * 65,536 + 2 = 65,538. Types 1, 3, 5
   and 6 read w[1], so the caller must supply two words for them. */
static double local_value(const uint16_t* w, int type)
{
    uint16_t lo = w[0];
    switch (type) {
    case 0:
        return lo;
    case 2:
        return (int16_t)lo;
    case 1:
        return (uint32_t)w[1] << 16 | lo;
    case 3:
        return (int32_t)((uint32_t)w[1] << 16 | lo);
    case 4:
        return Bcd4ToInt((uint8_t)(lo >> 8), (uint8_t)lo);
    case 5:
        return Bcd8ToInt((uint8_t)(w[1] >> 8), (uint8_t)(lo >> 8), (uint8_t)w[1], (uint8_t)lo);
    case 6: {
        uint32_t u = (uint32_t)w[1] << 16 | lo;
        float f;
        memcpy(&f, &u, sizeof f);
        return f;
    }
    default:
        return lo;
    }
}

void ReadConditionAlarmValues(void)
{
    const uint8_t* a = AlarmAnalog + 8;
    int64_t at = rt_i32(a, 8);
    for (int k = 0; k < cond_count(); ++k) {
        /* The type in band 0 serves the whole alarm. Values lie back to back at their own widths,
           so alarms of types 0, 1 and 2 are read at words 0, 1 and 3. */
        int type = cond_entry(k)[17];
        int n = type == 0 || type == 2 || type == 4 ? 1 : 2;
        const uint16_t* w = rt_local_words(a[1], at, n);
        if (!w)
            return;
        rt_set_f64(cond_entry(k), 0, local_value(w, type));
        at += n;
    }
}

void rt_alarm_sampling_step(void)
{
    /* A first address byte of 0 selects the panel's own memory; values from a port arrive through
       rt_alarm_reply instead. */
    if (bit_enabled() && bit_address()[0] == 0) {
        int mode = AlarmDigital[3];
        if (mode == 0)
            ReadBitAlarmsFromBits();
        else if (mode == 1)
            ReadBitAlarmsFromWords();
        else if (mode == 2)
            ReadAlarmWord();
    }
    if (cond_enabled() && AlarmAnalog[8] == 0)
        ReadConditionAlarmValues();
}

/* ---- values from a port ---- */

void rt_alarm_reply(int port, uint8_t kind)
{
    rt_port_t* p = rt_port(port);
    const uint8_t* r = p->reply;
    if (kind == RK_BIT_ALARMS) {
        const uint8_t* a = bit_address();
        int mode = AlarmDigital[3];
        int32_t start = rt_i32(a, 8);
        int32_t x = rt_i32(p->link, PL_ADDRESS);
        int n = rt_u16(p->link, PL_COUNT);
        uint8_t family = rt_port_family(port), model = rt_port_model(port);
        for (int i = 0; i < bit_count(); ++i) {
            double v;
            if (mode == 0) {
                int b = rt_reply_bit(r, x, n, UnitBits(family, a[1], model),
                    start + i - (family == 1 && model == 4));
                /* This reply does not cover the alarm's bit, so the value already stored stands. */
                if (b < 0)
                    continue;
                v = b;
            } else if (mode == 1) {
                if (2 * (i / 16) + 1 >= 1024)
                    break;
                uint16_t w = OrderWordForPort(port, r[2 * (i / 16)], r[2 * (i / 16) + 1]);
                v = w >> (i % 16) & 1;
            } else {
                v = OrderWordForPort(port, r[0], r[1]);
            }
            rt_set_f64(bit_entry(i), 8, v);
        }
        return;
    }
    int off = 0;
    for (int k = 0; k < cond_count(); ++k) {
        int type = cond_entry(k)[17];
        int bytes = rt_data_type_bytes(type);
        if (off + bytes > 1024)
            break;
        rt_set_f64(cond_entry(k), 0, rt_decode_for_port(port, type, r + off));
        off += bytes;
    }
}

/* ---- history ---- */

void SaveAlarmHistory(void)
{
    if (!rt_alarms_enabled() || !BlockBuffer)
        return;
    rtk_critical_enter();
    memcpy(BlockBuffer, AlarmHistory, RT_ALARM_HISTORY_SIZE);
    rtk_critical_exit();
}

int rt_alarm_tail_rows(uint8_t* out)
{
    memset(out, 0, 50 * 74);
    int n = rt_u16(AlarmHistory, 0);
    /* With 120 rows in the history and 20 in the tail, rows 100 to 119 go out, oldest first;
       unused places stay zero. The caller's buffer needs 50 * 74 = 3700 bytes. */
    int t = s_tail < n ? s_tail : n;
    for (int i = 0; i < t; ++i) {
        int at = n - t + i;
        memcpy(out + 74 * i, AlarmHistory + HIST_TEXT + 50 * at, 50);
        memcpy(out + 74 * i + 50, AlarmHistory + HIST_DATE + 12 * at, 12);
        memcpy(out + 74 * i + 62, AlarmHistory + HIST_TIME + 12 * at, 12);
    }
    return t;
}

void LoadAlarmHistory(void)
{
    if (!rt_alarms_enabled())
        return;
    /* this build keeps no alarm history across runs: the block holds pictures */
    uint16_t n = rt_u16(AlarmHistory, 0);
    if (n == 0xFFFF)
        n = 0;
    if (n >= HIST_MAX)
        n = HIST_MAX - 1;
    rt_set_u16(AlarmHistory, 0, n);
}

void InitAlarmData(void)
{
    /* Only the history is emptied; alarms still on stay in the active list and are not logged
       again. */
    memset(AlarmHistory, 0, sizeof AlarmHistory);
    s_tail = 0;
    SaveAlarmHistory();
}

void rt_alarm_reset(void)
{
    memset(AlarmHistory, 0, sizeof AlarmHistory);
    memset(s_rows, 0, sizeof s_rows);
    /* Rows and flags are cleared together: a flag left without its row would keep that alarm from
       being raised again. */
    memset(s_active, 0, sizeof s_active);
    s_row_count = s_tail = 0;
    s_changed = 0;
    AlarmJumpRequest = AlarmEndJumpRequest = 0xFFFF;
    AlarmJumpPending = AlarmEndJumpPending = 0;
}
