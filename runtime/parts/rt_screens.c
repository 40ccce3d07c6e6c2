/* Screen changes, popup screens, the requests that ask for them, the value
 * cache of every screen and the message window. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_handover.h"
#include "rt_link.h"
#include "rt_passes.h"
#include "rt_storage.h"

#include <string.h>

/* Last shown values of each screen's parts: part index per slot, then the
 * values as singles, and what the link had made of each (a value read from
 * a PLC shows again as read). */
typedef struct
{
    uint8_t screen;
    uint8_t parts[255];
    float values[255];
    uint8_t states[255];
} screen_cache_t;
static screen_cache_t s_cache[RT_MAX_SCREENS];
static int s_cache_ready;

const char* MessageTitle = "";
const char* MessageText = "";
static pkit_hwin_t s_message_window, s_message_frame;

static void prepare_cache(void)
{
    if (s_cache_ready)
        return;
    memset(s_cache, 0, sizeof s_cache);
    for (int i = 0; i < RT_MAX_SCREENS; ++i) {
        s_cache[i].screen = (uint8_t)i;
        memset(s_cache[i].parts, 0xFF, sizeof s_cache[i].parts);
    }
    s_cache_ready = 1;
}

/* The value field a part keeps in the cache, or -1. */
static int cached_field(const uint8_t* p)
{
    switch (p[PR_TYPE]) {
    case 12:
        return 388;
    case 10: {
        int mode = rt_i16(p, 262);
        if (mode == 0 || mode == 4 || rt_i32(p, 388) == 1)
            return 420;
        return mode == 5 ? 296 : -1;
    }
    case 35:
        return 300;
    default:
        return -1;
    }
}

static void cache_range(int mode, int* first, int* end)
{
    int base = rt_base_part_count();
    *first = mode ? base : 0;
    *end = mode ? base + ScreenPartCounts[PopupScreen] : base;
    if (*end > RT_MAX_PARTS)
        *end = RT_MAX_PARTS;
}

static void SaveScreenValues(int screen, int mode)
{
    if (screen < 0 || screen >= RT_MAX_SCREENS)
        return;
    prepare_cache();
    screen_cache_t* c = &s_cache[screen];
    memset(c->parts, 0xFF, sizeof c->parts);
    int first, end, k = 0;
    cache_range(mode, &first, &end);
    for (int i = end - 1; i >= first && k < 255; --i) {
        const uint8_t* p = rt_part(i);
        int f = cached_field(p);
        if (f < 0)
            continue;
        c->parts[k] = (uint8_t)i;
        c->values[k] = (float)rt_f64(p, f);
        c->states[k] = p[f - 12 + RT_ADDR_READ_STATE];
        ++k;
    }
}

static void RestoreScreenValues(int mode, int screen)
{
    if (screen < 0 || screen >= RT_MAX_SCREENS || !s_cache_ready)
        return;
    const screen_cache_t* c = &s_cache[screen];
    int first, end;
    cache_range(mode, &first, &end);
    for (int i = first; i < end; ++i) {
        uint8_t* p = rt_part(i);
        int f = cached_field(p);
        if (f < 0)
            continue;
        for (int k = 0; k < 255; ++k)
            if (c->parts[k] == i) {
                rt_set_f64(p, f, c->values[k]);
                p[f - 12 + RT_ADDR_READ_STATE] = c->states[k];
                break;
            }
    }
}

void rt_screens_reset(void)
{
    s_cache_ready = 0;
    s_message_window = s_message_frame = 0;
}

void ResetScreenState(void)
{
    SystemWindowKind = 0;
    system_parameter[0x19] = 0;
    system_parameter[0x23] = 0;
    system_parameter[0x1F] = 0;
    system_parameter[0x20] = 0;
    ScreenChangeMark = 1;
    rt_request_screen_status_write();
}

int FindScreenByNumber(int number)
{
    int n = ScreenCount > RT_MAX_SCREENS ? RT_MAX_SCREENS : ScreenCount;
    for (int i = 0; i < n; ++i)
        if ((int8_t)sheet_s[i][4] == (int8_t)number)
            return i;
    return -1;
}

