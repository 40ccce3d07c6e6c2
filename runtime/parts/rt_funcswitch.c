/* Function switches: the panel's built-in functions, and the history data,
 * recipe and alarm list operations they reach. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_handover.h"
#include "rt_loader.h"
#include "rt_retained.h"
#include "rt_storage.h"

#include <string.h>

/* Turns a touched function switch into its action: FunctionSwitchAction reads a code and a
   sub-code from the part's record and either acts at once or hands on to the history, recipe or
   alarm functions. Where a window is wanted, it copies the current settings into the edit
   variables here, clears the pending UI requests and then raises one in UiRequest, or
   CalibrationRequest instead. List scrolling only changes an offset in the list part's record and
   asks for a redraw. The dark screen is a window of its own, whose handle also serves as the flag
   that the panel is dark. */
uint8_t OpenedFrom;
int32_t ScreenSaverEdit;
int32_t TimeEdit[7];
int32_t SettingEditCopy[8];

/* Drops every pending request, a redraw in UiRequest[5] included, so callers must raise their own
   after this call and not before it. */
static void clear_requests(void)
{
    memset(UiRequest, 0, RT_UI_REQUESTS);
}

void LogoutUser(void)
{
    rt_set_user_level(1);
    /* The record at index 2 (40 bytes each, so offset 80) takes part only when its first byte is
       1; its write address starts 4 bytes in, at 84. */
    if (StatusWriteItems[2 * 40] == 1) {
        uint8_t* addr = StatusWriteItems + 2 * 40 + 4;
        rt_set_bytes_u32(1);
        addr[3] = 1;
        addr[4] = 1;
        rt_queue_write(addr, 300, 0);
    }
}

/* ------------------------------------------------------------- backlight */

/* The dark screen of a switched-off backlight: it covers everything until
 * the next touch, which only wakes the panel. */
static pkit_hwin_t s_dark;

static void dark_proc(pkit_msg_t* m)
{
    if (m->id == PKIT_MSG_PAINT) {
        pkit_set_bk_color(0x000000);
        pkit_clear();
        return;
    }
    if (m->id == PKIT_MSG_TOUCH) {
        const pkit_pointer_t* p = m->data.p;
        /* Presses and moves are swallowed; only the release wakes the panel, so the touch that
           wakes it ends on this window. */
        if (p && !p->pressed && s_dark) {
            pkit_hwin_t w = s_dark;
            /* The handle is cleared before the window is deleted, so rt_backlight_dark already
               answers 0 during the deletion. */
            s_dark = 0;
            LocalBit[3996] = 0;
            pkit_delete_window(w);
            UiRequest[5] = 1;
            SystemWindowRefresh = SystemWindowOpen; /* the window shows again */
        }
        return;
    }
    pkit_default_proc(m);
}

void BacklightOff(void)
{
    /* Set before the early return, so a repeated call sets the bit again but creates no second
       window. */
    LocalBit[3996] = 1;
    if (s_dark && pkit_window_valid(s_dark))
        return;
    pkit_lock();
    s_dark = pkit_create_window(0, 0, rt_panel_width(), rt_panel_height(), 0,
        PKIT_CF_SHOW | PKIT_CF_MEMDEV | PKIT_CF_STAYONTOP, dark_proc, 0);
    pkit_invalidate(s_dark);
    pkit_unlock();
}

int rt_backlight_dark(void)
{
    return s_dark != 0;
}

/* Only forgets the handle: no window is deleted and LocalBit[3996] keeps its value. */
void rt_backlight_reset(void)
{
    s_dark = 0;
}

/* ------------------------------------------------------------- list operations */

/* Rows a scrolled list keeps after one step up: t falls while rows lie above. */
static void history_row_up(uint32_t n, uint32_t r, int32_t* t)
{
    if (r < (uint32_t)(*t + (int32_t)n))
        --*t;
}

/* The offset t runs from 0 down to r - n, negative while scrolled up. With n = 10 and r = 4, steps
   up take it from 0 to -6; at -6 a step down gives k = 0 and 4 < 10, so t becomes -5, while at 0 k
   = 6 and 4 < 4 fails, so it stays. */
static void history_row_down(uint32_t n, uint32_t r, int32_t* t)
{
    int32_t k = *t + (int32_t)n - (int32_t)r;
    if (k < 0)
        k = 0;
    if (r < n - (uint32_t)k)
        ++*t;
}

void HistoryDataFunction(int s)
{
    int part = FindHistoryDataPart();
    if (s == 0) {
        rt_datalog_clear();
        BuildHistoryImage(); /* an empty image: only its head */
        return;
    }
    if (s == 5) {
        clear_requests();
        UiRequest[38] = 1;
        return;
    }
    /* Clearing and request 38 above work without a list on the screen; scrolling needs one, as the
       offset lives in its record. */
    if (s < 1 || s > 4 || part < 0)
        return;
    uint8_t* p = rt_part(part);
    uint32_t n = rt_datalog_held(), r = rt_u16(p, 276);
    int32_t t = rt_i32(p, 284);
    switch (s) {
    case 1:
        history_row_up(n, r, &t);
        break;
    case 2:
        if (r < n)
            history_row_down(n, r, &t);
        break;
    case 3:
        /* A page is r single steps, each checked against the end, so it stops there exactly: with
           n = 10 and r = 4, t goes 0, -4, -6. */
        for (uint32_t i = 0; i < r; ++i)
            history_row_up(n, r, &t);
        break;
    default:
        if (r < n)
            for (uint32_t i = 0; i < r; ++i)
                history_row_down(n, r, &t);
        break;
    }
    rt_set_u32(p, 284, (uint32_t)t);
    p[PR_REDRAW] = 1;
}

