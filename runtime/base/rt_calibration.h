#pragma once
/* The touch calibration: raw touch readings to screen pixels. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct
{
    int32_t rawX[9], screenX[9], rawY[9], screenY[9];
    int32_t a[7];
} rt_touch_calibration_t;
extern rt_touch_calibration_t TouchCalibration;
/* The coefficients the last load put in force. */
extern int32_t CalibrationCoefficients[7];
void TouchCalibDefaults(void);
/* Least-squares fit of the five points; -1 when the points are degenerate. */
int ComputeTouchCalibration(void);
/* Keeps the coefficients, with their mark, in the retained panel area of the
 * current orientation. */
void StoreTouchCalibration(void);
/* The defaults, or the stored coefficients of the orientation when there are
 * any; touches go through them from then on. */
void LoadTouchCalibration(void);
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

#ifdef __cplusplus
}
#endif
