/* What stops and starts again around a system window or keypad, a screen
 * change and a transfer: the screen's windows and the tasks of the set. */
#include "rt_handover.h"

#include "rt_actions.h"
#include "rt_globals.h"
#include "rt_parts.h"
#include "rt_storage.h"
#include "rt_taskset.h"

static int s_popup_reopen = -1; /* popup closed for a system window */

/* Waits for the end of the UI task's pass; the UI task itself (which opens
 * the system windows) would wait for itself, so it goes on at once. */
static void wait_ui_pass(void)
{
    if (!Task_UiFlashFlag || rtk_self_prio() == 8 + 2)
        return;
    DebugPrint("Task_UiFlashFlag 11\r\n");
    UiDoneRequest = 1;
    rtk_sem_pend(UiDoneSem);
    UiDoneRequest = 0;
}

void OpenSystemWindow(void)
{
    if (SystemWindowOpen)
        return;
    wait_ui_pass();
    pkit_disable(ScreenWindow);
    CloseMessageWindow();
    SystemWindowOpen = 1;
    s_popup_reopen = -1;
    if (PopupOpen) {
        s_popup_reopen = PopupScreen;
        ClosePopupScreen();
    }
    rtk_task_delete(18);
    rtk_task_delete(6);
}

/* The screen takes touches again and the tasks stopped for the window run
 * again, every part drawn anew. A closed window's screen is shown again: the
 * popup it closed, or the current screen; an abandoned one leaves that to the
 * screen change that follows. */
static void end_system_window(int show_screen)
{
    pkit_enable(ScreenWindow);
    if (show_screen)
        InvalidateScreenWindow();
    SystemWindowOpen = 0;
    if (!show_screen) {
        s_popup_reopen = -1;
    } else if (s_popup_reopen >= 0) {
        system_parameter[0x20] = 3;
        system_parameter[0x21] = (uint8_t)s_popup_reopen;
        s_popup_reopen = -1;
    } else {
        ChangeScreen(CurrentScreen);
    }
    UiRequest[5] = 1;
    CreateAppTask(4);
    CreateAppTask(16);
    if (show_screen)
        InvalidateScreenWindow();
}

void CloseKeypadWindow(void)
{
    if (SystemWindowOpen)
        end_system_window(1);
}

int AbandonSystemWindow(void)
{
    if (!SystemWindowOpen)
        return 0;
    DebugPrint("AbnormalKeyExit \r\n");
    rt_keypad_abort();
    rt_close_setting_window(); /* a setting window goes with it */
    end_system_window(0);
    return 1;
}

void StopTasksForTransfer(void)
{
    wait_ui_pass();
    static const int ids[] = { 15, 1, 2, 3, 4, 8, 16, 18, 19, 20 };
    for (size_t i = 0; i < sizeof ids / sizeof ids[0]; ++i)
        rtk_task_delete((uint8_t)(ids[i] + 2));
}

void ResumeTasksAfterTransfer(void)
{
    static const int ids[] = { 15, 1, 2, 3, 4, 8, 16, 18, 19, 20 };
    CloseMessageWindow();
    for (size_t i = 0; i < sizeof ids / sizeof ids[0]; ++i)
        if (!rtk_task_exists((uint8_t)(ids[i] + 2)))
            CreateAppTask(ids[i]);
    UiRequest[5] = 1;
    UiRequest[6] = 1;
}

/* The UI task stops between passes, as for a screen change: killed inside
 * one it would leave a redraw half done. */
void DeleteUiTask(void)
{
    wait_ui_pass();
    rtk_task_delete(8 + 2);
}

void DeleteScreenTasks(void)
{
    wait_ui_pass();
    CloseChildWindows();
    if (PopupOpen)
        DeletePopupWindow();
    static const int ids[] = { 20, 23, 16, 8, 4, 3 };
    for (size_t i = 0; i < sizeof ids / sizeof ids[0]; ++i)
        rtk_task_delete((uint8_t)(ids[i] + 2));
}

void RecreateScreenTasks(void)
{
    static const int ids[] = { 3, 4, 8, 16, 23, 20 };
    for (size_t i = 0; i < sizeof ids / sizeof ids[0]; ++i)
        CreateAppTask(ids[i]);
}
