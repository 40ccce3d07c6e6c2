/* Kit set-up, the lock, drawing contexts and the display driver. */
#include "pkit_private.h"

#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The one kit instance. It is all zero between pkit_deinit and the next pkit_init, which readers
   recognise by ready = 0 or a NULL fb. */
pkit_state_t pk;

/* The frame buffer is shared with the window thread, which copies it while
 * tasks draw: every write and every copy holds this lock. */
static pthread_mutex_t s_fb_lock = PTHREAD_MUTEX_INITIALIZER;
/* Counts driver calls and backlight changes. It is not reset by pkit_init, so a number seen before
   a restart does not come back right after it. */
static uint32_t s_fb_gen;
static void (*s_fb_hook)(void);
static int s_fb_announced; /* the hook ran since the last copy */
static int s_backlight = 100; /* percent of full brightness in what copies show */
/* A copy of the changed area was put off: a drawing sequence was under way. */
static atomic_int s_fb_put_off;
/* The area written since the last copy of the changed area (lock held). */
static pkit_rect_t s_changed;
/* While this is 0, the contents of s_changed mean nothing. */
static int s_has_changed;

/* Keeps a single bounding box: 0,0..9,9 followed by 100,100..109,109 becomes 0,0..109,109. A copy
   may therefore include untouched pixels but misses no changed one. */
static void mark_changed(const pkit_rect_t* r)
{
    if (s_has_changed) {
        pkit__rect_union(&s_changed, r);
    } else {
        s_changed = *r;
        s_has_changed = 1;
    }
}

static void mark_all_changed(void)
{
    pkit_rect_t all = { 0, 0, (int16_t)(pk.side - 1), (int16_t)(pk.side - 1) };
    s_has_changed = 0;
    if (pk.side > 0)
        mark_changed(&all);
}

/* Ends a running kit first, so even a call that fails with -1 leaves the old windows and frame
   gone. The side limit of 4096 keeps every frame coordinate well inside the 16 bits of
   pkit_rect_t. */
int pkit_init(int lcd_w, int lcd_h, int fb_side)
{
    pkit_deinit();
    if (lcd_w <= 0 || lcd_h <= 0 || fb_side < lcd_w || fb_side < lcd_h || fb_side > 4096)
        return -1;
    uint32_t* fb = calloc((size_t)fb_side * (size_t)fb_side, sizeof *fb);
    pkit_window_t* wins = calloc(PKIT_MAX_WINDOWS, sizeof *wins);
    rtk_mutex_t* lock = rtk_mutex_create();
    if (!fb || !wins || !lock) {
        free(fb);
        free(wins);
        rtk_mutex_destroy(lock);
        return -1;
    }
    /* the window thread may already look at the frame buffer */
    pthread_mutex_lock(&s_fb_lock);
    /* This also clears the glyph source, so pkit_set_glyph_source has to be called after each
       pkit_init. */
    memset(&pk, 0, sizeof pk);
    pk.lcd_w = lcd_w;
    pk.lcd_h = lcd_h;
    pk.side = fb_side;
    pk.fb = fb;
    pk.wins = wins;
    pk.lock = lock;
    s_backlight = 100;
    /* Needs pk.side already set, since the marked area is computed from it. */
    mark_all_changed();
    pthread_mutex_unlock(&s_fb_lock);
    for (int i = 0; i < PKIT_MAX_CONTEXTS; ++i)
        pkit__ctx_reset(&pk.ctx[i]);
    pk.desktop_color = PKIT_INVALID_COLOR;
    pk.pointer.x = pk.pointer.y = -1;
    pk.last_press = pk.pointer;
    /* Until this is set pkit__prepare refuses to draw and pkit_deinit returns at once. */
    pk.ready = 1;
    pkit__wm_reset();
    pkit__text_reset();
    return 0;
}

void pkit_deinit(void)
{
    if (!pk.ready)
        return;
    pkit_lock();
    for (int i = 0; i < PKIT_MAX_WINDOWS; ++i) {
        pkit_window_t* w = &pk.wins[i];
        if (w->used) {
            /* The destructor releases what the widget points to, such as a button's caption, so it
               must run before the widget block itself is freed. No delete messages are sent here. */
            if (w->cls && w->cls->dtor && w->widget)
                w->cls->dtor(w->widget);
            free(w->widget);
            free(w->extra);
        }
    }
    pkit__forget_kept();
    pkit_unlock();
    /* Under this lock a copy by the window thread either finishes before the buffer is freed or
       finds pk.fb NULL afterwards. */
    pthread_mutex_lock(&s_fb_lock);
    free(pk.fb);
    free(pk.wins);
    rtk_mutex_destroy(pk.lock);
    memset(&pk, 0, sizeof pk);
    pthread_mutex_unlock(&s_fb_lock);
}

