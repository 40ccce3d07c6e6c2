#pragma once
/* Start-up and the fixed task set of the panel. */
#include "rt_clock.h"
#include "rt_handover.h"
#include "rt_taskset.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Registers the task set and the handler tables through which the lower
 * layers call up; ProjectInit does it first. */
void rt_register_handlers(void);
int ProjectInit(void);
/* Reads the project tables. Returns 0, or -1 when a file that the project
 * needs is missing or too short for what the other files announce. */
int LoadProject(void);
/* Initialises and starts the kernel with the start task. With the real clock
 * it returns only when the kernel is shut down; with the virtual clock once
 * every task has blocked. */
void AppMain(int project_present);
void ShowNoProjectText(void);

#ifdef __cplusplus
}
#endif
