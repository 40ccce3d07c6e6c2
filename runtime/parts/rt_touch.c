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

/* A notification of a part window: on the base screen a press finds the
 * switch or numeric input lying inside the touched part. */
void PartNotify(int popup, pkit_hwin_t src, int code)
{
    int id = pkit_get_id(src);
    if (code == PKIT_NOTE_CLICKED || code == PKIT_NOTE_SEL_CHANGED)
        PressKind = code == PKIT_NOTE_CLICKED ? 2 : 1;
    if (popup) {
        int part = id - 2303;
        if (SystemWindowOpen) {
            if (code == PKIT_NOTE_RELEASED)
                release_look(part);
            return;
        }
        if (code == PKIT_NOTE_CLICKED || code == PKIT_NOTE_SEL_CHANGED)
            PressPart(part);
        else if (code == PKIT_NOTE_RELEASED) {
            ReleasePart(part);
        }
        return;
    }
    int base_ok = !SystemWindowOpen && !PopupOpen && UiRequest[6] == 1;
    if (code == PKIT_NOTE_CLICKED || code == PKIT_NOTE_SEL_CHANGED) {
        int part = FindContainedOperable(id) - 2048;
        if (base_ok)
            PressPart(part);
    } else if (code == PKIT_NOTE_RELEASED || code == PKIT_NOTE_MOVED_OUT) {
        ResetPressState();
        int part = FindContainedOperable(id) - 2048;
        if (base_ok)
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
