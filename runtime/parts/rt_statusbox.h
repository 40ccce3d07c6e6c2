#pragma once
/* Status boxes of the message window: communication error, version, alarm
 * export, recipe import and export, upload progress; and the box of a failed
 * serial call. */

#include "pkit.h"
#include "rt_designerlink.h"

#ifdef __cplusplus
extern "C" {
#endif

extern char CommErrorText[100];
/* The communication error text of the failed port (empty when none). */
void BuildCommErrorText(void);
void ShowCommError(void);
/* 1 while the message window shows the communication error box. */
int rt_comm_box_shown(void);
void ShowVersionBox(void);
void ShowExportAlarmDone(void);
void ShowExportAlarmError(void);
/* result: 0 finished, 1 no U disk, 2 no CSV file */
void ShowImportRecipeBox(int result);
/* result: 0 no U disk, 1 finished, 2 file create error, 3 no recipe */
void ShowExportRecipeBox(int result);
void ShowUploadProgress(const char* progress);
/* The box of a transfer starting; later calls only refresh it. */
void ShowTransferBox(const char* title, const char* text);
/* After the screen's refresh pass: the message window goes, so that the
 * screen shows again, unless a keypad is open or on its way. */
void CloseMessageOverScreen(void);
/* The UI task's pass over the box requests. */
void ServeStatusBoxRequests(void);
/* The box of a failed serial call, titled "Application Error", over the
 * panel until its OK is touched; while it is up, a later failure shows its
 * text in it. Any task may call it. */
void ShowPortErrorBox(const char* text);
pkit_hwin_t rt_port_error_box(void); /* 0 when none is shown */
const char* rt_port_error_text(void);
void rt_status_boxes_reset(void);

#ifdef __cplusplus
}
#endif
