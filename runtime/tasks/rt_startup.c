/* Start-up: loading the project, the kernel's task set and the UI requests. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_designerlink.h"
#include "rt_drawers.h"
#include "rt_gbtexts.h"
#include "rt_globals.h"
#include "rt_loader.h"
#include "rt_macro.h"
#include "rt_parts.h"
#include "rt_passes.h"
#include "rt_startnotice.h"
#include "rt_statusbox.h"
#include "rt_storage.h"
#include "rt_tasks.h"
#include "rt_transferlink.h"

#include <string.h>
#include <time.h>

/* Brings the panel up and then runs it as a set of kernel tasks. ProjectInit prepares the kit,
   loads the project and returns 1 or 0; AppMain takes that result, creates the semaphore and
   StartTask, and starts the kernel. StartTask then creates one of two lists of tasks by id,
   depending on ProjectPresent. The tasks work through shared globals such as TransferState and
   TouchPressState, to which ProjectInit gives their start values before the kernel runs. */
static uint8_t s_blink_count;

/* ------------------------------------------------------------------ tasks */

static void IdleTask(void* arg)
{
    (void)arg;
    for (;;)
        rtk_delay(2000);
}

static void PortTask1(void* arg)
{
    (void)arg;
    rt_port_task_entry(1);
}

static void PortTask2(void* arg)
{
    (void)arg;
    rt_port_task_entry(2);
}

static void ScanTask(void* arg)
{
    (void)arg;
    for (;;) {
        rt_scan_pass();
        /* With system_parameter[4] at 4 the count reaches 5 on the fifth pass, which resets it and
           flips bit 0 of system_parameter[0x19]: about every 500 ms, plus the time the passes
           take. With 0 the bit flips on each pass. */
        if (++s_blink_count > system_parameter[4]) {
            s_blink_count = 0;
            system_parameter[0x19] ^= 1;
        }
        TickTrendSampling();
        rtk_delay(100);
    }
}

static void SamplingTask(void* arg)
{
    (void)arg;
    for (;;) {
        rt_sampling_pass();
        rtk_delay(100);
    }
}

/* TouchPressState rests at 1 while nothing is pressed, and the early return then skips the parts.
   A press that a part takes goes 1 to 2 to 3 within one pass and stays at 3 while held. The
   release turns 3 into 0, the parts are dispatched once more, and the state ends at 1 again
   whether or not a part answered. */
static void run_touch_state_machine(void)
{
    pkit_pointer_t ptr;
    pkit_get_pointer(&ptr);
    if (!ptr.pressed) {
        if (TouchPressState == 3)
            TouchPressState = 0;
        else if (TouchPressState == 1)
            return;
    } else if (TouchPressState == 1) {
        TouchPressState = 2;
    }
    if (DispatchPartTouch()) {
        if (TouchPressState == 2)
            TouchPressState = 3;
        else if (TouchPressState == 0)
            TouchPressState = 1;
    } else {
        TrackTouchMove();
        if (TouchPressState == 0) {
            memset(DragRecord, 0, sizeof DragRecord);
            TouchPressState = 1;
        }
    }
}

/* The kit's passes until nothing is left (bounded, as pkit_exec). Touches
 * and keys that come after the one asking for a keypad, before the UI task
 * made it, wait for it. */
static void run_window_manager(void)
{
    /* The hold is worked out anew before each step, because the step just done may be the one that
       asked for the keypad. After 64 steps the rest waits for the next round, so that the other
       work of TouchTask gets its turn. */
    for (int n = 0; n < 64; ++n) {
        pkit_hold_input(rt_keypad_on_its_way());
        if (!pkit_exec1())
            break;
    }
}

/* Back to the previous screen. ChangeScreen saves the values of the screen
 * being left, so the current screen changes only inside it. */
static void ServeReturnRequest(void)
{
    if (!ReturnScreenRequest)
        return;
    int target = Pre_Sheet;
    DebugPrint("system_parameter.Pre_Sheet %d\n", target);
    if (target >= 0 && target < ScreenCount) {
        ChangeScreen(target);
        InvalidateScreenWindow();
    }
    /* Cleared for a target out of range too; otherwise a bad Pre_Sheet would be tried again on
       every round of TouchTask. */
    ReturnScreenRequest = 0;
    LocalWord[4001] = 0;
}

static void TouchTask(void* arg)
{
    (void)arg;
    for (;;) {
        run_touch_state_machine();
        run_window_manager();
        rt_touch_press_tick();
        ServeScreenRequests();
        ServeReturnRequest();
        RefreshSystemWindowItems();
        CalibrationTimeoutTick();
        ScreenSaverTick();
        /* Any transfer state but 0 slows this loop from 20 to 100 ms. */
        rtk_delay(TransferState ? 100 : 20);
    }
}

/* Runs in UiTask only. Entry 6 closes the message even when an open popup rules out the redraw,
   and entry 8 is passed over when entry 7 is set in the same pass or no popup is open. */
