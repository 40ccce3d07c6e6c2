#pragma once
/* A part type as the layers below the parts see it: whether it is drawn (its
 * show and touch conditions are in force) and how the values of its compiled
 * addresses reach it. Each part class (parts/rt_partclass.h) holds the record
 * of its type; the parts register the lookup at start-up. A type of no
 * class, and every type before the lookup is registered, takes nothing. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* How the words at a part's compiled word addresses reach it (bits reach
 * every part alike). */
enum {
    RT_TAKES_NOTHING = 0,
    RT_TAKES_VALUE, /* one value of the part's value type */
    RT_TAKES_TEXT, /* text bytes, two a word, into the part's first text */
    RT_TAKES_NEW_TEXT, /* the same, the 256 text bytes cleared first */
};

typedef struct rt_part_kind
{
    uint8_t drawn;
    /* from a PLC's reply and from the panel's own words */
    uint8_t from_reply, from_panel;
    /* every value stored at the part's links is announced to the features
     * above the link (the data group's count) */
    uint8_t announced;
    /* Value type of the part (0 u16, 1 u32, 2 s16, 3 s32, 4 BCD4, 5 BCD8,
     * 6 float); NULL reads 0. */
    int (*value_type)(const uint8_t* p);
    /* Bytes of its text, for the text ways. */
    int (*text_length)(const uint8_t* p);
    /* A part that shows one bit of its word: *value from the word read (the
     * word of the panel's memory when panel is 1, else the reply's decoded
     * value); returns 0 when the part takes the value whole. */
    int (*word_bit)(const uint8_t* p, double word, int panel, double* value);
} rt_part_kind_t;

typedef const rt_part_kind_t* (*rt_part_kind_fn)(int type);
/* The lookup is kept; NULL clears it. */
void rt_set_part_kinds(rt_part_kind_fn lookup);
/* Never NULL. */
const rt_part_kind_t* rt_part_kind(int type);
/* The value type of a part record (its byte 736 is the type). */
int rt_part_value_type(const uint8_t* p);

#ifdef __cplusplus
}
#endif
