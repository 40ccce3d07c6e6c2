/* Text widget: a static text, with an optional background. */
#include "pkit_private.h"

#include <stdlib.h>
#include <string.h>

/* Shows a string in a rectangle, over its own background or over the parent. A background colour
   above 0xFFFFFF means none: set_transparency then flags the window, which makes the window
   manager repaint the parent beneath and stop treating the widget as a cover. The setters change
   the record under the kit's lock and invalidate the window; text_proc does the drawing when the
   paint message comes. */
typedef struct
{
    char* text;
    const pkit_font_t* font;
    pkit_color_t fg, bk;
    int align;
} text_t;

static void set_transparency(pkit_hwin_t h, const text_t* t)
{
    pkit_window_t* w = pkit__win(h);
    if (!w)
        return;
    if (t->bk > 0xFFFFFF)
        w->flags |= PKIT_WF_TRANSPARENT;
    else
        w->flags &= ~PKIT_WF_TRANSPARENT;
    /* covers() reads this flag, so a change alters the visible regions of windows below; raising
       wm_gen marks cached regions as out of date. */
    ++pk.wm_gen;
}

static void text_ctor(pkit_hwin_t h, void* self)
{
    text_t* t = self;
    t->font = &pkit_font_ascii16;
    t->fg = 0x000000;
    t->bk = PKIT_INVALID_COLOR;
    /* The flag has to agree with bk from the start, whatever transparency the create flags asked
       for. */
    set_transparency(h, t);
}

static void text_dtor(void* self)
{
    free(((text_t*)self)->text);
}

static void text_proc(pkit_msg_t* m)
{
    text_t* t = pkit__widget(m->win, &pkit_text_class);
    /* The record is still missing when PKIT_MSG_CREATE arrives, so that case goes to the default
       handler too. */
    if (!t || m->id != PKIT_MSG_PAINT) {
        pkit_default_proc(m);
        return;
    }
    pkit_rect_t r;
    pkit_client_rect(m->win, &r);
    if (t->bk <= 0xFFFFFF) {
        pkit_set_bk_color(t->bk);
        pkit_clear();
    }
    pkit_set_color(t->fg);
    pkit_set_text_mode(PKIT_TM_TRANS);
    pkit_set_font(t->font);
    pkit_disp_string_in_rect(t->text ? t->text : "", &r, t->align);
}

const pkit_class_t pkit_text_class = { "text", sizeof(text_t), text_ctor, text_dtor, text_proc };

pkit_hwin_t pkit_text_create(int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id,
    const char* text, int align)
{
    pkit_lock();
    pkit_hwin_t th
        = pkit__widget_create(&pkit_text_class, x, y, w, h, parent, flags & ~PKIT_CF_SHOW, id, 0);
    text_t* t = pkit__widget(th, &pkit_text_class);
    if (t) {
        /* The widget owns this copy and text_dtor frees it. If strdup fails the text stays null,
           which readers treat as empty. */
        t->text = strdup(text ? text : "");
        t->align = align;
        if (flags & PKIT_CF_SHOW)
            pkit_show(th);
    }
    pkit_unlock();
    return th;
}

pkit_hwin_t pkit_text_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb)
{
    pkit_hwin_t h = pkit_text_create(x0 + info->x, y0 + info->y, info->w, info->h, parent,
        info->flags, info->id, info->text, info->para);
    if (cb)
        pkit_set_callback(h, cb);
    return h;
}

/* The body runs before pkit_invalidate, which matters for the background colour: the transparency
   flag is then up to date when invalidation decides whether the parent must be repainted too. */
#define WITH_TEXT(h, body)                                                                         \
    do {                                                                                           \
        pkit_lock();                                                                               \
        text_t* t = pkit__widget(h, &pkit_text_class);                                             \
        if (t) {                                                                                   \
            body pkit_invalidate(h);                                                               \
        }                                                                                          \
        pkit_unlock();                                                                             \
    } while (0)

void pkit_text_set_text(pkit_hwin_t h, const char* text)
{
    pkit_lock();
    text_t* t = pkit__widget(h, &pkit_text_class);
    /* the same text again repaints nothing: tables rewrite every cell often */
    if (t && strcmp(t->text ? t->text : "", text ? text : "") != 0) {
        free(t->text);
        t->text = strdup(text ? text : "");
        pkit_invalidate(h);
    }
    pkit_unlock();
}

/* Returns the bytes copied without the terminator: size 4 and "hello" give "hel" and 3. */
int pkit_text_get_text(pkit_hwin_t h, char* out, int size)
{
    pkit_lock();
    text_t* t = pkit__widget(h, &pkit_text_class);
    int n = 0;
    if (t && out && size > 0) {
        const char* s = t->text ? t->text : "";
        n = (int)strlen(s);
        if (n > size - 1)
            n = size - 1;
        memcpy(out, s, (size_t)n);
        out[n] = 0;
    }
    pkit_unlock();
    return n;
}

void pkit_text_set_font(pkit_hwin_t h, const pkit_font_t* f)
{
    WITH_TEXT(h, {
        if (f)
            t->font = f;
    });
}

void pkit_text_set_color(pkit_hwin_t h, pkit_color_t c)
{
    WITH_TEXT(h, { t->fg = c; });
}

void pkit_text_set_bk_color(pkit_hwin_t h, pkit_color_t c)
{
    WITH_TEXT(h, {
        t->bk = c;
        set_transparency(h, t);
    });
}
