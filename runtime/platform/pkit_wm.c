/* Window manager: the window tree, visible regions, invalidation, painting,
 * messages and input delivery. */
#include "pkit_private.h"

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Keeps the windows in one table, linked by index into a tree, and turns input and damage into
   calls of their callbacks. Other threads leave pointer states and keys in s_in; pkit_exec1 takes
   one of them out, or else paints what is marked invalid, and runs callbacks under the kit's lock.
   Changes to the tree raise pk.wm_gen so that cached visible regions are rebuilt, and mark what
   they uncover as invalid. Callbacks call back into these functions, so the kit's lock has to be
   one its holder can take again. */
#define INPUT_QUEUE 16

/* Input handed over by other threads (the window thread) under its own lock. */
static struct
{
    pthread_mutex_t m;
    pkit_pointer_t ptr[INPUT_QUEUE];
    int ptr_n;
    pkit_pointer_t last_stored;
    int keys[INPUT_QUEUE];
    int key_n;
    int held;
} s_in = { .m = PTHREAD_MUTEX_INITIALIZER };

static int s_region_overflow_noted;

/* ------------------------------------------------------------------ handles */

pkit_hwin_t pkit__handle(int index)
{
    if (index < 0 || index >= PKIT_MAX_WINDOWS || !pk.wins || !pk.wins[index].used)
        return 0;
    /* The low 12 bits hold index + 1 and the next 15 the generation: index 5 with generation 3
       gives 0x3006. The result is a positive int, and 0 stays free to mean no window. */
    return (pkit_hwin_t)(((uint32_t)(pk.wins[index].gen & 0x7FFF) << 12) | (uint32_t)(index + 1));
}

int pkit__index(pkit_hwin_t h)
{
    if (h <= 0 || !pk.wins)
        return -1;
    int index = (int)(h & 0xFFF) - 1;
    if (index < 0 || index >= PKIT_MAX_WINDOWS)
        return -1;
    const pkit_window_t* w = &pk.wins[index];
    /* The generation must match, so a handle kept after its window was deleted fails even when the
       slot is in use again. */
    if (!w->used || (uint32_t)(w->gen & 0x7FFF) != ((uint32_t)h >> 12))
        return -1;
    return index;
}

pkit_window_t* pkit__win(pkit_hwin_t h)
{
    int i = pkit__index(h);
    return i < 0 ? NULL : &pk.wins[i];
}

pkit_hwin_t pkit_desktop(void)
{
    return pk.ready ? pkit__handle(pk.desktop) : 0;
}

int pkit_window_valid(pkit_hwin_t h)
{
    pkit_lock();
    int ok = pkit__win(h) != NULL;
    pkit_unlock();
    return ok;
}

/* Empties the input queues and sets up slot 0 as the desktop. The other slots are left alone, and
   pk.wins must already be allocated. */
void pkit__wm_reset(void)
{
    pthread_mutex_lock(&s_in.m);
    s_in.ptr_n = 0;
    s_in.key_n = 0;
    s_in.held = 0;
    /* No point on the screen is at -1, so the first real state differs from this one and gets
       queued. */
    s_in.last_stored.x = s_in.last_stored.y = -1;
    s_in.last_stored.pressed = 0;
    pthread_mutex_unlock(&s_in.m);
    pkit_window_t* d = &pk.wins[0];
    memset(d, 0, sizeof *d);
    d->used = 1;
    d->gen = 1;
    d->rect = (pkit_rect_t) { 0, 0, PKIT_DESKTOP_SIZE - 1, PKIT_DESKTOP_SIZE - 1 };
    d->flags = PKIT_WF_VISIBLE;
    d->parent = d->first_child = d->next = -1;
    pk.desktop = 0;
    pk.focus = -1;
    pk.capture = -1;
    ++pk.wm_gen;
}

/* ------------------------------------------------------------------ regions */

