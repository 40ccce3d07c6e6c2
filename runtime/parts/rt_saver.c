/* The panel's idle state and its backlight: the screen saver minutes without
 * a touch, or the project setting LB3996, switch the backlight off until the
 * next touch, or show the project's screen-saver screen; the backlight
 * percent dims what the display shows. */
#include "rt_actions.h"
#include "rt_storage.h"

static uint32_t s_last_activity; /* kernel ticks */
static pkit_pointer_t s_last_pointer;

void rt_saver_reset(void)
{
    s_last_activity = 0;
    s_last_pointer = (pkit_pointer_t) { -1, -1, 0 };
}

/* The compile file leaves the percent 0 when the project sets none: that is
 * full brightness, not a dark panel. */
static int shown_backlight(void)
{
    int percent = system_parameter[24];
    return percent == 0 || percent > 100 ? 100 : percent;
}

void ScreenSaverTick(void)
{
    pkit_set_backlight(shown_backlight());
    uint32_t now = rtk_time_get();
    pkit_pointer_t p;
    pkit_get_pointer(&p);
    if (p.pressed || p.x != s_last_pointer.x || p.y != s_last_pointer.y) {
        s_last_activity = now;
        s_last_pointer = p;
    }
    if (rt_backlight_dark()) {
        s_last_activity = now;
        return;
    }
    if (LocalBit[3996] == 1) {
        BacklightOff();
        return;
    }
    uint32_t minutes = system_parameter[3];
    if (minutes == 0 || now - s_last_activity < minutes * 60u * 1000u / RTK_TICK_MS)
        return;
    /* A project with a screen-saver screen (byte 9 on, the screen's index at
     * 0x0A) shows that screen in place of the dark panel: the switch request
     * closes what is open and changes to it. */
    int saver = system_parameter[0x0A];
    if (system_parameter[9] == 1 && saver < rt_screens_held()) {
        s_last_activity = now;
        if (saver != CurrentScreen && UiRequest[0] == 0)
            UiRequest[0] = 1;
        return;
    }
    BacklightOff();
}
