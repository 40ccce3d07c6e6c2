#pragma once
/* Retained registers kept in the work folder between runs. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The image: registers only, or registers and the alarm rows. */
enum { RT_RETAINED_IMAGE = 2900, RT_RETAINED_ALARM_IMAGE = 6701 };

/* Stores a retained image of one of the two sizes; 0 on success, -1 (old
 * file kept) on failure. */
int rt_retained_store(const uint8_t* image, size_t size);
/* Builds the retained image in the block buffer and stores it; the debug
 * line says whether it reached storage ("1\n") or not ("0\r\n"). */
void SaveRetainedData(void);
/* Puts a stored image back into LW3000..LW3899 and LB3000..LB3899: 1 when
 * restored, 0 without a file, -1 when the file is not an image. */
int rt_retained_restore(void);

#ifdef __cplusplus
}
#endif
