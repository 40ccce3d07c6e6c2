/* Slider and scroll bar: a value in a range, set by touch. */
#include "pkit_private.h"

#include <stdlib.h>

/* Two widgets that turn a touch position into a number within a range and draw that number as a
   thumb. Messages arrive at slider_proc or scrollbar_proc, which fetch the record through
   pkit__widget, draw on a paint message, and on a touch store the new value before they tell the
   parent. The setters clamp the value into the current range under the kit's lock and invalidate
   the window, so the redraw comes later with a paint message; they send no notification. */
typedef struct
{
    int min, max, value;
    int pressed;
} slider_t;

#define THUMB_W 8

static void slider_ctor(pkit_hwin_t h, void* self)
{
    (void)h;
    slider_t* s = self;
    s->max = 100;
}

static int clampi(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

/* Left edge of the thumb in window pixels. With a width of 108 the thumb can travel 100, so value
   50 in 0 to 100 gives 50; an empty range gives 0 and avoids a division by zero. */
static int slider_x(pkit_hwin_t h, const slider_t* s)
{
    int w = pkit_window_width(h) - THUMB_W;
    int span = s->max - s->min;
    return span > 0 ? (int)((long)(s->value - s->min) * w / span) : 0;
}

static void slider_proc(pkit_msg_t* m)
{
    slider_t* s = pkit__widget(m->win, &pkit_slider_class);
    /* PKIT_MSG_CREATE is sent before pkit__widget_create has attached the record, so a missing
       record is normal here. */
    if (!s) {
        pkit_default_proc(m);
        return;
    }
    int w = pkit_window_width(m->win), h = pkit_window_height(m->win);
    switch (m->id) {
    case PKIT_MSG_PAINT: {
        pkit_set_bk_color(0xC0C0C0);
        pkit_clear();
        pkit_set_color(0x404040);
        pkit_fill_rect(THUMB_W / 2, h / 2 - 1, w - 1 - THUMB_W / 2, h / 2 + 1);
        int x = slider_x(m->win, s);
        pkit_set_color(s->pressed ? 0x909090 : 0xE0E0E0);
        pkit_fill_rect(x, 1, x + THUMB_W - 1, h - 2);
        pkit_ctx_t* c = pkit__ctx();
        if (pkit__prepare(c))
            pkit__draw_3d_frame(c, x, 1, x + THUMB_W - 1, h - 2, 0);
        break;
    }
    case PKIT_MSG_TOUCH: {
        const pkit_pointer_t* p = m->data.p;
        if (p && p->pressed) {
            int span = w - THUMB_W;
            /* Reverses slider_x for a finger held at the thumb's middle: width 108 and x 54 give
               (54 - 4) * 100 / 100 = 50. Positions at the very ends fall outside the range until
               clampi pulls them back. */
            int v = span > 0 ? s->min + (int)((long)(p->x - THUMB_W / 2) * (s->max - s->min) / span)
                             : s->min;
            v = clampi(v, s->min, s->max);
            /* CLICKED goes out once per press, before a VALUE_CHANGED from the same touch. A
               finger that slides off and comes back counts as a new press, because leaving clears
               pressed. */
            if (!s->pressed) {
                s->pressed = 1;
                pkit_notify_parent(m->win, PKIT_NOTE_CLICKED);
            }
            if (v != s->value) {
                s->value = v;
                pkit_notify_parent(m->win, PKIT_NOTE_VALUE_CHANGED);
            }
        } else if (s->pressed) {
            s->pressed = 0;
            /* handle_pointer sends a null pointer while the finger is outside the window, and that
               ends the press as MOVED_OUT; a later lift then finds pressed at 0 and reports
               nothing. */
            pkit_notify_parent(m->win, p ? PKIT_NOTE_RELEASED : PKIT_NOTE_MOVED_OUT);
        }
        pkit_invalidate(m->win);
        break;
    }
    default:
        pkit_default_proc(m);
    }
}

const pkit_class_t pkit_slider_class
    = { "slider", sizeof(slider_t), slider_ctor, NULL, slider_proc };

pkit_hwin_t pkit_slider_create(
    int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id)
{
    return pkit__widget_create(&pkit_slider_class, x, y, w, h, parent, flags, id, 0);
}

pkit_hwin_t pkit_slider_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb)
{
    pkit_hwin_t h = pkit_slider_create(
        x0 + info->x, y0 + info->y, info->w, info->h, parent, info->flags, info->id);
    /* cb takes the place of slider_proc, which from then on runs only when cb passes messages on
       to it. */
    if (cb)
        pkit_set_callback(h, cb);
    return h;
}