void ChangeScreen(int s)
{
    if (s < 0 || s >= ScreenCount || s >= RT_MAX_SCREENS)
        return;
    if (PopupOpen) {
        ClosePopupScreen();
        rtk_delay(500);
    }
    SaveScreenValues(CurrentScreen, 0);
    CloseMessageWindow();
    DeleteScreenTasks();
    uint8_t keep = UiRequest[9];
    memset(UiRequest, 0, sizeof UiRequest);
    UiRequest[9] = keep;
    CurrentScreen = s;
    PartCount = ScreenPartCounts[s];
    memset(PopupOrigin, 0, sizeof PopupOrigin);
    PopupOpen = 0;
    LoadScreen(s, 0);
    RecreateScreenTasks();
    ResetScreenState();
    RestoreScreenValues(0, s);
}

void OpenPopupScreen(int s)
{
    if (s < 0 || s >= ScreenCount || s >= RT_MAX_SCREENS)
        return;
    if (PopupOpen) {
        ClosePopupScreen();
        rtk_sched_lock();
        for (int i = 0; i < rt_base_part_count(); ++i)
            rt_part(i)[PR_REDRAW] = 1;
        RedrawScreen();
        rtk_sched_unlock();
    }
    DeleteUiTask();
    PopupScreen = s;
    PopupOpen = 1;
    const uint8_t* sh = sheet_s[s];
    int w = rt_u16(sh, 48), h = rt_u16(sh, 50);
    PopupOrigin[2] = w;
    PopupOrigin[3] = h;
    PopupOrigin[0] = sh[3] == 1 ? (rt_panel_width() - w) / 2 : rt_u16(sh, 52);
    PopupOrigin[1] = sh[3] == 1 ? (rt_panel_height() - h) / 2 : rt_u16(sh, 54);
    PartCount = ScreenPartCounts[CurrentScreen] + ScreenPartCounts[s];
    UiRequest[6] = 0;
    LoadScreen(s, 1);
    CreateAppTask(8);
    ResetScreenState();
}

void ClosePopupScreen(void)
{
    if (!PopupOpen)
        return;
    SaveScreenValues(PopupScreen, 1);
    DeletePopupWindow();
    PopupOpen = 0;
    UiRequest[7] = 0;
    UiRequest[8] = 0;
    UiRequest[5] = 1;
    PartCount = ScreenPartCounts[CurrentScreen];
    memset(PopupOrigin, 0, sizeof PopupOrigin);
    PopupChildDeleted = 0;
    LoadScreenReadBlocks(CurrentScreen);
    ResetScreenState();
    if (!AlarmJumpPending && !AlarmEndJumpPending && !SystemWindowOpen)
        ChangeScreen(CurrentScreen);
}

/* Closes an open keypad or system window; 1 when there was one. */
static int close_system_window(void)
{
    if (!AbandonSystemWindow())
        return 0;
    ScreenChangeMark = 1;
    return 1;
}

static int close_popup_step(void)
{
    if (!PopupOpen)
        return 0;
    ClosePopupScreen();
    rtk_delay(500);
    ScreenChangeMark = 1;
    return 1;
}

/* One closing step of whatever is open; 1 when something was closed. */
static int close_one_step(void)
{
    if (close_system_window() || close_popup_step())
        return 1;
    if (MessageShown) {
        CloseMessageWindow();
        rtk_delay(500);
        ScreenChangeMark = 1;
        return 1;
    }
    return rt_close_setting_window();
}

static void HandleCloseRequest(void)
{
    if (close_one_step() || ScreenChangeMark)
        return;
    CloseChildWindows();
    UiRequest[0] = 0;
}

static void HandleSwitchRequest(void)
{
    if (close_one_step() || ScreenChangeMark)
        return;
    int target = system_parameter[0x0A];
    if (target >= rt_screens_held()) {
        UiRequest[0] = 0;
        return;
    }
    SaveScreenValues(CurrentScreen, 0);
    DeleteScreenTasks();
    system_parameter[0x11] = (uint8_t)CurrentScreen;
    system_parameter[0x12] = system_parameter[0x13] = 0;
    CurrentScreen = target;
    PartCount = ScreenPartCounts[target];
    PopupOpen = 0;
    LoadScreen(CurrentScreen, 0);
    UiRequest[8] = 0;
    for (int i = 0; i < rt_base_part_count(); ++i)
        rt_part(i)[PR_REDRAW] = 1;
    RecreateScreenTasks();
    ResetScreenState();
    RestoreScreenValues(0, CurrentScreen);
    UiRequest[0] = 0;
}

