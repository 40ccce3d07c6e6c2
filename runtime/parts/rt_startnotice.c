/* The notice of kept files that could not be read at start. */
#include "rt_startnotice.h"
#include "rt_actions.h"
#include "rt_globals.h"
#include "rt_kept.h"
#include "rt_parts.h"

#include <stdio.h>
#include <string.h>

const char RtKeptDamagedTitle[] = "Kept Data Damaged";
const char RtKeptUnwrittenTitle[] = "Data Not Kept";

/* Long enough to be read; the UI task waits meanwhile, as for the other
 * boxes that close themselves. */
#define NOTICE_TICKS 2500u

/* Shows the text in the panel's message box for a while, as the other
 * boxes that close themselves. */
static void show_notice(const char* title, const char* text)
{
    MessageTitle = title;
    MessageText = text;
    ShowMessageBox();
    if (rtk_sched_locked())
        return;
    rtk_delay(NOTICE_TICKS);
    if (MessageShown && MessageTitle == title)
        CloseMessageWindow();
}

static void tell_set_aside(void)
{
    int told = rt_storage_set_aside_told(), n = told;
    while (rt_storage_set_aside_file(n, NULL))
        ++n;
    if (n == told)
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
    show_notice(RtKeptDamagedTitle, text);
}

/* A value the operator changed is not kept when its file cannot be written:
 * the next start brings the one kept before. */
static void tell_unwritten(void)
{
    if (!rt_storage_unwritten_file(0, NULL))
        return;
    static char text[600];
    size_t at = 0;
    int n = 0;
    text[0] = 0;
    for (const char *why = NULL, *file; (file = rt_storage_unwritten_file(n, &why)) != NULL; ++n) {
        int w = snprintf(text + at, sizeof text - at, "%s could not be written: %s.\n", file, why);
        if (w < 0 || (size_t)w >= sizeof text - at)
            break;
        at += (size_t)w;
    }
    snprintf(
        text + at, sizeof text - at, "The panel keeps what %s held before.", n > 1 ? "they" : "it");
    rt_storage_unwritten_told();
    show_notice(RtKeptUnwrittenTitle, text);
}

void ServeStartNotice(void)
{
    if (ProjectPresent && !IdleTaskStarted)
        return;
    tell_set_aside();
    tell_unwritten();
}
