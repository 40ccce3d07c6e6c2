/* The alarm lists' view of the runtime's alarm data: the active list and the
 * history image, entry 0 the oldest. */
#include "rt_drawers.h"
#include "rt_features.h"

#include <stdio.h>
#include <string.h>

/* Feeds the alarm lists through RtAlarmData: one function counts the rows, the other fills in row
   i, and the history flag picks the stored image or the active list. The image holds three arrays
   of 1024 rows back to back, 50-byte texts, then 12-byte dates and times, hence 2 + 50 * 1024 =
   51202 and 51202 + 12 * 1024 = 63490. */
enum { HISTORY_MAX = 1024, HISTORY_TEXTS = 2, HISTORY_DATES = 51202, HISTORY_TIMES = 63490 };

static int history_count(void)
{
    int n = rt_alarm_history_count();
    return n > HISTORY_MAX ? HISTORY_MAX : n;
}

static int count(int history)
{
    return history ? history_count() : rt_alarm_active_count();
}

/* "2024/03/05" or "09:05:07" into three numbers; missing fields read 0. */
static void three_numbers(const char* s, size_t max, int out[3])
{
    char t[16];
    /* A full 12-byte field may carry no terminating zero, so a bounded copy is terminated before
       sscanf reads it. */
    size_t n = strnlen(s, max < sizeof t ? max : sizeof t - 1);
    memcpy(t, s, n);
    t[n] = 0;
    out[0] = out[1] = out[2] = 0;
    sscanf(t, "%d%*c%d%*c%d", &out[0], &out[1], &out[2]);
}

static int entry(int history, int i, int* ymd, int* hms, char text[51])
{
    if (i < 0 || i >= count(history))
        return 0;
    if (history) {
        three_numbers((const char*)AlarmHistory + HISTORY_DATES + 12 * i, 12, ymd);
        three_numbers((const char*)AlarmHistory + HISTORY_TIMES + 12 * i, 12, hms);
        memcpy(text, AlarmHistory + HISTORY_TEXTS + 50 * i, 50);
        text[50] = 0;
        return 1;
    }
    uint16_t number;
    const char *date, *time, *t;
    if (!rt_alarm_active_row(i, &number, &date, &time, &t))
        return 0;
    three_numbers(date, 12, ymd);
    three_numbers(time, 12, hms);
    memcpy(text, t, 50);
    text[50] = 0;
    return 1;
}

const rt_alarm_source_t RtAlarmData = { count, entry };
