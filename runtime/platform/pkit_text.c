/* Text: GB2312 strings through built-in fonts and glyph-file fonts. */
#include "pkit_private.h"

#include <stdlib.h>
#include <string.h>

/* Turns GB2312 byte strings into pixels and measurements. pkit__next_char cuts a string into
   characters for measuring, wrapping and drawing alike, and pkit__char_width gives the advance in
   these cases, so measured and drawn widths agree. Strings at the cursor go line by line through
   draw_run; strings in a rectangle are first split by split_lines, then aligned and drawn under a
   temporary clip. draw_char loads file glyphs into the one shared buffer s_glyph, so its callers
   hold the kit's lock. */
#define GLYPH_MAX 1024

static uint8_t s_glyph[GLYPH_MAX];

void pkit__text_reset(void)
{
    memset(s_glyph, 0, sizeof s_glyph);
}

int pkit__next_char(const char* s, uint16_t* code)
{
    const uint8_t* u = (const uint8_t*)s;
    if (!u || !u[0])
        return 0;
    /* Both bytes must be 0xA1 to 0xFE, otherwise the first stands alone; a terminator in second
       place fails the test, so nothing past the string's end is read. The lead byte lands in the
       low half: B0 A1 gives 0xA1B0, while single bytes stay at or below 0xFF, which is what
       is_double relies on. */
    if (u[0] >= 0xA1 && u[0] != 0xFF && u[1] >= 0xA1 && u[1] != 0xFF) {
        *code = (uint16_t)(u[0] | u[1] << 8);
        return 2;
    }
    *code = u[0];
    return 1;
}

pkit_hwin_t pkit__create_text_widget(const pkit_class_t* cls, int x, int y, int w, int h,
    pkit_hwin_t parent, uint32_t flags, int id, int max_len)
{
    pkit_lock();
    /* Created hidden and shown once the text buffer exists, so the class handler is not asked to
       paint without one. */
    pkit_hwin_t hw = pkit__widget_create(cls, x, y, w, h, parent, flags & ~PKIT_CF_SHOW, id, 0);
    pkit_textbuf_t* t = pkit__widget(hw, cls);
    if (t) {
        t->max_len = max_len;
        t->text = calloc(1, (size_t)max_len + 1);
        if (!t->text) {
            pkit_delete_window(hw);
            hw = 0;
        } else if (flags & PKIT_CF_SHOW) {
            pkit_show(hw);
        }
    }
    pkit_unlock();
    return hw;
}

/* dst needs max + 1 bytes. With max 3 and two double-byte characters, just the first is copied and
   2 is returned. */
int pkit__copy_whole_chars(char* dst, const char* src, int max)
{
    const char* s = src ? src : "";
    int n = 0;
    for (;;) {
        uint16_t code;
        int k = pkit__next_char(s + n, &code);
        if (!k || n + k > max)
            break;
        n += k;
    }
    memcpy(dst, s, (size_t)n);
    dst[n] = 0;
    return n;
}

int pkit__text_out(char* out, int size, const char* text)
{
    if (!out || size <= 0)
        return 0;
    int n = (int)strlen(text);
    if (n > size - 1)
        n = size - 1;
    memcpy(out, text, (size_t)n);
    out[n] = 0;
    return n;
}

int pkit_font_height(const pkit_font_t* f)
{
    return f ? f->height : 0;
}

static int is_double(uint16_t code)
{
    return code > 0xFF;
}

int pkit__char_width(const pkit_font_t* f, uint16_t code)
{
    if (!f || code == '\n')
        return 0;
    if (f->kind == 1)
        return (is_double(code) ? f->glyph.full_w : f->glyph.half_w) * f->glyph.mag;
    if (!is_double(code) && code >= f->first && code <= f->last)
        return f->widths[code - f->first];
    /* a character the font lacks: a box of half or full width */
    return is_double(code) ? f->height : f->height / 2;
}

/* The box drawn for a character without a glyph. */
static void draw_replacement(pkit_ctx_t* c, int x, int y, int w, int h)
{
    /* The frame lies one pixel inside the cell, so a cell under 3 pixels has no room for it. */
    if (w < 3 || h < 3)
        return;
    int x0 = x + 1, y0 = y + 1, x1 = x + w - 2, y1 = y + h - 2;
    pkit__hline(c, y0, x0, x1, c->pub.color);
    pkit__hline(c, y1, x0, x1, c->pub.color);
    pkit__fill(c, x0, y0, x0, y1, c->pub.color);
    pkit__fill(c, x1, y0, x1, y1, c->pub.color);
}