static void serve_ui_requests(void)
{
    if (UiRequest[5])
        RedrawAllParts();
    if (UiRequest[6]) {
        if (!PopupOpen)
            RedrawScreen();
        CloseMessageOverScreen();
    }
    if (UiRequest[7]) {
        pkit_paint_now(ScreenWindow);
        CreateWindowButtons();
    }
    if (UiRequest[8] && !UiRequest[7] && PopupOpen) {
        RedrawScreenUnderPopup();
        /* The popup's parts follow those of the base screen in the part list: with 12 base parts
           and 5 on the popup, the refresh is given 12 and 17. The scheduler lock keeps other tasks
           from running in the middle of it, and the window selected before is put back afterwards. */
        int base = rt_base_part_count();
        pkit_hwin_t old = pkit_select_window(PopupWindow);
        rtk_sched_lock();
        RefreshScreenParts(base, base + ScreenPartCounts[PopupScreen], 1);
        rtk_sched_unlock();
        pkit_select_window(old);
        ScreenChangeMark = 0;
    }
    ServeSystemWindowRequests();
    ServeKeypadRequests();
}

static void UiTask(void* arg)
{
    (void)arg;
    for (;;) {
        Task_UiFlashFlag = 1;
        serve_ui_requests();
        Task_UiFlashFlag = 0;
        /* Posted after Task_UiFlashFlag has dropped, so a task woken by UiDoneSem finds the pass
           finished. */
        if (UiDoneRequest)
            rtk_sem_post(UiDoneSem);
        ServeStartNotice();
        rtk_delay(100);
    }
}

static void SpareTask(void* arg)
{
    (void)arg;
    for (;;)
        rtk_delay(1000);
}

static void SystemRegisterTask(void* arg)
{
    (void)arg;
    for (;;) {
        rt_sysreg_pass();
        rtk_delay(200);
    }
}

static void AlarmTask(void* arg)
{
    (void)arg;
    for (;;) {
        rt_alarm_pass();
        PressRepeatTick();
        rtk_delay(100);
    }
}

static void LinkCounterTask(void* arg)
{
    (void)arg;
    for (;;) {
        rt_counter_pass(); /* requests sent per port since the last pass */
        rtk_delay(1000);
    }
}

static void CyclicTask(void* arg)
{
    (void)arg;
    /* Asked once, before the loop: without macros the task removes itself and does not come back
       when they are enabled later. */
    if (!rt_macro_enabled())
        rtk_task_delete(RTK_PRIO_SELF);
    for (;;) {
        rt_cyclic_pass();
        rtk_delay(96);
    }
}

/* The transfer boxes: a download starting stops the project's tasks (when a
 * project runs) and says so; an upload says so and then shows its progress. */
static void transfer_task(int with_project)
{
    for (;;) {
        if (TransferState == 1) {
            /* The state moves on before the work, so that the tasks are stopped and the box is
               shown once per transfer. An upload seen at 10 gets its box in this pass, and its
               progress from the next one on, 100 ms later. Without a project only state 1 is
               served. */
            TransferState = 2;
            if (with_project)
                StopTasksForTransfer();
            ShowTransferBox("Usb DownLoad", "DownLoading.......\nPlease Wait......");
        } else if (with_project && TransferState == 10) {
            TransferState = 11;
            StopTasksForTransfer();
            ShowTransferBox("Upload Data", "UpLoading.......\nPlease Wait......");
        } else if (with_project && TransferState == 11) {
            ShowUploadProgress(UploadProgress);
        }
        rtk_delay(100);
    }
}

static void NoProjectTransferTask(void* arg)
{
    (void)arg;
    transfer_task(0);
}

static void TransferProgressTask(void* arg)
{
    (void)arg;
    transfer_task(1);
}

static void DesignerLinkTask(void* arg)
{
    (void)arg;
    for (;;) {
        rt_designer_link_pass();
        rtk_delay(300);
    }
}

/* Indexed by task id, the same numbers that StartTask passes to CreateAppTask. Ids not listed here
   are zero entries, so an id needs its row before it may join a start list. */
static const rt_task_def_t k_tasks[RT_TASK_IDS] = {
    [0] = { IdleTask, 2048 },
    [1] = { PortTask1, 2048 },
    [2] = { PortTask2, 2048 },
    [3] = { ScanTask, 2048 },
    [4] = { SamplingTask, 2048 },
    [5] = { TouchTask, 4096 },
    [8] = { UiTask, 4096 },
    [15] = { SpareTask, 256 },
    [16] = { SystemRegisterTask, 2048 },
    [18] = { AlarmTask, 2048 },
    [19] = { LinkCounterTask, 2048 },
    [20] = { CyclicTask, 2048 },
    [21] = { NoProjectTransferTask, 2048 },
    [22] = { TransferProgressTask, 2048 },
    [23] = { DesignerLinkTask, 2048 },
};

