/* Display parts: alarm lists and bar, date and time, picture and GIF
 * displays, messages, slide switch, move track, wheel selector, QR code,
 * recipe table, history displays and data groups. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_drawers.h"
#include "rt_loader.h"
#include "rt_storage.h"

#include <qrencode.h>
#include <stdio.h>
#include <string.h>

const rt_alarm_source_t* AlarmSource;

static int part_w(const uint8_t* p)
{
    return rt_u16(p, 8);
}
static int part_h(const uint8_t* p)
{
    return rt_u16(p, 10);
}

/* ------------------------------------------------------------- alarms */

void DrawAlarmList(int part)
{
    uint8_t* p = rt_part(part);
    if (!p[PR_REDRAW])
        return;
    p[PR_REDRAW] = 0;
    rt_set_f64(p, 304, 0);
    int history = p[PR_TYPE] == 20;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    int w = part_w(p), h = part_h(p);
    int rows = rt_i32(p, 288);
    if (rows < 1)
        rows = 1;
    if (rows > 64)
        rows = 64;
    double a = rt_f64(p, history ? 344 : 348), b = rt_f64(p, history ? 352 : 356);
    if (!(a > 0 && a < 1))
        a = 0.25;
    if (!(b > a && b < 1))
        b = a + 0.2 < 1 ? a + 0.2 : a;
    int date = p[273], time = p[272];
    int xd = 0, xt = 0, xx = 0;
    if (date && time) {
        xt = (int)(a * w) + 1;
        xx = (int)(b * w) + 1;
    } else if (date || time) {
        xt = xd;
        xx = (int)(a * w) + 1;
    }
    SelectFontBySize(rt_i32(p, 280));
    pkit_set_color((uint32_t)rt_i32(p, 284) & 0xFFFFFF);
    pkit_set_text_mode(PKIT_TM_TRANS);
    int n = AlarmSource ? AlarmSource->count(history) : 0;
    int first = rt_i32(p, 300);
    if (first >= n && first != 0)
        first = n - 1;
    if (first < 0)
        first = 0;
    rt_set_u32(p, 300, (uint32_t)first);
    int rh = h / rows;
    for (int k = 0; k < rows && first + k < n; ++k) {
        int i = LocalWord[3915] == 1 ? n - 1 - (first + k) : first + k;
        int ymd[3] = { 0 }, hms[3] = { 0 };
        char text[51] = { 0 };
        if (!AlarmSource->entry(history, i, ymd, hms, text))
            continue;
        int16_t y0 = (int16_t)(k * rh), y1 = (int16_t)(k * rh + rh - 1);
        char t[32];
        if (date) {
            snprintf(t, sizeof t, "%04d/%02d/%02d", ymd[0], ymd[1], ymd[2]);
            pkit_rect_t r = { (int16_t)xd, y0, (int16_t)(xd + (int)(a * w)), y1 };
            pkit_disp_string_in_rect(t, &r, PKIT_TA_LEFT | PKIT_TA_VCENTER);
        }
        if (time) {
            snprintf(t, sizeof t, "%02d:%02d:%02d", hms[0], hms[1], hms[2]);
            pkit_rect_t r = { (int16_t)xt, y0, (int16_t)(xx - 1), y1 };
            pkit_disp_string_in_rect(t, &r, PKIT_TA_LEFT | PKIT_TA_VCENTER);
        }
        pkit_rect_t r = { (int16_t)xx, y0, (int16_t)(w - 1), y1 };
        pkit_disp_string_in_rect(text, &r, PKIT_TA_LEFT | PKIT_TA_VCENTER);
    }
    RestorePartWindow(&saved);
}