/* Draws one character with its top-left at screen x, y; returns its width. */
static int draw_char(pkit_ctx_t* c, int x, int y, uint16_t code)
{
    const pkit_font_t* f = c->pub.font;
    int w = pkit__char_width(f, code);
    if (w <= 0)
        return 0;
    int trans = c->pub.text_mode == PKIT_TM_TRANS;
    /* The background of the whole cell is filled here, so the glyphs below are drawn transparent
       in both text modes. */
    if (!trans)
        pkit__fill(c, x, y, x + w - 1, y + f->height - 1, c->pub.bk_color);
    if (f->kind == 1) {
        const pkit_glyph_font_desc_t* g = &f->glyph;
        int cell_w = is_double(code) ? g->full_w : g->half_w;
        /* Rows are padded to whole bytes: a cell 12 wide takes 2 bytes a row. A glyph that would
           not fit GLYPH_MAX is not asked for, and the box is drawn instead. */
        int bpr = (cell_w + 7) / 8;
        int size = bpr * g->h;
        const char* file = is_double(code) ? g->hz_file : g->asc_file;
        if (size <= GLYPH_MAX && pk.glyph && file && pk.glyph(file, code, s_glyph, size))
            pkit__mono(
                c, x, y, cell_w, g->h, bpr, s_glyph, g->mag, c->pub.color, c->pub.bk_color, 1);
        else
            draw_replacement(c, x, y, w, f->height);
        return w;
    }
    if (!is_double(code) && code >= f->first && code <= f->last) {
        const uint8_t* bits = f->bits + (size_t)(code - f->first) * f->bytes_per_row * f->height;
        pkit__mono(
            c, x, y, w, f->height, f->bytes_per_row, bits, 1, c->pub.color, c->pub.bk_color, 1);
    } else {
        draw_replacement(c, x, y, w, f->height);
    }
    return w;
}

static int line_width(const pkit_font_t* f, const char* s, int len)
{
    int w = 0;
    for (int i = 0; i < len;) {
        uint16_t code;
        int n = pkit__next_char(s + i, &code);
        if (!n)
            break;
        w += pkit__char_width(f, code);
        i += n;
    }
    return w;
}

int pkit_text_width(const char* s)
{
    if (!s)
        return 0;
    int len = (int)strcspn(s, "\n");
    return line_width(pkit__ctx()->pub.font, s, len);
}

/* Returns bytes, in whole characters and not past a newline. A character that brings the sum up to
   width is left out: with 8 pixel characters, width 24 gives 2. */
int pkit_text_fit(const char* s, int width)
{
    if (!s)
        return 0;
    const pkit_font_t* f = pkit__ctx()->pub.font;
    int n = 0, w = 0;
    for (;;) {
        uint16_t code;
        int k = s[n] == '\n' ? 0 : pkit__next_char(s + n, &code);
        if (!k)
            break;
        w += pkit__char_width(f, code);
        if (w >= width)
            break;
        n += k;
    }
    return n;
}

/* Draws len bytes at window x, y; returns the x after the last character. */
static int draw_run(pkit_ctx_t* c, const char* s, int len, int x, int y)
{
    /* Even when nothing is visible the width is added, so the text cursor ends where drawn text
       would have left it. */
    if (!pkit__prepare(c))
        return x + line_width(c->pub.font, s, len);
    for (int i = 0; i < len;) {
        uint16_t code;
        int n = pkit__next_char(s + i, &code);
        if (!n)
            break;
        x += draw_char(c, c->org_x + x, c->org_y + y, code);
        i += n;
    }
    return x;
}

void pkit_disp_string(const char* s)
{
    if (!s)
        return;
    pkit_lock();
    pkit_ctx_t* c = pkit__ctx();
    const char* p = s;
    for (;;) {
        int len = (int)strcspn(p, "\n");
        c->pub.text_x = (int16_t)draw_run(c, p, len, c->pub.text_x, c->pub.text_y);
        if (p[len] != '\n')
            break;
        c->pub.text_x = c->pub.text_x0;
        c->pub.text_y = (int16_t)(c->pub.text_y + c->pub.font->height);
        p += len + 1;
    }
    pkit_unlock();
}

