/* The data log: samples of consecutive words with a time stamp, oldest
 * first, and the images of the history kept in storage. */
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_localbits.h"
#include "rt_localwords.h"
#include "rt_storage.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define HISTORY_BYTES 1310720u
#define IMAGE_NAME "HistoryABCDEF"

/* Records lie back to back, oldest first, with no gaps. The buffer is allocated by ensure_buffer
   on first use and freed only by rt_datalog_reset. */
static uint8_t* s_history; /* HISTORY_BYTES */
static uint32_t s_capacity_limit;
/* Records pushed out at the front since the last full image. BuildHistoryImage uses it as the size
   of the tail once s_wrapped is set. */
static uint16_t s_dropped;
static uint8_t s_wrapped;
/* s_minute_seen stops several passes within the same second 0 from counting as several minutes. */
static int s_minute_count, s_minute_seen;
static int s_timed_minute = -1, s_timed_count;
static long s_period_last = -1; /* clock second of the last periodic sample */
uint8_t AlarmTaskStartCount;

/* The log's settings and its live state share this record. Byte 0 is the sample state: 0 idle, 1 a
   PLC read is wanted, 2 the read is in flight. Byte 1 holds the words per record, 3 the sampling
   mode, 20 the capacity, 24 the records held, 28 the samples taken, and 68 onwards the source
   address. */
static uint8_t* cfg(void)
{
    return DataLogDefinition;
}
static int in_use(void)
{
    return cfg()[6] == 1;
}
static int words(void)
{
    return cfg()[1];
}
/* Ten bytes of date, eight of time and two zero bytes precede the words, so a log of 3 words has
   records of 26 bytes. */
int rt_datalog_record_size(void)
{
    return 2 * words() + 20;
}
uint32_t rt_datalog_held(void)
{
    return rt_u32(cfg(), 24);
}
uint32_t rt_datalog_capacity(void)
{
    return rt_u32(cfg(), 20);
}
static void set_held(uint32_t n)
{
    rt_set_u32(cfg(), 24, n);
}
/* Goes on counting when the log is full and the held count stands still, so it can pace the full
   image at every 50th sample. */
static uint32_t taken(void)
{
    return rt_u32(cfg(), 28);
}

/* The pointer goes into the live buffer: a later sample may shift the records under it, and a
   reset frees them. */
const uint8_t* rt_datalog_record(uint32_t i)
{
    if (!s_history || i >= rt_datalog_held())
        return NULL;
    return s_history + (size_t)i * (size_t)rt_datalog_record_size();
}

