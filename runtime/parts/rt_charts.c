/* Chart parts (bar, meter, ring and the needles), trend charts and X-Y
 * curves, and the sampling clock of the curves. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_drawers.h"
#include "rt_loader.h"
#include "rt_storage.h"

#include <math.h>
#include <string.h>

/* ------------------------------------------------------------------- bar */

static double clampd(double v, double lo, double hi)
{
    /* Both comparisons are false for NaN, so it comes back unchanged; the curve code sorts NaN out
       before calling this. */
    return v < lo ? lo : v > hi ? hi : v;
}

/* Share of a bar of len pixels that a value fills, cut to whole pixels. */
static int bar_fill(double v, double lo, double hi, int len)
{
    if (v >= hi)
        return len;
    /* Negated so that NaN also gives 0. Past both tests lo < v < hi holds, so the division never
       sees an empty range: v 25 in 0..100 on 200 pixels gives 50. */
    if (!(v > lo))
        return 0;
    return (int)(len * (v - lo) / (hi - lo));
}

/* Copies n x m pixels at sx, sy of the full picture (w wide) into the block
 * buffer and draws them at dx, dy. */
static void draw_bar_piece(const uint8_t* full, int w, int sx, int sy, int n, int m, int dx, int dy)
{
    /* Rows of the full picture lie w pixels apart, while the drawn block is packed at n pixels a
       row. The caller checks that a whole picture fits BlockBuffer, so a piece of one does too. */
    for (int y = 0; y < m; ++y)
        memcpy(
            BlockBuffer + (size_t)y * n * 2, full + ((size_t)(sy + y) * w + sx) * 2, (size_t)n * 2);
    pkit_draw_image565(dx, dy, n, m, n * 2, BlockBuffer);
}

/* Draws picture 0 of the part and lays the filled piece over it, cut from the picture that follows
   it in the part's data. A value change therefore needs no scaling, only other cut edges a and b. */
void DrawChartBar(int part)
{
    uint8_t* p = rt_part(part);
    double lo = rt_f64(p, 276), hi = rt_f64(p, 284);
    /* A nonzero word at 264 replaces the fixed limits with those at 376 (low) and 340 (high); the
       same word decides below whether the limits drawn are noted. */
    if (rt_i16(p, 264)) {
        lo = rt_f64(p, 376);
        hi = rt_f64(p, 340);
    }
    int w = rt_u16(p, 8), h = rt_u16(p, 10), dir = rt_i16(p, 266);
    int len = (dir == 3 || dir == 4) ? w : h;
    double v = rt_f64(p, 304);
    /* [a, b): the filled piece, counted from the edge the bar grows from; a
     * deviation bar fills between its set value and the value */
    int deviation = p[260] == 1;
    int a = 0, b = bar_fill(v, lo, hi, len);
    if (deviation) {
        int set = bar_fill(rt_f64(p, 268), lo, hi, len);
        /* Ordering the two ends keeps n from going negative: a set value at 80 and a value at 50
           fill [50, 80), and so do 50 and 80. Equal ends give n 0 and no piece is drawn. */
        a = set < b ? set : b;
        b = set < b ? b : set;
    }
    int n = b - a;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    uint32_t size = 0;
    const uint8_t* pics = rt_part_pictures(part, &size);
    uint64_t one = (uint64_t)w * h * 2;
    /* Computed in 64 bits because w * h * 2 can exceed 32 bits, and a wrapped sum would pass the
       size check below. */
    uint64_t at = (uint64_t)rt_u32(p, 12) + one;
    if (pics && n > 0 && at + one <= size && BlockBuffer && one <= RT_BLOCK_BUFFER_SIZE) {
        const uint8_t* full = pics + at;
        /* a and b count from the edge the bar grows from, so direction 3, growing from the right,
           mirrors them: w 200, a 0, b 50 draws columns 150 to 199. Direction 4 uses them as they
           are. */
        switch (dir) {
        case 3:
            draw_bar_piece(full, w, w - b, 0, n, h, w - b, 0);
            break;
        case 4:
            draw_bar_piece(full, w, a, 0, n, h, a, 0);
            break;
        case 5:
            /* the bar rises with the top rows of the full picture */
            draw_bar_piece(full, w, 0, deviation ? h - b : 0, w, n, 0, h - b);
            break;
        default:
            /* and falls with its bottom rows */
            draw_bar_piece(full, w, 0, deviation ? a : h - b, w, n, 0, a);
            break;
        }
    }
    RestorePartWindow(&saved);
    rt_set_f64(p, 320, v);
    if (rt_i16(p, 264)) {
        rt_set_f64(p, 356, hi);
        rt_set_f64(p, 392, lo);
    }
}

