#pragma once
/* The layouts of the keypads and built-in system windows come in two sets:
 * the newest, drawn for an 800 x 480 screen (480 x 800 upright), in the
 * 800 x 480, 800 x 600, 1024 x 600 and 1280 x 800 builds; and the older set
 * of the small screens' builds (320 x 240, 320 x 480, 480 x 272, 480 x 480),
 * drawn for 320 x 240 (240 x 320 upright). A layout is placed on the build's
 * screen in proportion to the screen it was drawn for. */

#ifdef __cplusplus
extern "C" {
#endif

/* 1 in the builds of the older set. */
int rt_layout_older(void);
/* 1 when the screen is taller than wide: the upright layouts. */
int rt_layout_upright(void);
/* A length of the set's layout on this screen. */
int rt_layout_x(int v);
int rt_layout_y(int v);

#ifdef __cplusplus
}
#endif