void pkit_disp_string_at(const char* s, int x, int y)
{
    pkit_lock();
    pkit_goto_xy(x, y);
    pkit_disp_string(s);
    pkit_unlock();
}

/* Lines of a text: either split at '\n', or also wrapped at the width. */
typedef struct
{
    const char* start;
    int len;
} line_t;

/* A wrap_w of 0 splits at newlines alone. Lines beyond max are dropped, and a final newline yields
   one more, empty line, which counts in the text's height. */
static int split_lines(const pkit_font_t* f, const char* s, int wrap_w, line_t* out, int max)
{
    int n = 0;
    const char* p = s;
    while (n < max) {
        int len = (int)strcspn(p, "\n");
        if (wrap_w > 0) {
            /* take as many characters as fit, breaking after a space when one fits */
            int i = 0, w = 0, last_space = -1;
            while (i < len) {
                uint16_t code;
                int k = pkit__next_char(p + i, &code);
                int cw = pkit__char_width(f, code);
                /* At least one character is taken even when it is wider than wrap_w; otherwise i
                   would stay 0 and the loop would add empty lines until max. */
                if (w + cw > wrap_w && i > 0)
                    break;
                w += cw;
                if (code == ' ')
                    last_space = i + k;
                i += k;
            }
            /* Falls back to just after the last space. With 8 pixel characters and a width of 64,
               "hello world" first takes "hello wo", is cut to "hello " and goes on with "world". */
            if (i < len && last_space > 0)
                i = last_space;
            out[n].start = p;
            out[n].len = i;
            ++n;
            p += i;
            if (i < len)
                continue;
            if (p[0] != '\n')
                break;
            ++p;
            continue;
        }
        out[n].start = p;
        out[n].len = len;
        ++n;
        if (p[len] != '\n')
            break;
        p += len + 1;
    }
    return n;
}

static void string_in_rect(const char* s, const pkit_rect_t* r, int align, int wrap)
{
    if (!s || !r)
        return;
    pkit_lock();
    pkit_ctx_t* c = pkit__ctx();
    const pkit_font_t* f = c->pub.font;
    line_t lines[64];
    int n = split_lines(f, s, wrap ? r->x1 - r->x0 + 1 : 0, lines, 64);
    int total = n * f->height;
    int y;
    switch (align & PKIT_TA_VERTICAL) {
    case PKIT_TA_VCENTER:
        /* Two lines of 16 in 40 rows start 4 rows down. Text taller than the rectangle gets a
           negative offset and loses about as much at the top as at the bottom to the clip. */
        y = r->y0 + (r->y1 - r->y0 + 1 - total) / 2;
        break;
    case PKIT_TA_BOTTOM:
        y = r->y1 + 1 - total;
        break;
    default:
        y = r->y0;
    }
    pkit_context_t saved = c->pub;
    pkit_rect_t clip = *r;
    /* Text is limited to the part of r inside the caller's clip. If the two do not meet there is
       nothing to draw, and the context has not been changed yet. */
    if (saved.has_clip && !pkit__rect_intersect(&clip, &clip, &saved.clip)) {
        pkit_unlock();
        return;
    }
    c->pub.clip = clip;
    c->pub.has_clip = 1;
    for (int i = 0; i < n; ++i, y += f->height) {
        int w = line_width(f, lines[i].start, lines[i].len);
        int x;
        switch (align & PKIT_TA_HORIZONTAL) {
        case PKIT_TA_RIGHT:
            x = r->x1 + 1 - w;
            break;
        case PKIT_TA_HCENTER:
            x = r->x0 + (r->x1 - r->x0 + 1 - w) / 2;
            break;
        default:
            x = r->x0;
        }
        draw_run(c, lines[i].start, lines[i].len, x, y);
    }
    /* Putting back the clip is enough: draw_run gets its own x and y, so the text cursor has not
       moved. */
    c->pub.clip = saved.clip;
    c->pub.has_clip = saved.has_clip;
    pkit_unlock();
}

void pkit_disp_string_in_rect(const char* s, const pkit_rect_t* r, int align)
{
    string_in_rect(s, r, align, 0);
}

void pkit_disp_string_in_rect_wrap(const char* s, const pkit_rect_t* r, int align)
{
    string_in_rect(s, r, align, 1);
}
