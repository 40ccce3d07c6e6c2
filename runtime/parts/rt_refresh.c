/* The part refresh: visibility, first showing, per-type drawing and the
 * parts that lie under a part that disappears. */
#include "rt_bytes.h"
#include "rt_parts.h"
#include "rt_storage.h"
#include "rt_tasks.h"

#include <string.h>

uint8_t OverlapRequest;
uint8_t IdleTaskStarted;

int rt_drawable_type(int type)
{
    switch (type) {
    case 10:
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 28:
    case 30:
    case 32:
    case 33:
    case 34:
    case 35:
    case 38:
    case 39:
    case 40:
    case 47:
    case 50:
    case 51:
    case 52:
    case 113:
        return 1;
    default:
        return 0;
    }
}

static int operation_checked(int type)
{
    switch (type) {
    case 10:
    case 12:
    case 16:
    case 30:
    case 33:
    case 38:
    case 39:
    case 50:
    case 51:
        return 1;
    default:
        return 0;
    }
}

int rt_part_has_button(int type)
{
    return type == 10 || type == 12 || type == 16 || type == 28 || type == 38;
}

int rt_part_has_child_window(int type)
{
    switch (type) {
    case 11:
    case 14:
    case 15:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 30:
    case 32:
    case 33:
    case 34:
    case 35:
    case 40:
    case 47:
    case 50:
    case 51:
    case 52:
    case 113:
        return 1;
    default:
        return 0;
    }
}

/* The kit window that shows a part: its button or its child window. */
static pkit_hwin_t part_window(int part)
{
    int type = rt_part(part)[PR_TYPE];
    if (rt_part_has_button(type))
        return rt_part_button(part);
    int popup = rt_part_in_popup(part);
    int slot = popup ? part - rt_base_part_count() : part;
    if (slot < 0 || slot >= RT_MAX_PARTS || !PartWindows[popup][slot].created)
        return 0;
    return PartWindows[popup][slot].handle;
}

static int visible_now(const uint8_t* p)
{
    return (rt_drawable_type(p[PR_TYPE]) && p[21]) ? PartIsVisible(p + 20) : 1;
}

/* ---------------------------------------------------------- type steps */

static void lock_mark_rule(int part, int mode)
{
    uint8_t* p = rt_part(part);
    if (p[PR_OPERABLE] != 1 && p[PR_NORMAL_LOOK] == 1) {
        DrawLockMark(part);
        p[PR_NORMAL_LOOK] = 0;
    } else if (p[PR_OPERABLE] == 1 && p[PR_NORMAL_LOOK] == 0) {
        p[PR_NORMAL_LOOK] = 1;
        if (mode == 0) {
            rt_set_f64(p, 436, rt_f64(p, 420) == 0.0 ? 1.0 : 0.0);
        } else {
            p[PR_REDRAW] = 1;
            DrawSwitchState(part, rt_part_in_popup(part));
        }
    }
}

static void step_switch(int part, int popup)
{
    uint8_t* p = rt_part(part);
    int mode = rt_i16(p, 262);
    if (mode == 4 && rt_i32(p, 388) != 1) {
        RefreshStateByValue(part);
    } else if (mode == 5) {
        RefreshLockedStateByValue(part);
    } else {
        DrawSwitchState(part, popup);
        lock_mark_rule(part, mode);
    }
    if (mode != 0)
        p[PR_REDRAW] = 0;
}

static void step_static_text(int part, int popup)
{
    (void)popup;
    DrawStaticText(part);
}

static void step_multi_function(int part, int popup)
{
    uint8_t* p = rt_part(part);
    SetPartStatePicture(part, 0, popup);
    if (p[PR_OPERABLE] != 1)
        DrawLockMark(part);
    if (p[PR_OPERABLE] != 1 && p[PR_NORMAL_LOOK] == 1)
        p[PR_NORMAL_LOOK] = 0;
    else if (p[PR_OPERABLE] == 1 && p[PR_NORMAL_LOOK] == 0)
        p[PR_NORMAL_LOOK] = 1;
    p[PR_REDRAW] = 0;
}

/* Drawing step of each type whose drawer exists; the other drawable types
 * keep the picture they were first shown with. */
typedef void (*type_step_t)(int part, int popup);
typedef struct
{
    uint8_t type;
    type_step_t step;
} type_entry_t;

static const type_entry_t k_steps[] = {
    { 10, step_switch },
    { 28, step_static_text },
    { 38, step_multi_function },
};

static type_step_t step_of(int type)
{
    for (size_t i = 0; i < sizeof k_steps / sizeof k_steps[0]; ++i)
        if (k_steps[i].type == type)
            return k_steps[i].step;
    return NULL;
}

/* First showing of a visible part that has no window yet. */
static void show_first(int part, int popup)
{
    uint8_t* p = rt_part(part);
    int type = p[PR_TYPE];
    if (rt_part_has_button(type)) {
        pkit_show(rt_part_button(part));
        switch (type) {
        case 10:
            DrawSwitchState(part, popup);
            break;
        case 28:
            DrawStaticText(part);
            break;
        case 38:
            SetPartStatePicture(part, 0, popup);
            if (p[PR_OPERABLE] != 1)
                DrawLockMark(part);
            break;
        default:
            break;
        }
    } else if (part_window(part)) {
        pkit_context_t saved;
        SelectPartWindow(part, &saved);
        if (type != 39)
            DrawPartPicture(part, 0);
        RestorePartWindow(&saved);
    }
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
        if (!rt_drawable_type(p[PR_TYPE]))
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
        int type = p[PR_TYPE];
        if (!rt_drawable_type(type))
            continue;
        p[PR_VISIBLE] = (uint8_t)visible_now(p);
        p[PR_OPERABLE] = (uint8_t)((operation_checked(type) && p[20]) ? PartIsOperable(p + 20) : 1);
        if (p[PR_VISIBLE] && p[PR_WINDOW] == 0)
            show_first(i, popup);
        if (p[PR_VISIBLE]) {
            type_step_t step = step_of(type);
            if (step)
                step(i, popup);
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
    if (UiRequest[5] || MessageShown)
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
        else if (rt_part_has_child_window(type) && type != 30)
            CreatePartWindow(rt_u16(p, 4), rt_u16(p, 6), rt_u16(p, 8), rt_u16(p, 10), i, popup);
    }
}

void MarkOverlappingParts(int x, int y, int w, int h, int part)
{
    int base = rt_base_part_count();
    int first = PopupOpen ? base : 0;
    int end = PopupOpen ? base + ScreenPartCounts[PopupScreen] : base;
    if (end > RT_MAX_PARTS)
        end = RT_MAX_PARTS;
    for (int i = end - 1; i >= first; --i) {
        if (i == part)
            continue;
        uint8_t* p = rt_part(i);
        if (!rt_drawable_type(p[PR_TYPE]) || !(p[PR_VISIBLE] || !p[21]))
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