static int two_digits(const uint8_t* t, int* out)
{
    if (t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9')
        return 0;
    *out = (t[0] - '0') * 10 + (t[1] - '0');
    return 1;
}

/* Days since 2000-03-01 of a proleptic Gregorian date. */
static long days_of(int y, int m, int d)
{
    /* January and February count as months 13 and 14 of the year before, which puts the leap day
       at the end of the counted year. */
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    y -= 2000;
    /* The term with 153 gives the days before a month counted from March: 0 for March, 31 for
       April, 61 for May. 2024-03-01 gives 365 * 24 + 6 = 8766. */
    return 365L * y + y / 4 - y / 100 + y / 400 + (153 * (m - 3) + 2) / 5 + d - 1;
}

/* Seconds of a record's time stamp: date and time when the date reads as
 * "YYYY/MM/DD", else the time of day alone (*dated = 0). -1 when unreadable. */
long rt_datalog_record_seconds(const uint8_t* rec, int* dated)
{
    int h, mi, se;
    *dated = 0;
    if (!two_digits(rec + 10, &h) || !two_digits(rec + 13, &mi) || !two_digits(rec + 16, &se))
        return -1;
    long tod = h * 3600L + mi * 60L + se;
    int c, y, mo, d;
    if (two_digits(rec, &c) && two_digits(rec + 2, &y) && rec[4] == '/' && two_digits(rec + 5, &mo)
        && rec[7] == '/' && two_digits(rec + 8, &d) && mo >= 1 && mo <= 12 && d >= 1 && d <= 31) {
        *dated = 1;
        return days_of(c * 100 + y, mo, d) * 86400L + tod;
    }
    return tod;
}

/* How old record i is against the newest one, in seconds. Without dates a
 * record later in the day than the newest was taken before midnight. */
static long record_age(long newest, int newest_dated, const uint8_t* rec)
{
    int dated;
    long t = rt_datalog_record_seconds(rec, &dated);
    /* An unreadable stamp counts as age 0, so it does not end the search in FindSpanStart. */
    if (t < 0)
        return 0;
    if (dated && newest_dated)
        return newest - t;
    /* With the newest at 00:10:00 (600) and a record at 23:50:00 (85800), the difference is
       -85200, and a day added makes it 1200 seconds. */
    long d = (newest % 86400L) - (t % 86400L);
    return d < 0 ? d + 86400L : d;
}

/* The panel clock in seconds. */
static long clock_seconds(void)
{
    return days_of((int)PanelClock.year, (int)PanelClock.month, (int)PanelClock.day) * 86400L
        + PanelClock.hour * 3600L + PanelClock.minute * 60L + PanelClock.second;
}

/* Walks back from the newest record and stops at the first one at least span seconds old. With
   ages 30, 20, 10, 0 and a span of 20, record 1 stops it and the result is 2. An empty log gives 0
   too, so the caller has to look at the held count. */
uint32_t FindSpanStart(uint32_t span)
{
    uint32_t held = rt_datalog_held();
    if (held == 0 || !s_history)
        return 0;
    uint32_t n = held - 1;
    int dated;
    long newest = rt_datalog_record_seconds(rt_datalog_record(n), &dated);
    if (newest < 0)
        return n;
    /* the first record that is younger than the span; all of them when every
     * record is inside it, the oldest included */
    for (uint32_t i = n; i-- > 0;)
        if (record_age(newest, dated, rt_datalog_record(i)) >= (long)span)
            return i + 1;
    return 0;
}

static int ensure_buffer(void)
{
    if (!s_history)
        s_history = calloc(1, HISTORY_BYTES);
    return s_history != NULL;
}

/* Reads a stored image's header; 0 unless it carries the name. */
static int image_header(uint16_t block, uint8_t* head)
{
    /* Cleared first, so that a read which leaves the header untouched finds no name. The
       comparison takes in the name's terminating zero. */
    memset(head, 0, 100);
    ReadProjectBlock(block, head, 100);
    return memcmp(head + 12, IMAGE_NAME, sizeof IMAGE_NAME) == 0;
}

/* The order matters: the items give the words, the words the record size, and the record size the
   capacity limit and the check of the stored image. */
void InitDataLog(void)
{
    uint8_t* c = cfg();
    int w = 0, items = c[2];
    for (int i = 0; i < items && i < RT_DATALOG_ITEMS; ++i) {
        uint8_t t = c[140 + 40 * i];
        w += t == 0 || t == 2 ? 1 : 2;
    }
    /* The count is kept in one byte. The limit also keeps a local sample, at most 510 bytes,
       inside the 512 byte buffer of StoreLocalSample. */
    if (w > 255)
        w = 255;
    c[1] = (uint8_t)w;
    int r = rt_datalog_record_size();
    s_capacity_limit = HISTORY_BYTES / (uint32_t)r;
    uint32_t cap = rt_datalog_capacity();
    if (cap > s_capacity_limit)
        cap = s_capacity_limit;
    /* Above 50 the capacity is rounded up to whole groups of 50, the step in which the images
       work: 120 becomes 150, 100 stays. */
    if (cap > 50 && cap % 50)
        cap = (cap / 50 + 1) * 50;
    rt_set_u32(c, 20, cap);
    s_dropped = 0;
    set_held(0);
    if (!in_use() || !ensure_buffer())
        return;
    uint8_t head[100];
    if (!image_header(908, head)) {
        set_held(0);
        rt_set_u32(c, 28, 0);
    } else {
        uint32_t n = rt_u32(head, 4), bytes = rt_u32(head, 8);
        /* The byte count must agree with the present record size: 60 records of 26 bytes must say
           1560. An image stored under another set of words is normally dropped here instead of
           being read at wrong offsets. */
        if (bytes > HISTORY_BYTES || n > s_capacity_limit || (uint64_t)n * r != bytes) {
            n = bytes = 0;
        }
        uint8_t* img = malloc(bytes + 100);
        if (img && bytes) {
            memset(img, 0, bytes + 100);
            ReadProjectBlock(908, img, bytes + 100);
            memcpy(s_history, img + 100, bytes);
        }
        free(img);
        set_held(n);
    }
    /* Must come after the full image, because the tail's place is worked out from the records
       already held. */
    LoadHistoryTail();
}

/* Lays the short image of the newest records over the end of the full history. An image that is
   absent or does not fit leaves the history as it was. */
void LoadHistoryTail(void)
{
    if (!in_use() || !ensure_buffer())
        return;
    uint8_t head[100];
    if (!image_header(964, head))
        return;
    uint32_t r = (uint32_t)rt_datalog_record_size();
    uint32_t t = rt_u32(head, 4), d = rt_datalog_held(), cap = rt_datalog_capacity();
    DebugPrint("times_sample_len %u\r\n", t);
    if (t > 50 || t > cap)
        return;
    int full = d >= RT_DATALOG_MEMORY / r;
    uint32_t held, pos;
    /* Up to 50 records the tail image holds the whole log, so it replaces everything from the
       start. */
    if (d == 0 || d < 51) {
        held = t;
        pos = 0;
    } else if (rt_i32(head, 0) == 1) {
        /* Flag 1 marks a tail taken from a log exactly at capacity: it is the last 50 records. */
        held = cap;
        pos = (cap - 50) * r;
    } else {
        /* The tail follows the last whole group of 50: with 120 held and a tail of 20, it goes to
           record 100 and 120 remain held. With 100 held and a tail of 7, the log grows to 107. */
        held = full ? d : d - d % 50 + t;
        pos = (held - t) * r;
    }
    if ((uint64_t)pos + (uint64_t)t * r > HISTORY_BYTES)
        return;
    uint8_t* img = calloc(1, t * r + 100);
    if (!img)
        return;
    ReadProjectBlock(964, img, t * r + 100);
    /* No room is left behind the history, so the oldest t records give way and the held count
       stays. */
    if (full) {
        memmove(s_history, s_history + t * r, (size_t)(d - t) * r);
        pos = (d - t) * r;
        held = d;
    }
    memcpy(s_history + pos, img + 100, (size_t)t * r);
    free(img);
    set_held(held);
    rt_set_u32(cfg(), 28, held);
}

/* Layout: flag at 0, record count at 4, byte count at 8, name at 12, records from 100. Both images
   are built in the same BlockBuffer, so a new one replaces the last. */
static void write_image(uint32_t flag, uint32_t first, uint32_t n)
{
    if (!BlockBuffer)
        return;
    uint32_t r = (uint32_t)rt_datalog_record_size();
    if (100 + (uint64_t)n * r > RT_BLOCK_BUFFER_SIZE)
        n = (RT_BLOCK_BUFFER_SIZE - 100) / r;
    memset(BlockBuffer, 0, 100);
    rt_set_u32(BlockBuffer, 0, flag);
    rt_set_u32(BlockBuffer, 4, n);
    rt_set_u32(BlockBuffer, 8, n * r);
    memcpy(BlockBuffer + 12, IMAGE_NAME, sizeof IMAGE_NAME);
    if (n)
        memcpy(BlockBuffer + 100, s_history + (size_t)first * r, (size_t)n * r);
}

void BuildHistoryFullImage(void)
{
    if (!in_use() || !s_history)
        return;
    /* Fewer than 50 records are left to the tail image, and the full one is written with a count
       of 0. */
    uint32_t a = rt_datalog_held();
    if (a < 50)
        a = 0;
    write_image(0, 0, a);
    s_dropped = 0;
}

void BuildHistoryImage(void)
{
    if (!in_use() || !s_history)
        return;
    uint32_t a = rt_datalog_held(), n = a, flag = 0;
    /* With 120 held of 200 and nothing dropped yet, the tail is the 20 records from 100 on. At
       exactly 200 the remainder is 0, so the last 50 go out with flag 1. After the first drop the
       tail is as long as the number dropped since the full image. */
    if (a > 50) {
        uint32_t m = a % 50;
        if (a != rt_datalog_capacity() || m != 0)
            n = s_wrapped ? s_dropped : m;
        else {
            n = 50;
            flag = 1;
        }
        if (n > a)
            n = a;
    }
    write_image(flag, a - n, n);
}

/* Samples from the panel and from a PLC both end here. stride is the distance in bytes between
   source words, and swap is set when their high byte comes first, since records keep the low byte
   first. */
static void store_sample(const uint8_t* words_le, int stride, int swap)
{
    if (!ensure_buffer())
        return;
    uint8_t* c = cfg();
    uint32_t r = (uint32_t)rt_datalog_record_size();
    uint32_t held = rt_datalog_held();
    uint32_t len = held * r;
    if (len >= RT_DATALOG_MEMORY || held >= rt_datalog_capacity()) {
        /* With a capacity of 0 there is no old record to drop, and nothing is stored. */
        if (held == 0)
            return;
        len -= r;
        memmove(s_history, s_history + r, len);
        --held;
        ++s_dropped;
        s_wrapped = 1;
    }
    uint8_t* rec = s_history + len;
    char date[16], time[16];
    /* The remainders keep the fields at fixed width, so exactly 10 and 8 characters are there to
       copy without a terminator. */
    snprintf(date, sizeof date, "%04u/%02u/%02u", (unsigned)PanelClock.year % 10000u,
        (unsigned)PanelClock.month % 100u, (unsigned)PanelClock.day % 100u);
    snprintf(time, sizeof time, "%02u:%02u:%02u", (unsigned)PanelClock.hour % 100u,
        (unsigned)PanelClock.minute % 100u, (unsigned)PanelClock.second % 100u);
    memcpy(rec, date, 10); /* the full ten bytes of "YYYY/MM/DD" */
    memcpy(rec + 10, time, 8);
    rec[18] = rec[19] = 0;
    for (int i = 0; i < words(); ++i) {
        const uint8_t* b = words_le + (size_t)stride * i;
        rec[20 + 2 * i] = swap ? b[1] : b[0];
        rec[21 + 2 * i] = swap ? b[0] : b[1];
    }
    set_held(held + 1);
    rt_set_u32(c, 28, taken() + 1);
    /* The scheduler stays locked while the image is built, so that no other task gets a turn
       halfway through the copy. */
    if (taken() % 50 == 0) {
        rtk_sched_lock();
        BuildHistoryFullImage();
        rtk_sched_unlock();
    }
    c[0] = 0;
    int n = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
    for (int i = 0; i < n; ++i)
        if (Item_Attr[i].b[736] == 32 || Item_Attr[i].b[736] == 47)
            Item_Attr[i].b[741] = 1;
    /* Byte 16 is a percentage of the capacity: 50 of 200 gives 100 records. The test is for
       equality, so the bit is written as the count reaches the level and not for each sample
       beyond it. */
    uint32_t level = (uint32_t)((double)rt_u16(c, 16) / 100.0 * rt_datalog_capacity());
    if (c[5] == 1 && rt_datalog_held() == level) {
        uint8_t* a = c + 104;
        a[3] = 1;
        a[4] = 1;
        SplitFloatBytes(1);
        WriteValueBytes[0] = 1;
        QueuePlcWrite(a, 0, 0);
    }
}

void StoreLocalSample(void)
{
    uint8_t* c = cfg();
    int32_t start = rt_i32(c, 76);
    const uint16_t* area = rt_local_words(c[69], start, words());
    if (!area)
        return;
    uint8_t bytes[512];
    for (int i = 0; i < words(); ++i) {
        bytes[2 * i] = (uint8_t)area[i];
        bytes[2 * i + 1] = (uint8_t)(area[i] >> 8);
    }
    store_sample(bytes, 2, 0);
}

/* For these registers each value takes four bytes in the reply, and store_sample uses the first
   two of them. */
static int wide_registers(int port, uint8_t area)
{
    uint8_t f = rt_port_family(port);
    return (area == 'N' && f == 27) || (area == 'v' && f == 9)
        || (area == 'x' && PortModelGroupA(port));
}

int rt_datalog_reply(int port)
{
    uint8_t* c = cfg();
    if (c[0] != 2 || c[68] != port)
        return 0;
    const uint8_t* r = rt_port(port)->reply;
    int stride = wide_registers(port, c[69]) ? 4 : 2;
    /* The widest log, 255 words at a stride of 4, needs 1020 bytes and passes. */
    if (stride * words() > 1024)
        return 1;
    store_sample(r, stride, 1);
    return 1;
}

int rt_datalog_request(int port, rt_begin_fn begin)
{
    uint8_t* c = cfg();
    if (!in_use() || c[0] != 1 || c[68] != port)
        return 0;
    uint8_t station = rt_port_settings(port)[9] ? c[70] : rt_port_settings(port)[6];
    int count = UnitsPerValueForPort(port, c[69]) * words();
    /* Set before the request goes out, because rt_datalog_reply takes a reply only in state 2. */
    c[0] = 2;
    begin(port, c[69], station, rt_i32(c, 76), count, RK_READ);
    SendReadStep(port);
    return 1;
}

void rt_datalog_read_failed(int port)
{
    /* The sample is given up, and state 0 lets the periodic and minute modes ask again. */
    if (cfg()[68] == port && cfg()[0] == 2)
        cfg()[0] = 0;
}

/* A PLC sample is only asked for here and is stored when the reply comes; one from the panel is
   stored at once. The argument holds back PLC requests alone. */
static void take_sample(int port_mode_allowed)
{
    uint8_t* c = cfg();
    if (c[68] == 1 || c[68] == 2) {
        if (port_mode_allowed)
            c[0] = 1;
    } else if (c[68] == 0) {
        StoreLocalSample();
    }
}

void DataLogTick(void)
{
    uint8_t* c = cfg();
    if (!in_use() || AlarmTaskStartCount < 20)
        return;
    if (c[1428] == 1 && PanelClock.minute != s_timed_minute) {
        if (s_timed_minute >= 0)
            ++s_timed_count;
        s_timed_minute = PanelClock.minute;
        int32_t hours = rt_i32(c, 1432);
        /* Minute changes are counted, and the comparison is strict: a setting of 1 hour raises the
           flag at the 61st. */
        if (hours > 0 && s_timed_count > hours * 60) {
            /* the timed request only raises its own flag: pending requests stay */
            UiRequest[38] = 1;
            s_timed_count = 0;
        }
    }
    /* With byte 4 set a full log stops sampling; otherwise store_sample makes room by dropping the
       oldest record. */
    if (rt_datalog_held() >= rt_datalog_capacity() && c[4] == 1)
        return;
    switch (c[3]) {
    case 0: {
        /* While a read is wanted or in flight the period is not restarted, so the overdue sample
           follows as soon as the state is 0. */
        if (c[0] != 0)
            return;
        /* Counted in the panel clock's seconds, not in passes: a pass is
         * 200 ms and more, and a sample stamped every so many passes took
         * some seconds twice and skipped others. The first sample comes at
         * once; a clock set back starts the count again. */
        long now = clock_seconds(), period = rt_u16(c, 12) ? rt_u16(c, 12) : 1;
        if (s_period_last >= 0 && now >= s_period_last && now - s_period_last < period)
            return;
        s_period_last = now;
        take_sample(1);
        break;
    }
    case 1:
        if (c[8] == 1 && c[9] == 0) {
            if (c[68] == 1 || c[68] == 2) {
                if (c[0] == 0 || c[0] == 2)
                    c[0] = 1;
            } else if (c[68] == 0) {
                StoreLocalSample();
                rt_set_u16(c, 10, 0);
            }
        }
        /* Remembering the bit on each pass makes a trigger that stays on give one sample, at its
           rising edge. */
        c[9] = c[8];
        break;
    case 2:
        if (PanelClock.second != 0) {
            s_minute_seen = 0;
            return;
        }
        if (s_minute_seen)
            return;
        s_minute_seen = 1;
        if (++s_minute_count >= rt_u16(c, 14)) {
            s_minute_count = 0;
            /* The count has already started again, so a turn that meets an unfinished PLC read is
               skipped, not made up later. */
            take_sample(c[0] == 0);
        }
        break;
    default:
        break;
    }
}

void rt_datalog_trigger_tick(void)
{
    uint8_t* c = cfg();
    int bit = rt_local_bit(c[33], rt_i32(c, 40));
    /* A bit that cannot be read (negative) leaves the last trigger state, so it makes no false
       edge for DataLogTick. */
    if (in_use() && c[32] == 0 && bit >= 0)
        c[8] = (uint8_t)bit;
}

void rt_datalog_trigger_reply(int port, uint8_t area, int32_t address, int count, int unit)
{
    uint8_t* c = cfg();
    if (!in_use() || !rt_reply_covers(port, area, c + 32))
        return;
    int bit = rt_reply_bit(rt_port(port)->reply, address, count, unit, rt_i32(c, 40));
    if (bit >= 0)
        c[8] = (uint8_t)bit;
}

void rt_datalog_clear(void)
{
    /* The old bytes stay in the buffer; with a held count of 0 rt_datalog_record no longer hands
       them out. */
    set_held(0);
    rt_set_u32(cfg(), 28, 0);
    s_dropped = 0;
    s_wrapped = 0;
    int part = FindHistoryDataPart();
    if (part >= 0)
        Item_Attr[part].b[741] = 1;
}

void rt_datalog_reset(void)
{
    free(s_history);
    s_history = NULL;
    s_capacity_limit = 0;
    s_dropped = 0;
    s_wrapped = 0;
    s_timed_minute = -1;
    s_period_last = -1;
    s_minute_count = s_minute_seen = s_timed_count = 0;
    /* DataLogTick takes no samples until this has been counted up to 20 again. */
    AlarmTaskStartCount = 0;
}
