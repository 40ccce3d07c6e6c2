/*
 * Runs the panel inside the calling process, on a virtual clock that moves only through
 * rt_test_advance. A run goes from rt_test_start through input and advances to rt_test_stop, with
 * s_running guarding against a second start or stop. Input is only stored at the call; the tasks
 * see it when the clock moves on.
 */
#include "rt_testapi.h"

#include "rt_calibration.h"
#include "rt_globals.h"
#include "rt_loader.h"
#include "rt_parts.h"
#include "rt_passes.h"
#include "rt_retained.h"
#include "rt_storage.h"
#include "rt_tasks.h"
#include "rt_transferlink.h"

static int s_running;

/* The globals must exist before they are reset, and the storage roots be set before ProjectInit
   looks for files. Returns -1 when the globals cannot be allocated. */
int rt_test_start(const char* work_dir, const char* program_dir, int width, int height, int online)
{
    if (s_running)
        rt_test_stop();
    if (rt_globals_alloc() != 0)
        return -1;
    rt_globals_reset();
    rt_loader_reset();
    rt_features_reset();
    rt_storage_set_roots(work_dir, program_dir);
    rt_debug_log_clear();
    rt_build.width = width;
    rt_build.height = height;
    rt_build.online = online;
    rt_virtual_time = 1;
    rtk_init(RTK_CLOCK_VIRTUAL);
    s_running = 1;
    int present = ProjectInit();
    AppMain(present);
    return present;
}

void rt_test_advance(uint32_t ms)
{
    if (s_running)
        rtk_advance_ms(ms);
}

void rt_test_press(int x, int y)
{
    TouchPressAt(x, y);
}

void rt_test_release(void)
{
    pkit_pointer_t p = { -1, -1, 0 };
    pkit_store_pointer(&p);
}

void rt_test_key(int key)
{
    pkit_store_key(key);
}

/* rt_test_stop sets the base back to 0, so call this after the stop and before the next start. */
void rt_test_set_clock(int64_t seconds)
{
    rt_set_clock_base(seconds);
}

int rt_test_fb_side(void)
{
    return pkit_fb_side();
}
uint32_t rt_test_pixel(int x, int y)
{
    return pkit_fb_pixel(x, y);
}
void rt_test_copy(uint32_t* dst, int w, int h)
{
    pkit_fb_copy(dst, w, 0, 0, w, h);
}

uint16_t rt_test_local_word(int index)
{
    return index >= 0 && index < RT_LOCAL_WORDS ? LocalWord[index] : 0;
}

uint8_t rt_test_local_bit(int index)
{
    return index >= 0 && index < RT_LOCAL_BITS ? LocalBit[index] : 0;
}

int rt_test_task_order(uint8_t* prios, int max)
{
    return rtk_creation_log(prios, max);
}
int rt_test_task_exists(int id)
{
    /* Kernel priorities are the task id plus 2: id 8 is looked up as 10. */
    return id >= 0 && id < 24 && rtk_task_exists((uint8_t)(id + 2));
}
size_t rt_test_debug_log(char* out, size_t size)
{
    return rt_debug_log(out, size);
}

void rt_test_stop(void)
{
    if (!s_running)
        return;
    rt_transfer_link_close();
    rtk_shutdown();
    /* After the shutdown, when no task changes the values any more, and before the globals are
       reset and freed. */
    if (ProjectPresent && BlockBuffer)
        SaveRetainedData();
    pkit_deinit();
    rt_parts_reset();
    rt_features_reset();
    rt_loader_reset();
    rt_globals_reset();
    rt_globals_free();
    rt_set_clock_base(0);
    s_running = 0;
}
