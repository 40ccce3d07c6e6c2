/* Touch dispatch: the press and release notifications of part windows reach
 * the actions of the part's class. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_globals.h"
#include "rt_misc.h"
#include "rt_partclass.h"
#include "rt_storage.h"

#include <string.h>

uint8_t PressKind;

int CheckOperable(int part)
{
    const uint8_t* p = rt_part(part);
    const rt_part_class_t* c = rt_part_class(p[PR_TYPE]);
    if (c && (c->flags & RT_PC_OPERATED))
        return p[20] ? PartIsOperable(p + 20) : 1;
    return 1;
}

int FindContainedOperable(int id)
{
    int pressed = id - 2048;
    if (pressed < 0 || pressed >= RT_MAX_PARTS)
        return id;
    const uint8_t* q = rt_part(pressed);
    int xp = rt_u16(q, 4), yp = rt_u16(q, 6), wp = rt_u16(q, 8), hp = rt_u16(q, 10);
    int n = rt_base_part_count();
    for (int i = 0; i < n; ++i) {
        const uint8_t* p = rt_part(i);
        const rt_part_class_t* c = rt_part_class(p[PR_TYPE]);
        if (!c || !(c->flags & RT_PC_INNER_TOUCH))
            continue;
        int x = rt_u16(p, 4), y = rt_u16(p, 6), w = rt_u16(p, 8), h = rt_u16(p, 10);
        if (x >= xp && x <= xp + wp - w && y >= yp && y <= yp + hp - h)
            return 2048 + i;
    }
    return id;
}

void ResetPressState(void)
{
    PressRepeat.held = 0;
    PressRepeat.first = 0;
    PressRepeat.sub = 0;
}

/* A release the screen does not handle (a keypad or system window is open)
 * still ends the press look. */
static void release_look(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS)
        return;
    const rt_part_class_t* c = rt_part_class(rt_part(part)[PR_TYPE]);
    if (c && c->release_look)
        c->release_look(part);
}

void PressPart(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS)
        return;
    const rt_part_class_t* c = rt_part_class(rt_part(part)[PR_TYPE]);
    if (c && c->press)
        c->press(part);
}

void ReleasePart(int part)
{
    RewriteJogSwitch();
    if (part < 0 || part >= RT_MAX_PARTS)
        return;
    const rt_part_class_t* c = rt_part_class(rt_part(part)[PR_TYPE]);
    if (c && c->release)
        c->release(part);
}

/* A part whose permission sets a press time acts only once the touch has
 * been held that long: its press waits here, and a release before then
 * ends the touch without an action. */
static struct
{
    int part; /* -1: none */
    int popup;
    pkit_hwin_t src;
    uint32_t since, ticks;
    int acted;
} s_held = { -1, 0, 0, 0, 0, 0 };

static uint32_t press_ticks(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS)
        return 0;
    const uint8_t* p = rt_part(part);
    const rt_part_class_t* c = rt_part_class(p[PR_TYPE]);
    if (!c || !c->press_on || !p[c->press_on])
        return 0;
    return (rt_u16(p, c->press_ms) + RTK_TICK_MS - 1) / RTK_TICK_MS;
}

static void press(int popup, int part)
{
    if (popup) {
        if (!SystemWindowOpen)
            PressPart(part);
    } else if (!SystemWindowOpen && !PopupOpen && UiRequest[6] == 1) {
        PressPart(part);
    }
}

void rt_touch_press_tick(void)
{
    if (s_held.part < 0 || s_held.acted)
        return;
    pkit_pointer_t ptr;
    pkit_get_pointer(&ptr);
    if (!ptr.pressed || !pkit_window_valid(s_held.src)) {
        s_held.part = -1; /* the touch ended unseen, or its screen went */
        return;
    }
    if (rtk_time_get() - s_held.since < s_held.ticks)
        return;
    s_held.acted = 1;
    PressKind = 2;
    press(s_held.popup, s_held.part);
}

