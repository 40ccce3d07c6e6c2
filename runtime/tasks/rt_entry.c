/*
 * Carries a simulation run from start to exit on two threads. The calling thread prepares the file
 * roots, globals and system parameters, opens the window and stays in its loop, while a second
 * thread runs ProjectInit and AppMain. Once the loop ends, the link and the kernel are shut down
 * and the second thread is joined before the shared globals are saved and freed.
 */
#include "rt_entry.h"

#include "rt_calibration.h"
#include "rt_loader.h"
#include "rt_passes.h"
#include "rt_retained.h"
#include "rt_storage.h"
#include "rt_tasks.h"
#include "rt_transferlink.h"
#include "rt_window.h"

#include <libgen.h>
#include <limits.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* The program folder: the parent of the folder that holds the executable. */
static char* program_dir(void)
{
    char* exe = realpath("/proc/self/exe", NULL);
    if (!exe)
        return strdup(".");
    /* dirname may alter its argument and return a pointer into it, so each result is copied before
       its buffer is freed: /p/offlineSimulation/sim gives /p/offlineSimulation, then /p. */
    char* dir = strdup(dirname(exe)); /* .../offlineSimulation */
    free(exe);
    if (!dir)
        return NULL;
    char* parent = strdup(dirname(dir));
    free(dir);
    return parent;
}

static void* gui_thread(void* unused)
{
    (void)unused;
    AppMain(ProjectInit());
    DebugPrint("GUI_Thead\n");
    return NULL;
}

int rt_main(const rt_variant_t* variant)
{
    rt_build = *variant;
    char* work = getcwd(NULL, 0);
    char* prog = program_dir();
    if (!work || !prog || rt_storage_set_roots(work, prog) != 0 || rt_globals_alloc() != 0) {
        free(work);
        free(prog);
        return 1;
    }
    free(work);
    free(prog);

    rt_features_reset();
    LoadSystemParameters();
    int portrait = rt_portrait();
    /* A portrait panel swaps the sides: a build of 800 by 480 gets a window 480 wide and 800 high. */
    int w = portrait ? rt_build.height : rt_build.width;
    int h = portrait ? rt_build.width : rt_build.height;
    /* the 800-wide builds put a portrait window at the top of the desktop */
    int top = portrait && rt_build.width == 800;
    rt_window_t* win = rt_window_open(rt_window_title(), w, h, top);
    if (!win) {
        rt_window_warn("ErrorTitle", "There's an Error");
        return 0;
    }

    int ww = 0, wh = 0;
    rt_window_size(win, &ww, &wh);
    rt_window_on_press(win, TouchPressAt); /* through the calibration */
    DebugPrint("window %dx%d \"%s\"\r\n", ww, wh, rt_window_title());

    rtk_init(RTK_CLOCK_REAL);
    pthread_t gui;
    if (pthread_create(&gui, NULL, gui_thread, NULL) != 0) {
        rt_window_close(win);
        return 1;
    }
    rt_window_run(win);
    DebugPrint("WM_DESTROY\r\n");
    rt_transfer_link_close();
    rtk_shutdown();
    /* Must come before SaveRetainedData and rt_globals_free, or the panel thread could still use
       the registers while they are saved or released. */
    pthread_join(gui, NULL);
    rt_window_close(win);
    if (ProjectPresent)
        SaveRetainedData(); /* the retained registers outlive a normal exit */
    rt_features_reset(); /* closes the ports */
    pkit_deinit();
    rt_loader_reset();
    rt_globals_free();
    return 0;
}
