/* Button: a caption or a picture per state; notifies its parent of clicks. */
#include "pkit_private.h"

#include <stdlib.h>
#include <string.h>

/* Per-button state, held in the window's widget block. The arrays are indexed by
   PKIT_BUTTON_UNPRESSED, PRESSED and DISABLED. text is a heap copy that the button owns and may be
   NULL; font and the bitmaps are borrowed, so they must stay valid as long as the button can
   paint. */
typedef struct
{
    char* text;
    pkit_color_t bk[3], fg[3];
    const pkit_font_t* font;
    const pkit_bitmap_t* bitmap[3];
    int pressed;
} button_t;

#define DISABLED_SHADE 0x808080u

/* Expects a context that pkit__prepare has just accepted, because it uses the origin and limits
   stored there. The dark edges are drawn last and so own the top right and bottom left corners;
   sunken swaps the two greys, so the same order serves both looks. */
void pkit__draw_3d_frame(pkit_ctx_t* c, int x0, int y0, int x1, int y1, int sunken)
{
    pkit_color_t light = sunken ? 0x606060 : 0xF0F0F0;
    pkit_color_t dark = sunken ? 0xF0F0F0 : 0x606060;
    int ox = c->org_x, oy = c->org_y;
    pkit__fill(c, ox + x0, oy + y0, ox + x1, oy + y0, light);
    pkit__fill(c, ox + x0, oy + y0, ox + x0, oy + y1, light);
    pkit__fill(c, ox + x0, oy + y1, ox + x1, oy + y1, dark);
    pkit__fill(c, ox + x1, oy + y0, ox + x1, oy + y1, dark);
}

void pkit_draw_disabled_shade(int x0, int y0, int x1, int y1)
{
    pkit_lock();
    pkit_ctx_t* c = pkit__ctx();
    if (pkit__prepare(c))
        pkit__shade(c, c->org_x + x0, c->org_y + y0, c->org_x + x1, c->org_y + y1, DISABLED_SHADE);
    pkit_unlock();
}

/* Sets only the fields whose default is not zero. text, bitmap and pressed are left alone although
   paint() reads them, so the block must arrive zeroed. */
static void button_ctor(pkit_hwin_t h, void* self)
{
    (void)h;
    button_t* b = self;
    b->bk[0] = 0xD0D0D0;
    b->bk[1] = 0xA0A0A0;
    b->bk[2] = 0xC0C0C0;
    b->fg[0] = b->fg[1] = 0x000000;
    b->fg[2] = 0x808080;
    b->font = &pkit_font_ascii16;
}

static void button_dtor(void* self)
{
    free(((button_t*)self)->text);
}

