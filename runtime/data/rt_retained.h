#pragma once
/* Retained registers kept in the work folder between runs. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Stores the 2900-byte retained image; 0 on success, -1 (old file kept)
 * on failure. */
int rt_retained_store(const uint8_t* image);
/* Puts a stored image back into LW3000..LW3899 and LB3000..LB3899: 1 when
 * restored, 0 without a file, -1 when the file is not an image. */
int rt_retained_restore(void);

#ifdef __cplusplus
}
#endif