static void region_subtract(pkit_region_t* reg, const pkit_rect_t* s)
{
    /* Most windows miss most others: nothing to cut, nothing to copy. */
    int hit = 0;
    for (int i = 0; i < reg->n && !hit; ++i) {
        pkit_rect_t x;
        hit = pkit__rect_intersect(&x, &reg->r[i], s);
    }
    if (!hit)
        return;
    pkit_region_t out;
    out.n = 0;
    for (int i = 0; i < reg->n; ++i) {
        pkit_rect_t r = reg->r[i], x;
        if (!pkit__rect_intersect(&x, &r, s)) {
            if (out.n < PKIT_MAX_CLIP_RECTS)
                out.r[out.n++] = r;
            continue;
        }
        pkit_rect_t parts[4];
        int n = 0;
        /* Cuts r around the overlap x: full-width strips above and below, then the pieces left and
           right of it. Taking 40,40 to 59,59 out of 0,0 to 99,99 leaves rows 0 to 39, rows 60 to
           99, and in rows 40 to 59 the columns 0 to 39 and 60 to 99. The pieces do not overlap, so
           no pixel is drawn twice. */
        if (r.y0 < x.y0)
            parts[n++] = (pkit_rect_t) { r.x0, r.y0, r.x1, (int16_t)(x.y0 - 1) };
        if (x.y1 < r.y1)
            parts[n++] = (pkit_rect_t) { r.x0, (int16_t)(x.y1 + 1), r.x1, r.y1 };
        if (r.x0 < x.x0)
            parts[n++] = (pkit_rect_t) { r.x0, x.y0, (int16_t)(x.x0 - 1), x.y1 };
        if (x.x1 < r.x1)
            parts[n++] = (pkit_rect_t) { (int16_t)(x.x1 + 1), x.y0, r.x1, x.y1 };
        if (out.n + n > PKIT_MAX_CLIP_RECTS) {
            /* Too fragmented: keep the rectangle whole rather than lose it. */
            if (!s_region_overflow_noted) {
                fprintf(stderr, "pkit: clip region too fragmented\n");
                s_region_overflow_noted = 1;
            }
            if (out.n < PKIT_MAX_CLIP_RECTS)
                out.r[out.n++] = r;
            continue;
        }
        for (int k = 0; k < n; ++k)
            out.r[out.n++] = parts[k];
    }
    *reg = out;
}

/* A window shows only if it and every ancestor carry the visible flag; the walk ends at the
   desktop's parent, -1. */
static int effectively_visible(int i)
{
    for (; i >= 0; i = pk.wins[i].parent)
        if (!(pk.wins[i].flags & PKIT_WF_VISIBLE))
            return 0;
    return 1;
}

/* A transparent window does not count as a cover, because the windows beneath must still paint the
   pixels under it. */
static int covers(const pkit_window_t* w)
{
    return (w->flags & PKIT_WF_VISIBLE) && !(w->flags & PKIT_WF_TRANSPARENT);
}

/* The window's rectangle clipped by its ancestors. */
static int clipped_rect(int i, pkit_rect_t* out)
{
    /* Rectangles are kept in screen coordinates, so plain intersections are enough. When 0 is
       returned, out has not been written. */
    pkit_rect_t r = pk.wins[i].rect;
    for (int a = pk.wins[i].parent; a >= 0; a = pk.wins[a].parent)
        if (!pkit__rect_intersect(&r, &r, &pk.wins[a].rect))
            return 0;
    *out = r;
    return 1;
}

/* Starts with the clipped rectangle and takes away the covering children. Then it walks up from
   the window to the desktop and takes away the siblings linked after each node, since those lie
   above it. The covers need no clipping by their own parents, because what is left of the region
   already lies inside them. */
void pkit__visible_region(int i, pkit_region_t* out)
{
    out->n = 0;
    if (i < 0 || !effectively_visible(i))
        return;
    pkit_rect_t r;
    if (!clipped_rect(i, &r))
        return;
    out->r[0] = r;
    out->n = 1;
    for (int c = pk.wins[i].first_child; c >= 0 && out->n; c = pk.wins[c].next)
        if (covers(&pk.wins[c]))
            region_subtract(out, &pk.wins[c].rect);
    for (int node = i; pk.wins[node].parent >= 0 && out->n; node = pk.wins[node].parent)
        for (int s = pk.wins[node].next; s >= 0 && out->n; s = pk.wins[s].next)
            if (covers(&pk.wins[s]))
                region_subtract(out, &pk.wins[s].rect);
}

/* ------------------------------------------------------------- invalidation */

static void invalidate_index(int i, const pkit_rect_t* screen_rect)
{
    pkit_window_t* w = &pk.wins[i];
    pkit_rect_t r;
    if (!clipped_rect(i, &r))
        return;
    if (screen_rect && !pkit__rect_intersect(&r, &r, screen_rect))
        return;
    /* Damage is gathered in one rectangle until the next paint, so two pieces far apart also
       repaint what lies between them. */
    if (w->has_invalid) {
        pkit__rect_union(&w->invalid, &r);
    } else {
        w->invalid = r;
        w->has_invalid = 1;
    }
    /* a window that lets its parent show through needs the parent beneath */
    if ((w->flags & PKIT_WF_TRANSPARENT) && w->parent >= 0)
        invalidate_index(w->parent, &r);
}

void pkit__invalidate_screen_rect(const pkit_rect_t* r)
{
    /* Goes through the table and not the tree: windows that miss r drop out in invalidate_index,
       while those under the area, the desktop included, get their share marked. */
    for (int i = 0; i < PKIT_MAX_WINDOWS; ++i)
        if (pk.wins[i].used && effectively_visible(i))
            invalidate_index(i, r);
}