static void ApplyScreenRequest(void)
{
    int kind = system_parameter[0x20];
    if (kind < 1 || kind > 3 || ScreenChangeMark)
        return;
    int target = kind == 1 ? FindScreenByNumber(system_parameter[0x21]) : system_parameter[0x21];
    if (target < 0 || target >= ScreenCount || target >= RT_MAX_SCREENS) {
        system_parameter[0x20] = 0;
        return;
    }
    int type = sheet_s[target][0];
    if (type == 0 && target == CurrentScreen) {
        system_parameter[0x20] = 0;
        if (PopupOpen)
            ClosePopupScreen();
        return;
    }
    if (PopupOpen && target == PopupScreen) {
        system_parameter[0x20] = 0;
        return;
    }
    /* an open keypad or setting window belongs to the screen it was opened
     * on: it closes first, as for an alarm's screen, or its entry would go
     * to the part of the new screen at the same place in the part table */
    if ((type == 0 || type == 1) && close_system_window())
        return;
    system_parameter[0x20] = 0;
    Pre_Sheet = CurrentScreen;
    if (type == 0) {
        ChangeScreen(target);
        InvalidateScreenWindow();
    } else if (type == 1) {
        OpenPopupScreen(target);
    }
    QueueStatusWrite(0);
}

/* The screen an alarm asks for, one step per pass: a keypad or system window
 * and a popup are closed first, then the change waits for the screen to be
 * rebuilt. A popup-type screen opens as a popup; an end with 0xFFFF and
 * LB4011 closes the popup. */
static void ApplyJumpRequest(void)
{
    if (AlarmJumpPending) {
        int target = AlarmJumpRequest;
        if (target >= ScreenCount || target >= RT_MAX_SCREENS) {
            AlarmJumpPending = 0;
            return;
        }
        if (close_system_window() || close_popup_step() || ScreenChangeMark)
            return;
        Pre_Sheet = CurrentScreen;
        int type = sheet_s[target][0];
        if (type == 0) {
            ChangeScreen(target);
            InvalidateScreenWindow();
        } else if (type == 1) {
            OpenPopupScreen(target);
        }
        AlarmJumpPending = 0;
        return;
    }
    if (!AlarmEndJumpPending)
        return;
    int target = AlarmEndJumpRequest;
    if (target == 0xFFFF && LocalBit[4011] == 1) {
        if (ScreenChangeMark)
            return;
        if (PopupOpen) {
            ClosePopupScreen();
            ScreenChangeMark = 1;
        }
        AlarmEndJumpPending = 0;
        return;
    }
    if (target >= ScreenCount || target >= RT_MAX_SCREENS) {
        AlarmEndJumpPending = 0;
        return;
    }
    if (close_system_window() || close_popup_step() || ScreenChangeMark)
        return;
    Pre_Sheet = CurrentScreen;
    /* a popup-type screen cannot be the base screen: loaded as one it would
     * leave a popup window with no popup state, and no further change */
    int type = sheet_s[target][0];
    if (type == 0) {
        ChangeScreen(target);
        InvalidateScreenWindow();
    } else if (type == 1) {
        OpenPopupScreen(target);
    }
    AlarmEndJumpPending = 0;
}

void ServeScreenRequests(void)
{
    if (UiRequest[0] == 2)
        HandleCloseRequest();
    else if (UiRequest[0] == 1)
        HandleSwitchRequest();
    ApplyJumpRequest();
    ApplyScreenRequest();
}

/* ------------------------------------------------------------ message box */

