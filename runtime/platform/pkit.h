#pragma once
/*
 * pkit: the panel's graphics kit.
 *
 * Draws into one square frame buffer of 32-bit 0x00RRGGBB pixels through a
 * 16-bit RGB565 display driver, and keeps a tree of windows with callbacks,
 * messages, invalidation and a pass of the window manager that paints what is
 * invalid and delivers pointer and key input. Widgets (frame window, text,
 * button, edit, slider, multi-line edit, scroll bar, drop-down list) are
 * windows whose callback is their class handler.
 *
 * Colours are 24-bit 0xBBGGRR. Coordinates given to drawing calls are relative
 * to the selected window; window positions are relative to the parent.
 * Every call takes the kit's nestable lock itself; callers bracket a sequence
 * of calls with pkit_lock()/pkit_unlock() when it must not be interleaved.
 *
 * Each task has its own drawing context (colours, pen, text mode, font, text
 * position, clip, selected window); threads that are no task share one.
 */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t pkit_color_t; /* 0xBBGGRR */
typedef int32_t pkit_hwin_t; /* 0 = none */

#define PKIT_INVALID_COLOR 0xFFFFFFFu /* above 0xFFFFFF: transparent */

typedef struct
{
    int16_t x0, y0, x1, y1; /* inclusive corners */
} pkit_rect_t;

typedef struct
{
    int16_t x, y;
} pkit_point_t;

/* A 16-bit image: RGB565 pixels stored low byte first, rows top to bottom. */
typedef struct
{
    uint16_t w, h, bytes_per_line, bits_per_pixel;
    const uint8_t* data;
    const void* palette; /* unused: always none */
} pkit_bitmap_t;

/* Pointer state; released is x = -1, y = -1, pressed = 0. */
typedef struct
{
    int32_t x, y;
    uint8_t pressed;
} pkit_pointer_t;

typedef struct
{
    int key;
    int pressed;
} pkit_key_t;

/* Messages */
enum {
    PKIT_MSG_CREATE = 1,
    PKIT_MSG_DELETE = 11,
    PKIT_MSG_TOUCH = 12, /* data.p: const pkit_pointer_t* in window coordinates, NULL = moved out */
    PKIT_MSG_KEY = 14, /* data.p: const pkit_key_t* */
    PKIT_MSG_PAINT = 15,
    PKIT_MSG_INIT_DIALOG = 29,
    PKIT_MSG_NOTIFY_PARENT = 38, /* src: the child, data.v: notification code */
    PKIT_MSG_USER = 1024,
};

/* Notification codes */
enum {
    PKIT_NOTE_CLICKED = 1,
    PKIT_NOTE_RELEASED = 2,
    PKIT_NOTE_MOVED_OUT = 3,
    PKIT_NOTE_SEL_CHANGED = 4,
    PKIT_NOTE_VALUE_CHANGED = 5,
    PKIT_NOTE_CHILD_DELETED = 7,
};

enum {
    PKIT_KEY_BACKSPACE = 8,
    PKIT_KEY_TAB = 9,
    PKIT_KEY_ENTER = 13,
    PKIT_KEY_ESCAPE = 27,
    PKIT_KEY_LEFT = 16,
    PKIT_KEY_RIGHT = 17,
    PKIT_KEY_DELETE = 127
};

/* Window create flags */
#define PKIT_CF_SHOW 0x02u
#define PKIT_CF_MEMDEV 0x04u /* accepted; the frame buffer is the only device */
#define PKIT_CF_STAYONTOP 0x08u
#define PKIT_CF_TRANSPARENT 0x200u /* paints nothing of its own: what lies beneath shows */

/* Text modes and alignment */
#define PKIT_TM_NORMAL 0
#define PKIT_TM_TRANS 2
#define PKIT_TA_LEFT 0x0
#define PKIT_TA_RIGHT 0x1
#define PKIT_TA_HCENTER 0x2
#define PKIT_TA_HORIZONTAL 0x3
#define PKIT_TA_TOP 0x0
#define PKIT_TA_BOTTOM 0x8
#define PKIT_TA_VCENTER 0xC
#define PKIT_TA_VERTICAL 0xC

