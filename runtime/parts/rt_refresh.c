/* The part refresh: visibility, first showing, the drawing step of each
 * part's class and the parts that lie under a part that disappears. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_drawers.h"
#include "rt_handover.h"
#include "rt_link.h"
#include "rt_partclass.h"
#include "rt_parts.h"
#include "rt_statusbox.h"
#include "rt_storage.h"

#include <string.h>

uint8_t OverlapRequest;
uint8_t IdleTaskStarted;

/* The class of a drawn type, NULL for the others. */
static const rt_part_class_t* drawn_class(int type)
{
    const rt_part_class_t* c = rt_part_class(type);
    return c && c->kind.drawn ? c : NULL;
}

static int has_flag(int type, uint32_t flag)
{
    const rt_part_class_t* c = rt_part_class(type);
    return c && (c->flags & flag);
}

int rt_part_has_button(int type)
{
    return has_flag(type, RT_PC_BUTTON);
}

int rt_part_has_child_window(int type)
{
    return has_flag(type, RT_PC_CHILD_WINDOW);
}

/* The kit window that shows a part: its button or its child window. */
static pkit_hwin_t part_window(int part)
{
    int type = rt_part(part)[PR_TYPE];
    if (rt_part_has_button(type))
        return rt_part_button(part);
    if (has_flag(type, RT_PC_DROPDOWN))
        return rt_dropdown_window(part);
    int popup = rt_part_in_popup(part);
    int slot = popup ? part - rt_base_part_count() : part;
    if (slot < 0 || slot >= RT_MAX_PARTS || !PartWindows[popup][slot].created)
        return 0;
    return PartWindows[popup][slot].handle;
}

pkit_hwin_t rt_part_own_window(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS)
        return 0;
    int type = rt_part(part)[PR_TYPE];
    return has_flag(type, RT_PC_DROPDOWN | RT_PC_CHILD_WINDOW) ? part_window(part) : 0;
}

static int visible_now(const uint8_t* p)
{
    return (drawn_class(p[PR_TYPE]) && p[21]) ? PartIsVisible(p + 20) : 1;
}

/* Parts shown in a window of their own carry the lock mark inside it, where
 * it stays in sight. Their drawers may draw over it, so a locked part gets
 * it again after every step; once operable the window repaints whole. */
static void own_window_lock_rule(int part)
{
    uint8_t* p = rt_part(part);
    if (p[PR_OPERABLE] != 1) {
        DrawLockMark(part);
        p[PR_NORMAL_LOOK] = 0;
    } else if (p[PR_NORMAL_LOOK] == 0) {
        p[PR_NORMAL_LOOK] = 1;
        pkit_hwin_t h = rt_part_own_window(part);
        if (h) {
            pkit_lock();
            pkit_invalidate(h);
            pkit_unlock();
        }
        p[PR_REDRAW] = 1;
    }
}

/* ------------------------------------------------------------ value marks */

/* A part that shows a value the panel holds none of from its PLC, not read
 * yet or refused by the PLC, carries its value field in its middle, as a
 * numeric display shows its value: a blank field while not read, "?" once
 * refused. The field is a window of its own over the part, so that the
 * part's drawer and its repaints leave it whole; it goes with the first
 * value read. */
enum { MARK_NONE, MARK_NOT_READ, MARK_REFUSED };
#define MARK_W 18
#define MARK_H 22

static pkit_hwin_t s_marks[RT_MAX_PARTS];

int rt_part_value_mark(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS)
        return MARK_NONE;
    const uint8_t* p = rt_part(part);
    const rt_part_class_t* c = drawn_class(p[PR_TYPE]);
    if (!c)
        return MARK_NONE;
    uint16_t at = c->shown_by ? c->shown_by(p) : c->shown;
    if (!at || !rt_span_fits(at, 36, PR_COPY_MAX) || rt_value_known(p + at))
        return MARK_NONE;
    return p[at + RT_ADDR_READ_STATE] == RT_REFUSED ? MARK_REFUSED : MARK_NOT_READ;
}

