#pragma once
/* What the features do with the link: the blocks they add to a screen's read
 * plan, the requests they start when a port is idle, the replies they take,
 * the panel controls and the clock link's ticks, the system registers and
 * the data transmissions. The link reaches the request and reply functions
 * only through the handler table registered at start-up (rt_link.h). */
#include "rt_link.h"
#include "rt_local.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Feature blocks appended to the screen's read blocks. */
void rt_data_append_read_blocks(rt_block_fn append);

/* Work the port task starts when it is idle; each returns 1 when it sent. */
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
void rt_alarm_reply(int port, uint8_t kind);
void rt_curve_reply(int port);
/* The PLC refused a curve read: the values it asked for have no sample. */
void rt_curve_refused(int port);
void rt_curve_reply_reset(void);
/* A read of the port gave no values (refused, or the port failed): the data
 * group's block that was asked for stays unread. */
void rt_datagroup_read_failed(int port);
/* The PLC refused the data group's block: its values are read again one a
 * request. */
void rt_datagroup_read_refused(int port);
void rt_triggers_reply(int port, uint8_t area, int32_t address, int count);

/* ---- panel controls and the clock link ---- */
/* Scan task: the periodic or triggered clock transfers and the panel control
 * values the PLC writes. */
void ClockToPlcTick(void);
void ClockFromPlcTick(void);
void FollowPanelControls(void);
void rt_clock_trigger_blocks(rt_block_fn append);
void rt_clock_trigger_reply(int port, uint8_t area, int32_t address, int count);
void rt_panelctl_reset(void);

/* ---- system registers ---- */
void SystemRequestScan(void);
void SyncSystemRegisters(void);
void rt_sysreg_reset(void);
void rt_sysreg_task_reset(void);

/* ---- data transmission ---- */
void TransmissionScan(void);
void RunTransmission(int index);
void rt_transmit_reset(void);

/* ---- data log ---- */
/* Sampling task: the log's trigger bit when it comes from the panel. */
void rt_datalog_trigger_tick(void);
/* The log's trigger bit on a PLC, from a read reply that may cover it. */
void rt_datalog_trigger_reply(int port, uint8_t area, int32_t address, int count, int unit);

#ifdef __cplusplus
}
#endif
