/* The notice of kept files that could not be read at start. */
#include "rt_startnotice.h"
#include "rt_actions.h"
#include "rt_globals.h"
#include "rt_kept.h"
#include "rt_parts.h"

#include <stdio.h>
#include <string.h>

const char RtKeptDamagedTitle[] = "Kept Data Damaged";

/* Long enough to be read; the UI task waits meanwhile, as for the other
 * boxes that close themselves. */
#define NOTICE_TICKS 2500u

void ServeStartNotice(void)
{
    int told = rt_storage_set_aside_told(), n = told;
    while (rt_storage_set_aside_file(n, NULL))
        ++n;
    if (n == told || (ProjectPresent && !IdleTaskStarted))
        return;
    static char text[600];
    size_t at = 0;
    text[0] = 0;
    for (int i = told; i < n; ++i) {
        const char* kept = NULL;
        const char* file = rt_storage_set_aside_file(i, &kept);
        int w = kept ? snprintf(text + at, sizeof text - at, "%s is kept as %s.\n", file, kept)
                     : snprintf(text + at, sizeof text - at, "%s could not be kept aside.\n", file);
        if (w < 0 || (size_t)w >= sizeof text - at)
            break;
        at += (size_t)w;
    }
    snprintf(
        text + at, sizeof text - at, "The panel starts without %s.", n - told > 1 ? "them" : "it");
    rt_storage_set_aside_tell(n);
    MessageTitle = RtKeptDamagedTitle;
    MessageText = text;
    ShowMessageBox();
    if (rtk_sched_locked())
        return;
    rtk_delay(NOTICE_TICKS);
    if (MessageShown && MessageTitle == RtKeptDamagedTitle)
        CloseMessageWindow();
}