static void invalidate_tree(int i)
{
    invalidate_index(i, NULL);
    for (int c = pk.wins[i].first_child; c >= 0; c = pk.wins[c].next)
        invalidate_tree(c);
}

void pkit_invalidate(pkit_hwin_t h)
{
    pkit_lock();
    int i = pkit__index(h);
    if (i >= 0)
        invalidate_index(i, NULL);
    pkit_unlock();
}

void pkit_invalidate_descendants(pkit_hwin_t h)
{
    pkit_lock();
    int i = pkit__index(h);
    if (i >= 0)
        invalidate_tree(i);
    pkit_unlock();
}

void pkit_invalidate_rect(pkit_hwin_t h, const pkit_rect_t* r)
{
    pkit_lock();
    int i = pkit__index(h);
    if (i >= 0 && r) {
        /* r is relative to the window; adding the window's corner gives screen coordinates, the
           form in which invalid is kept. */
        pkit_rect_t s
            = { (int16_t)(r->x0 + pk.wins[i].rect.x0), (int16_t)(r->y0 + pk.wins[i].rect.y0),
                  (int16_t)(r->x1 + pk.wins[i].rect.x0), (int16_t)(r->y1 + pk.wins[i].rect.y0) };
        invalidate_index(i, &s);
    }
    pkit_unlock();
}

int pkit_is_invalid(pkit_hwin_t h)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    int v = w && w->has_invalid;
    pkit_unlock();
    return v;
}

/* ----------------------------------------------------------------- messages */

void pkit_default_proc(pkit_msg_t* msg)
{
    /* The desktop is filled here only while its colour is at most 0xFFFFFF; for other windows the
       default is to paint nothing. */
    if (msg->id == PKIT_MSG_PAINT && pkit__index(msg->win) == pk.desktop
        && pk.desktop_color <= 0xFFFFFF) {
        pkit_ctx_t* c = pkit__ctx();
        if (pkit__prepare(c))
            pkit__fill(c, 0, 0, PKIT_DESKTOP_SIZE - 1, PKIT_DESKTOP_SIZE - 1, pk.desktop_color);
    }
    if (msg->id == PKIT_MSG_KEY) {
        /* unhandled keys go up to the parent */
        pkit_window_t* w = pkit__win(msg->win);
        if (w && w->parent >= 0) {
            /* A copy is sent because pkit_send_message writes the receiver into win, and the
               child's own message must stay as it was. The climb ends at the desktop, whose parent
               is -1. */
            pkit_msg_t up = *msg;
            up.win = pkit__handle(w->parent);
            pkit_send_message(up.win, &up);
        }
    }
}

void pkit_send_message(pkit_hwin_t h, pkit_msg_t* msg)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    if (w) {
        msg->win = h;
        if (w->cb)
            w->cb(msg);
        else
            pkit_default_proc(msg);
    }
    pkit_unlock();
}

void pkit_send_message_id(pkit_hwin_t h, int id)
{
    pkit_msg_t m = { 0 };
    m.id = id;
    pkit_send_message(h, &m);
}

void pkit_notify_parent(pkit_hwin_t h, int code)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    if (w && w->parent >= 0) {
        pkit_msg_t m = { 0 };
        m.id = PKIT_MSG_NOTIFY_PARENT;
        m.src = h;
        m.data.v = code;
        pkit_send_message(pkit__handle(w->parent), &m);
    }
    pkit_unlock();
}

/* ------------------------------------------------------------------ windows */

static void unlink_child(int i)
{
    int p = pk.wins[i].parent;
    if (p < 0)
        return;
    int* link = &pk.wins[p].first_child;
    while (*link >= 0 && *link != i)
        link = &pk.wins[*link].next;
    if (*link == i)
        *link = pk.wins[i].next;
    pk.wins[i].next = -1;
}

/* Top of the parent's list, below its stay-on-top children unless this is one. */
static void link_child(int p, int i)
{
    int on_top = (pk.wins[i].flags & PKIT_WF_STAYONTOP) != 0;
    int* link = &pk.wins[p].first_child;
    /* With children A, B and a stay-on-top T, a new plain window goes in after B, and a new
       stay-on-top one goes in after T. */
    while (*link >= 0 && (on_top || !(pk.wins[*link].flags & PKIT_WF_STAYONTOP)))
        link = &pk.wins[*link].next;
    pk.wins[i].next = *link;
    *link = i;
    pk.wins[i].parent = p;
}