static void mark_proc(pkit_msg_t* m)
{
    if (m->id == PKIT_MSG_TOUCH) {
        /* the part beneath takes the touch */
        rt_forward_part_touch(m);
        return;
    }
    if (m->id != PKIT_MSG_PAINT) {
        pkit_default_proc(m);
        return;
    }
    const int* mark = pkit_user_data(m->win, NULL);
    int w = pkit_window_width(m->win), h = pkit_window_height(m->win);
    pkit_set_color(0xFFFFFF);
    pkit_fill_rect(0, 0, w - 1, h - 1);
    pkit_set_color(0x000000);
    pkit_draw_rect(0, 0, w - 1, h - 1);
    if (mark && *mark == MARK_REFUSED) {
        pkit_set_font(&RtFont16);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_rect_t r = { 0, 0, (int16_t)(w - 1), (int16_t)(h - 1) };
        pkit_disp_string_in_rect("?", &r, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
    }
}

/* Before a part's drawing step: its value field comes or goes with what the
 * link made of its value. A field that goes lets the part draw whole. */
static void value_mark_rule(int part)
{
    int mark = rt_part_value_mark(part);
    pkit_hwin_t host = part_window(part);
    pkit_lock();
    pkit_hwin_t f = s_marks[part];
    if (f && (!pkit_window_valid(f) || pkit_get_parent(f) != host))
        f = s_marks[part] = 0;
    if (!mark || !host) {
        if (f) {
            /* what lay beneath is painted now, and the part drawn over it */
            pkit_delete_window(f);
            if (host)
                pkit_paint_now(host);
            s_marks[part] = 0;
            rt_part(part)[PR_REDRAW] = 1;
        }
        pkit_unlock();
        return;
    }
    if (!f) {
        int w = pkit_window_width(host), h = pkit_window_height(host);
        int mw = w < MARK_W ? w : MARK_W, mh = h < MARK_H ? h : MARK_H;
        f = pkit_create_window(
            (w - mw) / 2, (h - mh) / 2, mw, mh, host, PKIT_CF_SHOW, mark_proc, (int)sizeof(int));
        s_marks[part] = f;
    }
    int* held = f ? pkit_user_data(f, NULL) : NULL;
    if (held && *held != mark) {
        *held = mark;
        pkit_invalidate(f);
    }
    pkit_unlock();
}

void rt_value_marks_reset(void)
{
    memset(s_marks, 0, sizeof s_marks);
}

/* First showing of a visible part that has no window yet. */
static void show_first(int part, int popup)
{
    uint8_t* p = rt_part(part);
    const rt_part_class_t* c = rt_part_class(p[PR_TYPE]);
    if (c->flags & RT_PC_BUTTON)
        pkit_show(rt_part_button(part));
    else if (c->flags & RT_PC_DROPDOWN)
        /* the list widget is made hidden; it shows while its part is visible */
        pkit_show(part_window(part));
    if (c->first_show)
        c->first_show(part, popup);
    p[PR_REDRAW] = 1;
    p[PR_WINDOW] = 1;
    p[PR_NORMAL_LOOK] = 1;
}

void RefreshScreenParts(int first, int end, int popup)
{
    if (first < 0)
        first = 0;
    if (end > RT_MAX_PARTS)
        end = RT_MAX_PARTS;
    int flushed = 0;
    for (int i = end - 1; i >= first; --i) {
        uint8_t* p = rt_part(i);
        if (!drawn_class(p[PR_TYPE]))
            continue;
        p[PR_VISIBLE] = (uint8_t)visible_now(p);
        if (!p[PR_VISIBLE] && p[PR_WINDOW] == 1) {
            FlushHiddenPart(i);
            p[PR_WINDOW] = 0;
            if (++flushed >= 6)
                break;
        }
        if (OverlapRequest)
            MarkOverlappingParts(rt_u16(p, 4), rt_u16(p, 6), rt_u16(p, 8), rt_u16(p, 10), i);
    }
    OverlapRequest = 0;

    for (int i = first; i < end; ++i) {
        uint8_t* p = rt_part(i);
        const rt_part_class_t* c = drawn_class(p[PR_TYPE]);
        if (!c)
            continue;
        int operated = (c->flags & RT_PC_OPERATED) != 0;
        p[PR_VISIBLE] = (uint8_t)visible_now(p);
        p[PR_OPERABLE] = (uint8_t)((operated && p[20]) ? PartIsOperable(p + 20) : 1);
        if (p[PR_VISIBLE] && p[PR_WINDOW] == 0)
            show_first(i, popup);
        if (p[PR_VISIBLE]) {
            value_mark_rule(i);
            if (c->draw)
                c->draw(i, popup);
            if (operated && rt_part_own_window(i))
                own_window_lock_rule(i);
        } else if (p[PR_REDRAW]) {
            FlushHiddenPart(i);
            p[PR_WINDOW] = 0;
            p[PR_REDRAW] = 0;
        }
    }
}

static void reset_runtime_bytes(int first, int end)
{
    for (int i = first; i < end; ++i) {
        uint8_t* p = rt_part(i);
        memset(p + PR_OPERABLE, 0, 4);
        p[PR_REDRAW] = 1;
    }
}

void RedrawAllParts(void)
{
    if (ScreenRepaintPending)
        return;
    if (!PartWindowsCreated[0]) {
        memset(PartWindows[0], 0, sizeof PartWindows[0]);
        rt_part_buttons_reset(0);
        CreatePartWindows(0);
        PartWindowsCreated[0] = 1;
    }
    reset_runtime_bytes(0, rt_base_part_count());
    UiRequest[5] = 0;
    UiRequest[6] = 1;
}

void RedrawScreen(void)
{
    /* the communication error box lets the parts around it go on showing
     * what the link still reads */
    if (UiRequest[5] || (MessageShown && !rt_comm_box_shown()))
        return;
    pkit_hwin_t old = pkit_select_window(ScreenWindow);
    rtk_sched_lock();
    RefreshScreenParts(0, rt_base_part_count(), 0);
    rtk_sched_unlock();
    pkit_select_window(old);
    ScreenChangeMark = 0;
    if (!IdleTaskStarted) {
        IdleTaskStarted = 1;
        CreateAppTask(0);
    }
}

void RedrawScreenUnderPopup(void)
{
    if (!PopupOpen || !PartWindowsCreated[0] || UiRequest[5]
        || (MessageShown && !rt_comm_box_shown()))
        return;
    pkit_hwin_t old = pkit_select_window(ScreenWindow);
    rtk_sched_lock();
    RefreshScreenParts(0, rt_base_part_count(), 0);
    rtk_sched_unlock();
    pkit_select_window(old);
}

void CreateWindowButtons(void)
{
    if (!PopupOpen || ScreenRepaintPending)
        return;
    int base = rt_base_part_count();
    int end = base + ScreenPartCounts[PopupScreen];
    if (end > RT_MAX_PARTS)
        end = RT_MAX_PARTS;
    if (!PartWindowsCreated[1]) {
        memset(PartWindows[1], 0, sizeof PartWindows[1]);
        rt_part_buttons_reset(1);
        CreatePartWindows(1);
        PartWindowsCreated[1] = 1;
        DebugPrint("CreateWindowsButton %d\n", PartWindowsCreated[1]);
    }
    reset_runtime_bytes(base, end);
    UiRequest[6] = 0;
    UiRequest[7] = 0;
}

void CreatePartWindows(int popup)
{
    int base = rt_base_part_count();
    int first = popup ? base : 0;
    int end = popup ? base + ScreenPartCounts[PopupScreen] : base;
    if (end > RT_MAX_PARTS)
        end = RT_MAX_PARTS;
    for (int i = first; i < end; ++i) {
        const uint8_t* p = rt_part(i);
        int type = p[PR_TYPE];
        if (rt_part_has_button(type))
            CreatePartButton(i, popup);
        else if (has_flag(type, RT_PC_DROPDOWN))
            CreateDropDownWindow(i, popup);
        else if (rt_part_has_child_window(type))
            CreatePartWindow(rt_u16(p, 4), rt_u16(p, 6), rt_u16(p, 8), rt_u16(p, 10), i, popup);
    }
}

void MarkOverlappingParts(int x, int y, int w, int h, int part)
{
    /* the parts of the part's own screen: the base screen goes on refreshing
     * under a popup */
    int base = rt_base_part_count();
    int popup = part >= 0 ? rt_part_in_popup(part) : PopupOpen;
    int first = popup ? base : 0;
    int end = popup ? base + ScreenPartCounts[PopupScreen] : base;
    if (end > RT_MAX_PARTS)
        end = RT_MAX_PARTS;
    for (int i = end - 1; i >= first; --i) {
        if (i == part)
            continue;
        uint8_t* p = rt_part(i);
        if (!drawn_class(p[PR_TYPE]) || !(p[PR_VISIBLE] || !p[21]))
            continue;
        int px = rt_u16(p, 4), py = rt_u16(p, 6), pw = rt_u16(p, 8), ph = rt_u16(p, 10);
        if (px <= x + w && px + pw >= x && py <= y + h && py + ph >= y)
            p[PR_REDRAW] = 1;
    }
}

void MarkPartOverlaps(int part)
{
    const uint8_t* p = rt_part(part);
    MarkOverlappingParts(rt_u16(p, 4), rt_u16(p, 6), rt_u16(p, 8), rt_u16(p, 10), part);
}

void FlushHiddenPart(int part)
{
    pkit_hwin_t h = part_window(part);
    if (h) {
        pkit_paint_now(h);
        /* what lies beneath shows again */
        pkit_hide(h);
    }
    MarkPartOverlaps(part);
}

int rt_state_from_value(double v, int32_t count)
{
    if (count < 1)
        count = 1;
    /* a NaN or a value past the last state never reaches the cast */
    if (!(v >= 1.0))
        return 0;
    if (v >= (double)(count - 1))
        return count - 1;
    return (int)v;
}

void RefreshStateByValue(int part)
{
    uint8_t* p = rt_part(part);
    double v = rt_f64(p, 420);
    if (v == rt_f64(p, 436) && !p[PR_REDRAW])
        return;
    SetPartStatePicture(part, rt_state_from_value(v, rt_i32(p, 400)), rt_part_in_popup(part));
    rt_set_f64(p, 436, v);
    p[PR_REDRAW] = 0;
}

void RefreshLockedStateByValue(int part)
{
    uint8_t* p = rt_part(part);
    double v = rt_f64(p, 296);
    if (v != rt_f64(p, 312) || p[PR_REDRAW]) {
        SetPartStatePicture(part, rt_state_from_value(v, rt_i32(p, 272)), rt_part_in_popup(part));
        rt_set_f64(p, 312, v);
        p[PR_REDRAW] = 0;
    }
    if (p[PR_OPERABLE] != 1 && p[PR_NORMAL_LOOK] == 1) {
        DrawLockMark(part);
        p[PR_NORMAL_LOOK] = 0;
    } else if (p[PR_OPERABLE] == 1 && p[PR_NORMAL_LOOK] == 0) {
        p[PR_NORMAL_LOOK] = 1;
        rt_set_f64(p, 312, v + 1.0);
    }
}
