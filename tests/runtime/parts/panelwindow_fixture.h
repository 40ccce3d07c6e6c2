#pragma once
// The panel's window on SDL's dummy video driver (no display needed), fed
// the mouse events the window system gives it: each goes through SDL's own
// queue into the window, which hands presses through the calibration to the
// kit, as the simulation program does; then the panel runs on the virtual
// clock. Events queued together reach the panel's touch task in one pass,
// as the moves of a fast hand do.
#include <rt_calibration.h>
#include <rt_testapi.h>
#include <rt_window.h>

#include <SDL.h>

#include <QByteArray>
#include <QtGlobal>

class PanelWindow
{
public:
    PanelWindow() = default;
    PanelWindow(const PanelWindow&) = delete;
    PanelWindow& operator=(const PanelWindow&) = delete;
    ~PanelWindow() { close(); }

    // Opens the window over the running panel; false when SDL cannot.
    bool open(int w = 800, int h = 480)
    {
        qputenv("SDL_VIDEODRIVER", "dummy");
        close();
        m_win = rt_window_open("Offline Simulation", w, h, 0);
        if (!m_win)
            return false;
        rt_window_on_press(m_win, TouchPressAt);
        return rt_window_pump(m_win) != 0;
    }
    void close()
    {
        rt_window_close(m_win);
        m_win = nullptr;
    }
    rt_window_t* window() const { return m_win; }

    // Into the window system's queue; the window takes them at the next pump.
    bool queuePress(int x, int y) { return queueButton(SDL_MOUSEBUTTONDOWN, x, y); }
    bool queueRelease(int x, int y) { return queueButton(SDL_MOUSEBUTTONUP, x, y); }
    bool queueMove(int x, int y, bool held = true)
    {
        SDL_Event ev;
        SDL_zero(ev);
        ev.type = SDL_MOUSEMOTION;
        ev.motion.state = held ? SDL_BUTTON_LMASK : 0;
        ev.motion.x = x;
        ev.motion.y = y;
        return SDL_PushEvent(&ev) == 1;
    }
    // The window handles what waits in its queue, then the panel runs.
    bool pump(int ms = 100)
    {
        const bool open = m_win && rt_window_pump(m_win);
        rt_test_advance(uint32_t(ms));
        return open;
    }

    // One event, handled, then the panel runs.
    bool press(int x, int y, int ms = 100) { return queuePress(x, y) && pump(ms); }
    bool release(int x, int y, int ms = 100) { return queueRelease(x, y) && pump(ms); }
    bool move(int x, int y, int ms = 100, bool held = true)
    {
        return queueMove(x, y, held) && pump(ms);
    }
    // Typed on the PC keyboard: text as the window system hands it, and a
    // key (Enter, Escape...).
    bool typeText(const QByteArray& text, int ms = 200)
    {
        SDL_Event ev;
        SDL_zero(ev);
        ev.type = SDL_TEXTINPUT;
        qstrncpy(ev.text.text, text.constData(), sizeof ev.text.text);
        return SDL_PushEvent(&ev) == 1 && pump(ms);
    }
    bool key(SDL_Keycode k, int ms = 300)
    {
        SDL_Event ev;
        SDL_zero(ev);
        ev.type = SDL_KEYDOWN;
        ev.key.state = SDL_PRESSED;
        ev.key.keysym.sym = k;
        return SDL_PushEvent(&ev) == 1 && pump(ms);
    }
    // A press and its release at one point.
    bool tap(int x, int y, int heldMs = 100, int afterMs = 300)
    {
        return press(x, y, heldMs) && release(x, y, afterMs);
    }

private:
    bool queueButton(Uint32 type, int x, int y)
    {
        SDL_Event ev;
        SDL_zero(ev);
        ev.type = type;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.x = x;
        ev.button.y = y;
        return SDL_PushEvent(&ev) == 1;
    }

    rt_window_t* m_win = nullptr;
};
