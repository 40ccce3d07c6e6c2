/* Drop-down list: shows the selected item; a touch opens the list of items
 * below it (or above it), a touch on an item selects it, closes the list and
 * notifies the parent with a selection change. */
#include "pkit_private.h"

#include <stdlib.h>
#include <string.h>

typedef struct
{
    /* Owned copies of the strings, freed one by one in dd_dtor; cap is the allocated length, count
       the used part. */
    char** items;
    int count, cap;
    /* May be 0 while there are no items, so it is checked against count before items is indexed. */
    int sel;
    const pkit_font_t* font;
    /* Indexed by the PKIT_DROPDOWN_CI_ constants. */
    pkit_color_t bk[3], fg[3];
    pkit_color_t frame_color, sel_bk;
    int sb_width;
    int auto_scroll;
    /* Height of the closed box and the open list together. */
    int open_h;
    uint32_t ex_flags;
    int align;
    /* The open list's window, or 0 while closed; it doubles as the open flag. */
    pkit_hwin_t list;
    int first; /* first item shown in the open list */
    int pressed_item;
    int held; /* a touch began on the closed box and is not lifted yet */
    const pkit_bitmap_t* face; /* the closed box's picture, or NULL: the kit's look */
    int face_button; /* width of the face's button, right of the text */
} dropdown_t;

/* The open list is a window of its own above everything, pointing back here. */
typedef struct
{
    pkit_hwin_t owner;
} list_t;

/* Row height shared by the list's size, its painting and its touch handling, which must agree. */
static int item_h(const dropdown_t* d)
{
    return d->font->height + 2;
}

/* Sets only the defaults that are not zero. Items, count, cap and list rely on self being zeroed
   beforehand. */
static void dd_ctor(pkit_hwin_t h, void* self)
{
    (void)h;
    dropdown_t* d = self;
    d->font = &pkit_font_ascii16;
    d->bk[0] = d->bk[1] = d->bk[2] = 0xFFFFFF;
    d->fg[0] = d->fg[1] = d->fg[2] = 0x000000;
    d->frame_color = 0x808080;
    d->sel_bk = 0xFFAA55;
    d->sb_width = 10;
    d->align = PKIT_TA_LEFT | PKIT_TA_VCENTER;
}

static void close_list(dropdown_t* d)
{
    if (d->list) {
        pkit_hwin_t l = d->list;
        /* Cleared before the deletion, so that messages reaching the list while it goes away no
           longer find a dropdown in owner_of and get the default handling. */
        d->list = 0;
        pkit_delete_window(l);
    }
}

static void dd_dtor(void* self)
{
    dropdown_t* d = self;
    /* The list is created with parent 0, not as a child of the box, so it has to be closed
       explicitly. */
    close_list(d);
    for (int i = 0; i < d->count; ++i)
        free(d->items[i]);
    free(d->items);
}

static int visible_rows(const dropdown_t* d)
{
    pkit_rect_t r;
    pkit_client_rect(d->list, &r);
    /* The two frame pixels vanish in the division: three rows of 18 make a height of 56, and 56 /
       18 is 3. At least 1 is returned, even for a tiny window. */
    int n = (r.y1 + 1) / item_h(d);
    return n > 0 ? n : 1;
}

static void list_proc(pkit_msg_t* m);

static void open_list(pkit_hwin_t h, dropdown_t* d)
{
    pkit_rect_t wr;
    pkit_window_rect(h, &wr);
    int closed_h = wr.y1 - wr.y0 + 1;
    /* whole rows only, as many as the open height leaves room for */
    int rows = (d->open_h - closed_h - 2) / item_h(d);
    /* With open_h 100, a box of 20 and rows of 18, 78 / 18 gives 4 rows and a list height of 74.
       Fewer items shrink the list; too little room still gives one row. */
    rows = rows < 1 ? 1 : rows > d->count ? d->count : rows;
    int lh = rows * item_h(d) + 2;
    int y = (d->ex_flags & PKIT_DROPDOWN_CF_UP) ? wr.y0 - lh : wr.y1 + 1;
    /* Created without PKIT_CF_SHOW: the owner and the scroll position must be set before the list
       can paint itself. */
    d->list = pkit_create_window(
        wr.x0, y, wr.x1 - wr.x0 + 1, lh, 0, PKIT_CF_STAYONTOP, list_proc, (int)sizeof(list_t));
    list_t* l = pkit_user_data(d->list, NULL);
    if (l)
        l->owner = h;
    /* Scrolls just far enough for the selected item to be the last row: item 6 with 4 rows gives
       first 3. visible_rows measures the list window, so this must follow its creation. */
    d->first = d->sel >= visible_rows(d) ? d->sel - visible_rows(d) + 1 : 0;
    d->pressed_item = -1;
    pkit_show(d->list);
}

