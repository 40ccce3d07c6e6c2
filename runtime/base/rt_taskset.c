/*
 * Keeps a pointer to the registered task table and creates tasks from it, passing over ids without
 * an entry.
 */
#include "rt_taskset.h"

#include <stddef.h>

static const rt_task_def_t* s_set;

void rt_set_task_set(const rt_task_def_t* table)
{
    s_set = table;
}

void CreateAppTask(int id)
{
    if (!s_set || id < 0 || id >= RT_TASK_IDS || !s_set[id].entry)
        return;
    rtk_task_create(s_set[id].entry, NULL, s_set[id].stack, (uint8_t)(id + 2),
        RTK_OPT_STK_CHK | RTK_OPT_STK_CLR);
}
