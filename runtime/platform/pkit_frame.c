/* Frame window: an optional title bar with a close button over a client
 * window that holds the content. */
#include "pkit_private.h"

#include <stdlib.h>
#include <string.h>

typedef struct
{
    char* title;
    const pkit_font_t* font;
    int title_h;
    int align;
    int title_visible;
    pkit_hwin_t client;
    pkit_hwin_t close_btn;
    pkit_color_t client_color;
    pkit_callback_t client_cb;
} frame_t;

#define TITLE_BAR_COLOR 0x8B4513u /* 0xBBGGRR: a dark blue */
#define TITLE_TEXT_COLOR 0xFFFFFFu
#define CLOSE_ID 0x7FF0

static void layout(pkit_hwin_t h, frame_t* f)
{
    int w = pkit_window_width(h), ht = pkit_window_height(h);
    int top = f->title_visible ? f->title_h : 0;
    if (top > ht)
        top = ht;
    /* the client fills what the title leaves */
    pkit__place(f->client, 0, top, w, ht - top);
    if (f->close_btn) {
        int s = f->title_h - 4;
        if (s < 8)
            s = 8;
        pkit__place(f->close_btn, w - s - 2, (f->title_h - s) / 2, s, s);
        if (f->title_visible)
            pkit_show(f->close_btn);
        else
            pkit_hide(f->close_btn);
    }
    pkit_invalidate_descendants(h);
}

static void frame_ctor(pkit_hwin_t h, void* self)
{
    (void)h;
    frame_t* f = self;
    f->font = &pkit_font_ascii16;
    f->title_h = f->font->height + 4;
    f->align = PKIT_TA_LEFT | PKIT_TA_VCENTER;
    f->title_visible = 1;
    f->client_color = PKIT_INVALID_COLOR;
}

static void frame_dtor(void* self)
{
    frame_t* f = self;
    free(f->title);
}

static void client_proc(pkit_msg_t* m)
{
    pkit_hwin_t frame = pkit_get_parent(m->win);
    frame_t* f = pkit__widget(frame, &pkit_frame_class);
    if (f && f->client_cb) {
        f->client_cb(m);
        return;
    }
    if (m->id == PKIT_MSG_PAINT && f && f->client_color <= 0xFFFFFF) {
        pkit_set_bk_color(f->client_color);
        pkit_clear();
        return;
    }
    pkit_default_proc(m);
}

static void frame_proc(pkit_msg_t* m)
{
    frame_t* f = pkit__widget(m->win, &pkit_frame_class);
    if (!f) {
        pkit_default_proc(m);
        return;
    }
    switch (m->id) {
    case PKIT_MSG_PAINT:
        if (f->title_visible) {
            int w = pkit_window_width(m->win);
            pkit_set_color(TITLE_BAR_COLOR);
            pkit_fill_rect(0, 0, w - 1, f->title_h - 1);
            pkit_set_color(TITLE_TEXT_COLOR);
            pkit_set_text_mode(PKIT_TM_TRANS);
            pkit_set_font(f->font);
            int right = f->close_btn ? w - f->title_h : w - 1;
            pkit_rect_t r = { 3, 0, (int16_t)(right - 3), (int16_t)(f->title_h - 1) };
            pkit_disp_string_in_rect(f->title ? f->title : "", &r, f->align);
        }
        break;
    case PKIT_MSG_NOTIFY_PARENT:
        if (m->src == f->close_btn && m->data.v == PKIT_NOTE_RELEASED)
            pkit_delete_window(m->win);
        break;
    default:
        pkit_default_proc(m);
    }
}

const pkit_class_t pkit_frame_class
    = { "frame", sizeof(frame_t), frame_ctor, frame_dtor, frame_proc };

pkit_hwin_t pkit_frame_create(int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags,
    int id, const char* title, pkit_callback_t client_cb)
{
    pkit_lock();
    pkit_hwin_t fh
        = pkit__widget_create(&pkit_frame_class, x, y, w, h, parent, flags & ~PKIT_CF_SHOW, id, 0);
    frame_t* f = pkit__widget(fh, &pkit_frame_class);
    if (f) {
        f->title = strdup(title ? title : "");
        f->client_cb = client_cb;
        f->client = pkit_create_window(
            0, f->title_h, w, h - f->title_h, fh, PKIT_CF_SHOW, client_proc, 0);
        layout(fh, f);
        if (f->client_cb) {
            pkit_msg_t m = { 0 };
            m.id = PKIT_MSG_CREATE;
            pkit_send_message(f->client, &m);
        }
        if (flags & PKIT_CF_SHOW)
            pkit_show(fh);
    }
    pkit_unlock();
    return fh;
}

pkit_hwin_t pkit_frame_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb)
{
    return pkit_frame_create(x0 + info->x, y0 + info->y, info->w, info->h, parent, info->flags,
        info->id, info->text, cb);
}

pkit_hwin_t pkit_frame_client(pkit_hwin_t frame)
{
    pkit_lock();
    frame_t* f = pkit__widget(frame, &pkit_frame_class);
    pkit_hwin_t c = f ? f->client : 0;
    pkit_unlock();
    return c;
}

pkit_hwin_t pkit_frame_of(pkit_hwin_t client)
{
    pkit_lock();
    pkit_hwin_t p = pkit_get_parent(client);
    frame_t* f = pkit__widget(p, &pkit_frame_class);
    pkit_hwin_t r = (f && f->client == client) ? p : 0;
    pkit_unlock();
    return r;
}

#define WITH_FRAME(h, body)                                                                        \
    do {                                                                                           \
        pkit_lock();                                                                               \
        frame_t* f = pkit__widget(h, &pkit_frame_class);                                           \
        if (f) {                                                                                   \
            body                                                                                   \
        }                                                                                          \
        pkit_unlock();                                                                             \
    } while (0)

void pkit_frame_set_title(pkit_hwin_t frame, const char* title)
{
    WITH_FRAME(frame, {
        free(f->title);
        f->title = strdup(title ? title : "");
        pkit_invalidate(frame);
    });
}

void pkit_frame_set_title_font(pkit_hwin_t frame, const pkit_font_t* font)
{
    WITH_FRAME(frame, {
        if (font)
            f->font = font;
        pkit_invalidate(frame);
    });
}

void pkit_frame_set_title_height(pkit_hwin_t frame, int h)
{
    WITH_FRAME(frame, {
        f->title_h = h < 0 ? 0 : h;
        layout(frame, f);
    });
}

void pkit_frame_set_title_align(pkit_hwin_t frame, int align)
{
    WITH_FRAME(frame, {
        f->align = align;
        pkit_invalidate(frame);
    });
}

void pkit_frame_set_title_visible(pkit_hwin_t frame, int visible)
{
    WITH_FRAME(frame, {
        f->title_visible = visible != 0;
        layout(frame, f);
    });
}

void pkit_frame_add_close_button(pkit_hwin_t frame)
{
    WITH_FRAME(frame, {
        if (!f->close_btn) {
            int s = f->title_h - 4 < 8 ? 8 : f->title_h - 4;
            f->close_btn = pkit_button_create(0, 0, s, s, frame, 0, CLOSE_ID, "X");
            pkit_button_set_focusable(f->close_btn, 0);
            layout(frame, f);
        }
    });
}

void pkit_frame_set_client_color(pkit_hwin_t frame, pkit_color_t c)
{
    WITH_FRAME(frame, {
        f->client_color = c;
        pkit_invalidate(f->client);
    });
}