static void DrawMessageText(void)
{
    if (!s_message_window)
        return;
    pkit_lock();
    pkit_context_t saved;
    pkit_context_save(&saved);
    pkit_invalidate(s_message_window);
    pkit_select_window(s_message_window);
    int w = pkit_window_width(s_message_window);
    pkit_set_bk_color(0xFFFFFF);
    pkit_clear();
    pkit_set_color(0);
    const pkit_font_t* f = rt_portrait() ? &RtFont16 : &RtFont24;
    pkit_set_font(f);
    pkit_set_text_mode(PKIT_TM_TRANS);
    /* the title centred over the text, every line of it whole; the text
     * starts under it */
    int lines = 1;
    for (const char* c = MessageTitle ? MessageTitle : ""; *c; ++c)
        lines += *c == '\n';
    int title_h = lines * pkit_font_height(f);
    int top = title_h > 40 ? title_h : 40;
    pkit_rect_t title = { 0, 0, (int16_t)(w - 1), (int16_t)(title_h - 1) };
    pkit_disp_string_in_rect(MessageTitle, &title, PKIT_TA_HCENTER);
    pkit_set_color(0x0000FF);
    pkit_rect_t r = { 0, (int16_t)top, (int16_t)(w - 1),
        (int16_t)(pkit_window_height(s_message_window) - 1) };
    pkit_disp_string_in_rect_wrap(MessageText, &r, PKIT_TA_HCENTER);
    pkit_context_restore(&saved);
    pkit_unlock();
}

static void MessageWindowCallback(pkit_msg_t* msg)
{
    switch (msg->id) {
    case PKIT_MSG_PAINT:
        DrawMessageText();
        break;
    case PKIT_MSG_NOTIFY_PARENT:
        break;
    default:
        pkit_default_proc(msg);
    }
}

/* Values of the 800 x 480 build, in proportion on the other sizes. */
void rt_message_place(const int land[4], const int port[4], int out[4])
{
    int portrait = rt_portrait();
    const int* v = portrait ? port : land;
    int bw = portrait ? 480 : 800, bh = portrait ? 800 : 480;
    int pw = rt_panel_width(), ph = rt_panel_height();
    out[0] = v[0] * pw / bw;
    out[1] = v[1] * ph / bh;
    out[2] = v[2] * pw / bw;
    out[3] = v[3] * ph / bh;
    /* the landscape transfer box is taller than the screen: keep its place,
     * cut it at the edges so its text stays on the screen */
    if (out[0] + out[2] > pw)
        out[2] = pw - out[0];
    if (out[1] + out[3] > ph)
        out[3] = ph - out[1];
}

void ShowMessageBox(void)
{
    /* centred in landscape */
    static const int land[4] = { 100, 60, 600, 360 }, port[4] = { 60, 100, 360, 400 };
    int at[4];
    rt_message_place(land, port, at);
    ShowMessageBoxAt(at[0], at[1], at[2], at[3]);
}

void ShowMessageBoxAt(int x, int y, int w, int h)
{
    if (SystemWindowOpen)
        return;
    if (MessageShown) {
        DrawMessageText();
        return;
    }
    pkit_lock();
    s_message_frame = pkit_frame_create(
        x, y, w, h, 0, PKIT_CF_SHOW | PKIT_CF_MEMDEV | PKIT_CF_STAYONTOP, 0, "Message Show", NULL);
    pkit_frame_set_title_font(s_message_frame, &RtFont24);
    pkit_frame_set_title_align(s_message_frame, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
    pkit_frame_set_title_height(s_message_frame, 34);
    pkit_hwin_t client = pkit_frame_client(s_message_frame);
    s_message_window
        = pkit_create_window(0, 0, pkit_window_width(client), pkit_window_height(client), client,
            PKIT_CF_SHOW | PKIT_CF_MEMDEV, MessageWindowCallback, 0);
    pkit_invalidate(s_message_window);
    pkit_unlock();
    MessageShown = 1;
}

pkit_hwin_t rt_message_frame(void)
{
    return MessageShown ? s_message_frame : 0;
}

void CloseMessageWindow(void)
{
    if (!MessageShown)
        return;
    DebugPrint("MessageWindow_Flag %d\r\n", 1);
    pkit_lock();
    if (s_message_window)
        pkit_delete_window(s_message_window);
    if (s_message_frame)
        pkit_delete_window(s_message_frame);
    pkit_unlock();
    s_message_window = s_message_frame = 0;
    for (int i = 0; i < rt_base_part_count(); ++i)
        rt_part(i)[PR_REDRAW] = 1;
    MessageShown = 0;
    CloseChildWindows();
    InvalidateScreenWindow();
    UiRequest[5] = 1;
}
