/* Words of the panel's own memory by area letter and offset. */
#include "rt_localwords.h"
#include "rt_bytes.h"
#include "rt_globals.h"

#include <string.h>

/* One mark per LW word; RWI words have none. */
static uint8_t s_written[RT_LOCAL_WORDS];

int rt_is_local_word_area(uint8_t area)
{
    return area == 'W' || area == 'Z';
}

int64_t rt_local_words_in(uint8_t area)
{
    return area == 'W' ? RT_LOCAL_WORDS : area == 'Z' ? RT_RWI_WORDS : 0;
}

uint16_t* rt_local_words(uint8_t area, int64_t offset, int64_t n)
{
    if (!rt_is_local_word_area(area) || !rt_span_fits(offset, n, rt_local_words_in(area)))
        return NULL;
    /* The check above leaves only 'W' and 'Z', so whatever is not LW is RWI. */
    return (area == 'W' ? LocalWord : RWIWord) + offset;
}

uint16_t* rt_local_words_to_write(uint8_t area, int64_t offset, int64_t n)
{
    uint16_t* words = rt_local_words(area, offset, n);
    /* The marks are set as the pointer is handed out, before the caller stores anything, and cover
       all n words. */
    if (words && area == 'W')
        memset(s_written + offset, 1, (size_t)n);
    return words;
}

int rt_local_word_take_written(int reg)
{
    if (reg < 0 || reg >= RT_LOCAL_WORDS || !s_written[reg])
        return 0;
    /* Several writes between two calls leave one mark, so they are reported once. */
    s_written[reg] = 0;
    return 1;
}

void rt_local_word_marks_reset(void)
{
    memset(s_written, 0, sizeof s_written);
}