void rt_touch_reset(void)
{
    s_held.part = -1;
}

/* A press of a part with a press time: 1 when it waits for the time. */
static int press_waits(int popup, pkit_hwin_t src, int part, int code)
{
    if (s_held.part == part && s_held.popup == popup && s_held.acted)
        return 0; /* held past its time: a repeated press acts */
    uint32_t ticks = code == PKIT_NOTE_CLICKED ? press_ticks(part) : 0;
    if (!ticks)
        return 0;
    s_held.part = part;
    s_held.popup = popup;
    s_held.src = src;
    s_held.since = rtk_time_get();
    s_held.ticks = ticks;
    s_held.acted = 0;
    return 1;
}

/* A release of a part with a press time: 1 when its press never acted. */
static int release_unacted(int popup, int part)
{
    if (s_held.part != part || s_held.popup != popup)
        return 0;
    s_held.part = -1;
    return !s_held.acted;
}

/* A notification of a part window: on the base screen a press finds the
 * switch or numeric input lying inside the touched part. */
void PartNotify(int popup, pkit_hwin_t src, int code)
{
    int id = pkit_get_id(src);
    int pressed = code == PKIT_NOTE_CLICKED || code == PKIT_NOTE_SEL_CHANGED;
    if (pressed)
        PressKind = code == PKIT_NOTE_CLICKED ? 2 : 1;
    if (popup) {
        int part = id - 2303;
        if (pressed) {
            if (!SystemWindowOpen && !press_waits(1, src, part, code))
                PressPart(part);
        } else if (code == PKIT_NOTE_RELEASED) {
            if (release_unacted(1, part) || SystemWindowOpen)
                release_look(part);
            else
                ReleasePart(part);
        }
        return;
    }
    int base_ok = !SystemWindowOpen && !PopupOpen && UiRequest[6] == 1;
    if (pressed) {
        int part = FindContainedOperable(id) - 2048;
        if (base_ok && !press_waits(0, src, part, code))
            PressPart(part);
    } else if (code == PKIT_NOTE_RELEASED || code == PKIT_NOTE_MOVED_OUT) {
        ResetPressState();
        int part = FindContainedOperable(id) - 2048;
        int unacted = release_unacted(0, part);
        if (base_ok && !unacted)
            ReleasePart(part);
        else
            release_look(part);
    }
}

int WheelHit(int part)
{
    const uint8_t* p = rt_part(part);
    pkit_pointer_t ptr;
    pkit_get_pointer(&ptr);
    int px = PopupOpen ? PopupOrigin[0] : 0, py = PopupOpen ? PopupOrigin[1] : 0;
    int x = rt_u16(p, 4), y = rt_u16(p, 6), w = rt_u16(p, 8), h = rt_u16(p, 10);
    return x + px <= ptr.x && ptr.x <= x + w + px && y + py <= ptr.y && ptr.y <= y + h + py;
}

/* A touch on the window that lies over a part's button: the button takes it
 * while enabled; a locked part's disabled button still hands presses and
 * releases to the part, so that a refused operation can ask for a login. */
void rt_forward_part_touch(pkit_msg_t* m)
{
    static pkit_hwin_t s_down;
    pkit_hwin_t b = pkit_get_parent(m->win);
    if (pkit_is_enabled(b)) {
        pkit_msg_t up = *m;
        pkit_send_message(b, &up);
        return;
    }
    const pkit_pointer_t* p = m->data.p;
    int popup = PopupOpen && pkit_get_parent(b) == PopupWindow;
    if (p && p->pressed) {
        if (s_down != b) {
            s_down = b;
            PartNotify(popup, b, PKIT_NOTE_CLICKED);
        }
    } else if (s_down == b) {
        s_down = 0;
        PartNotify(popup, b, p ? PKIT_NOTE_RELEASED : PKIT_NOTE_MOVED_OUT);
    }
}