typedef struct pkit_msg
{
    int id;
    pkit_hwin_t win; /* receiver */
    pkit_hwin_t src; /* sender, for notifications */
    union {
        int v;
        const void* p;
    } data;
} pkit_msg_t;

typedef void (*pkit_callback_t)(pkit_msg_t* msg);

typedef struct pkit_font pkit_font_t;

/* Glyph source of fonts that name a glyph file: copies the glyph of a
 * character code (single byte below 0x80, or a two-byte GB2312 code with the
 * first byte in the low 8 bits) into out, rows of bytes_per_row bytes, most
 * significant bit leftmost. Returns 0 when the file has no glyph for it. */
typedef int (*pkit_glyph_fn)(const char* file_name, uint16_t code, uint8_t* out, int out_size);

/* The drawing context that a caller can save and restore as a whole. */
typedef struct
{
    pkit_color_t color, bk_color;
    uint8_t pen_size, text_mode;
    uint8_t line_style; /* PKIT_LS_*: lines and polylines */
    uint16_t text_align;
    const pkit_font_t* font;
    int16_t text_x, text_y, text_x0; /* text_x0: left margin of new lines */
    pkit_hwin_t win;
    pkit_rect_t clip; /* user clip in window coordinates */
    uint8_t has_clip;
} pkit_context_t;

/* ---- set-up and lock ---- */
/* lcd_w x lcd_h is the visible screen, fb_side the side of the square buffer. */
int pkit_init(int lcd_w, int lcd_h, int fb_side);
void pkit_deinit(void);
void pkit_lock(void);
void pkit_unlock(void);
void pkit_set_glyph_source(pkit_glyph_fn fn);

/* ---- frame buffer (any thread) ---- */
int pkit_fb_side(void);
/* Copies a rectangle of the frame buffer; returns the frame generation that
 * the copy shows. Safe against concurrent drawing. */
uint32_t pkit_fb_copy(uint32_t* dst, int dst_pitch_px, int x, int y, int w, int h);
uint32_t pkit_fb_generation(void);
/* Copies what was drawn since the last call into dst, a w x h copy of the
 * frame kept by the caller, and gives that area (screen coordinates) in out;
 * 0 when nothing in view changed. gen: the generation the copy shows. The
 * first call after pkit_init and a backlight change give the whole view.
 * What is drawn under the kit's lock is copied whole: while anyone holds the
 * lock the call copies nothing and gives 0 (gen unchanged, the change kept),
 * and the release of the lock calls the change hook. */
int pkit_fb_copy_changed(
    uint32_t* dst, int dst_pitch_px, int w, int h, pkit_rect_t* out, uint32_t* gen);
/* The next pkit_fb_copy_changed gives the whole view. */
void pkit_fb_changed_all(void);
/* Called (from the drawing thread) at the first change of the frame buffer
 * after each copy, so that a window can wait for changes instead of polling. */
void pkit_fb_set_change_hook(void (*hook)(void));
uint32_t pkit_fb_pixel(int x, int y);
/* The display's backlight in percent (100 at start): copies of the frame
 * buffer show its pixels dimmed to that brightness; the buffer keeps them. */
void pkit_set_backlight(int percent);
int pkit_backlight(void);

/* ---- context ---- */
void pkit_context_save(pkit_context_t* out);
void pkit_context_restore(const pkit_context_t* in);
pkit_color_t pkit_set_color(pkit_color_t c);
pkit_color_t pkit_set_bk_color(pkit_color_t c);
int pkit_set_pen_size(int size);
/* The dash pattern of lines and polylines, in pen dots: solid; dash 4 on,
 * 2 off; dot 1, 2; dash-dot 4, 2, 1, 2; dash-dot-dot 4, 2, 1, 2, 1, 2 (the
 * designer's pens of one pixel). A polyline's pattern runs on over its
 * corners. Any other code is solid. Returns the previous style. */
