/* One simulation program: the runtime for one screen size and form. */
#include "rt_entry.h"

int main(void)
{
    static const rt_variant_t variant = { PW_SIM_W, PW_SIM_H, PW_SIM_ONLINE };
    return rt_main(&variant);
}