/* ----------------------------------------------------------------- needles */

static void fill_quad(const pkit_point_t* q)
{
    pkit_fill_polygon(q, 4, 0, 0);
}

/* Draws a needle from the tip tx, ty to the centre cx, cy, both relative to the part's window; the
   part's origin is added only for the check against the panel. Returns 0 when accepted, -1 for an
   end off the panel, -2 for an unknown style and -3 for a needle without length. */
int DrawNeedle(int tx, int ty, int cx, int cy, int part, int style, uint32_t colour)
{
    const uint8_t* p = rt_part(part);
    int ox = rt_u16(p, 4), oy = rt_u16(p, 6);
    int sw = rt_panel_width(), sh = rt_panel_height();
    if (tx + ox < 0 || tx + ox > sw || cx + ox < 0 || cx + ox > sw || ty + oy < 0 || ty + oy > sh
        || cy + oy < 0 || cy + oy > sh)
        return -1;
    if (style > 5 || style < 0)
        return -2;
    /* Must come before the unit vectors below, which divide by the length. */
    if (tx == cx && ty == cy)
        return -3;
    pkit_set_color(colour & 0xFFFFFF);
    double dx = tx - cx, dy = ty - cy, L = sqrt(dx * dx + dy * dy);
    /* With one unit vector along the needle and one across it, the shapes below need no angle of
       their own. */
    double ux = dx / L, uy = dy / L; /* along the needle */
    double nx = -uy, ny = ux; /* across */
    switch (style) {
    case 0:
        pkit_draw_line(tx, ty, cx, cy);
        break;
    case 1:
        pkit_set_pen_size(3);
        pkit_draw_line(tx, ty, cx, cy);
        pkit_set_pen_size(1);
        break;
    case 2: {
        /* A kite, widest at 30% of the length from the centre: a 70 pixel needle is widest 21
           pixels out, 5 pixels to each side. */
        double mx = cx + ux * 0.3 * L, my = cy + uy * 0.3 * L, s = L / 14;
        pkit_point_t q[4] = { { (int16_t)tx, (int16_t)ty },
            { (int16_t)(mx + nx * s), (int16_t)(my + ny * s) }, { (int16_t)cx, (int16_t)cy },
            { (int16_t)(mx - nx * s), (int16_t)(my - ny * s) } };
        fill_quad(q);
        break;
    }
    case 3:
    case 4: {
        double deg = style == 3 ? 8 : 30;
        /* Style 3 is a triangle with its base at the centre; style 4 is an arrow head with its
           base L / 4.5 behind the tip, joined to the centre by a line. For L 100 the half widths
           are about 7 and 6.4 pixels. The third corner lies in the middle of the base and does not
           alter the outline. */
        double ex = style == 3 ? cx : tx - dx / 4.5, ey = style == 3 ? cy : ty - dy / 4.5;
        double s = tan(deg * 0.017453292522222223) * (style == 3 ? L : L / 4.5) / 2;
        pkit_point_t q[4] = { { (int16_t)tx, (int16_t)ty },
            { (int16_t)(ex + nx * s), (int16_t)(ey + ny * s) }, { (int16_t)ex, (int16_t)ey },
            { (int16_t)(ex - nx * s), (int16_t)(ey - ny * s) } };
        fill_quad(q);
        if (style == 4)
            pkit_draw_line((int)ex, (int)ey, cx, cy);
        break;
    }
    /* Style 5 passes the range check and adds no shape, so on a meter the plain line drawn by
       DrawChartMeter is all that shows. */
    default:
        break;
    }
    return 0;
}

