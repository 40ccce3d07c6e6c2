/* Multi-line edit: text that wraps at the width, taken key by key; with
 * automatic scrolling the last line stays in view. */
#include "pkit_private.h"

#include <stdlib.h>
#include <string.h>

typedef struct
{
    char* text; /* max_len + 1 bytes */
    int max_len;
    int auto_scroll;
    const pkit_font_t* font;
    pkit_color_t fg, bk;
} multiedit_t;

static void me_ctor(pkit_hwin_t h, void* self)
{
    (void)h;
    multiedit_t* e = self;
    e->font = &pkit_font_ascii16;
    e->fg = 0x000000;
    e->bk = 0xFFFFFF;
}

static void me_dtor(void* self)
{
    free(((multiedit_t*)self)->text);
}

static void add_key(multiedit_t* e, int key)
{
    int len = (int)strlen(e->text);
    if (key == PKIT_KEY_BACKSPACE) {
        /* remove the last character, two bytes for a GB2312 one */
        int i = 0, last = 0;
        while (i < len) {
            uint16_t code;
            int n = pkit__next_char(e->text + i, &code);
            last = n;
            i += n;
        }
        e->text[len - last] = 0;
        return;
    }
    if (key == PKIT_KEY_ENTER)
        key = '\n';
    if ((key == '\n' || (key >= 0x20 && key <= 0xFF)) && len < e->max_len) {
        e->text[len] = (char)key;
        e->text[len + 1] = 0;
    }
}

/* Number of wrapped lines of the text at width w. */
static int count_lines(const multiedit_t* e, int w)
{
    int lines = 1, x = 0;
    for (const char* p = e->text; *p;) {
        uint16_t code;
        int n = pkit__next_char(p, &code);
        if (code == '\n') {
            ++lines;
            x = 0;
        } else {
            int cw = pkit__char_width(e->font, code);
            if (x + cw > w && x > 0) {
                ++lines;
                x = 0;
            }
            x += cw;
        }
        p += n;
    }
    return lines;
}

static void me_proc(pkit_msg_t* m)
{
    multiedit_t* e = pkit__widget(m->win, &pkit_multiedit_class);
    if (!e) {
        pkit_default_proc(m);
        return;
    }
    switch (m->id) {
    case PKIT_MSG_PAINT: {
        pkit_rect_t r;
        pkit_client_rect(m->win, &r);
        pkit_set_bk_color(e->bk);
        pkit_clear();
        pkit_set_color(e->fg);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_set_font(e->font);
        pkit_rect_t in = { (int16_t)(r.x0 + 2), (int16_t)(r.y0 + 2), (int16_t)(r.x1 - 2),
            (int16_t)(r.y1 - 2) };
        int lines = count_lines(e, in.x1 - in.x0 + 1);
        int fit = (in.y1 - in.y0 + 1) / (e->font->height ? e->font->height : 1);
        if (e->auto_scroll && lines > fit)
            in.y0 = (int16_t)(in.y0 - (lines - fit) * e->font->height);
        pkit_rect_t clip = { (int16_t)(r.x0 + 2), (int16_t)(r.y0 + 2), (int16_t)(r.x1 - 2),
            (int16_t)(r.y1 - 2) };
        pkit_set_clip_rect(&clip);
        pkit_disp_string_in_rect_wrap(e->text, &in, PKIT_TA_LEFT | PKIT_TA_TOP);
        pkit_set_clip_rect(NULL);
        break;
    }
    case PKIT_MSG_KEY:
        add_key(e, ((const pkit_key_t*)m->data.p)->key);
        pkit_invalidate(m->win);
        pkit_notify_parent(m->win, PKIT_NOTE_VALUE_CHANGED);
        break;
    case PKIT_MSG_TOUCH: {
        const pkit_pointer_t* p = m->data.p;
        if (p && p->pressed) {
            pkit_set_focus(m->win);
            pkit_notify_parent(m->win, PKIT_NOTE_CLICKED);
        }
        break;
    }
    default:
        pkit_default_proc(m);
    }
}

const pkit_class_t pkit_multiedit_class
    = { "multiedit", sizeof(multiedit_t), me_ctor, me_dtor, me_proc };

pkit_hwin_t pkit_multiedit_create(
    int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id, int max_len)
{
    return pkit__create_text_widget(
        &pkit_multiedit_class, x, y, w, h, parent, flags, id, max_len > 0 ? max_len : 256);
}

pkit_hwin_t pkit_multiedit_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb)
{
    pkit_hwin_t h = pkit_multiedit_create(
        x0 + info->x, y0 + info->y, info->w, info->h, parent, info->flags, info->id, info->para);
    if (h && info->text)
        pkit_multiedit_set_text(h, info->text);
    if (cb)
        pkit_set_callback(h, cb);
    return h;
}

#define WITH_ME(h, body)                                                                           \
    do {                                                                                           \
        pkit_lock();                                                                               \
        multiedit_t* e = pkit__widget(h, &pkit_multiedit_class);                                   \
        if (e) {                                                                                   \
            body pkit_invalidate(h);                                                               \
        }                                                                                          \
        pkit_unlock();                                                                             \
    } while (0)

void pkit_multiedit_set_text(pkit_hwin_t h, const char* text)
{
    WITH_ME(h, { pkit__copy_whole_chars(e->text, text, e->max_len); });
}

int pkit_multiedit_get_text(pkit_hwin_t h, char* out, int size)
{
    pkit_lock();
    multiedit_t* e = pkit__widget(h, &pkit_multiedit_class);
    int n = e ? pkit__text_out(out, size, e->text) : 0;
    pkit_unlock();
    return n;
}

void pkit_multiedit_add_key(pkit_hwin_t h, int key)
{
    WITH_ME(h, { add_key(e, key); });
}
void pkit_multiedit_set_auto_scroll(pkit_hwin_t h, int on)
{
    WITH_ME(h, { e->auto_scroll = on != 0; });
}

void pkit_multiedit_set_font(pkit_hwin_t h, const pkit_font_t* f)
{
    WITH_ME(h, {
        if (f)
            e->font = f;
    });
}

void pkit_multiedit_set_colors(pkit_hwin_t h, pkit_color_t text, pkit_color_t bk)
{
    WITH_ME(h, {
        e->fg = text;
        e->bk = bk;
    });
}
