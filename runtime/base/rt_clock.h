#pragma once
/* The panel clock (PanelClock): the PC's local time, moved by the panel's
 * clock setting. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Virtual clock only: the PC time (seconds since 1970) the panel clock starts
 * from; 0 takes the PC time at start. */
void rt_set_clock_base(int64_t seconds);
/* Takes the PC time now as the start when no other was given. */
void rt_clock_start(void);
/* Copies the PC's local time, moved by the clock setting, into PanelClock. */
void rt_clock_follow_pc(void);
/* Sets the panel clock (4-digit year); it moves on from there. -1, and the
 * clock unchanged, for a date that does not exist. */
int SetPanelClock(int year, int month, int day, int hour, int minute, int second);

#ifdef __cplusplus
}
#endif
