/* Parts that follow a drag: the wheel selector, the slide switch and the move
 * track. The touch task polls them on every pass; the refresh draws them. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_drawers.h"
#include "rt_link.h"
#include "rt_storage.h"

#include <stdio.h>

static int part_w(const uint8_t* p)
{
    return rt_u16(p, 8);
}
static int part_h(const uint8_t* p)
{
    return rt_u16(p, 10);
}

/* A point in the coordinates of the part's screen: a popup's parts lie
 * relative to its client area. */
static void in_part_screen(int part, pkit_pointer_t* ptr)
{
    if (rt_part_in_popup(part)) {
        ptr->x = (int16_t)(ptr->x - PopupOrigin[0]);
        ptr->y = (int16_t)(ptr->y - PopupOrigin[1]);
    }
}

/* The touch point in the coordinates of the part's screen. */
static void touch_point(int part, pkit_pointer_t* ptr)
{
    pkit_get_pointer(ptr);
    in_part_screen(part, ptr);
}

/* Writes v to a compiled address as a 32-bit integer, or as float bytes. */
static void write_value(uint8_t* addr, int part, double v, int as_float)
{
    if (as_float)
        SplitFloatBytes(v);
    else
        rt_set_bytes_u32((uint32_t)(int32_t)v);
    if ((int8_t)addr[3] <= 0)
        addr[3] = 1;
    addr[4] = (uint8_t)(int32_t)v;
    rt_queue_write(addr, part, 0);
    MarkPartOperation(part);
}

/* A refused level asks for a login once per touch. */
static int s_login_asked;

void rt_drag_touch_ended(void)
{
    s_login_asked = 0;
}

int DragOperable(int part)
{
    int r = CheckOperable(part);
    if (r == 0 && !s_login_asked) {
        s_login_asked = 1;
        AskLoginPassword();
    }
    return r == 1;
}

/* --------------------------------------------------------- wheel selector */

/* One turn of the wheel from v, up to the larger values or down: *out is
 * the value it gives; 0 when the turn changes nothing (an end without
 * wrapping). */
static int wheel_turn(const uint8_t* p, double v, int up, double* out)
{
    int numbers = p[256] == 1, wrap = p[257];
    double lo = numbers ? rt_f64(p, 292) : 0;
    double hi = numbers ? rt_f64(p, 284) : rt_i16(p, 264) - 1;
    double step = numbers ? rt_f64(p, 308) : 1;
    if (step <= 0)
        step = 1;
    double n;
    if (up) {
        if (v >= hi)
            n = wrap ? lo : v;
        else
            n = v + step > hi ? (wrap ? lo : hi) : v + step;
    } else {
        if (v <= lo)
            n = wrap ? hi : v;
        else
            n = v - step < lo ? (wrap ? hi : lo) : v - step;
    }
    *out = n;
    return n != v;
}

/* 12 and 24 are the glyph file's fonts, 8, 16, 32, 40 and 48 the kit's own
 * (the plain digits are a whole ASCII font), any other size the kit's 16. */
static void SelectWheelFont(int size)
{
    const pkit_font_t* f;
    switch (size) {
    case 8:
        f = &pkit_font_ascii8;
        break;
    case 12:
        f = &RtFont12;
        break;
    case 24:
        f = &RtFont24;
        break;
    case 32:
        f = &pkit_font_digits32;
        break;
    case 40:
        f = &pkit_font_ascii40;
        break;
    case 48:
        f = &pkit_font_digits48;
        break;
    default:
        f = &pkit_font_ascii16;
    }
    pkit_lock();
    pkit_set_font(f);
    pkit_unlock();
}

