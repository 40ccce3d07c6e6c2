#pragma once
/* The GB2312 code table, generated at build time from iconv: pairs of
 * (Unicode code point, GB2312 code as first byte x 256 + second byte), sorted
 * by code point; the last pair maps 0xA1A1 to itself. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

extern const uint16_t Gb2312Table[][2];
extern const int Gb2312TableSize;

/* GB2312 code of a code point, searched between the two table indices; 0 if
 * the code point has none. */
uint16_t UnicodeToGb2312(int low, uint16_t code_point, int high);

#ifdef __cplusplus
}
#endif
