#include "rt_window.h"

#include "pkit.h"

#include <SDL.h>
#include <stdint.h>
#include <stdlib.h>

#define BLIT_MS 30

struct rt_window
{
    SDL_Window* win;
    int w, h;
    uint32_t* pixels; /* w x h copy of the frame buffer */
    uint32_t shown_gen;
    int dirty;
    rt_press_fn press;
};

rt_window_t* rt_window_open(const char* title, int w, int h, int top)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0)
        return NULL;
    /* a release outside the window is not seen: no capture while pressed */
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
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

/* A press the window reports: to the handler above it, or to the kit. */
static void pressed(const rt_window_t* rw, int x, int y)
{
    if (rw->press) {
        rw->press(x, y);
        return;
    }
    pkit_pointer_t p = { x, y, 1 };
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

/* Copies the frame buffer to the window when it changed or was exposed. */
static void blit(rt_window_t* rw)
{
    int side = pkit_fb_side();
    int w = rw->w < side ? rw->w : side, h = rw->h < side ? rw->h : side;
    if (side <= 0)
        return;
    rw->shown_gen = pkit_fb_copy(rw->pixels, rw->w, 0, 0, w, h);
    SDL_Surface* s = SDL_GetWindowSurface(rw->win);
    if (!s)
        return;
    SDL_LockSurface(s);
    SDL_ConvertPixels(rw->w, rw->h, SDL_PIXELFORMAT_XRGB8888, rw->pixels, rw->w * 4,
        s->format->format, s->pixels, s->pitch);
    SDL_UnlockSurface(s);
    SDL_UpdateWindowSurface(rw->win);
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

/* From the drawing thread: the frame changed after the last copy. */
static void frame_changed(void)
{
    SDL_Event ev;
    SDL_zero(ev);
    ev.type = s_frame_event;
    SDL_PushEvent(&ev);
}

/* Copies the frame to the window at most every 30 ms, and only when it
 * changed or the window was exposed; in between the thread sleeps. */
void rt_window_run(rt_window_t* rw)
{
    if (!rw)
        return;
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
        int got = wait < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, wait);
        if (got) {
            switch (ev.type) {
            case SDL_QUIT:
                pkit_fb_set_change_hook(NULL);
                return;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                    pkit_fb_set_change_hook(NULL);
                    return;
                }
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED)
                    rw->dirty = 1;
                break;
            case SDL_KEYDOWN: {
                int key = kit_key(ev.key.keysym.sym);
                if (key)
                    pkit_store_key(key);
                break;
            }
            case SDL_TEXTINPUT:
                store_text(ev.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT && inside(rw, ev.button.x, ev.button.y))
                    pressed(rw, ev.button.x, ev.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT && inside(rw, ev.button.x, ev.button.y)) {
                    pkit_pointer_t p = { -1, -1, 0 };
                    pkit_store_pointer(&p);
                }
                break;
            default:
                break;
            }
        }
        if ((int32_t)(SDL_GetTicks() - last) >= BLIT_MS) {
            if (rw->dirty || pkit_fb_generation() != rw->shown_gen) {
                blit(rw);
                last = SDL_GetTicks();
            }
        }
    }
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
