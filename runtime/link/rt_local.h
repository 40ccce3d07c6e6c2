#pragma once
/* Writes into the panel's own memory, the status writes to the PLC and the
 * clock link's buffers. */
#include "rt_link.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct
{
    int32_t year, month, day, hour, minute, second, weekday; /* year - 2000 */
} rt_clock_setting_t;
extern rt_clock_setting_t ClockSetting;

void WriteLocalValue(uint8_t area, const uint8_t* bytes, int part, int32_t position, int length);
int QueueStatusWrite(int kind);
int ClockToPlcBuffer(void);
void ClockFromPlcBuffer(void);
/* The clock's own requests on a port: 1 when one went out. */
int rt_clock_request(int port, rt_begin_fn begin);
void rt_clock_reply(int port);
int FindHistoryDataPart(void);
int FindHistoryAlarmPart(void);
int FindAlarmDisplayPart(void);
void rt_local_reset(void);

#ifdef __cplusplus
}
#endif