void RecipeFunction(int s)
{
    switch (s) {
    case 0:
        RecipeToPlc();
        break;
    case 1:
        RecipeFromPlc();
        break;
    case 2:
        PreviousRecipe();
        break;
    case 3:
        NextRecipe();
        break;
    case 4:
        SaveRecipe();
        break;
    case 5:
        /* Set before the read is started, which is what sets this case apart from a plain read
           (case 1). */
        SaveAfterRead = 2;
        RecipeFromPlc();
        break;
    case 6:
        LoadRecipe();
        break;
    case 7:
        DeleteRecipe();
        break;
    case 10:
        AddRecipe();
        if (PopupOpen)
            ClosePopupScreen();
        break;
    default:
        break;
    }
}

void AlarmFunction(int s)
{
    if (s == 2) {
        /* Flips bit 0 only; the other bits stay. */
        system_parameter[7] ^= 1;
        return;
    }
    if (s == 3) {
        InitAlarmData(); /* the history count with it */
        int part = FindHistoryAlarmPart();
        if (part >= 0)
            rt_part(part)[PR_REDRAW] = 1;
        return;
    }
    if (s == 12) {
        clear_requests();
        UiRequest[42] = 1;
        return;
    }
    if (s < 4 || s > 11)
        return;
    /* 4 to 7 act on the active list and 8 to 11 on the history, with the same four operations in
       the same order: 9 gives (9 - 4) % 4 = 1, one row down in the history. */
    int history = s >= 8;
    int part = history ? FindHistoryAlarmPart() : FindAlarmDisplayPart();
    if (part < 0)
        return;
    uint8_t* p = rt_part(part);
    int32_t n = history ? rt_alarm_history_count() : rt_alarm_active_count();
    int32_t r = rt_i32(p, 288), t = rt_i32(p, 300), was = t;
    switch ((s - 4) % 4) {
    case 0:
        if (t > 0 && r < t + n)
            --t;
        break;
    case 1:
        /* Unlike the history data's offset, this one counts up from 0. With n = 10 and r = 4 a
           step down stops at 6, the last full view. */
        t = t + 1 < n - r ? t + 1 : n - r;
        if (t < 0)
            t = 0; /* fewer rows than the list shows */
        break;
    case 2:
        if (t > 0)
            t = t - r > 0 ? t - r : 0;
        break;
    default:
        /* Pages stay whole, so the last may be partly filled: with n = 10 and r = 4, t goes 0, 4,
           8 and stops. */
        if (t + r < n)
            t += r;
        break;
    }
    if (t != was) {
        rt_set_u32(p, 300, (uint32_t)t);
        p[PR_REDRAW] = 1;
    }
}

void FunctionSwitchAction(int part)
{
    uint8_t* p = rt_part(part);
    /* Runs for every code, even one the switch below ignores, as does MarkPartOperation at the
       end. */
    WriteNotifyValue(part);
    int code = rt_i32(p, 280), sub = rt_i32(p, 284);
    switch (code) {
    case 0:
        BacklightOff();
        break;
    case 1:
        OpenedFrom = 0;
        SystemWindowKind = 7;
        clear_requests();
        UiRequest[1] = 1;
        break;
    case 3:
        ScreenSaverEdit = system_parameter[3];
        OpenedFrom = 2;
        SystemWindowKind = 10;
        clear_requests();
        UiRequest[4] = 1;
        break;
    case 4:
        clear_requests();
        CalibrationRequest = 1;
        break;
    case 5:
        TimeEdit[0] = PanelClock.year;
        TimeEdit[1] = PanelClock.month;
        TimeEdit[2] = PanelClock.day;
        TimeEdit[3] = PanelClock.hour;
        TimeEdit[4] = PanelClock.minute;
        TimeEdit[5] = PanelClock.second;
        TimeEdit[6] = PanelClock.weekday;
        OpenedFrom = 1;
        SystemWindowKind = 9;
        clear_requests();
        UiRequest[2] = 1;
        break;
    case 2:
        /* the simulated panel stores what a power-down would, then runs on */
        SaveRetainedData();
        SaveAlarmHistory();
        BuildHistoryImage();
        break;
    case 7:
        AskLoginPassword();
        break;
    case 8:
        LogoutUser();
        break;
    case 9:
        system_parameter[8] ^= 1;
        break;
    case 10:
        HistoryDataFunction(sub);
        break;
    case 11:
        RecipeFunction(sub);
        break;
    case 12:
        AlarmFunction(sub);
        break;
    case 13:
        /* only languages the project has */
        if (sub >= 0 && sub < rt_language_count()) {
            /* Only the low 16 bits hold the language, so the high half is kept: 0x00050001 with
               sub 2 becomes 0x00050002. It is set before the alarm texts are rebuilt. */
            LanguageSelect = (LanguageSelect & 0xFFFF0000u) | (uint32_t)sub;
            for (int i = 0; i < PartCount && i < RT_MAX_PARTS; ++i)
                rt_part(i)[PR_REDRAW] = 1;
            RebuildAlarmTexts();
            UpdateSystemBlock();
        }
        break;
    case 16:
        SettingEditCopy[0] = system_parameter[24];
        OpenedFrom = 3;
        clear_requests();
        UiRequest[24] = 1;
        break;
    default:
        /* keyboard keys, wireless settings and download mode */
        break;
    }
    MarkPartOperation(part);
}
