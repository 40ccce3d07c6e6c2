#pragma once
/* Drawers of the part types, called by the refresh. */
#include "rt_parts.h"

#ifdef __cplusplus
extern "C" {
#endif

void DrawChartBar(int part);
void DrawChartMeter(int part);
void DrawChartRing(int part);
/* 0 drawn, -1 outside the screen, -2 unknown style, -3 tip on the centre. */
int DrawNeedle(int tx, int ty, int cx, int cy, int part, int style, uint32_t colour);
int MeterNeedleTip(int kind, int reversed, double r, double R, int cx, int cy, int* tx, int* ty);
void TickTrendSampling(void);
int FindCurveRecord(int part);
/* A curve's polyline in its line style code (1..5), one pixel wide. */
void DrawCurveLine(const pkit_point_t* pts, int n, int style);
void DrawTrendChart(int part);
void DrawXYCurve(int part);
int ShiftXYSample(int c, int rec, int take);
void rt_curves_reset(void);

void DrawAlarmList(int part);
void DrawAlarmBar(int part);
void DrawDateTime(int part);
int DateTimeText(const uint8_t* part, char* out, int size);
void DrawPictureDisplay(int part);
void DrawGifDisplay(int part);
void DrawMessageDisplay(int part);
void RefreshSlideSwitch(int part);
void DrawSlideSwitch(int part, double share);
void DrawMoveTrack(int part);
void DrawWheelSelector(int part);
/* Drag handlers polled by the touch task; see DispatchPartTouch. */
void WheelDragStep(int part);
int DragSlideSwitch(int part); /* 1 when it took the touch */
int MoveTrackHit(int part);
void DragMoveTrack(int part);
/* 1 when a drag may operate the part; a refused level asks for a login once
 * per touch, until rt_drag_touch_ended. */
int DragOperable(int part);
void rt_drag_touch_ended(void);
void DrawQrCode(int part);
void DrawRecipeTable(int part);
void DrawHistoryDataTable(int part);
void DrawHistoryTrend(int part);
void DrawDataGroup(int part);
/* A data log sample of an item type (0 u16, 1 u32, 2 s16, 3 s32, 4 float)
 * in the byte order of the log's source. */
double DecodeHistoryValue(int type, const uint8_t* bytes);
/* The recipe table's grid: made in a new part window, laid out again on a
 * redraw request, its cell texts refreshed on every pass. */
void CreateRecipeTable(int part, int inPopup);
void RebuildRecipeTable(int part, int inPopup);
void RefreshRecipeTable(int part, int inPopup);
/* The cell widget of a row (0 the header) and column (0 number, 1 name, then
 * the value columns shown); 0 when there is none. */
pkit_hwin_t rt_recipe_cell(int row, int col);
/* A part window of a recipe table is being deleted: its cells go with it. */
void rt_recipe_table_forget(pkit_hwin_t deleted);
void rt_tables_reset(void);
/* QR symbol version for a text of n bytes at a level, 0 when none fits. */
int QrVersionFor(const char* text, int level);

/* Entries the alarm lists show: the runtime's alarm data unless a caller
 * sets another source. */
typedef struct
{
    int (*count)(int history);
    /* fills date, time and text of entry i (0 = oldest); 0 when none */
    int (*entry)(int history, int i, int* ymd, int* hms, char text[51]);
} rt_alarm_source_t;
extern const rt_alarm_source_t* AlarmSource;
extern const rt_alarm_source_t RtAlarmData;

#ifdef __cplusplus
}
#endif