/* Checks the link in both directions: the owner must still be a dropdown and must still name this
   window as its list. On NULL the owner output may be unset and must not be used. */
static dropdown_t* owner_of(pkit_hwin_t list, pkit_hwin_t* owner)
{
    list_t* l = pkit_user_data(list, NULL);
    if (!l)
        return NULL;
    *owner = l->owner;
    dropdown_t* d = pkit__widget(l->owner, &pkit_dropdown_class);
    return (d && d->list == list) ? d : NULL;
}

static void list_proc(pkit_msg_t* m)
{
    pkit_hwin_t owner;
    dropdown_t* d = owner_of(m->win, &owner);
    if (!d) {
        pkit_default_proc(m);
        return;
    }
    pkit_rect_t r;
    pkit_client_rect(m->win, &r);
    int rows = visible_rows(d);
    int scroll = d->count > rows;
    int text_right = scroll ? r.x1 - d->sb_width : r.x1;
    switch (m->id) {
    case PKIT_MSG_PAINT: {
        pkit_set_bk_color(d->bk[0]);
        pkit_clear();
        pkit_set_font(d->font);
        pkit_set_text_mode(PKIT_TM_TRANS);
        for (int i = 0; i < rows && d->first + i < d->count; ++i) {
            int it = d->first + i;
            int y0 = 1 + i * item_h(d);
            if (it == d->sel) {
                pkit_set_color(d->sel_bk);
                pkit_fill_rect(1, y0, text_right - 1, y0 + item_h(d) - 1);
            }
            pkit_set_color(
                it == d->sel ? d->fg[PKIT_DROPDOWN_CI_SEL] : d->fg[PKIT_DROPDOWN_CI_UNSEL]);
            pkit_rect_t tr
                = { 3, (int16_t)y0, (int16_t)(text_right - 2), (int16_t)(y0 + item_h(d) - 1) };
            pkit_disp_string_in_rect(d->items[it], &tr, d->align);
        }
        if (scroll && d->auto_scroll) {
            /* the scroll bar: upper half scrolls up, lower half down */
            pkit_set_color(0xD8D8D8);
            pkit_fill_rect(text_right + 1, 0, r.x1, r.y1);
            /* The thumb's share of the height is the visible share of the items. With height 74, 4
               rows and 10 items it is 29 high; at first 6 pos is 45, so it ends at 73, the bottom.
               The divisor is above zero because scroll means count exceeds rows. */
            int thumb = (r.y1 + 1) * rows / d->count;
            int pos = (r.y1 + 1 - thumb) * d->first / (d->count - rows);
            pkit_set_color(0xA0A0A0);
            pkit_fill_rect(text_right + 2, pos, r.x1 - 1, pos + thumb - 1);
        }
        pkit_set_color(d->frame_color);
        pkit_draw_rect(0, 0, r.x1, r.y1);
        break;
    }
    case PKIT_MSG_TOUCH: {
        /* the item is taken where the press was; the release (which comes
         * without a position) selects it */
        const pkit_pointer_t* p = m->data.p;
        if (!p) {
            d->pressed_item = -1;
            break;
        }
        if (p->pressed) {
            d->pressed_item = -1;
            /* Each pressed message on the bar moves the list by one row, and the clamps stop it at
               the first item and at the last full page. */
            if (scroll && d->auto_scroll && p->x > text_right) {
                int up = p->y < (r.y1 + 1) / 2;
                d->first += up ? -1 : 1;
                if (d->first < 0)
                    d->first = 0;
                if (d->first > d->count - rows)
                    d->first = d->count - rows;
                pkit_invalidate(m->win);
            } else if (p->y >= 1) {
                /* The inverse of the row positions used for painting: with rows of 18 and first 3,
                   y 40 gives 39 / 18 = 2, so item 5. */
                int it = d->first + (p->y - 1) / item_h(d);
                if (it >= 0 && it < d->count)
                    d->pressed_item = it;
            }
            break;
        }
        /* A press on the scroll bar or below the items chose nothing, so its release leaves the
           list open. */
        if (d->pressed_item < 0)
            break;
        d->sel = d->pressed_item;
        d->pressed_item = -1;
        /* This deletes the window m->win stands for, so only the owner's handle may be used
           afterwards. The selection is stored first, so the parent's handler can read it. Choosing
           the same item again also notifies. */
        close_list(d);
        pkit_invalidate(owner);
        pkit_notify_parent(owner, PKIT_NOTE_SEL_CHANGED);
        break;
    }
    default:
        pkit_default_proc(m);
    }
}

