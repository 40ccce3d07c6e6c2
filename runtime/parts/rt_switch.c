/* Switch actions: bit, word, screen, function and multi-state switches, the
 * momentary bits released at the next touch release, the held-button repeat
 * and the login prompts. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_handover.h"
#include "rt_link.h"
#include "rt_storage.h"

#include <math.h>
#include <string.h>

rt_press_repeat_t PressRepeat;
static int s_rewrite_timer;

static int visible(const uint8_t* p)
{
    return p[PR_VISIBLE] != 0;
}

/* Runs the action when the part may be operated; a too low user level asks
 * for a login, a locked part does nothing. */
static int operable_or_login(int part)
{
    int r = CheckOperable(part);
    if (r == 0)
        AskLoginPassword();
    return r == 1;
}

/* The press look follows the finger at once, not at the next refresh. */
static void show_look_now(int part)
{
    if (!rt_part_button(part))
        return;
    pkit_lock();
    DrawSwitchState(part, rt_part_in_popup(part));
    pkit_unlock();
}

/* A word or function switch with a press look shows its look at rest. */
void ReleaseSwitchLook(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS)
        return;
    uint8_t* p = rt_part(part);
    int mode = rt_i16(p, 262);
    if (p[PR_TYPE] != 10 || (mode != 1 && mode != 3) || !visible(p) || p[259] != 1)
        return;
    rt_set_f64(p, 420, 0.0);
    show_look_now(part);
}

static void open_keypad(int kind)
{
    SelectKeypad();
    SystemWindowKind = (uint8_t)kind;
    OpenSystemWindow();
}

void AskLoginPassword(void)
{
    KeypadEntry.value = 0;
    KeypadEntry.owner = OWNER_LOGIN;
    KeypadEntry.maximum = 99999999;
    KeypadEntry.minimum = 0;
    open_keypad(11);
}

/* ---------------------------------------------------------------- bit mode */

/* A bit switch shows what it wrote before a read brings it back: on a PLC
 * only while the port carries writes, and noted, so that the value before
 * returns when the write does not get through. The last drawn value at +28
 * becomes the opposite, so that the part draws. */
static int may_show_written(uint8_t* a)
{
    if (a[0] == 1 || a[0] == 2) {
        if (!rt_port_can_write(a[0]))
            return 0;
        rt_echo_note(a);
    }
    return 1;
}

static void show_written(uint8_t* a, double v)
{
    if (!may_show_written(a))
        return;
    rt_set_f64(a, 12, v);
    rt_set_f64(a, 28, v == 0.0);
}

void SyncMonitoringSwitches(int part)
{
    const uint8_t* me = rt_part(part);
    const uint8_t* bit = me + 280;
    int n = rt_base_part_count();
    for (int i = 0; i < n; ++i) {
        if (i == part)
            continue;
        uint8_t* p = rt_part(i);
        if (p[PR_TYPE] != 10)
            continue;
        int mode = rt_i16(p, 262), kind = rt_i32(p, 388);
        if (!((mode == 0 && kind != 0) || (mode == 4 && kind == 1)))
            continue;
        const uint8_t* mon = p + 408;
        /* the switch watching the same bit shows the write by the same
         * rule as the switch that wrote it */
        if (mon[0] == bit[0] && mon[1] == bit[1] && mon[2] == bit[2]
            && rt_u32(mon, 8) == rt_u32(bit, 8) && may_show_written(p + 408))
            rt_set_f64(p, 420, rt_f64(me, 292));
    }
}

void SwitchBitAction(int part)
{
    uint8_t* p = rt_part(part);
    uint8_t* bit = p + 280;
    int op = rt_i32(p, 276);
    int written = -1;
    switch (op) {
    case 0:
    case 2:
        rt_set_bytes_u32(1);
        bit[3] = 1;
        bit[4] = 1;
        if (op == 2)
            show_written(bit, 1.0);
        rt_queue_write(bit, part, op == 2);
        written = 1;
        break;
    case 1:
        rt_set_bytes_u32(0);
        bit[3] = 1;
        bit[4] = 0;
        rt_queue_write(bit, part, 0);
        written = 0;
        break;
    case 3: {
        /* it inverts the bit it read: one it never read it leaves alone */
        if (!rt_value_known(bit))
            break;
        int now = rt_f64(p, 292) == 1.0 ? 0 : 1;
        rt_set_bytes_u32((uint32_t)now);
        bit[3] = 1;
        bit[4] = (uint8_t)now;
        rt_queue_write(bit, part, 0);
        show_written(bit, now);
        written = now;
        break;
    }
    default:
        break;
    }
    if (written >= 0) {
        /* port 1 reads the screen once in order, so that the new bit shows
         * soon; not for a momentary bit, which the pass's end would release */
        if (bit[0] == 1 && op != 2)
            ReadPassRequest = ReadPassEnabled = 1;
        WriteNotifyValue(part);
        if (p[385] == 1 && rt_i32(p, 388) != 0) {
            show_written(p + 408, written);
            show_written(bit, written);
        }
    }
    MarkPartOperation(part);
}