static void paint(pkit_hwin_t h, button_t* b)
{
    /* Disabled wins over pressed, so a button disabled while held shows its disabled look. */
    int enabled = !(pkit__win(h)->flags & PKIT_WF_DISABLED);
    int state = !enabled ? PKIT_BUTTON_DISABLED
        : b->pressed     ? PKIT_BUTTON_PRESSED
                         : PKIT_BUTTON_UNPRESSED;
    int w = pkit_window_width(h), ht = pkit_window_height(h);
    /* A state without its own picture borrows the unpressed one. Only when that is missing too
       does the button fall back to colours and a 3D edge. */
    const pkit_bitmap_t* bm = b->bitmap[state] ? b->bitmap[state] : b->bitmap[0];
    pkit_ctx_t* c = pkit__ctx();
    if (bm) {
        pkit_draw_bitmap(bm, 0, 0);
        if (state == PKIT_BUTTON_DISABLED)
            pkit_draw_disabled_shade(0, 0, w - 1, ht - 1);
    } else {
        pkit_set_color(b->bk[state]);
        pkit_fill_rect(0, 0, w - 1, ht - 1);
        if (pkit__prepare(c))
            pkit__draw_3d_frame(c, 0, 0, w - 1, ht - 1, state == PKIT_BUTTON_PRESSED);
    }
    if (b->text && b->text[0]) {
        pkit_set_color(b->fg[state]);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_set_font(b->font);
        /* A pressed caption moves one pixel right and down: with w = 80 its box covers x 1 to 78
           when released and 2 to 79 when pressed. */
        int d = state == PKIT_BUTTON_PRESSED ? 1 : 0;
        pkit_rect_t r
            = { (int16_t)(1 + d), (int16_t)(1 + d), (int16_t)(w - 2 + d), (int16_t)(ht - 2 + d) };
        pkit_disp_string_in_rect(b->text, &r, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
    }
}

static void button_proc(pkit_msg_t* m)
{
    button_t* b = pkit__widget(m->win, &pkit_button_class);
    if (!b) {
        pkit_default_proc(m);
        return;
    }
    switch (m->id) {
    case PKIT_MSG_PAINT:
        paint(m->win, b);
        break;
    case PKIT_MSG_TOUCH: {
        if (!pkit_is_enabled(m->win))
            break;
        const pkit_pointer_t* p = m->data.p;
        if (p && p->pressed) {
            /* A held pointer sends repeated touches; testing pressed makes focus and
               PKIT_NOTE_CLICKED happen once, at the press and not at the release. The parent is
               told last, when the state is already up to date, and b is not used after that call. */
            if (!b->pressed) {
                b->pressed = 1;
                pkit_invalidate(m->win);
                pkit_set_focus(m->win);
                pkit_notify_parent(m->win, PKIT_NOTE_CLICKED);
            }
        } else if (b->pressed) {
            b->pressed = 0;
            pkit_invalidate(m->win);
            /* A touch message without pointer data means that the pointer slid off the window,
               which the parent can tell from a lift inside it. */
            pkit_notify_parent(m->win, p ? PKIT_NOTE_RELEASED : PKIT_NOTE_MOVED_OUT);
        }
        break;
    }
    default:
        pkit_default_proc(m);
    }
}

const pkit_class_t pkit_button_class
    = { "button", sizeof(button_t), button_ctor, button_dtor, button_proc };

pkit_hwin_t pkit_button_create(
    int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id, const char* text)
{
    /* The window is created hidden and shown only once its caption is in place. */
    pkit_lock();
    pkit_hwin_t bh
        = pkit__widget_create(&pkit_button_class, x, y, w, h, parent, flags & ~PKIT_CF_SHOW, id, 0);
    button_t* b = pkit__widget(bh, &pkit_button_class);
    if (b) {
        b->text = strdup(text ? text : "");
        if (flags & PKIT_CF_SHOW)
            pkit_show(bh);
    }
    pkit_unlock();
    return bh;
}

pkit_hwin_t pkit_button_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb)
{
    pkit_hwin_t h = pkit_button_create(
        x0 + info->x, y0 + info->y, info->w, info->h, parent, info->flags, info->id, info->text);
    if (cb)
        pkit_set_callback(h, cb);
    return h;
}

/* Runs body with b bound to the button, then invalidates it, even if body rejected its arguments.
   A handle that is no button is ignored. The body must not return, which would leave the lock
   held, nor contain a comma outside parentheses, which would split the macro argument. */
#define WITH_BUTTON(h, body)                                                                       \
    do {                                                                                           \
        pkit_lock();                                                                               \
        button_t* b = pkit__widget(h, &pkit_button_class);                                         \
        if (b) {                                                                                   \
            body pkit_invalidate(h);                                                               \
        }                                                                                          \
        pkit_unlock();                                                                             \
    } while (0)

static int state_ok(int s)
{
    return s >= 0 && s < 3;
}

void pkit_button_set_text(pkit_hwin_t h, const char* text)
{
    WITH_BUTTON(h, {
        free(b->text);
        b->text = strdup(text ? text : "");
    });
}

void pkit_button_set_bk_color(pkit_hwin_t h, int state, pkit_color_t c)
{
    WITH_BUTTON(h, {
        if (state_ok(state))
            b->bk[state] = c;
    });
}

void pkit_button_set_text_color(pkit_hwin_t h, int state, pkit_color_t c)
{
    WITH_BUTTON(h, {
        if (state_ok(state))
            b->fg[state] = c;
    });
}

void pkit_button_set_font(pkit_hwin_t h, const pkit_font_t* f)
{
    WITH_BUTTON(h, {
        if (f)
            b->font = f;
    });
}

/* Keeps the pointer only. NULL removes the state's picture and brings back the fallback in
   paint(). */
void pkit_button_set_bitmap(pkit_hwin_t h, int state, const pkit_bitmap_t* bm)
{
    /* the picture may have changed behind the same descriptor: always repaint */
    WITH_BUTTON(h, {
        if (state_ok(state))
            b->bitmap[state] = bm;
    });
}

void pkit_button_set_focusable(pkit_hwin_t h, int on)
{
    pkit_lock();
    /* Works on the window flag, not on button_t, so it accepts any window and needs no repaint. */
    pkit_window_t* w = pkit__win(h);
    if (w) {
        if (on)
            w->flags &= ~PKIT_WF_NOFOCUS;
        else
            w->flags |= PKIT_WF_NOFOCUS;
    }
    pkit_unlock();
}

int pkit_button_is_pressed(pkit_hwin_t h)
{
    pkit_lock();
    button_t* b = pkit__widget(h, &pkit_button_class);
    int p = b && b->pressed;
    pkit_unlock();
    return p;
}