enum {
    PKIT_LS_SOLID = 1,
    PKIT_LS_DASH = 2,
    PKIT_LS_DOT = 3,
    PKIT_LS_DASH_DOT = 4,
    PKIT_LS_DASH_DOT_DOT = 5
};
int pkit_set_line_style(int style);
int pkit_set_text_mode(int mode);
int pkit_set_text_align(int align);
const pkit_font_t* pkit_set_font(const pkit_font_t* font);
const pkit_font_t* pkit_get_font(void);
void pkit_goto_xy(int x, int y);
/* Clip to a rectangle of the selected window; NULL removes it. */
void pkit_set_clip_rect(const pkit_rect_t* r);

/* ---- drawing ---- */
void pkit_clear(void); /* the selected window, or the whole display for the desktop */
void pkit_clear_rect(int x0, int y0, int x1, int y1);
void pkit_fill_rect(int x0, int y0, int x1, int y1);
void pkit_draw_rect(int x0, int y0, int x1, int y1);
void pkit_draw_pixel(int x, int y);
void pkit_draw_hline(int y, int x0, int x1);
void pkit_draw_vline(int x, int y0, int y1);
void pkit_draw_line(int x0, int y0, int x1, int y1);
void pkit_draw_polyline(const pkit_point_t* pts, int n, int x, int y);
void pkit_draw_polygon(const pkit_point_t* pts, int n, int x, int y);
void pkit_fill_polygon(const pkit_point_t* pts, int n, int x, int y);
void pkit_draw_ellipse(int xc, int yc, int rx, int ry);
void pkit_fill_ellipse(int xc, int yc, int rx, int ry);
void pkit_draw_arc(int xc, int yc, int rx, int ry, int a0, int a1); /* degrees, counter-clockwise */
void pkit_draw_bitmap(const pkit_bitmap_t* bm, int x, int y);
void pkit_draw_image565(int x, int y, int w, int h, int bytes_per_line, const uint8_t* data);
/* The same for a picture drawn again and again whose bytes stay as they are
 * until pkit_forget_kept_images(): the kit keeps it in the frame buffer's
 * form and then only copies its rows (a part's background under a moving
 * needle or a changing value). */
void pkit_draw_image565_kept(int x, int y, int w, int h, int bytes_per_line, const uint8_t* data);
void pkit_draw_bitmap_kept(const pkit_bitmap_t* bm, int x, int y);
/* Bytes of kept pictures changed or went: the kept forms are dropped. */
void pkit_forget_kept_images(void);

/* ---- text (GB2312 bytes) ---- */
void pkit_disp_string(const char* s);
void pkit_disp_string_at(const char* s, int x, int y);
void pkit_disp_string_in_rect(const char* s, const pkit_rect_t* r, int align);
void pkit_disp_string_in_rect_wrap(const char* s, const pkit_rect_t* r, int align);
int pkit_text_width(const char* s);
/* Bytes of the leading whole characters of s (to its end or first line
 * break) whose widths in the current font add up to less than width. */
int pkit_text_fit(const char* s, int width);
int pkit_font_height(const pkit_font_t* f);

/* ---- fonts ---- */
/* built-in proportional ASCII fonts of 8, 12, 16, 24 and 40 px */
extern const pkit_font_t pkit_font_ascii8, pkit_font_ascii12, pkit_font_ascii16, pkit_font_ascii24,
    pkit_font_ascii40;
/* Two built-in digit families (ASCII, the digits, the blank and the signs
 * of one width): plain digits of 16 to 95 px, and seven-segment digits
 * (with the hexadecimal letters) of 16 to 96 px. */
extern const pkit_font_t pkit_font_digits16, pkit_font_digits24, pkit_font_digits32,
    pkit_font_digits40, pkit_font_digits48, pkit_font_digits64, pkit_font_digits95;
extern const pkit_font_t pkit_font_segments16, pkit_font_segments24, pkit_font_segments32,
    pkit_font_segments40, pkit_font_segments48, pkit_font_segments64, pkit_font_segments96;
/* A font whose glyphs come from the glyph file through the glyph source:
 * single bytes from asc_file, GB2312 codes from hz_file, magnified mag times. */
