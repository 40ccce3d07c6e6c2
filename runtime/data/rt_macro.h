#pragma once
/* Macro variable exchange around the runs of project macros. */
#include "rt_data.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RT_MACRO_GROUPS 100

/* Byte 0 the number of groups, from byte 2 one state byte per group:
 * 1 read wanted, 2 wanted on request, 3 and 4 read started, 5 ready. */
extern uint8_t MacroRunHeader[300];
extern uint32_t MacroRunExtra;
/* 904 bytes a group: +0 data complete, +1 reads outstanding, +2 variables,
 * +4 25 entries of 36 bytes (a compiled address, +5 always write, +6 data
 * type, +12 the value as a double). */
extern uint8_t MacroGroups[RT_MACRO_GROUPS][904];
/* The exchange runs only when these read 1, 2 and 3 (and a runner is set). */
extern uint8_t MacroMarkers[3];
extern uint8_t MacroStarted;

void LoadMacroTables(void);
int rt_macro_group_count(void);
int rt_macro_enabled(void);
void PlanMacroReads(void);
int NextReadyGroup(void);
void PrepareMacroData(int group);
void WriteBackMacroVariables(int group);
/* The raw value of a variable in the macro's data area (4 bytes). */
const uint8_t* rt_macro_data(int group, int variable);
uint8_t* rt_macro_data_mut(int group, int variable);
/* A part's operation starts its macro group (MarkPartOperation of the parts
 * calls this). */
void rt_macro_mark_operation(int part);
void TickMacroParts(void);
/* The sampling task's step: conditions of the macro timers in the panel's
 * memory. */
void ReadTimerConditions(void);
/* A read reply of a port: conditions of the macro timers it covers. */
void rt_macro_timer_conditions_reply(int port, uint8_t area, int32_t address, int count, int unit);
int RunStartList(void);
/* The port link's side: start the next read of the port's list, and take a
 * reply (1 when it was the list's read). */
int StartMacroRead(int port, rt_begin_fn begin);
int rt_macro_reads_waiting(int port);
int StoreMacroReply(int port);
/* 1 once the start list has been worked through; until then the port links
 * send no screen reads while macro reads wait. */
int rt_macro_first_cycle_done(void);
/* Runs a macro on its group's data area between the read and the write
 * back; none by default, and without one the exchange is off. */
typedef void (*rt_macro_runner_t)(int group);
extern rt_macro_runner_t MacroRunner;
/* One pass of the cyclic task. */
void rt_cyclic_pass(void);
void rt_macro_reset(void);

#ifdef __cplusplus
}
#endif
