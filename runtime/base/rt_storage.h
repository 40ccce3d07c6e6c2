#pragma once
/* Storage blocks: each block number of the panel names one file, under the
 * work folder ("compile/...") or the program folder ("Firmware/HZ.bin"). */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Sets the two roots; paths of any length are fine. */
int rt_storage_set_roots(const char* work_dir, const char* program_dir);
/* 1 when a work folder was set: only then are stores kept in its storage. */
int rt_storage_keeps(void);
const char* rt_storage_work_dir(void);
const char* rt_storage_program_dir(void);

/* Reads up to length bytes from the start of the block's file into buffer.
 * Returns 0 when the file cannot be opened (the buffer is unchanged), else
 * non-zero; a shorter file fills only its own size. Blocks 894, 917 and 924
 * only clear the first 65,536 bytes. */
int ReadProjectBlock(uint16_t block, void* buffer, uint32_t length);

/* The same as reading offset + length bytes and keeping the last length:
 * returns the number of bytes read, -1 when the file cannot be opened. */
long rt_read_block_at(uint16_t block, uint32_t offset, void* buffer, uint32_t length);

/* Size of the block's file in bytes, -1 when it cannot be opened. */
long rt_block_file_size(uint16_t block);

/* Size of a file under the work folder, -1 when it cannot be opened. */
long rt_work_file_size(const char* rel);

/* Full path of a file under the work folder (caller frees). */
char* rt_work_path(const char* rel);

/* printf-style debug line, at most 999 characters; written to standard error
 * when PANELWEFT_RT_DEBUG is set, and kept in a small log for tests. */
void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
/* Copies the kept log (NUL-terminated) and returns its length. */
size_t rt_debug_log(char* out, size_t size);
void rt_debug_log_clear(void);

#ifdef __cplusplus
}
#endif
