#pragma once
/* What stops and starts again around a system window or keypad, a screen
 * change and a transfer. */
#include "rt_taskset.h"

#ifdef __cplusplus
extern "C" {
#endif

void OpenSystemWindow(void);
void CloseKeypadWindow(void);
/* Closes an open keypad or system window without its answer, for a screen
 * change that comes first; 1 when one was open. */
int AbandonSystemWindow(void);
void StopTasksForTransfer(void);
/* After an upload: the stopped tasks run again and the screen is redrawn. */
void ResumeTasksAfterTransfer(void);
void DeleteScreenTasks(void);
/* Stops the UI task once its pass is over (a popup opening). */
void DeleteUiTask(void);
void RecreateScreenTasks(void);

#ifdef __cplusplus
}
#endif