typedef struct
{
    const char* asc_file;
    const char* hz_file;
    uint8_t half_w, full_w, h; /* glyph cell before magnification */
    uint8_t mag;
} pkit_glyph_font_desc_t;
struct pkit_font
{
    uint8_t kind; /* 0 built-in bitmap, 1 glyph file */
    uint8_t height;
    /* built-in */
    uint8_t first, last, bytes_per_row;
    const uint8_t* widths; /* advance per character */
    const uint8_t* bits; /* height rows of bytes_per_row per character */
    /* glyph file */
    pkit_glyph_font_desc_t glyph;
};
#define PKIT_GLYPH_FONT(asc, hz, hw, fw, hh, m)                                                    \
    {                                                                                              \
        1, (uint8_t)((hh) * (m)), 0, 0, 0, NULL, NULL,                                             \
        {                                                                                          \
            asc, hz, hw, fw, hh, m                                                                 \
        }                                                                                          \
    }

/* ---- windows ---- */
pkit_hwin_t pkit_desktop(void);
pkit_hwin_t pkit_create_window(int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags,
    pkit_callback_t cb, int extra_bytes);
void pkit_delete_window(pkit_hwin_t h);
int pkit_window_valid(pkit_hwin_t h);
pkit_hwin_t pkit_select_window(pkit_hwin_t h); /* returns the previous one */
pkit_hwin_t pkit_selected_window(void);
void pkit_show(pkit_hwin_t h);
void pkit_hide(pkit_hwin_t h);
int pkit_is_visible(pkit_hwin_t h);
void pkit_move_to(pkit_hwin_t h, int x, int y); /* relative to the parent */
void pkit_enable(pkit_hwin_t h);
void pkit_disable(pkit_hwin_t h);
int pkit_is_enabled(pkit_hwin_t h);
void pkit_invalidate(pkit_hwin_t h);
void pkit_invalidate_descendants(pkit_hwin_t h);
void pkit_invalidate_rect(pkit_hwin_t h, const pkit_rect_t* r);
int pkit_is_invalid(pkit_hwin_t h);
void pkit_paint_now(pkit_hwin_t h); /* paints it at once if it is invalid */
pkit_hwin_t pkit_child_by_id(pkit_hwin_t parent, int id);
int pkit_get_id(pkit_hwin_t h);
void pkit_set_id(pkit_hwin_t h, int id);
pkit_hwin_t pkit_get_parent(pkit_hwin_t h);
pkit_callback_t pkit_set_callback(pkit_hwin_t h, pkit_callback_t cb);
void pkit_send_message(pkit_hwin_t h, pkit_msg_t* msg);
void pkit_send_message_id(pkit_hwin_t h, int id);
void pkit_default_proc(pkit_msg_t* msg);
void pkit_notify_parent(pkit_hwin_t h, int code);
pkit_hwin_t pkit_set_focus(pkit_hwin_t h);
pkit_hwin_t pkit_get_focus(void);
void* pkit_user_data(pkit_hwin_t h, int* size);
void pkit_window_rect(pkit_hwin_t h, pkit_rect_t* out); /* screen coordinates */
void pkit_client_rect(pkit_hwin_t h, pkit_rect_t* out); /* 0,0 .. w-1,h-1 */
int pkit_window_width(pkit_hwin_t h);
int pkit_window_height(pkit_hwin_t h);
void pkit_set_desktop_color(pkit_color_t c);

/* ---- input and the window manager pass ---- */
/* Stores a pointer state (any thread); kept only when it differs from the
 * last one stored. */
void pkit_store_pointer(const pkit_pointer_t* state);
void pkit_get_pointer(pkit_pointer_t* out); /* last state the window manager handled */
/* The last pressed state the window manager handled: where the touch now held
 * is, or where the last one was lifted. A pass may handle a touch's last moves
 * and its release at once. */
void pkit_get_last_press(pkit_pointer_t* out);
void pkit_store_key(int key);
/* While held, input stays in its queue, in order, and the window manager
 * only paints. */