void DrawAlarmBar(int part)
{
    uint8_t* p = rt_part(part);
    int per = rt_i32(p, 296) ? rt_i32(p, 296) : 3;
    int passes = rt_i32(p, 272) + 1;
    if (passes <= per) {
        rt_set_u32(p, 272, (uint32_t)passes);
        return;
    }
    rt_set_u32(p, 272, 0);
    char line[2001];
    int len = 0, n = AlarmSource ? AlarmSource->count(0) : 0;
    for (int k = 0; k < n && len < 1940; ++k) {
        int i = rt_i32(p, 304) == 1 ? n - 1 - k : k;
        int ymd[3], hms[3];
        char text[51] = { 0 };
        if (!AlarmSource->entry(0, i, ymd, hms, text))
            continue;
        int tl = (int)strnlen(text, 50);
        memcpy(line + len, text, (size_t)tl);
        len += tl;
        if (tl < 50) {
            line[len++] = ' ';
            line[len++] = ' ';
        }
    }
    line[len] = 0;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    SelectFontBySize(rt_i32(p, 292));
    pkit_set_color((uint32_t)rt_i32(p, 288) & 0xFFFFFF);
    pkit_set_text_mode(PKIT_TM_TRANS);
    int w = part_w(p), off = 0;
    if (rt_i32(p, 300) != 0 && len > 0) {
        /* the line moves left by ten pixels a step */
        off = (int)p[744] * 10 % (w > 0 ? w : 1);
        p[744] = (uint8_t)(p[744] + 1);
    }
    pkit_rect_t r
        = { (int16_t)(w - off - (off ? 0 : w)), 0, (int16_t)(w - 1), (int16_t)(part_h(p) - 1) };
    if (off == 0)
        r.x0 = 0;
    pkit_disp_string_in_rect(line, &r, PKIT_TA_LEFT | PKIT_TA_VCENTER);
    RestorePartWindow(&saved);
    p[PR_REDRAW] = 0;
}

/* ---------------------------------------------------------- date and time */

int DateTimeText(const uint8_t* p, char* out, int size)
{
    static const char* const k_days[] = { " Sunday ", " Monday ", " Tuesday ", " Wednesday ",
        " Thursday ", " Friday ", " Saturday " };
    static const char* const k_cn[]
        = { "\xC8\xD5", "\xD2\xBB", "\xB6\xFE", "\xC8\xFD", "\xCB\xC4", "\xCE\xE5", "\xC1\xF9" };
    static const char* const k_date[]
        = { "%d/%02d/%02d ", "%d.%02d.%02d ", "%d-%02d-%02d ", "%02d/%02d/%d ", "%02d.%02d.%d ",
              "%02d-%02d-%d ", "%02d/%02d/%d ", "%02d.%02d.%d ", "%02d-%02d-%d " };
    static const char* const k_time[]
        = { "%02d:%02d", "%02d:%02d:%02d", "%02d-%02d", "%02d-%02d-%02d" };
    const rt_clock_t* c = &PanelClock;
    int n = 0;
    out[0] = 0;
    if (p[264]) {
        int f = rt_u16(p, 282) > 8 ? 0 : rt_u16(p, 282);
        int a = c->year, b = c->month, d = c->day;
        if (f >= 3 && f <= 5) {
            a = c->month;
            b = c->day;
            d = c->year;
        } else if (f >= 6) {
            a = c->day;
            b = c->month;
            d = c->year;
        }
        n += snprintf(out + n, (size_t)(size - n), k_date[f], a, b, d);
    }
    if (p[266] && n < size) {
        int wd = c->weekday < 0 || c->weekday > 6 ? 0 : c->weekday;
        if (rt_language_index() == 0)
            n += snprintf(out + n, (size_t)(size - n), "\xD0\xC7\xC6\xDA%s", k_cn[wd]);
        else
            n += snprintf(out + n, (size_t)(size - n), "%s", k_days[wd]);
    }
    if (p[265] && n < size) {
        int f = rt_u16(p, 284) > 3 ? 0 : rt_u16(p, 284);
        n += snprintf(out + n, (size_t)(size - n), k_time[f], c->hour, c->minute, c->second);
    }
    return n < size ? n : size - 1;
}

void DrawDateTime(int part)
{
    uint8_t* p = rt_part(part);
    char t[64];
    DateTimeText(p, t, sizeof t);
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    static const int k_size[] = { 12, 16, 24, 48, 64, 96, 192 };
    int code = rt_i16(p, 280);
    SelectFontBySize(code >= 0 && code <= 6 ? k_size[code] : 16);
    pkit_set_text_mode(PKIT_TM_TRANS);
    pkit_set_color((uint32_t)rt_i32(p, 288) & 0xFFFFFF);
    int x = rt_i16(p, 270) - rt_u16(p, 4), y = rt_i16(p, 272) - rt_u16(p, 6);
    int al = rt_i16(p, 268);
    pkit_rect_t r = { (int16_t)x, (int16_t)y, (int16_t)(x + rt_i16(p, 274) - 1),
        (int16_t)(y + rt_i16(p, 276) - 1) };
    pkit_disp_string_in_rect(t, &r,
        (al == 1          ? PKIT_TA_HCENTER
                : al == 2 ? PKIT_TA_LEFT
                          : PKIT_TA_RIGHT)
            | PKIT_TA_VCENTER);
    RestorePartWindow(&saved);
    p[PR_REDRAW] = 0;
}