void pkit_lock(void)
{
    rtk_mutex_lock(pk.lock);
}
/* The end of the kit's lock: a copy put off meanwhile may be taken now. */
static void fb_sequence_ended(void)
{
    void (*hook)(void) = NULL;
    pthread_mutex_lock(&s_fb_lock);
    /* Checked again under the frame lock: after an inner unlock of a nested sequence, or when
       another task has taken the kit's lock meanwhile, the request stays pending and a later
       unlock serves it. */
    if (s_fb_put_off && !(pk.lock && rtk_mutex_held(pk.lock))) {
        s_fb_put_off = 0;
        hook = s_fb_hook;
        s_fb_announced = 1;
    }
    pthread_mutex_unlock(&s_fb_lock);
    /* Called with the frame lock released, because a hook that copies the frame would otherwise
       block on a mutex its own thread holds. */
    if (hook)
        hook();
}

void pkit_unlock(void)
{
    rtk_mutex_unlock(pk.lock);
    /* A cheap test for the usual case of no waiting copy; it must follow the release, since
       fb_sequence_ended does nothing while the lock is held. */
    if (atomic_load_explicit(&s_fb_put_off, memory_order_relaxed))
        fb_sequence_ended();
}

void pkit_set_glyph_source(pkit_glyph_fn fn)
{
    pkit_lock();
    pk.glyph = fn;
    pkit_unlock();
}

/* ---------------------------------------------------------------- contexts */

void pkit__ctx_reset(pkit_ctx_t* c)
{
    memset(c, 0, sizeof *c);
    c->pub.color = 0xFFFFFF;
    c->pub.bk_color = 0x000000;
    c->pub.pen_size = 1;
    c->pub.line_style = PKIT_LS_SOLID;
    c->pub.text_mode = PKIT_TM_NORMAL;
    c->pub.font = &pkit_font_ascii16;
    /* No window has handle -1, so the first pkit__prepare has to compute the visible region. */
    c->region_win = -1;
}

/* The slot is the task's priority, so contexts stay separate only as long as priorities differ.
   The last slot takes callers without a valid priority and those whose priority is too high for
   the table. */
pkit_ctx_t* pkit__ctx(void)
{
    int p = rtk_self_prio();
    if (p < 0 || p >= PKIT_MAX_CONTEXTS - 1)
        p = PKIT_MAX_CONTEXTS - 1;
    return &pk.ctx[p];
}

/* Computes into a local, so out may be a or b itself. out is written even without an overlap: 0..9
   with 20..29 gives x0 = 20 and x1 = 9, which counts as empty. */
int pkit__rect_intersect(pkit_rect_t* out, const pkit_rect_t* a, const pkit_rect_t* b)
{
    pkit_rect_t r;
    r.x0 = a->x0 > b->x0 ? a->x0 : b->x0;
    r.y0 = a->y0 > b->y0 ? a->y0 : b->y0;
    r.x1 = a->x1 < b->x1 ? a->x1 : b->x1;
    r.y1 = a->y1 < b->y1 ? a->y1 : b->y1;
    *out = r;
    return !pkit__rect_empty(&r);
}

void pkit__rect_union(pkit_rect_t* io, const pkit_rect_t* b)
{
    /* Empty rectangles need these two cases because their inverted corners would otherwise stretch
       or distort the result. */
    if (pkit__rect_empty(b))
        return;
    if (pkit__rect_empty(io)) {
        *io = *b;
        return;
    }
    if (b->x0 < io->x0)
        io->x0 = b->x0;
    if (b->y0 < io->y0)
        io->y0 = b->y0;
    if (b->x1 > io->x1)
        io->x1 = b->x1;
    if (b->y1 > io->y1)
        io->y1 = b->y1;
}

/* Must succeed before any driver call such as pkit__fill: it sets the origin, the visible region
   and lim, the screen rectangle that drawing may touch. On 0 the caller must not draw, as lim may
   still be that of an earlier call. */