void DrawWheelSelector(int part)
{
    uint8_t* p = rt_part(part);
    double v = rt_f64(p, 328);
    if (v == rt_f64(p, 344) && !p[PR_REDRAW])
        return;
    p[PR_REDRAW] = 0;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    if (p[256] == 1) {
        DrawPartPicture(part, 0);
        int rows = rt_i16(p, 262);
        if (rows < 1)
            rows = 1;
        if (rows > 64)
            rows = 64;
        int rh = part_h(p) / rows, centre = (rows - 1) / 2;
        /* the current value's row: the middle one, at least the second */
        int cur = centre > 1 ? centre : 1;
        if (cur > rows - 1)
            cur = rows - 1;
        /* each row shows what that many turns of the wheel give */
        double shown[64];
        int blank[64] = { 0 };
        shown[cur] = v;
        for (int r = cur - 1; r >= 0; --r)
            blank[r] = blank[r + 1] || !wheel_turn(p, shown[r + 1], 0, &shown[r]);
        for (int r = cur + 1; r < rows; ++r)
            blank[r] = blank[r - 1] || !wheel_turn(p, shown[r - 1], 1, &shown[r]);
        pkit_set_text_mode(PKIT_TM_TRANS);
        for (int r = 0; r < rows; ++r) {
            if (blank[r])
                continue;
            double u = shown[r];
            int current = r == cur;
            SelectWheelFont(rt_i16(p, current ? 354 : 356));
            pkit_set_color((uint32_t)rt_i32(p, current ? 280 : 276) & 0xFFFFFF);
            char t[24];
            snprintf(t, sizeof t, "%d", (int)u);
            pkit_rect_t box
                = { 0, (int16_t)(r * rh), (int16_t)(part_w(p) - 1), (int16_t)(r * rh + rh - 1) };
            pkit_disp_string_in_rect(t, &box, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
        }
    } else {
        DrawPartPicture(part, (int)v);
    }
    RestorePartWindow(&saved);
    rt_set_f64(p, 344, v);
}

void WheelDragStep(int part)
{
    uint8_t* p = rt_part(part);
    int dist = p[258] ? p[258] : 1;
    double v = rt_f64(p, 328), n = v;
    /* the wheel turns from the value it read, never from one it has not */
    if (!rt_value_known(p + 316))
        return;
    if (DragTotal[1] < -dist) {
        DragTotal[0] = DragTotal[1] = 0;
        wheel_turn(p, v, 1, &n);
    } else if (DragTotal[1] > dist) {
        DragTotal[0] = DragTotal[1] = 0;
        wheel_turn(p, v, 0, &n);
    }
    if (n == v)
        return;
    p[PR_REDRAW] = 1;
    rt_set_f64(p, 328, n);
    write_value(p + 316, part, n, 0);
}

/* ----------------------------------------------------------- slide switch */

typedef struct
{
    int x, y, w, h; /* the slot in the part's window */
    int dir; /* 0 right to left, 1 left to right, 2 bottom to top, 3 top to bottom */
    int length; /* along the slot */
} slot_t;

static slot_t slot_of(const uint8_t* p)
{
    slot_t s;
    s.x = rt_i16(p, 334) - rt_u16(p, 4);
    s.y = rt_i16(p, 336) - rt_u16(p, 6);
    s.h = rt_i16(p, 338);
    s.w = rt_i16(p, 340);
    int vertical = p[375] >= 2;
    s.dir = (vertical ? 2 : 0) + (p[376] ? 1 : 0);
    s.length = vertical ? s.h : s.w;
    if (s.length < 1)
        s.length = 1;
    return s;
}

static void slide_range(const uint8_t* p, double* lo, double* hi)
{
    if (p[404] == 1) {
        *lo = rt_f64(p, 436);
        *hi = rt_f64(p, 472);
    } else {
        *lo = rt_f64(p, 408);
        *hi = rt_f64(p, 416);
    }
}

/* The knob centre at share s (0..1) from the slot's starting end. */
static void knob_centre(const slot_t* s, double share, int* kx, int* ky)
{
    int d = (int)(share * s->length + 0.5);
    switch (s->dir) {
    case 0:
        *kx = s->x + s->w - d;
        *ky = s->y + s->h / 2;
        break;
    case 1:
        *kx = s->x + d;
        *ky = s->y + s->h / 2;
        break;
    case 2:
        *kx = s->x + s->w / 2;
        *ky = s->y + s->h - d;
        break;
    default:
        *kx = s->x + s->w / 2;
        *ky = s->y + d;
        break;
    }
}

static void draw_knob(const uint8_t* p, int kx, int ky, int horizontal)
{
    int along = rt_i16(p, 368) / 2, across = rt_i16(p, 370) / 2;
    int rx = horizontal ? along : across, ry = horizontal ? across : along;
    uint32_t fill = (uint32_t)rt_i32(p, 360) & 0xFFFFFF, line = (uint32_t)rt_i32(p, 364) & 0xFFFFFF;
    switch (p[356]) {
    case 0:
        pkit_set_color(fill);
        pkit_fill_ellipse(kx, ky, rx, ry);
        pkit_set_color(line);
        pkit_draw_ellipse(kx, ky, rx, ry);
        break;
    case 1:
        pkit_set_color(fill);
        pkit_fill_rect(kx - rx, ky - ry, kx + rx, ky + ry);
        pkit_set_color(line);
        pkit_draw_rect(kx - rx, ky - ry, kx + rx, ky + ry);
        break;
    default: {
        /* a pointer (2) towards the far side, or a shape pointed at both ends (3) */
        pkit_point_t q[6];
        int n;
        int a = across / 2; /* a quarter of the knob across */
        if (horizontal) {
            if (p[356] == 2) {
                q[0] = (pkit_point_t) { (int16_t)-rx, (int16_t)-ry };
                q[1] = (pkit_point_t) { (int16_t)rx, (int16_t)-ry };
                q[2] = (pkit_point_t) { (int16_t)rx, (int16_t)a };
                q[3] = (pkit_point_t) { 0, (int16_t)ry };
                q[4] = (pkit_point_t) { (int16_t)-rx, (int16_t)a };
                n = 5;
            } else {
                q[0] = (pkit_point_t) { 0, (int16_t)-ry };
                q[1] = (pkit_point_t) { (int16_t)rx, (int16_t)-a };
                q[2] = (pkit_point_t) { (int16_t)rx, (int16_t)a };
                q[3] = (pkit_point_t) { 0, (int16_t)ry };
                q[4] = (pkit_point_t) { (int16_t)-rx, (int16_t)a };
                q[5] = (pkit_point_t) { (int16_t)-rx, (int16_t)-a };
                n = 6;
            }
        } else {
            if (p[356] == 2) {
                q[0] = (pkit_point_t) { (int16_t)-rx, (int16_t)-ry };
                q[1] = (pkit_point_t) { (int16_t)a, (int16_t)-ry };
                q[2] = (pkit_point_t) { (int16_t)rx, 0 };
                q[3] = (pkit_point_t) { (int16_t)a, (int16_t)ry };
                q[4] = (pkit_point_t) { (int16_t)-rx, (int16_t)ry };
                n = 5;
            } else {
                q[0] = (pkit_point_t) { (int16_t)-rx, 0 };
                q[1] = (pkit_point_t) { (int16_t)-a, (int16_t)-ry };
                q[2] = (pkit_point_t) { (int16_t)a, (int16_t)-ry };
                q[3] = (pkit_point_t) { (int16_t)rx, 0 };
                q[4] = (pkit_point_t) { (int16_t)a, (int16_t)ry };
                q[5] = (pkit_point_t) { (int16_t)-a, (int16_t)ry };
                n = 6;
            }
        }
        pkit_set_color(fill);
        pkit_fill_polygon(q, n, kx, ky);
        pkit_set_color(line);
        pkit_draw_polygon(q, n, kx, ky);
        break;
    }
    }
}

void DrawSlideSwitch(int part, double share)
{
    const uint8_t* p = rt_part(part);
    slot_t s = slot_of(p);
    int kx, ky;
    knob_centre(&s, share, &kx, &ky);
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    if (!p[332]) {
        pkit_set_color((uint32_t)rt_i32(p, 344) & 0xFFFFFF);
        pkit_fill_rect(s.x, s.y, s.x + s.w - 1, s.y + s.h - 1);
    }
    pkit_set_color((uint32_t)rt_i32(p, 352) & 0xFFFFFF);
    switch (s.dir) {
    case 0:
        pkit_fill_rect(kx, s.y, s.x + s.w - 1, s.y + s.h - 1);
        break;
    case 1:
        pkit_fill_rect(s.x, s.y, kx, s.y + s.h - 1);
        break;
    case 2:
        pkit_fill_rect(s.x, ky, s.x + s.w - 1, s.y + s.h - 1);
        break;
    default:
        pkit_fill_rect(s.x, s.y, s.x + s.w - 1, ky);
        break;
    }
    if (!p[333]) {
        pkit_set_color((uint32_t)rt_i32(p, 348) & 0xFFFFFF);
        pkit_draw_rect(s.x, s.y, s.x + s.w - 1, s.y + s.h - 1);
    }
    draw_knob(p, kx, ky, s.dir < 2);
    RestorePartWindow(&saved);
}

static double share_of(double v, double lo, double hi)
{
    if (hi <= lo)
        return 1;
    v = v < lo ? lo : v > hi ? hi : v;
    return (v - lo) / (hi - lo);
}

void RefreshSlideSwitch(int part)
{
    uint8_t* p = rt_part(part);
    if (p[743])
        return; /* the drag draws the knob until the release */
    double v = rt_f64(p, 268), lo, hi;
    slide_range(p, &lo, &hi);
    DrawSlideSwitch(part, share_of(v, lo, hi));
    rt_set_f64(p, 284, v);
    p[PR_REDRAW] = 0;
}

/* The distance of a touch point along the slot from its starting end, and
 * whether the point lies on the slot: within half a knob of it across and
 * between its ends along it. */
static int slot_distance(const uint8_t* p, const slot_t* s, const pkit_pointer_t* ptr, int* on)
{
    int x = ptr->x - rt_u16(p, 4), y = ptr->y - rt_u16(p, 6);
    int half = rt_i16(p, 370) / 2, along, across;
    if (s->dir < 2) {
        across = y < s->y - half || y > s->y + s->h + half;
        along = s->dir == 0 ? s->x + s->w - x : x - s->x;
    } else {
        across = x < s->x - half || x > s->x + s->w + half;
        along = s->dir == 2 ? s->y + s->h - y : y - s->y;
    }
    *on = !across && along >= 0 && along <= s->length;
    return along;
}

/* The knob's share and the value at a distance along the slot, limited to
 * its ends: a finger past an end holds the knob at that end. */
static double slide_value_at(const uint8_t* p, const slot_t* s, int along, double* share)
{
    double lo, hi;
    slide_range(p, &lo, &hi);
    along = along < 0 ? 0 : along > s->length ? s->length : along;
    if (hi <= lo) {
        *share = 1;
        return lo;
    }
    *share = (double)along / s->length;
    /* the ends exactly: no rounding of the range's arithmetic */
    return along == 0 ? lo : along == s->length ? hi : lo + *share * (hi - lo);
}

int DragSlideSwitch(int part)
{
    uint8_t* p = rt_part(part);
    pkit_pointer_t ptr;
    touch_point(part, &ptr);
    slot_t s = slot_of(p);
    int on;
    if (!ptr.pressed) {
        if (!p[743])
            return 0;
        p[743] = 0;
        /* the knob goes where the finger was lifted: the last moves of a
         * touch may reach the window manager in the pass of its release */
        pkit_pointer_t lift;
        pkit_get_last_press(&lift);
        in_part_screen(part, &lift);
        double share;
        double v = slide_value_at(p, &s, slot_distance(p, &s, &lift, &on), &share);
        if (v != rt_f64(p, 276) && p[PR_VISIBLE])
            DrawSlideSwitch(part, share);
        double lo, hi;
        slide_range(p, &lo, &hi);
        rt_set_f64(p, 276, v);
        rt_set_f64(p, 268, v);
        write_value(p + 256, part, v, p[328] == 4);
        if (hi <= lo)
            p[PR_REDRAW] = 1;
        return 1;
    }
    if (!p[PR_VISIBLE])
        return 0;
    int along = slot_distance(p, &s, &ptr, &on);
    /* a drag begins on the slot; once under way the knob follows the finger
     * along the slot wherever it goes, held at an end past it */
    if (!on && !p[743])
        return 0;
    if (!DragOperable(part))
        return 0;
    double share;
    double v = slide_value_at(p, &s, along, &share);
    if (!p[743] || v != rt_f64(p, 276))
        DrawSlideSwitch(part, share);
    rt_set_f64(p, 276, v);
    p[743] = 1;
    return 1;
}

/* ------------------------------------------------------------- move track */

/* Travel of the picture: the track length less the picture along it, and
 * not beyond the screen. */
static int track_travel(const uint8_t* p)
{
    int d = rt_i32(p, 256), dir = rt_i16(p, 260);
    int x = rt_u16(p, 4), y = rt_u16(p, 6), w = part_w(p), h = part_h(p);
    int T = d - (dir < 2 ? h : w), room;
    switch (dir) {
    case 0:
        room = y;
        break;
    case 1:
        room = rt_panel_height() - y - h;
        break;
    case 2:
        room = x;
        break;
    default:
        room = rt_panel_width() - x - w;
        break;
    }
    if (T > room)
        T = room;
    return T < 0 ? 0 : T;
}

static void track_range(const uint8_t* p, double* lo, double* hi)
{
    if (rt_i16(p, 262)) {
        *lo = rt_f64(p, 360);
        *hi = rt_f64(p, 324);
    } else {
        *lo = rt_i32(p, 268);
        *hi = rt_i32(p, 272);
    }
}

void DrawMoveTrack(int part)
{
    uint8_t* p = rt_part(part);
    double lo, hi;
    track_range(p, &lo, &hi);
    int64_t range = (int64_t)(hi - lo) < 1 ? 1 : (int64_t)(hi - lo);
    int T = track_travel(p), dir = rt_i16(p, 260);
    double v = rt_f64(p, 288);
    int64_t off = (int64_t)(v - lo) * T / range;
    off = off < 0 ? 0 : off > T ? T : off;
    int x = rt_u16(p, 4), y = rt_u16(p, 6);
    switch (dir) {
    case 0:
        y -= (int)off;
        break;
    case 1:
        y += (int)off;
        break;
    case 2:
        x -= (int)off;
        break;
    default:
        x += (int)off;
        break;
    }
    int popup = rt_part_in_popup(part);
    int slot = popup ? part - rt_base_part_count() : part;
    if (slot >= 0 && slot < RT_MAX_PARTS && PartWindows[popup][slot].created)
        pkit_move_to(PartWindows[popup][slot].handle, x, y);
    if (v != rt_f64(p, 304) || p[PR_REDRAW]) {
        pkit_context_t saved;
        SelectPartWindow(part, &saved);
        DrawPartPicture(part, 0);
        RestorePartWindow(&saved);
    }
    rt_set_f64(p, 304, v);
    p[PR_REDRAW] = 0;
}

/* Distance of the touch along the track from the picture's home: -1 when
 * the touch is outside the track, unless along is set, which takes the
 * distance wherever the touch is, limited to the track's ends. The
 * picture's centre follows the touch. */
static int track_distance(const uint8_t* p, int tx, int ty, int along)
{
    int x = rt_u16(p, 4), y = rt_u16(p, 6), w = part_w(p), h = part_h(p);
    int T = track_travel(p), dir = rt_i16(p, 260), d;
    if (dir < 2) {
        if (!along && (tx < x || tx > x + w))
            return -1;
        d = dir == 0 ? y + h / 2 - ty : ty - (y + h / 2);
    } else {
        if (!along && (ty < y || ty > y + h))
            return -1;
        d = dir == 2 ? x + w / 2 - tx : tx - (x + w / 2);
    }
    int half = dir < 2 ? h / 2 : w / 2;
    if (!along && (d < -half || d > T + half))
        return -1;
    return d < 0 ? 0 : d > T ? T : d;
}

/* The byte where a drag under way is kept, as the slide switch keeps its
 * own: a move track has no texts there. */
#define TRACK_DRAGGING 743

int MoveTrackHit(int part)
{
    const uint8_t* p = rt_part(part);
    pkit_pointer_t ptr;
    touch_point(part, &ptr);
    if (!ptr.pressed)
        return p[TRACK_DRAGGING]; /* the release of a drag under way */
    return p[PR_VISIBLE] && (p[TRACK_DRAGGING] || track_distance(p, ptr.x, ptr.y, 0) >= 0);
}

/* A drag begins on the track; once under way the picture follows the finger
 * along it wherever it goes, held at an end past it, and its release takes
 * the point where the finger was lifted. */
void DragMoveTrack(int part)
{
    uint8_t* p = rt_part(part);
    pkit_pointer_t ptr;
    touch_point(part, &ptr);
    int dragging = p[TRACK_DRAGGING], released = !ptr.pressed;
    if (released) {
        p[TRACK_DRAGGING] = 0;
        pkit_get_last_press(&ptr);
        in_part_screen(part, &ptr);
    }
    int d = track_distance(p, ptr.x, ptr.y, dragging);
    if (d < 0 || !DragOperable(part))
        return;
    if (!released)
        p[TRACK_DRAGGING] = 1;
    double lo, hi;
    track_range(p, &lo, &hi);
    int T = track_travel(p);
    int64_t range = (int64_t)(hi - lo) < 1 ? 1 : (int64_t)(hi - lo);
    int64_t v = (int64_t)lo + (int64_t)d * range / (T < 1 ? 1 : T);
    if (v > (int64_t)hi)
        v = (int64_t)hi;
    if ((double)v == rt_f64(p, 288))
        return; /* a held touch writes only changes */
    rt_set_f64(p, 288, (double)v);
    write_value(p + 276, part, (double)v, 0);
}