/* ----------------------------------------------------- pictures and GIFs */

static void draw_picture(int part, int index)
{
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, index);
    RestorePartWindow(&saved);
}

void DrawPictureDisplay(int part)
{
    uint8_t* p = rt_part(part);
    int count = rt_i16(p, 262) > 0 ? rt_i16(p, 262) : 1;
    if (rt_i16(p, 256) == 0) {
        if (p[PR_REDRAW]) {
            draw_picture(part, 0);
            p[PR_REDRAW] = 0;
        }
        return;
    }
    int mode = rt_i16(p, 258);
    double v = rt_f64(p, 280);
    if (mode == 0) {
        int passes = rt_i16(p, 264) + 1;
        if (passes > rt_i16(p, 266) || p[PR_REDRAW]) {
            passes = 0;
            int cur = (rt_i16(p, 260) + 1) % count;
            rt_set_u16(p, 260, (uint16_t)cur);
            draw_picture(part, cur);
            p[PR_REDRAW] = 0;
        }
        rt_set_u16(p, 264, (uint16_t)passes);
    } else if (v != rt_f64(p, 296) || p[PR_REDRAW]) {
        int idx;
        if (mode == 1) {
            idx = v != 0;
        } else {
            idx = v < 0 ? 0 : v > count - 1 ? count - 1 : (int)v;
        }
        if (idx > count - 1)
            idx = count - 1;
        draw_picture(part, idx);
        rt_set_f64(p, 296, v);
        p[PR_REDRAW] = 0;
    }
}

void DrawGifDisplay(int part)
{
    uint8_t* p = rt_part(part);
    int frames = rt_i32(p, 256), cur = rt_i32(p, 260);
    if (frames < 1)
        frames = 1;
    if (cur >= frames || cur < 0)
        cur = 0;
    int stopped = rt_i16(p, 264) == 1
        && ((rt_i16(p, 266) == 0 && rt_f64(p, 280) == 1.0)
            || (rt_i16(p, 266) == 1 && rt_f64(p, 280) == 0.0));
    draw_picture(part, stopped ? 0 : cur);
    rt_set_u32(p, 260, (uint32_t)(cur + 1));
    p[PR_REDRAW] = 0;
}

/* ------------------------------------------------------------- messages */

void DrawMessageDisplay(int part)
{
    uint8_t* p = rt_part(part);
    int passes = rt_i16(p, 264) + 1;
    double v = rt_f64(p, 300);
    int mode = rt_i16(p, 260);
    if (mode == 0 && v == rt_f64(p, 316) && !p[PR_REDRAW]) {
        rt_set_u16(p, 264, (uint16_t)(passes > 1000 ? 0 : passes));
        return;
    }
    if (passes < rt_i16(p, 262)) {
        rt_set_u16(p, 264, (uint16_t)passes);
        return;
    }
    rt_set_u16(p, 264, 0);
    rt_set_f64(p, 316, v);
    p[PR_REDRAW] = 0;
    int n = rt_i16(p, 258);
    int msg = (int)v;
    if (msg > n - 1)
        msg = n - 1;
    if (msg < 0)
        msg = 0;
    rt_set_u16(p, 266, (uint16_t)msg);
    /* the group's start and record, checked against the message data */
    int group = p[257];
    if (group > 200)
        return;
    uint64_t start = 512;
    for (int g = 0; g < group; ++g)
        start += rt_u16(MessageBuffer, 2 * g);
    int lang = rt_language_index();
    uint64_t at = start + ((uint64_t)n * (uint64_t)lang + (uint64_t)msg) * 104;
    if (n <= 0 || at + 104 > RT_MESSAGE_SIZE || at + 104 > start + rt_u16(MessageBuffer, 2 * group))
        return;
    uint32_t colour = rt_u32(MessageBuffer, (int)at);
    char text[101];
    memcpy(text, MessageBuffer + at + 4, 100);
    text[100] = 0;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    int size = rt_i32(p, 324 + 4 * (lang > 7 ? 0 : lang));
    SelectFontBySize(size);
    pkit_set_text_mode(PKIT_TM_TRANS);
    pkit_set_color(colour & 0xFFFFFF);
    int x = rt_i32(p, 272) - rt_u16(p, 4), y = rt_i32(p, 276) - rt_u16(p, 6);
    pkit_rect_t r = { (int16_t)x, (int16_t)y, (int16_t)(x + rt_i32(p, 280) - 1),
        (int16_t)(y + rt_i32(p, 284) - 1) };
    pkit_disp_string_in_rect(
        text, &r, (mode == 0 ? PKIT_TA_HCENTER : PKIT_TA_LEFT) | PKIT_TA_VCENTER);
    RestorePartWindow(&saved);
}

