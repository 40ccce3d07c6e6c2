#pragma once
/* Record layouts and internal calls of the graphics kit; only pkit*.c include it. */

#include "pkit.h"
#include "rtk.h"

#include <stdint.h>

#define PKIT_MAX_WINDOWS 4095
#define PKIT_MAX_CONTEXTS 256 /* one per task priority, the last for other threads */
#define PKIT_MAX_CLIP_RECTS 64
#define PKIT_DESKTOP_SIZE 4095

/* Window flags kept in pkit_window_t.flags beyond the create flags. */
#define PKIT_WF_VISIBLE PKIT_CF_SHOW
#define PKIT_WF_STAYONTOP PKIT_CF_STAYONTOP
#define PKIT_WF_DISABLED 0x100u
#define PKIT_WF_TRANSPARENT PKIT_CF_TRANSPARENT /* the parent shows through: repaint it first */
#define PKIT_WF_NOFOCUS 0x400u

/* A widget kind: a const record of callbacks. */
typedef struct pkit_class
{
    const char* name;
    int size; /* bytes of the widget record */
    void (*ctor)(pkit_hwin_t h, void* self); /* the record is zeroed before */
    void (*dtor)(void* self);
    pkit_callback_t handler;
} pkit_class_t;

typedef struct pkit_window
{
    uint16_t used, gen;
    pkit_rect_t rect; /* screen coordinates */
    pkit_rect_t invalid;
    uint8_t has_invalid;
    uint32_t flags;
    pkit_callback_t cb;
    int parent, first_child, next; /* indices, -1 none; children back to front */
    int id;
    uint8_t* extra;
    int extra_size;
    const pkit_class_t* cls;
    void* widget;
} pkit_window_t;

typedef struct
{
    pkit_rect_t r[PKIT_MAX_CLIP_RECTS];
    int n;
} pkit_region_t;

/* Per-task drawing state: the saveable part and a cache of the selected
 * window's visible region. */
typedef struct
{
    pkit_context_t pub;
    pkit_region_t region; /* screen coordinates */
    uint32_t region_gen;
    pkit_hwin_t region_win;
    int org_x, org_y;
    pkit_rect_t lim; /* screen coordinates: buffer, user clip and paint clip */
    uint8_t painting; /* inside a paint message: clip to paint_clip */
    pkit_rect_t paint_clip; /* screen coordinates */
} pkit_ctx_t;

typedef struct
{
    int lcd_w, lcd_h, side;
    uint32_t* fb;
    rtk_mutex_t* lock;
    uint32_t wm_gen; /* changes whenever visible regions may change */
    pkit_window_t* wins;
    int desktop;
    pkit_color_t desktop_color;
    int focus;
    int capture;
    pkit_pointer_t pointer; /* last handled */
    pkit_pointer_t last_press; /* last pressed state handled: where a touch was held */
    pkit_glyph_fn glyph;
    pkit_ctx_t ctx[PKIT_MAX_CONTEXTS];
    int ready;
} pkit_state_t;

extern pkit_state_t pk;

/* contexts */
pkit_ctx_t* pkit__ctx(void);
void pkit__ctx_reset(pkit_ctx_t* c);
/* Prepares the clip region of the current context; returns 0 when nothing
 * of the selected window is visible. */
int pkit__prepare(pkit_ctx_t* c);

/* display driver: screen coordinates, clipped to the context's region */
uint16_t pkit__to565(pkit_color_t c);
void pkit__fill(pkit_ctx_t* c, int x0, int y0, int x1, int y1, pkit_color_t color);
void pkit__hline(pkit_ctx_t* c, int y, int x0, int x1, pkit_color_t color);
void pkit__pixel(pkit_ctx_t* c, int x, int y, pkit_color_t color);
void pkit__image565(pkit_ctx_t* c, int x, int y, int w, int h, int bpl, const uint8_t* data);
/* w x h pixels already in the frame buffer's form, rows w apart. */
void pkit__image32(pkit_ctx_t* c, int x, int y, int w, int h, const uint32_t* px);
/* The kept form of a picture, made on first use; NULL when none can be kept. */
const uint32_t* pkit__kept_pixels(const uint8_t* data, int w, int h, int bpl);
void pkit__forget_kept(void);
/* 1-bit rows (most significant bit leftmost), each source pixel drawn mag x mag. */
void pkit__mono(pkit_ctx_t* c, int x, int y, int w, int h, int bpr, const uint8_t* bits, int mag,
    pkit_color_t fg, pkit_color_t bg, int transparent);
/* Grey checker over a rectangle: the look of a disabled picture. */
void pkit__shade(pkit_ctx_t* c, int x0, int y0, int x1, int y1, pkit_color_t color);
void pkit__fb_begin(void);
void pkit__fb_end(void);

/* windows */
pkit_window_t* pkit__win(pkit_hwin_t h); /* NULL for a stale or invalid handle */
pkit_hwin_t pkit__handle(int index);
int pkit__index(pkit_hwin_t h);
void pkit__visible_region(int index, pkit_region_t* out);
pkit_hwin_t pkit__widget_create(const pkit_class_t* cls, int x, int y, int w, int h,
    pkit_hwin_t parent, uint32_t flags, int id, int extra);
void* pkit__widget(pkit_hwin_t h, const pkit_class_t* cls); /* NULL when h is no such widget */
void pkit__invalidate_screen_rect(const pkit_rect_t* r);
/* Moves (relative to the parent, children along) and resizes a window. */
void pkit__place(pkit_hwin_t h, int x, int y, int w, int hgt);
void pkit__wm_reset(void);

/* text */
void pkit__text_reset(void);
int pkit__char_width(const pkit_font_t* f, uint16_t code);
/* Reads one character (one byte, or a two-byte GB2312 code); returns its
 * length in bytes, 0 at the end. */
int pkit__next_char(const char* s, uint16_t* code);

/* The first members of the edit widgets' records. */
typedef struct
{
    char* text; /* max_len + 1 bytes */
    int max_len;
} pkit_textbuf_t;
/* Creates an edit-like widget whose record starts with a pkit_textbuf_t of
 * max_len bytes; 0 when it cannot. */
pkit_hwin_t pkit__create_text_widget(const pkit_class_t* cls, int x, int y, int w, int h,
    pkit_hwin_t parent, uint32_t flags, int id, int max_len);

/* Copies the whole characters of src that fit in max bytes; returns the
 * bytes copied (dst gets a terminating zero). */
int pkit__copy_whole_chars(char* dst, const char* src, int max);
/* Copies text into out of size bytes (cut, terminated); returns its length. */
int pkit__text_out(char* out, int size, const char* text);

/* rectangles */
static inline int pkit__rect_empty(const pkit_rect_t* r)
{
    return r->x0 > r->x1 || r->y0 > r->y1;
}
int pkit__rect_intersect(pkit_rect_t* out, const pkit_rect_t* a, const pkit_rect_t* b);
void pkit__rect_union(pkit_rect_t* io, const pkit_rect_t* b);

/* widgets shared look */
void pkit__draw_3d_frame(pkit_ctx_t* c, int x0, int y0, int x1, int y1, int sunken);
extern const pkit_class_t pkit_frame_class, pkit_text_class, pkit_button_class, pkit_edit_class,
    pkit_slider_class, pkit_multiedit_class, pkit_scrollbar_class, pkit_dropdown_class;
