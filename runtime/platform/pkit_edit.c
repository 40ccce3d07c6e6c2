/* Edit: one line of text taken key by key, at most max_len bytes. */
#include "pkit_private.h"

#include <stdlib.h>
#include <string.h>

typedef struct
{
    char* text; /* max_len + 1 bytes */
    int max_len;
    int cursor;
    const pkit_font_t* font;
    pkit_color_t fg, bk;
    int align;
} edit_t;

static void edit_ctor(pkit_hwin_t h, void* self)
{
    (void)h;
    edit_t* e = self;
    e->font = &pkit_font_ascii16;
    e->fg = 0x000000;
    e->bk = 0xFFFFFF;
    e->align = PKIT_TA_LEFT | PKIT_TA_VCENTER;
}

static void edit_dtor(void* self)
{
    free(((edit_t*)self)->text);
}

/* Length in bytes of the character that ends at position pos. */
static int prev_char_len(const char* s, int pos)
{
    int i = 0, last = 0;
    while (i < pos) {
        uint16_t code;
        int n = pkit__next_char(s + i, &code);
        if (!n)
            break;
        last = n;
        i += n;
    }
    return last;
}

static void add_key(edit_t* e, int key)
{
    int len = (int)strlen(e->text);
    switch (key) {
    case PKIT_KEY_BACKSPACE: {
        int n = prev_char_len(e->text, e->cursor);
        if (n > 0) {
            memmove(e->text + e->cursor - n, e->text + e->cursor, (size_t)(len - e->cursor + 1));
            e->cursor -= n;
        }
        break;
    }
    case PKIT_KEY_DELETE: {
        uint16_t code;
        int n = pkit__next_char(e->text + e->cursor, &code);
        if (n > 0)
            memmove(
                e->text + e->cursor, e->text + e->cursor + n, (size_t)(len - e->cursor - n + 1));
        break;
    }
    case PKIT_KEY_LEFT:
        e->cursor -= prev_char_len(e->text, e->cursor);
        break;
    case PKIT_KEY_RIGHT: {
        uint16_t code;
        e->cursor += pkit__next_char(e->text + e->cursor, &code);
        break;
    }
    default:
        if (key >= 0x20 && key <= 0xFF && len < e->max_len) {
            memmove(e->text + e->cursor + 1, e->text + e->cursor, (size_t)(len - e->cursor + 1));
            e->text[e->cursor++] = (char)key;
        }
    }
}

static void edit_proc(pkit_msg_t* m)
{
    edit_t* e = pkit__widget(m->win, &pkit_edit_class);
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
        pkit_ctx_t* c = pkit__ctx();
        if (pkit__prepare(c))
            pkit__draw_3d_frame(c, r.x0, r.y0, r.x1, r.y1, 1);
        pkit_set_color(e->fg);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_set_font(e->font);
        pkit_rect_t in = { (int16_t)(r.x0 + 3), (int16_t)(r.y0 + 1), (int16_t)(r.x1 - 3),
            (int16_t)(r.y1 - 1) };
        pkit_disp_string_in_rect(e->text, &in, e->align);
        if (pkit_get_focus() == m->win && (e->align & PKIT_TA_HORIZONTAL) == PKIT_TA_LEFT) {
            char save = e->text[e->cursor];
            e->text[e->cursor] = 0;
            int x = in.x0 + pkit_text_width(e->text);
            e->text[e->cursor] = save;
            pkit_draw_vline(x, in.y0 + 1, in.y1 - 1);
        }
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
            pkit_invalidate(m->win);
            pkit_notify_parent(m->win, PKIT_NOTE_CLICKED);
        } else if (p) {
            pkit_notify_parent(m->win, PKIT_NOTE_RELEASED);
        }
        break;
    }
    default:
        pkit_default_proc(m);
    }
}

const pkit_class_t pkit_edit_class = { "edit", sizeof(edit_t), edit_ctor, edit_dtor, edit_proc };

pkit_hwin_t pkit_edit_create(
    int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id, int max_len)
{
    return pkit__create_text_widget(
        &pkit_edit_class, x, y, w, h, parent, flags, id, max_len > 0 ? max_len : 1);
}

pkit_hwin_t pkit_edit_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb)
{
    pkit_hwin_t h = pkit_edit_create(x0 + info->x, y0 + info->y, info->w, info->h, parent,
        info->flags, info->id, info->para > 0 ? info->para : 64);
    if (h && info->text)
        pkit_edit_set_text(h, info->text);
    if (cb)
        pkit_set_callback(h, cb);
    return h;
}

#define WITH_EDIT(h, body)                                                                         \
    do {                                                                                           \
        pkit_lock();                                                                               \
        edit_t* e = pkit__widget(h, &pkit_edit_class);                                             \
        if (e) {                                                                                   \
            body pkit_invalidate(h);                                                               \
        }                                                                                          \
        pkit_unlock();                                                                             \
    } while (0)

void pkit_edit_set_text(pkit_hwin_t h, const char* text)
{
    WITH_EDIT(h, { e->cursor = pkit__copy_whole_chars(e->text, text, e->max_len); });
}

int pkit_edit_get_text(pkit_hwin_t h, char* out, int size)
{
    pkit_lock();
    edit_t* e = pkit__widget(h, &pkit_edit_class);
    int n = e ? pkit__text_out(out, size, e->text) : 0;
    pkit_unlock();
    return n;
}

void pkit_edit_add_key(pkit_hwin_t h, int key)
{
    WITH_EDIT(h, { add_key(e, key); });
}

void pkit_edit_set_font(pkit_hwin_t h, const pkit_font_t* f)
{
    WITH_EDIT(h, {
        if (f)
            e->font = f;
    });
}

void pkit_edit_set_text_color(pkit_hwin_t h, pkit_color_t c)
{
    WITH_EDIT(h, { e->fg = c; });
}
void pkit_edit_set_bk_color(pkit_hwin_t h, pkit_color_t c)
{
    WITH_EDIT(h, { e->bk = c; });
}
void pkit_edit_set_text_align(pkit_hwin_t h, int align)
{
    WITH_EDIT(h, { e->align = align; });
}