/* --------------------------------------------------- slide and move track */

static void slide_range(const uint8_t* p, double* lo, double* hi)
{
    *lo = rt_f64(p, 424 + 12);
    *hi = rt_f64(p, 460 + 12);
    if (*lo == 0 && *hi == 0) {
        *lo = rt_f64(p, 184 + 12);
        *hi = rt_f64(p, 220 + 12);
    }
}

void RefreshSlideSwitch(int part)
{
    uint8_t* p = rt_part(part);
    double v = rt_f64(p, 268), lo, hi;
    slide_range(p, &lo, &hi);
    double share = hi <= lo ? 1 : ((v < lo ? lo : v > hi ? hi : v) - lo) / (hi - lo);
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    int sx = rt_i16(p, 334) - rt_u16(p, 4), sy = rt_i16(p, 336) - rt_u16(p, 6);
    int sh = rt_i16(p, 338), sw = rt_i16(p, 340);
    int horizontal = sw >= sh;
    int L = horizontal ? sw : sh, pos = (int)(share * L);
    if (!p[332]) {
        pkit_set_color((uint32_t)rt_i32(p, 344) & 0xFFFFFF);
        pkit_fill_rect(sx, sy, sx + sw - 1, sy + sh - 1);
    }
    pkit_set_color((uint32_t)rt_i32(p, 352) & 0xFFFFFF);
    if (horizontal)
        pkit_fill_rect(sx, sy, sx + pos - 1, sy + sh - 1);
    else
        pkit_fill_rect(sx, sy + sh - pos, sx + sw - 1, sy + sh - 1);
    if (!p[333]) {
        pkit_set_color((uint32_t)rt_i32(p, 348) & 0xFFFFFF);
        pkit_draw_rect(sx, sy, sx + sw - 1, sy + sh - 1);
    }
    int kl = rt_i16(p, 368) / 2, kt = rt_i16(p, 370) / 2;
    int kx = horizontal ? sx + pos : sx + sw / 2, ky = horizontal ? sy + sh / 2 : sy + sh - pos;
    pkit_set_color((uint32_t)rt_i32(p, 360) & 0xFFFFFF);
    if (p[356] == 0)
        pkit_fill_ellipse(kx, ky, horizontal ? kl : kt, horizontal ? kt : kl);
    else
        pkit_fill_rect(kx - (horizontal ? kl : kt), ky - (horizontal ? kt : kl),
            kx + (horizontal ? kl : kt), ky + (horizontal ? kt : kl));
    RestorePartWindow(&saved);
    rt_set_f64(p, 284, v);
    p[PR_REDRAW] = 0;
}

