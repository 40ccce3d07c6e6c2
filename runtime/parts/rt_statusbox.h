#pragma once
/* Status boxes of the message window: communication error, version, alarm
 * export, recipe import and export, upload progress. */

#include "rt_designerlink.h"

#ifdef __cplusplus
extern "C" {
#endif

extern char CommErrorText[100];
/* The communication error text of the failed port (empty when none). */
void BuildCommErrorText(void);
void ShowCommError(void);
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
void rt_status_boxes_reset(void);

#ifdef __cplusplus
}
#endif
