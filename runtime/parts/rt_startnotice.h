#pragma once
/* What the operator is told of the files the panel keeps: at start, kept
 * files of storage/ that could not be read and were kept aside; at any
 * time, kept files that could not be written. */

#ifdef __cplusplus
extern "C" {
#endif

/* The titles of the notices' message box. */
extern const char RtKeptDamagedTitle[];
extern const char RtKeptUnwrittenTitle[];
/* The UI task's pass: once the first screen is drawn, the files not yet
 * told of are named in the panel's message box for a few seconds, with why
 * a file could not be written. */
void ServeStartNotice(void);

#ifdef __cplusplus
}
#endif
