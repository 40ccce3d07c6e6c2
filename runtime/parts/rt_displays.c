/* Display parts: alarm lists and bar, date and time, picture and GIF
 * displays, messages and QR code. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_drawers.h"
#include "rt_loader.h"
#include "rt_storage.h"

#include <math.h>
#include <qrencode.h>
#include <stdio.h>
#include <string.h>

const rt_alarm_source_t* AlarmSource = &RtAlarmData;

static int part_w(const uint8_t* p)
{
    return rt_u16(p, 8);
}
static int part_h(const uint8_t* p)
{
    return rt_u16(p, 10);
}

/* ------------------------------------------------------------- alarms */

/* A coordinate or size of a record, kept to what the kit's rectangles hold. */
static int rec_coord(const uint8_t* p, int at)
{
    int32_t v = rt_i32(p, at);
    return v < -32768 ? -32768 : v > 32767 ? 32767 : (int)v;
}

/* A rectangle of the record (i32 x, y on the screen, width, height from
 * `at`), relative to the part's window. */
static pkit_rect_t record_rect(const uint8_t* p, int at)
{
    int x = rec_coord(p, at) - rt_u16(p, 4), y = rec_coord(p, at + 4) - rt_u16(p, 6);
    int w = rec_coord(p, at + 8), h = rec_coord(p, at + 12);
    pkit_rect_t r = { (int16_t)x, (int16_t)y, (int16_t)(x + w - 1), (int16_t)(y + h - 1) };
    return r;
}

/* The compile grows an alarm list's rectangle by this many pixels on every
 * side of the table's frame. */
#define TABLE_MARGIN 2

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
    /* the headings are drawn into one picture per project language */
    DrawPartPicture(part, rt_language_index());
    /* the rows lie below the heading bar, in the record's rectangle */
    pkit_rect_t box = record_rect(p, 256);
    int x0 = box.x0, y0 = box.y0, w = box.x1 - box.x0 + 1, h = box.y1 - box.y0 + 1;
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
    /* columns: date, then time, then the text. A cell begins right of the
     * line before it: the frame, which the compile draws 2 pixels inside
     * the record's rectangle, or a column line, which the fractions give
     * (rounded: a product just under a whole pixel is that pixel). */
    int date = p[273], time = p[272];
    int first = x0 + TABLE_MARGIN + 1, last = x0 + w - 1 - TABLE_MARGIN - 1;
    int xd = first, xt = first, xx = first;
    if (date && time) {
        xt = x0 + (int)lround(a * w) + 1;
        xx = x0 + (int)lround(b * w) + 1;
    } else if (date || time) {
        xx = x0 + (int)lround(a * w) + 1;
    }
    SelectFontBySize(rt_i32(p, 280));
    pkit_set_color((uint32_t)rt_i32(p, 284) & 0xFFFFFF);
    pkit_set_text_mode(PKIT_TM_TRANS);
    int n = AlarmSource ? AlarmSource->count(history) : 0;
    int top = rt_i32(p, 300);
    if (top >= n && top != 0)
        top = n - 1;
    if (top < 0)
        top = 0;
    rt_set_u32(p, 300, (uint32_t)top);
    int rh = h / rows;
    for (int k = 0; k < rows && top + k < n; ++k) {
        int i = LocalWord[3915] == 1 ? n - 1 - (top + k) : top + k;
        int ymd[3] = { 0 }, hms[3] = { 0 };
        char text[51] = { 0 };
        if (!AlarmSource->entry(history, i, ymd, hms, text))
            continue;
        int16_t ya = (int16_t)(y0 + k * rh), yb = (int16_t)(y0 + k * rh + rh - 1);
        char t[32];
        if (date) {
            snprintf(t, sizeof t, "%04d/%02d/%02d", ymd[0], ymd[1], ymd[2]);
            pkit_rect_t r = { (int16_t)xd, ya, (int16_t)((time ? xt : xx) - 2), yb };
            pkit_disp_string_in_rect(t, &r, PKIT_TA_LEFT | PKIT_TA_VCENTER);
        }
        if (time) {
            snprintf(t, sizeof t, "%02d:%02d:%02d", hms[0], hms[1], hms[2]);
            pkit_rect_t r = { (int16_t)xt, ya, (int16_t)(xx - 2), yb };
            pkit_disp_string_in_rect(t, &r, PKIT_TA_LEFT | PKIT_TA_VCENTER);
        }
        pkit_rect_t r = { (int16_t)xx, ya, (int16_t)last, yb };
        pkit_disp_string_in_rect(text, &r, PKIT_TA_LEFT | PKIT_TA_VCENTER);
    }
    RestorePartWindow(&saved);
}

/* Bytes of the character at i: two for a GB2312 pair. */
static int gb_char_len(const char* s, int i, int n)
{
    uint8_t a = (uint8_t)s[i], b = i + 1 < n ? (uint8_t)s[i + 1] : 0;
    return a >= 0x81 && a <= 0xFE && ((b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE)) ? 2 : 1;
}

/* One offset for every alarm bar of the screen. */
static int s_bar_offset;

