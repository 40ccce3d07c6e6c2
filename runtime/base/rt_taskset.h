#pragma once
/* The panel's task set by id (0..23, kernel priority id + 2). The set itself
 * is composed at the top and registered once; the layers below start a task
 * of it by its id. */
#include "rtk.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RT_TASK_IDS 24

typedef struct
{
    rtk_entry_t entry; /* NULL: the id is never created */
    uint32_t stack; /* 32-bit entries */
} rt_task_def_t;

/* The table of RT_TASK_IDS entries is kept by reference. */
void rt_set_task_set(const rt_task_def_t* table);
/* Creates the task of that id from the set; any other id does nothing. */
void CreateAppTask(int id);

#ifdef __cplusplus
}
#endif
