/* UTF-8 to GB2312, the touch calibration fit and screen, and the time,
 * sample and font routines of the history displays. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_gb2312.h"
#include "rt_loader.h"
#include "rt_misc.h"
#include "rt_storage.h"
#include "rt_tasks.h"

#include <math.h>
#include <string.h>

/* ------------------------------------------------------ UTF-8 to GB2312 */

int Utf8ToGb2312(const uint8_t* in, int length, uint8_t* out, int out_size)
{
    int i = 0, o = 0;
    while (i < length) {
        uint8_t c = in[i];
        int n = c < 0x80         ? 1
            : (c & 0xE0) == 0xC0 ? 2
            : (c & 0xF0) == 0xE0 ? 3
            : (c & 0xF8) == 0xF0 ? 4
            : (c & 0xFC) == 0xF8 ? 5
            : (c & 0xFE) == 0xFC ? 6
                                 : 1; /* a stray continuation byte or 0xFE/0xFF: one byte */
        if (i + n > length)
            break; /* a sequence cut at the end of the input */
        int need = n == 1 ? 1 : 2;
        if (o + need > out_size)
            break;
        if (n == 1 && c < 0x80) {
            out[o++] = c;
        } else if (n == 1) {
            out[o++] = '?';
        } else if (n == 2) {
            out[o++] = in[i];
            out[o++] = in[i + 1];
        } else if (n == 3) {
            uint16_t cp
                = (uint16_t)((c & 0x0F) << 12 | (in[i + 1] & 0x3F) << 6 | (in[i + 2] & 0x3F));
            uint16_t gb = UnicodeToGb2312(0, cp, Gb2312TableSize - 1);
            if (gb) {
                out[o++] = (uint8_t)(gb >> 8);
                out[o++] = (uint8_t)gb;
            } else {
                out[o++] = (uint8_t)cp;
                out[o++] = (uint8_t)(cp >> 8);
            }
        } else {
            o += 2; /* no GB2312 form: the place stays as it was */
        }
        i += n;
    }
    if (o < out_size)
        out[o] = 0;
    return o > out_size ? out_size : o;
}

/* ----------------------------------------------------- touch calibration */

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

/* ----------------------------------------------------- history helpers */

void AddSecondsToTime(int second, int seconds, int hour, int minute, int out[3])
{
    int h = hour + seconds / 3600, m = minute + seconds % 3600 / 60, s = second + seconds % 60;
    if (s >= 60) {
        s -= 60;
        ++m;
    }
    if (m >= 60) {
        m -= 60;
        ++h;
    }
    if (h >= 24)
        h -= 24;
    out[0] = h;
    out[1] = m;
    out[2] = s;
}

double DecodeLocalSample(int type, const uint8_t* b)
{
    switch (type) {
    case 1:
        return (double)rt_u32(b, 0);
    case 2:
        return (double)rt_i16(b, 0);
    case 3:
        return (double)rt_i32(b, 0);
    case 4: {
        float f;
        memcpy(&f, b, 4);
        return f;
    }
    default:
        return (double)rt_u16(b, 0);
    }
}

void SelectTrendFontBySize(int size)
{
    pkit_lock();
    switch (size) {
    case 12:
        pkit_set_font(&RtFont12);
        break;
    case 16:
        pkit_set_font(&RtFont16);
        break;
    case 24:
        pkit_set_font(&RtFont24);
        break;
    case 48:
        pkit_set_font(&RtFont48);
        break;
    default:
        pkit_set_font(&pkit_font_ascii16);
        break;
    }
    pkit_unlock();
}
