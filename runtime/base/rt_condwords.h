#pragma once
/* The part types that are drawn, and the words a part's operation and display
 * conditions compare, read from the part record's header. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The type is drawn (rt_part_kind). */
int rt_drawable_type(int type);
/* Compiled word addresses that the part's conditions in force compare
 * (record offsets) with the link value type of each; returns 0 to 2. */
int rt_condition_words(const uint8_t* p, uint32_t offsets[2], int types[2]);
/* The header's condition word addresses, which the link decodes by the
 * condition's data type rather than by the part's. */
int rt_is_condition_word(uint32_t offset);
int rt_condition_word_type(int code);

#ifdef __cplusplus
}
#endif
