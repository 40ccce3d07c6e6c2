/* The touch calibration: the affine map from a touch controller's raw
 * readings to screen pixels, its defaults, the least-squares fit of the five
 * crosses, its store in the retained panel area, and the press that goes
 * through it. */
#include "rt_calibration.h"

#include "pkit.h"
#include "rt_globals.h"
#include "rt_loader.h"
#include "rt_storage.h"

#include <math.h>
#include <string.h>

int32_t CalibrationCoefficients[7];
rt_touch_calibration_t TouchCalibration;

static const int32_t k_calib_land[7] = { -26900, 250, 53715276, 110, 17475, -2515459, 65536 };
static const int32_t k_calib_port[7] = { -16, -17827, 32771670, -27420, -117, 53015336, 65536 };

/* The defaults belong to the 800 x 480 screen; other builds scale the map so
 * that it ends in their own pixels, as a calibration's fit does. */
static void calib_defaults(int32_t a[7])
{
    int port = rt_portrait();
    const int32_t* d = port ? k_calib_port : k_calib_land;
    double fx = (double)rt_panel_width() / (port ? 480 : 800);
    double fy = (double)rt_panel_height() / (port ? 800 : 480);
    for (int i = 0; i < 6; ++i)
        a[i] = (int32_t)llround(d[i] * (i < 3 ? fx : fy));
    a[6] = d[6];
}

void TouchCalibDefaults(void)
{
    calib_defaults(TouchCalibration.a);
}

static int32_t raw_clamp(double v)
{
    v = v < 0 ? 0 : v > 65535 ? 65535 : v;
    return (int32_t)(v + 0.5);
}

void TouchRawReading(int x, int y, int32_t* rx, int32_t* ry)
{
    int32_t a[7];
    calib_defaults(a);
    double u = (double)x * a[6] - a[2], v = (double)y * a[6] - a[5];
    double det = (double)a[0] * a[4] - (double)a[1] * a[3];
    *rx = raw_clamp((u * a[4] - (double)a[1] * v) / det);
    *ry = raw_clamp(((double)a[0] * v - (double)a[3] * u) / det);
}

void TouchMapRaw(const int32_t a[7], int32_t rx, int32_t ry, int* x, int* y)
{
    /* 64-bit: a coefficient times a 16-bit reading overflows 32 bits */
    int64_t d = a[6] ? a[6] : 65536;
    int64_t nx = (int64_t)a[2] + (int64_t)a[0] * rx + (int64_t)a[1] * ry;
    int64_t ny = (int64_t)a[5] + (int64_t)a[3] * rx + (int64_t)a[4] * ry;
    *x = (int)llround((double)nx / (double)d);
    *y = (int)llround((double)ny / (double)d);
}

int ComputeTouchCalibration(void)
{
    rt_touch_calibration_t* t = &TouchCalibration;
    const float n = 5;
    /* 64-bit sums: raw readings of up to 16 bits squared overflow 32 bits */
    int64_t x = 0, y = 0, x2 = 0, y2 = 0, xy = 0;
    for (int i = 0; i < 5; ++i) {
        x += t->rawX[i];
        y += t->rawY[i];
        x2 += (int64_t)t->rawX[i] * t->rawX[i];
        y2 += (int64_t)t->rawY[i] * t->rawY[i];
        xy += (int64_t)t->rawX[i] * t->rawY[i];
    }
    double det = n * ((double)x2 * y2 - (double)xy * xy) + x * ((double)xy * y - (double)x * y2)
        + y * ((double)x * xy - (double)y * x2);
    if (det > -0.1 && det < 0.1) {
        DebugPrint("Determinant is too small!\n");
        return -1;
    }
    double A = ((double)x2 * y2 - (double)xy * xy) / det,
           B = ((double)xy * y - (double)x * y2) / det, C = ((double)x * xy - (double)y * x2) / det,
           E = (n * (double)y2 - (double)y * y) / det, F = ((double)x * y - n * (double)xy) / det,
           I = (n * (double)x2 - (double)x * x) / det;
    for (int axis = 0; axis < 2; ++axis) {
        const int32_t* s = axis ? t->screenY : t->screenX;
        double z = 0, zx = 0, zy = 0;
        for (int i = 0; i < 5; ++i) {
            z += s[i];
            zx += (double)s[i] * t->rawX[i];
            zy += (double)s[i] * t->rawY[i];
        }
        /* the map is (a2 + a0 rx + a1 ry) / a6: the constant goes last */
        int32_t* a = t->a + 3 * axis;
        a[2] = (int32_t)((A * z + B * zx + C * zy) * 65536);
        a[0] = (int32_t)((B * z + E * zx + F * zy) * 65536);
        a[1] = (int32_t)((C * z + F * zx + I * zy) * 65536);
    }
    t->a[6] = 65536;
    DebugPrint("%10d %10d %10d\n", t->a[0], t->a[1], t->a[2]);
    DebugPrint("%10d %10d %10d%10d\n", t->a[3], t->a[4], t->a[5], t->a[6]);
    return 0;
}

void StoreTouchCalibration(void)
{
    uint8_t* store = RetainedArea + 1100 + (rt_portrait() ? 41 : 1);
    for (int i = 0; i < 7; ++i) {
        uint32_t v = (uint32_t)TouchCalibration.a[i];
        store[4 * i] = (uint8_t)(v >> 24);
        store[4 * i + 1] = (uint8_t)(v >> 16);
        store[4 * i + 2] = (uint8_t)(v >> 8);
        store[4 * i + 3] = (uint8_t)v;
    }
    memcpy(store + 28, "zud", 3);
    if (BlockBuffer)
        memcpy(BlockBuffer, RetainedArea, RT_RETAINED_SIZE);
}

void LoadTouchCalibration(void)
{
    /* the defaults stand until a calibration has been stored */
    TouchCalibDefaults();
    memcpy(CalibrationCoefficients, TouchCalibration.a, sizeof CalibrationCoefficients);
    int base = 1100 + (rt_portrait() ? 41 : 1);
    const uint8_t* mark = RetainedArea + base + 28;
    if (mark[0] == 'z' && mark[1] == 'u' && mark[2] == 'd') {
        for (int i = 0; i < 7; ++i) {
            const uint8_t* p = RetainedArea + base + 4 * i;
            CalibrationCoefficients[i] = (int32_t)((uint32_t)p[0] << 24 | (uint32_t)p[1] << 16
                | (uint32_t)p[2] << 8 | p[3]);
        }
    }
    /* touches go through these from now on */
    memcpy(TouchCalibration.a, CalibrationCoefficients, sizeof CalibrationCoefficients);
}

/* The window hands its raw presses here. */
void TouchPressAt(int x, int y)
{
    int32_t rx, ry;
    TouchRawReading(x, y, &rx, &ry);
    int32_t a[7];
    memcpy(a, TouchCalibration.a, sizeof a); /* the calibration may change it meanwhile */
    int sx = x, sy = y;
    if (a[6] != 0) /* none loaded (no project): the point as it is */
        TouchMapRaw(a, rx, ry, &sx, &sy);
    /* a press always lands on the screen, at its edge when the map leads off */
    int w = rt_panel_width(), h = rt_panel_height();
    pkit_pointer_t p = { sx < 0 ? 0 : sx >= w ? w - 1 : sx, sy < 0 ? 0 : sy >= h ? h - 1 : sy, 1 };
    pkit_store_pointer(&p);
}