void pkit_hold_input(int held);
/* One pass: delivers one input event or paints the invalid windows;
 * returns 1 when it did something. */
int pkit_exec1(void);
/* Runs passes until nothing is left. */
void pkit_exec(void);

/* ---- dialogs ---- */
typedef struct pkit_widget_info pkit_widget_info_t;
typedef pkit_hwin_t (*pkit_create_fn)(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb);
struct pkit_widget_info
{
    pkit_create_fn create;
    const char* text;
    int id;
    int x, y, w, h;
    uint32_t flags;
    int32_t para;
};
pkit_hwin_t pkit_dialog_create(const pkit_widget_info_t* info, int count, pkit_callback_t cb,
    pkit_hwin_t parent, int x0, int y0);
void pkit_dialog_end(pkit_hwin_t dialog, int result);

/* ---- frame window ---- */
pkit_hwin_t pkit_frame_create(int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags,
    int id, const char* title, pkit_callback_t client_cb);
pkit_hwin_t pkit_frame_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb);
pkit_hwin_t pkit_frame_client(pkit_hwin_t frame);
pkit_hwin_t pkit_frame_of(pkit_hwin_t client); /* frame of a client window, or 0 */
void pkit_frame_set_title(pkit_hwin_t frame, const char* title);
void pkit_frame_set_title_font(pkit_hwin_t frame, const pkit_font_t* f);
void pkit_frame_set_title_height(pkit_hwin_t frame, int h);
void pkit_frame_set_title_align(pkit_hwin_t frame, int align);
void pkit_frame_set_title_visible(pkit_hwin_t frame, int visible);
void pkit_frame_add_close_button(pkit_hwin_t frame);
void pkit_frame_set_client_color(pkit_hwin_t frame, pkit_color_t c);

/* ---- text ---- */
pkit_hwin_t pkit_text_create(int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id,
    const char* text, int align);
pkit_hwin_t pkit_text_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb);
void pkit_text_set_text(pkit_hwin_t h, const char* text);
/* Copies the text (cut to size - 1 bytes); returns its length. */
int pkit_text_get_text(pkit_hwin_t h, char* out, int size);
void pkit_text_set_font(pkit_hwin_t h, const pkit_font_t* f);
void pkit_text_set_color(pkit_hwin_t h, pkit_color_t c);
void pkit_text_set_bk_color(pkit_hwin_t h, pkit_color_t c); /* > 0xFFFFFF: transparent */

/* ---- button ---- */
enum { PKIT_BUTTON_UNPRESSED = 0, PKIT_BUTTON_PRESSED = 1, PKIT_BUTTON_DISABLED = 2 };
/* The grey checker a disabled picture button lays over its picture, drawn
 * in the selected window (for windows that show a button's picture). */
void pkit_draw_disabled_shade(int x0, int y0, int x1, int y1);
pkit_hwin_t pkit_button_create(
    int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id, const char* text);
pkit_hwin_t pkit_button_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb);
void pkit_button_set_text(pkit_hwin_t h, const char* text);
void pkit_button_set_bk_color(pkit_hwin_t h, int state, pkit_color_t c);
void pkit_button_set_text_color(pkit_hwin_t h, int state, pkit_color_t c);
void pkit_button_set_font(pkit_hwin_t h, const pkit_font_t* f);
void pkit_button_set_bitmap(pkit_hwin_t h, int state, const pkit_bitmap_t* bm);
void pkit_button_set_focusable(pkit_hwin_t h, int on);
int pkit_button_is_pressed(pkit_hwin_t h);

/* ---- edit ---- */
pkit_hwin_t pkit_edit_create(
    int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id, int max_len);
pkit_hwin_t pkit_edit_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb);
void pkit_edit_set_text(pkit_hwin_t h, const char* text);
int pkit_edit_get_text(pkit_hwin_t h, char* out, int size);
void pkit_edit_add_key(pkit_hwin_t h, int key);
void pkit_edit_set_font(pkit_hwin_t h, const pkit_font_t* f);
void pkit_edit_set_text_color(pkit_hwin_t h, pkit_color_t c);
void pkit_edit_set_bk_color(pkit_hwin_t h, pkit_color_t c);
void pkit_edit_set_text_align(pkit_hwin_t h, int align);

