#pragma once
/* LZO1X packing as the compiler calls it. Pictures packed here are single
 * LZO1X blocks that the panel unpacks with lzo1x_decompress_safe. */

#ifdef __cplusplus
extern "C" {
#endif

/* Initialises the LZO library; returns 0 on success. Call once before the
 * first compression; further calls are harmless. */
int MiniLZO_init(void);

/* Packs srcLen bytes of src into dst and stores the packed length in
 * *dstLen. dst must hold MiniLZO_Bound(srcLen) bytes. Returns 0 on success,
 * a negative LZO error code otherwise (then *dstLen is 0). */
int MiniLZO_Compress(
    const unsigned char* src, unsigned long srcLen, unsigned char* dst, unsigned long* dstLen);

/* Worst-case size of the packed form of len bytes. */
unsigned long MiniLZO_Bound(unsigned long len);

#ifdef __cplusplus
}
#endif
