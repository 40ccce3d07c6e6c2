#pragma once
/* Text conversion and history display helpers. */
#include "rt_calibration.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Converts UTF-8 into GB2312 bytes, at most out_size bytes; returns the
 * bytes written. Characters of four bytes and more keep two bytes of room. */
int Utf8ToGb2312(const uint8_t* in, int length, uint8_t* out, int out_size);

void AddSecondsToTime(int second, int seconds, int hour, int minute, int out[3]);
/* A sample read from the panel's own registers, by the data log's type. */
double DecodeLocalSample(int type, const uint8_t* bytes);
void SelectTrendFontBySize(int size);

#ifdef __cplusplus
}
#endif