/* Tip of the needle for a share r of the dial (kind 0..3). */
int MeterNeedleTip(int kind, int reversed, double r, double R, int cx, int cy, int* tx, int* ty)
{
    const double pi = 3.1415926, two_pi = 6.2831852;
    double a;
    /* Screen y grows downward, which sets the signs. Kind 0 sweeps a half circle from the left
       over the top to the right; kinds 1 and 2 make a full clockwise turn from the top and from
       the bottom. Reversing mirrors the angle within the same sweep. */
    switch (kind) {
    case 0:
        a = r * pi;
        if (reversed)
            a = pi - a;
        *tx = (int)(cx - R * cos(a));
        *ty = (int)(cy - R * sin(a));
        return 1;
    case 1:
    case 2:
        a = r * two_pi;
        if (reversed)
            a = two_pi - a;
        *tx = (int)(kind == 1 ? cx + R * sin(a) : cx - R * sin(a));
        *ty = (int)(kind == 1 ? cy - R * cos(a) : cy + R * cos(a));
        return 1;
    case 3:
        /* Three quarters of a turn, clockwise from the lower left (45 degrees past the bottom)
           over the top to the lower right. Subtracting from a full turn swaps the ends, 45 and 315
           degrees. */
        a = r * 4.7123889 + 0.78539815;
        if (reversed)
            a = two_pi - a;
        *tx = (int)(cx - R * sin(a));
        *ty = (int)(cy + R * cos(a));
        return 1;
    /* tx and ty stay unset here, so the caller must test the result before using them. */
    default:
        return 0;
    }
}

void DrawChartMeter(int part)
{
    uint8_t* p = rt_part(part);
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    double lo = rt_f64(p, 288), hi = rt_f64(p, 296), v = rt_f64(p, 340);
    if (lo != hi) {
        /* The limits may be given in falling order, hence fmin and fmax for the clamp: lo 100, hi
           0 and v 25 give r = -75 / -100 = 0.75. */
        double r = (clampd(v, fmin(lo, hi), fmax(lo, hi)) - lo) / (hi - lo);
        /* The centre is stored in panel coordinates; taking off the part's origin makes it
           relative to the window. */
        int cx = (int)rt_f64(p, 312) - rt_u16(p, 4), cy = (int)rt_f64(p, 320) - rt_u16(p, 6);
        int tx, ty;
        if (MeterNeedleTip(
                rt_i32(p, 284), rt_i32(p, 264) == 7, r, rt_f64(p, 304), cx, cy, &tx, &ty)) {
            uint32_t colour = (uint32_t)rt_i32(p, 268) & 0xFFFFFF;
            pkit_set_color(colour);
            /* Drawn before DrawNeedle, whose result is ignored, so a line is put out even when the
               needle shape is refused. */
            pkit_draw_line(cx, cy, tx, ty);
            DrawNeedle(tx, ty, cx, cy, part, rt_i32(p, 280), colour);
        }
    }
    RestorePartWindow(&saved);
    rt_set_f64(p, 356, v);
}

void DrawChartRing(int part)
{
    uint8_t* p = rt_part(part);
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    pkit_set_color((uint32_t)rt_i32(p, 264) & 0xFFFFFF);
    DrawPartPicture(part, 0);
    pkit_set_color((uint32_t)rt_i32(p, 264) & 0xFFFFFF);
    int pen = rt_i32(p, 276);
    pkit_set_pen_size(pen < 1 ? 1 : pen > 32 ? 32 : pen);
    double lo = rt_f64(p, 296), hi = rt_f64(p, 304), v = rt_f64(p, 348);
    if (hi != lo) {
        double r = (v - lo) / (hi - lo);
        int rev = rt_i32(p, 292) == 1;
        if (!rev && r > 1)
            r = 1;
        if (r < 0)
            r = 0;
        /* Forward, the arc begins at start and its end moves. Reversed, it ends at start and its
           beginning moves back: start 90 and r 0.25 give 0 to 90, still from the smaller angle to
           the larger. */
        int start = rt_i32(p, 288), a0, a1;
        if (rev) {
            a0 = start - (int)(r * 360);
            a1 = start;
        } else {
            a0 = start;
            a1 = start + (int)(r * rt_i32(p, 280));
        }
        int cx = (int)rt_f64(p, 320) - rt_u16(p, 4), cy = (int)rt_f64(p, 328) - rt_u16(p, 6);
        int rad = (int)rt_f64(p, 312);
        if (a1 > a0)
            pkit_draw_arc(cx, cy, rad, rad, a0, a1);
    }
    pkit_set_pen_size(1);
    RestorePartWindow(&saved);
    rt_set_f64(p, 364, v);
}

/* ----------------------------------------------------------------- curves */

static uint32_t s_last_tick;

/* Each record's clock counts the milliseconds that really passed, so that a
 * 1 s trend shifts once per second. */