int pkit__prepare(pkit_ctx_t* c)
{
    if (!pk.ready)
        return 0;
    pkit_hwin_t h = c->pub.win ? c->pub.win : pkit_desktop();
    pkit_window_t* w = pkit__win(h);
    if (!w) {
        c->region.n = 0;
        return 0;
    }
    /* The visible region is kept until another window is selected or wm_gen moves on, so anything
       that alters what is visible has to change wm_gen. */
    if (c->region_win != h || c->region_gen != pk.wm_gen) {
        pkit__visible_region(pkit__index(h), &c->region);
        c->region_win = h;
        c->region_gen = pk.wm_gen;
    }
    c->org_x = w->rect.x0;
    c->org_y = w->rect.y0;
    pkit_rect_t lim = { 0, 0, (int16_t)(pk.side - 1), (int16_t)(pk.side - 1) };
    /* The user clip is stored in window coordinates and shifted here, so it follows a moved
       window. With the window at 100,50 a clip of 0,0..9,9 limits drawing to 100,50..109,59. */
    if (c->pub.has_clip) {
        pkit_rect_t u
            = { (int16_t)(c->pub.clip.x0 + c->org_x), (int16_t)(c->pub.clip.y0 + c->org_y),
                  (int16_t)(c->pub.clip.x1 + c->org_x), (int16_t)(c->pub.clip.y1 + c->org_y) };
        if (!pkit__rect_intersect(&lim, &lim, &u))
            return 0;
    }
    /* During a paint, drawing is limited further to paint_clip, which is in screen coordinates
       like lim. */
    if (c->painting && !pkit__rect_intersect(&lim, &lim, &c->paint_clip))
        return 0;
    c->lim = lim;
    return c->region.n > 0;
}

void pkit_context_save(pkit_context_t* out)
{
    pkit_lock();
    *out = pkit__ctx()->pub;
    pkit_unlock();
}

/* Replaces the public part only. The cached region and paint state stay, and the next
   pkit__prepare notices if the restored window differs from the cached one. */
void pkit_context_restore(const pkit_context_t* in)
{
    pkit_lock();
    pkit__ctx()->pub = *in;
    pkit_unlock();
}

/* Like the setters below, changes only the calling task's context, without the kit's lock, and
   returns the old value so that a caller can put it back. */
pkit_color_t pkit_set_color(pkit_color_t col)
{
    pkit_ctx_t* c = pkit__ctx();
    pkit_color_t old = c->pub.color;
    c->pub.color = col;
    return old;
}

pkit_color_t pkit_set_bk_color(pkit_color_t col)
{
    pkit_ctx_t* c = pkit__ctx();
    pkit_color_t old = c->pub.bk_color;
    c->pub.bk_color = col;
    return old;
}

int pkit_set_pen_size(int size)
{
    pkit_ctx_t* c = pkit__ctx();
    int old = c->pub.pen_size;
    /* Limited before the cast to 8 bits: a size of 300 becomes 255, where a bare cast would give
       44. */
    c->pub.pen_size = (uint8_t)(size < 1 ? 1 : size > 255 ? 255 : size);
    return old;
}

int pkit_set_line_style(int style)
{
    pkit_ctx_t* c = pkit__ctx();
    int old = c->pub.line_style;
    c->pub.line_style
        = (uint8_t)(style >= PKIT_LS_DASH && style <= PKIT_LS_DASH_DOT_DOT ? style : PKIT_LS_SOLID);
    return old;
}

int pkit_set_text_mode(int mode)
{
    pkit_ctx_t* c = pkit__ctx();
    int old = c->pub.text_mode;
    c->pub.text_mode = (uint8_t)mode;
    return old;
}

int pkit_set_text_align(int align)
{
    pkit_ctx_t* c = pkit__ctx();
    int old = c->pub.text_align;
    c->pub.text_align = (uint16_t)align;
    return old;
}

const pkit_font_t* pkit_set_font(const pkit_font_t* font)
{
    pkit_ctx_t* c = pkit__ctx();
    const pkit_font_t* old = c->pub.font;
    /* NULL changes nothing, so the call then just reports the current font. */
    if (font)
        c->pub.font = font;
    return old;
}

const pkit_font_t* pkit_get_font(void)
{
    return pkit__ctx()->pub.font;
}

void pkit_goto_xy(int x, int y)
{
    pkit_ctx_t* c = pkit__ctx();
    /* Also moves the left margin, so later lines of the text start at this x again. */
    c->pub.text_x = c->pub.text_x0 = (int16_t)x;
    c->pub.text_y = (int16_t)y;
}