pkit_hwin_t pkit_create_window(int x, int y, int w, int h, pkit_hwin_t parent, uint32_t flags,
    pkit_callback_t cb, int extra_bytes)
{
    pkit_lock();
    /* Parent 0 means the desktop, while a stale parent handle makes the call fail. */
    int p = parent ? pkit__index(parent) : pk.desktop;
    if (p < 0 || w < 0 || h < 0 || extra_bytes < 0) {
        pkit_unlock();
        return 0;
    }
    /* Slot 0 belongs to the desktop, so the search starts at 1. */
    int i = 1;
    while (i < PKIT_MAX_WINDOWS && pk.wins[i].used)
        ++i;
    if (i >= PKIT_MAX_WINDOWS) {
        pkit_unlock();
        fprintf(stderr, "pkit: no room for another window\n");
        return 0;
    }
    pkit_window_t* win = &pk.wins[i];
    /* Read before the memset and raised by one, so handles to the slot's former window no longer
       match; 65535 wraps to 0, which is replaced by 1. */
    uint16_t gen = (uint16_t)(win->gen + 1);
    memset(win, 0, sizeof *win);
    win->gen = gen ? gen : 1;
    win->used = 1;
    int ox = pk.wins[p].rect.x0, oy = pk.wins[p].rect.y0;
    /* Corners are inclusive: on a parent at 0, x 10 and w 5 cover 10 to 14, and w 0 gives an empty
       rectangle. */
    win->rect = (pkit_rect_t) { (int16_t)(ox + x), (int16_t)(oy + y), (int16_t)(ox + x + w - 1),
        (int16_t)(oy + y + h - 1) };
    win->flags = flags & (PKIT_WF_VISIBLE | PKIT_WF_STAYONTOP | PKIT_WF_TRANSPARENT);
    win->cb = cb;
    win->first_child = win->next = -1;
    if (extra_bytes > 0) {
        win->extra = calloc(1, (size_t)extra_bytes);
        win->extra_size = win->extra ? extra_bytes : 0;
    }
    link_child(p, i);
    ++pk.wm_gen;
    pkit_hwin_t handle = pkit__handle(i);
    pkit_send_message_id(handle, PKIT_MSG_CREATE);
    /* The create callback may have deleted the window, so the handle is looked up again before its
       flags are used. */
    if (pkit__win(handle) && (win->flags & PKIT_WF_VISIBLE))
        invalidate_tree(i);
    pkit_unlock();
    return handle;
}

/* Children go first. Then PKIT_MSG_DELETE is sent while the handle, the widget record and the
   extra bytes still work, since a used of 2 counts as in use for lookups. After that the slot is
   unlinked, freed and cleared, and the parent is told last, when the old handle no longer
   resolves. */
static void delete_index(int i)
{
    pkit_window_t* w = &pk.wins[i];
    if (!w->used || w->used == 2)
        return;
    w->used = 2; /* being deleted: no second delete from a callback */
    pkit_hwin_t h = pkit__handle(i);
    while (w->first_child >= 0) {
        int c = w->first_child;
        delete_index(c);
        if (w->first_child == c) /* could not be removed: avoid looping */
            unlink_child(c);
    }
    pkit_msg_t m = { 0 };
    m.id = PKIT_MSG_DELETE;
    m.win = h;
    if (w->cb)
        w->cb(&m);
    pkit_rect_t area;
    /* Worked out before the slot is cleared, because both calls need its flags, rectangle and
       parent chain. */
    int had_area = effectively_visible(i) && clipped_rect(i, &area);
    int parent = w->parent;
    unlink_child(i);
    if (w->cls && w->cls->dtor && w->widget)
        w->cls->dtor(w->widget);
    free(w->widget);
    free(w->extra);
    uint16_t gen = w->gen;
    memset(w, 0, sizeof *w);
    /* The generation outlives the window so that pkit_create_window can count on from it. */
    w->gen = gen;
    w->parent = w->first_child = w->next = -1;
    if (pk.focus == i)
        pk.focus = -1;
    if (pk.capture == i)
        pk.capture = -1;
    ++pk.wm_gen;
    if (had_area)
        pkit__invalidate_screen_rect(&area);
    /* A parent that is itself being deleted still gets this notice, since its used is 2 at that
       point. */
    if (parent >= 0 && pk.wins[parent].used) {
        pkit_msg_t n = { 0 };
        n.id = PKIT_MSG_NOTIFY_PARENT;
        n.src = h;
        n.data.v = PKIT_NOTE_CHILD_DELETED;
        pkit_hwin_t ph = pkit__handle(parent);
        n.win = ph;
        if (pk.wins[parent].cb)
            pk.wins[parent].cb(&n);
    }
}

void pkit_delete_window(pkit_hwin_t h)
{
    pkit_lock();
    int i = pkit__index(h);
    if (i > 0) /* never the desktop */
        delete_index(i);
    pkit_unlock();
}

