#pragma once
/* What the operator is told at start: kept files of storage/ that could not
 * be read and were kept aside. */

#ifdef __cplusplus
extern "C" {
#endif

/* The title of the notice's message box. */
extern const char RtKeptDamagedTitle[];
/* The UI task's pass: once the first screen is drawn, the files not yet
 * told of are named in the panel's message box for a few seconds. */
void ServeStartNotice(void);

#ifdef __cplusplus
}
#endif
