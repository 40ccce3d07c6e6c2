#include "rt_window.h"

#include "pkit.h"

#include <SDL.h>
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define BLIT_MS 30

struct rt_window
{
    SDL_Window* win;
    int w, h;
    uint32_t* pixels; /* w x h copy of the frame buffer */
    uint32_t shown_gen;
    SDL_Surface* surface; /* the one last shown: another one needs all */
    int dirty;
    int held; /* the left button went down in the window and is not up yet */
    rt_press_fn press;
};

rt_window_t* rt_window_open(const char* title, int w, int h, int top)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0)
        return NULL;
    /* the mouse is captured while its button is held, so that the release
     * reaches the window wherever it happens */
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    rt_window_t* rw = calloc(1, sizeof *rw);
    if (!rw)
        return NULL;
    rw->w = w;
    rw->h = h;
    rw->pixels = calloc((size_t)w * (size_t)h, sizeof *rw->pixels);
    rw->win = SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, top ? 0 : SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
    if (!rw->pixels || !rw->win) {
        rt_window_close(rw);
        return NULL;
    }
    rw->dirty = 1;
    return rw;
}

void rt_window_on_press(rt_window_t* rw, rt_press_fn press)
{
    rw->press = press;
}

/* A press the window reports: to the handler above it, or to the kit. A
 * finger cannot leave the panel: a point off the window is taken at its edge. */
static void pressed(const rt_window_t* rw, int x, int y)
{
    x = x < 0 ? 0 : x >= rw->w ? rw->w - 1 : x;
    y = y < 0 ? 0 : y >= rw->h ? rw->h - 1 : y;
    if (rw->press) {
        rw->press(x, y);
        return;
    }
    pkit_pointer_t p = { x, y, 1 };
    pkit_store_pointer(&p);
}

static void released(rt_window_t* rw)
{
    rw->held = 0;
    pkit_pointer_t p = { -1, -1, 0 };
    pkit_store_pointer(&p);
}

void rt_window_size(const rt_window_t* rw, int* w, int* h)
{
    SDL_GetWindowSize(rw->win, w, h);
}

void rt_window_warn(const char* title, const char* text)
{
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, text, NULL) != 0)
        SDL_Log("%s: %s", title, text);
}

/* Copies the frame buffer to the window when it changed or was exposed:
 * only the area drawn since the last copy, unless the window needs all. A
 * copy the kit puts off (a drawing sequence under way) is taken later. */
static void blit(rt_window_t* rw)
{
    int side = pkit_fb_side();
    int w = rw->w < side ? rw->w : side, h = rw->h < side ? rw->h : side;
    if (side <= 0)
        return;
    SDL_Surface* s = SDL_GetWindowSurface(rw->win);
    int all = rw->dirty || s != rw->surface;
    if (all)
        pkit_fb_changed_all();
    pkit_rect_t r;
    if (!pkit_fb_copy_changed(rw->pixels, rw->w, w, h, &r, &rw->shown_gen))
        return; /* nothing new, or not yet */
    SDL_Rect area = all ? (SDL_Rect) { 0, 0, rw->w, rw->h }
                        : (SDL_Rect) { r.x0, r.y0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1 };
    rw->surface = s;
    if (!s)
        return;
    SDL_LockSurface(s);
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_XRGB8888,
        rw->pixels + (size_t)area.y * (size_t)rw->w + (size_t)area.x, rw->w * 4, s->format->format,
        (uint8_t*)s->pixels + (size_t)area.y * (size_t)s->pitch
            + (size_t)area.x * s->format->BytesPerPixel,
        s->pitch);
    SDL_UnlockSurface(s);
    SDL_UpdateWindowSurfaceRects(rw->win, &area, 1);
    rw->dirty = 0;
}

static int inside(const rt_window_t* rw, int x, int y)
{
    return x >= 0 && y >= 0 && x < rw->w && y < rw->h;
}

/* Keys of the PC keyboard as the kit's key codes; 0 for keys it has none for. */
static int kit_key(SDL_Keycode k)
{
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return PKIT_KEY_ENTER;
    case SDLK_ESCAPE:
        return PKIT_KEY_ESCAPE;
    case SDLK_BACKSPACE:
        return PKIT_KEY_BACKSPACE;
    case SDLK_DELETE:
        return PKIT_KEY_DELETE;
    case SDLK_LEFT:
        return PKIT_KEY_LEFT;
    case SDLK_RIGHT:
        return PKIT_KEY_RIGHT;
    default:
        return 0;
    }
}

/* Typed text: the panel's keypads take ASCII characters only. */
static void store_text(const char* text)
{
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p)
        if (*p >= 0x20 && *p <= 0x7E)
            pkit_store_key(*p);
}

static Uint32 s_frame_event = (Uint32)-1;

/* SDL sleeps until the next event only where the video driver can wait
 * (X11, Wayland); with the others SDL_WaitEvent looks every millisecond.
 * There the thread sleeps on its own, until the frame changes or the next
 * look at the events is due. A driver without input devices (dummy,
 * offscreen) brings nothing but a quit request: it is looked at less often. */
#define LOOK_MS 50
#define LOOK_NO_INPUT_MS 250
static int s_look_ms = LOOK_MS;
static pthread_mutex_t s_wake_lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t s_wake_cv;
static int s_woken;
static pthread_once_t s_wake_once = PTHREAD_ONCE_INIT;

