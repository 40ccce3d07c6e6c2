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

/* The files the panel keeps in the work folder, each written only through
 * rt_storage_write: the retained registers (and the alarm rows raised since
 * the last store), the recipe group, the system block (passwords, the
 * panel's settings and its ports). */
#define RT_KEPT_RETAINED "storage/Retained.dat"
#define RT_KEPT_RECIPES "storage/Recipe.dat"
#define RT_KEPT_SYSTEM "storage/System.dat"
/* The list of them, in that order; NULL past the last. */
const char* rt_kept_file(int i);

/* Writes size bytes, after head_size bytes of head (may be 0), to the work
 * folder file rel, beside and renamed: a failed write keeps the old file.
 * Makes the folder "storage" when needed; 0 on success, -1 with errno on
 * failure and when no work folder was set (rt_storage_keeps). A failure in
 * a work folder is noted for the operator's notice (below). */
int rt_storage_write(
    const char* rel, const void* head, size_t head_size, const void* data, size_t size);

/* Kept files whose latest write failed and the operator was not told of
 * that yet: the file, and in *why the cause; NULL past the last. A file
 * that goes on failing for the same cause is told once, until a write of
 * it succeeds again. */
const char* rt_storage_unwritten_file(int i, const char** why);
/* The operator was told of them. */
void rt_storage_unwritten_told(void);

/* For tests: the storage folder behaves as a full file system (ENOSPC: a
 * new file takes a part of its bytes and then no more) or as a read-only
 * one (EROFS: no file can be made in it), or as it is (0). */
void rt_storage_simulate(int err);

/* The check of a run of bytes (CRC-32). */
uint32_t rt_kept_check(const void* data, size_t size);

/* Stores an image of the kind (four letters) made under the compile tag. */
int rt_kept_store(const char* rel, const char kind[4], uint32_t tag, const void* data, size_t size);

/* Reads a stored image into data when it is whole, of the kind, of the tag
 * and of exactly size bytes: 1 when taken, 0 without a file, -1 when refused
 * (data unchanged). */
int rt_kept_restore(const char* rel, const char kind[4], uint32_t tag, void* data, size_t size);

/* Moves a kept file that cannot be read aside, beside it under the name
 * "<file>.damaged" (".damaged.2" and on when that is taken), so that the
 * next store does not overwrite it, and notes it for the operator's notice
 * at start. 0 when moved, -1 when it stays where it was. */
int rt_storage_set_aside(const char* rel);
/* The kept files noted since the roots were set, in order: the file, and in
 * *kept_as the name it was moved to (NULL when it could not be moved); NULL
 * past the last. */
const char* rt_storage_set_aside_file(int i, const char** kept_as);
/* How many of them the operator was told of; the notice counts them. */
int rt_storage_set_aside_told(void);
void rt_storage_set_aside_tell(int count);
void rt_storage_set_aside_reset(void);

#ifdef __cplusplus
}
#endif