void pkit_slider_set_range(pkit_hwin_t h, int min, int max)
{
    pkit_lock();
    slider_t* s = pkit__widget(h, &pkit_slider_class);
    /* A reversed range is ignored as a whole. A value outside the new range moves to its nearer
       end: 80 becomes 50 for 0 to 50. */
    if (s && min <= max) {
        s->min = min;
        s->max = max;
        s->value = clampi(s->value, min, max);
        pkit_invalidate(h);
    }
    pkit_unlock();
}

void pkit_slider_set_value(pkit_hwin_t h, int v)
{
    pkit_lock();
    slider_t* s = pkit__widget(h, &pkit_slider_class);
    if (s) {
        s->value = clampi(v, s->min, s->max);
        pkit_invalidate(h);
    }
    pkit_unlock();
}

int pkit_slider_get_value(pkit_hwin_t h)
{
    pkit_lock();
    slider_t* s = pkit__widget(h, &pkit_slider_class);
    int v = s ? s->value : 0;
    pkit_unlock();
    return v;
}

/* ------------------------------------------------------------- scroll bar */

typedef struct
{
    int vertical;
    int items, page, value;
} scrollbar_t;

/* Largest value, where the last page just fits: 100 items and a page of 10 give 90. A list shorter
   than a page gives 0 and cannot scroll. */
static int sb_max(const scrollbar_t* s)
{
    int m = s->items - s->page;
    return m > 0 ? m : 0;
}

static void scrollbar_ctor(pkit_hwin_t h, void* self)
{
    (void)h;
    scrollbar_t* s = self;
    s->items = 100;
    s->page = 10;
}

static void scrollbar_proc(pkit_msg_t* m)
{
    scrollbar_t* s = pkit__widget(m->win, &pkit_scrollbar_class);
    if (!s) {
        pkit_default_proc(m);
        return;
    }
    int w = pkit_window_width(m->win), h = pkit_window_height(m->win);
    int len = s->vertical ? h : w, thick = s->vertical ? w : h;
    /* The arrows are square until they would take more than a third of the length: length 30 and
       thickness 20 give arrows of 10 and a track of 10. */
    int arrow = thick < len / 3 ? thick : len / 3;
    int track = len - 2 * arrow;
    switch (m->id) {
    case PKIT_MSG_PAINT: {
        pkit_set_bk_color(0xD8D8D8);
        pkit_clear();
        pkit_ctx_t* c = pkit__ctx();
        int thumb
            = s->items > 0 ? track * (s->page < s->items ? s->page : s->items) / s->items : track;
        if (thumb < 6)
            thumb = 6 < track ? 6 : track;
        /* With length 200 and thickness 20 the track is 160; 100 items, page 10 and value 45 give
           a 16 pixel thumb at 20 + 144 * 45 / 90 = 92. */
        int pos = arrow + (sb_max(s) ? (track - thumb) * s->value / sb_max(s) : 0);
        pkit_set_color(0xA0A0A0);
        if (s->vertical) {
            pkit_fill_rect(0, pos, w - 1, pos + thumb - 1);
            if (pkit__prepare(c)) {
                pkit__draw_3d_frame(c, 0, 0, w - 1, arrow - 1, 0);
                pkit__draw_3d_frame(c, 0, h - arrow, w - 1, h - 1, 0);
            }
        } else {
            pkit_fill_rect(pos, 0, pos + thumb - 1, h - 1);
            if (pkit__prepare(c)) {
                pkit__draw_3d_frame(c, 0, 0, arrow - 1, h - 1, 0);
                pkit__draw_3d_frame(c, w - arrow, 0, w - 1, h - 1, 0);
            }
        }
        break;
    }
    case PKIT_MSG_TOUCH: {
        const pkit_pointer_t* p = m->data.p;
        if (!p || !p->pressed)
            break;
        int at = s->vertical ? p->y : p->x;
        int v = s->value;
        if (at < arrow)
            --v;
        else if (at >= len - arrow)
            ++v;
        else if (track > 0)
            v = (at - arrow) * (sb_max(s) + 1) / track;
        /* The + 1 above lets the track's end reach the last value: track 160 from 20 and maximum
           90 turn position 179 into 159 * 91 / 160 = 90, where a factor of 90 would stop at 89.
           Arrow steps past either end are cut back here. */
        v = clampi(v, 0, sb_max(s));
        if (v != s->value) {
            s->value = v;
            pkit_invalidate(m->win);
            pkit_notify_parent(m->win, PKIT_NOTE_VALUE_CHANGED);
        }
        break;
    }
    default:
        pkit_default_proc(m);
    }
}