void DrawAlarmBar(int part)
{
    uint8_t* p = rt_part(part);
    int per = rt_i32(p, 296), mode = rt_i32(p, 300);
    if (per == 0) {
        /* no speed: a still line, redrawn every 3 passes */
        per = 3;
        mode = 0;
    }
    int passes = rt_i32(p, 272) + 1;
    if (passes <= per && !p[PR_REDRAW]) {
        rt_set_u32(p, 272, (uint32_t)passes);
        return;
    }
    rt_set_u32(p, 272, 0);
    char line[2001];
    int len = 0, n = AlarmSource ? AlarmSource->count(0) : 0;
    for (int k = 0; k < n && len <= 2000 - 52; ++k) {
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
    /* the line runs inside the text rectangle, never over the frame nor
     * over the outline the rectangle has on its own edge */
    pkit_rect_t box = record_rect(p, 256);
    if (box.x1 - box.x0 > 2 && box.y1 - box.y0 > 2) {
        ++box.x0;
        ++box.y0;
        --box.x1;
        --box.y1;
    }
    int w = box.x1 - box.x0 + 1, size = rt_i32(p, 292) > 0 ? rt_i32(p, 292) : 16;
    int visible = w > 0 ? 2 * w / size + 1 : 1;
    /* the start index needs more than a byte: a line holds up to 2000 */
    int start = rt_u16(p, 744);
    if (start >= len)
        start = 0;
    const char* from = line;
    int x = box.x0;
    switch (mode) {
    case 1: /* a marquee from the right */
        if (len == 0) {
            s_bar_offset = 0;
        } else if (s_bar_offset < w) {
            s_bar_offset += gb_char_len(line, start, len) == 2 ? size : size / 2;
            if (s_bar_offset > w)
                s_bar_offset = w;
        } else {
            start += gb_char_len(line, start, len);
            if (start >= len)
                start = s_bar_offset = 0;
        }
        from = line + start;
        /* the offset is shared with wider bars: it never reaches past this one */
        x = box.x0 + w - (s_bar_offset < w ? s_bar_offset : w);
        break;
    case 2:
        if (len > visible) {
            int shown = start;
            start += gb_char_len(line, start, len);
            if (start >= len)
                start = 0;
            from = line + len - shown;
        } else {
            s_bar_offset += 10;
            if (s_bar_offset >= w)
                s_bar_offset = 0;
            x = box.x0 + s_bar_offset;
        }
        break;
    default:
        break;
    }
    rt_set_u16(p, 744, (uint16_t)start);
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    if (x <= box.x1) {
        SelectFontBySize(size);
        pkit_set_color((uint32_t)rt_i32(p, 288) & 0xFFFFFF);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_rect_t r = { (int16_t)x, box.y0, box.x1, box.y1 };
        pkit_disp_string_in_rect(from, &r, PKIT_TA_LEFT | PKIT_TA_VCENTER);
    }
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
    /* a weekday needs the Chinese-capable fonts; without it the small sizes
     * are the ASCII ones */
    SelectDateFont(rt_i16(p, 280), !p[266]);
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

/* One step of a scrolling message in its box: moves the positions of the
 * record (pixels at 268, bytes at 744 and 745) on and returns where the
 * text starts, with *from the first byte shown. Mode 2 shows a text longer
 * than the box as a growing tail at the left edge and moves a shorter one
 * in from the right; mode 1 moves the text in from the right, then lets its
 * characters leave at the left edge one by one. */
static int message_scroll_step(
    uint8_t* p, const char* text, pkit_rect_t box, int size, const char** from)
{
    int n = (int)strlen(text), w = box.x1 - box.x0 + 1;
    int pos = rt_i16(p, 268);
    int step = gb_char_len(text, 0, n) == 2 ? size : size / 2;
    if (step < 1)
        step = 1;
    *from = text;
    if (rt_i16(p, 260) == 2 && n > 2 * w / size + 1) {
        int c = p[744];
        if (c > n)
            c = 0;
        *from = text + n - c;
        p[744] = (uint8_t)(c + gb_char_len(text, c, n));
        return box.x0;
    }
    if (rt_i16(p, 260) == 2) {
        pos += step;
        if (pos > w)
            pos = 0;
    } else if (pos < w) {
        pos += step;
        if (pos > w)
            pos = w;
    } else {
        int c = p[745] > n ? 0 : p[745];
        c += gb_char_len(text, c, n);
        pos = w;
        if (c >= n) {
            c = pos = 0;
            p[744] = 0;
        }
        p[745] = (uint8_t)c;
        *from = text + c;
    }
    rt_set_u16(p, 268, (uint16_t)pos);
    return box.x0 + w - pos;
}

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
    /* a 32-bit value past the signed range is past the last message too */
    int msg = rt_state_from_value(v, n);
    rt_set_u16(p, 266, (uint16_t)msg);
    /* the group's start and record, checked against the message data; the
     * head holds the display count in byte 0 and group g's size at 2 + 2g */
    int group = p[257];
    if (group > 200)
        return;
    uint64_t start = 512;
    for (int g = 0; g < group; ++g)
        start += rt_u16(MessageBuffer, 2 + 2 * g);
    int lang = rt_language_index();
    uint64_t at = start + ((uint64_t)n * (uint64_t)lang + (uint64_t)msg) * 104;
    if (n <= 0 || at + 104 > RT_MESSAGE_SIZE
        || at + 104 > start + rt_u16(MessageBuffer, 2 + 2 * group))
        return;
    uint32_t colour = rt_u32(MessageBuffer, (int)at);
    char text[101];
    memcpy(text, MessageBuffer + at + 4, 100);
    text[100] = 0;
    int size = rt_i32(p, 324 + 4 * (lang > 7 ? 0 : lang));
    pkit_rect_t box = record_rect(p, 272);
    int x = box.x0;
    const char* from = text;
    if (mode == 1 || mode == 2)
        x = message_scroll_step(p, text, box, size > 0 ? size : 16, &from);
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    if (x <= box.x1) {
        SelectFontBySize(size);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_set_color(colour & 0xFFFFFF);
        pkit_rect_t r = { (int16_t)x, box.y0, box.x1, box.y1 };
        pkit_disp_string_in_rect(
            from, &r, (mode == 0 ? PKIT_TA_HCENTER : PKIT_TA_LEFT) | PKIT_TA_VCENTER);
    }
    RestorePartWindow(&saved);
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
