#pragma once
/* Pinyin lookup of the text keyboard. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Candidates of n typed lower-case letters: the number of two-byte GB2312
 * characters at *candidates, 0 when none match. */
int PinyinLookup(const char* letters, int n, const uint8_t** candidates);
/* Entries whose characters did not all convert (0 when the table is sound). */
int PinyinTableCheck(void);

#ifdef __cplusplus
}
#endif