void TickTrendSampling(void)
{
    uint32_t now = rtk_time_get();
    /* One tick counts as 2 ms. The unsigned difference stays right when the tick counter wraps,
       and the first call after a reset, with no earlier tick, adds nothing. */
    uint32_t ms = s_last_tick ? (now - s_last_tick) * 2 : 0;
    s_last_tick = now;
    int n = CurveCount > RT_MAX_CURVES ? RT_MAX_CURVES : CurveCount;
    for (int i = 0; i < n; ++i) {
        uint8_t* c = CurveTable[i];
        uint32_t period = rt_u32(c, 8) * 1000, elapsed = rt_u32(c, 12) + ms;
        if (elapsed < period) {
            rt_set_u32(c, 12, elapsed);
            continue;
        }
        /* Shifts all eight buffers by one float, 1020 bytes being 255 of the 256 slots, so the
           oldest sample drops out and slot 0 keeps its value until it is overwritten. X-Y pairs
           are moved by ShiftXYSample instead. */
        if (c[6] == 113) {
            for (int b = 0; b < 8; ++b)
                memmove(CurveBuffers[i][b] + 4, CurveBuffers[i][b], 1020);
            if (c[5] < 254)
                ++c[5];
        }
        /* The remainder is carried over so that late calls do not add up to drift: 1004 ms of a
           1000 ms period starts the next at 4. Several periods missed at once still give one
           shift. Period 0 is due on every call and must not reach the modulo. */
        rt_set_u32(c, 12, period ? elapsed % period : 0);
        c[0] = 1;
    }
}

/* Per record: its X buffers were primed, so that a first pair of zeros
 * differs from the empty buffers and is plotted. */
static uint8_t s_xy_primed[RT_MAX_CURVES];
/* The clear bit's value last seen, per curve record: it outlives the part
 * record, which the screen's set-up builds again (after every keypad entry,
 * every screen change), so that a bit that stays on clears only once. */
static double s_clear_seen[RT_MAX_CURVES];

void rt_curves_reset(void)
{
    s_last_tick = 0;
    memset(s_xy_primed, 0, sizeof s_xy_primed);
    memset(s_clear_seen, 0, sizeof s_clear_seen);
}

/* 1 when the clear bit rose since it was last seen. */
static int clear_rose(int rec, double clear)
{
    /* The value is stored on every call, so a second call in the same pass would no longer see the
       rise. */
    int rose = clear == 1.0 && s_clear_seen[rec] == 0.0;
    s_clear_seen[rec] = clear;
    return rose;
}

/* Parts of an open popup are numbered after those of the base screen, while records hold the index
   within their own screen: with 12 base parts, part 14 is index 2 of the popup. 100 means no
   record, and callers must test for it before indexing. */
int FindCurveRecord(int part)
{
    int base = rt_base_part_count();
    int popup = PopupOpen && part >= base;
    int screen = popup ? PopupScreen : CurrentScreen;
    int index = popup ? part - base : part;
    int n = CurveCount > RT_MAX_CURVES ? RT_MAX_CURVES : CurveCount;
    for (int i = 0; i < n; ++i)
        if (CurveTable[i][3] == screen && CurveTable[i][4] == index)
            return i;
    return 100;
}

static float buf_get(int rec, int b, int i)
{
    float f;
    memcpy(&f, CurveBuffers[rec][b] + 4 * i, 4);
    return f;
}

static void buf_set(int rec, int b, int i, float f)
{
    memcpy(CurveBuffers[rec][b] + 4 * i, &f, 4);
}

int ShiftXYSample(int c, int rec, int take)
{
    /* Curve c keeps Y in buffer 2c and X in 2c + 1, newest pair in slot 0. The result is 1 when a
       pair or a gap went in, and 0 when take is 0 or nothing new came. */
    float cx = XYCurrentX[rec][c], cy = XYCurrentY[rec][c];
    float x, y;
    if (isnan(cx) || isnan(cy)) {
        /* no pair read: one gap after the pairs held, none before them */
        if (!take || !CurveCounters[rec][c] || isnan(buf_get(rec, 2 * c + 1, 0)))
            return 0;
        x = y = RT_NO_SAMPLE;
    } else {
        /* Fractions are cut off before comparing, so a move from 12.7 to 12.2 is no new point. */
        x = (float)(int32_t)cx;
        y = (float)(int32_t)cy;
        if (!take || (x == buf_get(rec, 2 * c + 1, 0) && y == buf_get(rec, 2 * c, 0)))
            return 0;
    }
    /* At most 255 pairs move, since the shift by one slot would otherwise run past the 256 slots
       of a buffer. */
    uint32_t held = CurveCounters[rec][c] > 255 ? 255 : CurveCounters[rec][c];
    memmove(CurveBuffers[rec][2 * c] + 4, CurveBuffers[rec][2 * c], 4 * held);
    memmove(CurveBuffers[rec][2 * c + 1] + 4, CurveBuffers[rec][2 * c + 1], 4 * held);
    buf_set(rec, 2 * c, 0, y);
    buf_set(rec, 2 * c + 1, 0, x);
    return 1;
}

