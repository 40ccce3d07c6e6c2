/* The part refresh: visibility, first showing, per-type drawing and the
 * parts that lie under a part that disappears. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_drawers.h"
#include "rt_gbtexts.h"
#include "rt_handover.h"
#include "rt_parts.h"
#include "rt_storage.h"

#include <stdio.h>
#include <string.h>

uint8_t OverlapRequest;
uint8_t IdleTaskStarted;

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
    if (type == 39)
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
    return (type == 39 || rt_part_has_child_window(type)) ? part_window(part) : 0;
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

static void step_multi_function(int part, int popup)
{
    uint8_t* p = rt_part(part);
    SetPartStatePicture(part, rt_button_look(part), popup);
    if (p[PR_OPERABLE] != 1)
        DrawLockMark(part);
    if (p[PR_OPERABLE] != 1 && p[PR_NORMAL_LOOK] == 1)
        p[PR_NORMAL_LOOK] = 0;
    else if (p[PR_OPERABLE] == 1 && p[PR_NORMAL_LOOK] == 0)
        p[PR_NORMAL_LOOK] = 1;
    p[PR_REDRAW] = 0;
}

static int value_changed(uint8_t* p, int now, int last)
{
    return rt_f64(p, now) != rt_f64(p, last) || p[PR_REDRAW];
}

static void step_chart(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    switch (rt_i32(p, 256)) {
    case 0:
        if (value_changed(p, 304, 320))
            DrawChartBar(part);
        break;
    case 2:
        if (value_changed(p, 340, 356))
            DrawChartMeter(part);
        break;
    case 3:
        if (value_changed(p, 348, 364))
            DrawChartRing(part);
        break;
    default:
        return; /* form 1 has no drawing */
    }
    p[PR_REDRAW] = 0;
}

/* The lock mark rule of displays that take entries: an operable part that
 * showed the lock mark is drawn again at once. */
static void entry_lock_rule(int part)
{
    uint8_t* p = rt_part(part);
    if (p[PR_OPERABLE] != 1 && p[PR_NORMAL_LOOK] == 1) {
        DrawLockMark(part);
        p[PR_NORMAL_LOOK] = 0;
    } else if (p[PR_OPERABLE] == 1 && p[PR_NORMAL_LOOK] == 0) {
        p[PR_NORMAL_LOOK] = 1;
        if (p[PR_TYPE] == 12)
            rt_set_f64(p, 404, rt_f64(p, 388) + 1);
        else
            p[PR_TEXT3] ^= 0xFF;
        /* the button takes touches and its normal look again */
        SetPartStatePicture(part, 0, rt_part_in_popup(part));
    }
}

static void step_numeric(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    int limits = p[268] && rt_i16(p, 306) == 1;
    if (value_changed(p, 388, 404)
        || (limits && (rt_f64(p, 460) != rt_f64(p, 476) || rt_f64(p, 496) != rt_f64(p, 512)))) {
        ShowNumericValue(part);
        p[PR_REDRAW] = 0;
    }
    entry_lock_rule(part);
}

static void step_text(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    int n = rt_i16(p, 298);
    if (n < 0 || n > 256)
        n = 256;
    if (memcmp(p + PR_TEXT1, p + PR_TEXT3, (size_t)n) != 0 || p[PR_REDRAW]) {
        ShowTextValue(part);
        p[PR_REDRAW] = 0;
    }
    entry_lock_rule(part);
}

static void step_date_time(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    int every = p[265] ? 6 : 10;
    uint8_t passes = (uint8_t)(p[1257] + 1);
    if (p[PR_REDRAW] || passes >= every) {
        passes = 0;
        DrawDateTime(part);
    }
    p[1257] = passes;
}

static void step_alarm(int part, int popup)
{
    (void)popup;
    /* the lists are drawn when the alarm store asks for it */
    if (rt_part(part)[PR_TYPE] == 19)
        DrawAlarmBar(part);
    else
        DrawAlarmList(part);
}

static void step_static_text_picture(int part, int popup)
{
    uint8_t* p = rt_part(part);
    if (p[PR_REDRAW]) {
        SetPartStatePicture(part, rt_language_index(), popup);
        p[PR_REDRAW] = 0;
    }
}

static void step_recipe(int part, int popup)
{
    (void)popup;
    DrawRecipeTable(part);
}

static void step_slide(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    if (value_changed(p, 268, 284) || rt_f64(p, 472) != rt_f64(p, 488)
        || rt_f64(p, 436) != rt_f64(p, 452)) {
        RefreshSlideSwitch(part);
        rt_set_f64(p, 488, rt_f64(p, 472));
        rt_set_f64(p, 452, rt_f64(p, 436));
    }
}

