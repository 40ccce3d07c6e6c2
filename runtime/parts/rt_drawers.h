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
void DrawTrendChart(int part);
void DrawXYCurve(int part);
void rt_curves_reset(void);

void DrawAlarmList(int part);
void DrawAlarmBar(int part);
void DrawDateTime(int part);
int DateTimeText(const uint8_t* part, char* out, int size);
void DrawPictureDisplay(int part);
void DrawGifDisplay(int part);
void DrawMessageDisplay(int part);
void RefreshSlideSwitch(int part);
void DrawMoveTrack(int part);
void DrawWheelSelector(int part);
void DrawQrCode(int part);
void DrawRecipeTable(int part);
void DrawHistoryDataTable(int part);
void DrawHistoryTrend(int part);
void DrawDataGroup(int part);
/* QR symbol version for a text of n bytes at a level, 0 when none fits. */
int QrVersionFor(const char* text, int level);

/* Entries the alarm lists show; the alarm store sets the source. */
typedef struct
{
    int (*count)(int history);
    /* fills date, time and text of entry i (0 = oldest); 0 when none */
    int (*entry)(int history, int i, int* ymd, int* hms, char text[51]);
} rt_alarm_source_t;
extern const rt_alarm_source_t* AlarmSource;

#ifdef __cplusplus
}
#endif