/* A curve in the line style the designer draws it with (the kit's line
 * styles: 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot), one pixel
 * wide. Any other code draws solid. */
void DrawCurveLine(const pkit_point_t* pts, int n, int style)
{
    pkit_set_pen_size(1);
    if (n < 2)
        return;
    /* The line style outlives this call, so the earlier one is put back for whatever is drawn
       next. */
    int before = pkit_set_line_style(style);
    pkit_draw_polyline(pts, n, 0, 0);
    pkit_set_line_style(before);
}

/* A piece of a curve up to a gap or its end; a lone sample beside a gap is
 * a dot. */
static void segment(const pkit_point_t* pts, int n, int gap, int style)
{
    if (n > 1)
        DrawCurveLine(pts, n, style);
    else if (n == 1 && gap)
        pkit_draw_pixel(pts[0].x, pts[0].y);
}

void DrawTrendChart(int part)
{
    uint8_t* p = rt_part(part);
    int rec = FindCurveRecord(part);
    if (rec == 100)
        return;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    p[PR_REDRAW] = 0;
    uint8_t* c = CurveTable[rec];
    double clear = rt_f64(p, 364);
    /* Checked ahead of the run value, so a stopped chart can be cleared as well. */
    if (clear_rose(rec, clear)) {
        rt_curve_clear(rec);
        DrawPartPicture(part, 0);
        c[5] = 0;
    }
    if (c[5] > 254)
        c[5] = 254;
    rt_set_f64(p, 380, clear);
    double run = rt_f64(p, 328);
    double lo = rt_f64(p, 292), hi = rt_f64(p, 300);
    if (run == 1.0 && lo < hi) {
        DrawPartPicture(part, 0);
        int x = rt_i32(p, 256) - rt_u16(p, 4), y = rt_i32(p, 260) - rt_u16(p, 6);
        int w = rt_i32(p, 264), h = rt_i32(p, 268), pts = rt_i32(p, 276);
        int dir = rt_i32(p, 284), curves = rt_i32(p, 280);
        if (pts > 256)
            pts = 256;
        /* pts samples span w - 1 pixels: 101 samples on a width of 201 lie 2 pixels apart. A
           single sample would divide by zero. */
        double step = pts > 1 ? (double)(w - 1) / (pts - 1) : w - 1;
        if (curves > 8)
            curves = 8;
        /* Static, which keeps 256 points off the stack but makes the function unfit for two tasks
           at once. */
        static pkit_point_t pl[256];
        for (int k = 0; k < curves; ++k) {
            double cmax = rt_f64(p, 396 + 24 * k), cmin = rt_f64(p, 404 + 24 * k);
            /* Ends the whole loop: curves after one with an empty range are not drawn either. */
            if (cmax <= cmin)
                break;
            int n = 0, gap = 0;
            pkit_set_color((uint32_t)rt_i32(p, 388 + 24 * k) & 0xFFFFFF);
            for (int j = -1; j + 1 < pts && j <= (int)c[5]; ++j) {
                /* Slot 0, the newest, sits at the left edge for direction 1 and at the right edge
                   otherwise. */
                double xx = dir == 1 ? x + step * (j + 1) : x + w - 1 - step * (j + 1);
                if (xx < x || xx > x + w - 1)
                    break;
                float raw = buf_get(rec, k, j + 1);
                if (isnan(raw)) {
                    /* no sample in this period: the curve breaks */
                    segment(pl, n, 1, p[392 + 24 * k]);
                    n = 0;
                    gap = 1;
                    continue;
                }
                float v = (float)clampd(raw, cmin, cmax);
                /* The clamped value replaces the stored one, so widening the curve's limits later
                   does not bring the cut part back. */
                buf_set(rec, k, j + 1, v);
                /* Scaled by the chart's range, not the curve's own limits, and therefore clipped
                   to the plot area next. With h 101, range 0..200 and v 50 the point lies 75 rows
                   below the top. */
                int yy = (int)(y + (h - 1) - (h - 1) * (v - lo) / (hi - lo));
                yy = yy < y ? y : yy > y + h - 1 ? y + h - 1 : yy;
                pl[n].x = (int16_t)xx;
                pl[n].y = (int16_t)yy;
                ++n;
            }
            segment(pl, n, gap, p[392 + 24 * k]);
        }
    }
    rt_set_f64(p, 344, run);
    RestorePartWindow(&saved);
}