pkit_hwin_t pkit_select_window(pkit_hwin_t h)
{
    pkit_lock();
    pkit_ctx_t* c = pkit__ctx();
    pkit_hwin_t old = c->pub.win;
    /* An invalid handle selects no window. The user clip is dropped because its coordinates
       belonged to the window selected before. */
    c->pub.win = pkit__win(h) ? h : 0;
    c->pub.has_clip = 0;
    pkit_unlock();
    return old;
}

pkit_hwin_t pkit_selected_window(void)
{
    return pkit__ctx()->pub.win;
}

void pkit_show(pkit_hwin_t h)
{
    pkit_lock();
    int i = pkit__index(h);
    if (i >= 0 && !(pk.wins[i].flags & PKIT_WF_VISIBLE)) {
        pk.wins[i].flags |= PKIT_WF_VISIBLE;
        ++pk.wm_gen;
        invalidate_tree(i);
    }
    pkit_unlock();
}

void pkit_hide(pkit_hwin_t h)
{
    pkit_lock();
    int i = pkit__index(h);
    if (i > 0 && (pk.wins[i].flags & PKIT_WF_VISIBLE)) {
        pkit_rect_t area;
        /* The area is taken before the flag is cleared; afterwards effectively_visible would
           answer 0 and nothing beneath would be repainted. */
        int had = effectively_visible(i) && clipped_rect(i, &area);
        pk.wins[i].flags &= ~PKIT_WF_VISIBLE;
        ++pk.wm_gen;
        if (had)
            pkit__invalidate_screen_rect(&area);
    }
    pkit_unlock();
}

int pkit_is_visible(pkit_hwin_t h)
{
    pkit_lock();
    int i = pkit__index(h);
    int v = i >= 0 && (pk.wins[i].flags & PKIT_WF_VISIBLE);
    pkit_unlock();
    return v;
}

static void shift_tree(int i, int dx, int dy)
{
    pkit_rect_t* r = &pk.wins[i].rect;
    r->x0 = (int16_t)(r->x0 + dx);
    r->x1 = (int16_t)(r->x1 + dx);
    r->y0 = (int16_t)(r->y0 + dy);
    r->y1 = (int16_t)(r->y1 + dy);
    /* Stored damage is in screen coordinates of the old place, so it is dropped. pkit_move_to
       marks the tree again if it is visible, and a hidden one is marked when pkit_show brings it
       back. */
    pk.wins[i].has_invalid = 0;
    for (int c = pk.wins[i].first_child; c >= 0; c = pk.wins[c].next)
        shift_tree(c, dx, dy);
}

void pkit_move_to(pkit_hwin_t h, int x, int y)
{
    pkit_lock();
    int i = pkit__index(h);
    if (i > 0) {
        pkit_window_t* w = &pk.wins[i];
        int ox = pk.wins[w->parent].rect.x0, oy = pk.wins[w->parent].rect.y0;
        /* x and y are relative to the parent: with the parent at 100 and the window at 120, x 50
           gives a shift of 100 + 50 - 120 = 30. */
        int dx = ox + x - w->rect.x0, dy = oy + y - w->rect.y0;
        if (dx || dy) {
            pkit_rect_t area;
            int had = effectively_visible(i) && clipped_rect(i, &area);
            shift_tree(i, dx, dy);
            ++pk.wm_gen;
            if (had)
                pkit__invalidate_screen_rect(&area);
            if (effectively_visible(i))
                invalidate_tree(i);
        }
    }
    pkit_unlock();
}

void pkit__place(pkit_hwin_t h, int x, int y, int w, int hgt)
{
    pkit_lock();
    int i = pkit__index(h);
    if (i > 0 && w >= 0 && hgt >= 0) {
        /* The move comes first, so the right and bottom edges can be set from the new corner. The
           area at the old size is invalidated as well, which repaints what a smaller window
           uncovers. */
        pkit_move_to(h, x, y);
        pkit_window_t* win = &pk.wins[i];
        pkit_rect_t area;
        int had = effectively_visible(i) && clipped_rect(i, &area);
        win->rect.x1 = (int16_t)(win->rect.x0 + w - 1);
        win->rect.y1 = (int16_t)(win->rect.y0 + hgt - 1);
        ++pk.wm_gen;
        if (had)
            pkit__invalidate_screen_rect(&area);
        if (effectively_visible(i))
            invalidate_tree(i);
    }
    pkit_unlock();
}

void pkit_enable(pkit_hwin_t h)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    if (w && (w->flags & PKIT_WF_DISABLED)) {
        w->flags &= ~PKIT_WF_DISABLED;
        invalidate_index(pkit__index(h), NULL);
    }
    pkit_unlock();
}