void pkit_set_clip_rect(const pkit_rect_t* r)
{
    pkit_ctx_t* c = pkit__ctx();
    if (r) {
        c->pub.clip = *r;
        c->pub.has_clip = 1;
    } else {
        c->pub.has_clip = 0;
    }
}

/* ----------------------------------------------------------- display driver */

uint16_t pkit__to565(pkit_color_t c)
{
    /* Red sits in the low byte of a kit colour. 0x2080FF has red 255, green 128 and blue 32, which
       shrink to 31, 32 and 4 and pack to 0xFC04. */
    unsigned r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return (uint16_t)(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

static inline uint32_t px_from565(uint16_t c)
{
    /* The lost low bits come back as zeros, so 0xFC04 becomes 0xF88020 and full white becomes
       0xF8FCF8, not 0xFFFFFF. */
    return ((uint32_t)(c >> 11) << 3) << 16 | ((uint32_t)((c >> 5) & 63) << 2) << 8
        | (uint32_t)(c & 31) << 3;
}

/* Goes through 565 so that a fill and an image pixel of the same colour end up as the same frame
   value. */
static inline uint32_t px_from_color(pkit_color_t c)
{
    return px_from565(pkit__to565(c));
}

/* Pairs with pkit__fb_end. In between, nothing may call a pkit_fb_* function, since this mutex
   does not nest. */
void pkit__fb_begin(void)
{
    pthread_mutex_lock(&s_fb_lock);
}
void pkit__fb_end(void)
{
    /* Counts once per driver call, even if clipping left nothing to draw. */
    ++s_fb_gen;
    void (*hook)(void) = s_fb_announced ? NULL : s_fb_hook;
    s_fb_announced = 1;
    pthread_mutex_unlock(&s_fb_lock);
    if (hook)
        hook();
}

void pkit_fb_set_change_hook(void (*hook)(void))
{
    pthread_mutex_lock(&s_fb_lock);
    s_fb_hook = hook;
    /* Lets a new hook hear of the next change even if the old one was already told and no copy
       followed. */
    s_fb_announced = 0;
    pthread_mutex_unlock(&s_fb_lock);
}

/* Rectangles are kept in 16 bits: coordinates beyond are cut, not wrapped. */
static int clamp_coord(int v)
{
    /* A plain cast would turn 40000 into -25536 and move the edge to the other side. The limits
       lie far outside the largest frame, so the visible part is unaffected. */
    return v < -32000 ? -32000 : v > 32000 ? 32000 : v;
}

/* Visits every part of [x0,x1]x[y0,y1] that the context may draw on. */
#define FOR_CLIP(c, X0, Y0, X1, Y1, body)                                                          \
    do {                                                                                           \
        pkit_rect_t want_ = { (int16_t)clamp_coord(X0), (int16_t)clamp_coord(Y0),                  \
            (int16_t)clamp_coord(X1), (int16_t)clamp_coord(Y1) };                                  \
        if (!pkit__rect_intersect(&want_, &want_, &(c)->lim))                                      \
            break;                                                                                 \
        for (int ri_ = 0; ri_ < (c)->region.n; ++ri_) {                                            \
            pkit_rect_t cr;                                                                        \
            if (!pkit__rect_intersect(&cr, &want_, &(c)->region.r[ri_]))                           \
                continue;                                                                          \
            mark_changed(&cr);                                                                     \
            body                                                                                   \
        }                                                                                          \
    } while (0)

/* The clip loop cuts the box to lim and then to each visible rectangle, marking each piece as
   changed, so pk.fb is indexed only with coordinates inside the frame. Reversed corners draw
   nothing. */
void pkit__fill(pkit_ctx_t* c, int x0, int y0, int x1, int y1, pkit_color_t color)
{
    if (x0 > x1 || y0 > y1)
        return;
    uint32_t px = px_from_color(color);
    pkit__fb_begin();
    FOR_CLIP(c, x0, y0, x1, y1, {
        for (int y = cr.y0; y <= cr.y1; ++y) {
            uint32_t* row = pk.fb + (size_t)y * (size_t)pk.side;
            for (int x = cr.x0; x <= cr.x1; ++x)
                row[x] = px;
        }
    });
    pkit__fb_end();
}

void pkit__hline(pkit_ctx_t* c, int y, int x0, int x1, pkit_color_t color)
{
    pkit__fill(c, x0, y, x1, y, color);
}

void pkit__pixel(pkit_ctx_t* c, int x, int y, pkit_color_t color)
{
    pkit__fill(c, x, y, x, y, color);
}

void pkit__image565(pkit_ctx_t* c, int x, int y, int w, int h, int bpl, const uint8_t* data)
{
    if (w <= 0 || h <= 0 || !data)
        return;
    pkit__fb_begin();
    FOR_CLIP(c, x, y, x + w - 1, y + h - 1, {
        const int n = cr.x1 - cr.x0 + 1;
        for (int yy = cr.y0; yy <= cr.y1; ++yy) {
            /* Skips the rows and pixels cut off by the clip: a picture at x = 10 clipped to start
               at 14 is read from byte 8 of its row. */
            const uint8_t* src = data + (size_t)(yy - y) * (size_t)bpl + (size_t)(cr.x0 - x) * 2;
            uint32_t* restrict row = pk.fb + (size_t)yy * (size_t)pk.side + cr.x0;
            for (int i = 0; i < n; ++i)
                row[i] = px_from565((uint16_t)(src[2 * i] | src[2 * i + 1] << 8));
        }
    });
    pkit__fb_end();
}

/* px must already be in the frame's form with w pixels per row and no padding, as
   pkit__kept_pixels delivers it, so rows are copied unchanged. */
void pkit__image32(pkit_ctx_t* c, int x, int y, int w, int h, const uint32_t* px)
{
    if (w <= 0 || h <= 0 || !px)
        return;
    pkit__fb_begin();
    FOR_CLIP(c, x, y, x + w - 1, y + h - 1, {
        for (int yy = cr.y0; yy <= cr.y1; ++yy)
            memcpy(pk.fb + (size_t)yy * (size_t)pk.side + cr.x0,
                px + (size_t)(yy - y) * (size_t)w + (cr.x0 - x), (size_t)(cr.x1 - cr.x0 + 1) * 4);
    });
    pkit__fb_end();
}

/* ------------------------------------------------------------- kept images */

/* Pictures converted to the frame buffer's form once, found again by where
 * their bytes are; under the kit lock. */
#define PKIT_KEPT_SLOTS 2048u
#define PKIT_KEPT_PROBES 8u
/* 48 MiB of converted pixels. An 800 x 480 picture needs 1,536,000 bytes, so 32 of them fit and
   the next one is refused. */
#define PKIT_KEPT_LIMIT (48u << 20)

/* A slot is identified by the address and shape of the picture, not its contents: bytes changed in
   place still yield the old pixels until pkit__forget_kept. px is owned by the slot, and data =
   NULL marks a free one. */
typedef struct
{
    const uint8_t* data;
    int w, h, bpl;
    uint32_t* px;
} kept_t;

static kept_t s_kept[PKIT_KEPT_SLOTS];
static size_t s_kept_bytes;

/* Takes no lock itself, so the caller must hold the kit's. Pointers handed out by
   pkit__kept_pixels are invalid afterwards. */
void pkit__forget_kept(void)
{
    for (unsigned i = 0; i < PKIT_KEPT_SLOTS; ++i)
        free(s_kept[i].px);
    memset(s_kept, 0, sizeof s_kept);
    s_kept_bytes = 0;
}

/* Finds or converts a picture; the result belongs to the cache. NULL means that it could not be
   kept, so the caller needs another way to draw it. */
const uint32_t* pkit__kept_pixels(const uint8_t* data, int w, int h, int bpl)
{
    uintptr_t key = (uintptr_t)data;
    unsigned at
        = (unsigned)((key >> 4) ^ (key >> 16) ^ (unsigned)w * 31u ^ (unsigned)h) % PKIT_KEPT_SLOTS;
    kept_t* free_slot = NULL;
    /* Tries eight neighbouring slots, wrapping at the end: from 2045 they are 2045 to 2047 and 0
       to 4. The search goes on past a free slot, so an existing entry further along is found
       before a second one is made. */
    for (unsigned k = 0; k < PKIT_KEPT_PROBES; ++k) {
        kept_t* e = &s_kept[(at + k) % PKIT_KEPT_SLOTS];
        if (e->data == data && e->w == w && e->h == h && e->bpl == bpl)
            return e->px;
        if (!e->data && !free_slot)
            free_slot = e;
    }
    size_t bytes = (size_t)w * (size_t)h * 4;
    /* Nothing is evicted to make room; the cache empties only as a whole. */
    if (!free_slot || s_kept_bytes + bytes > PKIT_KEPT_LIMIT)
        return NULL;
    uint32_t* px = malloc(bytes);
    if (!px)
        return NULL;
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = data + (size_t)y * (size_t)bpl;
        uint32_t* row = px + (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x)
            row[x] = px_from565((uint16_t)(src[2 * x] | src[2 * x + 1] << 8));
    }
    *free_slot = (kept_t) { data, w, h, bpl, px };
    s_kept_bytes += bytes;
    return px;
}

void pkit__mono(pkit_ctx_t* c, int x, int y, int w, int h, int bpr, const uint8_t* bits, int mag,
    pkit_color_t fg, pkit_color_t bg, int transparent)
{
    if (w <= 0 || h <= 0 || mag <= 0)
        return;
    uint32_t pf = px_from_color(fg), pb = px_from_color(bg);
    pkit__fb_begin();
    FOR_CLIP(c, x, y, x + w * mag - 1, y + h * mag - 1, {
        for (int yy = cr.y0; yy <= cr.y1; ++yy) {
            const uint8_t* row = bits + (size_t)((yy - y) / mag) * (size_t)bpr;
            uint32_t* out = pk.fb + (size_t)yy * (size_t)pk.side;
            for (int xx = cr.x0; xx <= cr.x1; ++xx) {
                /* Maps a screen column back to its glyph column, each source bit covering mag x
                   mag pixels. With x = 100 and mag = 2, column 121 is glyph column 10: byte 1 of
                   the row, bit 5. */
                int sx = (xx - x) / mag;
                int on = (row[sx >> 3] >> (7 - (sx & 7))) & 1;
                if (on)
                    out[xx] = pf;
                else if (!transparent)
                    out[xx] = pb;
            }
        }
    });
    pkit__fb_end();
}

void pkit__shade(pkit_ctx_t* c, int x0, int y0, int x1, int y1, pkit_color_t color)
{
    uint32_t px = px_from_color(color);
    pkit__fb_begin();
    FOR_CLIP(c, x0, y0, x1, y1, {
        for (int y = cr.y0; y <= cr.y1; ++y) {
            uint32_t* row = pk.fb + (size_t)y * (size_t)pk.side;
            /* Starts each row where x + y is even in screen coordinates, so the checker joins up
               across separate clip pieces and partial repaints. On row 2 a piece starting at
               column 5 begins at 6. */
            for (int x = cr.x0 + ((cr.x0 + y) & 1); x <= cr.x1; x += 2)
                row[x] = px;
        }
    });
    pkit__fb_end();
}

/* --------------------------------------------------------- frame buffer API */

/* The backlight as the window shows it: dst rows scaled in place. */
static void dim_rows(uint32_t* dst, int dst_pitch_px, int w, int h)
{
    /* Needs the frame lock, as it reads s_backlight. It scales the caller's copy, rounding down:
       248 at 50 percent becomes 124. */
    for (int r = 0; r < h; ++r) {
        uint32_t* row = dst + (size_t)r * (size_t)dst_pitch_px;
        for (int i = 0; i < w; ++i) {
            uint32_t v = row[i];
            uint32_t red = (v >> 16 & 0xFF) * (uint32_t)s_backlight / 100u;
            uint32_t green = (v >> 8 & 0xFF) * (uint32_t)s_backlight / 100u;
            uint32_t blue = (v & 0xFF) * (uint32_t)s_backlight / 100u;
            row[i] = red << 16 | green << 8 | blue;
        }
    }
}

int pkit_fb_side(void)
{
    pthread_mutex_lock(&s_fb_lock);
    int side = pk.side;
    pthread_mutex_unlock(&s_fb_lock);
    return side;
}

/* Ignores the kit's lock, so it may show a half-drawn sequence, and it leaves the changed area for
   pkit_fb_copy_changed. A rectangle not wholly inside the frame copies nothing, but the generation
   is still returned and the hook armed again. */
uint32_t pkit_fb_copy(uint32_t* dst, int dst_pitch_px, int x, int y, int w, int h)
{
    pthread_mutex_lock(&s_fb_lock);
    uint32_t gen = s_fb_gen;
    s_fb_announced = 0;
    if (pk.fb && dst && x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= pk.side
        && y + h <= pk.side) {
        for (int r = 0; r < h; ++r)
            memcpy(dst + (size_t)r * (size_t)dst_pitch_px,
                pk.fb + (size_t)(y + r) * (size_t)pk.side + (size_t)x, (size_t)w * 4);
        if (s_backlight < 100)
            dim_rows(dst, dst_pitch_px, w, h);
    }
    pthread_mutex_unlock(&s_fb_lock);
    return gen;
}

int pkit_fb_copy_changed(
    uint32_t* dst, int dst_pitch_px, int w, int h, pkit_rect_t* out, uint32_t* gen)
{
    pthread_mutex_lock(&s_fb_lock);
    /* A sequence drawn under the kit's lock (a box, a text, a window's
     * paint) is shown whole or not at all: while one is under way nothing
     * is copied, and its end calls the change hook again. */
    if (pk.lock && rtk_mutex_held(pk.lock)) {
        s_fb_put_off = 1;
        pthread_mutex_unlock(&s_fb_lock);
        return 0;
    }
    if (gen)
        *gen = s_fb_gen;
    s_fb_announced = 0;
    pkit_rect_t view = { 0, 0, (int16_t)(w - 1), (int16_t)(h - 1) }, r;
    int any = pk.fb && dst && w > 0 && h > 0 && w <= pk.side && h <= pk.side && s_has_changed
        && pkit__rect_intersect(&r, &s_changed, &view);
    /* The whole record is dropped, including parts outside the view, so callers with different
       view sizes would take changes from each other. */
    s_has_changed = 0;
    if (any) {
        const int cw = r.x1 - r.x0 + 1, ch = r.y1 - r.y0 + 1;
        /* dst keeps screen positions: an area starting at 100,50 with a pitch of 480 goes to pixel
           24100. */
        uint32_t* to = dst + (size_t)r.y0 * (size_t)dst_pitch_px + (size_t)r.x0;
        for (int y = 0; y < ch; ++y)
            memcpy(to + (size_t)y * (size_t)dst_pitch_px,
                pk.fb + (size_t)(r.y0 + y) * (size_t)pk.side + (size_t)r.x0, (size_t)cw * 4);
        /* Only the pixels just copied are dimmed; the rest of dst was dimmed by earlier calls and
           would darken again. */
        if (s_backlight < 100)
            dim_rows(to, dst_pitch_px, cw, ch);
        if (out)
            *out = r;
    }
    pthread_mutex_unlock(&s_fb_lock);
    return any;
}

/* Neither raises the generation nor calls the hook, so the caller has to start the next copy
   itself. */
void pkit_fb_changed_all(void)
{
    pthread_mutex_lock(&s_fb_lock);
    mark_all_changed();
    pthread_mutex_unlock(&s_fb_lock);
}

void pkit_set_backlight(int percent)
{
    percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    pthread_mutex_lock(&s_fb_lock);
    int changed = percent != s_backlight;
    s_backlight = percent;
    void (*hook)(void) = NULL;
    /* Setting the same brightness again causes no new copy. A real change affects every pixel
       shown though the buffer itself is untouched, hence the full mark and the new generation. */
    if (changed) {
        ++s_fb_gen; /* the window shows the frame again */
        mark_all_changed();
        hook = s_fb_announced ? NULL : s_fb_hook;
        s_fb_announced = 1;
    }
    pthread_mutex_unlock(&s_fb_lock);
    if (hook)
        hook();
}

int pkit_backlight(void)
{
    pthread_mutex_lock(&s_fb_lock);
    int v = s_backlight;
    pthread_mutex_unlock(&s_fb_lock);
    return v;
}

uint32_t pkit_fb_generation(void)
{
    pthread_mutex_lock(&s_fb_lock);
    uint32_t g = s_fb_gen;
    pthread_mutex_unlock(&s_fb_lock);
    return g;
}

/* Returns the stored pixel without backlight dimming, and 0 outside the frame or before set-up,
   which looks the same as black. */
uint32_t pkit_fb_pixel(int x, int y)
{
    uint32_t v = 0;
    pthread_mutex_lock(&s_fb_lock);
    if (pk.fb && x >= 0 && y >= 0 && x < pk.side && y < pk.side)
        v = pk.fb[(size_t)y * (size_t)pk.side + (size_t)x];
    pthread_mutex_unlock(&s_fb_lock);
    return v;
}
