/* Writes into the panel's own memory, status writes to the PLC and the
 * clock link. */
#include "rt_local.h"
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_localbits.h"
#include "rt_localwords.h"
#include "rt_storage.h"

#include <string.h>

rt_clock_setting_t ClockSetting;

/* Clock link requests towards a port. */
typedef struct
{
    /* Each direction holds one request: a further call before the port takes it overwrites the one
       waiting. */
    uint8_t pending, port, area, station;
    int32_t address;
    int count;
    /* Seven words, low byte first, holding the time when the write was asked for, not when it
       leaves. */
    uint8_t frame[14];
} clock_request_t;
static clock_request_t s_clock_write, s_clock_read;

/* Bit areas take only b[0]. Word areas take either the text of a part or one or two words from b.
   QueuePlcWrite passes part 300, which fails the range test below, so its writes never take the
   text path. */
void WriteLocalValue(uint8_t area, const uint8_t* b, int part, int32_t position, int length)
{
    if (rt_is_local_bit_area(area)) {
        rt_set_local_bit(area, position, b[0]);
        return;
    }
    if (!rt_is_local_word_area(area) || position < 0)
        return;
    /* The range tests stand before the reads of Item_Attr, which they keep inside the array. */
    if (part >= 0 && part < 300 && part < RT_MAX_PARTS && Item_Attr[part].b[736] == 16
        && Item_Attr[part].b[266]) {
        const uint8_t* text = Item_Attr[part].b + 999;
        if (length < 0)
            length = 0;
        if (length > 256)
            length = 256;
        /* Bytes rounded up to whole words: a length of 5 gives 1 + 2 = 3. */
        int n = (length & 1) + length / 2;
        uint16_t* words = rt_local_words_to_write(area, position, n);
        if (!words)
            return;
        /* With an odd length the last word takes only its low byte from the text and keeps its old
           high byte: at length 5, word 2 gets text[4] below what it held above. */
        for (int k = 0; k < n; ++k) {
            uint8_t lo = text[2 * k];
            uint8_t hi = 2 * k + 1 < length ? text[2 * k + 1] : (uint8_t)(words[k] >> 8);
            words[k] = (uint16_t)(hi << 8 | lo);
        }
        return;
    }
    /* Only a length of 2 writes two words; every other length, 0 and negative ones included,
       writes one. */
    int n = length == 2 ? 2 : 1;
    uint16_t* words = rt_local_words_to_write(area, position, n);
    if (!words)
        return;
    if (area == 'W')
        DebugPrint("系统字输入\n");
    words[0] = (uint16_t)(b[1] << 8 | b[0]);
    if (n == 2)
        words[1] = (uint16_t)(b[3] << 8 | b[2]);
}

/* Kind 0 reports the popup's number while one is open, else the screen's; 1 reports RWIWord[0] and
   2 the user level. Returns 0 when the item is switched off or the port's queue is full. */
int QueueStatusWrite(int kind)
{
    if (kind < 0 || kind > 2)
        return 0;
    uint8_t* e = StatusWriteItems + 40 * kind;
    if (e[0] != 1)
        return 0;
    int32_t v = kind == 0 ? (PopupOpen ? PopupScreen : CurrentScreen)
        : kind == 1       ? RWIWord[0]
                          : UserLevel;
    WriteValueBytes[0] = (uint8_t)v;
    WriteValueBytes[1] = (uint8_t)(v >> 8);
    WriteValueBytes[2] = (uint8_t)(v >> 16);
    WriteValueBytes[3] = (uint8_t)(v >> 24);
    /* The item's compiled address starts 4 bytes in; its place byte decides between a port's queue
       and the panel's own memory. */
    uint8_t* a = e + 4;
    a[3] = 1;
    a[4] = (uint8_t)v;
    return QueuePlcWrite(a, 0, 0);
}

static void clock_frame(uint16_t w[7])
{
    int y = PanelClock.year;
    /* Century and year share one word: 2024 becomes 0x20 << 8 | 0x24 = 0x2024. The other words
       hold their value in the low byte. */
    w[0] = (uint16_t)(rt_to_bcd(y / 100 % 100) << 8 | rt_to_bcd(y % 100));
    w[1] = rt_to_bcd(PanelClock.month);
    w[2] = rt_to_bcd(PanelClock.day);
    w[3] = rt_to_bcd(PanelClock.hour);
    w[4] = rt_to_bcd(PanelClock.minute);
    w[5] = rt_to_bcd(PanelClock.second);
    w[6] = rt_to_bcd(PanelClock.weekday);
}

/* For a PLC address this only leaves a request, which rt_clock_request sends once the port is
   idle; a local address is written at once. The result is 7 on either path, also when the local
   words are not available. */
int ClockToPlcBuffer(void)
{
    const uint8_t* a = StatusClockArea + 64;
    uint16_t w[7];
    clock_frame(w);
    if (a[0] == 1 || a[0] == 2) {
        s_clock_write.port = a[0];
        s_clock_write.area = a[1];
        s_clock_write.station = a[2];
        s_clock_write.address = rt_i32(a, 8);
        s_clock_write.count = 7;
        for (int i = 0; i < 7; ++i) {
            s_clock_write.frame[2 * i] = (uint8_t)w[i];
            s_clock_write.frame[2 * i + 1] = (uint8_t)(w[i] >> 8);
        }
        s_clock_write.pending = 1;
        StatusClockArea[4] = 1;
        return 7;
    }
    uint16_t* words = rt_local_words(a[1], rt_i32(a, 8), 7);
    if (words)
        memcpy(words, w, sizeof w);
    return 7;
}