void RewriteJogSwitch(void)
{
    if (MomentaryPending) {
        s_rewrite_timer = 1;
        for (int i = 0; i < MomentaryCount; ++i) {
            rt_momentary_t* m = &MomentaryBits[i];
            uint8_t addr[36] = { 0 };
            addr[0] = m->target;
            addr[1] = m->area;
            addr[2] = m->station;
            addr[3] = 1;
            rt_set_u32(addr, 8, m->offset);
            rt_set_bytes_u32(0);
            rt_queue_write(addr, m->part, 0);
            if (m->part < RT_MAX_PARTS) {
                uint8_t* p = rt_part(m->part);
                if (p[PR_TYPE] == 10 && p[385] == 1 && rt_i32(p, 388) != 0) {
                    show_written(p + 408, 0.0);
                    show_written(p + 280, 0.0);
                    SyncMonitoringSwitches(m->part);
                }
            }
        }
        /* the first entry stays for the late repeat below */
        MomentaryPending = 0;
        if (MomentaryCount > 1)
            MomentaryCount = 1;
        if (MomentaryCount == 0)
            s_rewrite_timer = 0;
        return;
    }
    if (s_rewrite_timer >= 1 && ++s_rewrite_timer > 100) {
        DebugPrint("ReWrite_diandong %d\n", rt_port(1)->wq_count);
        if (MomentaryCount > 0 && MomentaryBits[0].target != 0) {
            rt_momentary_t* m = &MomentaryBits[0];
            uint8_t addr[36] = { 0 };
            addr[0] = m->target;
            addr[1] = m->area;
            addr[2] = m->station;
            addr[3] = 1;
            rt_set_u32(addr, 8, m->offset);
            rt_set_bytes_u32(0);
            rt_queue_write(addr, m->part, 0);
        }
        s_rewrite_timer = 0;
    }
}

/* --------------------------------------------------------------- word mode */

static int word_count(int type)
{
    return (type == 0 || type == 2 || type == 4) ? 1 : 2;
}

void WriteWordValue(int part, double w)
{
    uint8_t* p = rt_part(part);
    uint8_t* addr = p + 312;
    int type = rt_i32(p, 284);
    int count = word_count(type);
    if (type == 6)
        SplitFloatBytes(w);
    else
        rt_set_bytes_u32((uint32_t)(int64_t)w);
    rt_order_write_words(addr, type);
    addr[3] = (uint8_t)count;
    addr[4] = (uint8_t)(int64_t)w;
    rt_queue_write(addr, part, 0);
    WriteNotifyValue(part);
    MarkPartOperation(part);
}

/* The decimals of an entered word: a password is written as it is typed. */
static int entry_decimals(const uint8_t* p)
{
    return rt_i32(p, 280) == 2 ? 0 : rt_i32(p, 276);
}

static void open_word_entry(int part)
{
    const uint8_t* p = rt_part(part);
    int d = entry_decimals(p);
    KeypadEntry.value = 0;
    KeypadEntry.owner = (uint16_t)part;
    KeypadEntry.switchDecimals = (uint8_t)d;
    SetWordEntryLimits(rt_i32(p, 284), d, 1, rt_f64(p, 304), rt_f64(p, 296));
    open_keypad(2);
}