static void dd_proc(pkit_msg_t* m)
{
    dropdown_t* d = pkit__widget(m->win, &pkit_dropdown_class);
    if (!d) {
        pkit_default_proc(m);
        return;
    }
    switch (m->id) {
    case PKIT_MSG_PAINT: {
        pkit_rect_t r;
        pkit_client_rect(m->win, &r);
        int state = d->list ? PKIT_DROPDOWN_CI_SELFOCUS : PKIT_DROPDOWN_CI_UNSEL;
        /* A face replaces the whole look, including arrow button and frame; only the text is drawn
           over it, left of the face's button. */
        if (d->face && d->face->data) {
            pkit_draw_bitmap(d->face, 0, 0);
            if (d->sel >= 0 && d->sel < d->count) {
                pkit_set_color(d->fg[state]);
                pkit_set_font(d->font);
                pkit_set_text_mode(PKIT_TM_TRANS);
                pkit_rect_t tr = { 3, 0, (int16_t)(r.x1 - d->face_button - 2), r.y1 };
                pkit_disp_string_in_rect(d->items[d->sel], &tr, d->align);
            }
            break;
        }
        pkit_set_bk_color(d->bk[state]);
        pkit_clear();
        int btn = r.y1 + 1; /* square arrow button at the right */
        pkit_set_color(0xD0D0D0);
        pkit_fill_rect(r.x1 - btn + 1, 0, r.x1, r.y1);
        pkit_ctx_t* c = pkit__ctx();
        /* The frame is drawn straight through the context, so it must be prepared here, as the
           public drawing calls do for themselves. */
        if (pkit__prepare(c))
            pkit__draw_3d_frame(c, r.x1 - btn + 1, 0, r.x1, r.y1, d->list != 0);
        pkit_set_color(0x000000);
        /* The arrow scales with the button: a box 20 high gives s 5 and cy 9, so its base is at y
           7 and its tip at 12. For a list that opens upwards it is mirrored, with the base at 11
           and the tip at 6. */
        int cx = r.x1 - btn / 2, cy = r.y1 / 2, s = btn / 5 + 1;
        pkit_point_t tri[3] = { { (int16_t)(cx - s), (int16_t)(cy - s / 2) },
            { (int16_t)(cx + s), (int16_t)(cy - s / 2) },
            { (int16_t)cx, (int16_t)(cy + s / 2 + 1) } };
        if (d->ex_flags & PKIT_DROPDOWN_CF_UP) {
            tri[0].y = tri[1].y = (int16_t)(cy + s / 2);
            tri[2].y = (int16_t)(cy - s / 2 - 1);
        }
        pkit_fill_polygon(tri, 3, 0, 0);
        if (d->sel >= 0 && d->sel < d->count) {
            pkit_set_color(d->fg[state]);
            pkit_set_font(d->font);
            pkit_set_text_mode(PKIT_TM_TRANS);
            pkit_rect_t tr = { 3, 0, (int16_t)(r.x1 - btn - 2), r.y1 };
            pkit_disp_string_in_rect(d->items[d->sel], &tr, d->align);
        }
        pkit_set_color(d->frame_color);
        pkit_draw_rect(0, 0, r.x1, r.y1);
        break;
    }
    case PKIT_MSG_TOUCH: {
        /* a touch opens or closes the list once, however the finger moves
         * while held (off the box and back too): the release ends it */
        const pkit_pointer_t* p = m->data.p;
        /* Must be worked out before held is updated, or no press would count as new. Held follows
           the finger even on a disabled box. */
        int began = p && p->pressed && !d->held;
        if (p)
            d->held = p->pressed;
        if (!began || !pkit_is_enabled(m->win))
            break;
        /* An empty dropdown does not open, but the parent still gets the click. */
        if (d->list)
            close_list(d);
        else if (d->count > 0)
            open_list(m->win, d);
        pkit_invalidate(m->win);
        pkit_notify_parent(m->win, PKIT_NOTE_CLICKED);
        break;
    }
    case PKIT_MSG_DELETE:
        /* The destructor closes the list as well; a second call finds list at 0 and does nothing. */
        close_list(d);
        break;
    default:
        pkit_default_proc(m);
    }
}

