/* Words of the panel's own memory by area letter and offset. */
#include "rt_localwords.h"
#include "rt_bytes.h"
#include "rt_globals.h"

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
    return (area == 'W' ? LocalWord : RWIWord) + offset;
}