void WordSwitchAction(int part)
{
    uint8_t* p = rt_part(part);
    int op = rt_i32(p, 280), type = rt_i32(p, 284);
    double v = rt_f64(p, 324), c = rt_f64(p, 288), max = rt_f64(p, 296), min = rt_f64(p, 304);
    int bcd = type == 4 || type == 5;
    double n, w;
    switch (op) {
    case 0:
        WriteWordValue(part, bcd ? (double)BcdForm((int64_t)c) : c);
        return;
    case 1:
    case 2:
        open_word_entry(part);
        return;
    case 3:
    case 4:
    case 5:
    case 6:
        /* a step from a value it never read would write a value of its own */
        if (!rt_value_known(p + 312))
            return;
        n = op == 3 || op == 5 ? v + c : v - c;
        break;
    default:
        WriteNotifyValue(part);
        MarkPartOperation(part);
        return;
    }
    /* the bounds are compared in decimal: a step below zero has no BCD form,
     * and must still wrap to the maximum */
    switch (op) {
    case 3:
        w = n < max ? n : max;
        break;
    case 4:
        w = n > min ? n : min;
        break;
    case 5:
        w = n <= max ? n : min;
        break;
    default:
        w = n >= min ? n : max;
        break;
    }
    WriteWordValue(part, bcd ? (double)BcdForm((int64_t)w) : w);
    rt_set_f64(p, 324, w);
    if (PressRepeat.held == 0)
        PressRepeat.first = 1;
    PressRepeat.held = part + 1;
    PressRepeat.sub = 0;
}

void ConfirmWordEntry(int part)
{
    if (part < 0 || part >= 501 || part >= RT_MAX_PARTS)
        return;
    const uint8_t* p = rt_part(part);
    int type = rt_i32(p, 284);
    double x = KeypadEntry.value;
    if (type != 6) {
        /* the digits of the scaled number, so that 12.3 with one decimal is 0x123 */
        int64_t w = EntryWholeValue(x * pow(10.0, entry_decimals(p)));
        x = (double)(type == 4 || type == 5 ? BcdForm(w) : w);
    }
    WriteWordValue(part, x);
}

/* The alarm task's pass: a held add or subtract repeats, first after nine
 * passes, then every second pass. */
void PressRepeatTick(void)
{
    int part = PressRepeat.held - 1;
    if (part < 0 || part >= RT_MAX_PARTS)
        return;
    int mod = PressRepeat.first ? 10 : 2;
    PressRepeat.sub = (PressRepeat.sub + 1) % mod;
    if (PressRepeat.sub != (PressRepeat.first ? 9 : 1))
        return;
    pkit_hwin_t b = rt_part_button(part);
    if (!b || !pkit_button_is_pressed(b))
        return;
    PressRepeat.first = 0;
    PartNotify(rt_part_in_popup(part), b, PKIT_NOTE_CLICKED);
}

/* ------------------------------------------------------------ multi-state */

void PressMultiState(int part)
{
    const uint8_t* p = rt_part(part);
    int n = rt_i32(p, 272);
    if (n == 0)
        return;
    if (rt_i32(p, 276) == 0) {
        KeypadEntry.value = 0;
        KeypadEntry.owner = (uint16_t)part;
        KeypadEntry.switchDecimals = 0;
        SetWordEntryLimits(rt_i32(p, 280), 0, 1, 0, n - 1);
        open_keypad(2);
        return;
    }
    StepMultiState(part);
}

void StepMultiState(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS)
        return;
    uint8_t* p = rt_part(part);
    if (p[268] == 1)
        rt_set_f64(p, 332, rt_f64(p, 296));
    int64_t s = (int64_t)rt_f64(p, 332);
    int64_t n = rt_i32(p, 272);
    int op = rt_i32(p, 276);
    int64_t v;
    switch (op) {
    case 0:
        v = EntryWholeValue(KeypadEntry.value);
        break;
    case 1:
        v = n == 1 ? 0 : s < n - 1 ? s + 1 : s;
        break;
    case 2:
        v = n == 1 ? 0 : s > 0 ? s - 1 : s;
        break;
    case 3:
        v = n == 1 ? 0 : s < n - 1 ? s + 1 : 0;
        break;
    case 4:
        v = n == 1 ? 0 : s > 0 ? s - 1 : n - 1;
        break;
    default:
        v = s;
        break;
    }
    if (op != 0 && v == s) {
        MarkPartOperation(part);
        return;
    }
    rt_set_f64(p, 332, (double)v);
    uint8_t* addr = p + 320;
    int count;
    if (rt_i32(p, 280) == 0) {
        v = v < 0 ? 0 : v > 65535 ? 65535 : v;
        count = 1;
    } else {
        if (v < 0 || v > 4294967296LL)
            v = 0;
        count = 2;
    }
    rt_set_bytes_u32((uint32_t)v);
    addr[3] = (uint8_t)count;
    addr[4] = (uint8_t)v;
    rt_queue_write(addr, part, 0);
    WriteNotifyValue(part);
    MarkPartOperation(part);
    if (p[268] == 1)
        rt_set_f64(p, 296, (double)v);
    p[PR_REDRAW] = 1;
}