const pkit_class_t pkit_dropdown_class
    = { "dropdown", sizeof(dropdown_t), dd_ctor, dd_dtor, dd_proc };

/* open_h is the height including the open list; the closed box takes its height from the default
   font. PKIT_CF_SHOW is held back until the options are stored, so the box is not shown half set
   up. */
pkit_hwin_t pkit_dropdown_create(
    int x, int y, int w, int open_h, pkit_hwin_t parent, uint32_t flags, int id, uint32_t ex_flags)
{
    pkit_lock();
    int closed = pkit_font_ascii16.height + 4;
    pkit_hwin_t dh = pkit__widget_create(
        &pkit_dropdown_class, x, y, w, closed, parent, flags & ~PKIT_CF_SHOW, id, 0);
    dropdown_t* d = pkit__widget(dh, &pkit_dropdown_class);
    if (d) {
        d->open_h = open_h;
        d->ex_flags = ex_flags;
        d->auto_scroll = (ex_flags & PKIT_DROPDOWN_CF_AUTOSCROLLBAR) != 0;
        if (flags & PKIT_CF_SHOW)
            pkit_show(dh);
    }
    pkit_unlock();
    return dh;
}

/* In a create-info entry h means the open height and para carries the extra flags. */
pkit_hwin_t pkit_dropdown_create_indirect(
    const pkit_widget_info_t* info, pkit_hwin_t parent, int x0, int y0, pkit_callback_t cb)
{
    pkit_hwin_t h = pkit_dropdown_create(x0 + info->x, y0 + info->y, info->w, info->h, parent,
        info->flags, info->id, (uint32_t)info->para);
    if (cb)
        pkit_set_callback(h, cb);
    return h;
}

/* Runs body under the lock if h is a dropdown, then repaints the box and any open list, even if
   nothing changed. The body must not return, as the lock would stay held, and must not contain
   commas outside parentheses, as they would split the macro's arguments. */
#define WITH_DD(h, body)                                                                           \
    do {                                                                                           \
        pkit_lock();                                                                               \
        dropdown_t* d = pkit__widget(h, &pkit_dropdown_class);                                     \
        if (d) {                                                                                   \
            body pkit_invalidate(h);                                                               \
            if (d->list)                                                                           \
                pkit_invalidate(d->list);                                                          \
        }                                                                                          \
        pkit_unlock();                                                                             \
    } while (0)

void pkit_dropdown_add_string(pkit_hwin_t h, const char* s)
{
    WITH_DD(h, {
        if (d->count == d->cap) {
            /* Capacity goes 8, 16, 32 and so on. If memory runs out the old array stays valid and
               the new string is dropped silently. */
            int cap = d->cap ? d->cap * 2 : 8;
            char** n = realloc(d->items, (size_t)cap * sizeof *n);
            if (n) {
                d->items = n;
                d->cap = cap;
            }
        }
        if (d->count < d->cap) {
            char* copy = strdup(s ? s : "");
            if (copy)
                d->items[d->count++] = copy;
        }
    });
}