const pkit_class_t pkit_scrollbar_class
    = { "scrollbar", sizeof(scrollbar_t), scrollbar_ctor, NULL, scrollbar_proc };

pkit_hwin_t pkit_scrollbar_create(
    int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags, int id, int vertical)
{
    pkit_lock();
    pkit_hwin_t sh = pkit__widget_create(&pkit_scrollbar_class, x, y, w, h, parent, flags, id, 0);
    /* The direction is set after creation but under the same lock, and pkit_show merely marks the
       window for painting, so the first paint already sees it. */
    scrollbar_t* s = pkit__widget(sh, &pkit_scrollbar_class);
    if (s)
        s->vertical = vertical != 0;
    pkit_unlock();
    return sh;
}

pkit_hwin_t pkit_scrollbar_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb)
{
    pkit_hwin_t h = pkit_scrollbar_create(x0 + info->x, y0 + info->y, info->w, info->h, parent,
        info->flags, info->id, (info->para & PKIT_SCROLLBAR_VERTICAL) != 0);
    if (cb)
        pkit_set_callback(h, cb);
    return h;
}

/* The body runs before the clamp, so it may store a raw value, and the clamp works with the new
   items and page: value 90 with 50 items and a page of 10 becomes 40. */
#define WITH_SB(h, body)                                                                           \
    do {                                                                                           \
        pkit_lock();                                                                               \
        scrollbar_t* s = pkit__widget(h, &pkit_scrollbar_class);                                   \
        if (s) {                                                                                   \
            body s->value = clampi(s->value, 0, sb_max(s));                                        \
            pkit_invalidate(h);                                                                    \
        }                                                                                          \
        pkit_unlock();                                                                             \
    } while (0)

void pkit_scrollbar_set_num_items(pkit_hwin_t h, int n)
{
    WITH_SB(h, { s->items = n < 0 ? 0 : n; });
}
void pkit_scrollbar_set_page_size(pkit_hwin_t h, int n)
{
    WITH_SB(h, { s->page = n < 1 ? 1 : n; });
}
void pkit_scrollbar_set_value(pkit_hwin_t h, int v)
{
    WITH_SB(h, { s->value = v; });
}

int pkit_scrollbar_get_value(pkit_hwin_t h)
{
    pkit_lock();
    scrollbar_t* s = pkit__widget(h, &pkit_scrollbar_class);
    int v = s ? s->value : 0;
    pkit_unlock();
    return v;
}
