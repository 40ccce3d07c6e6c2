/* The words that a part's operation and display conditions compare: where
 * their compiled addresses sit and how their values are decoded. The link
 * and the local sampling fill them in whatever the part's own type. */
#include "rt_condwords.h"
#include "rt_globals.h"
#include "rt_partkind.h"

enum {
    TOUCH_WORD = 184, /* compiled address; its value lands at 196 */
    SHOW_WORD = 220, /* value at 232 */
};

/* The designer's data type codes of a condition word (2 s16, 3 s32, 4 u16,
 * 5 u32, 8 float; anything else reads as u16) as the link's value types
 * (0 u16, 1 u32, 2 s16, 3 s32, 6 float). */
int rt_condition_word_type(int code)
{
    switch (code) {
    case 2:
        return 2;
    case 3:
        return 3;
    case 5:
        return 1;
    case 8:
        return 6;
    default:
        return 0;
    }
}

int rt_drawable_type(int type)
{
    return rt_part_kind(type)->drawn;
}

int rt_is_condition_word(uint32_t offset)
{
    return offset == TOUCH_WORD || offset == SHOW_WORD;
}

int rt_condition_words(const uint8_t* p, uint32_t offsets[2], int types[2])
{
    if (!rt_drawable_type(p[PR_TYPE]))
        return 0;
    int n = 0;
    /* enabled (20 / 21) with the word kind (2) in the mask (33 / 34) */
    if (p[20] && (p[33] & 2)) {
        offsets[n] = TOUCH_WORD;
        types[n++] = rt_condition_word_type(p[23]);
    }
    if (p[21] && (p[34] & 2)) {
        offsets[n] = SHOW_WORD;
        types[n++] = rt_condition_word_type(p[24]);
    }
    return n;
}