/* ------------------------------------------------------------ screen mode */

void ScreenSwitchAction(int part)
{
    uint8_t* p = rt_part(part);
    int op = rt_i32(p, 280);
    int target = CurrentScreen;
    switch (op) {
    case 0:
    case 2:
        target = rt_i32(p, 288);
        if (PopupOpen)
            ClosePopupScreen();
        break;
    case 1:
        if (PopupOpen)
            ClosePopupScreen();
        target = Pre_Sheet;
        break;
    case 3:
        MarkPartOperation(part);
        if (PopupOpen)
            ClosePopupScreen();
        break;
    default:
        break;
    }
    if (p[269] == 1 && p[292] >= 1 && p[292] <= 8)
        rt_set_user_level(p[292]);
    /* a screen change replaces the part table */
    uint8_t notice[148];
    memcpy(notice, p, sizeof notice);
    if (target < 0)
        target = 0;
    if (target > rt_screens_held() - 1)
        target = rt_screens_held() - 1;
    if (target < 0)
        return;
    Pre_Sheet = CurrentScreen;
    if (op >= 0 && op <= 2) {
        MarkPartOperation(part);
        if (sheet_s[target][0] == 0) {
            ChangeScreen(target);
        } else if (sheet_s[target][0] == 1) {
            system_parameter[0x20] = 3;
            system_parameter[0x21] = (uint8_t)target;
        }
    }
    rt_write_notice(notice, 300);
}

/* ------------------------------------------------------------ press/release */

void PressSwitch(int part)
{
    uint8_t* p = rt_part(part);
    switch (rt_i16(p, 262)) {
    case 0:
        if (visible(p) && operable_or_login(part)) {
            SwitchBitAction(part);
            SyncMonitoringSwitches(part);
        }
        break;
    case 1:
        if (!visible(p))
            break;
        DebugPrint("Switch_Item->PressState = %d\r\n", p[259]);
        if (p[259] == 1) {
            rt_set_f64(p, 420, 1.0);
            show_look_now(part);
        }
        if (operable_or_login(part))
            WordSwitchAction(part);
        break;
    case 3:
        /* the press look shows while held; the function runs at the release */
        if (visible(p) && p[259] == 1) {
            rt_set_f64(p, 420, 1.0);
            show_look_now(part);
        }
        break;
    case 5:
        if (visible(p) && operable_or_login(part))
            PressMultiState(part);
        break;
    default:
        break;
    }
}

/* A screen button that raises the user level asks for the password of the
 * level it needs; lowering the level needs none. */
static int needs_screen_login(const uint8_t* p)
{
    if (p[268] == 1 && p[33] == 1 && UserLevel < p[29] + 1)
        return 1;
    return p[269] == 1 && p[292] > UserLevel && p[292] <= 8;
}

void ReleaseSwitch(int part)
{
    uint8_t* p = rt_part(part);
    switch (rt_i16(p, 262)) {
    case 1:
        ReleaseSwitchLook(part);
        break;
    case 2:
        if (!visible(p))
            break;
        if (needs_screen_login(p) && !rt_keypad_has_screen_login()) {
            AskLoginPassword(); /* the level first; the switch is touched again */
            break;
        }
        if (needs_screen_login(p)) {
            KeypadEntry.value = 0;
            KeypadEntry.owner = OWNER_SCREEN_LOGIN;
            KeypadEntry.maximum = 99999999;
            KeypadEntry.minimum = 0;
            system_parameter[0x05] = (uint8_t)part;
            open_keypad(11);
            break;
        }
        if (operable_or_login(part)) {
            ScreenSwitchAction(part);
            ResetPressState();
        }
        break;
    case 3:
        ReleaseSwitchLook(part);
        if (visible(p) && operable_or_login(part)) {
            FunctionSwitchAction(part);
            ResetPressState();
        }
        break;
    default:
        break;
    }
}