static void step_message(int part, int popup)
{
    (void)popup;
    DrawMessageDisplay(part);
    rt_part(part)[PR_REDRAW] = 0;
}

static void step_dropdown(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    if (value_changed(p, 272, 288)) {
        ShowDropDownSelection(part);
        rt_set_f64(p, 288, rt_f64(p, 272));
        p[PR_REDRAW] = 0;
    }
}

static void step_move_track(int part, int popup)
{
    (void)popup;
    DrawMoveTrack(part);
    MarkPartOverlaps(part);
}

static void step_wheel(int part, int popup)
{
    (void)popup;
    DrawWheelSelector(part);
}

static void step_qr(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    char* text = (char*)p + PR_TEXT1;
    int32_t len = rt_i32(p, 552);
    if (len < 0 || len > 254)
        len = 254;
    if (p[260] == 0) {
        memset(text, 0, 256);
        uint32_t at = rt_u32(p, 268);
        for (int k = 0;
             k < len / 2 + 1 && 2 * k + 1 < 255 && rt_span_fits(at, k + 1, RT_LOCAL_WORDS); ++k) {
            uint16_t w = LocalWord[at + (uint32_t)k];
            if (!w)
                break;
            text[2 * k] = (char)(w & 0xFF);
            text[2 * k + 1] = (char)(w >> 8);
        }
    }
    /* the fixed text: 256 bytes from 296, before the length at 552 */
    char* fixed = (char*)p + 296;
    if (!fixed[0])
        snprintf(fixed, 256, "%s", RT_TXT_NOT_BOUND);
    if (!text[0]) {
        size_t fl = strnlen(fixed, 255);
        memcpy(text, fixed, fl);
        text[fl] = 0;
    }
    int n = (int)strnlen(text, 255) + 1;
    if (memcmp(text, p + PR_TEXT3, (size_t)n) != 0 || p[PR_REDRAW]) {
        DebugPrint("Item_Attr[nID].CharReadValue = %s\r\n", text);
        pkit_context_t saved;
        SelectPartWindow(part, &saved);
        DrawQrCode(part);
        RestorePartWindow(&saved);
        p[PR_REDRAW] = 0;
        memcpy(p + PR_TEXT3, text, (size_t)n);
    }
}

/* Drawing step of every drawable type. */
typedef void (*type_step_t)(int part, int popup);
typedef struct
{
    uint8_t type;
    type_step_t step;
} type_entry_t;

#define EVERY_PASS(name, fn)                                                                       \
    static void name(int part, int popup)                                                          \
    {                                                                                              \
        (void)popup;                                                                               \
        fn(part);                                                                                  \
    }
EVERY_PASS(step_data_group, DrawDataGroup)
EVERY_PASS(step_picture, DrawPictureDisplay)
EVERY_PASS(step_flow, DrawFlowBlock)
EVERY_PASS(step_history_data, DrawHistoryDataTable)
EVERY_PASS(step_gif, DrawGifDisplay)
EVERY_PASS(step_xy, DrawXYCurve)
EVERY_PASS(step_history_trend, DrawHistoryTrend)
EVERY_PASS(step_trend, DrawTrendChart)

static const type_entry_t k_steps[] = {
    { 10, step_switch },
    { 11, step_chart },
    { 12, step_numeric },
    { 14, step_data_group },
    { 15, step_picture },
    { 16, step_text },
    { 17, step_date_time },
    { 18, step_alarm },
    { 19, step_alarm },
    { 20, step_alarm },
    { 21, step_flow },
    { 28, step_static_text_picture },
    { 30, step_recipe },
    { 32, step_history_data },
    { 33, step_slide },
    { 34, step_gif },
    { 35, step_message },
    { 38, step_multi_function },
    { 39, step_dropdown },
    { 40, step_xy },
    { 47, step_history_trend },
    { 50, step_move_track },
    { 51, step_wheel },
    { 52, step_qr },
    { 113, step_trend },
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
        case 12:
            ShowNumericValue(part);
            break;
        case 16:
            ShowTextValue(part);
            break;
        case 28:
            DrawStaticText(part);
            break;
        case 38:
            SetPartStatePicture(part, rt_button_look(part), popup);
            if (p[PR_OPERABLE] != 1)
                DrawLockMark(part);
            break;
        default:
            break;
        }
    } else if (type == 39) {
        /* the list widget is made hidden; it shows while its part is visible */
        pkit_show(part_window(part));
    } else if (part_window(part)) {
        pkit_context_t saved;
        SelectPartWindow(part, &saved);
        if (type != 52)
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
            if (operation_checked(type) && rt_part_own_window(i))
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
        else if (type == 39)
            CreateDropDownWindow(i, popup);
        else if (rt_part_has_child_window(type))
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
