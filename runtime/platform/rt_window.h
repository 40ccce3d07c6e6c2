#pragma once
/* The panel window: a client area of exactly the panel screen that shows the
 * kit's frame buffer every 30 ms, reports left-button presses, and the moves
 * of a held button, through a callback (what a press means is decided above
 * the window), hands the release, wherever it happens, and typed keys to the
 * kit (the open keypad takes them). */

#ifdef __cplusplus
extern "C" {
#endif

typedef struct rt_window rt_window_t;

/* Opens the window with a client area of w x h pixels, centred on the
 * desktop, or at its top edge when top is set. NULL on failure. */
rt_window_t* rt_window_open(const char* title, int w, int h, int top);
/* Size of the client area as the window system made it. */
void rt_window_size(const rt_window_t* win, int* w, int* h);
/* Shows a warning box (also without a window). */
void rt_window_warn(const char* title, const char* text);
/* A left-button press at a client point, as the window saw it; a held
 * button reports each point it moves to (off the window: at its edge). */
typedef void (*rt_press_fn)(int x, int y);
/* Without one, presses go to the kit's pointer as they are. */
void rt_window_on_press(rt_window_t* win, rt_press_fn press);
/* Runs the window until it is closed. */
void rt_window_run(rt_window_t* win);
/* Handles the events waiting in the window's queue, then shows the frame
 * when it changed; 0 once the window is closed. For a caller that runs the
 * window's loop itself. */
int rt_window_pump(rt_window_t* win);
void rt_window_close(rt_window_t* win);

#ifdef __cplusplus
}
#endif