static void StartTask(void* arg)
{
    (void)arg;
    /* The order in the lists is the order of creation. Ids 0 and 21 run only without a project; 22
       takes the place of 21 when there is one. */
    static const int with_project[] = { 15, 1, 2, 22, 3, 4, 18, 8, 5, 16, 23, 20, 19 };
    static const int without[] = { 8, 5, 21, 23, 0 };
    if (ProjectPresent)
        for (size_t i = 0; i < sizeof with_project / sizeof with_project[0]; ++i)
            CreateAppTask(with_project[i]);
    else
        for (size_t i = 0; i < sizeof without / sizeof without[0]; ++i)
            CreateAppTask(without[i]);
    rtk_stat_init();
    /* Every 200 ms, so that the panel clock shows every second of the PC's:
     * followed every 1.6 s it skipped three seconds in eight, on the clock
     * displays and in the data log's time stamps. */
    for (;;) {
        rt_clock_follow_pc();
        rtk_delay(100);
    }
}

/* Expects a kernel that is already initialised, as rt_test_start does with rtk_init.
   ProjectPresent and UiDoneSem have to be set before rtk_start, since StartTask reads the first
   and UiTask posts the second. */
void AppMain(int project_present)
{
    rtk_time_set(0);
    rt_clock_start();
    ProjectPresent = project_present;
    UiDoneSem = rtk_sem_create(0);
    rt_transfer_link_open();
    rtk_task_create(StartTask, NULL, 256, 0, RTK_OPT_STK_CHK | RTK_OPT_STK_CLR);
    rtk_start();
}

/* --------------------------------------------------------------- start-up */

/* The two lines stand at (300, 250) and (300, 270) of an 800 x 480 screen;
 * smaller screens place them in proportion, so that they stay in view. */
void ShowNoProjectText(void)
{
    int w = rt_panel_width(), h = rt_panel_height();
    pkit_lock();
    pkit_hwin_t old = pkit_select_window(0);
    pkit_set_font(&RtFont16);
    pkit_set_color(0xFFFFFF);
    pkit_set_clip_rect(NULL);
    /* Multiplied before dividing, to lose less in whole numbers: at 480 x 272 the first line
       stands at (180, 141) and the second at (180, 161). The step of 20 between them is the same
       on every size. */
    pkit_disp_string_at(RT_TXT_NO_PROJECT, 300 * w / 800, 250 * h / 480);
    pkit_disp_string_at(RT_TXT_DOWNLOAD_AGAIN, 300 * w / 800, 250 * h / 480 + 20);
    pkit_select_window(old);
    pkit_unlock();
}

/* The common way out of ProjectInit without a project; its 0 becomes ProjectPresent by way of
   AppMain. */
static int no_project(void)
{
    TransferState = 0;
    ShowNoProjectText();
    return 0;
}

/* Needs rt_build filled in beforehand, as the kit takes its screen size from it. Returns 1 with a
   project loaded and 0 without one; the panel is started in both cases. */
int ProjectInit(void)
{
    rt_set_task_set(k_tasks);
    rt_register_handlers();
    rt_parts_reset();
    IdleTaskStarted = 0;
    s_blink_count = 0;
    TouchPressState = 0;
    pkit_init(rt_build.width, rt_build.height, rt_fb_side());
    pkit_set_glyph_source(rt_glyph_source);
    pkit_lock();
    pkit_invalidate(pkit_desktop());
    pkit_unlock();
    DebugPrint("start %dx%d %s\r\n", rt_build.width, rt_build.height,
        rt_build.online ? "online" : "offline");

    if (!ProjectFilePresent())
        return no_project();
    /* Read ahead of the project itself, because they decide which picture stands on the screen
       while it loads. */
    LoadSystemParameters();
    if (system_parameter[0x10] == 1)
        ShowStartLogo();
    else
        ShowBootMessage();
    /* With ScreenCount at 0, ServeReturnRequest also turns down every target, so no screen of the
       half-read project can be reached that way. */
    if (LoadProject() != 0) {
        /* a damaged project: nothing of it is shown */
        ScreenCount = 0;
        pkit_lock();
        pkit_hwin_t old = pkit_select_window(0);
        pkit_set_bk_color(0);
        pkit_clear_rect(-4095, -4095, 4095, 4095);
        pkit_select_window(old);
        pkit_unlock();
        return no_project();
    }
    PopupOpen = 0;
    memset(UiRequest, 0, sizeof UiRequest);
    StartScreen = system_parameter[2];
    int index = StartScreen;
    /* A start screen beyond the project falls back to screen 0, also in system_parameter[2]: with
       5 screens, 4 is kept and 7 becomes 0. */
    if (index >= ScreenCount) {
        index = 0;
        StartScreen = 0;
        system_parameter[2] = 0;
    }
    /* Both start out equal, so a return request before any change of screen leads to the start
       screen itself. */
    CurrentScreen = Pre_Sheet = index;
    PartCount = index < RT_MAX_SCREENS ? ScreenPartCounts[index] : 0;
    if (ScreenCount > 0 && ScreenCount <= RT_MAX_SCREENS)
        LoadScreen(index, 0);
    rt_features_start(); /* opens the ports; port 2 only when it is in use */
    TransferState = 0;
    DebugPrint("init end %d\r\n", rt_link_state(1));
    return 1;
}