static void clock_setting_from(const uint16_t w[7])
{
    /* Only the low byte counts, so a year word of 0x2024 gives 24, the year less 2000. */
    ClockSetting.year = BcdByteToInt((uint8_t)w[0]);
    ClockSetting.month = BcdByteToInt((uint8_t)w[1]);
    ClockSetting.day = BcdByteToInt((uint8_t)w[2]);
    ClockSetting.hour = BcdByteToInt((uint8_t)w[3]);
    ClockSetting.minute = BcdByteToInt((uint8_t)w[4]);
    ClockSetting.second = BcdByteToInt((uint8_t)w[5]);
    ClockSetting.weekday = BcdByteToInt((uint8_t)w[6]);
}

/* With a PLC address ClockSetting still holds its old values on return; rt_clock_reply fills it
   when the answer comes. A local address fills it before returning. */
void ClockFromPlcBuffer(void)
{
    const uint8_t* a = StatusClockArea + 152;
    if (a[0] == 1 || a[0] == 2) {
        s_clock_read.port = a[0];
        s_clock_read.area = a[1];
        s_clock_read.station = a[2];
        s_clock_read.address = rt_i32(a, 8);
        /* A count of 0 in the compiled address stands for the seven clock words. */
        s_clock_read.count = a[3] ? a[3] : 7;
        s_clock_read.pending = 1;
        StatusClockArea[3] = 1;
        return;
    }
    const uint16_t* words = rt_local_words(a[1], rt_i32(a, 8), 7);
    if (!words)
        return;
    uint16_t w[7];
    memcpy(w, words, sizeof w);
    clock_setting_from(w);
}

/* Called by start_work with the port's lock held and the port idle. It starts one request a call,
   the write before the read, so a waiting read goes out on a later call. */
int rt_clock_request(int port, rt_begin_fn begin)
{
    rt_port_t* p = rt_port(port);
    if (s_clock_write.pending && s_clock_write.port == port) {
        s_clock_write.pending = 0;
        StatusClockArea[4] = 0;
        /* The data must be in the link record before begin, which has the library encode the frame
           straight away. */
        memcpy(p->link + PL_DATA, s_clock_write.frame, 14);
        begin(port, s_clock_write.area, s_clock_write.station, s_clock_write.address, 7,
            RK_CLOCK_WRITE);
        SendWriteStep(port);
        return 1;
    }
    if (s_clock_read.pending && s_clock_read.port == port) {
        s_clock_read.pending = 0;
        StatusClockArea[3] = 0;
        int count = s_clock_read.count;
        /* Here 7 becomes 14, while rt_clock_reply still takes seven words, 14 bytes, from the
           reply. */
        if (rt_port_family(port) == 2 && rt_port_model(port) == 0 && s_clock_read.area != 'D')
            count *= 2;
        begin(port, s_clock_read.area, s_clock_read.station, s_clock_read.address, count,
            RK_CLOCK_READ);
        SendReadStep(port);
        return 1;
    }
    return 0;
}

void rt_clock_reply(int port)
{
    const uint8_t* r = rt_port(port)->reply;
    uint16_t w[7];
    int little = PortSwapsBytes(port);
    for (int i = 0; i < 7; ++i)
        w[i] = little ? (uint16_t)(r[2 * i + 1] << 8 | r[2 * i])
                      : (uint16_t)(r[2 * i] << 8 | r[2 * i + 1]);
    /* A year word below 0x1900, such as 0 or a bare 0x0024, drops the whole reply and leaves
       ClockSetting as it was. */
    if (w[0] < 0x1900)
        return;
    ClockSetting.year = BcdByteToInt((uint8_t)w[0]);
    /* The order must match words 1 to 6 of the reply, since the loop pairs them by index. */
    int32_t* f[] = { &ClockSetting.month, &ClockSetting.day, &ClockSetting.hour,
        &ClockSetting.minute, &ClockSetting.second, &ClockSetting.weekday };
    for (int i = 1; i < 7; ++i)
        *f[i - 1] = BcdByteToInt((uint8_t)(10 * (w[i] >> 8) + (w[i] & 0xFF)));
}

/* The first part of the type wins, and -1 means there is none. PartCount is capped so that the
   search stays inside Item_Attr. */
static int find_part(uint8_t type)
{
    int n = PartCount > RT_MAX_PARTS ? RT_MAX_PARTS : PartCount;
    for (int i = 0; i < n; ++i)
        if (Item_Attr[i].b[736] == type)
            return i;
    return -1;
}

int FindHistoryDataPart(void)
{
    return find_part(32);
}
int FindHistoryAlarmPart(void)
{
    return find_part(20);
}
int FindAlarmDisplayPart(void)
{
    return find_part(18);
}

/* Also drops clock requests still waiting, so that none of them goes out after the reset. */
void rt_local_reset(void)
{
    memset(&s_clock_write, 0, sizeof s_clock_write);
    memset(&s_clock_read, 0, sizeof s_clock_read);
    memset(&ClockSetting, 0, sizeof ClockSetting);
}
