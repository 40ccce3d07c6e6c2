/* Drawing primitives in window coordinates of the selected window. */
#include "pkit_private.h"

#include <math.h>
#include <stdlib.h>

/* Takes the lock, declares c, ox and oy, and leaves the calling function, unlocked again, when
   nothing can be drawn. It fits only void functions. Argument checks that return belong before it,
   and no return may stand between BEGIN and END, or the lock would stay held. */
#define BEGIN                                                                                      \
    pkit_lock();                                                                                   \
    pkit_ctx_t* c = pkit__ctx();                                                                   \
    if (!pkit__prepare(c)) {                                                                       \
        pkit_unlock();                                                                             \
        return;                                                                                    \
    }                                                                                              \
    const int ox = c->org_x, oy = c->org_y;                                                        \
    (void)ox;                                                                                      \
    (void)oy;
#define END pkit_unlock();

void pkit_clear(void)
{
    BEGIN
    pkit_window_t* w = pkit__win(c->pub.win ? c->pub.win : pkit_desktop());
    /* The window's rect is already in screen coordinates, so the origin is not added. With no
       window selected the desktop is cleared. */
    if (w)
        pkit__fill(c, w->rect.x0, w->rect.y0, w->rect.x1, w->rect.y1, c->pub.bk_color);
    END
}

/* Orders a pair of coordinates so that callers may give corners in either order; the fills below
   expect the smaller one first. */
static void norm(int* a, int* b)
{
    if (*a > *b) {
        int t = *a;
        *a = *b;
        *b = t;
    }
}

void pkit_clear_rect(int x0, int y0, int x1, int y1)
{
    BEGIN
    norm(&x0, &x1);
    norm(&y0, &y1);
    pkit__fill(c, ox + x0, oy + y0, ox + x1, oy + y1, c->pub.bk_color);
    END
}

void pkit_fill_rect(int x0, int y0, int x1, int y1)
{
    BEGIN
    norm(&x0, &x1);
    norm(&y0, &y1);
    pkit__fill(c, ox + x0, oy + y0, ox + x1, oy + y1, c->pub.color);
    END
}

/* The frame is four filled bars that grow inwards from the given edges, which are inclusive. With
   pen size 3 and y from 0 to 9, p is 2: the top bar covers rows 0 to 2, the bottom one rows 7 to
   9. */
void pkit_draw_rect(int x0, int y0, int x1, int y1)
{
    BEGIN
    norm(&x0, &x1);
    norm(&y0, &y1);
    int p = c->pub.pen_size - 1;
    pkit__fill(c, ox + x0, oy + y0, ox + x1, oy + y0 + p, c->pub.color);
    pkit__fill(c, ox + x0, oy + y1 - p, ox + x1, oy + y1, c->pub.color);
    pkit__fill(c, ox + x0, oy + y0, ox + x0 + p, oy + y1, c->pub.color);
    pkit__fill(c, ox + x1 - p, oy + y0, ox + x1, oy + y1, c->pub.color);
    END
}

void pkit_draw_pixel(int x, int y)
{
    BEGIN
    pkit__pixel(c, ox + x, oy + y, c->pub.color);
    END
}

void pkit_draw_hline(int y, int x0, int x1)
{
    BEGIN
    norm(&x0, &x1);
    pkit__fill(c, ox + x0, oy + y, ox + x1, oy + y, c->pub.color);
    END
}

void pkit_draw_vline(int x, int y0, int y1)
{
    BEGIN
    norm(&y0, &y1);
    pkit__fill(c, ox + x, oy + y0, ox + x, oy + y1, c->pub.color);
    END
}

/* A dot of the pen at screen x, y. */
static void pen_dot(pkit_ctx_t* c, int x, int y)
{
    int p = c->pub.pen_size;
    if (p <= 1) {
        pkit__pixel(c, x, y, c->pub.color);
        return;
    }
    /* An even pen has no middle dot and reaches one further to the left and top: size 3 covers x -
       1 to x + 1, size 4 covers x - 2 to x + 1. */
    int h = p / 2;
    pkit__fill(c, x - h, y - h, x - h + p - 1, y - h + p - 1, c->pub.color);
}

/* Where a dashed line is in its pattern: the run (even runs are drawn) and
 * the dots left of it. */
typedef struct
{
    /* NULL means a solid line; the other fields are then not used. */
    const uint8_t* runs;
    int count, run, left;
} dash_t;

