#pragma once
/* Images the panel keeps in the work folder's storage across restarts. A kept
 * image is framed: what it is, the compile it belongs to, its size and a
 * check of its bytes, so that a damaged file, a file of another kind or one
 * kept under an older compile is refused as a whole. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes size bytes, after head_size bytes of head (may be 0), to the work
 * folder file rel, beside and renamed: a failed write keeps the old file.
 * Makes the folder "storage" when needed; 0 on success, -1 on failure and
 * when no work folder was set (rt_storage_keeps). */
int rt_storage_write(
    const char* rel, const void* head, size_t head_size, const void* data, size_t size);

/* The check of a run of bytes (CRC-32). */
uint32_t rt_kept_check(const void* data, size_t size);

/* Stores an image of the kind (four letters) made under the compile tag. */
int rt_kept_store(const char* rel, const char kind[4], uint32_t tag, const void* data, size_t size);

/* Reads a stored image into data when it is whole, of the kind, of the tag
 * and of exactly size bytes: 1 when taken, 0 without a file, -1 when refused
 * (data unchanged). */
int rt_kept_restore(const char* rel, const char kind[4], uint32_t tag, void* data, size_t size);

#ifdef __cplusplus
}
#endif
