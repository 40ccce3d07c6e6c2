#pragma once
/* The full-screen text keyboard with pinyin input. */
#include "pkit.h"

#ifdef __cplusplus
extern "C" {
#endif

pkit_hwin_t CreateChineseKeyboard(void);
pkit_hwin_t rt_textkbd_window(void); /* 0 while closed */
/* Key presses by identifier: keys 2048..2098, candidates from 2148. */
void rt_textkbd_key(int id);
int rt_textkbd_key_center(int id, int* x, int* y);
/* The text being edited; returns its length. */
int rt_textkbd_text(char* out, int size);
void rt_textkbd_abort(void);
void rt_textkbd_reset(void);

#ifdef __cplusplus
}
#endif