static void dash_start(pkit_ctx_t* c, dash_t* d)
{
    /* Run lengths in dots, drawn and blank in turn. Each pattern needs an even number of runs, so
       that wrapping from the last to the first goes from blank to drawn. */
    static const uint8_t dash[] = { 4, 2 }, dot[] = { 1, 2 }, dash_dot[] = { 4, 2, 1, 2 },
                         dash_dot_dot[] = { 4, 2, 1, 2, 1, 2 };
    static const struct
    {
        const uint8_t* runs;
        int count;
    } patterns[] = { { dash, 2 }, { dot, 2 }, { dash_dot, 4 }, { dash_dot_dot, 6 } };
    int s = c->pub.line_style;
    d->runs = NULL;
    d->count = d->run = d->left = 0;
    /* The table is indexed by the style's distance from PKIT_LS_DASH, so its order must match the
       order of the style constants. Styles outside the range leave runs NULL and draw solid. */
    if (s >= PKIT_LS_DASH && s <= PKIT_LS_DASH_DOT_DOT) {
        d->runs = patterns[s - PKIT_LS_DASH].runs;
        d->count = patterns[s - PKIT_LS_DASH].count;
        d->left = d->runs[0];
    }
}

/* One dot of the line: drawn when the pattern is in a drawn run. */
static void dash_dot_at(pkit_ctx_t* c, dash_t* d, int x, int y)
{
    if (!d->runs) {
        pen_dot(c, x, y);
        return;
    }
    if (!(d->run & 1))
        pen_dot(c, x, y);
    /* The pattern advances for blank dots as well. With runs 4, 2 four dots are drawn, then run
       becomes 1 and two are left out, then run wraps to 0. */
    if (--d->left == 0) {
        d->run = (d->run + 1) % d->count;
        d->left = d->runs[d->run];
    }
}

/* A line from x0, y0 to x1, y1 (screen); with skip_first its first dot is
 * left out, being the last of the segment before it. */
