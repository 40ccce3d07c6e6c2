#pragma once
/* Text conversion, touch calibration and history display helpers. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Converts UTF-8 into GB2312 bytes, at most out_size bytes; returns the
 * bytes written. Characters of four bytes and more keep two bytes of room. */
int Utf8ToGb2312(const uint8_t* in, int length, uint8_t* out, int out_size);

typedef struct
{
    int32_t rawX[9], screenX[9], rawY[9], screenY[9];
    int32_t a[7];
} rt_touch_calibration_t;
extern rt_touch_calibration_t TouchCalibration;
void TouchCalibDefaults(void);
/* Least-squares fit of the five points; -1 when the points are degenerate. */
int ComputeTouchCalibration(void);
/* Keeps the coefficients, with their mark, in the retained panel area of the
 * current orientation. */
void StoreTouchCalibration(void);
/* The raw pair a touch controller calibrated with the defaults would report
 * at this screen point: the mouse gives screen pixels, this stands in for
 * the controller's reading. */
void TouchRawReading(int x, int y, int32_t* rx, int32_t* ry);
/* Screen point of a raw reading under coefficients a0..a6, to the nearest
 * pixel. */
void TouchMapRaw(const int32_t a[7], int32_t rx, int32_t ry, int* x, int* y);
/* A press of the mouse at this screen point: its stand-in raw reading goes
 * through the coefficients in force to the kit's pointer input. */
void TouchPressAt(int x, int y);

void AddSecondsToTime(int second, int seconds, int hour, int minute, int out[3]);
/* A sample read from the panel's own registers, by the data log's type. */
double DecodeLocalSample(int type, const uint8_t* bytes);
void SelectTrendFontBySize(int size);

#ifdef __cplusplus
}
#endif