/* ---- slider ---- */
pkit_hwin_t pkit_slider_create(
    int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id);
pkit_hwin_t pkit_slider_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb);
void pkit_slider_set_range(pkit_hwin_t h, int min, int max);
void pkit_slider_set_value(pkit_hwin_t h, int v);
int pkit_slider_get_value(pkit_hwin_t h);

/* ---- multi-line edit ---- */
pkit_hwin_t pkit_multiedit_create(
    int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id, int max_len);
pkit_hwin_t pkit_multiedit_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb);
void pkit_multiedit_set_text(pkit_hwin_t h, const char* text);
int pkit_multiedit_get_text(pkit_hwin_t h, char* out, int size);
void pkit_multiedit_add_key(pkit_hwin_t h, int key);
void pkit_multiedit_set_auto_scroll(pkit_hwin_t h, int on);
void pkit_multiedit_set_font(pkit_hwin_t h, const pkit_font_t* f);
void pkit_multiedit_set_colors(pkit_hwin_t h, pkit_color_t text, pkit_color_t bk);

/* ---- scroll bar ---- */
#define PKIT_SCROLLBAR_VERTICAL 0x1u /* create para / flag */
pkit_hwin_t pkit_scrollbar_create(
    int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id, int vertical);
pkit_hwin_t pkit_scrollbar_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb);
void pkit_scrollbar_set_num_items(pkit_hwin_t h, int n);
void pkit_scrollbar_set_page_size(pkit_hwin_t h, int n);
void pkit_scrollbar_set_value(pkit_hwin_t h, int v);
int pkit_scrollbar_get_value(pkit_hwin_t h);

/* ---- drop-down list ---- */
#define PKIT_DROPDOWN_CF_AUTOSCROLLBAR 0x1u
#define PKIT_DROPDOWN_CF_UP 0x2u
enum { PKIT_DROPDOWN_CI_UNSEL = 0, PKIT_DROPDOWN_CI_SEL = 1, PKIT_DROPDOWN_CI_SELFOCUS = 2 };
pkit_hwin_t pkit_dropdown_create(
    int x, int y, int w, int open_h, pkit_hwin_t parent, uint32_t flags, int id, uint32_t ex_flags);
pkit_hwin_t pkit_dropdown_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb);
void pkit_dropdown_add_string(pkit_hwin_t h, const char* s);
/* Replaces the text of an item that exists. */
void pkit_dropdown_set_string(pkit_hwin_t h, int index, const char* s);
int pkit_dropdown_count(pkit_hwin_t h);
void pkit_dropdown_set_sel(pkit_hwin_t h, int sel);
int pkit_dropdown_get_sel(pkit_hwin_t h);
void pkit_dropdown_set_font(pkit_hwin_t h, const pkit_font_t* f);
/* The closed box shows the picture face (the box takes its height) in place
 * of the kit's look, the selection's text left of the face's button, the
 * button_w pixels at its right. The picture stays the caller's; while its
 * data is NULL the kit's look shows. */
void pkit_dropdown_set_face(pkit_hwin_t h, const pkit_bitmap_t* face, int button_w);
void pkit_dropdown_set_bk_color(pkit_hwin_t h, int index, pkit_color_t c);
void pkit_dropdown_set_text_color(pkit_hwin_t h, int index, pkit_color_t c);
void pkit_dropdown_set_list_colors(pkit_hwin_t h, pkit_color_t frame, pkit_color_t sel_bk);
void pkit_dropdown_set_scrollbar_width(pkit_hwin_t h, int w);
void pkit_dropdown_set_auto_scroll(pkit_hwin_t h, int on);
void pkit_dropdown_set_text_align(pkit_hwin_t h, int align);
int pkit_dropdown_is_open(pkit_hwin_t h);

#ifdef __cplusplus
}
#endif