void pkit_disable(pkit_hwin_t h)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    if (w && !(w->flags & PKIT_WF_DISABLED)) {
        w->flags |= PKIT_WF_DISABLED;
        invalidate_index(pkit__index(h), NULL);
    }
    pkit_unlock();
}

int pkit_is_enabled(pkit_hwin_t h)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    int e = w && !(w->flags & PKIT_WF_DISABLED);
    pkit_unlock();
    return e;
}

pkit_hwin_t pkit_child_by_id(pkit_hwin_t parent, int id)
{
    pkit_lock();
    pkit_hwin_t found = 0;
    int p = pkit__index(parent);
    /* Looks at direct children only. When ids repeat, the window furthest back is found, as the
       list runs back to front. */
    if (p >= 0)
        for (int c = pk.wins[p].first_child; c >= 0 && !found; c = pk.wins[c].next)
            if (pk.wins[c].id == id)
                found = pkit__handle(c);
    pkit_unlock();
    return found;
}

int pkit_get_id(pkit_hwin_t h)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    int id = w ? w->id : 0;
    pkit_unlock();
    return id;
}

void pkit_set_id(pkit_hwin_t h, int id)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    if (w)
        w->id = id;
    pkit_unlock();
}

pkit_hwin_t pkit_get_parent(pkit_hwin_t h)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    pkit_hwin_t p = (w && w->parent >= 0) ? pkit__handle(w->parent) : 0;
    pkit_unlock();
    return p;
}

pkit_callback_t pkit_set_callback(pkit_hwin_t h, pkit_callback_t cb)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    pkit_callback_t old = w ? w->cb : NULL;
    if (w)
        w->cb = cb;
    pkit_unlock();
    return old;
}

pkit_hwin_t pkit_set_focus(pkit_hwin_t h)
{
    pkit_lock();
    pkit_hwin_t old = pkit__handle(pk.focus);
    int i = pkit__index(h);
    /* A stale handle, or a window flagged PKIT_WF_NOFOCUS, leaves the focus where it is; handle 0
       clears it. */
    if (i >= 0 && !(pk.wins[i].flags & PKIT_WF_NOFOCUS))
        pk.focus = i;
    else if (!h)
        pk.focus = -1;
    pkit_unlock();
    return old;
}

pkit_hwin_t pkit_get_focus(void)
{
    pkit_lock();
    pkit_hwin_t f = pkit__handle(pk.focus);
    pkit_unlock();
    return f;
}

void* pkit_user_data(pkit_hwin_t h, int* size)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    /* The memory belongs to the window: delete_index frees it, so the pointer must not be used
       after that. */
    void* p = w ? w->extra : NULL;
    if (size)
        *size = w ? w->extra_size : 0;
    pkit_unlock();
    return p;
}

void pkit_window_rect(pkit_hwin_t h, pkit_rect_t* out)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    if (w)
        *out = w->rect;
    else
        *out = (pkit_rect_t) { 0, 0, -1, -1 };
    pkit_unlock();
}

void pkit_client_rect(pkit_hwin_t h, pkit_rect_t* out)
{
    pkit_lock();
    pkit_window_t* w = pkit__win(h);
    if (w)
        *out = (pkit_rect_t) { 0, 0, (int16_t)(w->rect.x1 - w->rect.x0),
            (int16_t)(w->rect.y1 - w->rect.y0) };
    else
        *out = (pkit_rect_t) { 0, 0, -1, -1 };
    pkit_unlock();
}

int pkit_window_width(pkit_hwin_t h)
{
    pkit_rect_t r;
    pkit_client_rect(h, &r);
    /* An invalid handle gives a client rectangle with x1 at -1, so the width comes out as 0. */
    return r.x1 + 1;
}

int pkit_window_height(pkit_hwin_t h)
{
    pkit_rect_t r;
    pkit_client_rect(h, &r);
    return r.y1 + 1;
}

void pkit_set_desktop_color(pkit_color_t c)
{
    pkit_lock();
    pk.desktop_color = c;
    invalidate_index(pk.desktop, NULL);
    pkit_unlock();
}

/* ---------------------------------------------------------------- painting */

static void paint_index(int i)
{
    pkit_window_t* w = &pk.wins[i];
    if (!w->has_invalid)
        return;
    pkit_rect_t clip = w->invalid;
    /* Cleared before the callback, so that a window invalidated while it paints keeps the new
       damage for a later pass. */
    w->has_invalid = 0;
    if (!effectively_visible(i))
        return;
    pkit_ctx_t* c = pkit__ctx();
    /* The callback may select windows and change colours or fonts. Putting the whole context back
       keeps the drawing state of a task that calls pkit_paint_now in the middle of its own
       drawing. */
    pkit_ctx_t saved = *c;
    pkit__ctx_reset(c);
    c->pub.win = pkit__handle(i);
    c->painting = 1;
    c->paint_clip = clip;
    pkit_msg_t m = { 0 };
    m.id = PKIT_MSG_PAINT;
    m.win = c->pub.win;
    if (w->cb)
        w->cb(&m);
    else
        pkit_default_proc(&m);
    *c = saved;
    c->region_win = -1; /* the tree may have changed meanwhile */
}