void DrawMoveTrack(int part)
{
    uint8_t* p = rt_part(part);
    double lo = rt_i32(p, 268), hi = rt_i32(p, 272);
    if (rt_i16(p, 262)) {
        lo = rt_f64(p, 360);
        hi = rt_f64(p, 324);
    }
    int range = (int)(hi - lo) < 1 ? 1 : (int)(hi - lo);
    int d = rt_i32(p, 256), dir = rt_i16(p, 260);
    int T = dir == 0 ? d - part_h(p) : dir == 1 ? d + part_h(p) : dir == 2 ? d : d + part_w(p);
    if (T < 0)
        T = 0;
    double v = rt_f64(p, 288);
    int off = (int)((int64_t)(v - lo) * T / range);
    if (off < 0)
        off = 0;
    if (off > T)
        off = T;
    int x = rt_u16(p, 4), y = rt_u16(p, 6);
    switch (dir) {
    case 0:
        y -= off;
        break;
    case 1:
        y += off;
        break;
    case 2:
        x -= off;
        break;
    default:
        x += off;
        break;
    }
    int popup = rt_part_in_popup(part);
    int slot = popup ? part - rt_base_part_count() : part;
    if (slot >= 0 && slot < RT_MAX_PARTS && PartWindows[popup][slot].created) {
        pkit_hwin_t h = PartWindows[popup][slot].handle;
        pkit_move_to(h, x, y);
    }
    if (v != rt_f64(p, 304) || p[PR_REDRAW])
        draw_picture(part, 0);
    rt_set_f64(p, 304, v);
    p[PR_REDRAW] = 0;
}

/* --------------------------------------------------------- wheel selector */

void DrawWheelSelector(int part)
{
    uint8_t* p = rt_part(part);
    double v = rt_f64(p, 328);
    if (v == rt_f64(p, 344) && !p[PR_REDRAW])
        return;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    char t[32];
    snprintf(t, sizeof t, "%.0f", v);
    SelectFontBySize(part_h(p) >= 48 ? 24 : 16);
    pkit_set_text_mode(PKIT_TM_TRANS);
    pkit_set_color(0);
    pkit_rect_t r = { 0, 0, (int16_t)(part_w(p) - 1), (int16_t)(part_h(p) - 1) };
    pkit_disp_string_in_rect(t, &r, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
    RestorePartWindow(&saved);
    rt_set_f64(p, 344, v);
    p[PR_REDRAW] = 0;
}

/* ---------------------------------------------------------------- QR code */

int QrVersionFor(const char* text, int level)
{
    QRcode* q = QRcode_encodeString8bit(text, 2, (QRecLevel)level);
    if (!q)
        return 0;
    int v = q->version;
    QRcode_free(q);
    return v;
}

void DrawQrCode(int part)
{
    uint8_t* p = rt_part(part);
    /* room for the longest text buffer and its prefix */
    char text[256 + 8];
    const char* t = (const char*)p + PR_TEXT1;
    size_t n = strnlen(t, 255);
    if (n >= 4 && (memcmp(t, "www.", 4) == 0 || memcmp(t, "WWW.", 4) == 0))
        snprintf(text, sizeof text, "http://%.*s", (int)n, t);
    else
        snprintf(text, sizeof text, "%.*s", (int)n, t);
    if (!text[0])
        return;
    QRinput* in = QRinput_new2(2, QR_ECLEVEL_M);
    if (!in)
        return;
    QRcode* q = NULL;
    if (QRinput_append(in, QR_MODE_8, (int)strlen(text), (const unsigned char*)text) == 0)
        q = QRcode_encodeInput(in);
    QRinput_free(in);
    if (!q)
        return;
    int w = part_w(p), h = part_h(p), mods = q->width;
    int c = w < h ? w : h;
    if (mods <= 41) {
        c = c / mods * mods;
        if (c < 2 * mods)
            c = 2 * mods;
    }
    int m = c / mods, x0 = (w - c) / 2, y0 = (h - c) / 2;
    pkit_set_color(0xFFFFFF);
    pkit_fill_rect(0, 0, w, h);
    pkit_set_color(0x000000);
    for (int r = 0; r < mods; ++r)
        for (int k = 0; k < mods; ++k)
            if (q->data[r * mods + k] & 1)
                pkit_fill_rect(x0 + k * m, y0 + r * m, x0 + k * m + m - 1, y0 + r * m + m - 1);
    QRcode_free(q);
}

/* --------------------------------------------- recipe, history, data group */

/* These show their background picture; their values come from the recipe
 * store and the data log. */
void DrawRecipeTable(int part)
{
    uint8_t* p = rt_part(part);
    if (p[PR_REDRAW]) {
        draw_picture(part, 0);
        p[PR_REDRAW] = 0;
    }
}

void DrawHistoryDataTable(int part)
{
    DrawRecipeTable(part);
}

void DrawHistoryTrend(int part)
{
    DrawRecipeTable(part);
}

void DrawDataGroup(int part)
{
    DrawRecipeTable(part);
}
