#pragma once
/* Start-up and the fixed task set of the panel. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int ProjectInit(void);
/* Initialises and starts the kernel with the start task. With the real clock
 * it returns only when the kernel is shut down; with the virtual clock once
 * every task has blocked. */
void AppMain(int project_present);
/* Virtual clock only: the PC time (seconds since 1970) the panel clock starts
 * from; 0 takes the PC time at start. */
void rt_set_clock_base(int64_t seconds);
/* Sets the panel clock (4-digit year); it moves on from there. */
void SetPanelClock(int year, int month, int day, int hour, int minute, int second);
void CreateAppTask(int id);
void OpenSystemWindow(void);
void CloseKeypadWindow(void);
void StopTasksForTransfer(void);
/* After an upload: the stopped tasks run again and the screen is redrawn. */
void ResumeTasksAfterTransfer(void);
void DeleteScreenTasks(void);
void RecreateScreenTasks(void);
int PortReady1(void);
int PortReady2(void);
void ShowNoProjectText(void);

#ifdef __cplusplus
}
#endif
