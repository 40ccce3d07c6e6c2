#pragma once
/* Test interface of the runtime: the panel without a window, on a virtual
 * clock. One runtime at a time per process. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Starts on the compile folder under work_dir ("compile/...") with the glyph
 * file under program_dir ("Firmware/HZ.bin"), for a build of that screen
 * size and form. Returns 1 when a project was loaded, 0 when not. Time stands
 * still until rt_test_advance. */
int rt_test_start(const char* work_dir, const char* program_dir, int width, int height, int online);
/* Moves the clock on; returns when every task waits again. */
void rt_test_advance(uint32_t ms);
void rt_test_press(int x, int y);
void rt_test_release(void);
/* A key of the PC keyboard as the window hands it on: a printable character
 * or one of the kit's key codes (Enter, Escape, Backspace...). */
void rt_test_key(int key);
/* The panel clock of the next start: local time of these seconds since 1970,
 * moving on with the virtual clock. */
void rt_test_set_clock(int64_t seconds);
/* The frame buffer: side of the square, one pixel (0x00RRGGBB), or a copy of
 * the top-left w x h rectangle. */
int rt_test_fb_side(void);
uint32_t rt_test_pixel(int x, int y);
void rt_test_copy(uint32_t* dst, int w, int h);
uint16_t rt_test_local_word(int index);
uint8_t rt_test_local_bit(int index);
/* Priorities of the kernel tasks in creation order. */
int rt_test_task_order(uint8_t* prios, int max);
int rt_test_task_exists(int id);
/* Debug lines printed since the start. */
size_t rt_test_debug_log(char* out, size_t size);
void rt_test_stop(void);

#ifdef __cplusplus
}
#endif