/* Paints the invalid windows back to front; returns how many were painted. */
static int paint_tree(int i)
{
    int n = 0;
    if (!(pk.wins[i].flags & PKIT_WF_VISIBLE))
        return 0;
    /* The parent paints before its children, so a transparent child lands on a background that has
       just been redrawn. */
    if (pk.wins[i].has_invalid) {
        paint_index(i);
        ++n;
    }
    for (int c = pk.wins[i].first_child; c >= 0;) {
        int next = pk.wins[c].next;
        n += paint_tree(c);
        /* a callback may have deleted the next window: stop this level then */
        if (next >= 0 && !pk.wins[next].used)
            break;
        c = next;
    }
    return n;
}

void pkit_paint_now(pkit_hwin_t h)
{
    pkit_lock();
    int i = pkit__index(h);
    if (i >= 0 && pk.wins[i].has_invalid)
        paint_index(i);
    pkit_unlock();
}

/* ------------------------------------------------------------------- input */

void pkit_store_pointer(const pkit_pointer_t* state)
{
    pthread_mutex_lock(&s_in.m);
    pkit_pointer_t s = *state;
    s.pressed = s.pressed ? 1 : 0;
    /* Repeated states are dropped, so a finger held still does not fill the queue. When the queue
       is full its last entry is overwritten: the 15 oldest stay in order, followed by the latest
       state. */
    if (s.x != s_in.last_stored.x || s.y != s_in.last_stored.y
        || s.pressed != s_in.last_stored.pressed) {
        if (s_in.ptr_n == INPUT_QUEUE) /* keep the newest state */
            s_in.ptr[INPUT_QUEUE - 1] = s;
        else
            s_in.ptr[s_in.ptr_n++] = s;
        s_in.last_stored = s;
    }
    pthread_mutex_unlock(&s_in.m);
}

void pkit_get_pointer(pkit_pointer_t* out)
{
    pkit_lock();
    *out = pk.pointer;
    pkit_unlock();
}

void pkit_get_last_press(pkit_pointer_t* out)
{
    pkit_lock();
    *out = pk.last_press;
    pkit_unlock();
}

void pkit_hold_input(int held)
{
    pthread_mutex_lock(&s_in.m);
    s_in.held = held != 0;
    pthread_mutex_unlock(&s_in.m);
}

void pkit_store_key(int key)
{
    pthread_mutex_lock(&s_in.m);
    /* A key that meets a full queue is dropped, unlike a pointer state. */
    if (s_in.key_n < INPUT_QUEUE)
        s_in.keys[s_in.key_n++] = key;
    pthread_mutex_unlock(&s_in.m);
}

static int window_at(int i, int x, int y);

/* Topmost hit among a sibling list: later siblings lie above earlier ones. */
static int hit_list(int c, int x, int y)
{
    if (c < 0)
        return -1;
    /* The rest of the list is searched before c itself, so the recursion goes as deep as there are
       siblings. */
    int hit = hit_list(pk.wins[c].next, x, y);
    return hit >= 0 ? hit : window_at(c, x, y);
}

static int window_at(int i, int x, int y)
{
    const pkit_window_t* w = &pk.wins[i];
    if (!(w->flags & PKIT_WF_VISIBLE) || x < w->rect.x0 || x > w->rect.x1 || y < w->rect.y0
        || y > w->rect.y1)
        return -1;
    /* Children are tried only inside their parent's rectangle, in step with clipped_rect, which
       cuts their drawing the same way. */
    int hit = hit_list(w->first_child, x, y);
    return hit >= 0 ? hit : i;
}

static void send_touch(int i, const pkit_pointer_t* p)
{
    pkit_msg_t m = { 0 };
    m.id = PKIT_MSG_TOUCH;
    m.win = pkit__handle(i);
    pkit_pointer_t rel;
    /* A null p leaves data.p null, which tells the callback that the finger is outside. Otherwise
       the position is made relative to the window: 130 on a window at 100 arrives as 30. rel lives
       on this stack frame, so a callback must not keep the pointer. */
    if (p) {
        rel = *p;
        rel.x -= pk.wins[i].rect.x0;
        rel.y -= pk.wins[i].rect.y0;
        m.data.p = &rel;
    }
    if (pk.wins[i].cb)
        pk.wins[i].cb(&m);
}

