#pragma once
/* What the link asks of the features that read and write through it:
 * clock link, recipes, data log, transmissions, alarms and trigger bits. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*rt_block_fn)(
    uint8_t area, uint8_t port, uint8_t kind, uint8_t station, int count, int32_t address);
typedef void (*rt_begin_fn)(
    int port, uint8_t area, uint8_t station, int32_t address, int count, uint8_t kind);

/* Feature blocks appended to the screen's read blocks. */
void rt_data_append_read_blocks(rt_block_fn append);

/* Work the port task starts when it is idle; each returns 1 when it sent. */
int rt_clock_request(int port, rt_begin_fn begin);
int rt_recipe_request(int port, rt_begin_fn begin);
int rt_datalog_request(int port, rt_begin_fn begin);
int rt_datagroup_request(int port, rt_begin_fn begin);
/* 1 when the reply was the data group's block read, taken. */
int rt_datagroup_reply(int port);
/* After a value was stored into the compiled address at byte address_at of
 * a part: a new count of a mode-1 data group plans its reads again. */
void rt_datagroup_value_stored(int part, uint32_t address_at);
/* The group's trigger bit on a PLC, from a read reply that may cover it. */
void rt_datagroup_trigger_reply(int port, uint8_t area, int32_t address, int count, int unit);
void rt_datalog_read_failed(int port);

/* Replies of the features' reads. */
void rt_transmission_reply(int port);
int rt_datalog_reply(int port);
void rt_recipe_reply(int port);
void rt_clock_reply(int port);
void rt_alarm_reply(int port, uint8_t kind);
void rt_curve_reply(int port);
void rt_triggers_reply(int port, uint8_t area, int32_t address, int count);

/* One write entry into a port's queue; 0 when the queue is full. */
int rt_queue_port_write(int port, uint8_t area, uint8_t station, int32_t address, int count,
    double value, const uint8_t* data, int data_len);

/* ---- local writes, status writes and the clock link ---- */
typedef struct
{
    int32_t year, month, day, hour, minute, second, weekday; /* year - 2000 */
} rt_clock_setting_t;
extern rt_clock_setting_t ClockSetting;

void WriteLocalValue(uint8_t area, const uint8_t* bytes, int part, int32_t position, int length);
int QueueStatusWrite(int kind);
int ClockToPlcBuffer(void);
void ClockFromPlcBuffer(void);
/* Scan task: the periodic or triggered clock transfers and the panel control
 * values the PLC writes. */
void ClockToPlcTick(void);
void ClockFromPlcTick(void);
void FollowPanelControls(void);
void rt_clock_trigger_blocks(rt_block_fn append);
void rt_clock_trigger_reply(int port, uint8_t area, int32_t address, int count);
void rt_panelctl_reset(void);
int FindHistoryDataPart(void);
int FindHistoryAlarmPart(void);
int FindAlarmDisplayPart(void);

/* ---- system registers ---- */
void SystemRequestScan(void);
void SyncSystemRegisters(void);
void rt_sysreg_reset(void);

/* ---- data transmission ---- */
void TransmissionScan(void);
void RunTransmission(int index);

#ifdef __cplusplus
}
#endif