/* Sampling happens inside the drawing: pairs enter the buffers only on passes that redraw, while
   the run value is 1. */
void DrawXYCurve(int part)
{
    uint8_t* p = rt_part(part);
    int rec = FindCurveRecord(part);
    if (rec == 100)
        return;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    p[PR_REDRAW] = 0;
    double clear = rt_f64(p, 376);
    if (clear_rose(rec, clear)) {
        rt_curve_clear(rec);
        memset(CurveCounters[rec], 0, sizeof CurveCounters[rec]);
        s_xy_primed[rec] = 0;
        DrawPartPicture(part, 0);
    }
    rt_set_f64(p, 392, clear);
    if (rt_f64(p, 340) == 1.0) {
        double passes = rt_f64(p, 320) + 1;
        /* Only every tenth multiple of the setting redraws: 3 means each 30th pass, 0 every pass. */
        if (passes >= rt_i32(p, 272) * 10.0) {
            passes = 0;
            DrawPartPicture(part, 0);
            double xlo = rt_f64(p, 288), xhi = rt_f64(p, 296), ylo = rt_f64(p, 304),
                   yhi = rt_f64(p, 312);
            int x = rt_i32(p, 256) - rt_u16(p, 4), y = rt_i32(p, 260) - rt_u16(p, 6);
            int w = rt_i32(p, 264), h = rt_i32(p, 268), curves = rt_i32(p, 280);
            int points = rt_i32(p, 276);
            if (points > 256)
                points = 256;
            if (curves > 8)
                curves = 8; /* two buffers a curve */
            if (ylo < yhi && xlo < xhi && !s_xy_primed[rec]) {
                for (int k = 0; k < 8; ++k)
                    buf_set(rec, 2 * k + 1, 0, 3.14f);
                s_xy_primed[rec] = 1;
            }
            static pkit_point_t pl[256];
            for (int k = 0; ylo < yhi && xlo < xhi && k < curves; ++k) {
                if (rt_f64(p, 408 + 24 * k) <= rt_f64(p, 416 + 24 * k))
                    break;
                /* The shift comes first because it moves as many pairs as the counter held before.
                   Once the counter has reached points, shifting goes on and the oldest pair falls
                   out of view. */
                if (ShiftXYSample(k, rec, 1) && (int)CurveCounters[rec][k] < points)
                    ++CurveCounters[rec][k];
                int n = (int)CurveCounters[rec][k];
                if (n > 256)
                    n = 256;
                pkit_set_color((uint32_t)rt_i32(p, 400 + 24 * k) & 0xFFFFFF);
                int m = 0, gap = 0;
                for (int i = 0; i < n; ++i) {
                    float bx = buf_get(rec, 2 * k + 1, i), by = buf_get(rec, 2 * k, i);
                    if (isnan(bx) || isnan(by)) {
                        /* the PLC gave no pair here: the curve breaks */
                        segment(pl, m, 1, p[404 + 24 * k]);
                        m = 0;
                        gap = 1;
                        continue;
                    }
                    /* Pairs outside the axes are drawn on the border; the buffers keep the values
                       as read. */
                    double X = clampd(bx, xlo, xhi);
                    double Y = clampd(by, ylo, yhi);
                    pl[m].x = (int16_t)(x + (X - xlo) * (w - 1) / (xhi - xlo));
                    pl[m].y = (int16_t)(y + (h - 1) - (Y - ylo) * (h - 1) / (yhi - ylo));
                    ++m;
                }
                segment(pl, m, gap, p[404 + 24 * k]);
            }
        }
        rt_set_f64(p, 320, passes);
    }
    rt_set_f64(p, 356, rt_f64(p, 340));
    RestorePartWindow(&saved);
}
