/*
 * Turns a length drawn for a built-in layout into panel pixels, multiplying before the division
 * and dropping the fraction: on a 1024-wide panel, x 100 of the 800-wide set becomes 128.
 */
#include "rt_layout.h"

#include "rt_globals.h"

int rt_layout_older(void)
{
    int w = rt_build.width, h = rt_build.height;
    return (w == 320 && (h == 240 || h == 480)) || (w == 480 && (h == 272 || h == 480));
}

int rt_layout_upright(void)
{
    return rt_panel_width() < rt_panel_height();
}

static void reference(int* w, int* h)
{
    int older = rt_layout_older(), up = rt_layout_upright();
    *w = older ? (up ? 240 : 320) : (up ? 480 : 800);
    *h = older ? (up ? 320 : 240) : (up ? 800 : 480);
}

int rt_layout_x(int v)
{
    int w, h;
    reference(&w, &h);
    return v * rt_panel_width() / w;
}

int rt_layout_y(int v)
{
    int w, h;
    reference(&w, &h);
    return v * rt_panel_height() / h;
}
