#pragma once
/* Recipes, alarms, sampling and the data log. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- recipes ---- */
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
/* The recipe record's layout, for whoever shows or edits its recipes: the
 * recipes held (0 without a group in use), the values of each, their type
 * code (0 u16, 1 u32, 2 s16, 3 s32, 4 float), the bytes of recipe r's
 * value v (NULL outside the recipes or the value area), and the texts: the
 * group's name (20 bytes), a recipe's name (20) and a value's column (16). */
int rt_recipe_count(void);
int rt_recipe_values(void);
int rt_recipe_type(void);
uint8_t* rt_recipe_value(int recipe, int value);
const uint8_t* rt_recipe_group_name(void);
const uint8_t* rt_recipe_name(int recipe);
const uint8_t* rt_recipe_column(int value);

/* ---- alarms ---- */
#define RT_ALARM_HISTORY_SIZE 75778
extern uint8_t AlarmHistory[RT_ALARM_HISTORY_SIZE];
#define RT_ALARM_TEXTS_SIZE 0x20000
extern uint8_t MultiLanguageAlarmTexts[RT_ALARM_TEXTS_SIZE];
void InitAlarmData(void);
void LoadAlarmHistory(void);
void SaveAlarmHistory(void);
/* The alarms raised since the history was last stored, oldest first: 50
 * rows of 74 bytes (text 50, date 12, time 12) into out; returns the count. */
int rt_alarm_tail_rows(uint8_t* out);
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
/* Screen changes that alarms ask for, served by the touch task: the screen of
 * an alarm being raised, and that of an alarm ending (0xFFFF with LB4011 set:
 * close the popup). Each target is valid while its pending flag is set. */
extern uint16_t AlarmJumpRequest;
extern uint8_t AlarmJumpPending;
extern uint16_t AlarmEndJumpRequest;
extern uint8_t AlarmEndJumpPending;

/* ---- data log ---- */
/* The bytes of samples held: a sample that would start past them pushes out
 * the oldest. */
#define RT_DATALOG_MEMORY 511900u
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
/* Index of the first record of the span (seconds) that ends at the newest
 * record; 0 when every record lies inside it. */
uint32_t FindSpanStart(uint32_t span);
/* Seconds of a record's date and time (*dated = 1), or of its time of day
 * alone when the date is not readable (*dated = 0); -1 when unreadable. */
long rt_datalog_record_seconds(const uint8_t* rec, int* dated);
void rt_datalog_reset(void);
extern uint8_t AlarmTaskStartCount;

/* ---- sampling of local values ---- */
/* A part data type's value (0 u16, 1 u32, 2 s16, 3 s32, 4 BCD4, 5 BCD8,
 * 6 float) from local words, the first word low. */
double rt_words_value(const uint16_t* w, int type);

/* ---- data group of the current screen ---- */
#define RT_DATA_GROUP_SAMPLES 800
/* The values as their data type reads them: a 16-bit slot would wrap the
 * unsigned words above 32767 and the 32-bit ones. */
extern double DataGroupSamples[RT_DATA_GROUP_SAMPLES];
extern uint8_t DataGroupReadWanted;
void PlanDataGroupReads(int limit);
void StartDataGroupSample(int part);
void DataGroupTrigger(void);
/* A part record was built from its control record: a data group takes the
 * trigger address that the control record holds. */
void rt_datagroup_record_built(uint8_t* part);
/* The part whose values DataGroupSamples holds: the first data group of the
 * current screen; -1 when there is none. */
int rt_datagroup_part(void);
void FillDataGroupFromLocal(void);
/* 1 when value j of the group's samples may be drawn: a group of the panel's
 * own words always; one on a PLC once a reply brought it. */
int rt_datagroup_value_read(int part, int j);
void rt_datagroup_reset(void);
void RefreshLocalPartValues(void);
void ReadLocalStatusValues(void);
void SampleLocalCurves(void);

#ifdef __cplusplus
}
#endif