static void handle_pointer(const pkit_pointer_t* ev)
{
    pkit_pointer_t prev = pk.pointer;
    pk.pointer = *ev;
    if (ev->pressed)
        pk.last_press = *ev;
    if (ev->pressed) {
        if (!prev.pressed) {
            int hit = window_at(pk.desktop, ev->x, ev->y);
            /* A disabled window swallows the press: nothing beneath it gets the touch, and without
               a capture the later moves and the lift go nowhere. */
            if (hit < 0 || (pk.wins[hit].flags & PKIT_WF_DISABLED))
                return;
            pk.capture = hit;
            send_touch(hit, ev);
        } else if (pk.capture >= 0) {
            const pkit_rect_t* r = &pk.wins[pk.capture].rect;
            int inside = ev->x >= r->x0 && ev->x <= r->x1 && ev->y >= r->y0 && ev->y <= r->y1;
            send_touch(pk.capture, inside ? ev : NULL);
        }
        /* A press belongs to the window it began on: once that window is
         * gone (a screen change under the finger), or when it began on none,
         * the held finger presses nothing until it is lifted. */
    } else if (pk.capture >= 0) {
        int c = pk.capture;
        /* The lift goes to the window the press began on, even when the finger is outside it by
           then. The capture is gone before the callback runs. */
        pk.capture = -1;
        send_touch(c, ev);
    }
}

int pkit_exec1(void)
{
    if (!pk.ready)
        return 0;
    pkit_pointer_t ev;
    int have_ptr = 0, key = 0, have_key = 0;
    /* One call handles one thing: a pointer state before a key, and painting when neither was
       taken. The input lock is released before the kit's lock is taken, so other threads can store
       input while a callback runs. */
    pthread_mutex_lock(&s_in.m);
    if (s_in.held) {
        /* the input waits; painting goes on */
    } else if (s_in.ptr_n > 0) {
        ev = s_in.ptr[0];
        memmove(s_in.ptr, s_in.ptr + 1, (size_t)(s_in.ptr_n - 1) * sizeof s_in.ptr[0]);
        --s_in.ptr_n;
        have_ptr = 1;
    } else if (s_in.key_n > 0) {
        key = s_in.keys[0];
        memmove(s_in.keys, s_in.keys + 1, (size_t)(s_in.key_n - 1) * sizeof s_in.keys[0]);
        --s_in.key_n;
        have_key = 1;
    }
    pthread_mutex_unlock(&s_in.m);

    pkit_lock();
    int did = 0;
    if (have_ptr) {
        handle_pointer(&ev);
        did = 1;
    } else if (have_key) {
        if (pk.focus >= 0) {
            pkit_key_t k = { key, 1 };
            pkit_msg_t m = { 0 };
            m.id = PKIT_MSG_KEY;
            m.data.p = &k;
            pkit_send_message(pkit__handle(pk.focus), &m);
        }
        /* A key with no focused window is dropped, but still counts as work done. */
        did = 1;
    } else {
        did = paint_tree(pk.desktop) > 0;
    }
    pkit_unlock();
    return did;
}

void pkit_exec(void)
{
    /* bounded, so that a callback that keeps invalidating cannot hang the task */
    for (int n = 0; n < 64 && pkit_exec1(); ++n) { }
}

/* ------------------------------------------------------------------ widgets */

pkit_hwin_t pkit__widget_create(const pkit_class_t* cls, int x, int y, int w, int h,
    pkit_hwin_t parent, uint32_t flags, int id, int extra)
{
    pkit_lock();
    /* created hidden, so that the class can set up before the first paint */
    pkit_hwin_t hw
        = pkit_create_window(x, y, w, h, parent, flags & ~PKIT_WF_VISIBLE, cls->handler, extra);
    pkit_window_t* win = pkit__win(hw);
    /* The handler has already been sent PKIT_MSG_CREATE, at a time when cls and widget were not
       set, so pkit__widget returned NULL to it. */
    if (win) {
        win->id = id;
        win->cls = cls;
        win->widget = calloc(1, (size_t)cls->size);
        /* With no record in place, the deletion skips the class's dtor. */
        if (!win->widget) {
            pkit_delete_window(hw);
            pkit_unlock();
            return 0;
        }
        if (cls->ctor)
            cls->ctor(hw, win->widget);
        if (flags & PKIT_WF_VISIBLE)
            pkit_show(hw);
    }
    pkit_unlock();
    return hw;
}

void* pkit__widget(pkit_hwin_t h, const pkit_class_t* cls)
{
    pkit_window_t* w = pkit__win(h);
    /* The class check keeps a slider call from reading a scroll bar's record, for example. */
    return (w && w->cls == cls) ? w->widget : NULL;
}
