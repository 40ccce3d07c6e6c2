#pragma once
/* Recipes, alarms, sampling and the data log. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- recipes ---- */
#define RT_RECIPE_TRANSFER_SIZE (9 + 4096)
extern uint8_t RecipeTransferRecord[RT_RECIPE_TRANSFER_SIZE];
extern uint8_t SaveAfterRead;
void InitRecipeRegisters(void);
void LoadRecipe(void);
/* The changing operations return 0, or -1 when they refuse (limits). */
int SaveRecipe(void);
int AddRecipe(void);
int DeleteRecipe(void);
void PreviousRecipe(void);
void NextRecipe(void);
void RecipeToPlc(void);
void RecipeFromPlc(void);
void SelectRecipeByValue(int status_index);
/* Sampling task: RWI0 changed since the last pass. */
void rt_recipe_select_tick(void);
void rt_recipe_reset(void);

/* ---- alarms ---- */
#define RT_ALARM_HISTORY_SIZE 75778
extern uint8_t AlarmHistory[RT_ALARM_HISTORY_SIZE];
#define RT_ALARM_TEXTS_SIZE 0x20000
extern uint8_t MultiLanguageAlarmTexts[RT_ALARM_TEXTS_SIZE];
void InitAlarmData(void);
void LoadAlarmHistory(void);
void SaveAlarmHistory(void);
void ReadBitAlarmsFromBits(void);
void ReadBitAlarmsFromWords(void);
void ReadAlarmWord(void);
void ReadConditionAlarmValues(void);
void AlarmScan(void);
void RebuildAlarmTexts(void);
void rt_alarm_sampling_step(void);
uint16_t rt_alarm_history_count(void);
uint16_t rt_alarm_active_count(void);
/* Row i of the active list: number, date, time, text; 0 outside. */
int rt_alarm_active_row(
    int i, uint16_t* number, const char** date, const char** time, const char** text);
int rt_alarms_enabled(void);
void rt_alarm_reset(void);
extern uint16_t AlarmJumpRequest; /* 0xFFFF none */
extern uint8_t AlarmJumpPending;

/* ---- data log ---- */
void InitDataLog(void);
void LoadHistoryTail(void);
void DataLogTick(void);
void StoreLocalSample(void);
void BuildHistoryImage(void);
void BuildHistoryFullImage(void);
uint32_t rt_datalog_held(void);
uint32_t rt_datalog_capacity(void);
int rt_datalog_record_size(void);
const uint8_t* rt_datalog_record(uint32_t i);
void rt_datalog_clear(void);
void rt_datalog_reset(void);
extern uint8_t AlarmTaskStartCount;

/* ---- sampling of local values ---- */
void RefreshLocalPartValues(void);
void ReadLocalStatusValues(void);
void SampleLocalCurves(void);

#ifdef __cplusplus
}
#endif
