/* The panel clock: the PC's local time, moved by the panel's clock setting;
 * on the virtual clock it starts from a given time and moves with kernel
 * time. */
#include "rt_clock.h"

#include "rt_globals.h"
#include "rtk.h"

#include <time.h>

static time_t s_clock_base;
static time_t s_clock_offset; /* the panel's clock setting against the PC clock */

void rt_set_clock_base(int64_t seconds)
{
    s_clock_base = (time_t)seconds;
    s_clock_offset = 0;
}

/* On the virtual clock the PC time at start moves on with kernel time, so
 * that whatever counts clock seconds follows the clock the tests drive. */
static time_t pc_time(void)
{
    return rtk_clock_virtual()
        ? s_clock_base + (time_t)((uint64_t)rtk_time_get() * RTK_TICK_MS / 1000u)
        : time(NULL);
}

void rt_clock_follow_pc(void)
{
    time_t now = pc_time() + s_clock_offset;
    struct tm tm;
    localtime_r(&now, &tm);
    PanelClock.year = tm.tm_year + 1900;
    PanelClock.month = tm.tm_mon + 1;
    PanelClock.day = tm.tm_mday;
    PanelClock.hour = tm.tm_hour;
    PanelClock.minute = tm.tm_min;
    PanelClock.second = tm.tm_sec;
    PanelClock.weekday = tm.tm_wday; /* read by the clock link and date displays */
}

/* The simulated panel has no clock chip: a clock setting becomes an offset
 * to the PC clock, which the panel clock follows from then on. A date that
 * does not exist (a month 0, a 30th of February) is refused, not moved to
 * another day. */
int SetPanelClock(int year, int month, int day, int hour, int minute, int second)
{
    struct tm tm = { 0 };
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    time_t want = mktime(&tm);
    if (want == (time_t)-1 || tm.tm_year != year - 1900 || tm.tm_mon != month - 1
        || tm.tm_mday != day)
        return -1;
    s_clock_offset = want - pc_time();
    rt_clock_follow_pc();
    return 0;
}

void rt_clock_start(void)
{
    if (!s_clock_base)
        s_clock_base = time(NULL);
}