static void line_dashed(pkit_ctx_t* c, dash_t* d, int x0, int y0, int x1, int y1, int skip_first)
{
    /* Thin solid horizontal and vertical lines are done with a single fill. Ignoring skip_first
       loses nothing here, as it is set only for dashed lines. */
    if (!d->runs && c->pub.pen_size <= 1 && y0 == y1) {
        norm(&x0, &x1);
        pkit__fill(c, x0, y0, x1, y0, c->pub.color);
        return;
    }
    if (!d->runs && c->pub.pen_size <= 1 && x0 == x1) {
        norm(&y0, &y1);
        pkit__fill(c, x0, y0, x0, y1, c->pub.color);
        return;
    }
    /* Bresenham's algorithm for all directions: dy is kept negative and err holds the balance of
       both axes. From 0, 0 to 4, 2 err starts at 2 and the dots are (0,0), (1,1), (2,1), (3,2),
       (4,2). */
    int dx = abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    /* The bound limits the time spent under the lock: a line with more steps than this is cut off
       there. */
    for (int n = 0; n < 20000; ++n) {
        if (!skip_first)
            dash_dot_at(c, d, x0, y0);
        skip_first = 0;
        if (x0 == x1 && y0 == y1)
            break;
        /* Both tests must use the same e2, taken before err changes; when both hold, the step is
           diagonal. */
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

static void line_screen(pkit_ctx_t* c, int x0, int y0, int x1, int y1)
{
    /* A fresh pattern for each call, so a line starts with a drawn run. */
    dash_t d;
    dash_start(c, &d);
    line_dashed(c, &d, x0, y0, x1, y1, 0);
}

void pkit_draw_line(int x0, int y0, int x1, int y1)
{
    BEGIN
    line_screen(c, ox + x0, oy + y0, ox + x1, oy + y1);
    END
}

void pkit_draw_polyline(const pkit_point_t* pts, int n, int x, int y)
{
    if (!pts || n < 2)
        return;
    BEGIN
    dash_t d;
    /* One pattern state serves all segments, so the dashes run on around the corners instead of
       starting anew at each point. */
    dash_start(c, &d);
    /* a dashed corner's dot belongs to the segment before it */
    for (int i = 1; i < n; ++i)
        line_dashed(c, &d, ox + x + pts[i - 1].x, oy + y + pts[i - 1].y, ox + x + pts[i].x,
            oy + y + pts[i].y, d.runs && i > 1);
    END
}

void pkit_draw_polygon(const pkit_point_t* pts, int n, int x, int y)
{
    if (!pts || n < 2)
        return;
    BEGIN
    for (int i = 0; i < n; ++i) {
        const pkit_point_t* a = &pts[i];
        /* The modulo joins the last point to the first. Unlike in the polyline, each edge starts
           its dash pattern again. */
        const pkit_point_t* b = &pts[(i + 1) % n];
        line_screen(c, ox + x + a->x, oy + y + a->y, ox + x + b->x, oy + y + b->y);
    }
    END
}

static int cmp_int(const void* a, const void* b)
{
    /* The difference must fit an int, which holds for crossings of ordinary screen coordinates. */
    return *(const int*)a - *(const int*)b;
}

void pkit_fill_polygon(const pkit_point_t* pts, int n, int x, int y)
{
    /* Each edge adds at most one crossing per row, so the limit of 256 points is what keeps xs
       from overrunning. Both must change together. */
    if (!pts || n < 3 || n > 256)
        return;
    BEGIN
    int ymin = pts[0].y, ymax = pts[0].y;
    for (int i = 1; i < n; ++i) {
        if (pts[i].y < ymin)
            ymin = pts[i].y;
        if (pts[i].y > ymax)
            ymax = pts[i].y;
    }
    int xs[256];
    for (int yy = ymin; yy <= ymax; ++yy) {
        int k = 0;
        for (int i = 0; i < n; ++i) {
            const pkit_point_t* a = &pts[i];
            const pkit_point_t* b = &pts[(i + 1) % n];
            if (a->y == b->y)
                continue;
            int lo = a->y < b->y ? a->y : b->y, hi = a->y < b->y ? b->y : a->y;
            /* The lower end of an edge is excluded so that a corner counts once. With edges from y
               0 to 5 and from 5 to 10, row 5 crosses only the second. This keeps the number of
               crossings even; horizontal edges are left out for the same reason. */
            if (yy < lo || yy >= hi)
                continue;
            /* Multiplying before dividing keeps the fraction: on the edge from (0,0) to (10,4),
               row 2 gives 2 * 10 / 4 = 5. */
            xs[k++] = a->x + (int)((long)(yy - a->y) * (b->x - a->x) / (b->y - a->y));
        }
        qsort(xs, (size_t)k, sizeof xs[0], cmp_int);
        /* Between sorted crossings 0 and 1, 2 and 3 and so on lies the inside; the gaps between
           pairs stay unfilled, as in a concave shape. */
        for (int i = 0; i + 1 < k; i += 2)
            pkit__fill(
                c, ox + x + xs[i], oy + y + yy, ox + x + xs[i + 1], oy + y + yy, c->pub.color);
    }
    /* the outline completes the bottom edges that the half-open spans leave out */
    for (int i = 0; i < n; ++i) {
        const pkit_point_t* a = &pts[i];
        const pkit_point_t* b = &pts[(i + 1) % n];
        int p = c->pub.pen_size;
        /* The outline must not widen the filled shape, so it uses a pen of 1. The size lives in
           the shared context and is put back for later drawing. */
        c->pub.pen_size = 1;
        line_screen(c, ox + x + a->x, oy + y + a->y, ox + x + b->x, oy + y + b->y);
        c->pub.pen_size = (uint8_t)p;
    }
    END
}

/* Midpoint ellipse; calls plot for each of the four symmetric point pairs. */
static void ellipse(pkit_ctx_t* c, int xc, int yc, int rx, int ry, int fill)
{
    if (rx < 0 || ry < 0)
        return;
    /* A zero radius leaves a straight line or a single dot, which one fill covers. */
    if (rx == 0 || ry == 0) {
        pkit__fill(c, xc - rx, yc - ry, xc + rx, yc + ry, c->pub.color);
        return;
    }
    long rx2 = (long)rx * rx, ry2 = (long)ry * ry;
    long x = 0, y = ry;
    long px = 0, py = 2 * rx2 * y;
    /* The decision value tells whether the next midpoint lies inside the ellipse (negative: keep
       the row) or not (move one row in). px and py follow the slope in both directions. */
    long p = ry2 - rx2 * ry + rx2 / 4;
#define PLOT4(X, Y)                                                                                \
    do {                                                                                           \
        if (fill) {                                                                                \
            pkit__fill(                                                                            \
                c, xc - (int)(X), yc + (int)(Y), xc + (int)(X), yc + (int)(Y), c->pub.color);      \
            pkit__fill(                                                                            \
                c, xc - (int)(X), yc - (int)(Y), xc + (int)(X), yc - (int)(Y), c->pub.color);      \
        } else {                                                                                   \
            pen_dot(c, xc + (int)(X), yc + (int)(Y));                                              \
            pen_dot(c, xc - (int)(X), yc + (int)(Y));                                              \
            pen_dot(c, xc + (int)(X), yc - (int)(Y));                                              \
            pen_dot(c, xc - (int)(X), yc - (int)(Y));                                              \
        }                                                                                          \
    } while (0)
    /* In the flat part x advances every time. With rx 4 and ry 3 this plots (0,3), (1,3), (2,3)
       and (3,2), then stops as px reaches 72 and py falls to 32. */
    while (px < py) {
        PLOT4(x, y);
        ++x;
        px += 2 * ry2;
        if (p < 0) {
            p += ry2 + px;
        } else {
            --y;
            py -= 2 * rx2;
            p += ry2 + px - py;
        }
    }
    /* From here the curve is steep, so y advances every time and the decision value is worked out
       anew for that. The example goes on with (4,1) and (4,0). */
    p = (long)(ry2 * (x * 2 + 1) * (x * 2 + 1) / 4 + rx2 * (y - 1) * (y - 1) - rx2 * ry2);
    while (y >= 0) {
        PLOT4(x, y);
        --y;
        py -= 2 * rx2;
        if (p > 0) {
            p += rx2 - py;
        } else {
            ++x;
            px += 2 * ry2;
            p += rx2 - py + px;
        }
    }
#undef PLOT4
}

void pkit_draw_ellipse(int xc, int yc, int rx, int ry)
{
    BEGIN
    ellipse(c, ox + xc, oy + yc, rx, ry, 0);
    END
}

void pkit_fill_ellipse(int xc, int yc, int rx, int ry)
{
    BEGIN
    ellipse(c, ox + xc, oy + yc, rx, ry, 1);
    END
}

/* Angles are in degrees, counterclockwise from the right, as the sine is subtracted from y. An end
   before the start is moved on by full turns: 350 to 10 is drawn as 350 to 370. */
void pkit_draw_arc(int xc, int yc, int rx, int ry, int a0, int a1)
{
    if (rx <= 0 || ry <= 0)
        return;
    BEGIN
    while (a1 < a0)
        a1 += 360;
    /* In radians, this moves about one pixel at most along the larger radius: 0.02 for a radius of
       50. */
    double step = 1.0 / (rx > ry ? rx : ry);
    double from = a0 * M_PI / 180.0, to = a1 * M_PI / 180.0;
    int lx = 0, ly = 0, first = 1;
    for (double a = from;; a += step) {
        /* The last step is cut back to the exact end, so the end dot is drawn; equal angles give
           one dot. */
        if (a > to)
            a = to;
        int x = ox + xc + (int)lround(rx * cos(a));
        int y = oy + yc - (int)lround(ry * sin(a));
        /* Neighbouring steps often round to the same dot, which is drawn once. The first flag is
           needed because the first dot may really be at 0, 0. */
        if (first || x != lx || y != ly)
            pen_dot(c, x, y);
        lx = x;
        ly = y;
        first = 0;
        if (a >= to)
            break;
    }
    END
}

void pkit_draw_image565(int x, int y, int w, int h, int bytes_per_line, const uint8_t* data)
{
    /* A pixel takes two bytes, so a row shorter than 2 * w cannot hold the width. Such calls draw
       nothing. */
    if (!data || w <= 0 || h <= 0 || bytes_per_line < 2 * w)
        return;
    BEGIN
    pkit__image565(c, ox + x, oy + y, w, h, bytes_per_line, data);
    END
}

void pkit_draw_bitmap(const pkit_bitmap_t* bm, int x, int y)
{
    /* Only 16-bit bitmaps are drawn; others are ignored silently. */
    if (!bm || bm->bits_per_pixel != 16)
        return;
    pkit_draw_image565(x, y, bm->w, bm->h, bm->bytes_per_line, bm->data);
}

void pkit_draw_image565_kept(int x, int y, int w, int h, int bytes_per_line, const uint8_t* data)
{
    if (!data || w <= 0 || h <= 0 || bytes_per_line < 2 * w)
        return;
    BEGIN
    const uint32_t* px = pkit__kept_pixels(data, w, h, bytes_per_line);
    /* With 32-bit pixels at hand they are drawn directly; otherwise the image is drawn from its
       565 data, so it appears either way. */
    if (px)
        pkit__image32(c, ox + x, oy + y, w, h, px);
    else
        pkit__image565(c, ox + x, oy + y, w, h, bytes_per_line, data);
    END
}

void pkit_draw_bitmap_kept(const pkit_bitmap_t* bm, int x, int y)
{
    if (!bm || bm->bits_per_pixel != 16)
        return;
    pkit_draw_image565_kept(x, y, bm->w, bm->h, bm->bytes_per_line, bm->data);
}

void pkit_forget_kept_images(void)
{
    /* The lock keeps this from running while another thread draws from kept pixels. */
    pkit_lock();
    pkit__forget_kept();
    pkit_unlock();
}