/* Kept for the whole run: a drawing thread may still signal it. */
static void wake_init(void)
{
    pthread_condattr_t ca;
    pthread_condattr_init(&ca);
    pthread_condattr_setclock(&ca, CLOCK_MONOTONIC);
    pthread_cond_init(&s_wake_cv, &ca);
    pthread_condattr_destroy(&ca);
}

static int driver_waits(void)
{
    const char* d = SDL_GetCurrentVideoDriver();
    return d && (strcmp(d, "x11") == 0 || strcmp(d, "wayland") == 0);
}

static int driver_without_input(void)
{
    const char* d = SDL_GetCurrentVideoDriver();
    return d && (strcmp(d, "dummy") == 0 || strcmp(d, "offscreen") == 0);
}

/* From the drawing thread: the frame changed after the last copy. */
static void frame_changed(void)
{
    SDL_Event ev;
    SDL_zero(ev);
    ev.type = s_frame_event;
    SDL_PushEvent(&ev);
    pthread_mutex_lock(&s_wake_lock);
    s_woken = 1;
    pthread_cond_signal(&s_wake_cv);
    pthread_mutex_unlock(&s_wake_lock);
}

/* The next event, waiting at most wait_ms (-1: until there is one, or with
 * a driver that cannot wait, until the next look). */
static int next_event(int waits, int wait_ms, SDL_Event* ev)
{
    if (waits)
        return wait_ms < 0 ? SDL_WaitEvent(ev) : SDL_WaitEventTimeout(ev, wait_ms);
    if (SDL_PollEvent(ev))
        return 1;
    int slice = wait_ms < 0 || wait_ms > s_look_ms ? s_look_ms : wait_ms;
    struct timespec at;
    clock_gettime(CLOCK_MONOTONIC, &at);
    at.tv_nsec += (long)slice * 1000000L;
    if (at.tv_nsec >= 1000000000L) {
        at.tv_sec += 1;
        at.tv_nsec -= 1000000000L;
    }
    pthread_mutex_lock(&s_wake_lock);
    while (!s_woken && pthread_cond_timedwait(&s_wake_cv, &s_wake_lock, &at) == 0) { }
    s_woken = 0;
    pthread_mutex_unlock(&s_wake_lock);
    return SDL_PollEvent(ev);
}

/* One event; 0 when the window closes. */
static int handle(rt_window_t* rw, const SDL_Event* ev)
{
    switch (ev->type) {
    case SDL_QUIT:
        return 0;
    case SDL_WINDOWEVENT:
        if (ev->window.event == SDL_WINDOWEVENT_CLOSE)
            return 0;
        if (ev->window.event == SDL_WINDOWEVENT_EXPOSED
            || ev->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            rw->dirty = 1;
        /* a window that loses the mouse sees no release: the touch ends */
        if (ev->window.event == SDL_WINDOWEVENT_FOCUS_LOST && rw->held)
            released(rw);
        break;
    case SDL_KEYDOWN: {
        int key = kit_key(ev->key.keysym.sym);
        if (key)
            pkit_store_key(key);
        break;
    }
    case SDL_TEXTINPUT:
        store_text(ev->text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (ev->button.button == SDL_BUTTON_LEFT && inside(rw, ev->button.x, ev->button.y)) {
            rw->held = 1;
            pressed(rw, ev->button.x, ev->button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        /* a held touch moves as a finger moves over the panel; a button that
         * came up unseen ends it */
        if (rw->held) {
            if (ev->motion.state & SDL_BUTTON_LMASK)
                pressed(rw, ev->motion.x, ev->motion.y);
            else
                released(rw);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (ev->button.button == SDL_BUTTON_LEFT)
            released(rw);
        break;
    default:
        break;
    }
    return 1;
}

int rt_window_pump(rt_window_t* rw)
{
    if (!rw)
        return 0;
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
        if (!handle(rw, &ev))
            return 0;
    if (rw->dirty || pkit_fb_generation() != rw->shown_gen)
        blit(rw);
    return 1;
}

/* Copies the frame to the window at most every 30 ms, and only when it
 * changed or the window was exposed; in between the thread sleeps. */
void rt_window_run(rt_window_t* rw)
{
    if (!rw)
        return;
    pthread_once(&s_wake_once, wake_init);
    const int waits = driver_waits();
    s_look_ms = driver_without_input() ? LOOK_NO_INPUT_MS : LOOK_MS;
    s_frame_event = SDL_RegisterEvents(1);
    pkit_fb_set_change_hook(s_frame_event != (Uint32)-1 ? frame_changed : NULL);
    uint32_t last = SDL_GetTicks() - BLIT_MS;
    SDL_StartTextInput();
    for (;;) {
        int wait = -1;
        if (rw->dirty || pkit_fb_generation() != rw->shown_gen || s_frame_event == (Uint32)-1) {
            int32_t since = (int32_t)(SDL_GetTicks() - last);
            wait = since >= BLIT_MS ? 0 : BLIT_MS - since;
        }
        SDL_Event ev;
        if (next_event(waits, wait, &ev) && !handle(rw, &ev))
            break;
        if ((int32_t)(SDL_GetTicks() - last) >= BLIT_MS) {
            if (rw->dirty || pkit_fb_generation() != rw->shown_gen) {
                blit(rw);
                last = SDL_GetTicks();
            }
        }
    }
    pkit_fb_set_change_hook(NULL);
}

void rt_window_close(rt_window_t* rw)
{
    if (!rw)
        return;
    if (rw->win)
        SDL_DestroyWindow(rw->win);
    free(rw->pixels);
    free(rw);
    SDL_Quit();
}
