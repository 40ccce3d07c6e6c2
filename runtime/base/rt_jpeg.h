#pragma once
/* JPEG pictures of the compile, turned into the panel's RGB565 pixels. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Size of a JPEG picture from its header; 0 when the bytes are none. */
int rt_jpeg_size(const uint8_t* src, uint32_t len, int* w, int* h);
/* Decodes a JPEG picture into w x h RGB565 pixels, low byte first, rows from
 * the top (the form of an unpacked LZO picture). Returns the bytes written:
 * 0 when the picture does not decode whole or needs more than cap bytes.
 * w and h may be NULL. */
uint32_t rt_jpeg_to_rgb565(
    const uint8_t* src, uint32_t len, uint8_t* dst, uint32_t cap, int* w, int* h);

#ifdef __cplusplus
}
#endif
