/* The part kinds the parts register for the layers below them. */
#include "rt_partkind.h"

#include "rt_globals.h"

static const rt_part_kind_t k_nothing = { 0 };
static rt_part_kind_fn s_lookup;

void rt_set_part_kinds(rt_part_kind_fn lookup)
{
    s_lookup = lookup;
}

const rt_part_kind_t* rt_part_kind(int type)
{
    const rt_part_kind_t* k = s_lookup ? s_lookup(type) : NULL;
    return k ? k : &k_nothing;
}

int rt_part_value_type(const uint8_t* p)
{
    const rt_part_kind_t* k = rt_part_kind(p[PR_TYPE]);
    return k->value_type ? k->value_type(p) : 0;
}
