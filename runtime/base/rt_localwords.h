#pragma once
/* Words of the panel's own memory as word addresses name them: the area
 * letter 'W' names LW, 'Z' names RWI (the recipe words); no other letter
 * names a word of the panel. Every reader and writer of a local word address
 * goes through here, so that an address reaches the memory it names
 * wherever it is used. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 for the letters of the panel's word areas: 'W' (LW) and 'Z' (RWI). */
int rt_is_local_word_area(uint8_t area);
/* Words the area holds; 0 for a letter that names none. */
int64_t rt_local_words_in(uint8_t area);
/* The n words from the offset, or NULL when they leave the area or the
 * letter names no word area. */
uint16_t* rt_local_words(uint8_t area, int64_t offset, int64_t n);
/* The same words for a write of the project: LW words it returns are marked
 * written, so that a register the panel mirrors takes a write even of the
 * value it already shows. */
uint16_t* rt_local_words_to_write(uint8_t area, int64_t offset, int64_t n);
/* 1 when LW reg was written through rt_local_words_to_write since the last
 * call for it; clears the mark. */
int rt_local_word_take_written(int reg);
/* Clears every write mark. */
void rt_local_word_marks_reset(void);

#ifdef __cplusplus
}
#endif