void pkit_dropdown_set_string(pkit_hwin_t h, int index, const char* s)
{
    WITH_DD(h, {
        if (index >= 0 && index < d->count) {
            /* Copied before the old string is freed: a failed copy keeps the old text, and s may
               even point to it. */
            char* copy = strdup(s ? s : "");
            if (copy) {
                free(d->items[index]);
                d->items[index] = copy;
            }
        }
    });
}

int pkit_dropdown_count(pkit_hwin_t h)
{
    pkit_lock();
    dropdown_t* d = pkit__widget(h, &pkit_dropdown_class);
    int n = d ? d->count : 0;
    pkit_unlock();
    return n;
}

/* An index out of range is ignored. Unlike a touch, this does not notify the parent. */
void pkit_dropdown_set_sel(pkit_hwin_t h, int sel)
{
    WITH_DD(h, {
        if (sel >= 0 && sel < d->count)
            d->sel = sel;
    });
}

int pkit_dropdown_get_sel(pkit_hwin_t h)
{
    pkit_lock();
    dropdown_t* d = pkit__widget(h, &pkit_dropdown_class);
    /* -1 means that h is not a dropdown. */
    int s = d ? d->sel : -1;
    pkit_unlock();
    return s;
}

/* The box's height: the face's, or the font's with a margin. */
static void fit_height(pkit_hwin_t h, const dropdown_t* d)
{
    pkit_window_t* w = pkit__win(h);
    /* pkit__place wants a position relative to the parent, while rects are in screen coordinates,
       so the parent's corner is subtracted. Position and width stay as they were. */
    if (w)
        pkit__place(h, w->rect.x0 - pk.wins[w->parent].rect.x0,
            w->rect.y0 - pk.wins[w->parent].rect.y0, w->rect.x1 - w->rect.x0 + 1,
            d->face ? d->face->h : d->font->height + 4);
}

/* Only the pointer is stored, so the bitmap must live as long as it is in use. NULL brings back
   the normal look and the font's height. */
void pkit_dropdown_set_face(pkit_hwin_t h, const pkit_bitmap_t* face, int button_w)
{
    WITH_DD(h, {
        d->face = face;
        d->face_button = button_w < 0 ? 0 : button_w;
        fit_height(h, d);
    });
}

/* The font is kept by pointer too. While a face is set, the box keeps the face's height. */
void pkit_dropdown_set_font(pkit_hwin_t h, const pkit_font_t* f)
{
    WITH_DD(h, {
        if (f) {
            d->font = f;
            fit_height(h, d);
        }
    });
}

void pkit_dropdown_set_bk_color(pkit_hwin_t h, int index, pkit_color_t c)
{
    WITH_DD(h, {
        if (index >= 0 && index < 3)
            d->bk[index] = c;
    });
}

void pkit_dropdown_set_text_color(pkit_hwin_t h, int index, pkit_color_t c)
{
    WITH_DD(h, {
        if (index >= 0 && index < 3)
            d->fg[index] = c;
    });
}

/* The frame colour is also used for the closed box; sel_bk appears only in the open list. */
void pkit_dropdown_set_list_colors(pkit_hwin_t h, pkit_color_t frame, pkit_color_t sel_bk)
{
    WITH_DD(h, {
        d->frame_color = frame;
        d->sel_bk = sel_bk;
    });
}

/* The thumb is two pixels narrower than the bar, so the minimum of 4 leaves it 2 wide. */
void pkit_dropdown_set_scrollbar_width(pkit_hwin_t h, int w)
{
    WITH_DD(h, { d->sb_width = w < 4 ? 4 : w; });
}
/* When off, the bar is not painted and a touch on its strip picks the item in that row. */
void pkit_dropdown_set_auto_scroll(pkit_hwin_t h, int on)
{
    WITH_DD(h, { d->auto_scroll = on != 0; });
}
void pkit_dropdown_set_text_align(pkit_hwin_t h, int align)
{
    WITH_DD(h, { d->align = align; });
}

int pkit_dropdown_is_open(pkit_hwin_t h)
{
    pkit_lock();
    dropdown_t* d = pkit__widget(h, &pkit_dropdown_class);
    int o = d && d->list;
    pkit_unlock();
    return o;
}
